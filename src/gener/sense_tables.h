// What WordNet says of the words around a replacement, for the fit checks: the classes of a
// noun's common senses, the sentence frames a replacing verb takes, the fixed phrases that hold
// a replaced word and the nouns of language. The tables are written by tools/lexicon.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sl::gener::fit {

// Classes of noun senses, one bit each, in the order of WordNet's lexicographer files.
enum NounClass : uint32_t {
  kTops = 1u << 0,
  kAct = 1u << 1,
  kAnimal = 1u << 2,
  kArtifact = 1u << 3,
  kAttribute = 1u << 4,
  kBody = 1u << 5,
  kCognition = 1u << 6,
  kCommunication = 1u << 7,
  kEvent = 1u << 8,
  kFeeling = 1u << 9,
  kFood = 1u << 10,
  kGroup = 1u << 11,
  kLocation = 1u << 12,
  kMotive = 1u << 13,
  kObject = 1u << 14,
  kPerson = 1u << 15,
  kPhenomenon = 1u << 16,
  kPlant = 1u << 17,
  kPossession = 1u << 18,
  kProcess = 1u << 19,
  kQuantity = 1u << 20,
  kRelation = 1u << 21,
  kShape = 1u << 22,
  kState = 1u << 23,
  kSubstance = 1u << 24,
  kTime = 1u << 25,
  kLanguage = 1u << 26,  // a noun of language: "word", "verb", "synonym"
};

// The classes of the common senses of a noun (lemma or plural, any case); 0 for a noun the
// table does not hold: one whose common senses are all abstract, or a rare one.
uint32_t noun_classes(const char* noun);

// A noun of language ("word", "terms", "antonyms").
inline bool language_noun(const char* noun) { return (noun_classes(noun) & kLanguage) != 0; }

// Sentence frames of WordNet, as bits of verb_frames.
enum Frame : int {
  kSomebodyIntransitive = 2,    // Somebody ----s
  kObjectToInfinitive = 24,     // Somebody ----s somebody to INFINITIVE
  kObjectInfinitive = 25,       // Somebody ----s somebody INFINITIVE
  kThatClause = 26,             // Somebody ----s that CLAUSE
  kToInfinitive = 28,           // Somebody ----s to INFINITIVE
  kWhetherInfinitive = 29,      // Somebody ----s whether INFINITIVE
  kBareInfinitive = 32,         // Somebody ----s INFINITIVE
  kSomethingToInfinitive = 35,  // Something ----s INFINITIVE
  kIng = 33,                    // Somebody ----s VERB-ing
  kItThatClause = 34,           // It ----s that CLAUSE
};

// The sentence frames of a replaced verb form, bit n for frame n: those of its most frequent
// sense, and those its replacement takes in the senses the two share (0 where they share
// none). Both 0 for a form the table does not hold.
struct VerbFrames {
  const char* verb;
  uint64_t own;
  uint64_t replacement;
};

// The frames of a replaced verb form (any case), or null.
const VerbFrames* verb_frames(const char* verb);

// The context a replacement needs, where it is right only in some (tools/lexicon/
// restricted.txt).
enum RestrictionKind : uint8_t {
  kNoRestriction,
  kObjectOf,      // the noun the word governs is of the classes
  kThingOf,       // an object after the word can be of the classes
  kBefore,        // one of the `words` follows right after the word
  kAfter,         // one of the `words` stands right before the word
  kInside,        // the word does not open the sentence
  kIndefinite,    // an adjective before its noun, without a definite article or a possessive
  kPartitive,     // "a" before the noun and "of" after it: "a section of a disk"
  kBeforeNumber,  // a number follows
  kOpening,       // the word opens a clause
  kAlone,         // the word is no item of an enumeration
  kStatement,     // the verb gives no order and names no kind before its noun
  kDetermined,    // the phrase after the word opens with a determiner or names something
  kActive,        // the form is no past form or participle
  // The kinds below keep the source where they are met, whatever the others allow.
  kNotBefore,        // one of the `words` follows right after the word
  kNotAfter,         // one of the `words` stands right before the word
  kNotObject,        // the noun the word governs can be of the classes, or is a person's pronoun
  kNotNoun,          // a word of noun and verb stands as a noun: its translation is the verb's
  kNotObjectBefore,  // one of the `words` follows the phrase the word governs
  kNotOrdered,       // the word gives an order or states the purpose of one
};

struct Restriction {
  const char* word;
  RestrictionKind kind;
  uint32_t classes;
  const char* words;  // blank-separated
};

// The restrictions of a replaced word form (any case): the first of them, and their number in
// `count` (0 for a word without one). Any of them lets the replacement stand, unless one of the
// kinds that keep the source is met.
const Restriction* restrictions_of(const char* word, size_t* count);

// The phrase (words in small letters, one blank between them) is a fixed phrase that holds a
// replaced word: "cross section", "building permit".
bool fixed_phrase(const char* phrase);

}  // namespace sl::gener::fit
