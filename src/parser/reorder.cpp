// Reordering whole segments after generation, by a small table of patterns over the heads.
#include <cstring>
#include <optional>

#include "parser/compiled_pattern.h"
#include "parser/english_rows.h"
#include "parser/parser.h"
#include "parser/rule_loop.h"
#include "parser/word_text.h"
#include "words/wrdque.h"

namespace {

enum SegmentAction : int16_t {
  kDropBeforeLast = 5,    // the head before the last is dropped once unfolded
  kSwapSecondLast = 10,   // heads i + 1 and m change places
  kSwapFirstLast = 11,    // heads i and m change places
  kMoveTranslation = 15,  // the first head's translation goes to head m; the first is dropped
};

// Marks a head to be dropped: blank saved class, empty translation.
void blank_head(in_word* h) {
  h->class2 = ' ';
  sl::parser::set_transl(h, "");
}

}  // namespace

const segment_rule segment_rules[] = {
    {"A\x97N", kDropBeforeLast},
    {"\x97[*,CJj]", kDropBeforeLast},
    {"BDV", kSwapSecondLast},
    {"\x84[\x8CN]", kSwapFirstLast},
    {"\x8F[MN]", kSwapFirstLast},
    {"\x8F[\x92N]", kSwapFirstLast},
    {"\x8FP", kMoveTranslation},
    {"\x97[Pp]", kMoveTranslation},
    {nullptr, 0},
};

void CDeEnParser::ReorderSegments() { ReorderSegmentsBy(sl::parser::english_segment_rules()); }

void CDeEnParser::ReorderSegmentsBy(const segment_rule* rules) {
  count2 = SplitSegments(queue, words2, classes2);
  if (count2 < 3) {
    UnfoldSegments();
    return;
  }
  for (const segment_rule* rule = rules; rule->pattern; ++rule) {
    // Most heads fail the pattern's first code: those are passed over without the matcher.
    const std::optional<sl::parser::PatternStart> start =
        sl::parser::rule_shortcut()
            ? std::optional(sl::parser::PatternStart(sl::parser::compiled_pattern(rule->pattern)))
            : std::nullopt;
    for (int i = 1; i < count2 - 1;) {
      const int m = start && !start->may_start(words2, i, count2)
                        ? 0
                        : MatchPatternSecond(static_cast<int16_t>(i), rule->pattern);
      if (m == 0) {
        ++i;
        continue;
      }
      const int16_t first = static_cast<int16_t>(i);
      const int16_t lastm = static_cast<int16_t>(m);
      switch (rule->action) {
        case kDropBeforeLast:
          blank_head(words2[m - 1]);
          break;
        case kSwapSecondLast:
          change_seg(queue, words2, classes2, static_cast<int16_t>(first + 1), lastm, 1);
          break;
        case kSwapFirstLast:
          change_seg(queue, words2, classes2, first, lastm, 1);
          break;
        case kMoveTranslation:
          if (in_word* to = words2[m]) {
            in_word* from = words2[i];
            to->transl = to->tbuf;
            sl::parser::set_transl(to, from->transl ? from->transl : "");
            blank_head(from);
            free_mm(to);
          }
          break;
        default:
          break;
      }
      i = m + 1;
    }
  }
  // A head blanked above that carries no members is not touched by unfolding, which gives
  // back the saved class only to heads with members; give it its blank class here so that it
  // is dropped as the others are.
  for (int i = 0; i < count2; ++i) {
    in_word* h = words2[i];
    if (h && h->class2 == ' ' && !h->members.head) h->wclass = ' ';
  }
  UnfoldSegments();
}
