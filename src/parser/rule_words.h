// Tests of pattern elements against word records; shared by the matcher and the codes
// interpreter.
#pragma once

#include <cstring>

#include "parser/parser.h"
#include "parser/rule_pattern.h"

namespace sl::parser {

// Literal and label tests look at the word's group head when it has one.
inline const in_word* text_target(const in_word* w) { return w->grouphead ? w->grouphead : w; }

// True when the word's translation text contains `label` (which ends in ')').
inline bool transl_has(const in_word* w, const char* label) {
  return w->transl && std::strstr(w->transl, label) != nullptr;
}

// True when c is one of `codes` (NUL never is).
inline bool in_codes(const char* codes, unsigned char c) {
  if (c == 0) return false;
  for (; *codes; ++codes) {
    if (static_cast<unsigned char>(*codes) == c) return true;
  }
  return false;
}

// Whether the element (not a gap) holds for word w at index i, negated or not. A negated set
// needs a class outside the set and no qualifier satisfied; each of the two tests counts only
// when the set has codes or qualifiers, so "~[]" holds for any word, as "[]" does.
bool element_matches(CParser& p, const RuleElement& e, const in_word* w, int16_t i, bool negated);

// Where a gap ends: index of the element after the gap, words that element takes (1, or the
// length of a run), and the pattern after it.
struct GapEnd {
  int at = 0;
  int len = 0;
  const char* next = nullptr;
};

// Finds the end of a gap from word `from` by the element at q that follows the gap's '>'. A
// set is searched in the class string, a literal or label in the words (up to n); the first
// word found at or below `limit` is taken. Otherwise q begins a run of plain codes, found as a
// whole in the class string (an empty run is found at once). False when there is no end.
bool find_gap_end(CParser& p, CStrLex& lexer, in_word** array, const char* class_string, int from,
                  int limit, int n, const char* q, GapEnd& end);

}  // namespace sl::parser
