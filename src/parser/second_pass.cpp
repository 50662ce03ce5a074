// The second rule pass: `rules2a` over the words, `rules2b` over the segment heads (after the
// question pass for a question), `rules2c` over the words again.
#include "parser/english_rows.h"
#include "parser/later_passes.h"

using namespace sl::parser;

int16_t CDeEnParser::ParseRules2() {
  // What the tables read of the sentence, kept from one to the next.
  SentenceReading reading;
  BuildMainArray();
  run_rule_loop(*this, english_table_of<rules2a>(), kLaterWordLoop(rules2a_case), &reading);
  if (changed) BuildMainArray();

  // From here to the unfolding the array holds segment heads, and rebuilds give the heads again.
  count = SplitSegmentsAlt(queue, words, classes);
  if (mode == '?') {
    changed = ParseQuestion();
    if (changed) BuildMainArray();
  }
  run_rule_loop(*this, english_table_of<rules2b>(), kLaterWordLoop(rules2b_case), &reading);
  if (changed) BuildMainArray();
  UnfoldSegments();
  BuildMainArray();

  run_rule_loop(*this, english_table_of<rules2c>(), kLaterWordLoop(rules2c_case), &reading);
  if (changed) BuildMainArray();
  return 1;
}
