#include "parser/rule_needs.h"

#include <cstring>

#include "parser/rule_pattern.h"
#include "parser/rule_words.h"
#include "text/chrclass.h"

namespace sl::parser {
namespace {

void need_codes(RuleNeeds& n, const char* codes) {
  if (!codes[0] || n.ncodes == RuleNeeds::kMaxCodeNeeds) return;
  n.codes[n.ncodes++].add_all(codes);
}

void need_code(RuleNeeds& n, unsigned char c) {
  const char codes[2] = {static_cast<char>(c), '\0'};
  need_codes(n, codes);
}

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
const char* need_gap_end(CStrLex& lexer, RuleNeeds& n, const char* q) {
  if (*q == '[' || *q == '`' || *q == '!') {
    RuleElement e;
    const char* after = read_element(q, e);
    if (!after) return nullptr;
    if (e.kind == RuleElement::kSet) need_codes(n, e.set.codes);
    if (e.kind == RuleElement::kLiteral) need_text(n, e.text);
    return after;
  }
  const size_t len = run_length(lexer, q);
  for (size_t k = 0; k < len; ++k) need_code(n, static_cast<unsigned char>(q[k]));
  return q + len;
}

// The codes the first word must have, when the pattern's first element tests it plainly.
void restrict_first(RuleNeeds& n, const char* pattern) {
  if (*pattern == '~' || *pattern == '<' || !*pattern) return;
  RuleElement e;
  if (!read_element(pattern, e)) return;
  if (e.kind == RuleElement::kCode) {
    n.first.add(e.code);
  } else if (e.kind == RuleElement::kSet && !e.any && e.set.codes[0]) {
    n.first.add_all(e.set.codes);
  } else if (e.kind == RuleElement::kProperNoun) {
    n.first.add('N');
  } else {
    return;
  }
  n.first_restricted = true;
}

}  // namespace

RuleNeeds rule_needs(CStrLex& lexer, const char* pattern) {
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
      next = need_gap_end(lexer, n, next);
      if (!next) return RuleNeeds{};
    } else if (!negated) {
      need_element(n, e);
    }
    negated = false;
    p = next;
  }
  restrict_first(n, pattern);
  return n;
}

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

uint64_t folded_text_hash(const char* text) {
  static const FoldTable fold;
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char* t = reinterpret_cast<const unsigned char*>(text); *t; ++t) {
    h = (h ^ fold.to[*t]) * 1099511628211ull;
  }
  return h;
}

void SentenceSummary::build(const CParser& p) {
  classes_ = CodeMask{};
  std::memset(texts_, 0, sizeof texts_);
  for (int k = 0; k < p.count && p.words[k]; ++k) {
    classes_.add(p.words[k]->wclass);
    const in_word* t = text_target(p.words[k]);
    add_text(t->text);
    if (t->lower) add_text(t->lower);
  }
  if (p.classes) {
    for (int k = 0; k < kClassStringSize && p.classes[k]; ++k) {
      classes_.add(static_cast<unsigned char>(p.classes[k]));
    }
  }
}

bool SentenceSummary::may_match(const RuleNeeds& n) const {
  for (int k = 0; k < n.ncodes; ++k) {
    if (!classes_.meets(n.codes[k])) return false;
  }
  for (int k = 0; k < n.ntexts; ++k) {
    if (!may_have_text(n.texts[k])) return false;
  }
  return true;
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
