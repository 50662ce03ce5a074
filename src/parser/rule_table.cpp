#include "parser/rule_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>

#include "parser/rule_words.h"

namespace sl::parser {
namespace {

// Tables of more rows are filtered by their keys alone beyond this many 64-row words.
constexpr size_t kMaxRowWords = 32;

// Class codes by the share of sentences that have them, the most first, as English text goes;
// other codes are rarer still. A row is filed under the rarest of its needs, so that it is a
// candidate for as few sentences as may be; which key it gets changes nothing else.
constexpr char kCodesByUse[] = "*NPVCA,TRZXDUSJKOG()Y\"HQF&E-I/d;M:WpL'";
// Codes at least this rare make better keys than a word text.
constexpr int kRareCode = 22;  // 'H'

int rarity(unsigned char c) {
  const char* at = c ? std::strchr(kCodesByUse, c) : nullptr;
  return at ? static_cast<int>(at - kCodesByUse) : static_cast<int>(sizeof kCodesByUse);
}

// The rarest of a row's single codes (-1 for none) and the code set whose most used code is the
// rarest (-1 for none), with their rarities.
struct Key {
  int code = -1;
  int code_rarity = -1;
  int set = -1;
  int set_rarity = -1;
};

Key key_of(const RuleNeeds& n) {
  Key k;
  n.each.each([&](unsigned char c) {
    if (rarity(c) > k.code_rarity) {
      k.code = c;
      k.code_rarity = rarity(c);
    }
  });
  for (int s = 0; s < n.ncodes; ++s) {
    int least = static_cast<int>(sizeof kCodesByUse);
    n.codes[s].each([&](unsigned char c) { least = std::min(least, rarity(c)); });
    if (least > k.set_rarity) {
      k.set = s;
      k.set_rarity = least;
    }
  }
  return k;
}

}  // namespace

RuleTable::RuleTable(const parse_rule* rows) : rows_(rows) {
  while (rows && rows[size_].pattern) ++size_;
  words_ = (size_ + 63) / 64;
  patterns_.reserve(size_);
  gates_.reserve(size_);
  by_code_.assign(256 * words_, 0);
  by_text_.assign(words_, 0);
  unkeyed_.assign(words_, 0);
  by_first_.assign(256 * words_, 0);
  any_first_.assign(words_, 0);
  idle_.assign(size_, 0);
  std::map<std::array<uint64_t, 4>, uint16_t> sets;  // the test sets by their codes
  for (size_t row = 0; row < size_; ++row) {
    patterns_.push_back(compile_pattern(rows[row].pattern));
    const RuleNeeds n = rule_needs(rows[row].pattern);
    if (n.ntexts > 0) needs_texts_ = true;
    file_row(row, n);
    pack(n);
    RowGate& g = gates_.back();
    for (int k = 0; k < n.ntests; ++k) {
      const RuleNeeds::WordTest& t = n.tests[k];
      RowGate::Test& packed = tests_[g.tests_at + static_cast<uint32_t>(k)];
      if (t.kind == RuleNeeds::WordTest::kLiteral) continue;
      const std::array<uint64_t, 4> bits{t.codes.bits[0], t.codes.bits[1], t.codes.bits[2],
                                         t.codes.bits[3]};
      const auto [at, fresh] = sets.emplace(bits, static_cast<uint16_t>(test_sets_.size()));
      if (fresh) test_sets_.push_back(t.codes);
      packed.set = at->second;
      if (k == 0 && n.first_restricted) g.first = at->second;
    }
  }
  share_memo_slots();
  // Most codes file no row: a sentence's classes are asked only for those that do.
  for (unsigned c = 0; c < 256; ++c) {
    const auto filed = [&](const std::vector<uint64_t>& sets) {
      return std::any_of(sets.begin() + c * words_, sets.begin() + (c + 1) * words_,
                         [](uint64_t w) { return w != 0; });
    };
    if (filed(by_code_)) keyed_codes_.add(static_cast<unsigned char>(c));
    if (filed(by_first_)) first_codes_.add(static_cast<unsigned char>(c));
  }
}

void RuleTable::file_row(size_t row, const RuleNeeds& n) {
  const uint64_t bit = uint64_t{1} << (row % 64);
  const size_t w = row / 64;
  const Key key = key_of(n);
  idle_[row] = rows_[row].action == 0 && rows_[row].codes == nullptr ? 1 : 0;
  if (idle_[row]) {
    // never a candidate: the loop passes over it while nothing waits for a rebuild
  } else if (n.ntexts > 0 && std::max(key.code_rarity, key.set_rarity) < kRareCode) {
    by_text_[w] |= bit;
  } else if (key.code >= 0 && key.code_rarity >= key.set_rarity) {
    by_code_[static_cast<size_t>(key.code) * words_ + w] |= bit;
  } else if (key.set >= 0) {
    n.codes[key.set].each([&](unsigned char c) { by_code_[c * words_ + w] |= bit; });
  } else {
    unkeyed_[w] |= bit;
  }
  if (n.first_restricted) {
    n.first.each([&](unsigned char c) { by_first_[c * words_ + w] |= bit; });
  } else {
    any_first_[w] |= bit;
  }
}

// Packs the row's needs into its gate and the pools. Test sets are numbered by the caller.
void RuleTable::pack(const RuleNeeds& n) {
  RowGate& g = gates_.emplace_back();
  g.each = n.each;
  g.codes_at = static_cast<uint32_t>(codes_.size());
  g.ncodes = static_cast<uint8_t>(n.ncodes);
  codes_.insert(codes_.end(), n.codes, n.codes + n.ncodes);
  g.texts_at = static_cast<uint32_t>(texts_.size());
  g.ntexts = static_cast<uint8_t>(n.ntexts);
  texts_.insert(texts_.end(), n.texts, n.texts + n.ntexts);
  g.tests_at = static_cast<uint32_t>(tests_.size());
  g.ntests = static_cast<uint8_t>(n.ntests);
  for (int k = 0; k < n.ntests; ++k) {
    const RuleNeeds::WordTest& t = n.tests[k];
    tests_.push_back({t.kind, t.offset, t.literal_letter, t.literal_byte, RowGate::kNoSet});
  }
  g.length = static_cast<uint8_t>(n.length);
  g.exact = n.exact;
  g.rechecks = n.rechecks;
}

bool RuleTable::may_match(const SentenceSummary& s, const RowGate& g) const {
  if (!s.classes().holds_all(g.each)) return false;
  for (uint32_t k = 0; k < g.ncodes; ++k) {
    if (!s.classes().meets(codes_[g.codes_at + k])) return false;
  }
  for (uint32_t k = 0; k < g.ntexts; ++k) {
    if (!s.may_have_text(texts_[g.texts_at + k])) return false;
  }
  return true;
}

bool RuleTable::tests_hold(const RowGate& g, in_word* const* words, int i, int n) const {
  const RowGate::Test* tests = &tests_[g.tests_at];
  for (int k = 0; k < g.ntests; ++k) {
    const RowGate::Test& t = tests[k];
    const int at = i + t.offset;
    const in_word* w = at < n ? words[at] : nullptr;
    if (!w) return false;
    switch (t.kind) {
      case RuleNeeds::WordTest::kIn:
        if (!test_sets_[t.set].has(w->wclass)) return false;
        break;
      case RuleNeeds::WordTest::kNotIn:
        if (test_sets_[t.set].has(w->wclass)) return false;
        break;
      case RuleNeeds::WordTest::kLiteral: {
        const in_word* x = text_target(w);
        const bool lower_may =
            x->lower && static_cast<unsigned char>(x->lower[0]) == t.literal_byte;
        if (folded(static_cast<unsigned char>(x->text[0])) != t.literal_letter && !lower_may) {
          return false;
        }
        break;
      }
    }
  }
  return true;
}

// Rows that repeat the text of an earlier row share its slot.
void RuleTable::share_memo_slots() {
  memo_slot_.assign(size_, -1);
  std::unordered_map<std::string_view, size_t> first_row;
  for (size_t row = 0; row < size_; ++row) {
    const std::string_view text(rows_[row].pattern);
    if (text.find_first_of("!@") != std::string_view::npos) continue;
    const auto [at, fresh] = first_row.emplace(text, row);
    if (fresh) continue;
    if (memo_slot_[at->second] < 0) memo_slot_[at->second] = memo_slots_++;
    memo_slot_[row] = memo_slot_[at->second];
  }
}

void RuleTable::text_candidates(const SentenceSummary& s, std::vector<uint64_t>& out) const {
  out.assign(words_, 0);
  for (size_t w = 0; w < words_; ++w) {
    for (uint64_t b = by_text_[w]; b; b &= b - 1) {
      const size_t row = w * 64 + static_cast<size_t>(std::countr_zero(b));
      if (s.may_have_text(texts_[gates_[row].texts_at])) out[w] |= uint64_t{1} << (row % 64);
    }
  }
}

void RuleTable::candidates(const SentenceSummary& s, const std::vector<uint64_t>& by_text,
                           std::vector<uint64_t>& out) const {
  out.resize(words_);
  for (size_t w = 0; w < words_; ++w) out[w] = unkeyed_[w] | by_text[w];
  (s.classes() & keyed_codes_).each([&](unsigned char c) {
    const uint64_t* rows = &by_code_[c * words_];
    for (size_t w = 0; w < words_; ++w) out[w] |= rows[w];
  });
  // The first test reads the classes of the words themselves.
  uint64_t first[kMaxRowWords];
  const size_t words = std::min(words_, kMaxRowWords);
  for (size_t w = 0; w < words; ++w) first[w] = any_first_[w];
  (s.word_classes() & first_codes_).each([&](unsigned char c) {
    const uint64_t* rows = &by_first_[c * words_];
    for (size_t w = 0; w < words; ++w) first[w] |= rows[w];
  });
  for (size_t w = 0; w < words; ++w) out[w] &= first[w];
}

ShortcutState* RuleTable::take_state() {
  if (!state_) {
    state_ = std::make_unique<ShortcutState>();
    state_->memos.resize(static_cast<size_t>(memo_slots_));
    state_->mask_entries.assign(test_sets_.size(), 0);
    state_->mask_stamp.assign(test_sets_.size(), 0);
  }
  if (state_->in_use) return nullptr;
  state_->in_use = true;
  return state_.get();
}

void RuleTable::give_back_state() {
  if (state_) state_->in_use = false;
}

}  // namespace sl::parser
