#include "parser/rule_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parser/sentence_builder.h"

namespace {

using sl::parser::kMaxRuleApplications;
using sl::parser::RuleLoop;
using sl::parser::RuleMatch;
using sl::parser::RuleStep;
using sl::parser::run_rule_loop;

std::vector<std::pair<int, int>> g_calls;  // (first, last) of every case run

enum TestAction : uint8_t {
  kResumeInside = 1,  // go on at first + 1
  kStopAfterMark,     // mark the first word 'M' and stop the rule
  kEndPass,           // end the pass with result 7
  kCodesStepBack,     // codes, resuming one word back
  kNeverMoves,        // go on at first: no progress
  kNoCase,            // no case for this number
};

RuleStep test_cases(const RuleMatch& m) {
  g_calls.emplace_back(m.first, m.last);
  switch (m.rule.action) {
    case kResumeInside:
      return RuleStep::at(m.first + 1);
    case kStopAfterMark:
      m.word(m.first)->wclass = 'M';
      m.parser.BuildMainArray();
      return RuleStep::stop_rule();
    case kEndPass:
      return RuleStep::end_pass(7);
    case kCodesStepBack:
      return RuleStep::codes(1);
    case kNeverMoves:
      return RuleStep::at(m.first);
    default:
      return RuleStep::no_case();
  }
}

constexpr RuleLoop kWordsLoop{false, false, false, true, test_cases};
constexpr RuleLoop kHeadsLoop{true, false, false, true, test_cases};
constexpr RuleLoop kSegmentLoop{true, true, true, false, test_cases};

struct LoopCase {
  const char* name;
  const char* sentence;
  parse_rule rule;
  const RuleLoop* loop;
  const char* want;  // class string afterwards
  std::vector<std::pair<int, int>> want_calls;
};

TEST(RuleLoop, Cases) {
  const LoopCase cases[] = {
      {"matches of one rule never overlap",
       "* N N N N *",
       {"NN", "A", 0},
       &kWordsLoop,
       "*ANAN*",
       {}},
      {"the segment table resumes after the first word",
       "* N N N N *",
       {"NN", "A", 0},
       &kSegmentLoop,
       "*AAAN*",
       {}},
      {"every word starts a match", "N N N", {"N", "A", 0}, &kWordsLoop, "NAA", {}},
      {"the last word starts none", "N N N", {"N", "A", 0}, &kHeadsLoop, "NAN", {}},
      {"a case resumes inside its match",
       "* N N N *",
       {"NN", "A", kResumeInside},
       &kWordsLoop,
       "*NNN*",
       {{1, 2}, {2, 3}}},
      {"a stopped rule acts once",
       "* N N N *",
       {"N", "A", kStopAfterMark},
       &kWordsLoop,
       "*MNN*",
       {{1, 1}}},
      {"codes stepping back",
       "* N N N *",
       {"NN", "A", kCodesStepBack},
       &kWordsLoop,
       "*AAN*",
       {{1, 2}, {2, 3}}},
      {"an action without a case applies the codes",
       "* N V *",
       {"NV", "@A", kNoCase},
       &kWordsLoop,
       "*NA*",
       {{1, 2}}},
      {"a rule without codes changes nothing",
       "* N V *",
       {"NV", nullptr, 0},
       &kWordsLoop,
       "*NV*",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    ParserOn<CDeParser> h(c.sentence);
    const parse_rule table[] = {c.rule, {nullptr, nullptr, 0}};
    const auto end = run_rule_loop(h.p, table, *c.loop);
    EXPECT_FALSE(end.ended);
    EXPECT_EQ(h.classes(), c.want);
    EXPECT_EQ(g_calls, c.want_calls);
  }
}

TEST(RuleLoop, NextRuleStartsAgainAtTheFirstWord) {
  ParserOn<CParser> h("* N N *");
  const parse_rule table[] = {
      {"N", nullptr, kStopAfterMark},
      {"N", nullptr, kStopAfterMark},
      {nullptr, nullptr, 0},
  };
  g_calls.clear();
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(h.classes(), "*MM*");
  EXPECT_EQ(g_calls, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
}

TEST(RuleLoop, EndPassStopsEverything) {
  ParserOn<CParser> h("* N V *");
  const parse_rule table[] = {
      {"NV", nullptr, kEndPass},
      {"NV", "AA", 0},
      {nullptr, nullptr, 0},
  };
  const auto end = run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.result, 7);
  EXPECT_EQ(h.classes(), "*NV*");
}

TEST(RuleLoop, AScanThatNeverMovesOnEnds) {
  ParserOn<CParser> h("* N *");
  const parse_rule table[] = {{"N", nullptr, kNeverMoves}, {nullptr, nullptr, 0}};
  g_calls.clear();
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(g_calls.size(), static_cast<size_t>(kMaxRuleApplications));
}

TEST(RuleLoop, RebuildsAfterARuleThatBlankedWords) {
  ParserOn<CParser> h("* X Y X Y *");
  const parse_rule table[] = {{"XY", " ", 0}, {nullptr, nullptr, 0}};
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(h.classes(), "*YY*");
  EXPECT_EQ(h.p.count, 4);
  EXPECT_EQ(h.s.classes(), "*YY*");

  ParserOn<CParser> kept("* X Y X Y *");
  run_rule_loop(kept.p, table, kSegmentLoop);  // rebuilds after the codes instead
  EXPECT_EQ(kept.classes(), "*YY*");
}

// The changed flag tells whether the rule's last application blanked a word: when it did not,
// words blanked earlier stay in the array with the blank class until the next rebuild.
TEST(RuleLoop, BlankWordsStayUntilTheNextRebuild) {
  ParserOn<CParser> h("* X A N:end X N:end *");
  const parse_rule table[] = {{"X<$>`end`", "@@ ", 0}, {nullptr, nullptr, 0}};
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(h.classes(), "*XA XN*");  // the second match was too short to blank a word
  EXPECT_EQ(h.p.count, 7);
  h.p.BuildMainArray();
  EXPECT_EQ(h.classes(), "*XAXN*");
}

// A table built on the fly is read for the run it serves, so a table that takes the place of an
// earlier one (a reused array) is not taken for it.
TEST(RuleLoop, ATableInThePlaceOfAnEarlierOneIsReadAfresh) {
  ParserOn<CParser> h("* N V N *");
  parse_rule table[] = {{"N", nullptr, 0}, {nullptr, nullptr, 0}};
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(h.classes(), "*NVN*");
  table[0].codes = "A";
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(h.classes(), "*AVA*");
  table[0] = {"V", "X", 0};
  run_rule_loop(h.p, table, kWordsLoop);
  EXPECT_EQ(h.classes(), "*AXA*");
}

TEST(RuleLoop, NullTableAndEmptyTable) {
  ParserOn<CParser> h("* N *");
  EXPECT_FALSE(run_rule_loop(h.p, nullptr, kWordsLoop).ended);
  const parse_rule empty[] = {{nullptr, nullptr, 0}};
  EXPECT_FALSE(run_rule_loop(h.p, empty, kWordsLoop).ended);
}

TEST(ParseQuestion, ChangesNothing) {
  ParserOn<CDeEnParser> h("* N V *");
  h.p.changed = 1;
  EXPECT_EQ(h.p.ParseQuestion(), 0);
  EXPECT_EQ(h.classes(), "*NV*");
}

TEST(Parse, BaseParserDoesNothing) {
  ParserOn<CParser> h("* N V *");
  h.p.Parse('?', 5);
  EXPECT_EQ(h.p.mode, '?');
  EXPECT_EQ(h.p.spare, 5);
  EXPECT_EQ(h.s.classes(), "*NV*");
}

}  // namespace
