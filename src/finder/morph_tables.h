// Data of the German morphology: the suffix table, the ending lists a head word may show after
// a stem, the entry classes each flexion code accepts, and the stem ends that need an 'e'.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sl::finder {

// One suffix row. `ending` may hold several endings separated by blanks; `code` is the
// flexion code letter followed by up to three digits read by MorphCorr; `extra` is null in
// every row.
struct SuffixRow {
  const char* ending;
  const char* code;
  const char* extra;
  int16_t flex_class;
};

// Tried strictly in this order; the first row whose ending the word shows wins, so rows 8, 9,
// 12, 14 and 15 are shadowed by rows 7 and 11 and never chosen.
// clang-format off
inline constexpr SuffixRow kSuffixTable[] = {
    {"est", "d2", nullptr, 3},
    {"al", "d2", nullptr, 2},
    {"ally", "d2", nullptr, 4},
    {"'s", "a2", nullptr, 2},
    {"et", "a2", nullptr, 2},
    {"t", "a2", nullptr, 2},
    {"ly", "D", nullptr, 2},
    {"d", "V", nullptr, 1},
    {"d", "E", nullptr, 1},
    {"ed", "E", nullptr, 2},
    {"ing", "g", nullptr, 3},
    {"s", "z", nullptr, 1},
    {"es", "z", nullptr, 2},
    {"er", "a1", nullptr, 2},
    {"sses", "n002", nullptr, 3},
    {"ed", "E", nullptr, 20},
    {nullptr, nullptr, nullptr, 0},
};
// clang-format on
inline constexpr size_t kSuffixRows = sizeof kSuffixTable / sizeof kSuffixTable[0] - 1;
static_assert(kSuffixRows == 16);

inline constexpr int16_t kAnyFlexClass = -1;

// Endings a head word may show after the stem, by flexion code and class. The first row whose
// code and class fit decides; a fitting row with no endings means "no list".
struct EndingListRow {
  unsigned char code;
  int16_t flex_class;  // kAnyFlexClass: every class
  const char* const* endings;
  size_t count;
};

// clang-format off
inline constexpr const char* kEndAdjVerb[] = {"ess"};
inline constexpr const char* kEndGerund[] = {"ing", "d", "ed"};
inline constexpr const char* kEndNoun2[] = {"nis", "in", "'s", "s"};
inline constexpr const char* kEndAdj2[] = {"", "e", "ed", "en"};
inline constexpr const char* kEndAdj[] = {"", "et", "st", "est", "t", "en", "ed", "ned", "n", "er"};
inline constexpr const char* kEndNoun3[] = {"\xE1", "ss", "s"};
inline constexpr const char* kEndNoun[] = {"s", "es"};
inline constexpr const char* kEndVerb3[] = {"", "e", "ed", "en", "n"};
inline constexpr const char* kEndVerb4[] = {"t", "te", "ed", "ten", "en", "n"};
inline constexpr const char* kEndVerb[] = {"", "e", "ed", "en", "n"};

template <size_t N>
constexpr EndingListRow ending_row(unsigned char code, int16_t flex_class,
                                   const char* const (&endings)[N]) {
  return {code, flex_class, endings, N};
}

inline constexpr EndingListRow kEndingLists[] = {
    ending_row('A', kAnyFlexClass, kEndAdjVerb),
    ending_row('V', kAnyFlexClass, kEndAdjVerb),
    ending_row('Z', kAnyFlexClass, kEndAdjVerb),
    ending_row('G', kAnyFlexClass, kEndGerund),
    ending_row('g', kAnyFlexClass, kEndGerund),
    ending_row('N', 2, kEndNoun2),
    {'N', kAnyFlexClass, nullptr, 0},
    ending_row('a', 2, kEndAdj2),
    ending_row('a', kAnyFlexClass, kEndAdj),
    ending_row('d', kAnyFlexClass, kEndAdj),
    ending_row('n', 3, kEndNoun3),
    ending_row('n', kAnyFlexClass, kEndNoun),
    ending_row('z', 3, kEndVerb3),
    ending_row('z', 4, kEndVerb4),
    ending_row('z', kAnyFlexClass, kEndVerb),
};
// clang-format on

// Entry classes a flexion code accepts. The first row whose code and class fit decides;
// kAnyEntryClass accepts every class.
struct SynRow {
  unsigned char code;
  int16_t flex_class;  // kAnyFlexClass: every class
  const char* classes;
};

inline constexpr const char* kAnyEntryClass = nullptr;

// clang-format off
inline constexpr SynRow kSynTable[] = {
    {'d', 2, "NZAdIEeG"},
    {'d', kAnyFlexClass, "AdIEeG"},
    {'a', 2, "NZAdIEeG"},
    {'a', kAnyFlexClass, "AdIEeG"},
    {'A', kAnyFlexClass, "VZEeI"},
    {'G', 2, "VzZdAev"},
    {'G', kAnyFlexClass, kAnyEntryClass},
    {'g', kAnyFlexClass, "VzZe"},
    {'z', 2, "IVZeh"},
    {'z', 3, "AdVZeh"},
    {'z', 4, "VZeh"},
    {'E', kAnyFlexClass, "VZeh"},
    {'Z', kAnyFlexClass, "VZhEeAdN"},
    {'n', kAnyFlexClass, "NZEeGAd"},
    {'N', kAnyFlexClass, "NZEeGAd"},
    {'z', kAnyFlexClass, "AdGNEeIhVZ"},
};
// clang-format on

// Endings that English puts on a whole word ("dog" + "s", "dog" + "'s"). A word cut by one of
// them is a form only of the head word that is its stem: read with an ending list that the head
// word continues ("dirs" as "dire", "BREs" as "breed") it would be no English form at all.
inline constexpr const char* kWholeWordEndings[] = {"s", "'s"};

// Stem ends after which an inflected form inserts an 'e'.
inline constexpr const char* kEInsertionEnds[] = {"d", "dn", "tm", "fn", "gn", "dm", "chn"};

}  // namespace sl::finder
