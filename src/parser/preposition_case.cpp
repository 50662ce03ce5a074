#include "parser/preposition_case.h"

#include "parser/case_words.h"

namespace sl::parser {

// The output is English: number 3 of bit 27 and number 4 of bit 29 give "beyond" and "from" in
// both lists.
// clang-format off
const PrepositionCase kClosingPrepositions[kPrepositionCases] = {
    {25, 0x90, 0x02, {nullptr, "for", "from", "from", "at", "with the help of", nullptr, nullptr}},
    {26, 0x84, 0x04, {nullptr, "to", "along", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {27, 0x82, 0x08, {nullptr, "on", "in", "beyond", nullptr, nullptr, nullptr, nullptr}},
    {28, 0x92, 0x10, {nullptr, "with", "before", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {29, 0x8F, 0x20, {nullptr, "over", nullptr, "in", "from", nullptr, nullptr, nullptr}},
};

const PrepositionCase kSegmentPrepositions[kPrepositionCases] = {
    {25, 0x90, 0x02, {nullptr, "for", "from", "from", "on", "with the help of", "if available ", "with"}},
    {26, 0x84, 0x04, {nullptr, "to", "along", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {27, 0x82, 0x08, {nullptr, "on", "in", "beyond", nullptr, nullptr, nullptr, nullptr}},
    {28, 0x92, 0x10, {nullptr, "with", "before", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {29, 0x8F, 0x20, {nullptr, "over", nullptr, "in", "from", nullptr, nullptr, nullptr}},
};
// clang-format on

bool in_prepositional_case(const in_word* governing, const in_word* preposition) {
  constexpr unsigned kPlainCase = 0xA0;
  constexpr unsigned kLastCase = 0xAA;
  const unsigned value = case_value(governing);
  if (preposition->prevclass == 'B' && value == kPlainCase) return true;
  return value == case_value(preposition) && value > kPlainCase && value < kLastCase;
}

bool give_preposition(const PrepositionCase (&table)[kPrepositionCases], in_word* governing,
                      in_word* preposition) {
  for (const PrepositionCase& row : table) {
    if (!has_egram(governing, 5, row.bit)) continue;
    governing->labelcode = row.labelcode;
    preposition->C = row.case_bits;
    preposition->marker = 'P';
    const unsigned number = preposition_number(governing);
    const char* text = number < kPrepositionsPerCase ? row.words[number] : nullptr;
    set_translation(preposition, text ? text : "");
    return true;
  }
  return false;
}

}  // namespace sl::parser
