#include "parser/preposition_case.h"

#include "parser/case_words.h"

namespace sl::parser {

// The marks of the closing word table and the final segment table. No preposition is chosen
// by number: one put in place of the source's own would break a correct sentence.
// clang-format off
const PrepositionCase kPrepositionCaseMarks[kPrepositionCases] = {
    {25, 0x90, 0x02},
    {26, 0x84, 0x04},
    {27, 0x82, 0x08},
    {28, 0x92, 0x10},
    {29, 0x8F, 0x20},
};
// clang-format on

bool in_prepositional_case(const in_word* governing, const in_word* preposition) {
  constexpr unsigned kPlainCase = 0xA0;
  constexpr unsigned kLastCase = 0xAA;
  const unsigned value = case_value(governing);
  if (preposition->prevclass == 'B' && value == kPlainCase) return true;
  return value == case_value(preposition) && value > kPlainCase && value < kLastCase;
}

bool mark_preposition(in_word* governing, in_word* preposition) {
  for (const PrepositionCase& row : kPrepositionCaseMarks) {
    if (!has_egram(governing, 5, row.bit)) continue;
    governing->labelcode = row.labelcode;
    preposition->C = row.case_bits;
    preposition->marker = 'P';
    return true;
  }
  return false;
}

}  // namespace sl::parser
