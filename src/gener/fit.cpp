// Replacements that must fit the sentence around them. A dictionary line replaces a word
// whatever stands beside it; after the choice, each replacement is held against its neighbours,
// and where English would not take it the source word stays (the word is marked `source_form`,
// which the composer and the article rule read):
//
//   - a verb's replacement stands only where the word is read as a verb: not after an article,
//     a possessive or a preposition ("a permit", "your purchase", "for purchase"); a participle
//     or "ing" form read as an adjective ("the requested file", "Distributed files are ...")
//     keeps a replacement of one word ("a changed version"), never a verb of several words;
//   - a verb and its particle take a pronoun object between them ("set it up", not "set up
//     it"); where the pronoun opens a clause of its own the source verb stays;
//   - an adverb of several words ("in the end", "at once") stands only at the edge of a clause,
//     never between a subject and its verb ("eventually ended") nor before a preposition
//     ("immediately following");
//   - an adjective's replacement that is a participle takes no "to" after an impersonal "it"
//     ("it is generally needed to");
//   - an adverb's replacement that cannot open an adjective ("now") stays out of a noun phrase
//     ("the currently supported version"), one that makes a conjunction with "that" ("now
//     that") stays out of that place, and "now" stays out of a past clause ("Presently, the
//     guests arrived.");
//   - a word whose translation is its own is written as the source has it, whatever number
//     or person the parser read for it ("the SAG release have moved");
//   - a participle between a verb or conjunction and a noun is an adjective, which takes no
//     verb of several words ("executes requested commands");
//   - "need" before an "ing" form reads as a passive ("needs using"), so "require" stays;
//   - an adjective's replacement that is a participle takes no "to" of a person or thing
//     ("necessary to you") and no "that" clause after it ("necessary for ... that");
//   - a replacement that is the word it is joined to by "and" or "or" says nothing new
//     ("polite and courteous", "fees and charges"), so the source word stays; nor does a word
//     joined so to a hyphenated word of which it is a part take one ("cargo and dh-cargo");
//   - "still" for "nevertheless" means "even so" only at the start of its clause ("contains
//     data still").
//
// The checks of names, prepositions and count nouns are in fit_nouns.cpp, those of terms and
// mentions in fit_terms.cpp, those of meaning in fit_meaning.cpp.
#include <cstddef>
#include <cstring>

#include "gener/choice_text.h"
#include "gener/fit_sentence.h"
#include "gener/gener.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

using namespace sl::gener;
using namespace sl::gener::fit;

namespace {

// clang-format off

// Particles of a verb translation, which follow a pronoun object.
constexpr const char* kParticles[] = {
    "up",
    "out",
    "down",
    "off",
    "away",
    "back",
    "over",
};

// Object pronouns that stand between a verb and its particle.
constexpr const char* kObjectPronouns[] = {
    "it",
    "them",
    "him",
    "her",
    "me",
    "us",
    "you",
};

// Replacements of adverbs that do not stand between an article and its adjective: "the now
// supported version", "an also useful tool"; "only" and "still" change the sense there.
constexpr const char* kNotBeforeAdjective[] = {
    "now",
    "so",
    "also",
    "still",
    "only",
    "then",
};

// Replacements of adverbs that read as one conjunction with a following "that" ("now that",
// "so that").
constexpr const char* kConjunctionWithThat[] = {
    "now",
    "so",
};

// Replacements that set the time to the present, which a past clause contradicts.
constexpr const char* kPresentTime[] = {
    "now",
};

// Replacements of adverbs that are prepositions only and need their noun ("despite").
constexpr const char* kPrepositionOnly[] = {
    "despite",
};

// Replacements of adverbs that mean "even so" only at the start of their clause.
constexpr const char* kOpeningClauseOnly[] = {
    "still",
};

// Replacements of adverbs that take no word of degree before them ("very sometimes" for "very
// occasionally").
constexpr const char* kUngraded[] = {
    "sometimes",
    "now",
    "also",
    "still",
    "only",
    "then",
};

// Replacements of adjectives that take only some words of degree before them: "quite numerous"
// is no "quite many", "such numerous" no "such many" ("very many", "so many" are).
constexpr const char* kGradedBySome[] = {
    "many",
};

// Words of degree that such a replacement does not take.
constexpr const char* kOtherDegreeWords[] = {
    "quite",
    "such",
    "rather",
    "fairly",
    "extremely",
};

// Words of degree that grade the adverb after them.
constexpr const char* kDegreeWords[] = {
    "very",
    "too",
    "quite",
    "rather",
    "fairly",
    "extremely",
};

// Verbs that link "it" to its adjective as "be" does: "it becomes necessary to".
constexpr const char* kCopulas[] = {
    "become",
    "becomes",
    "became",
    "seem",
    "seems",
    "seemed",
};

// The forms of a perfect before a copula: "it has become", "it has been".
constexpr const char* kPerfectForms[] = {
    "has",
    "have",
    "had",
    "been",
};

// Past forms of the auxiliaries, which the parser does not mark as past.
constexpr const char* kPastAuxiliaries[] = {
    "was",
    "were",
    "had",
    "did",
};

// clang-format on

// A word the dictionary gave a translation that is to be written.
bool translated(const in_word* w) {
  return is_word(w) && w->state >= 2 && w->source_form == 0 && w->transl != nullptr &&
         w->transl[0] != '\0';
}

// A word whose translation is another word than its own.
bool replaced(const in_word* w) { return translated(w) && stroemicmp(w->transl, w->text) != 0; }

bool verb_entry(const in_word* w) { return holds("VhEG", entry_class(w)); }

// The position before the phrase of the word at i: adjectives and adverbs in front of it are
// stepped over, so that "the newly created file" finds "the". Stops at a determiner, which is an
// adjective too.
ptrdiff_t phrase_opener(const Records& s, ptrdiff_t i) {
  ptrdiff_t p = i - 1;
  while (is_word(s.at(p)) && !listed(kDeterminers, s.at(p)->text) &&
         holds("ADd", entry_class(s.at(p)))) {
    --p;
  }
  return p;
}

// An article, a determiner or a possessive, which opens a noun phrase; "her" may be an object
// ("let her go").
bool determiner_word(const in_word* p) {
  unsigned char c = entry_class(p);
  if (c == 'T' || listed(kDeterminers, p->text)) return true;
  return c == 'O' && stroemicmp(p->text, "her") != 0;
}

}  // namespace

bool sl::gener::fit::read_as_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  ptrdiff_t opener = phrase_opener(s, i);
  const in_word* p = s.at(opener);
  if (!is_word(p)) {
    // At the start of a sentence or clause only a participle followed by its noun.
    const in_word* next = s.at(i + 1);
    return participle_form(w) && is_word(next) && holds("NnZA", entry_class(next));
  }
  if (determiner_word(p) || possessive(p)) return true;
  unsigned char c = entry_class(p);
  // A demonstrative with an adjective between ("this pointless endeavour"), or with "be",
  // "have" or a modal after the word ("This construct is common"); "This requires a file" has
  // its object after it.
  if (c == 'S') {
    const in_word* next = s.at(i + 1);
    return opener < i - 1 || (is_word(next) && holds("XYU", entry_class(next)));
  }
  // A preposition takes a noun, or a verb only in "ing" ("for purchase", "by buying").
  if (c == 'P' || c == 'p') return stroemicmp(p->text, "to") != 0 && entry_class(w) != 'G';
  return false;
}

namespace {

// An adverb of several words stands at the end of a clause, or at its start before the
// subject ("In the end the file ..."), not before a preposition or a verb ("immediately
// following").
bool fits_as_adverb(const Records& s, ptrdiff_t i) {
  if (std::strchr(s.at(i)->transl, ' ') == nullptr) return true;
  const in_word* next = s.at(i + 1);
  if (!is_word(next)) return true;
  return !is_word(s.at(i - 1)) && holds("TORSNnIZ", entry_class(next));
}

// A replacement that is a participle in "ed" ("needed").
bool participle_text(const char* t) {
  size_t n = std::strlen(t);
  return n >= 2 && std::strcmp(t + n - 2, "ed") == 0;
}

// Whether an impersonal "it" stands before the word at i, as the subject of a form of "be" (or
// "become", "seem") or as the object of a verb that judges it ("find it necessary to"), with
// modals, "not" and adverbs between ("it is not always", "is it really").
bool after_impersonal_it(const Records& s, ptrdiff_t i) {
  for (ptrdiff_t p = i - 1; is_word(s.at(p)) || mark_of(s.at(p), ","); --p) {
    if (!is_word(s.at(p))) continue;  // "it is, thus, necessary"
    unsigned char c = entry_class(s.at(p));
    if (c != 'X' && !listed(kCopulas, s.at(p)->text) && !listed(kPerfectForms, s.at(p)->text) &&
        !holds("UKDd", c)) {
      return stroemicmp(s.at(p)->text, "it") == 0;
    }
  }
  return false;
}

// "it is necessary to look" is no "it is needed to look": a participle that replaces an
// adjective takes no "to" or "that" after an impersonal "it" and a form of "be".
bool extraposed(const Records& s, ptrdiff_t i) {
  if (!participle_text(s.at(i)->transl)) return false;
  const in_word* next = s.at(i + 1);
  // The "it" may follow: "the more necessary it is for him to".
  if (word_text(next, "it") && (word_text(s.at(i + 2), "is") || word_text(s.at(i + 2), "was"))) {
    return true;
  }
  if (!word_text(next, "to") && !word_text(next, "that")) return false;
  return after_impersonal_it(s, i);
}

// Verbs that make their object so or judge it so.
constexpr const char* kJudgingVerbs[] = {
    "make",     "makes",     "made",       "making", "render", "renders", "rendered", "find",
    "finds",    "found",     "deem",       "deems",  "deemed", "think",   "thinks",   "thought",
    "consider", "considers", "considered", "judge",  "judges", "judged",
};

// The adjective at i completes what a verb makes or judges of its object: "made necessary by",
// "making this night necessary", "as I judge necessary", "may be found necessary to do". A
// participle there ("made needed") is no English. Before its noun it is none ("makes the
// necessary changes").
bool judged_complement(const Records& s, ptrdiff_t i) {
  if (!participle_text(s.at(i)->transl)) return false;
  if (holds("NnZ", entry_class(s.at(i + 1)))) return false;
  ptrdiff_t p = i - 1;
  while (is_word(s.at(p)) && holds("Dd", entry_class(s.at(p)))) --p;
  for (int words = 0; words <= 4 && is_word(s.at(p)); ++words, --p) {
    const in_word* w = s.at(p);
    if (listed(kJudgingVerbs, w->text)) return true;
    if (!holds("TORMSNnAI", entry_class(w))) return false;  // only its object in between
  }
  return false;
}

// The word at i stands inside a noun phrase, after its article, determiner or possessive:
// "the currently supported version".
bool after_determiner(const Records& s, ptrdiff_t i) {
  const in_word* p = s.at(phrase_opener(s, i));
  return is_word(p) && determiner_word(p);
}

// A past form is a finite verb only after its subject: elsewhere it is a participle ("is being
// archived", "currently provided APIs").
bool after_subject(const Records& s, ptrdiff_t i) {
  ptrdiff_t p = i - 1;
  while (is_word(s.at(p)) && holds("DdK", entry_class(s.at(p)))) --p;
  const in_word* w = s.at(p);
  return is_word(w) && (holds("NnZR", entry_class(w)) || w->state < 2) && w->wclass != 'V';
}

// A verb that gives its clause a tense: an auxiliary or modal, or a verb form the parser read.
bool finite_verb(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (!is_word(w)) return false;
  if (listed(kPastAuxiliaries, w->text) || holds("XYU", w->wclass)) return true;
  return w->wclass == 'V' && (w->T != 1 || after_subject(s, i));
}

// A past form the parser marked, or a past auxiliary, which it does not mark.
bool past_verb(const in_word* w) {
  return listed(kPastAuxiliaries, w->text) || (w->wclass == 'V' && w->T == 1);
}

// A comma does not end the clause ("Presently, the guests arrived."); a conjunction opens one
// of its own ("because it lost the selection").
bool in_clause(const in_word* w) {
  return is_delimiter(w, ',') || (is_word(w) && !holds("JC", entry_class(w)));
}

// The clause of the word at i is in the past: it has a finite verb in the past and none in
// the present, which would make the past form a participle ("Parameters currently recognised
// by ... are listed").
bool in_past_clause(const Records& s, ptrdiff_t i) {
  bool past = false;
  for (int direction : {1, -1}) {
    for (ptrdiff_t p = i + direction; in_clause(s.at(p)); p += direction) {
      if (!finite_verb(s, p)) continue;
      if (!past_verb(s.at(p))) return false;
      past = true;
    }
  }
  return past;
}

// The word at i opens an adjective or participle that stands before its noun: "(oldest
// currently supported version)".
bool before_attribute(const Records& s, ptrdiff_t i) {
  const in_word* adjective = s.at(i + 1);
  const in_word* noun = s.at(i + 2);
  if (!is_word(adjective)) return false;
  bool attribute = entry_class(adjective) == 'A' || participle_form(adjective);
  return attribute && noun_read(noun);
}

// Where the replacement of an adverb of one word can stand.
bool adverb_in_place(const Records& s, ptrdiff_t i) {
  const char* t = s.at(i)->transl;
  if (listed(kNotBeforeAdjective, t) && (after_determiner(s, i) || before_attribute(s, i)))
    return false;
  const in_word* next = s.at(i + 1);
  if (listed(kConjunctionWithThat, t) && word_text(next, "that")) return false;
  const in_word* before = s.at(i - 1);
  if (listed(kUngraded, t) && is_word(before) && listed(kDegreeWords, before->text)) return false;
  return !(listed(kPresentTime, t) && in_past_clause(s, i));
}

// "executes requested commands", "ensure that requested settings": a participle between a
// verb, conjunction or "be" and its noun is read as an adjective. It is a verb only after its
// subject or "have" ("users requested changes", "has requested changes").
bool participle_before_noun(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  if (!participle_form(s.at(i)) || !is_word(next) || !holds("NnZA", entry_class(next)))
    return false;
  ptrdiff_t p = i - 1;
  while (is_word(s.at(p)) && holds("DdK", entry_class(s.at(p)))) --p;
  return is_word(s.at(p)) && !holds("RNnZYQ", entry_class(s.at(p)));
}

// "it requires using" is no "it needs using", which reads as "needs to be used". A word in
// "ing" that the dictionary has as a noun counts too ("requires recompiling"), except the
// things "nothing" and "string", which are plain objects.
bool need_before_ing(const Records& s, ptrdiff_t i) {
  if (stroemnicmp(s.at(i)->transl, "need", 4) != 0) return false;
  const in_word* next = s.at(i + 1);
  if (!is_word(next)) return false;
  if (entry_class(next) == 'G') return true;
  return holds("NZ", entry_class(next)) && strnlen(next->text, sizeof next->text) >= 6 &&
         source_ends_with(next, "ing") && !source_ends_with(next, "thing") &&
         !source_ends_with(next, "string");
}

// "necessary" is "needed" only where the participle needs nothing after it: "as necessary to
// you as" is no "needed to you", and "it is necessary for the welfare of society that" no
// "needed ... that". A "to" before a verb stays open to it ("the tools needed to build").
bool participle_with_complement(const Records& s, ptrdiff_t i) {
  if (!participle_text(s.at(i)->transl)) return false;
  ptrdiff_t j = i + 1;
  while (is_word(s.at(j)) && holds("DdK", entry_class(s.at(j)))) ++j;
  const in_word* next = s.at(j);
  if (!is_word(next)) return false;
  if (stroemicmp(next->text, "to") == 0) {
    // A form in "ing" after "to" is its object ("needed to winding up"), and so is a phrase
    // after a coordinated word ("needed to and inseparable from them").
    const in_word* object = s.at(j + 1);
    return is_word(object) && (holds("TORMSNnAI", entry_class(object)) ||
                               source_ends_with(object, "ing") || coordinator(object));
  }
  if (holds("NnZ", entry_class(next))) return false;  // before its noun: "the needed changes"
  bool impersonal = after_impersonal_it(s, i);
  // "it is necessary for usability or standards-compliance reasons to provide": the phrase in
  // between may join its words with "and", "or" and hyphens.
  for (; is_word(s.at(j)) || is_joining_hyphen(s.at(j)); ++j) {
    const in_word* r = s.at(j);
    if (!is_word(r)) continue;
    if (stroemicmp(r->text, "that") == 0) return true;
    if (impersonal && stroemicmp(r->text, "to") == 0) return true;
    if (holds("JC", entry_class(r)) && !coordinator(r)) return false;
  }
  return false;
}

// An adjective after its noun, with its complement: "the forces sufficient to support them";
// a replacement other than a participle does not stand there ("the forces enough to").
bool postpositive(const Records& s, ptrdiff_t i) {
  if (participle_text(s.at(i)->transl)) return false;  // "the tools needed to run it"
  const in_word* next = s.at(i + 1);
  return noun_read(s.at(i - 1)) && is_word(next) && holds("Pp", entry_class(next));
}

// A form in "ing" between an article, a determiner or an adjective and its noun is part of a
// term: "the low terminating voltage", "a modifying key".
bool attributive_ing(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (entry_class(w) != 'G' && !source_ends_with(w, "ing")) return false;
  const in_word* before = s.at(i - 1);
  if (!is_word(before) || !(determiner_word(before) || entry_class(before) == 'A')) return false;
  return noun_read(s.at(i + 1));
}

// A participle after "well" makes one adjective with it: "well preserved", "well established".
bool after_well(const Records& s, ptrdiff_t i) {
  return participle_form(s.at(i)) && word_text(s.at(i - 1), "well");
}

// "which" that adds to a name or to a whole clause is no "that": "in Zimbabwe which was once",
// "on the line which is what would be observed".
bool which_stays(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (stroemicmp(w->text, "which") != 0) return false;
  const in_word* before = s.at(i - 1);
  if (is_word(before) && title_case(before) && is_word(s.at(i - 2))) return true;
  const in_word* next = s.at(i + 1);
  const in_word* after = s.at(i + 2);
  return is_word(next) && entry_class(next) == 'X' && word_text(after, "what");
}

// "quite numerous" is no "quite many".
bool wrong_degree(const Records& s, ptrdiff_t i) {
  const in_word* before = s.at(i - 1);
  return listed(kGradedBySome, s.at(i)->transl) && is_word(before) &&
         listed(kOtherDegreeWords, before->text);
}

// An adjective after an article with no noun after it is used as a noun: "the requisite of
// prosperity", "the arduous", which its replacement is not ("the needed of").
bool adjective_as_noun(const Records& s, ptrdiff_t i) {
  const in_word* before = s.at(i - 1);
  if (!is_word(before) || entry_class(before) != 'T') return false;
  const in_word* next = s.at(i + 1);
  return !is_word(next) || holds("PpCJ", entry_class(next));
}

// "set up it" becomes "set it up". Where the pronoun is followed by what may be its own verb
// or noun ("find out it was", "set up her shop") the answer is false: the source verb stays.
bool place_particle(const Records& s, ptrdiff_t i) {
  in_word* w = s.at(i);
  const char* blank = std::strchr(w->transl, ' ');
  if (blank == nullptr || !listed(kParticles, blank + 1)) return true;
  in_word* object = s.at(i + 1);
  if (!is_word(object) || !listed(kObjectPronouns, object->text)) return true;
  const in_word* after = s.at(i + 2);
  if (is_word(after) && !holds("PpCJDK", entry_class(after))) return false;
  if (object->state < 2 || object->transl == nullptr) return false;
  char moved[kTbufSize];
  copy_text(moved, sizeof moved, object->transl);
  size_t len = std::strlen(moved);
  copy_text(moved + len, sizeof moved - len, blank);
  copy_text(object->tbuf, sizeof object->tbuf, moved);
  object->transl = object->tbuf;
  size_t head = static_cast<size_t>(blank - w->transl);
  if (w->transl != w->tbuf) copy_text(w->tbuf, sizeof w->tbuf, w->transl);
  w->tbuf[head] = '\0';
  w->transl = w->tbuf;
  return true;
}

// The word at i would be written as the word it is joined to by "and" or "or": "polite and
// polite" for "polite and courteous", "extra charges and charges" for "additional fees and
// charges".
bool repeats_its_partner(const Records& s, ptrdiff_t i) {
  const char* t = s.at(i)->transl;
  for (int side : {1, -1}) {
    if (!coordinator(s.at(i + side))) continue;
    const in_word* partner = s.at(i + 2 * side);
    if (!is_word(partner)) continue;
    const char* written = replaced(partner) ? partner->transl : partner->text;
    if (stroemicmp(written, t) == 0) return true;
  }
  return false;
}

// The word at i is joined by "and" or "or" to a hyphenated word of which it is a part: "cargo
// and dh-cargo" name a tool and its helper, which a replacement of one of them parts.
bool part_of_hyphenated_partner(const Records& s, ptrdiff_t i) {
  const char* source = s.at(i)->text;
  for (int side : {1, -1}) {
    if (!coordinator(s.at(i + side))) continue;
    ptrdiff_t p = i + 2 * side;
    if (!is_word(s.at(p))) continue;
    bool hyphenated = false;
    bool part = false;
    while (is_joining_hyphen(s.at(p + side)) && is_word(s.at(p + 2 * side))) {
      hyphenated = true;
      part = part || stroemicmp(s.at(p)->text, source) == 0;
      p += 2 * side;
    }
    part = part || stroemicmp(s.at(p)->text, source) == 0;
    if (hyphenated && part) return true;
  }
  return false;
}

// Replacements of adverbs that say "even so" only where they open their clause: "Still, it
// works"; after a word of the clause "still" reads as time ("contains data still" for
// "contains data nevertheless", "is still true" for "is nevertheless true").
bool opens_clause_only(const Records& s, ptrdiff_t i) {
  if (!listed(kOpeningClauseOnly, s.at(i)->transl)) return false;
  const in_word* before = s.at(i - 1);
  return is_word(before) && !holds("JC", entry_class(before));
}

// Whether the replacement of the word at i fits the words around it; may move a particle to
// fit it.
bool fits(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (name_or_label(s, i) || term_or_mention(s, i) || repeats_its_partner(s, i) ||
      part_of_hyphenated_partner(s, i) || !fits_meaning(s, i) || attributive_ing(s, i) ||
      after_well(s, i) || which_stays(s, i))
    return false;
  unsigned char c = entry_class(w);
  if (verb_entry(w)) {
    // Before its noun a participle may take a replacement of one word ("a changed version"),
    // never a verb with its particle or preposition ("the handed out files").
    bool several = std::strchr(w->transl, ' ') != nullptr;
    bool noun = read_as_noun(s, i) && (!participle_form(w) || several);
    if (several && participle_before_noun(s, i)) return false;
    if (need_before_ing(s, i)) return false;
    return !noun && place_particle(s, i);
  }
  if (holds("Pp", c) || (c == 'D' && listed(kPrepositionOnly, w->transl))) {
    return preposition_in_place(s, i);
  }
  if (c == 'D') return fits_as_adverb(s, i) && adverb_in_place(s, i) && !opens_clause_only(s, i);
  if (c == 'A') {
    return !extraposed(s, i) && !judged_complement(s, i) && !participle_with_complement(s, i) &&
           !adjective_as_noun(s, i) && !postpositive(s, i) && !wrong_degree(s, i);
  }
  if (w->wclass == 'N' && !translates_verb(w) && bare_count_noun(s, i)) return false;
  if (c == 'n') return !plural_before_noun(s, i);
  return true;
}

// A word whose translation is its own, other than an article, whose form follows the next
// word.
bool own_word(const in_word* w) {
  return translated(w) && stroemicmp(w->transl, w->text) == 0 && w->wclass != 'T' &&
         entry_class(w) != 'T';
}

}  // namespace

void CEnGener::FitReplacements() {
  Records s(sentence_);
  for (size_t k = 0; k < s.size(); ++k) {
    const auto i = static_cast<ptrdiff_t>(k);
    in_word* w = s.at(i);
    if (own_word(w)) {
      w->source_form = 1;
      continue;
    }
    // A word glued to a split prefix or a hyphen is written as the source has it already.
    if (!replaced(w) || writes_source_form(w, s.at(i - 1))) continue;
    if (!fits(s, i)) w->source_form = 1;
  }
}

void CEnGener::Generate(short mode) {
  CGener::Generate(mode);
  if (open_ && sentence_ != nullptr) FitReplacements();
}
