/*
 * Compiles a rule pattern text once into a list of steps, then matches those steps against the
 * parser's word array and class string. Each step keeps its own codes and flags, and holds indexes
 * into pools shared by the whole pattern: qualifiers, texts and gap ends. match_compiled walks the
 * steps from a start index. A plain step takes one word; a gap step takes the words up to its end
 * bound and the bound itself. It gives the index of the last word taken, or 0 when it fails.
 * PatternStart tests the first step cheaply before a full match, and compiled_pattern keeps
 * compiled results in a table keyed by the pattern's address.
 */
#include "parser/compiled_pattern.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "parser/rule_pattern.h"
#include "parser/rule_words.h"

namespace sl::parser {
namespace {

// quals_at is read before the append, so this step's qualifiers are c.quals[quals_at] up to
// quals_at + nquals.
void copy_set(const RuleSet& set, PatternStep& s, CompiledPattern& c) {
  s.has_codes = set.codes[0] != '\0';
  s.codes.add_all(set.codes);
  s.nquals = static_cast<uint8_t>(set.nquals);
  s.quals_at = static_cast<uint16_t>(c.quals.size());
  c.quals.insert(c.quals.end(), set.quals, set.quals + set.nquals);
}

uint16_t keep_text(CompiledPattern& c, const char* text) {
  // The index of the kept text goes into a step's or bound's 16-bit field.
  c.texts.emplace_back(text);
  return static_cast<uint16_t>(c.texts.size() - 1);
}

// The classes of the gap words (up to a NUL of the class string, as a copied text would end)
// are all in the set.
bool all_in(const CodeMask& set, const char* codes, int n) {
  for (int k = 0; k < n && codes[k]; ++k) {
    if (!set.has(static_cast<unsigned char>(codes[k]))) return false;
  }
  return true;
}

bool any_in(const CodeMask& set, const char* codes, int n) {
  for (int k = 0; k < n && codes[k]; ++k) {
    if (set.has(static_cast<unsigned char>(codes[k]))) return true;
  }
  return false;
}

bool word_holds(CParser& p, const CompiledPattern& c, const PatternStep& s, const in_word* w,
                int i) {
  switch (s.kind) {
    case PatternStep::kCode:
      return (w->wclass == s.code) != s.negated;
    case PatternStep::kAnyWord:
      return !s.negated;
    case PatternStep::kSet: {
      // Without negation, a set with codes needs the class in it, and then any qualifiers must
      // match. With negation, the word passes only if neither holds. Example: a negated set "NV"
      // with no qualifiers passes 'A' and fails 'N'.
      const bool in_set = s.has_codes && s.codes.has(w->wclass);
      if (!s.negated && s.has_codes && !in_set) return false;
      const int16_t n = s.nquals;
      const bool qual =
          n > 0 && p.WordMatchesList(static_cast<int16_t>(i), &c.quals[s.quals_at], n);
      if (!s.negated) return n == 0 || qual;
      return !in_set && !qual;
    }
    case PatternStep::kLiteral:
      return (p.IsWordText(text_target(w), c.texts[s.at].c_str()) != 0) != s.negated;
    case PatternStep::kLabel:
      return transl_has(text_target(w), c.texts[s.at].c_str()) != s.negated;
    case PatternStep::kProperNoun: {
      constexpr uint32_t kProperBit = 1u << 24;
      // Only nouns count, with bit 24 of grammar word 1 set in either egram or rgram.
      const bool noun = w->wclass == 'N' && ((w->egram[1] | w->rgram[1]) & kProperBit) != 0;
      return noun != s.negated;
    }
    default:
      return false;
  }
}

// Whether the run stands in the class string at `at`.
bool run_at(const char* at, const std::string& run) {
  size_t k = 0;
  while (k < run.size() && at[k] == run[k]) ++k;
  return k == run.size();
}

// A gap of class codes without qualifiers, and its end, walked together from word i: the walk
// ends at the first word where the gap's end stands, as finding the end first would, and fails
// at the first gap word whose class the gap does not allow, where the test of the gap's codes
// would fail afterwards. The codes are read up to the class string's NUL, as a copied text of
// them would end.
bool walk_gap(CParser& p, const PatternStep& s, const GapBound& e, in_word** array,
              const char* class_string, int i, int n, GapEnd& end) {
  // Example: gap codes "A", end set "N", classes "AAN": the end is found at k=2, giving
  // GapEnd{2,1}. With classes "ABN" the walk fails at k=1.
  const int limit = n - 1;
  bool reading = true;
  for (int k = i;; ++k) {
    const auto c = static_cast<unsigned char>(class_string[k]);
    switch (e.kind) {
      case GapBound::kSet:
        if (!c || k > limit) return false;
        if (e.codes.has(c)) {
          end = GapEnd{k, 1};
          return true;
        }
        break;
      case GapBound::kLiteral:
      case GapBound::kLabel: {
        if (k >= n || k > limit || !array[k]) return false;
        const in_word* t = text_target(array[k]);
        if (e.kind == GapBound::kLiteral ? p.IsWordText(t, e.text.c_str()) != 0
                                         : transl_has(t, e.text.c_str())) {
          end = GapEnd{k, 1};
          return true;
        }
        break;
      }
      case GapBound::kRun:
        if (run_at(class_string + k, e.text)) {
          end = GapEnd{k, static_cast<int>(e.text.size())};
          return true;
        }
        if (!c) return false;
        break;
    }
    // Past the class string's NUL, gap codes are no longer tested; literal and label ends can
    // still be sought in the array.
    if (!c) reading = false;
    // Without negation, a class outside the codes fails; with negation, a class inside them fails.
    if (reading && s.has_codes && s.codes.has(c) == s.negated) return false;
  }
}

}  // namespace

bool read_gap_end(const char* q, GapBound& bound) {
  // An end starting with '[', '`' or '!' is read as one element; any other text is read as a run
  // of class codes.
  if (*q == '[' || *q == '`' || *q == '!') {
    RuleElement e;
    const char* after = read_element(q, e);
    if (!after) return false;
    bound.codes = CodeMask{};
    if (e.kind == RuleElement::kSet) {
      bound.kind = GapBound::kSet;
      bound.codes.add_all(e.set.codes);
    } else {
      bound.kind = e.kind == RuleElement::kLiteral ? GapBound::kLiteral : GapBound::kLabel;
      bound.text = e.text;
    }
    bound.next = after;
    return true;
  }
  const size_t len = run_length(q);
  bound.kind = GapBound::kRun;
  bound.text.assign(q, len);
  bound.next = q + len;
  return true;
}

bool find_gap_end(CParser& p, const GapBound& bound, in_word** array, const char* class_string,
                  int from, int limit, int n, GapEnd& end) {
  int j = from;
  switch (bound.kind) {
    case GapBound::kSet:
      // Set ends are found in the class string, whose NUL ends the search.
      while (class_string[j] && j <= limit &&
             !bound.codes.has(static_cast<unsigned char>(class_string[j]))) {
        ++j;
      }
      if (!class_string[j] || j > limit) return false;
      end = GapEnd{j, 1};
      return true;
    case GapBound::kLiteral:
    case GapBound::kLabel:
      // The search also ends at the first missing word in the array.
      for (; j < n && j <= limit && array[j]; ++j) {
        const in_word* t = text_target(array[j]);
        if (bound.kind == GapBound::kLiteral ? p.IsWordText(t, bound.text.c_str()) != 0
                                             : transl_has(t, bound.text.c_str())) {
          break;
        }
      }
      if (j >= n || j > limit || !array[j]) return false;
      end = GapEnd{j, 1};
      return true;
    case GapBound::kRun:
      // The first place of the run from `from` to the end of the class string.
      for (;; ++j) {
        if (run_at(class_string + j, bound.text)) {
          end = GapEnd{j, static_cast<int>(bound.text.size())};
          return true;
        }
        if (!class_string[j]) return false;
      }
  }
  return false;
}

CompiledPattern compile_pattern(const char* pattern) {
  CompiledPattern c;
  if (!pattern) {
    // A null pattern gives one unreadable step, so every match of it fails.
    c.steps.emplace_back().kind = PatternStep::kUnreadable;
    return c;
  }
  bool negated = false;
  for (const char* p = pattern; *p;) {
    // A '~' negates only the next element; the flag is cleared after each step is built.
    if (*p == '~') {
      negated = true;
      ++p;
      continue;
    }
    RuleElement e;
    const char* next = read_element(p, e);
    PatternStep& s = c.steps.emplace_back();
    // An unreadable element ends compiling. Its unreadable step makes the match fail when the walk
    // reaches it.
    if (!next) {
      s.kind = PatternStep::kUnreadable;
      return c;
    }
    s.negated = negated;
    switch (e.kind) {
      case RuleElement::kCode:
        s.kind = PatternStep::kCode;
        s.code = e.code;
        break;
      case RuleElement::kSet:
        s.kind = e.any ? PatternStep::kAnyWord : PatternStep::kSet;
        copy_set(e.set, s, c);
        break;
      case RuleElement::kLiteral:
        s.kind = PatternStep::kLiteral;
        s.at = keep_text(c, e.text);
        break;
      case RuleElement::kLabel:
        s.kind = PatternStep::kLabel;
        s.at = keep_text(c, e.text);
        break;
      case RuleElement::kProperNoun:
        s.kind = PatternStep::kProperNoun;
        break;
      case RuleElement::kGap: {
        s.kind = PatternStep::kGap;
        copy_set(e.set, s, c);
        s.any_words = e.set.codes[0] == '$';
        GapBound end;
        // The gap's end bound is read from the text after the gap element, and compiling goes on
        // after the bound.
        if (!read_gap_end(next, end)) {
          s.kind = PatternStep::kUnreadable;
          return c;
        }
        next = end.next;
        s.at = static_cast<uint16_t>(c.ends.size());
        c.ends.push_back(std::move(end));
        break;
      }
    }
    negated = false;
    p = next;
  }
  // A '~' at the end negates nothing, but the matcher still looks for a word there.
  if (negated) c.steps.emplace_back().kind = PatternStep::kWordThere;
  return c;
}

int16_t match_compiled(CParser& p, const CompiledPattern& c, in_word** array,
                       const char* class_string, int start, int n) {
  if (!array || !class_string) return 0;
  // n is capped at kMaxParseWords.
  n = std::min(n, kMaxParseWords);
  int i = start;
  int last = 0;
  for (const PatternStep& s : c.steps) {
    // Every step, kWordThere as well, needs a word at i; kWordThere takes none.
    if (i < 0 || i >= n || !array[i]) return 0;
    if (s.kind == PatternStep::kWordThere) continue;
    if (s.kind == PatternStep::kUnreadable) return 0;
    if (s.kind != PatternStep::kGap) {
      if (!word_holds(p, c, s, array[i], i)) return 0;
      last = i++;
      continue;
    }
    GapEnd end;
    const GapBound& bound = c.ends[s.at];
    // Plain gaps are walked word by word. Gaps with qualifiers, or open to any word, find their
    // end first and are tested after.
    if (s.nquals == 0 && !s.any_words) {
      if (!walk_gap(p, s, bound, array, class_string, i, n, end)) return 0;
    } else if (!find_gap_end(p, bound, array, class_string, i, n - 1, n, end)) {
      return 0;
    }
    const int gap = end.at - i;
    // An empty gap is allowed unless the gap is negated.
    if (gap == 0) {
      if (s.negated) return 0;
    } else if (!s.any_words && s.nquals > 0) {
      const int16_t nquals = s.nquals;
      auto quals = [&] {
        return p.SpanMatchesList(static_cast<int16_t>(i), static_cast<int16_t>(gap),
                                 &c.quals[s.quals_at], nquals) != 0;
      };
      if (!s.negated) {
        if (s.has_codes && !all_in(s.codes, class_string + i, gap)) return 0;
        if (nquals > 0 && !quals()) return 0;
      } else {
        if (any_in(s.codes, class_string + i, gap)) return 0;
        if (quals()) return 0;
      }
    }
    // Example: i=3 with the end at 5, length 1, gives last=5 and i=6. An empty end at i leaves
    // last as it was.
    if (end.at + end.len > i) last = end.at + end.len - 1;
    i = end.at + end.len;
  }
  return static_cast<int16_t>(last);
}

PatternStart::PatternStart(const CompiledPattern& c) {
  if (c.steps.empty()) return;
  first_ = c.steps.front();
  // Only a first step decided by class alone is tested here; for any other step, may_start only
  // needs a word at i.
  reads_class_ =
      first_.kind == PatternStep::kCode || (first_.kind == PatternStep::kSet && first_.nquals == 0);
}

bool PatternStart::may_start(in_word* const* array, int i, int n) const {
  if (i < 0 || i >= std::min(n, kMaxParseWords) || !array[i]) return false;
  if (!reads_class_) return true;
  const uint8_t c = array[i]->wclass;
  if (first_.kind == PatternStep::kCode) return (c == first_.code) != first_.negated;
  const bool in_set = first_.has_codes && first_.codes.has(c);
  // An unnegated first step with no codes lets every word through.
  return first_.negated ? !in_set : !first_.has_codes || in_set;
}

namespace {

// One slot per hash of a pattern's address: the text compiled there and what it gave.
struct KeptPattern {
  const char* at = nullptr;
  std::string source;
  CompiledPattern compiled;
};

constexpr size_t kSlots = 1024;

std::unique_ptr<KeptPattern[]> g_kept;

size_t slot_of(const char* p) {
  const auto a = reinterpret_cast<uintptr_t>(p);
  // Example: a pattern address is XORed with itself shifted right by 10, and the result taken mod
  // 1024 picks the slot.
  return (a ^ (a >> 10)) % kSlots;
}

}  // namespace

const CompiledPattern& compiled_pattern(const char* pattern) {
  // The table is allocated on the first call.
  if (!g_kept) g_kept = std::make_unique<KeptPattern[]>(kSlots);
  KeptPattern& k = g_kept[slot_of(pattern)];
  // Both address and text must agree, so changed text at an old address is compiled again. A
  // pattern that hashes to a taken slot replaces that slot's entry.
  if (k.at == pattern && pattern && std::strcmp(k.source.c_str(), pattern) == 0) {
    return k.compiled;
  }
  k.at = pattern;
  k.source = pattern ? pattern : "";
  k.compiled = compile_pattern(pattern);
  return k.compiled;
}

}  // namespace sl::parser
