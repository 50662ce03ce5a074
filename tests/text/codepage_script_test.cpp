#include <gtest/gtest.h>

#include <string>

#include "text/codepage.h"

namespace {

// OEM (code page 866) words.
#define RU_MAMA "\xAC\xA0\xAC\xA0"  // four Russian letters
#define RU_DA "\xA4\xA0"            // two Russian letters

TEST(CodePageScript, WordAndBufferCounts) {
  const struct {
    const char* text;
    const char* lang;
    short word;
    short buffer;
  } cases[] = {
      {"ab" RU_DA, nullptr, 0, -1},  // a tie: Latin wins for a word, nobody for a buffer
      {RU_MAMA, nullptr, 4, 4},
      {"a" RU_DA, nullptr, 2, 2},
      {"abc" RU_DA, nullptr, 0, 0},
      {"hello", "DE", 0, 0},
      {"12 ,.", nullptr, -1, -1},  // no letters
      {"", nullptr, -1, -1},
      {"\x84\x94", "DE", 2, 2},  // OEM umlauts fall in the Cyrillic range
      {"\xB6\xD2\xD3"
       "a",
       "DE", 0, 0},  // capital accented letters count as Latin with a code
      {"\xB6\xD2\xD3"
       "a",
       nullptr, 0, 0},
      {"\xB6\xD2\xD3" RU_DA, "DE", 0, 0},
      {"\xB6\xD2\xD3" RU_DA, nullptr, 2, 2},  // without a code they count for nothing
      {"\xB6\xD2\xD3" RU_DA, "ENRU", 2, 2},   // nor with the English-Russian pair
      {"\xB6\xD2\xD3" RU_DA, "RUEN", 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sl_word_is_rus_language(c.text, c.lang), c.word) << c.text;
    EXPECT_EQ(sl_codr_is_buf_ru_language(c.text, 100, c.lang), c.buffer) << c.text;
  }
  EXPECT_EQ(sl_word_is_rus_language(nullptr, nullptr), -1);
  EXPECT_EQ(sl_codr_is_buf_ru_language(nullptr, 100, nullptr), -1);
}

TEST(CodePageScript, BufferStopsAtMaximumLength) {
  const char text[] = "abc" RU_MAMA;
  EXPECT_EQ(sl_codr_is_buf_ru_language(text, 3, nullptr), 0);
  EXPECT_EQ(sl_codr_is_buf_ru_language(text, 0, nullptr), -1);
  EXPECT_EQ(sl_codr_is_buf_ru_language(text, 7, nullptr), 4);
  // Counting never reads past the maximum length, even without a NUL.
  const char unterminated[2] = {'\xA0', '\xA0'};
  EXPECT_EQ(sl_codr_is_buf_ru_language(unterminated, 2, nullptr), 2);
}

TEST(CodePageScript, LongRussianTextCountSaturates) {
  const std::string text(40000, '\xA0');
  EXPECT_EQ(sl_word_is_rus_language(text.c_str(), nullptr), 32767);
  EXPECT_EQ(sl_codr_is_buf_ru_language(text.c_str(), 65535, nullptr), 32767);
}

struct LineCase {
  const char* src;
  const char* lang;
  const char* expected;
};

// OEM dictionary lines to Windows code pages: each special letter follows its word's script.
TEST(CodePageScript, DictionaryLineToWindows) {
  const LineCase cases[] = {
      // The English-Russian pairs are Cyrillic text throughout: an OEM a umlaut is Cyrillic de.
      {"M\x84"
       "dchen " RU_DA,
       "ENRU",
       "M\xC4"
       "dchen \xE4\xE0"},
      {"M\x84"
       "dchen " RU_DA,
       "RUEN",
       "M\xC4"
       "dchen \xE4\xE0"},
      // A pair code stands for its second language; English keeps the umlauts Latin.
      {"M\x84"
       "dchen girl",
       "DEEN",
       "M\xE4"
       "dchen girl"},
      {"M\x84"
       "dchen",
       "DE",
       "M\xE4"
       "dchen"},
      {"\x84rger", "DE", "\xE4rger"},  // first letter: the next letter decides
      {"\x84"
       "\x81",
       "DE", "\xC4\xC1"},                    // first not before a Latin letter: Russian
      {"\x84", "DE", "\xC4"},                // a last letter on a tie: Russian
      {RU_DA "\x84", "DE", "\xE4\xE0\xC4"},  // more Russian: Russian
      {"Ma \x84", "DE", "Ma \xC4"},          // a blank starts a new word
      {"Ma-\x84", "DE", "Ma-\xE4"},          // a hyphen does not
      {"a.b/c&d\x84", "DE", "a.b/c&d\xE4"},
      {"\xC4"
       "a",
       "DE", "-a"},                          // box drawing folds, new word
      {"\xF1" RU_DA, "RU", "\xB8\xE4\xE0"},  // yo is special in Russian
      {"ab\xF1", "RU", "ab\xF1"},            // ... and Latin after Latin letters
      {"x1" RU_DA, nullptr, "x1\xE4\xE0"},   // no code: nothing is special
  };
  for (const auto& c : cases) {
    char dst[64];
    char* end = strdicoemtoansi(c.src, dst, c.lang);
    EXPECT_STREQ(dst, c.expected) << c.src << " " << (c.lang ? c.lang : "null");
    EXPECT_EQ(end, dst + std::string(c.expected).size());

    char in_place[64];
    snprintf(in_place, sizeof in_place, "%s", c.src);
    strdicoemtoansi(in_place, in_place, c.lang);
    EXPECT_STREQ(in_place, c.expected) << c.src;
  }
}

TEST(CodePageScript, DictionaryLineFromWindows) {
  const LineCase cases[] = {
      {"M\xE4"
       "dchen \xE4\xE0",
       "ENRU",
       "M\xA4"
       "dchen \xA4\xA0"},
      {"M\xE4"
       "dchen girl",
       "DEEN",
       "M\x84"
       "dchen girl"},
      {"\xE4\xE0", "DE", "\xA4\xA0"},  // Cyrillic "da": de stays Cyrillic
      {"\xEC\xE4", "DE", "\xAC\xA4"},  // after a Cyrillic letter too
      {"\xE4rger", "DE", "\x84rger"},
      {"Ma\x96\xE4", "DE", "Ma-\x84"},  // an en dash converts to '-': same word
      {"Ma \xE4", "DE", "Ma \xA4"},
      {"\x93"
       "a\x94",
       "DE", "\"a\""},
      {"1\xE9", nullptr, "1\xA9"},  // no code: Cyrillic short i
  };
  for (const auto& c : cases) {
    char dst[64];
    char* end = strdicansitooem(c.src, dst, c.lang);
    EXPECT_STREQ(dst, c.expected) << c.src << " " << (c.lang ? c.lang : "null");
    EXPECT_EQ(end, dst + std::string(c.expected).size());
  }
  char dst[4] = "abc";
  EXPECT_EQ(strdicansitooem(nullptr, dst, "DE"), dst);
  EXPECT_EQ(strdicoemtoansi(nullptr, dst, "DE"), dst);
  EXPECT_STREQ(dst, "abc");
}

}  // namespace
