// The codes interpreter of the rule language: what becomes of each matched word.
#include <algorithm>
#include <cstring>

#include "parser/compiled_pattern.h"
#include "parser/parser.h"
#include "parser/rule_pattern.h"
#include "parser/rule_words.h"
#include "parser/word_text.h"

using namespace sl::parser;

namespace {

constexpr size_t kMaxCodeText = 80;  // characters a back-quoted code may put in a translation

// Applies the back-quoted code at c (c points at the opening back-quote) to word k, or to its
// group head: an optional new class, then a new translation text. Returns the position after
// the closing back-quote, or the end of the codes when it is missing.
const char* apply_quoted(CParser& p, in_word** array, char* class_string, int k, const char* c) {
  const char* body = c + 1;
  const char* close = std::strchr(body, '`');
  size_t len = close ? static_cast<size_t>(close - body) : std::strlen(body);
  const char* next = close ? close + 1 : body + len;

  p.AfterSetClass(static_cast<int16_t>(k), body);
  in_word* t = array[k]->grouphead ? array[k]->grouphead : array[k];
  const char* text = body;
  if (len > 0) {
    const unsigned char first = static_cast<unsigned char>(body[0]);
    if (first == '?' || first == '@') {
      ++text;
      --len;
    } else if (!p.IsLetter(body)) {
      if (t->class2 == 0) t->prevclass = t->wclass;
      t->wclass = first;
      class_string[k] = static_cast<char>(first);
      if (t->class2 != 0) {
        t->prevclass = t->class2;
        t->class2 = first;
      }
      ++text;
      --len;
    }
  }
  set_transl(t, text, std::min(len, kMaxCodeText));
  return next;
}

}  // namespace

int16_t CParser::ApplyAction(in_word** array, char* class_string, int16_t first, int16_t last,
                             const char* pattern, const char* codes) {
  changed = 0;
  if (!codes || !array || !class_string) return 0;
  const char* cursor = pattern ? pattern : "";
  const char* c = codes;
  int k = first;
  auto live = [&](int at) { return at >= 0 && at <= last && at < kMaxParseWords && array[at]; };

  while (*c && live(k)) {
    const int16_t i = static_cast<int16_t>(k);
    switch (*c) {
      case '@':
        AfterSetClass(i, c++);
        cursor = pass_element(cursor, false);
        ++k;
        break;
      case '.':
        ++c;
        cursor = pass_element(cursor, true);
        ++k;
        break;
      case '`':
        c = apply_quoted(*this, array, class_string, k, c);
        cursor = pass_element(cursor, false);
        ++k;
        break;
      case '$': {
        ++c;
        while (*cursor && *cursor != '>' && *cursor != '$') ++cursor;
        if (*cursor == '$' && cursor[1] == '>') ++cursor;
        if (!*cursor) return changed;
        GapBound bound;
        GapEnd end;
        if (!read_gap_end(cursor + 1, bound) ||
            !find_gap_end(*this, bound, array, class_string, k, last, last + 1, end)) {
          return changed;
        }
        k = end.at;
        const char* after = cursor + 1;
        cursor = bound.next;
        if (*after == '[' || *after == '`' || *after == '!') break;
        // A run: each of its words takes the next code.
        for (int r = 0; r < end.len; ++r, ++k) {
          if (!*c || !live(k)) return changed;
          const int16_t j = static_cast<int16_t>(k);
          if (*c == '@') {
            ++c;
          } else if (*c == ' ') {
            AfterSetClass(j, c);
            SetWordClassEx(j, c);
            class_string[k] = ' ';
            changed = 1;
            ++c;
          } else if (*c == '`') {
            c = apply_quoted(*this, array, class_string, k, c);
          } else {
            SetWordClass(j, c);
            class_string[k] = *c++;
          }
        }
        break;
      }
      default:
        AfterSetClass(i, c);
        SetWordClassEx(i, c);
        class_string[k] = *c;
        if (*c == ' ') changed = 1;
        ++c;
        cursor = pass_element(cursor, false);
        ++k;
        break;
    }
  }
  return changed;
}

int16_t CParser::ApplyActionMain(int16_t first, int16_t last, const char* pattern,
                                 const char* codes) {
  return ApplyAction(words, classes, first, last, pattern, codes);
}
