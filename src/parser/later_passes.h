// The second and the final rule passes: their tables, the hand-written cases of each table and
// the loop shape each table runs with.
//
// The second pass runs `rules2a` over the words, `rules2b` over the segment heads and `rules2c`
// over the words again; the final pass runs `rules3a` over the words and `rules3b` over the
// segment heads, then settles `g` words and pairs words by their pairing mark.
#pragma once

#include "parser/parser.h"
#include "parser/rule_loop.h"

extern const parse_rule rules2a[];
extern const parse_rule rules2b[];
extern const parse_rule rules2c[];
extern const parse_rule rules3a[];
extern const parse_rule rules3b[];

namespace sl::parser {

// The cases of each table, by the rule's action number; no_case() for a number without one.
RuleStep rules2a_case(const RuleMatch& m);
RuleStep rules2b_case(const RuleMatch& m);
RuleStep rules2c_case(const RuleMatch& m);
RuleStep rules3a_case(const RuleMatch& m);
RuleStep rules3b_case(const RuleMatch& m);

// Every table but the last starts no rule at the last word, resumes the codes path after the
// match and rebuilds after a rule that blanked a word.
inline constexpr RuleLoop kLaterWordLoop(RuleCases cases) {
  return RuleLoop{/*skip_last_word=*/true, /*codes_resume_at_next=*/false,
                  /*rebuild_after_codes=*/false, /*rebuild_after_rule=*/true, cases};
}
// The final segment table rescans from the word after each first word and rebuilds right after
// codes that blanked a word, never at the end of a rule.
inline constexpr RuleLoop kFinalSegmentLoop{/*skip_last_word=*/true, /*codes_resume_at_next=*/true,
                                            /*rebuild_after_codes=*/true,
                                            /*rebuild_after_rule=*/false, rules3b_case};

// Pairs words by their pairing mark (`scanned`): an upper-case mark looks for the same letter in
// lower case around it and takes over that word's `pairval`; both get the paired flag.
void pair_marked_words(CParser& p);

}  // namespace sl::parser
