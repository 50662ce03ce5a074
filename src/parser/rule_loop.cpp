#include "parser/rule_loop.h"

namespace sl::parser {

RuleLoopEnd run_rule_loop(CParser& p, const parse_rule* table, const RuleLoop& loop) {
  if (!table) return {false, 0};
  for (const parse_rule* rule = table; rule->pattern; ++rule) {
    int applied = 0;
    int i = 0;
    while (i < p.count - (loop.skip_last_word ? 1 : 0)) {
      const int m =
          p.MatchPattern(p.words, p.classes, static_cast<int16_t>(i), p.count, rule->pattern);
      if (m == 0) {
        ++i;
        continue;
      }
      if (++applied > kMaxRuleApplications) break;
      RuleStep step = RuleStep::no_case();
      if (rule->action != 0 && loop.cases) {
        step = loop.cases(RuleMatch{p, *rule, static_cast<int16_t>(i), static_cast<int16_t>(m)});
      }
      switch (step.kind) {
        case RuleStep::kNoCase:
        case RuleStep::kCodes:
          p.ApplyAction(p.words, p.classes, static_cast<int16_t>(i), static_cast<int16_t>(m),
                        rule->pattern, rule->codes);
          if (loop.rebuild_after_codes && p.changed) p.BuildMainArray();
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
    if (loop.rebuild_after_rule && p.changed) p.BuildMainArray();
  }
  return {false, 0};
}

}  // namespace sl::parser
