/*
 * Checks opening and closing a parser on an engine, the cut of the name field, the order in which
 * Parse runs its passes, the results of the base class's empty slots, and the row counts and
 * contents of the built-in rule tables. The EngineParser fixture builds one engine per test from a
 * made-up argument vector. RecordingParser overrides the passes so that the order they ran in
 * shows as a string of letters.
 */
#include "parser/parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/engine.h"
#include "parser/rule_pattern.h"
#include "parser/sentence_builder.h"
#include "text/sl_misc.h"

namespace {

class EngineParser : public ::testing::Test {
 protected:
  EngineParser() : engine_(1, argv_) { engine_.m_pDicSystem = nullptr; }
  // program_ and argv_ are declared before engine_, so they are initialised first and the engine's
  // constructor already sees a filled argument vector.
  char program_[8] = "brantel";
  char* argv_[2] = {program_, nullptr};
  CEngine engine_;
};

TEST_F(EngineParser, OpensOnTheEngine) {
  CDeEnParser p;
  // A good open returns 1 and ties the parser to the engine, its settings and its first queue,
  // with both class pointers allocated.
  ASSERT_EQ(p.OpenParser(&engine_), 1);
  EXPECT_EQ(p.opened, 1);
  EXPECT_EQ(p.engine, &engine_);
  EXPECT_EQ(p.settings, engine_.GetSettings());
  EXPECT_EQ(p.queue, &engine_.m_Queues[0]);
  ASSERT_NE(p.classes, nullptr);
  ASSERT_NE(p.classes2, nullptr);
  ASSERT_EQ(p.OpenParser(&engine_), 1);  // reopening closes first: nothing leaks
  p.CloseParser();
  EXPECT_EQ(p.opened, 0);
  EXPECT_EQ(p.classes, nullptr);
  EXPECT_EQ(p.classes2, nullptr);
}

TEST_F(EngineParser, NullEngineReportsSuccessAndStaysClosed) {
  CParser p;
  // A null engine still returns 1, so only opened, left at 0, shows that nothing was opened.
  EXPECT_EQ(p.OpenParser(nullptr), 1);
  EXPECT_EQ(p.opened, 0);
  EXPECT_EQ(p.classes, nullptr);
}

TEST_F(EngineParser, FailedAllocationLeavesItClosed) {
  // nth picks which allocation fails, the first or the second; in both cases OpenParser returns 0
  // and leaves opened at 0 and both class pointers null.
  for (long nth = 1; nth <= 2; ++nth) {
    SCOPED_TRACE(nth);
    CParser p;
    sl::set_failing_allocation(nth);
    EXPECT_EQ(p.OpenParser(&engine_), 0);
    // Failing is switched off right after the call, so no later allocation in this loop or in
    // other tests fails.
    sl::set_failing_allocation(0);
    EXPECT_EQ(p.opened, 0);
    EXPECT_EQ(p.classes, nullptr);
    EXPECT_EQ(p.classes2, nullptr);
  }
}

TEST(ParserName, IsCutToItsField) {
  // The field keeps four characters, so "abcdefgh" becomes "abcd".
  EXPECT_STREQ(CParser("abcdefgh").name, "abcd");
  EXPECT_STREQ(CParser().name, "");
  EXPECT_STREQ(CDeEnParser().name, "");
}

// A parser whose first pass gives a chosen result, recording the passes that run.
class RecordingParser : public CDeEnParser {
 public:
  int16_t first_result = 1;
  std::string passes;
  // Each override appends its letter and then returns its result through the comma operator: the
  // chosen value for pass 1, 1 for pass 2, 0 for the rest.
  int16_t ParseRules1() override { return passes += '1', first_result; }
  int16_t ParseRules2() override { return passes += '2', 1; }
  int16_t ParseRules3() override { return passes += '3', 0; }
  int16_t ParseDicRules() override { return passes += 'd', 0; }
  int16_t ParseQuestion() override { return passes += 'q', 0; }
};

TEST(Parse, RunsTheLaterPassesOnlyAfterAGoodFirstPass) {
  const struct {
    int16_t first;
    const char* want;
  } cases[] = {{1, "12d3"}, {0, "1"}, {2, "1"}};
  for (const auto& c : cases) {
    RecordingParser p;
    p.first_result = c.first;
    p.Parse('?', 0);
    EXPECT_EQ(p.passes, c.want);
    EXPECT_EQ(p.mode, '?');
  }
}

TEST(Parse, SpareSlots) {
  CParser p;
  EXPECT_EQ(p.SparePass1(), 0);
  EXPECT_EQ(p.SparePass2(), 0);
  // SpareCheck returns 1 for these arguments; every other slot of the base class returns 0.
  EXPECT_EQ(p.SpareCheck(3, 4), 1);
  p.SpareHook();
  EXPECT_EQ(p.ParseRules1(), 0);
  EXPECT_EQ(p.ParseRules2(), 0);
  EXPECT_EQ(p.ParseRules3(), 0);
  EXPECT_EQ(p.ParseDicRules(), 0);
  EXPECT_EQ(p.ParseQuestion(), 0);
}

// Every pattern of a table reads to its end without a malformed element.
bool pattern_reads(const char* pattern) {
  // A '~' is stepped over; read_element returns the position after one element or null for a
  // malformed one, so the loop ends at the terminator or on the first failure.
  for (const char* p = pattern; *p;) {
    if (*p == '~') {
      ++p;
      continue;
    }
    sl::parser::RuleElement e;
    p = sl::parser::read_element(p, e);
    if (!p) return false;
  }
  return true;
}

TEST(RuleTables, Shape) {
  int n = 0;
  // Each table ends at a row with a null pattern: segment_rules has 8 rows, each with action 5,
  // 10, 11 or 15, and its terminator has action 0; bullet_rules has 17 rows; question_rules is a
  // terminator alone.
  for (const segment_rule* r = segment_rules; r->pattern; ++r, ++n) {
    EXPECT_TRUE(pattern_reads(r->pattern)) << r->pattern;
    EXPECT_TRUE(r->action == 5 || r->action == 10 || r->action == 11 || r->action == 15);
  }
  EXPECT_EQ(n, 8);
  EXPECT_EQ(segment_rules[n].action, 0);

  n = 0;
  for (const bullet_rule* r = bullet_rules; r->pattern; ++r, ++n) {
    EXPECT_TRUE(pattern_reads(r->pattern)) << r->pattern;
  }
  EXPECT_EQ(n, 17);
  EXPECT_STREQ(bullet_rules[0].pattern, "`.``.``.`");
  EXPECT_EQ(bullet_rules[0].action, 99);
  EXPECT_STREQ(bullet_rules[11].pattern, "(`ii`)");

  EXPECT_EQ(question_rules[0].pattern, nullptr);
  EXPECT_EQ(question_rules[0].codes, nullptr);
  EXPECT_EQ(question_rules[0].action, 0);
}

}  // namespace
