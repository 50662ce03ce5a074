// The first rule pass: two tables over the words of the sentence, then one over its segment
// heads, with the rebuilds and the grouping between them.
#include "parser/rules1.h"

#include "parser/english_rows.h"

namespace {

using sl::parser::RuleLoop;

// Every word starts a match; each rule's scan ends with a rebuild when a word was blanked.
constexpr RuleLoop kLoop1a{/*skip_last_word=*/false, /*codes_resume_at_next=*/false,
                           /*rebuild_after_codes=*/false, /*rebuild_after_rule=*/true,
                           sl::parser::rules1a_case};
constexpr RuleLoop kLoop1b{false, false, false, true, sl::parser::rules1b_case};
// A rule never starts at the last segment head.
constexpr RuleLoop kLoop1c{true, false, false, true, sl::parser::rules1c_case};

}  // namespace

int16_t CDeEnParser::ParseRules1() {
  using sl::parser::english_table_of;
  using sl::parser::run_rule_loop;
  // What the tables read of the sentence, kept from one to the next.
  sl::parser::SentenceReading reading;
  BuildMainArray();
  HideBrackets();
  if (const auto end = run_rule_loop(*this, english_table_of<rules1a>(), kLoop1a, &reading);
      end.ended)
    return end.result;
  if (changed) BuildMainArray();
  if (const auto end = run_rule_loop(*this, english_table_of<rules1b>(), kLoop1b, &reading);
      end.ended)
    return end.result;
  if (changed) BuildMainArray();

  count = SplitSegmentsAlt(queue, words, classes);
  if (const auto end = run_rule_loop(*this, english_table_of<rules1c>(), kLoop1c, &reading);
      end.ended)
    return end.result;
  if (changed) BuildMainArray();
  UnfoldSegments();
  BuildMainArray();
  // No wait for a key here: it would stop a file translation at every sentence on a terminal
  // and eat a character of console input.
  return 1;
}
