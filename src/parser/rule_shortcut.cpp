#include "parser/rule_shortcut.h"

#include <memory>

namespace sl::parser {

RuleShortcut::RuleShortcut(CParser& p, RuleTable& table, bool on, SentenceReading* reading)
    : p_(p), table_(table) {
  if (!on || table.size() == 0) return;
  st_ = table.take_state();
  if (!st_) return;
  stale_ = kTextCandidates | kCandidates;
  if (reading) {
    reading_ = reading;
    summary_ = &reading->summary;
    if (!reading->texts_read) stale_ |= kTexts;
    if (summary_->classes_differ(p)) stale_ |= kClasses;
  } else {
    if (!st_->summary) st_->summary = std::make_unique<SentenceSummary>();
    summary_ = st_->summary.get();
    stale_ |= kTexts | kClasses;
  }
  generation_ = next_generation();
}

RuleShortcut::~RuleShortcut() {
  if (st_) table_.give_back_state();
}

void RuleShortcut::refresh() {
  if (stale_ & kTexts) {
    summary_->build_texts(p_);
    // Later tables of the pass see no word that is not in this array: it holds the sentence.
    if (reading_) reading_->texts_read = p_.count < kMaxParseWords;
    stale_ |= kTextCandidates;
  }
  if (stale_ & kTextCandidates) {
    table_.text_candidates(*summary_, st_->text_candidates);
    stale_ |= kCandidates;
  }
  if (stale_ & kClasses) {
    const CodeMask classes = summary_->classes();
    const CodeMask words = summary_->word_classes();
    summary_->build_classes(p_);
    // Most rules that act give words classes the sentence has already.
    if (!(classes == summary_->classes()) || !(words == summary_->word_classes())) {
      stale_ |= kCandidates;
    }
  }
  if (stale_ & kCandidates) {
    table_.candidates(*summary_, st_->text_candidates, st_->candidates);
  }
  stale_ = 0;
}

// The entries of a sentence of up to 64 words whose word has a class of the set.
uint64_t RuleShortcut::entries_of_set(uint16_t set) {
  const SentenceSummary& s = *summary_;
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

RuleShortcut::Starts RuleShortcut::starts(const RowGate& g) {
  Starts mask;
  mask.fill(0);
  const SentenceSummary& s = *summary_;
  const int words = s.position_words();
  const RowGate::Test* tests = table_.tests(g);
  if (words == 1) {
    uint64_t m = ~uint64_t{0};
    for (int k = 0; k < g.ntests; ++k) {
      const RowGate::Test& t = tests[k];
      if (t.kind == RuleNeeds::WordTest::kLiteral) continue;
      const uint64_t at = entries_of_set(t.set) >> t.offset;
      m &= t.kind == RuleNeeds::WordTest::kIn ? at : ~at;
    }
    mask[0] = m;
    return mask;
  }
  for (int w = 0; w < words; ++w) mask[static_cast<size_t>(w)] = ~uint64_t{0};
  for (int k = 0; k < g.ntests; ++k) {
    const RowGate::Test& t = tests[k];
    if (t.kind == RuleNeeds::WordTest::kLiteral) continue;
    Starts at;
    entries_of(s, table_.test_sets()[t.set], t.offset, at);
    for (int w = 0; w < words; ++w) {
      const size_t i = static_cast<size_t>(w);
      mask[i] &= t.kind == RuleNeeds::WordTest::kIn ? at[i] : ~at[i];
    }
  }
  return mask;
}

}  // namespace sl::parser
