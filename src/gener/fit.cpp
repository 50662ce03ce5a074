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
//   - a word alone between single quotes is a name and stays ("'locate'");
//   - a word written with a capital inside a sentence is part of a name or title and stays
//     ("the Free Component Library"); the first word of a sentence, of a clause after a colon
//     or of a list item is no name on that ground;
//   - a word in capitals inside a sentence that has small letters is a name, an acronym or a
//     label and stays ("ALTER AGGREGATE changes ..."); a sentence in capitals is plain text;
//   - an adverb's replacement that cannot open an adjective ("now") stays out of a noun phrase
//     ("the currently supported version"), one that makes a conjunction with "that" ("now
//     that") stays out of that place, and "now" stays out of a past clause ("Presently, the
//     guests arrived.");
//   - a preposition's replacement needs its noun after it ("These objections notwithstanding",
//     "Trouble lies within."), and "within" of time is a limit that "in" is not ("within a
//     year");
//   - a replacement that is a count noun takes no place where the source noun stands without
//     an article ("receive notification when", not "receive message");
//   - a word whose translation is its own is written as the source has it, whatever number
//     or person the parser read for it ("the SAG release have moved");
//   - a participle between a verb or conjunction and a noun is an adjective, which takes no
//     verb of several words ("executes requested commands");
//   - "need" before an "ing" form reads as a passive ("needs using"), so "require" stays;
//   - an adjective's replacement that is a participle takes no "to" of a person or thing
//     ("necessary to you") and no "that" clause after it ("necessary for ... that");
//   - a plural noun before another noun is a name or a term ("the sections command").
#include <cstddef>
#include <cstring>
#include <vector>

#include "gener/choice_text.h"
#include "gener/gener.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

using namespace sl::gener;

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

// Words besides the articles and possessives that open a noun phrase and never stand before a
// verb. ("all", "both", "each" may float before a verb: "they all received it".)
constexpr const char* kDeterminers[] = {
    "another",
    "any",
    "every",
    "no",
    "other",
    "own",
    "same",
    "such",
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

// Words that open a singular noun phrase besides the articles, possessives, demonstratives
// and numbers.
constexpr const char* kSingularDeterminers[] = {
    "each",
    "either",
    "neither",
    "some",
    "per",
    "next",
    "previous",
    "first",
    "last",
};

// Past forms of the auxiliaries, which the parser does not mark as past.
constexpr const char* kPastAuxiliaries[] = {
    "was",
    "were",
    "had",
    "did",
};

// Nouns of time: "within" before them is a limit ("within a year"), which "in" turns into a
// delay.
constexpr const char* kTimeNouns[] = {
    "second",
    "minute",
    "hour",
    "day",
    "week",
    "month",
    "year",
    "decade",
    "century",
    "time",
    "period",
    "deadline",
};

// Replacements that are count nouns: in the singular they need an article or another
// determiner, which a mass noun of the source ("receive notification") does without.
constexpr const char* kCountNouns[] = {
    "amount",
    "answer",
    "area",
    "bush",
    "city",
    "co-worker",
    "curtain",
    "doctor",
    "due date",
    "end",
    "fellow",
    "hall",
    "job",
    "lawyer",
    "matter",
    "message",
    "method",
    "owner",
    "part",
    "partner",
    "piece of clothing",
    "plan",
    "product",
    "purse",
    "question",
    "receiver",
    "result",
    "rule",
    "snake",
    "start",
    "steeple",
    "teacher",
    "town",
    "travel plan",
    "worker",
};

// clang-format on

template <size_t N>
bool listed(const char* const (&list)[N], const char* text) {
  for (const char* item : list) {
    if (stroemicmp(item, text) == 0) return true;
  }
  return false;
}

bool is_word(const in_word* r) { return r != nullptr && r->kind == 'W'; }

// The class the dictionary gave the word, which the parser's relabelling leaves alone; a group
// of words translated as one ("provided that") has its group's class.
unsigned char entry_class(const in_word* w) {
  if (w->marker == 'w' && w->epos != 0) return w->epos;
  return w->prevclass != 0 ? w->prevclass : w->wclass;
}

// A word whose translation is another word than its own.
bool replaced(const in_word* w) {
  return is_word(w) && w->state >= 2 && w->source_form == 0 && w->transl != nullptr &&
         w->transl[0] != '\0' && stroemicmp(w->transl, w->text) != 0;
}

bool verb_entry(const in_word* w) { return holds("VhEG", entry_class(w)); }

bool source_ends_with(const in_word* w, const char* ending) {
  size_t n = strnlen(w->text, sizeof w->text);
  size_t m = std::strlen(ending);
  return m <= n && stroemicmp(w->text + n - m, ending) == 0;
}

// A participle or "ing" form: the forms that stand before a noun as adjectives.
bool participle_form(const in_word* w) {
  unsigned char c = entry_class(w);
  return c == 'E' || c == 'G' || w->T == 1 || source_ends_with(w, "ed");
}

// The records of a sentence in order, so that a check can look back from a word.
class Records {
 public:
  explicit Records(QUE* sentence) {
    for (in_word* r = first_word(sentence); r != nullptr; r = next_word(r)) all_.push_back(r);
  }
  size_t size() const { return all_.size(); }
  // The record at i, or null outside the sentence.
  in_word* at(ptrdiff_t i) const {
    return i >= 0 && static_cast<size_t>(i) < all_.size() ? all_[static_cast<size_t>(i)] : nullptr;
  }

 private:
  std::vector<in_word*> all_;
};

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

// A verb form that stands where English reads a noun or an adjective.
bool read_as_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  const in_word* p = s.at(phrase_opener(s, i));
  if (!is_word(p)) {
    // At the start of a sentence or clause only a participle followed by its noun.
    const in_word* next = s.at(i + 1);
    return participle_form(w) && is_word(next) && holds("NnZA", entry_class(next));
  }
  unsigned char c = entry_class(p);
  if (c == 'T' || listed(kDeterminers, p->text)) return true;
  if (c == 'O') return stroemicmp(p->text, "her") != 0;  // "let her go"
  // A preposition takes a noun, or a verb only in "ing" ("for purchase", "by buying").
  if (c == 'P' || c == 'p') return stroemicmp(p->text, "to") != 0 && entry_class(w) != 'G';
  return false;
}

// An adverb of several words stands at the end of a clause, or at its start before the
// subject ("In the end the file ..."), not before a preposition or a verb ("immediately
// following").
bool fits_as_adverb(const Records& s, ptrdiff_t i) {
  if (std::strchr(s.at(i)->transl, ' ') == nullptr) return true;
  const in_word* next = s.at(i + 1);
  if (!is_word(next)) return true;
  return !is_word(s.at(i - 1)) && holds("TORSNnIZ", entry_class(next));
}

// "it is necessary to look" is no "it is needed to look": a participle that replaces an
// adjective takes no "to" or "that" after an impersonal "it" and a form of "be".
bool extraposed(const Records& s, ptrdiff_t i) {
  const char* t = s.at(i)->transl;
  size_t n = std::strlen(t);
  if (n < 2 || std::strcmp(t + n - 2, "ed") != 0) return false;
  const in_word* next = s.at(i + 1);
  if (!is_word(next) || (stroemicmp(next->text, "to") != 0 && stroemicmp(next->text, "that") != 0))
    return false;
  bool be = false;
  for (ptrdiff_t p = i - 1; is_word(s.at(p)); --p) {
    unsigned char c = entry_class(s.at(p));
    if (c == 'X') {
      be = true;
    } else if (!holds("UKDd", c)) {  // modals, "not" and adverbs stand between
      return be && stroemicmp(s.at(p)->text, "it") == 0;
    }
  }
  return false;
}

bool is_single_quote(const in_word* d) {
  return d != nullptr && d->kind == 'D' && (d->text[0] == '\'' || d->text[0] == '`') &&
         d->text[1] == '\0';
}

// A word alone between single quotes is a name: "'locate'" names a program. (Between double
// quotes a word is often a term being defined, which the text goes on to use unquoted.)
bool quoted_alone(const Records& s, ptrdiff_t i) {
  return is_single_quote(s.at(i - 1)) && is_single_quote(s.at(i + 1));
}

bool is_delimiter(const in_word* r, char c) {
  return r != nullptr && r->kind == 'D' && r->text[0] == c && r->text[1] == '\0';
}

// A word of the sentence proper: a bullet letter ("o") that opens a list item is none.
bool sentence_word(const in_word* r) { return is_word(r) && r->wclass != ';'; }

// A word of the sentence's text: an option or a mark in front of the text ("--verify",
// "1.") is none.
bool text_word(const in_word* r) {
  return sentence_word(r) && isoemalpha(static_cast<unsigned char>(r->text[0]));
}

// A delimiter that is one of the marks in set.
bool mark_of(const in_word* r, const char* set) {
  return r != nullptr && r->kind == 'D' && r->text[0] != '\0' &&
         std::strchr(set, r->text[0]) != nullptr;
}

bool opens_quote_or_bracket(const in_word* r) { return mark_of(r, "\"'`([") && r->text[1] == '\0'; }

// Written with a capital and small letters after it: "Component", not "COMPONENT".
bool title_case(const in_word* w) {
  const auto first = static_cast<unsigned char>(w->text[0]);
  if (!isoemupper(first)) return false;
  for (const char* p = w->text + 1; *p != '\0'; ++p) {
    if (isoemlower(static_cast<unsigned char>(*p))) return true;
  }
  return false;
}

// A word of running text: letters, the first of them alone a capital or none ("the", "Free"),
// not a label or an identifier ("NAME", "R_DUP", "HashKnownHosts").
bool running_text(const in_word* w) {
  if (!text_word(w)) return false;
  for (const char* p = w->text + 1; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (isoemupper(c) || !(isoemalpha(c) || c == '\'' || c == '-')) return false;
  }
  return true;
}

// A capitalised word after a word of running text in its sentence, or after a comma, is part
// of a name or a title ("the Free Component Library", "the section Additional Terms"). After
// the start of a sentence, a colon, a list item's mark or a quotation opened there the capital
// is the sentence's own; so it is after the label of a manual page's item ("R_DUP Permit
// duplicate keys", "DEFAULT STARTUP PROCEDURE Initially, ..."), whose words in capitals are
// stepped over.
bool in_name(const Records& s, ptrdiff_t i) {
  if (!title_case(s.at(i))) return false;
  ptrdiff_t p = i - 1;
  while (text_word(s.at(p)) && !running_text(s.at(p))) --p;
  bool quoted = false;
  bool bracketed = false;
  for (; opens_quote_or_bracket(s.at(p)); --p) {
    (mark_of(s.at(p), "([") ? bracketed : quoted) = true;
  }
  while (text_word(s.at(p)) && !running_text(s.at(p))) --p;  // "the JPEG FAQ (Frequently"
  const in_word* before = s.at(p);
  // A bracket opens a remark of its own ("(Currently: ...)") unless a run of capitals follows:
  // "(Frequently Asked Questions)".
  if (bracketed && !(is_word(s.at(i + 1)) && title_case(s.at(i + 1)))) return false;
  if (running_text(before)) return true;
  return !quoted && !bracketed && is_delimiter(before, ',');
}

// Written in capitals, two letters or more and no small one: "NATO", "ALTER".
bool in_capitals(const in_word* w) {
  int capitals = 0;
  for (const char* p = w->text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (isoemlower(c)) return false;
    if (isoemupper(c)) ++capitals;
  }
  return capitals >= 2;
}

// A word in capitals, alone or in a run, inside a sentence with small letters is a name, an
// acronym or a label ("ALTER AGGREGATE changes the definition", "via ALTER SYSTEM", "DEFAULT
// STARTUP PROCEDURE Initially, ..."); in a sentence written in capitals it is plain text
// ("THE PROGRAM WAS MODIFIED."), whose replacement is written in capitals too.
bool capitals_label(const Records& s, ptrdiff_t i) {
  if (!in_capitals(s.at(i))) return false;
  for (size_t k = 0; k < s.size(); ++k) {
    const in_word* w = s.at(static_cast<ptrdiff_t>(k));
    if (!text_word(w)) continue;
    for (const char* p = w->text; *p != '\0'; ++p) {
      if (isoemlower(static_cast<unsigned char>(*p))) return true;
    }
  }
  return false;
}

// The word at i stands inside a noun phrase, after its article, determiner or possessive:
// "the currently supported version".
bool after_determiner(const Records& s, ptrdiff_t i) {
  const in_word* p = s.at(phrase_opener(s, i));
  if (!is_word(p)) return false;
  unsigned char c = entry_class(p);
  if (c == 'T' || listed(kDeterminers, p->text)) return true;
  return c == 'O' && stroemicmp(p->text, "her") != 0;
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
  if (!is_word(adjective) || !is_word(noun)) return false;
  bool attribute = entry_class(adjective) == 'A' || participle_form(adjective);
  return attribute && holds("NnZ", entry_class(noun)) && noun->wclass == 'N';
}

// Where the replacement of an adverb of one word can stand.
bool adverb_in_place(const Records& s, ptrdiff_t i) {
  const char* t = s.at(i)->transl;
  if (listed(kNotBeforeAdjective, t) && (after_determiner(s, i) || before_attribute(s, i)))
    return false;
  const in_word* next = s.at(i + 1);
  if (listed(kConjunctionWithThat, t) && is_word(next) && stroemicmp(next->text, "that") == 0)
    return false;
  return !(listed(kPresentTime, t) && in_past_clause(s, i));
}

// A preposition takes a noun phrase after it; without one ("Trouble lies within.", "These
// objections notwithstanding,") the word is an adverb or follows its noun, and its
// replacement reads wrong.
bool has_object(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  // Punctuation that closes the phrase: nothing follows the word. Any other mark opens the
  // object ("via $HOME", "within "quotes"").
  if (next == nullptr || mark_of(next, ",.;:!?)]*")) return false;
  if (next->kind == 'D') return true;
  if (!sentence_word(next)) return false;
  // A token the dictionary does not hold is a name or a code: an object ("via foo(3)").
  if (next->state < 2) return true;
  // So is a name in capitals ("via ALTER SYSTEM").
  if (!running_text(next) || title_case(next)) return true;
  return !holds("XYUJC", entry_class(next)) && next->wclass != 'V';
}

// The noun phrase after the word at i names a span of time ("a year", "the next few days").
bool before_time_noun(const Records& s, ptrdiff_t i) {
  for (ptrdiff_t p = i + 1; is_word(s.at(p)); ++p) {
    const in_word* w = s.at(p);
    unsigned char c = entry_class(w);
    if (holds("TIAdK", c) || listed(kDeterminers, w->text)) continue;
    char head[kTextSize];
    copy_text(head, sizeof head, w->text);
    size_t n = std::strlen(head);
    if (n > 1 && (head[n - 1] == 's' || head[n - 1] == 'S')) head[n - 1] = '\0';
    return listed(kTimeNouns, head);
  }
  return false;
}

bool preposition_in_place(const Records& s, ptrdiff_t i) {
  if (!has_object(s, i)) return false;
  // "within" of time is a limit; "in a year" is a delay.
  return !(stroemicmp(s.at(i)->text, "within") == 0 && before_time_noun(s, i));
}

bool opens_noun_phrase(const in_word* w) {
  return is_word(w) && (holds("TOSIQ", entry_class(w)) || listed(kDeterminers, w->text) ||
                        listed(kSingularDeterminers, w->text));
}

// A singular noun without an article or other determiner before it (adjectives and nouns in
// front of it stepped over), not itself in front of a noun: "receive notification when".
bool bare_noun(const Records& s, ptrdiff_t i) {
  // In front of a noun it is part of a compound, in front of a number a label ("Section 4").
  const in_word* next = s.at(i + 1);
  if (is_word(next) && holds("NnZ", entry_class(next)) && next->wclass != 'V') return false;
  if (is_word(next) &&
      (entry_class(next) == 'I' || is_digit(static_cast<unsigned char>(next->text[0]))))
    return false;
  // Adjectives, participles and nouns in front are stepped over, the parts of a hyphenated
  // one too ("a front-matter section", "any existing section").
  ptrdiff_t p = i - 1;
  for (;; --p) {
    const in_word* w = s.at(p);
    if (is_joining_hyphen(w) && is_word(s.at(p - 1))) continue;
    if (!is_word(w) || listed(kDeterminers, w->text) || listed(kSingularDeterminers, w->text))
      break;
    // A name in front is a modifier: "the dirname component", "the ADDRESS FORMATS section".
    if (w->state < 2 || (text_word(w) && !running_text(w))) continue;
    // A participle the parser read as a verb is an adjective after an article: "The
    // disheartened instructor".
    if (w->wclass == 'V' && participle_form(w) && opens_noun_phrase(s.at(p - 1))) continue;
    if (!holds("ADdNnZGE", entry_class(w)) || w->wclass == 'V') break;
  }
  const in_word* before = s.at(p);
  // A quoted or bracketed name in front modifies it: "the 'SEE ALSO' section".
  if (mark_of(before, "\"')]")) return false;
  if (!is_word(before)) return true;
  if (opens_noun_phrase(before)) return false;
  // The second of two nouns joined by "and" or "or" shares the article of the first: "a
  // shuttered belfry and spire".
  const in_word* first = s.at(p - 1);
  if (holds("C", entry_class(before)) && is_word(first) && holds("NnZ", entry_class(first)) &&
      first->wclass == 'N') {
    return bare_noun(s, p - 1);
  }
  return !source_ends_with(before, "'s") && !source_ends_with(before, "s'");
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

// Whether an impersonal "it" and a form of "be" stand before the word at i, with modals,
// "not" and adverbs between ("it is not always").
bool after_impersonal_it(const Records& s, ptrdiff_t i) {
  bool be = false;
  for (ptrdiff_t p = i - 1; is_word(s.at(p)); --p) {
    unsigned char c = entry_class(s.at(p));
    if (c == 'X') {
      be = true;
    } else if (!holds("UKDd", c)) {
      return be && stroemicmp(s.at(p)->text, "it") == 0;
    }
  }
  return false;
}

// "necessary" is "needed" only where the participle needs nothing after it: "as necessary to
// you as" is no "needed to you", and "it is necessary for the welfare of society that" no
// "needed ... that". A "to" before a verb stays open to it ("the tools needed to build").
bool participle_with_complement(const Records& s, ptrdiff_t i) {
  const char* t = s.at(i)->transl;
  size_t n = std::strlen(t);
  if (n < 2 || std::strcmp(t + n - 2, "ed") != 0) return false;
  ptrdiff_t j = i + 1;
  while (is_word(s.at(j)) && holds("DdK", entry_class(s.at(j)))) ++j;
  const in_word* next = s.at(j);
  if (!is_word(next)) return false;
  if (stroemicmp(next->text, "to") == 0) {
    const in_word* object = s.at(j + 1);
    return is_word(object) && holds("TORMSNnAI", entry_class(object));
  }
  if (holds("NnZ", entry_class(next))) return false;  // before its noun: "the needed changes"
  bool impersonal = after_impersonal_it(s, i);
  for (; is_word(s.at(j)); ++j) {
    const in_word* r = s.at(j);
    if (stroemicmp(r->text, "that") == 0) return true;
    if (impersonal && stroemicmp(r->text, "to") == 0) return true;
    if (holds("JC", entry_class(r))) return false;
  }
  return false;
}

// "the sections command", "the parts list": a plural noun before another noun is a name or a
// term, since English puts the singular there; a word of another sense does not fit it. A
// word in "s" after it is its verb ("Modifications means").
bool plural_before_noun(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  return is_word(next) && holds("NZ", entry_class(next)) && !source_ends_with(next, "s");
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

// Whether the replacement of the word at i fits the words around it; may move a particle to
// fit it.
bool fits(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (quoted_alone(s, i) || in_name(s, i) || capitals_label(s, i)) return false;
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
  if (c == 'D') return fits_as_adverb(s, i) && adverb_in_place(s, i);
  if (c == 'A') return !extraposed(s, i) && !participle_with_complement(s, i);
  if (w->wclass == 'N' && listed(kCountNouns, w->transl) && bare_noun(s, i)) return false;
  if (c == 'n') return !plural_before_noun(s, i);
  return true;
}

// A word whose translation is its own, other than an article, whose form follows the next
// word.
bool own_word(const in_word* w) {
  return is_word(w) && w->state >= 2 && w->source_form == 0 && w->transl != nullptr &&
         w->transl[0] != '\0' && stroemicmp(w->transl, w->text) == 0 && w->wclass != 'T' &&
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
