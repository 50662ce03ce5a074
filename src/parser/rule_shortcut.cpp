#include "parser/rule_shortcut.h"

#include <cstring>
#include <list>
#include <string_view>
#include <unordered_map>

namespace sl::parser {
namespace {

// Codes that nearly every sentence has make poor keys.
bool common(unsigned char c) { return c == '*' || c == 'N' || c == 'V' || c == 'T'; }

TableNeeds& needs_of(CParser& p, const parse_rule* table) {
  static std::list<TableNeeds> known;  // stable addresses: a loop keeps its entry
  for (TableNeeds& k : known) {
    if (k.table() == table) return k;
  }
  return known.emplace_back(p, table);
}

}  // namespace

TableNeeds::TableNeeds(CParser& p, const parse_rule* table) : table_(table) {
  while (table[size_].pattern) ++size_;
  words_ = (size_ + 63) / 64;
  patterns_.assign(size_, nullptr);
  needs_.resize(size_);
  by_code_.assign(256 * words_, 0);
  by_text_.assign(words_, 0);
  unkeyed_.assign(words_, 0);
  memo_slot_.assign(size_, -1);
  idle_.assign(size_, false);
  for (size_t row = 0; row < size_; ++row) read(p, row);
  // Rows that repeat the text of an earlier row share its slot.
  std::unordered_map<std::string_view, size_t> first_row;
  for (size_t row = 0; row < size_; ++row) {
    const std::string_view text(table[row].pattern);
    if (text.find_first_of("!@") != std::string_view::npos) continue;
    const auto [at, fresh] = first_row.emplace(text, row);
    if (fresh) continue;
    if (memo_slot_[at->second] < 0) memo_slot_[at->second] = memo_slots_++;
    memo_slot_[row] = memo_slot_[at->second];
  }
}

void TableNeeds::read(CParser& p, size_t row) {
  clear_key(row);
  if (patterns_[row]) memo_slot_[row] = -1;  // read again: another pattern now
  patterns_[row] = table_[row].pattern;
  needs_[row] = rule_needs(p.lexer, patterns_[row]);
  const RuleNeeds& n = needs_[row];
  const uint64_t bit = uint64_t{1} << (row % 64);
  const size_t w = row / 64;
  int key = -1;
  n.each.each([&](unsigned char c) {
    if (key < 0 || (common(static_cast<unsigned char>(key)) && !common(c))) key = c;
  });
  idle_[row] = table_[row].action == 0 && table_[row].codes == nullptr;
  if (idle_[row]) {
    // never a candidate: the loop passes over it while nothing waits for a rebuild
  } else if (key >= 0) {
    by_code_[static_cast<size_t>(key) * words_ + w] |= bit;
  } else if (n.ncodes > 0) {
    n.codes[0].each([&](unsigned char c) { by_code_[c * words_ + w] |= bit; });
  } else if (n.ntexts > 0) {
    by_text_[w] |= bit;
  } else {
    unkeyed_[w] |= bit;
  }
}

void TableNeeds::clear_key(size_t row) {
  const uint64_t keep = ~(uint64_t{1} << (row % 64));
  const size_t w = row / 64;
  for (size_t c = 0; c < 256; ++c) by_code_[c * words_ + w] &= keep;
  by_text_[w] &= keep;
  unkeyed_[w] &= keep;
}

void TableNeeds::text_candidates(const SentenceSummary& s, std::vector<uint64_t>& out) const {
  out.assign(words_, 0);
  for (size_t w = 0; w < words_; ++w) {
    for (uint64_t b = by_text_[w]; b; b &= b - 1) {
      const size_t row = w * 64 + static_cast<size_t>(std::countr_zero(b));
      if (s.may_have_text(needs_[row].texts[0])) out[w] |= uint64_t{1} << (row % 64);
    }
  }
}

void TableNeeds::candidates(const SentenceSummary& s, const std::vector<uint64_t>& by_text,
                            std::vector<uint64_t>& out) const {
  out.resize(words_);
  for (size_t w = 0; w < words_; ++w) out[w] = unkeyed_[w] | by_text[w];
  s.classes().each([&](unsigned char c) {
    const uint64_t* rules = &by_code_[c * words_];
    for (size_t w = 0; w < words_; ++w) out[w] |= rules[w];
  });
}

uint64_t next_generation() {
  static uint64_t generation = 0;
  return ++generation;
}

RuleShortcut::RuleShortcut(CParser& p, const parse_rule* table, bool on) : p_(p) {
  if (!on || !table) return;
  TableNeeds& t = needs_of(p, table);
  if (t.state().in_use) return;
  // Rows that hold another pattern than when they were read (tables built on the fly) are read
  // again before the candidates are made.
  for (size_t row = 0; row < t.size(); ++row) {
    if (!t.current(row)) t.read(p, row);
  }
  table_ = &t;
  st_ = &t.state();
  st_->in_use = true;
  st_->memos.resize(static_cast<size_t>(t.memo_slots()));
  generation_ = next_generation();
}

RuleShortcut::~RuleShortcut() {
  if (st_) st_->in_use = false;
}

uint64_t RuleShortcut::fingerprint() const {
  // Rotate and add: cheap, and a word that changes place changes the result.
  uint64_t h = static_cast<uint64_t>(p_.count);
  const int n = p_.count < kMaxParseWords ? p_.count : kMaxParseWords;
  for (int k = 0; k < n; ++k) {
    const in_word* w = p_.words[k];
    if (!w) break;
    h = std::rotl(h, 7) + (reinterpret_cast<uintptr_t>(w) ^
                           (reinterpret_cast<uintptr_t>(w->grouphead) << 1) ^ w->wclass);
  }
  if (p_.classes) {
    // Eight bytes at a time, up to the NUL.
    const size_t length = strnlen(p_.classes, kClassStringSize);
    size_t k = 0;
    for (; k + 8 <= length; k += 8) {
      uint64_t chunk;
      std::memcpy(&chunk, p_.classes + k, 8);
      h = std::rotl(h, 7) + chunk;
    }
    for (; k < length; ++k) h = std::rotl(h, 7) + static_cast<unsigned char>(p_.classes[k]);
  }
  return h;
}

void RuleShortcut::refresh() {
  if (texts_stale_) {
    st_->summary.build_texts(p_);
    table_->text_candidates(st_->summary, st_->text_candidates);
  }
  const CodeMask before = st_->summary.classes();
  st_->summary.build_classes(p_);
  // Most rules that act give words classes the sentence has already.
  if (texts_stale_ || !(before == st_->summary.classes())) {
    table_->candidates(st_->summary, st_->text_candidates, st_->candidates);
  }
  classes_stale_ = texts_stale_ = false;
}

// The entries whose word has one of the codes, moved down by `offset` entries: bit k is set when
// entry k + offset has such a word.
void entries_of(const SentenceSummary& s, const CodeMask& codes, int offset,
                RuleShortcut::Starts& out) {
  const int words = s.position_words();
  out.fill(0);
  (codes & s.word_classes()).each([&](unsigned char c) {
    const uint64_t* at = s.positions(c);
    for (int w = 0; w < words; ++w) out[static_cast<size_t>(w)] |= at[w];
  });
  if (offset == 0) return;
  // offset < 64: each word takes the low bits of the next one.
  for (int w = 0; w < words; ++w) {
    const uint64_t next = w + 1 < words ? out[static_cast<size_t>(w) + 1] : 0;
    out[static_cast<size_t>(w)] = (out[static_cast<size_t>(w)] >> offset) | (next << (64 - offset));
  }
}

RuleShortcut::Starts RuleShortcut::starts(const RuleNeeds& n) const {
  Starts mask;
  mask.fill(~uint64_t{0});
  const SentenceSummary& s = st_->summary;
  const int words = s.position_words();
  for (int k = 0; k < n.ntests; ++k) {
    const RuleNeeds::WordTest& t = n.tests[k];
    if (t.kind == RuleNeeds::WordTest::kLiteral) continue;
    Starts at;
    entries_of(s, t.codes, t.offset, at);
    for (int w = 0; w < words; ++w) {
      const size_t i = static_cast<size_t>(w);
      mask[i] &= t.kind == RuleNeeds::WordTest::kIn ? at[i] : ~at[i];
    }
  }
  for (size_t w = static_cast<size_t>(words); w < mask.size(); ++w) mask[w] = 0;
  return mask;
}

}  // namespace sl::parser
