// Runs one row of a table of the first rule pass on a test sentence, as the pass runs it: the
// row's pattern at every start position, its case (or codes), the rebuild after its scan.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/english_rows.h"
#include "parser/rules1.h"
#include "parser/sentence_builder.h"
#include "parser/word_fields.h"

namespace rules1_test {

// One case on the row that names it: the sentence, the fields set before, the class codes of the
// sentence afterwards and the fields expected afterwards (word_fields.h).
struct CaseTest {
  const char* name;
  int row;
  const char* sentence;
  const char* setup;
  const char* want_classes;
  const char* want;
  int mode = '.';
};

enum class Table { k1a, k1b, k1c };

// The rows as the tables write them, or as the translator runs them.
enum class Rows { kTable, kEnglish };

inline const parse_rule* rows_of(Table t, Rows r = Rows::kTable) {
  const parse_rule* rows = t == Table::k1a ? rules1a : t == Table::k1b ? rules1b : rules1c;
  return r == Rows::kEnglish ? sl::parser::english_rows(rows) : rows;
}

inline sl::parser::RuleLoop loop_of(Table t) {
  using sl::parser::RuleLoop;
  switch (t) {
    case Table::k1a:
      return RuleLoop{false, false, false, true, sl::parser::rules1a_case};
    case Table::k1b:
      return RuleLoop{false, false, false, true, sl::parser::rules1b_case};
    case Table::k1c:
      break;
  }
  return RuleLoop{true, false, false, true, sl::parser::rules1c_case};
}

// Runs the row; returns how the run ended.
inline sl::parser::RuleLoopEnd run_row(ParserOn<CDeEnParser>& h, Table t, int row,
                                       Rows r = Rows::kTable) {
  const parse_rule table[] = {rows_of(t, r)[row], {nullptr, nullptr, 0}};
  return sl::parser::run_rule_loop(h.p, table, loop_of(t));
}

inline void run_case_tests(Table t, const std::vector<CaseTest>& tests, Rows r = Rows::kTable) {
  for (const CaseTest& c : tests) {
    SCOPED_TRACE(std::string(c.name) + " (row " + std::to_string(c.row) + ")");
    ParserOn<CDeEnParser> h(c.sentence);
    h.p.mode = static_cast<int16_t>(c.mode);
    fields::apply_fields(h.s, c.setup);
    h.p.BuildMainArray();
    run_row(h, t, c.row, r);
    EXPECT_EQ(h.s.classes(), c.want_classes);
    fields::expect_fields(h.s, c.want);
    h.s.expect_tail();
  }
}

}  // namespace rules1_test
