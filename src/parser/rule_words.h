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

}  // namespace sl::parser
