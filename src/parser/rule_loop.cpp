#include "parser/rule_loop.h"

#include <list>
#include <vector>

#include "parser/rule_needs.h"

namespace sl::parser {
namespace {

bool g_shortcut = true;

// The needs of every rule of the tables run so far, read once per rule. An entry is read again
// when its table slot now holds another pattern (tables built on the fly in tests).
class TableNeeds {
 public:
  explicit TableNeeds(const parse_rule* table) : table_(table) {
    size_t n = 0;
    while (table[n].pattern) ++n;
    patterns_.assign(n, nullptr);
    needs_.resize(n);
  }
  const parse_rule* table() const { return table_; }

  // The needs of a rule of the table; null for a slot past the table's first length.
  const RuleNeeds* of(CParser& p, const parse_rule* rule) {
    const size_t at = static_cast<size_t>(rule - table_);
    if (at >= needs_.size()) return nullptr;
    if (patterns_[at] != rule->pattern) {
      needs_[at] = rule_needs(p.lexer, rule->pattern);
      patterns_[at] = rule->pattern;
    }
    return &needs_[at];
  }

 private:
  const parse_rule* table_;
  std::vector<const char*> patterns_;
  std::vector<RuleNeeds> needs_;
};

TableNeeds& needs_of(const parse_rule* table) {
  static std::list<TableNeeds> known;  // stable addresses: a loop keeps its entry
  for (TableNeeds& k : known) {
    if (k.table() == table) return k;
  }
  return known.emplace_back(table);
}

}  // namespace

void set_rule_shortcut(bool on) { g_shortcut = on; }
bool rule_shortcut() { return g_shortcut; }

RuleLoopEnd run_rule_loop(CParser& p, const parse_rule* table, const RuleLoop& loop) {
  if (!table) return {false, 0};
  // The summary is built afresh before a rule whenever an earlier rule acted or the array was
  // rebuilt: cases may write classes and texts straight into the records.
  TableNeeds* table_needs = g_shortcut ? &needs_of(table) : nullptr;
  SentenceSummary summary;
  bool summary_stale = true;
  for (const parse_rule* rule = table; rule->pattern; ++rule) {
    const RuleNeeds* needs = table_needs ? table_needs->of(p, rule) : nullptr;
    if (needs) {
      if (summary_stale) summary.build(p);
      summary_stale = false;
      if (!summary.may_match(*needs)) {
        if (loop.rebuild_after_rule && p.changed) {
          p.BuildMainArray();
          summary_stale = true;
        }
        continue;
      }
    }
    int applied = 0;
    int i = 0;
    while (i < p.count - (loop.skip_last_word ? 1 : 0)) {
      if (needs && !needs->may_start(p.words[i])) {
        ++i;
        continue;
      }
      const int m =
          p.MatchPattern(p.words, p.classes, static_cast<int16_t>(i), p.count, rule->pattern);
      if (m == 0) {
        ++i;
        continue;
      }
      summary_stale = true;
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
    if (loop.rebuild_after_rule && p.changed) {
      p.BuildMainArray();
      summary_stale = true;
    }
  }
  return {false, 0};
}

}  // namespace sl::parser
