// The question pass: a rule table for sentences that end in '?'. The table holds no rule.
#include "parser/parser.h"
#include "parser/rule_loop.h"

const parse_rule question_rules[] = {
    {nullptr, nullptr, 0},
};

int16_t CDeEnParser::ParseQuestion() {
  changed = 0;
  const sl::parser::RuleLoop loop{/*skip_last_word=*/true, /*codes_resume_at_next=*/false,
                                  /*rebuild_after_codes=*/false, /*rebuild_after_rule=*/true,
                                  /*cases=*/nullptr};
  sl::parser::run_rule_loop(*this, question_rules, loop);
  return changed;
}
