// What a rule needs of a sentence before it can match anywhere, and a summary of the sentence to
// test it against. The rule loop uses both to pass over rules and start positions that cannot
// match, without changing what any table does.
//
// A need is necessary, never sufficient: a rule is passed over only when the sentence lacks a
// class code, or a word text, that every match of its pattern reads. Needs are read with the
// matcher's own element reader, so they follow the pattern language as the matcher does.
#pragma once

#include <cstdint>

#include "parser/parser.h"

namespace sl::parser {

// A set of class codes, one bit per byte value.
struct CodeMask {
  uint64_t bits[4] = {};

  void add(unsigned char c) { bits[c >> 6] |= uint64_t{1} << (c & 63); }
  void add_all(const char* codes) {
    for (; *codes; ++codes) add(static_cast<unsigned char>(*codes));
  }
  bool has(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
  bool meets(const CodeMask& o) const {
    return ((bits[0] & o.bits[0]) | (bits[1] & o.bits[1]) | (bits[2] & o.bits[2]) |
            (bits[3] & o.bits[3])) != 0;
  }
};

// The needs of one pattern. Needs that do not fit are dropped, which only makes the test weaker.
struct RuleNeeds {
  static constexpr int kMaxCodeNeeds = 8;
  static constexpr int kMaxTextNeeds = 4;

  CodeMask codes[kMaxCodeNeeds];  // for each: some word of the sentence has one of these codes
  int ncodes = 0;
  uint64_t texts[kMaxTextNeeds] = {};  // for each: some word has this text (folded hash)
  int ntexts = 0;
  bool first_restricted = false;  // the word at the start position must have a code of `first`
  CodeMask first;

  // Whether the word at a start position can begin a match: what the matcher's first test reads.
  bool may_start(const in_word* w) const {
    return w && (!first_restricted || first.has(w->wclass));
  }
};

// Reads the needs of a pattern. A pattern the matcher cannot read needs nothing.
RuleNeeds rule_needs(CStrLex& lexer, const char* pattern);

// Hash of a word text folded as the parser's literal test compares it: letters by their
// upper-case form, other bytes as they are. Texts that the literal test finds equal hash alike.
uint64_t folded_text_hash(const char* text);

// The class codes and word texts of the main array, as the matcher can see them: the `wclass`
// of every word, every byte of the class string, and the texts and lower-case forms of the
// words (or of their group heads).
class SentenceSummary {
 public:
  void build(const CParser& p);
  // False when the sentence lacks something every match of the rule needs.
  bool may_match(const RuleNeeds& n) const;

 private:
  static constexpr int kTextBits = 2048;
  void add_text(const char* text);
  bool may_have_text(uint64_t hash) const;

  CodeMask classes_;
  uint64_t texts_[kTextBits / 64] = {};
};

}  // namespace sl::parser
