// Fit checks of meaning: a replacement whose sense holds only beside some words is held against
// them, by what WordNet says of those words (tools/lexicon writes the tables):
//   - a restricted replacement keeps the source wherever its context is not confirmed:
//     "within" is "in" only before a place or a thing that holds ("within a folder", not
//     "within his means" or "within 3 units of"), "create" is "make" only for a thing ("create
//     a file", not "create the illusion"), "approximately" is "about" before a number,
//     "whereas" does not open the sentence as "while", "section" is "part" of the text at hand
//     ("this section"), "indicate" is "show" before a clause ("indicates that") but where the
//     reader specifies ("Use this field to indicate the size"), "regarding" is no "about"
//     before its object and "as", and "provided that" is "if" only where it opens a clause;
//   - a word of noun and verb translated as its verb ("purchase*Z buy") keeps its word where
//     it stands as a noun ("two purchases", "a parking permit costs");
//   - a replacing verb takes the complement the source has, by the sentence frames of the
//     senses the two share: "require the companies to provide" is no "need the companies to
//     provide", "the distinctions obtain" no "the distinctions get";
//   - a replacement that is a word a few words away says nothing new ("and later later moved",
//     "the outcome, the result").
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gener/choice_text.h"
#include "gener/fit_sentence.h"
#include "gener/sense_tables.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

namespace sl::gener::fit {
namespace {

// clang-format off

// Forms of "be" and "get" before a participle that make it passive: "files are created".
constexpr const char* kPassiveAuxiliaries[] = {
    "be",
    "is",
    "are",
    "was",
    "were",
    "been",
    "being",
    "get",
    "gets",
    "got",
};

// Words that open a noun phrase besides the articles, possessives, demonstratives and the
// determiners of every phrase.
constexpr const char* kPhraseOpeners[] = {
    "each",
    "some",
    "all",
    "these",
    "those",
};

// Words that make a noun phrase definite, besides the possessives and demonstratives.
constexpr const char* kDefiniteOpeners[] = {
    "the",
    "no",
};

// Personal pronouns as subjects.
constexpr const char* kPersonalSubjects[] = {
    "i",
    "you",
    "he",
    "she",
    "it",
    "we",
    "they",
};

// Personal pronouns as objects.
constexpr const char* kPersonalObjects[] = {
    "me",
    "you",
    "him",
    "her",
    "us",
    "them",
};

// Reflexive pronouns and the old object pronouns, which name persons as objects.
constexpr const char* kPersonalReflexives[] = {
    "myself",
    "yourself",
    "himself",
    "herself",
    "ourselves",
    "yourselves",
    "themselves",
    "thee",
    "thyself",
};

// Words before and after a replacement within which it may not stand again.
constexpr ptrdiff_t kRepeatReach = 3;

// Frames without an object: "Somebody ----s", "Something ----s to somebody", "Somebody ----s
// PP" and their kin.
constexpr int kIntransitiveFrames[] = {1, 2, 3, 4, 6, 7, 12, 13, 22, 23, 27};

// clang-format on

// An article, a possessive, a demonstrative or another word that opens a noun phrase.
bool phrase_opener(const in_word* w) {
  unsigned char c = entry_class(w);
  return holds("TOS", c) || listed(kDeterminers, w->text) || listed(kPhraseOpeners, w->text) ||
         possessive(w);
}

// A name of a file or a folder: "/etc/manpath.config", "t/", "README.txt".
bool file_name(const in_word* w) {
  return w->state < 2 &&
         (std::strchr(w->text, '/') != nullptr || std::strchr(w->text + 1, '.') != nullptr);
}

// The head of a noun phrase: its last noun, with what stands before it in the phrase.
struct Head {
  ptrdiff_t at = -1;        // the head noun, -1 when there is none
  bool numbered = false;    // a number stands in the phrase ("3 units")
  bool determined = false;  // an article, a possessive or a demonstrative opens it
};

// The phrase that starts at p: articles, determiners, possessives, numbers, adjectives and
// adverbs are stepped over, and the last noun of the run of nouns after them is the head; a
// form in "ing" between nouns belongs to the run ("the data mapping rules").
Head phrase_head(const Records& s, ptrdiff_t p) {
  Head h;
  for (;; ++p) {
    const in_word* w = s.at(p);
    // A name or a quoted word in front of the noun is one of its modifiers: "a 'TAGS' file".
    if (is_joining_hyphen(w) || mark_of(w, "\"'`")) continue;
    if (is_word(w) && w->state < 2 && !(file_name(w) && !nominal(s.at(p + 1)))) continue;
    if (!is_word(w)) return h;
    if (number_word(w)) {
      h.numbered = true;
    } else if (phrase_opener(w)) {
      h.determined = true;
    } else if (nominal(w) ||
               !(holds("AdD", entry_class(w)) || (participle_form(w) && nominal(s.at(p + 1))))) {
      break;  // adjectives, adverbs and participles before a noun are stepped over
    }
  }
  for (;; ++p) {
    const in_word* w = s.at(p);
    if (nominal(w) || (is_word(w) && file_name(w))) {
      h.at = p;
    } else if (h.at < 0 || !is_word(w)) {
      break;
    } else if (holds("NnZ", entry_class(w)) && !is_word(s.at(p + 1))) {
      h.at = p;  // a noun the parser took for a verb at the end of the phrase ("the zip file.")
      break;
    } else if (entry_class(w) != 'G' || !nominal(s.at(p + 1))) {
      break;
    }
  }
  return h;
}

// The place before the adverbs, modals and auxiliaries that stand before the word at i: where
// the subject of "it was not found", "she was continually requested" stands.
ptrdiff_t before_auxiliaries(const Records& s, ptrdiff_t i) {
  ptrdiff_t p = i - 1;
  while (is_word(s.at(p)) &&
         (holds("DdKUY", entry_class(s.at(p))) || listed(kPassiveAuxiliaries, s.at(p)->text))) {
    --p;
  }
  return p;
}

// The noun a verb governs: its object, or for a passive participle the noun before it ("files
// are created", "the files created").
Head governed_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (holds("Pp", entry_class(w))) return phrase_head(s, i + 1);
  Head after = phrase_head(s, i + 1);
  if (after.at >= 0 || !participle_form(w)) return after;
  ptrdiff_t p = before_auxiliaries(s, i);
  Head before;
  if (nominal(s.at(p))) before.at = p;
  return before;
}

// The noun governed by the word at i is of the classes: all its common senses are, or with
// `some`, one of them is. A personal pronoun after it is a person ("inform them").
bool governs_class(const Records& s, ptrdiff_t i, uint32_t classes, bool some) {
  const in_word* next = s.at(i + 1);
  if ((classes & kPerson) != 0 && is_word(next) && listed(kPersonalObjects, next->text))
    return true;
  Head h = governed_noun(s, i);
  if (h.at < 0 || h.numbered) return false;
  // A bare singular noun after a preposition makes a phrase of its own ("within reach",
  // "within reason"); "in" takes it only with an article or in the plural.
  const in_word* head = s.at(h.at);
  if (holds("Pp", entry_class(s.at(i))) && !h.determined && entry_class(head) != 'n' &&
      !source_ends_with(head, "s")) {
    return false;
  }
  uint32_t found = file_name(head) ? kArtifact : noun_classes(head->text) & ~kLanguage;
  if (found == 0) return false;
  return some ? (found & classes) != 0 : (found & ~classes) == 0;
}

// The record is a word of the blank-separated list.
bool one_of(const in_word* r, const char* words) {
  if (!is_word(r)) return false;
  size_t n = strnlen(r->text, sizeof r->text);
  for (const char* p = words; *p != '\0';) {
    size_t m = std::strcspn(p, " ");
    if (m == n && stroemnicmp(p, r->text, n) == 0) return true;
    p += m;
    while (*p == ' ') ++p;
  }
  return false;
}

// A word of the sentence stands before the word at i.
bool inside_sentence(const Records& s, ptrdiff_t i) {
  for (ptrdiff_t p = i - 1; p >= 0; --p) {
    if (text_word(s.at(p))) return true;
  }
  return false;
}

// The word at i opens a clause: nothing of the sentence, a comma or a semicolon, or a
// conjunction stands before it.
bool opens_clause(const Records& s, ptrdiff_t i) {
  const in_word* before = s.at(i - 1);
  if (!sentence_word(before))
    return !is_word(before) && (before == nullptr || !mark_of(before, ")"));
  return holds("JC", entry_class(before));
}

// An adjective before its noun in a phrase without a definite article, a demonstrative or a
// possessive: "previous versions", "a previous release", not "the previous release" (the one
// just before), "previous to".
bool indefinite_attribute(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  if (!nominal(next) && !(is_word(next) && holds("Ad", entry_class(next)))) return false;
  const in_word* before = s.at(i - 1);
  if (!is_word(before)) return true;
  if (listed(kDefiniteOpeners, before->text) || possessive(before)) return false;
  return !holds("OS", entry_class(before));
}

// What a verb like "create" governs is a thing it makes: a passive or a participle without an
// object, "it", "one" or "them", or a noun of the classes. A participle before its noun ("the
// created file") and an object with "as" after it ("create the account as Cash") are no thing
// made so.
bool thing_made(const Records& s, ptrdiff_t i, uint32_t classes) {
  const in_word* w = s.at(i);
  Head object = phrase_head(s, i + 1);
  // A form in "ing" without an object names the work ("jobs in manufacturing"); a past
  // participle without one is a passive ("files are created").
  bool ing = entry_class(w) == 'G' || source_ends_with(w, "ing");
  // A phrase opening after the past form is its object, even where no head of it is known
  // ("created a new understanding"): it is no passive then.
  const in_word* next = s.at(i + 1);
  bool phrase_after = is_word(next) && (phrase_opener(next) || number_word(next));
  if (participle_form(w) && !ing) return object.at < 0 && !phrase_after;
  if (object.at >= 0 && word_text(s.at(object.at + 1), "as")) return false;
  return one_of(s.at(i + 1), "it one them") || governs_class(s, i, classes, true);
}

// The phrase after the word opens with an article, a determiner, a possessive, a number or an
// adjective, or names something ("via the network", "via compiled code", "via HTTP", "via
// ssh"); a bare noun after it may make a term with the word instead ("via size", "via nets" on
// a circuit board).
bool determined_object(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  if (next == nullptr) return false;
  if (next->kind == 'D') return !mark_of(next, ",.;:!?)]*");
  if (next->state < 2 || !running_text(next) || title_case(next) || number_word(next)) return true;
  if (holds("RM", entry_class(next))) return true;
  // An adjective or a participle before the noun makes a phrase of it ("via compiled code").
  if ((entry_class(next) == 'A' || participle_form(next)) && nominal(s.at(i + 2))) return true;
  return phrase_head(s, i + 1).determined;
}

// "a section of a disk": "a" or "an" before the noun and "of" after it.
bool partitive(const Records& s, ptrdiff_t i) {
  return one_of(s.at(i - 1), "a an") && word_text(s.at(i + 1), "of");
}

// The word at i is an item of an enumeration: a comma or a slash beside it, or beyond the "and"
// or "or" beside it ("run, modify and propagate", "redistribute it and/or modify it"); two words
// joined by "and" alone are no enumeration ("query and modify").
bool enumerated(const Records& s, ptrdiff_t i) {
  for (int side : {-1, 1}) {
    const in_word* r = s.at(i + side);
    if (mark_of(r, ",/") || (coordinator(r) && mark_of(s.at(i + 2 * side), ",/"))) return true;
  }
  return false;
}

// The verb at i gives an order: it opens the sentence or its clause, or follows "do not",
// "don't" or "never" there ("Do not require any libraries").
bool imperative(const Records& s, ptrdiff_t i) {
  ptrdiff_t p = i - 1;
  if (word_text(s.at(p), "not") && word_text(s.at(p - 1), "do")) {
    p -= 2;
  } else if (word_text(s.at(p), "don't") || word_text(s.at(p), "never")) {
    --p;
  }
  return !sentence_word(s.at(p));
}

// A verb of the clause after the word: "purchases are listed", "permits were issued".
bool verb_after(const in_word* w) {
  return is_word(w) && (holds("XYU", entry_class(w)) || w->wclass == 'V');
}

// A word that opens the object of a verb: an article, a possessive, a demonstrative, a
// determiner, an object pronoun or a number ("permit the user", "preserve all the notices").
bool object_opener(const in_word* w) {
  return is_word(w) && (holds("MRI", entry_class(w)) || phrase_opener(w));
}

// The plain form of a verb, which gives orders and follows "to": no "s", "ed" or "ing".
bool plain_form(const in_word* w) {
  return !source_ends_with(w, "s") && !source_ends_with(w, "ed") && !source_ends_with(w, "ing");
}

// The word at i opens its sentence or a clause after a comma, a semicolon or a colon, as an
// order does ("Indicate the folder", "To exclude it, indicate the folder"); a word after a
// bracket or a quotation mark is no order ("'am' indicates").
bool opens_order(const Records& s, ptrdiff_t i) {
  ptrdiff_t p = i - 1;
  if (word_text(s.at(p), "not") && word_text(s.at(p - 1), "do")) {
    p -= 2;
  } else if (one_of(s.at(p), "don't never please")) {
    --p;
  }
  const in_word* before = s.at(p);
  if (is_word(before)) return !sentence_word(before);
  return before == nullptr || !mark_of(before, ")]}\"'`.");
}

// The word at i gives an order, or states the purpose of an order or of what "you" do:
// "Indicate the size", "Use this field to indicate the size", "you can use it to indicate the
// size". What the reader does there is to specify, not to show.
bool ordered(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  // Only the plain form gives an order or follows "to": "The file, indicated by" gives none.
  if (!plain_form(w)) return false;
  if (opens_order(s, i)) return true;
  if (!word_text(s.at(i - 1), "to")) return false;
  ptrdiff_t p = i - 2;
  while (sentence_word(s.at(p - 1))) --p;
  const in_word* first = s.at(p);
  if (!sentence_word(first) || p == i - 1) return false;
  if (word_text(first, "you")) return true;
  // An order opening the sentence before its object: "Use this field", "Check the box".
  return opens_order(s, p) && holds("VZ", entry_class(first)) && object_opener(s.at(p + 1)) &&
         plain_form(first);
}

// A past participle before its noun names a kind of thing, often a term of the field: "the
// required arguments" are those that are not optional. A form in "ing" takes the noun as its
// object ("requiring permission").
bool kind_before_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  return (entry_class(w) == 'E' || source_ends_with(w, "ed")) && nominal(s.at(i + 1));
}

// A passive without an object whose subject is a person's pronoun: "she was continually
// requested" to act is asked, not sent for.
bool person_subject_of_passive(const Records& s, ptrdiff_t i) {
  if (!participle_form(s.at(i)) || phrase_head(s, i + 1).at >= 0) return false;
  ptrdiff_t p = before_auxiliaries(s, i);
  bool auxiliary = false;
  for (ptrdiff_t k = p + 1; k < i; ++k) {
    auxiliary = auxiliary || listed(kPassiveAuxiliaries, s.at(k)->text);
  }
  const in_word* subject = s.at(p);
  return auxiliary && is_word(subject) && listed(kPersonalSubjects, subject->text) &&
         !word_text(subject, "it");
}

// What the verb at i governs may be a person: a personal or reflexive pronoun after it ("examined
// me", "submit yourselves"), or a noun with a common sense among the classes ("examined the
// keepers").
bool may_govern(const Records& s, ptrdiff_t i, uint32_t classes) {
  const in_word* next = s.at(i + 1);
  if ((classes & kPerson) != 0 && is_word(next) && listed(kPersonalReflexives, next->text)) {
    return true;
  }
  if ((classes & kPerson) != 0 && person_subject_of_passive(s, i)) return true;
  // A clause after it is no noun it governs: "verify that a program works".
  if (one_of(next, "that whether")) return false;
  return governs_class(s, i, classes, true);
}

// The word at i, which the dictionary has as a noun and a verb, stands as a noun: after an
// article, a possessive, a number, a preposition, an adjective or a verb ("two purchases", "big
// purchases", "buy purchases"), before the verb of its clause ("card purchases are listed"), or as
// the head of a compound of singular nouns ("a parking permit costs"). After its subject, a modal,
// "to", "not" or a relative pronoun, or before its object, it is the verb ("he purchases
// milk", "to purchase milk", "a type that permits processes"); opening its clause it is an
// order unless its phrase is the subject ("Preserve wetlands", not "Permit holders must").
bool stands_as_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  ptrdiff_t p = i - 1;
  while (is_word(s.at(p)) && holds("Dd", entry_class(s.at(p)))) --p;
  const in_word* before = s.at(p);
  // After a preposition other than "to" its plain or plural form is the object, whatever the
  // parser made of it: "fields of endeavor", "an article of purchase" ("for purchasing goods"
  // has the verb).
  if (one_of(before, "of in on at for with by from into upon without") &&
      !source_ends_with(w, "ing") && !source_ends_with(w, "ed")) {
    return true;
  }
  if (entry_class(w) != 'Z') return false;  // the other forms are tested as verbs are
  if (read_as_noun(s, i)) return true;
  const in_word* next = s.at(i + 1);
  bool third_person = source_ends_with(w, "s");
  if (!is_word(before)) {
    if (object_opener(next)) return false;
    return !nominal(next) || verb_after(s.at(i + 2));
  }
  unsigned char c = entry_class(before);
  if (holds("RQUK", c) || one_of(before, "to which who")) return false;
  if (third_person && word_text(before, "that")) return false;
  // After "be" a form of the verb would end in "ing" or "ed": "are converse terms".
  if (number_word(before) || holds("AX", c) || listed(kPhraseOpeners, before->text)) return true;
  if (!is_word(next) || verb_after(next)) return true;
  if (object_opener(next)) return false;
  if (before->wclass == 'V' || holds("VhE", c)) return true;
  bool noun_before = nominal(before) || (c == 'G' && before->wclass == 'N');
  if (noun_before && !source_ends_with(before, "s")) {
    // "a parking permit costs", "the city permits office opened" are compounds; "this device
    // permits detection" has its verb.
    if (!third_person || (nominal(next) && verb_after(s.at(i + 2)))) return true;
    if (nominal(next) || holds("AG", entry_class(next))) return false;
  }
  return holds("NA", w->wclass);
}

// Words of the noun phrase a preposition governs: "all others", "the matter", "him".
constexpr ptrdiff_t kObjectReach = 6;

// One of the words follows the phrase the word at i governs: "regarding all others as false"
// regards them so, where "regarding" is no preposition; "as well as" goes on with a list, and
// "such ... as" names examples.
bool after_object(const Records& s, ptrdiff_t i, const char* words) {
  ptrdiff_t p = i + 1;
  while (p <= i + kObjectReach && is_word(s.at(p)) && !word_text(s.at(p), "such") &&
         holds("TOSMRAdNnZIG", entry_class(s.at(p)))) {
    ++p;
  }
  if (p == i + 1 || !one_of(s.at(p), words)) return false;
  return !word_text(s.at(p + 1), "well");
}

bool vetoes(RestrictionKind kind) {
  return kind == kNotBefore || kind == kNotAfter || kind == kNotObject || kind == kNotNoun ||
         kind == kNotObjectBefore || kind == kNotOrdered;
}

bool context_met(const Records& s, ptrdiff_t i, const Restriction& r) {
  switch (r.kind) {
    case kObjectOf:
      return governs_class(s, i, r.classes, false);
    case kThingOf:
      return thing_made(s, i, r.classes);
    case kBefore:
      return one_of(s.at(i + 1), r.words);
    case kAfter:
      return one_of(s.at(i - 1), r.words);
    case kInside:
      return inside_sentence(s, i);
    case kIndefinite:
      return indefinite_attribute(s, i);
    case kPartitive:
      return partitive(s, i);
    case kDetermined:
      return determined_object(s, i);
    case kActive:
      return !source_ends_with(s.at(i), "ed");
    case kBeforeNumber:
      return number_word(s.at(i + 1));
    case kOpening:
      return opens_clause(s, i);
    case kStatement:
      return !imperative(s, i) && !kind_before_noun(s, i);
    case kAlone:
      return !enumerated(s, i);
    case kNotBefore:
      return one_of(s.at(i + 1), r.words);
    case kNotAfter:
      return one_of(s.at(i - 1), r.words);
    case kNotObject:
      return may_govern(s, i, r.classes);
    case kNotNoun:
      return stands_as_noun(s, i);
    case kNotObjectBefore:
      return after_object(s, i, r.words);
    case kNotOrdered:
      return ordered(s, i);
    case kNoRestriction:
      break;
  }
  return true;
}

bool restriction_met(const Records& s, ptrdiff_t i) {
  size_t count = 0;
  const Restriction* r = restrictions_of(s.at(i)->text, &count);
  bool allowing = false;  // a kind that lets the replacement stand is among them
  bool allowed = false;
  for (size_t k = 0; k < count; ++k) {
    bool met = context_met(s, i, r[k]);
    if (vetoes(r[k].kind)) {
      if (met) return false;
    } else {
      allowing = true;
      allowed = allowed || met;
    }
  }
  return allowed || !allowing;
}

bool verb_reading(const in_word* w) {
  return is_word(w) && (w->wclass == 'V' || holds("VZ", entry_class(w)));
}

// A verb form of the sentence, finite or not: "requires", "requiring", "required".
bool verbal(const in_word* w) {
  return verb_reading(w) || (is_word(w) && holds("hEG", entry_class(w)));
}

// "to" and a verb after it: an infinitive.
bool infinitive_at(const Records& s, ptrdiff_t p) {
  const in_word* verb = s.at(p + 1);
  return word_text(s.at(p), "to") &&
         (verb_reading(verb) || (is_word(verb) && holds("XY", entry_class(verb))));
}

// A word of an object phrase before an infinitive: "the companies", "derived works", "plug-ins".
bool object_word(const Records& s, ptrdiff_t p) {
  const in_word* w = s.at(p);
  if (!is_word(w) || word_text(w, "to")) return false;
  if (coordinator(w) || w->state < 2 || (participle_form(w) && nominal(s.at(p + 1)))) return true;
  return holds("TOSAdNnZRMI", entry_class(w)) && w->wclass != 'V';
}

// "requiring a font be used": a plain "be" after the object of a verb form that is not a
// participle before its noun ("required flags be ignored") nor joined ("cease and that").
bool subjunctive_after_object(const Records& s, ptrdiff_t i, ptrdiff_t p) {
  const in_word* w = s.at(i);
  if (!word_text(s.at(p), "be") || entry_class(w) == 'E' || source_ends_with(w, "ed")) {
    return false;
  }
  for (ptrdiff_t q = i + 1; q < p; ++q) {
    if (coordinator(s.at(q)) || word_text(s.at(q), "that")) return false;
  }
  return true;
}

// "that" opens a clause of the verb, not a phrase ("prevent that kind of harm", "stop that
// from happening") nor a result ("so expedited that the bureau is").
bool clause_after_that(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i + 2);
  return word_text(s.at(i + 1), "that") && !word_text(s.at(i - 1), "so") && is_word(w) &&
         (phrase_opener(w) || listed(kPersonalSubjects, w->text));
}

// The frames that the complement after a verb needs, as a mask; 0 when it needs none that a
// check could tell.
uint64_t complement_frames(const Records& s, ptrdiff_t i) {
  auto bit = [](int frame) { return uint64_t{1} << frame; };
  const in_word* next = s.at(i + 1);
  if (word_text(next, "that") || word_text(next, "whether")) {
    return bit(kThatClause) | bit(kItThatClause) | bit(kWhetherInfinitive);
  }
  if (infinitive_at(s, i + 1))
    return bit(kToInfinitive) | bit(kBareInfinitive) | bit(kSomethingToInfinitive);
  if (is_word(next) && entry_class(next) == 'G') return bit(kIng);
  // An object and an infinitive: "require the companies to provide", "require plug-ins to be",
  // "require you only support".
  ptrdiff_t p = i + 1;
  while (p <= i + 8 && (is_joining_hyphen(s.at(p)) || object_word(s, p))) ++p;
  if (p > i + 1 && infinitive_at(s, p)) return bit(kObjectToInfinitive);
  if (p > i + 1 && subjunctive_after_object(s, i, p)) return bit(kObjectInfinitive);
  if (is_word(next) && holds("RM", entry_class(next))) {
    ptrdiff_t q = i + 2;
    while (is_word(s.at(q)) && holds("DdK", entry_class(s.at(q)))) ++q;
    if (is_word(s.at(q)) && holds("VZ", entry_class(s.at(q))) && !participle_form(s.at(q))) {
      return bit(kObjectInfinitive);
    }
  }
  // No object: a finite or plain form before the end of its clause, a conjunction or a
  // preposition ("expected to demonstrate outside the headquarters").
  const in_word* w = s.at(i);
  bool plain = !participle_form(w) && entry_class(w) != 'G';
  auto clause_end = [](const in_word* r) {
    return r == nullptr || r->subkind == '*' || mark_of(r, ".,;:!?)");
  };
  bool ends = clause_end(next) ||
              (is_word(next) && holds("JQPp", entry_class(next)) && !word_text(next, "to"));
  // Joined to a verb that ends the clause too ("The one submits and adopts;"; in "permit and
  // encourage the use" the two share their object), or followed by the verb of the clause it
  // ends ("who refuses to submit is labelled").
  const in_word* after = s.at(i + 2);
  bool joined = coordinator(next) && is_word(after) && holds("Vh", entry_class(after)) &&
                clause_end(s.at(i + 3));
  ends = ends || joined || (is_word(next) && holds("XYU", entry_class(next)));
  if (plain && ends) {
    uint64_t frames = 0;
    for (int f : kIntransitiveFrames) frames |= bit(f);
    return frames;
  }
  return 0;
}

// The senses the two verbs share hold the source's most frequent one and go without an object
// too, so an object-less use is one of them: "the noise ceased" is "stopped"; "the distinctions
// obtain" shares no such sense with "get".
bool shares_intransitive_use(const VerbFrames& frames, uint64_t needed) {
  return (frames.replacement & frames.own) == frames.own && (frames.replacement & needed) != 0;
}

// A replacing verb takes the complement the source has: one that the replacement does not take
// in the senses they share reads wrong ("need the companies to provide"), and a verb without
// an object where its most frequent sense takes one is used in another sense ("the
// distinctions obtain" hold) unless the two share that sense and an object-less one, and a clause
// that neither takes is no frame to trust the replacement with ("prevent that the option applies").
bool takes_complement(const Records& s, ptrdiff_t i) {
  const VerbFrames* frames = verb_frames(s.at(i)->text);
  if (frames == nullptr) return true;
  uint64_t needed = complement_frames(s, i);
  if (needed == 0) return true;
  if ((needed & uint64_t{1} << kSomebodyIntransitive) != 0 && (frames->own & needed) == 0 &&
      !shares_intransitive_use(*frames, needed)) {
    return false;
  }
  uint64_t known = frames->own | frames->replacement;
  if (clause_after_that(s, i) && (known & needed) == 0) return false;
  return frames->replacement == 0 || (frames->replacement & needed) != 0;
}

// The replacement is a word a few words away, or for a noun anywhere in the sentence: "and later
// later moved" for "and later subsequently", "by the result, the result" for "by the outcome,
// the result".
bool repeats_neighbour(const Records& s, ptrdiff_t i) {
  const char* t = s.at(i)->transl;
  // A noun's replacement that stands anywhere in the sentence would make one thing of two: "my
  // new supervisor ... the boss".
  ptrdiff_t reach =
      holds("Nn", entry_class(s.at(i))) ? static_cast<ptrdiff_t>(s.size()) : kRepeatReach;
  for (ptrdiff_t d = 1; d <= reach; ++d) {
    if (word_text(s.at(i - d), t) || word_text(s.at(i + d), t)) return true;
  }
  // The last word of a replacement of several words is the next word: "Come down down".
  const char* last = std::strrchr(t, ' ');
  return last != nullptr && word_text(s.at(i + 1), last + 1);
}

}  // namespace

bool translates_verb(const in_word* w) {
  if (entry_class(w) != 'Z') return false;
  size_t count = 0;
  const Restriction* r = restrictions_of(w->text, &count);
  for (size_t k = 0; k < count; ++k) {
    if (r[k].kind == kNotNoun) return true;
  }
  return false;
}

bool fits_meaning(const Records& s, ptrdiff_t i) {
  if (!restriction_met(s, i) || repeats_neighbour(s, i)) return false;
  return !verbal(s.at(i)) || takes_complement(s, i);
}

}  // namespace sl::gener::fit
