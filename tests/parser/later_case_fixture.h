// Runs one rule of the later passes' tables on a built sentence, as its table's loop runs it,
// and compares the sentence afterwards. A case is named by the table row that runs it, or, for
// an action that no row of the table names, by a rule of its own with that action.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>

#include "parser/english_rows.h"
#include "parser/later_passes.h"
#include "parser/sentence_builder.h"
#include "parser/word_marks.h"

namespace later_cases {

enum class Table { k2a, k2b, k2c, k3a, k3b };

inline const parse_rule* rows_of(Table t) {
  switch (t) {
    case Table::k2a: return rules2a;
    case Table::k2b: return rules2b;
    case Table::k2c: return rules2c;
    case Table::k3a: return rules3a;
    case Table::k3b: return rules3b;
  }
  return nullptr;
}

inline sl::parser::RuleLoop loop_of(Table t) {
  using namespace sl::parser;
  switch (t) {
    case Table::k2a: return kLaterWordLoop(rules2a_case);
    case Table::k2b: return kLaterWordLoop(rules2b_case);
    case Table::k2c: return kLaterWordLoop(rules2c_case);
    case Table::k3a: return kLaterWordLoop(rules3a_case);
    case Table::k3b: return kFinalSegmentLoop;
  }
  return kLaterWordLoop(nullptr);
}

// The rows as the tables write them, or as the translator runs them.
enum class Rows { kTable, kEnglish };

struct CaseRow {
  const char* name;
  int row;             // row of the table; -1: the rule `own`
  parse_rule own;      // pattern, codes and action when no row names the case
  const char* sentence;
  const char* marks;   // fields set before the run
  const char* want;    // class codes of the sentence afterwards
  const char* checks;  // fields checked afterwards
  int16_t mode = '.';  // the sentence's end character
};

// A one-rule table of its own for every case: the rule loop may keep what it learnt of a table by
// its address, so no two cases share one.
inline const parse_rule* one_rule_table(const parse_rule& rule) {
  static std::deque<std::array<parse_rule, 2>> tables;
  return tables.emplace_back(std::array<parse_rule, 2>{rule, parse_rule{nullptr, nullptr, 0}})
      .data();
}

inline void run_rows(Table table, const CaseRow* rows, size_t n, Rows r = Rows::kTable) {
  const parse_rule* table_rows =
      r == Rows::kEnglish ? sl::parser::english_rows(rows_of(table)) : rows_of(table);
  for (size_t k = 0; k < n; ++k) {
    const CaseRow& c = rows[k];
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h(c.sentence);
    h.p.mode = c.mode;
    word_marks::set(h.s, c.marks);
    const parse_rule rule = c.row >= 0 ? table_rows[c.row] : c.own;
    sl::parser::run_rule_loop(h.p, one_rule_table(rule), loop_of(table));
    EXPECT_EQ(h.s.classes(), c.want);
    word_marks::check(h.s, c.checks);
    h.s.expect_tail();
  }
}

template <size_t N>
void run_rows(Table table, const CaseRow (&rows)[N], Rows r = Rows::kTable) {
  run_rows(table, rows, N, r);
}

}  // namespace later_cases
