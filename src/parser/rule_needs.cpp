#include "parser/rule_needs.h"

#include <algorithm>
#include <cstring>

#include "parser/rule_pattern.h"
#include "parser/rule_words.h"
#include "text/chrclass.h"

namespace sl::parser {
namespace {

void need_codes(RuleNeeds& n, const char* codes) {
  if (!codes[0] || n.ncodes == RuleNeeds::kMaxCodeNeeds) return;
  if (!codes[1]) {
    n.each.add(static_cast<unsigned char>(codes[0]));
    return;
  }
  n.codes[n.ncodes++].add_all(codes);
}

void need_code(RuleNeeds& n, unsigned char c) { n.each.add(c); }

void need_text(RuleNeeds& n, const char* text) {
  if (n.ntexts < RuleNeeds::kMaxTextNeeds) n.texts[n.ntexts++] = folded_text_hash(text);
}

// What an element that is tested against one word needs of the sentence (nothing when negated).
void need_element(RuleNeeds& n, const RuleElement& e) {
  switch (e.kind) {
    case RuleElement::kCode:
      need_code(n, e.code);
      break;
    case RuleElement::kSet:
      if (!e.any) need_codes(n, e.set.codes);
      break;
    case RuleElement::kLiteral:
      need_text(n, e.text);
      break;
    case RuleElement::kProperNoun:
      need_code(n, 'N');
      break;
    case RuleElement::kLabel:
    case RuleElement::kGap:
      break;
  }
}

// The element after a gap is searched for, not tested: a set in the class string, a literal
// among the words, a run of plain codes as a whole in the class string. Its own negation and
// qualifiers are not read. Returns the pattern after it, or null when the matcher cannot read it.
const char* need_gap_end(RuleNeeds& n, const char* q) {
  if (*q == '[' || *q == '`' || *q == '!') {
    RuleElement e;
    const char* after = read_element(q, e);
    if (!after) return nullptr;
    if (e.kind == RuleElement::kSet) need_codes(n, e.set.codes);
    if (e.kind == RuleElement::kLiteral) need_text(n, e.text);
    return after;
  }
  const size_t len = run_length(q);
  for (size_t k = 0; k < len; ++k) need_code(n, static_cast<unsigned char>(q[k]));
  return q + len;
}

// The test of one word that an element (not a gap) makes, when a cheap one says as much: a code
// or a set of codes (a set's qualifiers are a further test), a negated one, or a literal's
// first letter. False when the element restricts nothing cheaply.
bool word_test(const RuleElement& e, bool negated, RuleNeeds::WordTest& t) {
  t.codes = CodeMask{};
  t.kind = negated ? RuleNeeds::WordTest::kNotIn : RuleNeeds::WordTest::kIn;
  if (e.kind == RuleElement::kCode) {
    t.codes.add(e.code);
  } else if (e.kind == RuleElement::kSet && !e.any && e.set.codes[0]) {
    t.codes.add_all(e.set.codes);
  } else if (e.kind == RuleElement::kProperNoun && !negated) {
    t.codes.add('N');
  } else if (e.kind == RuleElement::kLiteral && !negated) {
    t.kind = RuleNeeds::WordTest::kLiteral;
    t.literal_byte = static_cast<unsigned char>(e.text[0]);
    t.literal_letter = folded(t.literal_byte);
  } else {
    return false;
  }
  return true;
}

// The tests of the leading elements of a pattern, up to its first gap. The tests are exact when
// they cover every element and each says all its element asks.
void restrict_start(RuleNeeds& n, const char* pattern) {
  uint8_t offset = 0;
  bool exact = true;
  const char* p = pattern;
  for (; *p && n.ntests < RuleNeeds::kMaxWordTests; ++offset) {
    const bool negated = *p == '~';
    if (negated) ++p;
    if (!*p || *p == '<') return;
    RuleElement e;
    const char* next = read_element(p, e);
    if (!next) return;
    RuleNeeds::WordTest& t = n.tests[n.ntests];
    if (word_test(e, negated, t)) {
      t.offset = offset;
      if (t.kind != RuleNeeds::WordTest::kIn) n.rechecks = true;
      if (offset == 0 && t.kind == RuleNeeds::WordTest::kIn) {
        n.first_restricted = true;
        n.first = t.codes;
      }
      ++n.ntests;
      const bool codes_only =
          e.kind == RuleElement::kCode || (e.kind == RuleElement::kSet && e.set.nquals == 0);
      if (!codes_only) exact = false;
    } else {
      exact = false;
    }
    p = next;
  }
  n.exact = exact && !*p && offset > 0;
  n.length = offset;
}

}  // namespace

RuleNeeds rule_needs(const char* pattern) {
  RuleNeeds n;
  if (!pattern) return n;
  bool negated = false;
  for (const char* p = pattern; *p;) {
    if (*p == '~') {
      negated = true;
      ++p;
      continue;
    }
    RuleElement e;
    const char* next = read_element(p, e);
    if (!next) return RuleNeeds{};
    if (e.kind == RuleElement::kGap) {
      next = need_gap_end(n, next);
      if (!next) return RuleNeeds{};
    } else if (!negated) {
      need_element(n, e);
    }
    negated = false;
    p = next;
  }
  restrict_start(n, pattern);
  return n;
}

namespace {

// Letters by their upper-case form, other bytes as they are; a table, as summaries hash every
// word of a sentence many times.
struct FoldTable {
  unsigned char to[256];
  FoldTable() {
    for (int c = 0; c < 256; ++c) {
      const auto b = static_cast<unsigned char>(c);
      to[c] = isoemalpha(b) ? tooemupper(b) : b;
    }
  }
};

const FoldTable g_fold;

const FoldTable& fold_table() { return g_fold; }

}  // namespace

unsigned char folded(unsigned char c) { return fold_table().to[c]; }

uint64_t folded_text_hash(const char* text) {
  const FoldTable& fold = fold_table();
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char* t = reinterpret_cast<const unsigned char*>(text); *t; ++t) {
    h = (h ^ fold.to[*t]) * 1099511628211ull;
  }
  return h;
}

namespace {

// Whether the texts hash alike because they fold to the same bytes.
bool folds_alike(const char* a, const char* b) {
  const FoldTable& fold = fold_table();
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  for (; *x && fold.to[*x] == fold.to[*y]; ++x, ++y) {
  }
  return !*x && !*y;
}

}  // namespace

uint64_t next_generation() {
  static uint64_t generation = 0;
  return ++generation;
}

void SentenceSummary::build_classes(const CParser& p) {
  word_codes_ = CodeMask{};
  stamp_ = next_generation();
  const int limit = std::min<int>(p.count, kMaxParseWords);
  int n = 0;
  for (; n < limit; ++n) {
    in_word* const w = p.words[n];
    if (!w) break;
    const uint8_t c = w->wclass;
    word_at_[n] = w;
    word_classes_[n] = c;
    // The position set of a class is emptied when the class is first met.
    if (!word_codes_.has(c)) {
      word_codes_.add(c);
      std::memset(positions_[c], 0, sizeof positions_[c]);
    }
    positions_[c][n / 64] |= uint64_t{1} << (n % 64);
  }
  count_ = p.count;
  walked_ = n;
  word_at_[n] = nullptr;
  position_words_ = (n + 63) / 64;
  classes_ = word_codes_;
  class_string_length_ = -1;
  if (p.classes) {
    const size_t length = strnlen(p.classes, kClassStringSize);
    std::memcpy(class_string_, p.classes, std::min<size_t>(length + 1, kClassStringSize));
    class_string_length_ = static_cast<int>(length);
    // The class string holds the words' classes but where a case wrote a class into a record
    // since the last rebuild, and past the count.
    const int words = std::min(n, class_string_length_);
    for (int k = 0; k < words; ++k) {
      if (static_cast<uint8_t>(class_string_[k]) != word_classes_[k]) {
        classes_.add(static_cast<unsigned char>(class_string_[k]));
      }
    }
    for (int k = words; k < class_string_length_; ++k) {
      classes_.add(static_cast<unsigned char>(class_string_[k]));
    }
  }
}

bool SentenceSummary::differs(const CParser& p, int from, int to) const {
  if (stamp_ == 0 || p.count != count_) return true;
  // The words as the reading walked them: up to the count, 512 or the first null entry.
  const int end = std::min<int>({p.count, kMaxParseWords, to});
  if (from > walked_ && walked_ < end) return true;
  // Below `walked_` the reading saw words; at it, when that is below the end, a null entry.
  const int words_end = std::min(end, walked_);
  for (int k = from; k < words_end; ++k) {
    const in_word* w = p.words[k];
    if (w != word_at_[k] || w->wclass != word_classes_[k]) return true;
  }
  if (words_end < end && p.words[words_end]) return true;
  if (!p.classes) return class_string_length_ >= 0;
  // Searches from `from` read the class string up to its NUL, which the reading must have seen.
  if (class_string_length_ < from) return true;
  const size_t length = std::min<size_t>(
      {static_cast<size_t>(class_string_length_) + 1, kClassStringSize, static_cast<size_t>(to)});
  const size_t start = static_cast<size_t>(from);
  return start < length &&
         std::memcmp(p.classes + start, class_string_ + start, length - start) != 0;
}

void SentenceSummary::build_texts(const CParser& p) {
  std::memset(texts_, 0, sizeof texts_);
  for (int k = 0; k < p.count && p.words[k]; ++k) {
    const in_word* t = text_target(p.words[k]);
    add_text(t->text);
    // A lower-case form mostly folds to the text itself, whose bits are set: comparing costs
    // less than hashing.
    if (t->lower && !folds_alike(t->text, t->lower)) add_text(t->lower);
  }
}

// Two bits a text, from two parts of its hash.
void SentenceSummary::add_text(const char* text) {
  const uint64_t h = folded_text_hash(text);
  const unsigned a = h % kTextBits;
  const unsigned b = (h >> 32) % kTextBits;
  texts_[a / 64] |= uint64_t{1} << (a % 64);
  texts_[b / 64] |= uint64_t{1} << (b % 64);
}

bool SentenceSummary::may_have_text(uint64_t h) const {
  const unsigned a = h % kTextBits;
  const unsigned b = (h >> 32) % kTextBits;
  return ((texts_[a / 64] >> (a % 64)) & 1) && ((texts_[b / 64] >> (b % 64)) & 1);
}

}  // namespace sl::parser
