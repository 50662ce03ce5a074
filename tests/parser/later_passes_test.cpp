// The second and final rule passes as a whole: the shape of their tables, the order of the
// tables and passes, the closing steps of the final pass and sentences no rule expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "parser/case_words.h"
#include "parser/later_case_fixture.h"
#include "parser/rule_pattern.h"

namespace {

using later_cases::Table;
using sl::parser::RuleMatch;
using sl::parser::RuleStep;

struct TableShape {
  const char* name;
  Table table;
  int rows;
  int max_action;
  std::set<int> without_case;  // actions whose rows apply their codes
};

const TableShape kShapes[] = {
    {"rules2a", Table::k2a, 142, 70, {}},
    {"rules2b", Table::k2b, 183, 70, {20, 21, 22, 28, 29, 45, 59, 62, 68}},
    {"rules2c", Table::k2c, 111, 66, {19, 22, 51}},
    {"rules3a", Table::k3a, 35, 45, {}},
    {"rules3b", Table::k3b, 121, 95, {47, 63, 79}},
};

sl::parser::RuleCases cases_of(Table t) { return later_cases::loop_of(t).cases; }

TEST(LaterTables, RowCountsActionsAndPatterns) {
  for (const TableShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const parse_rule* rows = later_cases::rows_of(shape.table);
    int n = 0;
    for (; rows[n].pattern; ++n) {
      SCOPED_TRACE(n);
      EXPECT_LE(rows[n].action, shape.max_action);
      for (const char* p = rows[n].pattern; p && *p;) {
        if (*p == '~') {
          ++p;
          continue;
        }
        sl::parser::RuleElement e;
        p = sl::parser::read_element(p, e);
        EXPECT_NE(p, nullptr) << rows[n].pattern;
      }
    }
    EXPECT_EQ(n, shape.rows);
    EXPECT_EQ(rows[n].codes, nullptr);
    EXPECT_EQ(rows[n].action, 0);
  }
}

// Every action a row names runs a case, except those that apply the row's codes.
TEST(LaterTables, EveryActionOfARowHasACase) {
  for (const TableShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const parse_rule* rows = later_cases::rows_of(shape.table);
    for (int n = 0; rows[n].pattern; ++n) {
      if (rows[n].action == 0) continue;
      SCOPED_TRACE(n);
      ParserOn<CDeEnParser> h("* N N N N N *");
      const RuleStep step = cases_of(shape.table)(RuleMatch{h.p, rows[n], 1, 3});
      EXPECT_EQ(step.kind == RuleStep::kNoCase, shape.without_case.count(rows[n].action) == 1);
    }
  }
}

TEST(LaterTables, RowsOfTheSameRule) {
  // A second row with the same rule finds nothing left to change.
  later_cases::CaseRow rows[] = {
      {"first", 29, {}, "* a * a *", "", "*D*D*", ""},
      {"second", 68, {}, "* a * a *", "", "*D*D*", ""},
  };
  later_cases::run_rows(Table::k2c, rows);
  ParserOn<CDeEnParser> h("* a * a *");
  const parse_rule both[] = {rules2c[29], rules2c[68], {nullptr, nullptr, 0}};
  sl::parser::run_rule_loop(h.p, both, later_cases::loop_of(Table::k2c));
  EXPECT_EQ(h.s.classes(), "*D*D*");
}

// ---- The second pass --------------------------------------------------------------------------

struct PassCase {
  const char* name;
  const char* sentence;
  const char* marks;
  const char* after_second;
  const char* after_final;
};

TEST(SecondAndFinalPass, Sentences) {
  const PassCase cases[] = {
      {"a lone closing mark", "*", "", "*", "*"},
      {"frames only", "* *", "", "**", "**"},
      {"rows of a table in order: the underscore is a gerund, not blanked", "* _ N *", "",
       "*GN*", "*GN*"},
      {"the segment table sees heads: s and Z meet across a member", "* s w Z *", "", "*LwV*",
       "*LwV*"},
      {"the segment table sees what the first table left; the frame keeps g", "* _ N ; *", "",
       "gGN;*", "gGN;*"},
      {"the first word keeps g, the others become G", "g g N *", "", "ggN*", "gGN*"},
      {"the final word table runs before the segment table", "* N E N *", "1:pc=G 2:lc=n",
       "*NEN*", "*NAN*"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h(c.sentence);
    word_marks::set(h.s, c.marks);
    EXPECT_EQ(h.p.ParseRules2(), 1);
    EXPECT_EQ(h.s.classes(), c.after_second);
    h.s.expect_tail();
    EXPECT_EQ(h.p.ParseRules3(), 0);
    EXPECT_EQ(h.s.classes(), c.after_final);
    h.s.expect_tail();
    for (in_word* w = first_word(&h.s.q); w; w = next_word(w)) {
      EXPECT_EQ(w->members.head, nullptr);
    }
  }
}

// A verb and a noun on a line of their own are a heading: the first pass ends early and nothing
// after it runs, so the final pass does not pair the two words; in running text it does.
TEST(Parse, LaterPassesRunOnlyWhenTheFirstPassGoesOn) {
  const struct {
    int16_t mode;
    const char* checks;
  } cases[] = {{'\n', "1:pv=0 !2:s1.0"}, {'.', "1:pv='3 2:s1.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ParserOn<CDeEnParser> h("* V:visit N:town *");
    word_marks::set(h.s, "1:pc=V 2:pc=N 1:sc=A 2:sc=a 2:pv='3");
    h.p.Parse(c.mode, 0);
    word_marks::check(h.s, c.checks);
    h.s.expect_tail();
  }
}

// ---- Pairing ------------------------------------------------------------------------------------

struct PairCase {
  const char* name;
  const char* sentence;
  const char* marks;
  const char* checks;
};

TEST(FinalPass, PairsWordsByTheirMark) {
  const PairCase cases[] = {
      {"partner on the right", "* N N N *", "1:sc=A 3:sc=a 3:pv='2", "1:pv='2 1:s1.0 3:s1.0"},
      {"partner on the left", "* N N N *", "1:sc=a 1:pv='4 3:sc=A", "3:pv='4 3:s1.0 1:s1.0"},
      {"nearest partner on the left", "* N N N N *", "1:sc=a 1:pv='1 2:sc=a 2:pv='2 3:sc=A",
       "3:pv='2 2:s1.0 !1:s1.0"},
      {"a right partner first, then one further left", "* N N N N N N *",
       "1:sc=a 1:pv='1 4:sc=A 5:sc=a 5:pv='2", "4:pv='1 4:s1.0 5:s1.0 1:s1.0"},
      {"no partner", "* N N N *", "1:sc=A 2:sc=b 2:pv='2", "1:pv=0 !1:s1.0 !2:s1.0"},
      {"a lower-case mark opens nothing", "* N N N *", "1:sc=a 3:sc=a 3:pv='2",
       "1:pv=0 !1:s1.0 !3:s1.0"},
      {"word 0 takes no part", "N N N *", "0:sc=a 0:pv='1 1:sc=A", "1:pv=0 !0:s1.0 !1:s1.0"},
      {"the last word can be a partner", "N A N a", "1:sc=A 3:sc=a 3:pv='5",
       "1:pv='5 1:s1.0 3:s1.0"},
      {"the last word opens nothing", "N N N A", "1:sc=a 1:pv='3 3:sc=A", "3:pv=0 !1:s1.0"},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h(c.sentence);
    word_marks::set(h.s, c.marks);
    sl::parser::pair_marked_words(h.p);
    word_marks::check(h.s, c.checks);
  }
}

TEST(FinalPass, PairsAfterItsTables) {
  ParserOn<CDeEnParser> h("* N N *");
  word_marks::set(h.s, "1:sc=B 2:sc=b 2:pv='7");
  EXPECT_EQ(h.p.ParseRules3(), 0);
  word_marks::check(h.s, "1:pv='7 1:s1.0 2:s1.0");
}

// ---- Sentences no rule expects ------------------------------------------------------------------

// Every word of the queue once, in order: the walk stops at a cycle.
std::vector<in_word*> queue_words(const QUE& q) {
  std::vector<in_word*> out;
  for (in_word* w = first_word(&q); w && out.size() < 5000; w = next_word(w)) out.push_back(w);
  return out;
}

// A sentence of random class codes, between frames unless `framed` is false.
std::string random_sentence(std::mt19937& rng, int words, bool framed) {
  static const char kCodes[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabdefghjlnprsvwxyz&,;:()\"'-/=^|{}[]<>*\x81\x83\x87\x88"
      "\x89\x8F\x93\x97\x99\xA2\xA3\xA4\xA8\xAC";
  std::string out = framed ? "*" : "";
  std::uniform_int_distribution<size_t> pick(0, sizeof kCodes - 2);
  for (int k = 0; k < words; ++k) {
    if (!out.empty()) out += ' ';
    out += kCodes[pick(rng)];
  }
  return framed ? out + " *" : out;
}

TEST(SecondAndFinalPass, RandomSentencesKeepTheQueueSound) {
  std::mt19937 rng(18);
  for (int round = 0; round < 400; ++round) {
    const int words = round < 390 ? 1 + round % 40 : 200 + round;
    const std::string sentence = random_sentence(rng, words, round % 4 != 1);
    SCOPED_TRACE(sentence);
    ParserOn<CDeEnParser> h(sentence);
    // Features that the cases read, spread over the words.
    for (in_word* w = first_word(&h.s.q); w; w = next_word(w)) {
      w->egram[2] = static_cast<uint32_t>(rng());
      w->egram[4] = static_cast<uint32_t>(rng());
      w->egram[5] = static_cast<uint32_t>(rng());
      w->semmask[0] = static_cast<uint32_t>(rng());
      w->N = static_cast<uint8_t>(rng() % 3);
      w->T = static_cast<uint8_t>(rng() % 3);
      w->P = static_cast<uint8_t>(rng() % 4);
    }
    const std::vector<in_word*> before = queue_words(h.s.q);
    h.p.mode = (round % 3 == 0) ? '?' : '.';
    EXPECT_EQ(h.p.ParseRules2(), 1);
    h.p.ParseDicRules();
    h.p.ParseRules3();
    const std::vector<in_word*> after = queue_words(h.s.q);
    h.s.expect_tail();
    EXPECT_LE(after.size(), before.size());
    for (in_word* w : after) {
      EXPECT_NE(std::find(before.begin(), before.end(), w), before.end());
      EXPECT_EQ(w->members.head, nullptr);
    }
    EXPECT_LE(h.p.count, kMaxParseWords);
  }
}

// A sentence longer than the array keeps its words past the 512th, in order.
TEST(SecondAndFinalPass, LongSentenceKeepsEveryWord) {
  std::string sentence = "*";
  for (int k = 0; k < 600; ++k) sentence += " N:w" + std::to_string(k);
  sentence += " *";
  ParserOn<CDeEnParser> h(sentence);
  h.p.ParseRules2();
  h.p.ParseRules3();
  const std::vector<in_word*> after = queue_words(h.s.q);
  ASSERT_EQ(after.size(), 602u);
  for (int k = 0; k < 600; ++k) EXPECT_EQ(std::string(after[k + 1]->text), "w" + std::to_string(k));
  h.s.expect_tail();
}

// Brackets, quotes and parentheses nested deep.
TEST(SecondAndFinalPass, DeeplyGroupedSentence) {
  std::string sentence = "*";
  for (int k = 0; k < 100; ++k) sentence += " ( \" [";
  sentence += " N V N";
  for (int k = 0; k < 100; ++k) sentence += " ] \" )";
  sentence += " *";
  ParserOn<CDeEnParser> h(sentence);
  h.p.ParseRules2();
  h.p.ParseRules3();
  EXPECT_EQ(queue_words(h.s.q).size(), 605u);
  h.s.expect_tail();
}

// The mark of a comma pair shares the sub-kind with the tokenizer's blank before a delimiter:
// marking keeps that blank as text written before the record ("than - are" stays spaced).
TEST(CommaMarks, KeepTheBlankBeforeADelimiter) {
  struct Case {
    const char* name;
    uint8_t subkind;
    const char* pretext;
    const char* want_pretext;
  };
  const Case cases[] = {
      {"blank before", ' ', "", " "},
      {"glued", 0, "", ""},
      {"after control bytes", ' ', "\x1b", "\x1b "},
      {"no room left", ' ', "\x1b\x1b\x1b", "\x1b\x1b\x1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    in_word w{};
    w.kind = 'D';
    w.subkind = c.subkind;
    std::strcpy(w.pretext, c.pretext);
    sl::parser::mark_enclosing(&w);
    EXPECT_EQ(w.subkind, '=');
    EXPECT_STREQ(w.pretext, c.want_pretext);
  }
  sl::parser::mark_enclosing(nullptr);
}

}  // namespace
