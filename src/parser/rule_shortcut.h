// The rule loop's shortcut: it passes over rows and start positions that cannot match, judged by
// what each pattern needs of the sentence (parser/rule_needs.h), and matches by the compiled
// patterns of the table (parser/rule_table.h), without changing what a table does.
//
// What it reads of the sentence it reads again on its own: the classes after every scan of a
// rule in which a case or the codes ran and changed the sentence, and after every rebuild; the
// word texts at the start of a table and whenever a case made the array longer. From the first
// case or codes of a scan on, it reads the words themselves at each start position. Cases
// therefore write classes and fields straight into the records, blank, move and swap words as
// they like. What the shortcut does not see is a case giving a word new letters (other than a
// change of letter case), a new lower-case form or a new group head without adding a word.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "parser/parser.h"
#include "parser/rule_needs.h"
#include "parser/rule_table.h"

namespace sl::parser {

class RuleShortcut {
 public:
  // Inactive (every row and position is tried) when the shortcut is switched off, and for a run
  // of a table inside a run of the same table. What it reads of the sentence goes into the
  // reading when one is given (which may hold what an earlier table read), else into the table's
  // own summary.
  RuleShortcut(CParser& p, RuleTable& table, bool on, SentenceReading* reading);
  ~RuleShortcut();
  RuleShortcut(const RuleShortcut&) = delete;
  RuleShortcut& operator=(const RuleShortcut&) = delete;

  bool active() const { return st_ != nullptr; }

  // The first row at or after `row` that the candidates allow (the table's size when none). Rows
  // passed over this way are not judged one by one; the caller only does so while nothing waits
  // for a rebuild after a rule.
  size_t next_candidate(size_t row) {
    if (stale_) refresh();
    size_t w = row / 64;
    uint64_t bits = st_->candidates[w] & (~uint64_t{0} << (row % 64));
    while (!bits && ++w < st_->candidates.size()) bits = st_->candidates[w];
    if (!bits) return table_.size();
    return w * 64 + static_cast<size_t>(std::countr_zero(bits));
  }

  // The needs of the row when it may match in the sentence as it stands; null when it cannot.
  const RowGate* judge(size_t row) {
    if (stale_) refresh();
    if (table_.idle(row)) {
      // Its matches only clear the changed flag, which matters while a rebuild waits for it.
      if (!p_.changed) return nullptr;
    } else if (((st_->candidates[row / 64] >> (row % 64)) & 1) == 0) {
      return nullptr;
    }
    const RowGate& g = table_.gate(row);
    return table_.may_match(*summary_, g) ? &g : nullptr;
  }

  // Entries where a match of the rule can start, by its tests of classes, as the classes were
  // read before the rule's scan: bit k % 64 of word k / 64.
  using Starts = std::array<uint64_t, SentenceSummary::kPositionWords>;
  Starts starts(const RowGate& g);

  // The first entry at or after i, below bound, where a match of the rule can start; bound when
  // there is none. Until a case or the codes ran in the rule's scan, `starts` hold; afterwards
  // (`read_words`) the words are read themselves.
  int next_start(const RowGate& g, const Starts& starts, int i, int bound, bool read_words) const {
    for (; i < bound; ++i) {
      if (!read_words) {
        size_t w = static_cast<size_t>(i) / 64;
        uint64_t rest = starts[w] & (~uint64_t{0} << (i % 64));
        if (!rest) {
          // Only the words that hold entries below the bound: most sentences fill one.
          const size_t last = std::min(static_cast<size_t>(bound - 1) / 64, starts.size() - 1);
          while (!rest && ++w <= last) rest = starts[w];
          if (!rest) return bound;
        }
        i = static_cast<int>(w * 64) + std::countr_zero(rest);
        if (i >= bound) return bound;
        if (!g.rechecks || table_.may_start(g, p_.words, i, p_.count)) return i;
      } else if (table_.may_start(g, p_.words, i, p_.count)) {
        return i;
      }
    }
    return bound;
  }

  // The result of the row's pattern at entry i, when a row of the same pattern was tried there
  // since the sentence last changed; -1 when it is not known.
  int recall(size_t row, int i) const {
    const int slot = table_.memo_slot(row);
    if (slot < 0 || i >= kMaxParseWords) return -1;
    const ShortcutState::Memo& m = st_->memos[static_cast<size_t>(slot)];
    if (m.generation != generation_ || static_cast<size_t>(i) >= m.last.size()) return -1;
    return m.last[static_cast<size_t>(i)];
  }
  void remember(size_t row, int i, int m) {
    const int slot = table_.memo_slot(row);
    if (slot < 0 || i >= kMaxParseWords) return;
    ShortcutState::Memo& memo = st_->memos[static_cast<size_t>(slot)];
    if (memo.generation != generation_) {
      memo.generation = generation_;
      memo.last.assign(static_cast<size_t>(p_.count) + 1, -1);
    }
    if (static_cast<size_t>(i) >= memo.last.size()) return;
    memo.last[static_cast<size_t>(i)] = static_cast<int16_t>(m);
  }

  // After a rule's scan in which cases or the codes ran: whether they changed what a match
  // reads of the words (their records and classes, the class string, the count) since the
  // shortcut read the sentence; when they did, it is read again before the next rule. Most cases
  // test and leave the words as they are. changed_before(to) asks only of the entries before
  // `to`, for a scan that knows the rest to be as read.
  bool changed() { return changed_before(kClassStringSize); }
  bool changed_before(int to) {
    if (!summary_->differs(p_, 0, to)) return false;
    mark_changed();
    return true;
  }
  void mark_changed() {
    stale_ |= kClasses;
    generation_ = next_generation();
  }
  // Whether what a match from entry `from` on reads differs from what the shortcut read.
  bool tail_changed(int from) const { return summary_->differs(p_, from, kClassStringSize); }

  void array_rebuilt() {
    stale_ |= kClasses;
    generation_ = next_generation();
  }
  void array_grew() {
    stale_ |= kTexts | kClasses;
    generation_ = next_generation();
  }

 private:
  void refresh();
  uint64_t entries_of_set(uint16_t set);

  // What is read again before the next row is judged.
  enum Stale : uint8_t {
    kTexts = 1,           // the texts of the words
    kClasses = 2,         // the classes of the words and the class string
    kTextCandidates = 4,  // the rows whose key text the texts may have
    kCandidates = 8,      // the rows the summary allows
  };

  CParser& p_;
  RuleTable& table_;
  ShortcutState* st_ = nullptr;
  SentenceReading* reading_ = nullptr;
  SentenceSummary* summary_ = nullptr;
  uint8_t stale_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace sl::parser
