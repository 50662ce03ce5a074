// The prepositional case of a word pair: a word whose grammar names a case (case value, one of
// five case flags) marks the preposition that follows it. The preposition keeps its own text:
// the source is English, and its preposition stands as written.
#pragma once

#include <cstdint>

#include "words/in_word.h"

namespace sl::parser {

// What one case flag (a bit of `egram` word 5) gives: the label code of the governing word and
// the case bits of the preposition.
struct PrepositionCase {
  int bit;
  uint8_t labelcode;
  uint8_t case_bits;
};
inline constexpr int kPrepositionCases = 5;

extern const PrepositionCase kPrepositionCaseMarks[kPrepositionCases];

// True when the pair is in the prepositional case: the preposition comes from a `B` word and
// the governing word has case value 0xA0, or both have the same case value strictly between
// 0xA0 and 0xAA.
bool in_prepositional_case(const in_word* governing, const in_word* preposition);

// Chooses the row by the lowest of the governing word's case flags 25-29; false when it has
// none. Otherwise sets the governing word's label code, the preposition's case bits and its
// marker "P".
bool mark_preposition(in_word* governing, in_word* preposition);

}  // namespace sl::parser
