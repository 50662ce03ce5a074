// Compiled patterns match as the patterns read from their text do: every pattern of the tables
// and many random ones, on random sentences, at every start position, with the shortcut (the
// compiled steps) and without it (the text read at every match). The quick start test of a
// pattern turns away no start where it matches.
#include "parser/compiled_pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "parser/later_passes.h"
#include "parser/rule_loop.h"
#include "parser/rules1.h"
#include "parser/sentence_builder.h"
#include "parser/word_text.h"

namespace {

constexpr char kCodes[] = "NVATPXZ*,C$w\x89";
const char* const kTexts[] = {"dog", "Dog", "of", "the", "end", "x"};

char code(std::mt19937& rng) { return kCodes[rng() % (sizeof kCodes - 1)]; }

// A random sentence on a small alphabet, so that patterns often match: texts, labels in the
// translations, the proper-name bit, now and then a group head, a class string that a case left
// stale, or a class string cut short.
void fill(ParserOn<CParser>& h, std::mt19937& rng) {
  const size_t length = 1 + rng() % 12;
  for (size_t k = 0; k < length; ++k) {
    in_word* w = enque_word(&h.s.q, '?', kTexts[rng() % std::size(kTexts)]);
    w->wclass = static_cast<uint8_t>(code(rng));
    if (rng() % 3 == 0) sl::parser::set_transl(w, rng() % 2 ? "B)home" : "C)x");
    if (rng() % 4 == 0) w->egram[1] |= 1u << 24;
  }
  h.p.BuildMainArray();
  for (int k = 0; k < h.p.count; ++k) {
    if (rng() % 8 == 0) h.p.words[k]->grouphead = h.p.words[rng() % h.p.count];
    if (rng() % 8 == 0) h.p.words[k]->wclass = static_cast<uint8_t>(code(rng));
  }
  if (h.p.count > 0 && rng() % 10 == 0) h.p.classes[rng() % h.p.count] = '\0';
}

std::string set_body(std::mt19937& rng) {
  std::string s;
  if (rng() % 6 == 0) return "$";
  for (size_t k = rng() % 4; k > 0; --k) s += code(rng);
  if (rng() % 5 == 0) s += "_N";
  for (size_t k = rng() % 3 == 0 ? 1 + rng() % 2 : 0; k > 0; --k) {
    s += rng() % 2 ? std::string("`") + kTexts[rng() % std::size(kTexts)] + "`," : "!B!,";
  }
  return s;
}

// A random pattern of the language, now and then cut short inside an element.
std::string random_pattern(std::mt19937& rng) {
  std::string p;
  for (size_t k = 1 + rng() % 5; k > 0; --k) {
    if (rng() % 4 == 0) p += '~';
    switch (rng() % 8) {
      case 0:
        p += "[" + set_body(rng) + "]";
        break;
      case 1:
        p += std::string("`") + kTexts[rng() % std::size(kTexts)] + "`";
        break;
      case 2:
        p += rng() % 2 ? "!B!" : "!C!";
        break;
      case 3:
        p += '@';
        break;
      case 4:
      case 5:
        p += "<" + set_body(rng) + ">";
        break;
      default:
        p += code(rng);
        break;
    }
  }
  if (rng() % 10 == 0) p.resize(rng() % (p.size() + 1));
  return p;
}

std::vector<std::string> table_patterns() {
  std::vector<std::string> out;
  for (const parse_rule* t :
       {rules1a, rules1b, rules1c, rules2a, rules2b, rules2c, rules3a, rules3b}) {
    for (; t->pattern; ++t) out.emplace_back(t->pattern);
  }
  for (const segment_rule* r = segment_rules; r->pattern; ++r) out.emplace_back(r->pattern);
  for (const bullet_rule* r = bullet_rules; r->pattern; ++r) out.emplace_back(r->pattern);
  return out;
}

int16_t match(ParserOn<CParser>& h, bool compiled, int start, int n, const std::string& pattern) {
  sl::parser::set_rule_shortcut(compiled);
  const int16_t m = h.p.MatchPattern(h.p.words, h.p.classes, static_cast<int16_t>(start),
                                     static_cast<int16_t>(n), pattern.c_str());
  sl::parser::set_rule_shortcut(true);
  return m;
}

// Every start from before the first word to past the last, with the count and one less.
void expect_same(ParserOn<CParser>& h, const std::string& pattern, int& differ) {
  for (int n : {static_cast<int>(h.p.count), h.p.count - 1}) {
    for (int start = -1; start <= h.p.count + 1 && differ < 5; ++start) {
      const int16_t text = match(h, false, start, n, pattern);
      const int16_t steps = match(h, true, start, n, pattern);
      if (text != steps) {
        ++differ;
        ADD_FAILURE() << "pattern " << pattern << " on " << h.classes() << " from " << start
                      << " of " << n << ": read " << text << ", compiled " << steps;
      }
      // The quick start test may only turn away starts where nothing matches.
      const sl::parser::PatternStart quick(sl::parser::compile_pattern(pattern.c_str()));
      if (text != 0 && !quick.may_start(h.p.words, start, n)) {
        ++differ;
        ADD_FAILURE() << "pattern " << pattern << " on " << h.classes() << " from " << start
                      << " of " << n << ": matches to " << text << ", start turned away";
      }
    }
  }
}

TEST(CompiledPattern, TablePatternsMatchAsTheirText) {
  const std::vector<std::string> patterns = table_patterns();
  std::mt19937 rng(7);
  int differ = 0;
  for (int round = 0; round < 60 && differ < 5; ++round) {
    ParserOn<CParser> h("");
    fill(h, rng);
    for (const std::string& p : patterns) expect_same(h, p, differ);
  }
}

TEST(CompiledPattern, RandomPatternsMatchAsTheirText) {
  std::mt19937 rng(11);
  int differ = 0;
  for (int round = 0; round < 4000 && differ < 5; ++round) {
    ParserOn<CParser> h("");
    fill(h, rng);
    for (int k = 0; k < 5; ++k) expect_same(h, random_pattern(rng), differ);
  }
}

// A pattern text changed in place at the same address is compiled again.
TEST(CompiledPattern, ATextChangedInPlaceIsReadAgain) {
  ParserOn<CParser> h("* N V *");
  char pattern[] = "NV";
  EXPECT_EQ(h.p.MatchPattern(h.p.words, h.p.classes, 1, h.p.count, pattern), 2);
  pattern[1] = 'N';
  EXPECT_EQ(h.p.MatchPattern(h.p.words, h.p.classes, 1, h.p.count, pattern), 0);
}

}  // namespace
