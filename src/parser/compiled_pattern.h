// Rule patterns read once into steps, and a matcher over the steps that answers as the pattern
// language reads the text (rule_match.cpp), without reading the text again at every start
// position of every rule: sets become bit masks, runs and texts are cut out once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "parser/code_mask.h"
#include "parser/parser.h"

namespace sl::parser {

// Where a gap ends, by the element after its '>': the first word whose class is in a set (found
// in the class string), the first word that is a literal or holds a label (found in the words),
// or the first place of a run of plain codes in the class string.
struct GapBound {
  enum Kind : uint8_t { kSet, kLiteral, kLabel, kRun };
  Kind kind = kRun;
  CodeMask codes;              // kSet
  std::string text;            // kLiteral; kLabel with ')' appended; kRun: its codes
  const char* next = nullptr;  // the pattern after the element
};

// Reads the element after a gap's '>' at q. False when the pattern ends inside it.
bool read_gap_end(const char* q, GapBound& bound);

// Where the gap that starts at word `from` ends: the first word found at or below `limit` (and
// below n for literals and labels); a run is searched up to the end of the class string.
struct GapEnd {
  int at = 0;   // first word of the element after the gap
  int len = 0;  // words that element takes (1, or the run's length)
};
bool find_gap_end(CParser& p, const GapBound& bound, in_word** array, const char* class_string,
                  int from, int limit, int n, GapEnd& end);

struct PatternStep {
  enum Kind : uint8_t {
    kCode,        // the word's class is `code`
    kSet,         // the word's class is in `codes` (when `has_codes`) and a qualifier holds
    kAnyWord,     // "[$]"
    kLiteral,     // the word (or its group head) is the text
    kLabel,       // the word's (or group head's) translation holds the label
    kProperNoun,  // '@'
    kGap,         // words whose classes are in `codes`, up to the element `end`, which it takes
    kWordThere,   // a trailing '~': a word must stand here; takes none
    kUnreadable,  // the pattern ends inside an element: no match once reached
  };
  Kind kind = kCode;
  bool negated = false;
  bool has_codes = false;  // kSet, kGap: the set names codes
  bool any_words = false;  // kGap: the set begins with '$', so any words pass unread
  unsigned char code = 0;  // kCode
  uint8_t nquals = 0;      // kSet, kGap: qualifiers, from `quals_at` in the pattern's list
  uint16_t quals_at = 0;
  uint16_t at = 0;  // kLiteral, kLabel: the text's place among the pattern's texts (a label
                    // with ')' appended); kGap: the end's among its gap ends
  CodeMask codes;   // kSet, kGap
};

// The steps, and what a few of them name beside their codes.
struct CompiledPattern {
  std::vector<PatternStep> steps;
  std::vector<std::string> texts;
  std::vector<GapBound> ends;
  std::vector<rule_qualifier> quals;
};

CompiledPattern compile_pattern(const char* pattern);

// The index of the last word the pattern matches from `start`, or 0 (as CParser::MatchPattern).
int16_t match_compiled(CParser& p, const CompiledPattern& c, in_word** array,
                       const char* class_string, int start, int n);

// A quick test of where a match can start, by the pattern's first step when that step reads
// the class of one word alone. It says no only where match_compiled answers 0; a loop that tries
// one pattern at every position asks it first.
class PatternStart {
 public:
  explicit PatternStart(const CompiledPattern& c);
  bool may_start(in_word* const* array, int i, int n) const;

 private:
  PatternStep first_;
  bool reads_class_ = false;
};

// The pattern compiled, kept by its address as long as the same text stands there (patterns
// of dictionary entries live in word records that come and go). Valid until the next call.
const CompiledPattern& compiled_pattern(const char* pattern);

}  // namespace sl::parser
