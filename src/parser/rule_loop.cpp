#include "parser/rule_loop.h"

#include <algorithm>

#include "parser/compiled_pattern.h"
#include "parser/rule_shortcut.h"
#include "parser/rule_table.h"

namespace sl::parser {
namespace {

// Where the scan of a rule goes on after the rule acted, or the end of the pass.
struct Acted {
  bool end_pass;
  int16_t result;
  int next;
};

// Runs the rule's case, or its codes, on the match i..m. `grew` tells whether a case made the
// array longer.
Acted act(CParser& p, const parse_rule& rule, const RuleLoop& loop, int i, int m, bool& grew) {
  RuleStep step = RuleStep::no_case();
  grew = false;
  if (rule.action != 0 && loop.cases) {
    const int count_before = p.count;
    step = loop.cases(RuleMatch{p, rule, static_cast<int16_t>(i), static_cast<int16_t>(m)});
    grew = p.count > count_before;
  }
  switch (step.kind) {
    case RuleStep::kNoCase:
    case RuleStep::kCodes:
      p.ApplyAction(p.words, p.classes, static_cast<int16_t>(i), static_cast<int16_t>(m),
                    rule.pattern, rule.codes);
      if (loop.rebuild_after_codes && p.changed) p.BuildMainArray();
      return {false, 0, loop.codes_resume_at_next ? i + 1 : m + 1 - step.value};
    case RuleStep::kAfterLast:
      return {false, 0, m + 1};
    case RuleStep::kAt:
      return {false, 0, step.value};
    case RuleStep::kStopRule:
      return {false, 0, kWordSlots};
    case RuleStep::kEndPass:
      return {true, step.value, 0};
  }
  return {false, 0, m + 1};
}

// Tries the rule at every start position, by the matcher of the parser.
bool scan_every_position(CParser& p, const parse_rule& rule, const RuleLoop& loop,
                         int16_t& result) {
  const int skip = loop.skip_last_word ? 1 : 0;
  int applied = 0;
  for (int i = 0; i < p.count - skip;) {
    const int m =
        p.MatchPattern(p.words, p.classes, static_cast<int16_t>(i), p.count, rule.pattern);
    if (m == 0) {
      ++i;
      continue;
    }
    if (++applied > kMaxRuleApplications) break;
    bool grew = false;
    const Acted a = act(p, rule, loop, i, m, grew);
    if (a.end_pass) {
      result = a.result;
      return true;
    }
    i = std::max(a.next, 0);
  }
  return false;
}

// Tries the rule where the shortcut says a match can start, by the row's compiled pattern.
bool scan_starts(CParser& p, RuleTable& table, size_t row, const RowGate& gate,
                 RuleShortcut& shortcut, const RuleLoop& loop, int16_t& result) {
  const parse_rule& rule = table.rows()[row];
  const CompiledPattern& pattern = table.pattern(row);
  const RuleShortcut::Starts starts = shortcut.starts(gate);
  const int skip = loop.skip_last_word ? 1 : 0;
  int applied = 0;
  bool acted = false;  // a case or the codes ran
  // The start positions and remembered matches hold from i on: nothing that a match from there
  // reads changed since the shortcut read the sentence (`known` tells whether anything did).
  // Else the words are read at each position.
  bool trusted = true;
  enum { kUnknown, kSame, kChanged } known = kSame;
  int same_from = 0;  // while trusted: entries from here on are as read
  int asked = 0;      // words compared to ask that
  for (int i = 0;;) {
    const int bound = p.count - skip;
    i = shortcut.next_start(gate, starts, i, bound, !trusted);
    if (i >= bound) break;
    // A pattern of class tests only matched where they all hold.
    int m = gate.exact ? i + gate.length - 1 : (trusted ? shortcut.recall(row, i) : -1);
    if (m < 0) {
      m = match_compiled(p, pattern, p.words, p.classes, i, p.count);
      if (trusted) shortcut.remember(row, i, m);
    }
    if (m == 0) {
      ++i;
      continue;
    }
    if (++applied > kMaxRuleApplications) break;
    acted = true;
    bool grew = false;
    const Acted a = act(p, rule, loop, i, m, grew);
    if (grew) shortcut.array_grew();
    if (a.end_pass) {
      result = a.result;
      return true;
    }
    i = std::max(a.next, 0);
    // Most cases change nothing where the scan goes on. Comparing those words costs less than
    // reading them at each position, unless the rule acts often: then they are read.
    if (trusted) {
      asked += std::max(p.count - i, 0);
      if (asked > 2 * p.count) {
        trusted = false;
        known = kUnknown;
      } else if (shortcut.tail_changed(i)) {
        trusted = false;
        known = kChanged;
      } else {
        same_from = i;
      }
    }
  }
  // A rebuild that waits after the rule has the sentence read again in any case.
  if (!acted || (loop.rebuild_after_rule && p.changed)) return false;
  if (known == kChanged) {
    shortcut.mark_changed();
  } else if (trusted) {
    shortcut.changed_before(same_from);
  } else {
    shortcut.changed();
  }
  return false;
}

}  // namespace

RuleLoopEnd run_rule_loop(CParser& p, RuleTable& table, const RuleLoop& loop,
                          SentenceReading* reading) {
  RuleShortcut shortcut(p, table, rule_shortcut(), reading);
  for (size_t row = 0; row < table.size(); ++row) {
    bool ended = false;
    int16_t result = 0;
    if (!shortcut.active()) {
      ended = scan_every_position(p, table.rows()[row], loop, result);
    } else {
      // Rows that cannot match are passed over at once, unless a rebuild waits after each rule.
      if (!p.changed) {
        row = shortcut.next_candidate(row);
        if (row >= table.size()) break;
      }
      if (const RowGate* gate = shortcut.judge(row)) {
        ended = scan_starts(p, table, row, *gate, shortcut, loop, result);
      }
    }
    if (ended) return {true, result};
    if (loop.rebuild_after_rule && p.changed) {
      p.BuildMainArray();
      if (shortcut.active()) shortcut.array_rebuilt();
    }
  }
  return {false, 0};
}

RuleLoopEnd run_rule_loop(CParser& p, const parse_rule* rows, const RuleLoop& loop) {
  RuleTable table(rows);
  return run_rule_loop(p, table, loop);
}

}  // namespace sl::parser
