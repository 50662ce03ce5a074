// The rows the translator runs differently from the rule tables: its input is English already,
// and some rows, run as the tables write them, would break a correct sentence. The tables stay as
// they are; each pass runs an effective copy made once from a table and the override list.
#pragma once

#include <cstdint>
#include <span>

#include "parser/parser.h"
#include "parser/rule_table.h"

namespace sl::parser {

enum class RuleTableId : uint8_t { k1a, k1b, k1c, k2a, k2b, k2c, k3a, k3b, kSegments };

enum class RowUse : uint8_t {
  kOff,     // no codes and action 0: the row changes nothing
  kCodes,   // the row keeps its action and runs `codes` (null: none)
  kAction,  // the row keeps its codes and runs `action`
};

struct EnglishRow {
  RuleTableId table;
  int row;
  RowUse use;
  const char* codes;
  int16_t action;
  const char* why;
};

// The override list, in table and row order.
std::span<const EnglishRow> english_overrides();

// The rows of a table as the tables write them, up to the end record.
const parse_rule* table_rows(RuleTableId table);

// The rows of `rows` (one of the tables above) as the translator runs them; `rows` itself for
// any other array. The copy lives for the whole run at a fixed address.
const parse_rule* english_rows(const parse_rule* rows);
const segment_rule* english_segment_rules();

// The loop's reading of a table's effective copy, made at its first use.
template <const parse_rule* Rows>
RuleTable& english_table_of() {
  static RuleTable table(english_rows(Rows));
  return table;
}

}  // namespace sl::parser
