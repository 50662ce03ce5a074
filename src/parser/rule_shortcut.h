// The rule loop's shortcut: it passes over rules and start positions that cannot match, judged
// by what each pattern needs of the sentence (parser/rule_needs.h), without changing what a
// table does.
//
// What it reads of the sentence it reads again on its own: the classes after every rule that
// acted (a case or the codes ran) and after every rebuild, the word texts at the start of a
// table and whenever a case made the array longer. Cases therefore write classes and fields
// straight into the records, blank, move and swap words as they like. The one thing the
// shortcut does not see is a case giving a word new letters (other than a change of letter
// case) or a new lower-case form without adding a word.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "parser/parser.h"
#include "parser/rule_needs.h"

namespace sl::parser {

// A number no run has used yet: remembered results of earlier generations are not read.
uint64_t next_generation();

// What a run of a table works with, kept with the table so that runs allocate nothing.
struct ShortcutState {
  struct Memo {
    uint64_t generation = 0;
    std::vector<int16_t> last;  // per start entry: the matcher's result, or -1
  };
  SentenceSummary summary;
  std::vector<uint64_t> text_candidates;  // rules whose key text the sentence may have
  std::vector<uint64_t> candidates;       // rules whose key need the sentence meets
  std::vector<Memo> memos;
  bool in_use = false;
};

// The needs of every rule of a table, read once per rule, and the rules filed by one need each
// (their key): a code that the sentence must have, or a text. A row is read again when it holds
// another pattern than before (tables built on the fly in tests).
class TableNeeds {
 public:
  TableNeeds(CParser& p, const parse_rule* table);
  const parse_rule* table() const { return table_; }
  size_t size() const { return size_; }
  const RuleNeeds& at(size_t row) const { return needs_[row]; }
  // A row without codes and action changes nothing wherever it matches.
  bool idle(size_t row) const { return idle_[row]; }
  // Whether the row still holds the pattern its needs were read from.
  bool current(size_t row) const { return patterns_[row] == table_[row].pattern; }
  void read(CParser& p, size_t row);
  // Rows whose pattern text other rows repeat share a slot of remembered match results; -1 for
  // the others (and for patterns that read labels or grammar bits, which cases change).
  int memo_slot(size_t row) const { return memo_slot_[row]; }
  int memo_slots() const { return memo_slots_; }
  ShortcutState& state() { return state_; }

  // The rules whose key text the summary may have.
  void text_candidates(const SentenceSummary& s, std::vector<uint64_t>& out) const;
  // The rules the summary allows: those of its codes, those of the given text candidates and
  // those without a key.
  void candidates(const SentenceSummary& s, const std::vector<uint64_t>& by_text,
                  std::vector<uint64_t>& out) const;

 private:
  void clear_key(size_t row);

  const parse_rule* table_;
  size_t size_ = 0;
  size_t words_ = 0;
  std::vector<const char*> patterns_;
  std::vector<RuleNeeds> needs_;
  ShortcutState state_;
  std::vector<bool> idle_;
  std::vector<int> memo_slot_;
  int memo_slots_ = 0;
  std::vector<uint64_t> by_code_;  // 256 sets of rules, `words_` words each
  std::vector<uint64_t> by_text_;
  std::vector<uint64_t> unkeyed_;
};

class RuleShortcut {
 public:
  // Inactive (every rule and position is tried) when the shortcut is switched off, and for a run
  // of a table inside a run of the same table.
  RuleShortcut(CParser& p, const parse_rule* table, bool on);
  ~RuleShortcut();
  RuleShortcut(const RuleShortcut&) = delete;
  RuleShortcut& operator=(const RuleShortcut&) = delete;

  // The needs of the rule when it may match in the sentence as it stands; null when it cannot
  // (*skip is set) or when the shortcut does not judge it (inactive, or a row past the table's
  // first length).
  const RuleNeeds* judge(const parse_rule* rule, bool* skip) {
    *skip = false;
    if (!table_) return nullptr;
    const size_t row = static_cast<size_t>(rule - table_->table());
    if (row >= table_->size()) return nullptr;
    if (classes_stale_ || texts_stale_) refresh();
    const RuleNeeds& n = table_->at(row);
    if (table_->idle(row)) {
      // Its matches only clear the changed flag, which matters while a rebuild waits for it.
      *skip = !p_.changed || !st_->summary.may_match(n);
    } else {
      *skip = ((st_->candidates[row / 64] >> (row % 64)) & 1) == 0 || !st_->summary.may_match(n);
    }
    return *skip ? nullptr : &n;
  }

  // The first rule at or after `rule` that the candidates allow (the end record when none). Rules
  // passed over this way are not judged one by one; the caller only does so while nothing waits
  // for a rebuild after a rule.
  const parse_rule* next_candidate(const parse_rule* rule) {
    if (!table_) return rule;
    const size_t row = static_cast<size_t>(rule - table_->table());
    if (row >= table_->size()) return rule;
    if (classes_stale_ || texts_stale_) refresh();
    size_t w = row / 64;
    uint64_t bits = st_->candidates[w] & (~uint64_t{0} << (row % 64));
    while (!bits && ++w < st_->candidates.size()) bits = st_->candidates[w];
    if (!bits) return table_->table() + table_->size();
    return table_->table() + w * 64 + static_cast<size_t>(std::countr_zero(bits));
  }

  // Entries where a match of the rule can start, by its first test, as the classes were read
  // before the rule's scan: bit k % 64 of word k / 64. All entries when the first test asks
  // nothing of the word's class.
  using Starts = std::array<uint64_t, SentenceSummary::kPositionWords>;
  Starts starts(const RuleNeeds& n) const;

  // The first entry at or after i, below bound, where a match of the rule can start; bound when
  // there is none. Until the rule acts in its scan (`acted`), `starts` hold; afterwards the
  // words are read themselves.
  int next_start(const RuleNeeds& n, const Starts& starts, int i, int bound, bool acted) const {
    for (; i < bound; ++i) {
      if (!acted) {
        size_t w = static_cast<size_t>(i) / 64;
        uint64_t rest = starts[w] & (~uint64_t{0} << (i % 64));
        while (!rest && ++w < starts.size()) rest = starts[w];
        if (!rest) return bound;
        i = static_cast<int>(w * 64) + std::countr_zero(rest);
        if (i >= bound) return bound;
      }
      if (n.may_start(p_.words, i, p_.count)) return i;
    }
    return bound;
  }

  // The result of the rule's pattern at entry i, when a rule of the same pattern was tried there
  // since the sentence last changed; -1 when it is not known.
  int recall(const parse_rule* rule, int i) const {
    const int slot = slot_of(rule);
    if (slot < 0 || i >= kMaxParseWords) return -1;
    const ShortcutState::Memo& m = st_->memos[static_cast<size_t>(slot)];
    if (m.generation != generation_ || static_cast<size_t>(i) >= m.last.size()) return -1;
    return m.last[static_cast<size_t>(i)];
  }
  void remember(const parse_rule* rule, int i, int m) {
    const int slot = slot_of(rule);
    if (slot < 0 || i >= kMaxParseWords) return;
    ShortcutState::Memo& memo = st_->memos[static_cast<size_t>(slot)];
    if (memo.generation != generation_) {
      memo.generation = generation_;
      memo.last.assign(static_cast<size_t>(p_.count) + 1, -1);
    }
    if (static_cast<size_t>(i) >= memo.last.size()) return;
    memo.last[i] = static_cast<int16_t>(m);
  }

  // What a match reads of the words: their records, classes and group heads, the class string
  // and the count. Taken before and after a case or the codes, it tells whether they changed
  // the sentence: most cases test and change nothing, and what the shortcut read stays good.
  // The value taken after one match serves as the one before the next while nothing else ran.
  uint64_t fingerprint_before() {
    if (!fingerprint_known_) last_fingerprint_ = fingerprint();
    fingerprint_known_ = true;
    return last_fingerprint_;
  }
  // After a case or the codes: whether the sentence changed.
  bool changed_since(uint64_t before) {
    if (!table_) return true;
    last_fingerprint_ = fingerprint();
    fingerprint_known_ = true;
    if (last_fingerprint_ == before) return false;
    classes_stale_ = true;
    generation_ = next_generation();
    return true;
  }
  void array_rebuilt() {
    classes_stale_ = true;
    fingerprint_known_ = false;
    generation_ = next_generation();
  }
  void array_grew() {
    texts_stale_ = true;
    fingerprint_known_ = false;
    generation_ = next_generation();
  }

 private:
  uint64_t fingerprint() const;

  void refresh();
  int slot_of(const parse_rule* rule) const {
    if (!table_) return -1;
    const size_t row = static_cast<size_t>(rule - table_->table());
    return row < table_->size() ? table_->memo_slot(row) : -1;
  }

  CParser& p_;
  TableNeeds* table_ = nullptr;
  ShortcutState* st_ = nullptr;
  bool classes_stale_ = true;
  bool texts_stale_ = true;
  uint64_t generation_ = 0;
  uint64_t last_fingerprint_ = 0;
  bool fingerprint_known_ = false;
};

}  // namespace sl::parser
