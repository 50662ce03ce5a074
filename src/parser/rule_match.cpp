// The pattern matcher of the rule language. With the rule loop's shortcut on, patterns are
// matched by their compiled steps; without it, read from their text at every match, as the
// language is written down: that reading is the measure the compiled steps are tested against.
#include <algorithm>
#include <cstring>

#include "parser/compiled_pattern.h"
#include "parser/parser.h"
#include "parser/rule_loop.h"
#include "parser/rule_pattern.h"
#include "parser/rule_words.h"

using sl::parser::RuleElement;

namespace sl::parser {

// Tests one non-gap element against word w at entry i; negation flips codes, literals, labels and
// proper nouns, while a gap element always yields false.
bool element_matches(CParser& p, const RuleElement& e, const in_word* w, int16_t i, bool negated) {
  switch (e.kind) {
    case RuleElement::kCode:
      return (w->wclass == e.code) != negated;
    case RuleElement::kSet: {
      if (e.any) return !negated;
      // A set without codes is judged only by its qualifiers, and one without qualifiers only by
      // its codes; "[AN]" against class 'N' matches unnegated.
      const bool has_codes = e.set.codes[0] != '\0';
      const bool in_set = has_codes && in_codes(e.set.codes, w->wclass);
      const bool qual = e.set.nquals > 0 && p.WordMatchesList(i, e.set.quals, e.set.nquals) != 0;
      if (!negated) return (!has_codes || in_set) && (e.set.nquals == 0 || qual);
      // A negated set needs the word outside its codes and failing every qualifier, so a negated
      // "[$]" never matches.
      return !in_set && !qual;
    }
    case RuleElement::kLiteral:
      return (p.IsWordText(text_target(w), e.text) != 0) != negated;
    case RuleElement::kLabel:
      return transl_has(text_target(w), e.text) != negated;
    case RuleElement::kProperNoun: {
      // The proper-name mark is bit 24 of either grammar word's second entry, and only for class
      // 'N'.
      constexpr uint32_t kProperBit = 1u << 24;
      const bool noun = w->wclass == 'N' && ((w->egram[1] | w->rgram[1]) & kProperBit) != 0;
      return noun != negated;
    }
    case RuleElement::kGap:
      break;
  }
  return false;
}

}  // namespace sl::parser

using namespace sl::parser;

namespace {

// Walks the pattern text from start and returns the last entry matched, or 0 when any element
// fails or the pattern cannot be read.
int16_t match_text(CParser& parser, in_word** array, const char* class_string, int16_t start,
                   int16_t n, const char* pattern) {
  n = static_cast<int16_t>(std::min<int>(n, kMaxParseWords));
  int i = start;
  int last = 0;
  bool negated = false;
  const char* p = pattern;
  while (*p) {
    // Checked before every element and '~', so pattern left over past the last entry fails the
    // match.
    if (i < 0 || i >= n || !array[i]) return 0;
    if (*p == '~') {
      negated = true;
      ++p;
      continue;
    }
    RuleElement e;
    const char* next = read_element(p, e);
    if (!next) return 0;
    if (e.kind == RuleElement::kGap) {
      const RuleSet& gap_set = e.set;
      GapBound bound;
      GapEnd end;
      if (!read_gap_end(next, bound) ||
          !find_gap_end(parser, bound, array, class_string, i, n - 1, n, end)) {
        return 0;
      }
      // The gap is the entries from i up to where its end element was found.
      const int gap = end.at - i;
      if (gap == 0) {
        if (negated) return 0;
      } else if (gap_set.codes[0] != '$') {
        char gap_codes[kClassStringSize];
        std::memcpy(gap_codes, class_string + i, gap);
        gap_codes[gap] = '\0';
        const bool quals =
            gap_set.nquals > 0 &&
            parser.SpanMatchesList(static_cast<int16_t>(i), static_cast<int16_t>(gap),
                                   gap_set.quals, gap_set.nquals) != 0;
        if (!negated) {
          if (gap_set.codes[0] && !parser.AllCharsIn(gap_set.codes, gap_codes)) return 0;
          if (gap_set.nquals > 0 && !quals) return 0;
        } else {
          if (parser.AnyCharIn(gap_set.codes, gap_codes)) return 0;
          if (quals) return 0;
        }
      }
      // The gap's end element is consumed here, so both the cursor and the pattern resume after
      // it.
      if (end.at + end.len > i) last = end.at + end.len - 1;
      i = end.at + end.len;
      p = bound.next;
    } else {
      const bool hit = element_matches(parser, e, array[i], static_cast<int16_t>(i), negated);
      if (!hit) return 0;
      last = i++;
      p = next;
    }
    // A '~' negates only the element right after it.
    negated = false;
  }
  return static_cast<int16_t>(last);
}

}  // namespace

int16_t CParser::MatchPattern(in_word** array, char* class_string, int16_t start, int16_t n,
                              const char* pattern) {
  // Missing inputs count as no match.
  if (!array || !class_string || !pattern) return 0;
  if (rule_shortcut()) {
    return match_compiled(*this, compiled_pattern(pattern), array, class_string, start, n);
  }
  return match_text(*this, array, class_string, start, n, pattern);
}

// The main array of words with its class string and count.
int16_t CParser::MatchPatternMain(int16_t start, const char* pattern) {
  return MatchPattern(words, classes, start, count, pattern);
}

// The same test on the second word array.
int16_t CParser::MatchPatternSecond(int16_t start, const char* pattern) {
  return MatchPattern(words2, classes2, start, count2, pattern);
}
