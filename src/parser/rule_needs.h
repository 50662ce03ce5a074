// What a rule needs of a sentence before it can match anywhere, and a summary of the sentence to
// test it against. The rule loop uses both to pass over rules and start positions that cannot
// match, without changing what any table does.
//
// A need is necessary, never sufficient: a rule is passed over only when the sentence lacks a
// class code, or a word text, that every match of its pattern reads. Needs are read with the
// matcher's own element reader, so they follow the pattern language as the matcher does.
#pragma once

#include <cstdint>

#include "parser/code_mask.h"
#include "parser/parser.h"

namespace sl::parser {

// The needs of one pattern. Needs that do not fit are dropped, which only makes the test weaker.
// The fields read for every row that the loop considers come first.
struct RuleNeeds {
  static constexpr int kMaxCodeNeeds = 8;
  static constexpr int kMaxTextNeeds = 4;
  static constexpr int kMaxWordTests = 6;

  CodeMask each;  // some word of the sentence has each of these codes
  int ncodes = 0;
  int ntexts = 0;
  // The tests are the whole pattern: every element is a class code or a set of codes (negated or
  // not), one word each. Where they hold, the match ends `length` - 1 entries after the start.
  bool exact = false;
  // Some test asks for a word's absence from a set, or for a literal: the classes a word had
  // when they were read do not answer it alone.
  bool rechecks = false;
  // The first test asks the word at the start position for a code of `first`.
  bool first_restricted = false;
  int length = 0;
  int ntests = 0;
  CodeMask first;
  uint64_t texts[kMaxTextNeeds] = {};  // for each: some word has this text (folded hash)
  CodeMask codes[kMaxCodeNeeds];       // for each: some word of the sentence has one of these codes
  // What the matcher's tests of the leading elements read, up to the first gap: each of these
  // elements takes one word, so each test looks at a known entry after the start position.
  struct WordTest {
    enum Kind : uint8_t { kIn, kNotIn, kLiteral };
    Kind kind;
    uint8_t offset;                // entry after the start position
    unsigned char literal_letter;  // kLiteral: the literal's first byte, folded
    unsigned char literal_byte;    // kLiteral: as written, for the lower-case form
    uint16_t set = 0;              // kIn, kNotIn: number of `codes` among a table's test sets
    CodeMask codes;                // kIn, kNotIn: the word's class is (not) one of these
  };
  WordTest tests[kMaxWordTests];
};

// Reads the needs of a pattern. A pattern the matcher cannot read needs nothing.
RuleNeeds rule_needs(const char* pattern);

// A byte folded as the literal test compares: a letter by its upper-case form, others as they are.
unsigned char folded(unsigned char c);

// Hash of a word text folded as the parser's literal test compares it: letters by their
// upper-case form, other bytes as they are. Texts that the literal test finds equal hash alike.
uint64_t folded_text_hash(const char* text);

// A number no reading has used yet.
uint64_t next_generation();

// The class codes and word texts of the main array, as the matcher can see them: the `wclass`
// of every word, every byte of the class string, and the texts and lower-case forms of the
// words (or of their group heads). The two parts are read apart: classes change all the time,
// the letters of words do not.
class SentenceSummary {
 public:
  void build_classes(const CParser& p);
  void build_texts(const CParser& p);
  // Whether the classes were read, and the words, their classes, the class string or the count
  // differ from what that reading saw.
  bool classes_differ(const CParser& p) const { return differs(p, 0, kClassStringSize); }
  // The same for the count and entries from .. to - 1 of the words, their classes and the class
  // string; a `to` past the words takes the class string up to its NUL.
  bool differs(const CParser& p, int from, int to) const;
  bool may_have_text(uint64_t hash) const;
  const CodeMask& classes() const { return classes_; }
  // The classes of the words themselves when they were read (not the class string's).
  const CodeMask& word_classes() const { return word_codes_; }
  // The entries whose word had class c when the classes were read: bit k % 64 of word k / 64.
  // Only the sets of the classes in word_classes() are meaningful.
  static constexpr int kPositionWords = (kMaxParseWords + 63) / 64;
  const uint64_t* positions(unsigned char c) const { return positions_[c]; }
  // Words of the position sets that hold entries of the array.
  int position_words() const { return position_words_; }
  // A number that changes at every reading of the classes, unique among all summaries; 0 before
  // the first.
  uint64_t stamp() const { return stamp_; }

 private:
  static constexpr int kTextBits = 2048;
  void add_text(const char* text);

  CodeMask classes_;
  CodeMask word_codes_;
  // What the last reading of the classes saw: the count, the words up to the first null entry
  // (and that null), their classes, and the class string up to and with its NUL. Only the
  // entries that reading wrote are read.
  int count_ = 0;
  int walked_ = 0;  // entries the reading walked
  const in_word* word_at_[kMaxParseWords + 1];
  uint8_t word_classes_[kMaxParseWords];
  int class_string_length_ = -1;  // -1: no class string
  char class_string_[kClassStringSize];
  uint64_t positions_[256][kPositionWords];
  int position_words_ = 0;
  uint64_t stamp_ = 0;
  uint64_t texts_[kTextBits / 64] = {};
};

// What the rule loop's shortcut read of a sentence, kept for the tables of one pass
// (parser/rule_loop.h).
struct SentenceReading {
  SentenceSummary summary;
  bool texts_read = false;  // the texts of the whole sentence are in the summary
};

}  // namespace sl::parser
