#include "parser/rule_shortcut.h"

namespace sl::parser {

uint64_t next_generation() {
  static uint64_t generation = 0;
  return ++generation;
}

RuleShortcut::RuleShortcut(CParser& p, RuleTable& table, bool on) : p_(p), table_(table) {
  if (!on || table.size() == 0) return;
  st_ = table.take_state();
  generation_ = next_generation();
}

RuleShortcut::~RuleShortcut() {
  if (st_) table_.give_back_state();
}

void RuleShortcut::refresh() {
  if (texts_stale_) {
    if (table_.needs_texts()) st_->summary.build_texts(p_);
    table_.text_candidates(st_->summary, st_->text_candidates);
  }
  const CodeMask before = st_->summary.classes();
  st_->summary.build_classes(p_);
  // Most rules that act give words classes the sentence has already.
  if (texts_stale_ || !(before == st_->summary.classes())) {
    table_.candidates(st_->summary, st_->text_candidates, st_->candidates);
  }
  classes_stale_ = texts_stale_ = false;
}

// The entries of a sentence of up to 64 words whose word has a class of the set.
uint64_t RuleShortcut::entries_of_set(uint16_t set) {
  const SentenceSummary& s = st_->summary;
  if (st_->mask_stamp[set] == s.stamp()) return st_->mask_entries[set];
  const CodeMask& codes = table_.test_sets()[set];
  uint64_t entries = 0;
  (codes & s.word_classes()).each([&](unsigned char c) { entries |= s.positions(c)[0]; });
  st_->mask_stamp[set] = s.stamp();
  st_->mask_entries[set] = entries;
  return entries;
}

namespace {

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

}  // namespace

RuleShortcut::Starts RuleShortcut::starts(const RuleNeeds& n) {
  Starts mask;
  mask.fill(0);
  const SentenceSummary& s = st_->summary;
  const int words = s.position_words();
  if (words == 1) {
    uint64_t m = ~uint64_t{0};
    for (int k = 0; k < n.ntests; ++k) {
      const RuleNeeds::WordTest& t = n.tests[k];
      if (t.kind == RuleNeeds::WordTest::kLiteral) continue;
      const uint64_t at = entries_of_set(t.set) >> t.offset;
      m &= t.kind == RuleNeeds::WordTest::kIn ? at : ~at;
    }
    mask[0] = m;
    return mask;
  }
  for (int w = 0; w < words; ++w) mask[static_cast<size_t>(w)] = ~uint64_t{0};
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
  return mask;
}

}  // namespace sl::parser
