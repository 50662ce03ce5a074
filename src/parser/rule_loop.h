// The one loop that runs a rule table over the main word array. The passes differ only in the
// shape of the loop (which start positions, where the codes path resumes, when to rebuild) and
// in their hand-written cases, so each pass is its tables, its cases and a RuleLoop.
#pragma once

#include <cstdint>

#include "parser/parser.h"

namespace sl::parser {

class RuleTable;
struct SentenceReading;

// What a hand-written case tells the loop to do next.
struct RuleStep {
  enum Kind : uint8_t {
    kNoCase,     // the action has no case here: apply the codes
    kAfterLast,  // go on after the match (m + 1)
    kAt,         // go on at the position in `value`
    kStopRule,   // no further position for this rule
    kCodes,      // apply the codes, then resume as the codes path does, `value` positions back
    kEndPass,    // end the whole pass; `value` is its result
  };
  Kind kind = kNoCase;
  int16_t value = 0;

  static RuleStep no_case() { return {kNoCase, 0}; }
  static RuleStep after_last() { return {kAfterLast, 0}; }
  static RuleStep at(int position) { return {kAt, static_cast<int16_t>(position)}; }
  static RuleStep stop_rule() { return {kStopRule, 0}; }
  static RuleStep codes(int step_back = 0) { return {kCodes, static_cast<int16_t>(step_back)}; }
  static RuleStep end_pass(int result) { return {kEndPass, static_cast<int16_t>(result)}; }
};

// One match of a rule: the parser, the rule, the first matched word i and the last one m.
struct RuleMatch {
  CParser& parser;
  const parse_rule& rule;
  int16_t first;
  int16_t last;

  // Main-array word k, or null outside the array (so a case asking for the word after a match
  // that ends at the last word finds none).
  in_word* word(int k) const { return (k >= 0 && k < parser.count) ? parser.words[k] : nullptr; }
};

// The hand-written cases of a table: called for a rule whose action is not 0.
using RuleCases = RuleStep (*)(const RuleMatch& match);

struct RuleLoop {
  bool skip_last_word;        // start positions below count - 1 instead of count
  bool codes_resume_at_next;  // the codes path resumes at i + 1 instead of m + 1
  bool rebuild_after_codes;   // rebuild after the codes when they blanked a word
  bool rebuild_after_rule;    // rebuild after each rule's scan when the changed flag is set
  RuleCases cases;            // null: every rule applies its codes
};

// How a table run ended: `ended` when a case ended the pass, with the pass's result.
struct RuleLoopEnd {
  bool ended;
  int16_t result;
};

// Applications of one rule in one scan that no progressing scan of a sentence can reach; a
// scan that gets there (a case that keeps resuming at or before its own match) stops.
inline constexpr int kMaxRuleApplications = 4 * kMaxParseWords;

// The rule loop passes over rules and start positions that cannot match, and rows without codes
// and action, judged by what each pattern needs of the sentence (parser/rule_shortcut.h), and
// matches by patterns compiled once (parser/compiled_pattern.h); what a table does is the same
// either way. Cases need not know of it: they may write classes and fields straight into the
// records, blank, move and swap words. They must not give a word other letters (a change of
// letter case is fine) nor put a new word into the sentence while taking another out in the same
// case. Switching the shortcut off, which also makes CParser::MatchPattern read every pattern
// from its text, serves the tests that prove it changes nothing.
inline bool g_rule_shortcut = true;  // read at every match: set_rule_shortcut() sets it
inline void set_rule_shortcut(bool on) { g_rule_shortcut = on; }
inline bool rule_shortcut() { return g_rule_shortcut; }

// Runs the table over the main array. The bound of the start positions is read again before
// every step, as cases and rebuilds change the count.
//
// A pass that runs several tables over one sentence passes one SentenceReading to all of them,
// so that each reads only what changed since the last. Between its tables a pass may rebuild the
// array and group and ungroup segments; it must not put new words into the sentence nor change
// their texts, lower-case forms or group heads otherwise.
RuleLoopEnd run_rule_loop(CParser& p, RuleTable& table, const RuleLoop& loop,
                          SentenceReading* reading = nullptr);
// The same on rows read for this run only (ended by a record with a null pattern): for tables
// built on the fly.
RuleLoopEnd run_rule_loop(CParser& p, const parse_rule* rows, const RuleLoop& loop);

}  // namespace sl::parser
