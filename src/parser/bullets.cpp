// List markers at the start of a line: "1.", "a)", "(ii)", "--", "//" and the like.
#include <cstring>

#include "parser/parser.h"
#include "text/chrclass.h"

namespace {

enum BulletAction : int16_t {
  kItemAtLast = 0,         // the item text begins at the marker's last word
  kNotLongWord = 1,        // as 0 unless the first word is a long word still to look up
  kNotLongWordAfter = 2,   // as 1, the item text begins after the last word
  kAfterLast = 3,          // the item text begins after the last word
  kNoOffset = 4,           // a marker without item offset: result -1
  kShortNumber = 10,       // the first word is short and ends in '.'
  kDottedCapital = 11,     // the first word holds '.' and the next begins with a capital
  kShortNumberAfter = 12,  // as 10 and more; the item text begins after the first word
  kRoman = 22,             // a Roman numeral in parentheses
  kIgnore = 99,            // an ellipsis: not a marker
};

constexpr int kMaxMarkerTextLen = 79;  // a first word this long or longer stops the detection

// A single-letter literal written as a back-quoted "." between codes.
#define SL_DOT "`.`"

// End of the line as the words of the queue tell it: the end of the furthest token.
int line_end(QUE* line) {
  int end = 0;
  for (const in_word* w = first_word(line); w; w = next_word(w)) {
    const int e = w->textpos + (w->textlen > 0 ? w->textlen : 0);
    if (e > end) end = e;
  }
  return end;
}

bool ends_with_dot(const in_word* w) {
  const size_t len = strnlen(w->text, kTextSize);
  return len > 0 && w->text[len - 1] == '.';
}

// A word still to look up, of two or more characters: too long to be a list letter.
bool is_long_word(const in_word* w) {
  return w->kind == 'W' && w->wclass == '?' && w->textlen >= 2;
}

}  // namespace

const bullet_rule bullet_rules[] = {
    {SL_DOT SL_DOT SL_DOT, kIgnore},
    {"[*-][?#H]", kItemAtLast},
    {"--[?#H]", kItemAtLast},
    {"//[?#H]", kItemAtLast},
    {"/*[?#H]", kItemAtLast},
    {"[H?#])" SL_DOT "[?#H]", kNotLongWord},
    {"[H?#])[?#H]", kNotLongWord},
    {"[H?#][?#H]", kShortNumber},
    {"[H?#]" SL_DOT "[?#H]", kNotLongWord},
    {"([H?#])[?#H]", kNotLongWord},
    {"[H?#])" SL_DOT, kNotLongWordAfter},
    {"(`ii`)", kRoman},
    {"(`iii`)", kRoman},
    {"[H?#])", kNotLongWordAfter},
    {"[H?#]", kShortNumberAfter},
    {"[H?#]" SL_DOT, kNotLongWordAfter},
    {"H[?#H]", kDottedCapital},
    {nullptr, 0},
};

#undef SL_DOT

int16_t CParser::ParseBullets(QUE* line, int16_t* offset) {
  if (!line) return 0;
  const int n = BuildWordArray(line, words, classes);
  if (n < 3) return 0;
  const int end = line_end(line);
  auto give = [&](int at, int result) -> int16_t {
    if (offset) *offset = static_cast<int16_t>(at < 0 ? 0 : (at > end ? end : at));
    return static_cast<int16_t>(result);
  };

  for (const bullet_rule* rule = bullet_rules; rule->pattern; ++rule) {
    const int m = MatchPattern(words, classes, 0, count, rule->pattern);
    if (m == 0) continue;
    const in_word* w0 = words[0];
    if (!w0 || w0->textlen < 0 || w0->textlen > kMaxMarkerTextLen) return 0;
    const in_word* wm = words[m];
    if (!wm) return 0;
    // The word a marker's condition looks at: the first, or the second after a '('.
    const in_word* lead = w0;
    if (w0->wclass == '(') {
      lead = words[1];
      if (!lead) return 0;
    }
    const in_word* after_m = next_word(wm);

    switch (rule->action) {
      case kIgnore:
        continue;
      case kNotLongWord:
        if (is_long_word(lead)) continue;
        return give(wm->textpos, m);
      case kNotLongWordAfter:
        if (is_long_word(lead)) continue;
        if (after_m) return give(after_m->textpos, m);
        return give(w0->kind == 'W' ? w0->textpos + 2 + w0->textlen : w0->textpos + 3, m);
      case kAfterLast:
        return give(after_m ? after_m->textpos : wm->textpos + 2, m);
      case kNoOffset:
        return -1;
      case kShortNumber:
        if (w0->textlen >= 3 || !ends_with_dot(w0)) continue;
        return give(wm->textpos, m);
      case kDottedCapital: {
        const in_word* w1 = next_word(w0);
        if (!std::strchr(w0->text, '.') || !w1 ||
            !isoemupper(static_cast<unsigned char>(w1->text[0]))) {
          continue;
        }
        return give(wm->textpos, m);
      }
      case kShortNumberAfter: {
        const in_word* w1 = next_word(w0);
        if (w0->textlen >= 3 || !ends_with_dot(w0) || !w1 || w0->subkind == '*') continue;
        return give(w1->textpos, m);
      }
      case kRoman:
        if (after_m) return give(after_m->textpos, m);
        return give(lead->textpos + 2 + lead->textlen, m);
      default:
        return give(wm->textpos, m);
    }
  }
  return 0;
}
