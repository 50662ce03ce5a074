#include "parser/rule_loop.h"

#include "parser/rule_shortcut.h"

namespace sl::parser {
namespace {

bool g_shortcut = true;

}  // namespace

void set_rule_shortcut(bool on) { g_shortcut = on; }
bool rule_shortcut() { return g_shortcut; }

RuleLoopEnd run_rule_loop(CParser& p, const parse_rule* table, const RuleLoop& loop) {
  if (!table) return {false, 0};
  RuleShortcut shortcut(p, table, g_shortcut);
  for (const parse_rule* rule = table; rule->pattern; ++rule) {
    // Rules that cannot match are passed over at once, unless a rebuild waits after each rule.
    if (!p.changed) {
      rule = shortcut.next_candidate(rule);
      if (!rule->pattern) break;
    }
    bool skip = false;
    const RuleNeeds* needs = shortcut.judge(rule, &skip);
    if (skip) {
      if (loop.rebuild_after_rule && p.changed) {
        p.BuildMainArray();
        shortcut.array_rebuilt();
      }
      continue;
    }
    const RuleShortcut::Starts starts = needs ? shortcut.starts(*needs) : RuleShortcut::Starts{};
    int applied = 0;
    int i = 0;
    bool acted = false;  // the rule acted in this scan
    while (i < p.count - (loop.skip_last_word ? 1 : 0)) {
      if (needs) {
        const int bound = p.count - (loop.skip_last_word ? 1 : 0);
        i = shortcut.next_start(*needs, starts, i, bound, acted);
        if (i >= bound) break;
      }
      // A pattern of class tests only matched where they all hold.
      int m = needs ? (needs->exact ? i + needs->length - 1 : shortcut.recall(rule, i)) : -1;
      if (m < 0) {
        m = p.MatchPattern(p.words, p.classes, static_cast<int16_t>(i), p.count, rule->pattern);
        if (needs) shortcut.remember(rule, i, m);
      }
      if (m == 0) {
        ++i;
        continue;
      }
      if (++applied > kMaxRuleApplications) break;
      const uint64_t before = needs ? shortcut.fingerprint_before() : 0;
      RuleStep step = RuleStep::no_case();
      if (rule->action != 0 && loop.cases) {
        const int count_before = p.count;
        step = loop.cases(RuleMatch{p, *rule, static_cast<int16_t>(i), static_cast<int16_t>(m)});
        if (p.count > count_before) shortcut.array_grew();
      }
      if (needs && step.kind != RuleStep::kNoCase && step.kind != RuleStep::kCodes &&
          shortcut.changed_since(before)) {
        acted = true;
      }
      switch (step.kind) {
        case RuleStep::kNoCase:
        case RuleStep::kCodes:
          p.ApplyAction(p.words, p.classes, static_cast<int16_t>(i), static_cast<int16_t>(m),
                        rule->pattern, rule->codes);
          if (loop.rebuild_after_codes && p.changed) p.BuildMainArray();
          if (needs && shortcut.changed_since(before)) acted = true;
          i = loop.codes_resume_at_next ? i + 1 : m + 1 - step.value;
          break;
        case RuleStep::kAfterLast:
          i = m + 1;
          break;
        case RuleStep::kAt:
          i = step.value;
          break;
        case RuleStep::kStopRule:
          i = kWordSlots;
          break;
        case RuleStep::kEndPass:
          return {true, step.value};
      }
      if (i < 0) i = 0;
    }
    if (loop.rebuild_after_rule && p.changed) {
      p.BuildMainArray();
      shortcut.array_rebuilt();
    }
  }
  return {false, 0};
}

}  // namespace sl::parser
