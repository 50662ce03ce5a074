// The prepositional case of a word pair: a word whose grammar names a case and a preposition
// (case value, one of five case flags, a preposition number) gives the following preposition
// its English text. The closing word table and the final segment table each keep their own
// list of prepositions.
#pragma once

#include <cstdint>

#include "words/in_word.h"

namespace sl::parser {

inline constexpr int kPrepositionsPerCase = 8;  // preposition numbers 0-7; 0 names none

// What one case flag (a bit of `egram` word 5) gives: the label code of the governing word,
// the case bits of the preposition and its text by preposition number (null: none).
struct PrepositionCase {
  int bit;
  uint8_t labelcode;
  uint8_t case_bits;
  const char* words[kPrepositionsPerCase];
};
inline constexpr int kPrepositionCases = 5;

extern const PrepositionCase kClosingPrepositions[kPrepositionCases];
extern const PrepositionCase kSegmentPrepositions[kPrepositionCases];

// True when the pair is in the prepositional case: the preposition comes from a `B` word and
// the governing word has case value 0xA0, or both have the same case value strictly between
// 0xA0 and 0xAA.
bool in_prepositional_case(const in_word* governing, const in_word* preposition);

// Chooses the row by the lowest of the governing word's case flags 25-29; false when it has
// none. Otherwise sets the governing word's label code, the preposition's case bits, its
// marker "P" and its translation (empty for a number the row does not name).
bool give_preposition(const PrepositionCase (&table)[kPrepositionCases], in_word* governing,
                      in_word* preposition);

}  // namespace sl::parser
