// The pattern matcher of the rule language.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "parser/parser.h"
#include "parser/rule_pattern.h"
#include "parser/rule_words.h"

using sl::parser::RuleElement;

namespace sl::parser {

bool element_matches(CParser& p, const RuleElement& e, const in_word* w, int16_t i, bool negated) {
  switch (e.kind) {
    case RuleElement::kCode:
      return (w->wclass == e.code) != negated;
    case RuleElement::kSet: {
      if (e.any) return !negated;
      const bool has_codes = e.set.codes[0] != '\0';
      const bool in_set = has_codes && in_codes(e.set.codes, w->wclass);
      const bool qual = e.set.nquals > 0 && p.WordMatchesList(i, e.set.quals, e.set.nquals) != 0;
      if (!negated) return (!has_codes || in_set) && (e.set.nquals == 0 || qual);
      return !in_set && !qual;
    }
    case RuleElement::kLiteral:
      return (p.IsWordText(text_target(w), e.text) != 0) != negated;
    case RuleElement::kLabel:
      return transl_has(text_target(w), e.text) != negated;
    case RuleElement::kProperNoun: {
      constexpr uint32_t kProperBit = 1u << 24;
      const bool noun = w->wclass == 'N' && ((w->egram[1] | w->rgram[1]) & kProperBit) != 0;
      return noun != negated;
    }
    case RuleElement::kGap:
      break;
  }
  return false;
}

bool find_gap_end(CParser& p, CStrLex& lexer, in_word** array, const char* class_string, int from,
                  int limit, int n, const char* q, GapEnd& end) {
  if (*q == '[' || *q == '`' || *q == '!') {
    const char* after = nullptr;
    const RuleElement* kept = read_element_cached(q, &after);
    if (!kept) return false;
    const RuleElement& e = *kept;
    int j = from;
    if (e.kind == RuleElement::kSet) {
      // Set ends are found in the class string, whose NUL ends the search.
      while (class_string[j] && j <= limit && !std::strchr(e.set.codes, class_string[j])) ++j;
      if (!class_string[j] || j > limit) return false;
    } else {
      for (; j < n && j <= limit && array[j]; ++j) {
        const in_word* t = text_target(array[j]);
        if (e.kind == RuleElement::kLiteral ? p.IsWordText(t, e.text) != 0
                                            : transl_has(t, e.text)) {
          break;
        }
      }
      if (j >= n || j > limit || !array[j]) return false;
    }
    end = GapEnd{j, 1, after};
    return true;
  }
  const size_t len = run_length(lexer, q);
  const std::string_view rest(class_string + from);
  const size_t at = rest.find(std::string_view(q, len));
  if (at == std::string_view::npos) return false;
  end = GapEnd{from + static_cast<int>(at), static_cast<int>(len), q + len};
  return true;
}

}  // namespace sl::parser

using namespace sl::parser;

int16_t CParser::MatchPattern(in_word** array, char* class_string, int16_t start, int16_t n,
                              const char* pattern) {
  if (!array || !class_string || !pattern) return 0;
  n = static_cast<int16_t>(std::min<int>(n, kMaxParseWords));
  int i = start;
  int last = 0;
  bool negated = false;
  const char* p = pattern;
  while (*p) {
    if (i < 0 || i >= n || !array[i]) return 0;
    if (*p == '~') {
      negated = true;
      ++p;
      continue;
    }
    const char* next = nullptr;
    const RuleElement* kept = read_element_cached(p, &next);
    if (!kept) return 0;
    const RuleElement& e = *kept;
    if (e.kind == RuleElement::kGap) {
      const RuleSet gap_set = e.set;  // finding the gap's end reads the next element
      GapEnd end;
      if (!find_gap_end(*this, lexer, array, class_string, i, n - 1, n, next, end)) return 0;
      const int gap = end.at - i;
      if (gap == 0) {
        if (negated) return 0;
      } else if (gap_set.codes[0] != '$') {
        char gap_codes[kClassStringSize];
        std::memcpy(gap_codes, class_string + i, gap);
        gap_codes[gap] = '\0';
        const bool quals = gap_set.nquals > 0 &&
                           SpanMatchesList(static_cast<int16_t>(i), static_cast<int16_t>(gap),
                                           gap_set.quals, gap_set.nquals) != 0;
        if (!negated) {
          if (gap_set.codes[0] && !AllCharsIn(gap_set.codes, gap_codes)) return 0;
          if (gap_set.nquals > 0 && !quals) return 0;
        } else {
          if (AnyCharIn(gap_set.codes, gap_codes)) return 0;
          if (quals) return 0;
        }
      }
      if (end.at + end.len > i) last = end.at + end.len - 1;
      i = end.at + end.len;
      p = end.next;
    } else {
      const bool hit = element_matches(*this, e, array[i], static_cast<int16_t>(i), negated);
      if (!hit) return 0;
      last = i++;
      p = next;
    }
    negated = false;
  }
  return static_cast<int16_t>(last);
}

int16_t CParser::MatchPatternMain(int16_t start, const char* pattern) {
  return MatchPattern(words, classes, start, count, pattern);
}

int16_t CParser::MatchPatternSecond(int16_t start, const char* pattern) {
  return MatchPattern(words2, classes2, start, count2, pattern);
}
