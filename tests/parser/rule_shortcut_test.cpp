// The rule loop's shortcut changes nothing: every rule pass over many sentences (random class
// strings, words of the tables' literals, random grammar bits and features) leaves every record
// as the faithful loop, which tries every rule at every start position and reads every pattern
// from its text, leaves it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "parser/later_passes.h"
#include "parser/rule_loop.h"
#include "parser/rule_pattern.h"
#include "parser/rules1.h"
#include "parser/sentence_builder.h"
#include "parser/word_text.h"

namespace {

// The rule tables of the three passes.
const parse_rule* const kTables[] = {rules1a, rules1b, rules1c, rules2a,
                                     rules2b, rules2c, rules3a, rules3b};

// The literals of the tables, and words of other shapes.
std::vector<std::string> vocabulary() {
  // Words of other shapes, and words that cases test.
  std::set<std::string> words = {
      "Paris",  "NEW",    "York",    "do",    "does",  "did",   "done",  "is",       "are",
      "was",    "has",    "have",    "had",   "s",     "i",     "1999",  "12:30",    "no",
      "No",     "it",     "of",      "with",  "cats",  "purl",  "pansy", "tope",     "bloated",
      "late",   "career", "caustic", "chase", "which", "years", "since", "speaking", "mugs",
      "gobble", "flat",   "cope",    "in",    "on",    "at",    "risk",  "morning",  "john's"};
  for (const parse_rule* table : kTables) {
    for (const parse_rule* r = table; r->pattern; ++r) {
      for (const char* p = std::strchr(r->pattern, '`'); p; p = std::strchr(p + 1, '`')) {
        const char* end = std::strchr(p + 1, '`');
        if (!end) break;
        words.emplace(p + 1, end);
        p = end;
      }
    }
  }
  return {words.begin(), words.end()};
}

// A random sentence between frame records, the same for the same seed.
void fill(TestSentence& s, uint32_t seed, const std::vector<std::string>& words) {
  std::mt19937 rng(seed);
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  static const char* const kTranslations[] = {"",      "A",  "N", "xA.", "n.",
                                              "often", "-3", "F", "xpup"};
  static const uint8_t kMarkers[] = {0, 'w', '#', '\'', '/', '='};
  const size_t length = rng() % 8 == 0 ? 20 + pick(60) : 1 + pick(14);
  enque_dlm(&s.q, '*', '*');
  for (size_t k = 0; k < length; ++k) {
    const std::string& text = words[pick(words.size())];
    in_word* w = enque_word(&s.q, '?', text.c_str());
    w->wclass = kClassCodes[pick(sizeof kClassCodes)];
    if (w->wclass == ' ' && rng() % 4 != 0) w->wclass = 'N';
    w->prevclass = rng() % 5 == 0 ? 0 : kClassCodes[pick(sizeof kClassCodes)];
    for (uint32_t& g : w->egram) g = rng() & rng();
    for (uint32_t& m : w->semmask) m = rng() & rng();
    w->N = static_cast<uint8_t>(pick(2));
    w->T = static_cast<uint8_t>(pick(3));
    w->P = static_cast<uint8_t>(pick(4));
    w->Tf = static_cast<uint8_t>(pick(2));
    w->V = static_cast<uint8_t>(pick(2));
    w->G = static_cast<uint8_t>(pick(2));
    w->marker = kMarkers[pick(sizeof kMarkers)];
    sl::parser::set_transl(w, kTranslations[pick(std::size(kTranslations))]);
  }
  enque_dlm(&s.q, '*', '*');
}

// Random grammar bits and features for a word.
void randomise(in_word* w, std::mt19937& rng) {
  static const char* const kTranslations[] = {"", "A", "N", "xA.", "n.", "often", "-3", "F"};
  static const uint8_t kMarkers[] = {0, 'w', '#', '\'', '/', '='};
  w->prevclass = rng() % 5 == 0 ? 0 : w->wclass;
  for (uint32_t& g : w->egram) g = rng() & rng();
  for (uint32_t& m : w->semmask) m = rng() & rng();
  w->N = static_cast<uint8_t>(rng() % 2);
  w->T = static_cast<uint8_t>(rng() % 3);
  w->P = static_cast<uint8_t>(rng() % 4);
  w->Tf = static_cast<uint8_t>(rng() % 2);
  w->marker = kMarkers[rng() % sizeof kMarkers];
  sl::parser::set_transl(w, kTranslations[rng() % std::size(kTranslations)]);
}

in_word* add_word(TestSentence& s, uint8_t cls, const std::string& text, std::mt19937& rng) {
  in_word* w = enque_word(&s.q, '?', text.c_str());
  w->wclass = cls;
  randomise(w, rng);
  return w;
}

uint8_t code_from(const char* codes, std::mt19937& rng) {
  const size_t n = std::strlen(codes);
  return n ? static_cast<uint8_t>(codes[rng() % n]) : 'N';
}

uint8_t code_outside(const char* codes, std::mt19937& rng) {
  for (int tries = 0; tries < 20; ++tries) {
    const uint8_t c = kClassCodes[rng() % sizeof kClassCodes];
    if (c != ' ' && !std::strchr(codes, c)) return c;
  }
  return '3';
}

// Words that a row's pattern may well match: each element's class or literal, a few words for
// each gap. Words of a class take a text of the vocabulary now and then.
void words_for(TestSentence& s, const char* pattern, std::mt19937& rng,
               const std::vector<std::string>& words) {
  auto text = [&]() -> std::string { return rng() % 3 ? "x" : words[rng() % words.size()]; };
  bool negated = false;
  for (const char* p = pattern; *p;) {
    if (*p == '~') {
      negated = true;
      ++p;
      continue;
    }
    sl::parser::RuleElement e;
    const char* next = sl::parser::read_element(p, e);
    if (!next) return;
    switch (e.kind) {
      case sl::parser::RuleElement::kCode:
        add_word(s, negated ? code_outside(std::string(1, e.code).c_str(), rng) : e.code, text(),
                 rng);
        break;
      case sl::parser::RuleElement::kSet: {
        const std::string t = e.set.nquals ? e.set.quals[rng() % e.set.nquals].text : text();
        add_word(s, negated ? code_outside(e.set.codes, rng) : code_from(e.set.codes, rng), t, rng);
        break;
      }
      case sl::parser::RuleElement::kLiteral:
        add_word(s, negated ? 'N' : code_from("NVAPXDB", rng), negated ? "x" : e.text, rng);
        break;
      case sl::parser::RuleElement::kProperNoun:
        add_word(s, 'N', "Name", rng)->egram[1] |= 1u << 24;
        break;
      case sl::parser::RuleElement::kLabel:
        add_word(s, 'N', "x", rng);
        break;
      case sl::parser::RuleElement::kGap:
        for (size_t k = rng() % 3; k > 0; --k) {
          const bool any = e.set.codes[0] == '$' || !e.set.codes[0];
          add_word(s, any ? 'N' : code_from(e.set.codes, rng), text(), rng);
        }
        break;
    }
    negated = false;
    p = next;
  }
}

uint32_t rows_of(const parse_rule* table) {
  uint32_t n = 0;
  while (table[n].pattern) ++n;
  return n;
}

// A sentence made of the words of one to three random rows of the tables.
void fill_from_rows(TestSentence& s, uint32_t seed, const std::vector<std::string>& words) {
  std::mt19937 rng(seed);
  enque_dlm(&s.q, '*', '*');
  for (size_t k = 1 + rng() % 3; k > 0; --k) {
    const parse_rule* table = kTables[rng() % std::size(kTables)];
    words_for(s, table[rng() % rows_of(table)].pattern, rng, words);
  }
  enque_dlm(&s.q, '*', '*');
}

// Every field the pass reads or writes, of every record, members included.
void describe(const QUE& q, std::string& out, int depth = 0) {
  for (in_word* w = first_word(&q); w; w = next_word(w)) {
    out += std::string(static_cast<size_t>(depth), '>');
    const uint8_t bytes[] = {w->wclass,   w->class2,  w->prevclass, w->state,  w->N,
                             w->T,        w->P,       w->Tf,        w->C,      w->G,
                             w->M,        w->V,       w->H,         w->marker, w->labelcode,
                             w->formcode, w->subkind, w->segtype};
    for (uint8_t b : bytes) out += std::to_string(b) + ',';
    for (uint32_t g : w->egram) out += std::to_string(g) + ',';
    for (uint32_t m : w->semmask) out += std::to_string(m) + ',';
    out += w->text;
    out += '|';
    out += w->transl ? w->transl : "";
    out += '|';
    out += w->outprefix;
    out += '\n';
    describe(w->members, out, depth + 1);
  }
}

// What runs on a sentence: the first pass alone; the later passes alone, on the words as they
// come; or the whole parse, with the segment reordering after it.
enum class Passes { kFirst, kLater, kWhole };

int16_t parse(CDeEnParser& p, Passes passes, int mode) {
  switch (passes) {
    case Passes::kFirst:
      p.mode = static_cast<int16_t>(mode);
      return p.ParseRules1();
    case Passes::kLater:
      p.mode = static_cast<int16_t>(mode);
      return static_cast<int16_t>(p.ParseRules2() * 10 + p.ParseRules3());
    case Passes::kWhole:
      p.Parse(static_cast<int16_t>(mode), 0);
      p.ReorderSegments();
      return 0;
  }
  return 0;
}

template <class Fill>
std::string run(Passes passes, int mode, bool shortcut, Fill fill_sentence) {
  sl::parser::set_rule_shortcut(shortcut);
  ParserOn<CDeEnParser> h("");
  fill_sentence(h.s);
  std::string out = "result " + std::to_string(parse(h.p, passes, mode)) + "\n";
  describe(h.s.q, out);
  sl::parser::set_rule_shortcut(true);
  return out;
}

// Runs the passes on the sentence of every seed with and without the shortcut; reports the first
// few that differ.
template <class Fill>
void expect_same(Passes passes, uint32_t seeds, Fill fill_sentence) {
  const int modes[] = {'.', '?', '\n', ' '};
  int differ = 0;
  for (uint32_t seed = 1; seed <= seeds && differ < 3; ++seed) {
    const int mode = modes[seed % 4];
    auto fill = [&](TestSentence& s) { fill_sentence(s, seed); };
    const std::string faithful = run(passes, mode, false, fill);
    const std::string shortcut = run(passes, mode, true, fill);
    if (faithful != shortcut) {
      ++differ;
      ADD_FAILURE() << "seed " << seed << "\nwithout:\n" << faithful << "\nwith:\n" << shortcut;
    }
  }
}

TEST(RuleShortcut, FirstPassIsTheSameOnRandomWords) {
  const std::vector<std::string> words = vocabulary();
  expect_same(Passes::kFirst, 1500, [&](TestSentence& s, uint32_t seed) { fill(s, seed, words); });
}

TEST(RuleShortcut, FirstPassIsTheSameOnWordsOfTheRows) {
  const std::vector<std::string> words = vocabulary();
  expect_same(Passes::kFirst, 3000,
              [&](TestSentence& s, uint32_t seed) { fill_from_rows(s, seed, words); });
}

TEST(RuleShortcut, LaterPassesAreTheSameOnRandomWords) {
  const std::vector<std::string> words = vocabulary();
  expect_same(Passes::kLater, 1500, [&](TestSentence& s, uint32_t seed) { fill(s, seed, words); });
}

TEST(RuleShortcut, LaterPassesAreTheSameOnWordsOfTheRows) {
  const std::vector<std::string> words = vocabulary();
  expect_same(Passes::kLater, 3000,
              [&](TestSentence& s, uint32_t seed) { fill_from_rows(s, seed, words); });
}

TEST(RuleShortcut, WholeParseIsTheSameOnRandomWords) {
  const std::vector<std::string> words = vocabulary();
  expect_same(Passes::kWhole, 1500, [&](TestSentence& s, uint32_t seed) { fill(s, seed, words); });
}

TEST(RuleShortcut, WholeParseIsTheSameOnWordsOfTheRows) {
  const std::vector<std::string> words = vocabulary();
  expect_same(Passes::kWhole, 3000,
              [&](TestSentence& s, uint32_t seed) { fill_from_rows(s, seed, words); });
}

}  // namespace

namespace {

// Rows with the same pattern share what the matcher found while the sentence stays the same; a
// case that changes it makes the next such row look again. Row 678 makes "purl" an M, so the
// later row of the same pattern (680, crunch: eat) no longer matches.
TEST(RuleShortcut, RepeatedPatternSeesTheChangeOfAnEarlierRow) {
  for (bool shortcut : {false, true}) {
    SCOPED_TRACE(shortcut ? "with" : "without");
    sl::parser::set_rule_shortcut(shortcut);
    ParserOn<CDeEnParser> h("* V:crunch N:purl *");
    h.s.word(1)->egram[1] |= 1u << 16;
    h.s.word(2)->egram[1] |= 1u << 2;  // g1.2-3 is 1
    sl::parser::set_transl(h.s.word(1), "crunch");
    h.p.BuildMainArray();
    const parse_rule table[] = {rules1a[678], rules1a[680], {nullptr, nullptr, 0}};
    sl::parser::run_rule_loop(h.p, table, {false, false, false, true, sl::parser::rules1a_case});
    EXPECT_EQ(h.s.classes(), "*VM*");
    EXPECT_STREQ(h.s.word(1)->transl, "crunch");
  }
  sl::parser::set_rule_shortcut(true);
}

}  // namespace
