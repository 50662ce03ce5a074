// Letter tables of the English word forms, in the order the rules consult them.
#pragma once

namespace sl::gener {

// clang-format off

// A word ending in one of these never doubles its final consonant.
inline constexpr const char* kNoDoublingEndings[] = {
    "ll",
    "ider",
    "efer",
    "imit",
    "iver",
};

// Final letters that may double before an ending.
inline constexpr const char kDoublingLetters[] = "lrntpmgb";

// Vowel pairs in front of the final consonant that block doubling (rain, shout, ...).
inline constexpr const char* kBlockingVowelPairs[] = {
    "ai",
    "ei",
    "ie",
    "oi",
    "ee",
    "ea",
    "ou",
    "oe",
    "oa",
    "oo",
    "ue",
    "ui",
    "eu",
    "au",
};

// Letters before a final y that keep the y (day, key, boy): no "ies".
inline constexpr const char kKeepYLetters[] = "aeo";
// The third-person rule of the verbs keeps it after u as well (buy).
inline constexpr const char kKeepYLettersVerb3[] = "aeou";

// Endings that take "es" rather than "s", common to nouns and verbs ("ch" is h after c).
inline constexpr const char* kSibilantEndings[] = {
    "x",
    "o",
    "zz",
    "sh",
    "ch",
};
inline constexpr const char kNounSibilantExtra[] = "ss";  // class, glass
inline constexpr const char kVerbSibilantExtra[] = "s";   // any final s (pass, focus)

// A noun translation keeps a prepositional tail behind its head: "piece of cake".
inline constexpr const char* kNounTailPrepositions[] = {
    "of ",
    "in ",
    "for ",
    "with ",
    "at ",
};

// First letters of the next word that make the article "an".
inline constexpr const char kArticleVowels[] = "aeiouAEIOU";

// Digit markers of stored forms inside a translation.
inline constexpr char kStoredParticiple = '2';  // past participle
inline constexpr char kStoredThird = '3';       // third person singular, or plural
inline constexpr char kStoredIng = '4';         // form in "ing"

// clang-format on

}  // namespace sl::gener
