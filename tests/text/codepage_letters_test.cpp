#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/codepage.h"

namespace {

TEST(CodePageSpecial, InternalCodeIsOem) { EXPECT_EQ(sl_codr_get_internal_code(), 0); }

TEST(CodePageSpecial, LanguageTest) {
  const struct {
    const char* code;
    const char* lang;
    short expected;
  } cases[] = {
      {"ENRU", "DE", 'E'},  // every non-Russian code matches every non-Russian language
      {"RUEN", "RU", 0},    // a pair is not equal to its first language, and RU never matches
      {"ru", "RU", 'r'},    // equal ignoring case
      {"en", "ENDE", 'e'},  // both begin with EN
      {"DEEN", "de", 'D'},  // both begin with DE
      {"DE", "EN", 'D'},   {"EN", "RU", 0}, {"FR", "DE", 'F'}, {nullptr, "DE", 0},
      {"DE", nullptr, 0},  {"", "DE", 0},   {"DE", "", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sl_codr_is_language(c.code, c.lang), c.expected)
        << (c.code ? c.code : "null") << " " << (c.lang ? c.lang : "null");
}

TEST(CodePageSpecial, SpecialAndBaseLetters) {
  const struct {
    unsigned char c;
    const char* lang;
    unsigned char special;
    unsigned char base;
  } cases[] = {
      {0xF1, "RU", 0xF1, 0xA5},  // small yo sorts with small ye
      {0xF0, "RU", 0, 0xF0},     // capital yo is not special
      {0x84, "RU", 0, 0x84},     // OEM a umlaut is a Cyrillic letter in Russian text
      {0x8E, "DE", 0x8E, 'a'},  {0x84, "DE", 0x84, 'a'},
      {'a', "DE", 0, 'a'},      {'A', "DE", 0, 'a'},
      {0x94, "DE", 0x94, 'o'},  {0x99, "DE", 0x99, 'o'},
      {'O', "DE", 0, 'o'},      {0x81, "DE", 0x81, 'u'},
      {0x9A, "DE", 0x9A, 'u'},  {'U', "DE", 0, 'u'},
      {0xE1, "DE", 0xE1, 's'},  {'S', "DE", 0, 's'},
      {'B', "DE", 0, 'B'},      {0xF1, "DE", 0, 0xF1},
      {0x84, "EN", 0x84, 'a'},  // English counts as German for umlauts
      {0x84, "RUEN", 0, 0x84},  // a pair answers for its first language
      {0, "DE", 0, 0},          {0x84, nullptr, 0, 0x84},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sl_codr_is_spec_char(c.c, c.lang), c.special) << int(c.c) << " " << c.lang;
    EXPECT_EQ(sl_codr_base_member(c.c, c.lang), c.base) << int(c.c) << " " << c.lang;
  }
}

TEST(CodePageSpecial, YoBecomesYeInPlace) {
  char oem[] = "\xF1\xA5\xF0\xF1";
  EXPECT_EQ(sl_codr_oem_ee(oem), oem);
  EXPECT_STREQ(oem, "\xA5\xA5\xF0\xA5");
  char ansi[] = "\xB8\xE5\xA8";
  EXPECT_EQ(sl_codr_ansi_ee(ansi), ansi);
  EXPECT_STREQ(ansi, "\xE5\xE5\xA8");
  EXPECT_EQ(sl_codr_oem_ee(nullptr), nullptr);
}

TEST(CodePageSpecial, LigaturesSpelledOut) {
  using Spell = short (*)(const char*, char*, size_t);
  const struct {
    Spell spell;
    const char* src;
    size_t dst_size;
    const char* expected;
    short count;
  } cases[] = {
      {sl_codr_oem_ss,
       "Stra\xE1"
       "e \xE1",
       32, "Strasse ss", 2},
      {sl_codr_oem_ss, "abc", 32, "abc", 0},
      {sl_codr_oem_ss, "", 32, "", 0},
      {sl_codr_ansi_ss, "Fu\xDF", 32, "Fuss", 1},
      {sl_codr_ansi_oe,
       "\x9C"
       "uvre",
       32, "oeuvre", 1},
      {sl_codr_ansi_oe, "\xDF", 32, "\xDF", 0},
      // The destination is full: nothing is written past it, and no letter pair is cut.
      {sl_codr_oem_ss,
       "a\xE1"
       "b",
       4, "ass", 1},
      {sl_codr_oem_ss,
       "a\xE1"
       "b",
       3, "a", 0},
      {sl_codr_oem_ss, "abc", 3, "ab", 0},
      {sl_codr_oem_ss, "abc", 1, "", 0},
  };
  for (const auto& c : cases) {
    std::vector<char> dst(c.dst_size, 'X');  // exactly dst_size bytes, so any overrun is caught
    EXPECT_EQ(c.spell(c.src, dst.data(), dst.size()), c.count) << c.src;
    EXPECT_STREQ(dst.data(), c.expected) << c.src;
  }
  EXPECT_EQ(sl_codr_oem_ss("\xE1", nullptr, 8), 0);
}

TEST(CodePageSpecial, GermanSpellingsJoined) {
  const struct {
    const char* src;
    const char* lang;
    const char* expected;
  } cases[] = {
      {"a\"rger O\"l u\"ber", "DE",
       "\x84rger \x99l \x81"
       "ber"},
      {"A\"o\"U\"", "de", "\x8E\x94\x9A"},
      {"StraSse", "DE",
       "Stra\xE1"
       "e"},
      {"ss \"a b\" e\"", "DE", "ss \"a b\" e\""},  // only a, o, u and S s join
      {"x\"", "EN", "x\""},
  };
  for (const auto& c : cases) {
    char dst[64];
    char* end = sl_codr_create_spec_chars(dst, c.src, c.lang);
    ASSERT_NE(end, nullptr) << c.src;
    EXPECT_STREQ(dst, c.expected) << c.src;
    EXPECT_EQ(end, dst + std::string(c.expected).size());

    char in_place[64];
    snprintf(in_place, sizeof in_place, "%s", c.src);
    sl_codr_create_spec_chars(in_place, in_place, c.lang);
    EXPECT_STREQ(in_place, c.expected) << c.src;
  }
}

TEST(CodePageSpecial, GermanSpellingsRefused) {
  char dst[8] = "keep";
  EXPECT_EQ(sl_codr_create_spec_chars(dst, "a\"", "RU"), nullptr);
  EXPECT_EQ(sl_codr_create_spec_chars(dst, "a\"", "RUEN"), nullptr);
  EXPECT_EQ(sl_codr_create_spec_chars(dst, "a\"", nullptr), nullptr);
  EXPECT_EQ(sl_codr_create_spec_chars(dst, nullptr, "DE"), nullptr);
  EXPECT_EQ(sl_codr_create_spec_chars(nullptr, "a\"", "DE"), nullptr);
  EXPECT_STREQ(dst, "keep");
}

TEST(CodePageSpecial, FirstLetterComparison) {
  const struct {
    const char* a;
    const char* b;
    const char* lang;
    short expected;
  } cases[] = {
      {"\xF1", "\xA5", "RU", 0xF1 - 0xA5},  // Russian: plain byte difference
      {"\x84"
       "x",
       "\x81"
       "x",
       "RU", 0x84 - 0x81},
      {"\x84", "\x81", "DE", 3 - 37},       // both umlauts: alphabet order
      {"\x84", "\x8E", "DE", 0x84 - 0x8E},  // capital umlaut is outside the alphabet
      {"\x84", "b", "DE", 0x84},            // only a special: a's byte
      {"b", "\x94", "DE", -0x94},           // only b special: minus b's byte
      {"a", "b", "DE", 'a' - 'b'},
      {"\xE9", "a", "DE", 0xE9 - 'a'},  // unsigned bytes
      {"", "a", "DE", -'a'},
      {nullptr, "a", "DE", -'a'},
      {"a", "b", nullptr, 'a' - 'b'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sl_codr_accompare(c.a, c.b, c.lang), c.expected) << c.a << " " << c.b;
}

TEST(CodePageSpecial, FirstLetterComparisonWithTie) {
  const struct {
    const char* a;
    const char* b;
    const char* lang;
    short tie_in;
    short expected;
    short tie_out;
  } cases[] = {
      {"\x84", "a", "DE", 0, 0, 3},  // a umlaut sorts with a; the tie remembers the umlaut
      {"a", "\x84", "DE", 0, 0, -3},
      {"\x84", "a", "DE", 5, 0, 5},  // an earlier tie is kept
      {"\x94", "a", "DE", 0, 'o' - 'a', 26},
      {"\xE1", "t", "DE", 0, 's' - 't', 32 - 33},
      {"b", "a", "DE", 0, 1, 0},  // neither special: plain difference, tie untouched
      {"\xF1", "\xA5", "RU", 0, 0xF1 - 0xA5, 0},
  };
  for (const auto& c : cases) {
    short tie = c.tie_in;
    EXPECT_EQ(sl_codr_taccompare(c.a, c.b, c.lang, &tie), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(tie, c.tie_out) << c.a << " " << c.b;
  }
  EXPECT_EQ(sl_codr_taccompare("\x84", "a", "DE", nullptr), 0);
}

}  // namespace
