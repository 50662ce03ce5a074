// A rule table read once: every row's pattern compiled, what it needs of a sentence, and the rows
// filed by one need each (their key), so that the rule loop's shortcut tries only the rows and
// start positions where a match is possible. A pass keeps one RuleTable per static table for the
// life of the program; a table built on the fly is read for the run it serves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "parser/compiled_pattern.h"
#include "parser/parser.h"
#include "parser/rule_needs.h"

namespace sl::parser {

// What the shortcut works with while it runs a table, kept with the table so that runs allocate
// nothing.
struct ShortcutState {
  struct Memo {
    uint64_t generation = 0;
    std::vector<int16_t> last;  // per start entry: the matcher's result, or -1
  };
  std::unique_ptr<SentenceSummary> summary;  // made for runs that keep no SentenceReading
  std::vector<uint64_t> text_candidates;     // rows whose key text the sentence may have
  std::vector<uint64_t> candidates;          // rows whose key need the sentence meets
  std::vector<Memo> memos;
  // Per code set of the rows' word tests: the entries whose word has a class of the set, read
  // when `mask_stamp` equals the summary's stamp (sentences of up to 64 words).
  std::vector<uint64_t> mask_entries;
  std::vector<uint64_t> mask_stamp;
  bool in_use = false;
};

// What the loop reads of a row at every sentence: its needs (parser/rule_needs.h), packed. The
// code sets, texts and word tests of the rows sit in pools of the table, each row's together.
struct RowGate {
  static constexpr uint16_t kNoSet = 0xFFFF;
  // A word test; a code set is named by its number among the table's test sets.
  struct Test {
    RuleNeeds::WordTest::Kind kind;
    uint8_t offset;
    unsigned char literal_letter;
    unsigned char literal_byte;
    uint16_t set;
  };

  CodeMask each;
  uint32_t codes_at = 0;  // the row's code sets in the pool
  uint32_t texts_at = 0;
  uint32_t tests_at = 0;
  uint16_t first = kNoSet;  // the set of a first test that asks the start word for a code
  uint8_t ncodes = 0;
  uint8_t ntexts = 0;
  uint8_t ntests = 0;
  uint8_t length = 0;
  bool exact = false;
  bool rechecks = false;
};

class RuleTable {
 public:
  // Reads the rows up to the record with a null pattern. The rows must stay as they are while
  // the table is used.
  explicit RuleTable(const parse_rule* rows);

  const parse_rule* rows() const { return rows_; }
  size_t size() const { return size_; }
  const RowGate& gate(size_t row) const { return gates_[row]; }
  const RowGate::Test* tests(const RowGate& g) const { return &tests_[g.tests_at]; }
  const CompiledPattern& pattern(size_t row) const { return patterns_[row]; }
  // A row without codes and action changes nothing wherever it matches.
  bool idle(size_t row) const { return idle_[row] != 0; }
  // Rows whose pattern text other rows repeat share a slot of remembered match results; -1 for
  // the others (and for patterns that read labels or grammar bits, which cases change).
  int memo_slot(size_t row) const { return memo_slot_[row]; }
  int memo_slots() const { return memo_slots_; }
  // Some row needs a word text of the sentence.
  bool needs_texts() const { return needs_texts_; }
  // The code sets of the word tests, by number.
  const std::vector<CodeMask>& test_sets() const { return test_sets_; }

  // False when the sentence lacks something every match of the row needs.
  bool may_match(const SentenceSummary& s, const RowGate& g) const;
  // Whether a match of the row can start at entry i of an array of n words.
  bool may_start(const RowGate& g, in_word* const* words, int i, int n) const {
    if (i >= n || !words[i]) return false;
    // Most words fail the first test; the others are asked the rest.
    if (g.first != RowGate::kNoSet && !test_sets_[g.first].has(words[i]->wclass)) return false;
    return tests_hold(g, words, i, n);
  }

  // The rows whose key text the summary may have.
  void text_candidates(const SentenceSummary& s, std::vector<uint64_t>& out) const;
  // The rows the summary allows: those of its codes, those of the given text candidates and
  // those without a key, where some word passes the row's first test.
  void candidates(const SentenceSummary& s, const std::vector<uint64_t>& by_text,
                  std::vector<uint64_t>& out) const;

  // The state of a run, made at the first run; null while another run of this table uses it.
  ShortcutState* take_state();
  void give_back_state();

 private:
  void file_row(size_t row, const RuleNeeds& n);
  void pack(const RuleNeeds& n);
  void share_memo_slots();
  bool tests_hold(const RowGate& g, in_word* const* words, int i, int n) const;

  const parse_rule* rows_;
  size_t size_ = 0;
  size_t words_ = 0;  // 64-row words of the row sets
  std::vector<CompiledPattern> patterns_;
  std::vector<RowGate> gates_;
  std::vector<CodeMask> codes_;
  std::vector<uint64_t> texts_;
  std::vector<RowGate::Test> tests_;
  std::vector<uint8_t> idle_;  // bytes: read for every row the loop judges
  std::vector<int> memo_slot_;
  int memo_slots_ = 0;
  bool needs_texts_ = false;
  std::vector<CodeMask> test_sets_;
  std::vector<uint64_t> by_code_;  // 256 sets of rows, `words_` words each
  std::vector<uint64_t> by_text_;
  std::vector<uint64_t> unkeyed_;
  std::vector<uint64_t> by_first_;   // 256 sets: the rows whose first test takes the code
  std::vector<uint64_t> any_first_;  // the rows whose first test asks for no class
  CodeMask keyed_codes_;             // the codes whose set in `by_code_` holds a row
  CodeMask first_codes_;             // the same for `by_first_`
  std::unique_ptr<ShortcutState> state_;
};

// The table of a static array of rows, read at its first use: known by the array itself, never by
// an address that another table may take later.
template <const parse_rule* Rows>
RuleTable& table_of() {
  static RuleTable table(Rows);
  return table;
}

}  // namespace sl::parser
