// Grammar codes and semantic letters read from entry text.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/wrdque.h"

namespace {

using Words = std::array<uint32_t, 7>;

struct CodeCase {
  const char* code;
  Words want;
};

// Read `code` under class `cls` into zeroed words.
Words read_code(uint8_t cls, const char* code, uint8_t* pos = nullptr, uint32_t* sem = nullptr,
                uint8_t* pair = nullptr, size_t* used = nullptr) {
  // The words start at zero, so each expectation holds only the bits set by this one code.
  Words g{};
  std::string text = code;
  char* end = get_rgramc(text.data(), pos, g.data(), sem, cls, pair);
  // used is the number of bytes the reader consumed, measured from the returned end.
  if (used != nullptr) *used = static_cast<size_t>(end - text.data());
  return g;
}

void check_group(uint8_t cls, const std::vector<CodeCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    uint8_t pos = 0;
    EXPECT_EQ(read_code(cls, c.code, &pos), c.want);
    // Reading a code under a class also reports that class through pos.
    EXPECT_EQ(pos, cls);
  }
}

TEST(GrammarCode, NounGroup) {
  check_group(
      'N', {
               {"N#3", {0, 0, 0, 0x10000 | 3, 0, 0, 0}},
               {"P", {0, 0x80, 0, 0, 0x10000000, 0, 0}},
               {"S", {0, 0x40, 0, 0, 0x8000000, 0, 0}},
               {"H", {0, 0x500, 0, 0, 0, 0, 0}},
               {"XV", {0, 0x14, 0, 0, 0, 0, 0}},
               {"\x88\x90", {0, 0, 0x300, 0, 0, 0, 0}},
               {"\x88\x88", {0, 0, 0x100, 0, 0, 0, 0}},  // a repeated case letter stays in its bit
               {"\x8F\x92", {0, 0, 0x3000, 0, 0, 0, 0}},
               {"#", {0, 0, 0, 126, 0, 0, 0}},
               {"#127", {0, 0, 0, 127, 0, 0, 0}},
               {"$.M", {9, 0x1, 0, 0, 0, 0, 0}},
               {"4@5\x9A\xEF", {0, 0xE0000 | 0x1000000 | 0x2000, 0, 0, 0, 0, 0}},
               {"UQi", {0, 0, 0, 0x4000, 0xC00000, 0, 0}},
               {"zYW", {0, 0, 0, 0, 0, 0, 0}},  // letters the group does not know
           });
}

TEST(GrammarCode, AdjectiveGroup) {
  check_group('A',
              {
                  {"T", {0, 0, 0x10000, 0, 0, 0, 0}},
                  {"-T", {0, 0, 0x20000, 0, 0, 0, 0}},
                  {"-HH", {0, 0, 0x20, 0, 0, 0x8, 0}},
                  {"-MT", {0, 0x1, 0x20000, 0, 0, 0, 0}},  // M has no negated form: T takes the '-'
                  {"3<>", {0, 0x200000, 0, 0, 0, 0x300, 0}},
                  {"-f", {0, 0, 0, 0, 0x80000000, 0, 0}},
                  {"Ni\x84", {0, 0, 0x400, 0x10000000, 0x10, 0, 0}},
                  {"#12", {0, 0, 0, 12, 0, 0, 0}},
              });
}

TEST(GrammarCode, VerbGroup) {
  check_group('V', {
                       {"C\x84:\x82", {0, 0, 0x4000000, 0x400000, 0, 0, 0}},
                       {"C\x84\x90", {0, 0, 0x2000000, 0, 0, 0, 0}},
                       {"C:\x92", {0, 0, 0, 16u << 19, 0, 0, 0}},
                       {"C", {0, 0, 0, 0, 0, 0, 0}},
                       {"2", {0, 0x200, 0, 0, 0, 0, 0}},
                       {"23", {0, 0x300, 0, 0, 0, 0, 0}},
                       {"\x84\x82", {0, 0, 0xC00, 0, 0, 0, 0}},
                       {"\x82\x84", {0, 0, 0x400, 0, 0, 0, 0}},
                       {"g-g", {0, 0, 0, 0x2000, 0x2, 0, 0}},
                       {"-V-v", {0, 0, 0, 0x40000000, 0, 0, 0}},
                       {"E-E", {0, 0, 0xC0000, 0, 0, 0, 0}},
                       {"!<>^Une", {0, 0, 0x804000D6, 0, 0, 0, 0}},
                       {"IYw", {0, 0, 0, 0xA4000000, 0, 0, 0}},
                   });
}

TEST(GrammarCode, IAndPronounGroups) {
  check_group('I', {
                       {"PS\x90", {0, 0x80, 0x80 | 0x200, 0, 0, 0, 0}},
                       {"\x82\x84", {0, 0, 0x400, 0, 0, 0, 0}},
                   });
  check_group('R', {
                       {"3?T-f", {0, 0x300, 0x10000, 0x8000000, 0x80000000, 0, 0}},
                       {"Ixyz", {0, 0, 0x80000000, 0x700, 0, 0, 0}},
                       {"\x82\x84", {0, 0, 0xC00, 0, 0, 0, 0}},
                   });
}

TEST(GrammarCode, ClassSwitchAndUnknownClass) {
  uint8_t pos = 0;
  // '=' followed by a class letter switches the group for the rest of the code and reports the new
  // class through pos.
  EXPECT_EQ(read_code('N', "=VE", &pos), (Words{0, 0, 0x40000, 0, 0, 0, 0}));
  EXPECT_EQ(pos, 'V');
  pos = 0;
  // Class 'W' has no group, so no letter sets a bit.
  EXPECT_EQ(read_code('W', "MF#3", &pos), (Words{}));  // no group: no codes
  EXPECT_EQ(pos, 'W');
  pos = 0;
  EXPECT_EQ(read_code('N', "$", &pos), (Words{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pos, 0);  // no code letter: the part of speech is not touched
}

struct StopCase {
  const char* code;
  size_t used;
};

TEST(GrammarCode, StopsAndEndsOfText) {
  const StopCase cases[] = {
      {"M]rest", 2},  {"M\\x", 2}, {"M|Vx", 1}, {"M", 1},    {"", 0},
      {"M=", 2},      {"M=]x", 3}, {"M&", 2},   {"M-", 2},   {"#", 1},
      {"%SX]abc", 4}, {"%SX", 3},  {"&a", 2},   {"&a1]", 4}, {"C\x84:", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // 99 is a sentinel, so a reader that never reached the end would show up as a wrong count.
    size_t used = 99;
    uint32_t sem[2] = {};
    read_code('V', c.code, nullptr, sem, nullptr, &used);
    EXPECT_EQ(used, c.used);
  }
  // '=' before the end of the code changes nothing.
  uint8_t pos = 0;
  read_code('N', "M=]", &pos);
  EXPECT_EQ(pos, 'N');
}

TEST(GrammarCode, AmpersandForms) {
  struct Case {
    const char* code;
    uint32_t w5, w6;
    uint8_t pair0, pair1;
  } cases[] = {
      {"&a1", 0, 0, 'a', '1'},
      {"&b", 0, 0, 'b', '-'},
      {"&\xA0", 0xA0u << 11, 0, '-', '-'},
      {"&\x90", 0x2000000, 0, '-', '-'},
      {"&\x8F", 0x20000000, 0, '-', '-'},
      {"&\x80", 0, 0, '-', '-'},
      {"&12", 0, 12, '-', '-'},
      {"&40", 0, 8, '-', '-'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    uint8_t pair[2] = {'-', '-'};
    Words g = read_code('N', c.code, nullptr, nullptr, pair);
    EXPECT_EQ(g[5], c.w5);
    EXPECT_EQ(g[6], c.w6);
    EXPECT_EQ(pair[0], c.pair0);
    EXPECT_EQ(pair[1], c.pair1);
  }
  // Without an out pair the letter is stepped over all the same.
  EXPECT_EQ(read_code('N', "&a1M"), (Words{0, 1, 0, 0, 0, 0, 0}));
}

TEST(Semantics, EveryLetter) {
  struct Case {
    const char* letters;
    uint32_t w0, w1;
  } cases[] = {
      {"1234@", 0x3E000000, 0}, {"CDFGHILM", 0x40391810, 0},  {"OPQSTVWXZ", 0x0000A3EA, 0},
      {"abdn", 0x81C00000, 0},  {"ior\x82\x8F\x92", 0, 0x3F}, {"\xA6\xE8", 0x20004, 0},
      {"Ypq-", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters);
    uint32_t sem[2] = {};
    std::string text = c.letters;
    EXPECT_EQ(get_semantics(text.data(), sem), text.data() + text.size());
    EXPECT_EQ(sem[0], c.w0);
    EXPECT_EQ(sem[1], c.w1);
  }
  // A backslash stops the scan. Bits already in sem stay: 0x142 is the preset 0x100 plus the bits
  // of S and X.
  char stop[] = "SX\\T";
  uint32_t sem[2] = {0x100, 0};
  EXPECT_EQ(get_semantics(stop, sem), stop + 2);
  EXPECT_EQ(sem[0], 0x142u);
  // With no sem array the letters are still stepped over.
  EXPECT_EQ(get_semantics(stop, nullptr), stop + 2);
}

// A zeroed word record for the readers.
struct Word {
  Word() { w = enque_word(nullptr, 'N', "word"); }
  ~Word() {
    free_wrd(w);
    sl_misc_free(w);
  }
  in_word* w;
};

// The mode picks the side. Mode 1 reads the bracketed code into egram, epos and hashno. Mode 0
// reads the code and the semantic letters into rgram and semmask only.
TEST(WordGrammar, ReadsSidesByMode) {
  {
    Word x;
    char text[] = "[N#3]rest";
    EXPECT_STREQ(re_get_wgram(1, text, x.w, 'N'), "rest");
    EXPECT_EQ(x.w->epos, 'N');
    EXPECT_EQ(x.w->egram[3], 0x10003u);
    EXPECT_EQ(x.w->hashno, 3);
  }
  {
    Word x;
    char text[] = "M%S|P]x";  // the '|' lies inside the semantic letters: read as one code
    EXPECT_STREQ(re_get_wgram(0, text, x.w, 'N'), "x");
    EXPECT_EQ(x.w->rgram[1], 0x1u);
    EXPECT_EQ(x.w->semmask[0], 0x240u);  // S and P
    EXPECT_EQ(x.w->epos, 0);
  }
  {
    Word x;
    char text[] = "MF|P]x";
    // Mode 2 splits the code at '|': the left half goes to rgram/rpos, the right half to
    // egram/epos, and features such as G are then taken from rgram.
    EXPECT_STREQ(re_get_wgram(2, text, x.w, 'N'), "x");
    EXPECT_EQ(x.w->rpos, 'N');
    EXPECT_EQ(x.w->rgram[1], 0x3u);
    EXPECT_EQ(x.w->epos, 'N');
    EXPECT_EQ(x.w->egram[1], 0x80u);
    EXPECT_EQ(x.w->G, 3);  // features from rgram
  }
  {
    Word x;
    char text[] = "MF]x";
    // For this text, re_get_wgram mode 4 and er_get_wgram mode 2 consume nothing and set nothing.
    EXPECT_EQ(re_get_wgram(4, text, x.w, 'N'), text);
    EXPECT_EQ(er_get_wgram(2, text, x.w, 'N'), text);
    EXPECT_EQ(x.w->rgram[1], 0u);
  }
  {
    Word x;
    char text[] = "P|S]x";
    EXPECT_STREQ(er_get_wgram(1, text, x.w, 'N'), "|S]x");  // mode 1 stops at the '|'
    EXPECT_EQ(x.w->egram[1], 0x80u);
    EXPECT_EQ(x.w->rgram[1], 0u);
    char again[] = "P|S]x";
    // er_get_wgram mode 3 reads on past the '|', putting S into rgram and setting rpos.
    EXPECT_STREQ(er_get_wgram(3, again, x.w, 'N'), "x");
    EXPECT_EQ(x.w->rgram[1], 0x40u);
    EXPECT_EQ(x.w->rpos, 'N');
  }
  {
    Word x;
    char text[] = "&a2S]x";
    EXPECT_STREQ(er_get_wgram(0, text, x.w, 'R'), "x");
    // The '&' pair lands in the record as scanned and pairval.
    EXPECT_EQ(x.w->scanned, 'a');
    EXPECT_EQ(x.w->pairval, '2');
  }
}

TEST(WordGrammar, ReadersWithoutBracket) {
  struct Case {
    bool english;
    uint8_t cls;
    const char* text;
    size_t used;
    uint8_t want_class, want_P, want_N, want_C;
  } cases[] = {
      {true, 'S', "word", 0, 'S', 3, 0, 0},       {true, 'N', "word", 0, 'N', 0, 0, 0},
      {false, 'S', "word", 0, 'S', 3, 0, 0},      {false, 'n', "word", 0, 'N', 0, 1, 0},
      {false, 'P', "\x82\x90x", 2, 'P', 0, 0, 2}, {false, 'P', "\x90\x88", 2, 'P', 0, 0, 0},
      {false, 'P', "x", 0, 'P', 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Word x;
    x.w->wclass = c.cls;
    std::string text = c.text;
    char* end = c.english ? re_get_egram_gt(text.data(), x.w) : er_get_rgram_gt(text.data(), x.w);
    EXPECT_EQ(static_cast<size_t>(end - text.data()), c.used);
    EXPECT_EQ(x.w->wclass, c.want_class);
    EXPECT_EQ(x.w->P, c.want_P);
    EXPECT_EQ(x.w->N, c.want_N);
    EXPECT_EQ(x.w->C, c.want_C);
  }
  Word x;
  x.w->wclass = 'A';
  char text[] = "[#4]good";
  // A bracketed code is read and stepped over, so the result points at the word.
  EXPECT_STREQ(re_get_egram_gt(text, x.w), "good");
  EXPECT_EQ(x.w->hashno, 4);
  char rtext[] = "[S]x";
  x.w->wclass = 'R';
  EXPECT_STREQ(er_get_rgram_gt(rtext, x.w), "x");
  EXPECT_EQ(x.w->rgram[1], 0x40u);
}

}  // namespace
