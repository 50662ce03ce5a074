/*
 * Checks the OEM-code comparisons and the letter tables against known results. The whole-string
 * Latin and Russian comparisons fold case only while both sides are letters and, at the first
 * place where one is not, return the difference of the raw unsigned bytes, so the end of a string
 * or a null pointer counts as a zero byte. The n-limited forms fold at every position up to n or a
 * NUL. The language-coded forms match German umlauts and sharp s to their base letters for any
 * code but Russian, which goes to the plain or Russian comparisons. Letter sets are built from
 * Unicode text encoded to CP850 or CP866.
 */
#include "text/oemcmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/iconv_oracle.h"

namespace {

using sl::test::encode_text;

std::string show(const char* s) { return s == nullptr ? "null" : s; }

struct CompareCase {
  const char* a;
  const char* b;
  short expected;
};

// "ab" against "a-": b and the dash differ, the dash is no letter, so the raw 'b' - '-' comes
// back; against "ABC", both are letters and the result uses the capitals, 'C' - 'D'.
TEST(OemCompare, IgnoringCase) {
  const CompareCase cases[] = {
      {"\x84x", "\x8Ex", 0},          // a umlaut and A umlaut
      {"\x82t\x82", "\x90T\x90", 0},  // e acute
      {"ab", "a-", 'b' - '-'},        // the dash is no letter: the walk stops there
      {"abc", "ABC", 0},
      {"abc", "ABD", 'C' - 'D'},
      {"ab", "abc", -'c'},
      {"a1", "A2", '1' - '2'},
      {"\x82", "e", 0x90 - 'E'},  // differences of unsigned bytes
      {"\x9C", "\x9C", 0},
      {nullptr, "", 0},
      {"a", nullptr, 'a'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stroemicmp(c.a, c.b), c.expected) << show(c.a) << " " << show(c.b);
}

// Only Cyrillic letters are folded, lowercase onto capitals: "\xA0" against "\xA1" gives 0x80 -
// 0x81, while Latin 'a' and 'A' stay apart.
TEST(OemCompare, IgnoringCaseRussian) {
  const CompareCase cases[] = {
      {"\xA0\xA1", "\x80\x81", 0},   {"\xF1", "\xF0", 0},  // yo
      {"\xE0\xEF", "\x90\x9F", 0},   {"\xA0-", "\xA0\xA1", '-' - 0xA1},
      {"a", "A", 'a' - 'A'},  // Latin letters are not folded
      {"\xA0", "\xA1", 0x80 - 0x81},
  };
  for (const auto& c : cases) EXPECT_EQ(strruoemicmp(c.a, c.b), c.expected) << c.a << " " << c.b;
}

struct CompareNCase {
  const char* a;
  const char* b;
  size_t n;
  short expected;
};

// Unlike stroemicmp the walk does not stop at the dash, and the end of the shorter string still
// meets a folded letter: "ab" against "abc" gives -'C', not -'c'.
TEST(OemCompare, FirstNIgnoringCase) {
  const CompareNCase latin[] = {
      {"abc", "ABD", 2, 0},         {"abc", "ABD", 3, 'C' - 'D'}, {"abc", "xyz", 0, 0},
      {"ab", "abc", 5, -'C'},       {"\x84", "\x8E", 1, 0},       {"", "", 5, 0},
      {"a-b", "A-c", 3, 'B' - 'C'},  // no stop at non-letters
  };
  for (const auto& c : latin)
    EXPECT_EQ(stroemnicmp(c.a, c.b, c.n), c.expected) << c.a << " " << c.b;

  const CompareNCase russian[] = {
      {"\xE0\xE1", "\x90\x91", 2, 0},
      {"\xE0\xE1", "\x90\x92", 2, 0x91 - 0x92},
      {"ab", "AB", 2, 'a' - 'A'},
      {"\xA0", "\x81", 0, 0},
  };
  for (const auto& c : russian)
    EXPECT_EQ(strruoemnicmp(c.a, c.b, c.n), c.expected) << c.a << " " << c.b;
}

struct LangCompareCase {
  const char* a;
  const char* b;
  const char* lang;
  short expected;
};

// Only umlauts and sharp s fold, and onto either case of their base letter; other letters compare
// raw, so "Ma\x84" against "maa" gives 'M' - 'm'. Russian gives only the sign, 1 or -1, and "RUEN"
// is taken as Russian here.
TEST(OemCompare, ByBaseLetters) {
  const LangCompareCase cases[] = {
      {"\x84", "a", "DE", 0},  // a umlaut, a and A are one letter
      {"\x84", "A", "DE", 0},
      {"\x8E", "a", "DE", 0},
      {"\x94", "O", "DE", 0},
      {"\x9A", "u", "DE", 0},
      {"\xE1", "S", "DE", 0},
      {"b", "B", "DE", 'b' - 'B'},  // no case folding beside the base letters
      {"Ma\x84", "maa", "DE", 'M' - 'm'},
      {"\x84"
       "b",
       "a-", "DE", 'b' - '-'},
      {"\x84", "a", "EN", 0},  // every code but Russian folds umlauts
      {"b", "a", "RU", 1},     // Russian: plain comparison, sign only
      {"a", "b", "RU", -1},
      {"\xA0", "\x80", "RUEN", 1},
      {"ab", "ab", "RU", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stroemacmp(c.a, c.b, c.lang), c.expected) << c.a << " " << c.b << " " << c.lang;
}

// With case folded as well, "b" meets "B"; the Russian code gives strruoemicmp's byte differences
// rather than a sign.
TEST(OemCompare, ByBaseLettersIgnoringCase) {
  const LangCompareCase cases[] = {
      {"\x84", "\x8E", "DE", 0},
      {"\x84", "A", "DE", 0},
      {"\x8E", "a", "DE", 0},
      {"b", "B", "DE", 0},
      {"\x84x", "Ax", "DE", 0},
      {"\xE1", "s", "DE", 0},
      {"ab", "AC", "DE", 'B' - 'C'},
      {"\xA0\xA1", "\x80\x81", "RU", 0},  // Russian: strruoemicmp
      {"\xA0", "\xA1", "RU", 0x80 - 0x81},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stroemaicmp(c.a, c.b, c.lang), c.expected) << c.a << " " << c.b << " " << c.lang;
}

struct LangCompareNCase {
  const char* a;
  const char* b;
  size_t n;
  const char* lang;
  short expected;
};

// The n-limited Russian form returns the byte difference, not a sign: "\xA0" against "\x80" gives
// 0xA0 - 0x80 = 0x20; n of 0 is always 0.
TEST(OemCompare, FirstNByBaseLetters) {
  const LangCompareNCase plain[] = {
      {"abc", "xyz", 0, "DE", 0},
      {"abc", "xyz", 0, "RU", 0},
      {"\x84"
       "bc",
       "abd", 2, "DE", 0},
      {"\x84"
       "bc",
       "abd", 3, "DE", 'c' - 'd'},
      {"\x84"
       "B",
       "ab", 2, "DE", 'B' - 'b'},
      {"abc", "abd", 2, "RU", 0},
      {"abc", "abd", 3, "RU", 'c' - 'd'},
      {"\xA0", "\x80", 1, "RU", 0x20},
      {"ab", "abc", 9, "RU", -'c'},
  };
  for (const auto& c : plain)
    EXPECT_EQ(stroemancmp(c.a, c.b, c.n, c.lang), c.expected) << c.a << " " << c.b << " " << c.n;

  const LangCompareNCase folded[] = {
      {"\x8E"
       "B",
       "ab", 2, "DE", 0},
      {"\x8E"
       "B",
       "ac", 2, "DE", 'B' - 'C'},
      {"\xA0\xA1x", "\x80\x81y", 2, "RU", 0},
      {"\xA0\xA1x", "\x80\x81y", 3, "RU", 'x' - 'y'},
      {"abc", "xyz", 0, "DE", 0},
  };
  for (const auto& c : folded)
    EXPECT_EQ(stroemanicmp(c.a, c.b, c.n, c.lang), c.expected) << c.a << " " << c.b << " " << c.n;
}

// Equal texts compared with a large n end at their NUL; the copies are exactly their size, so a
// read past the NUL is caught.
TEST(OemCompare, FirstNStopsAtTheEnd) {
  const auto exact = [](const char* text) {
    return std::vector<char>(text, text + std::strlen(text) + 1);
  };
  // "Ma\x84e" and "ma\x8EE" are equal once case and umlauts fold, so only the NUL can end the
  // walk.
  std::vector<char> a = exact(
      "Ma\x84"
      "e");
  std::vector<char> b = exact(
      "ma\x8E"
      "E");
  EXPECT_EQ(stroemnicmp(a.data(), b.data(), 1000), 0);
  EXPECT_EQ(stroemanicmp(a.data(), b.data(), 1000, "DE"), 0);
  EXPECT_EQ(stroemancmp(a.data(), a.data(), 1000, "DE"), 0);
  EXPECT_EQ(stroemancmp(a.data(), a.data(), 1000, "RU"), 0);
  EXPECT_EQ(strruoemnicmp(a.data(), a.data(), 1000), 0);
}

// isvowel returns the 1-based place of the letter in "aeiouyAEIOUY", so 'a' gives 1 and 'A' gives
// 7; every other byte gives 0.
TEST(OemVowels, Latin) {
  const std::string vowels = "aeiouyAEIOUY";
  for (unsigned c = 0; c < 256; ++c) {
    const size_t at = c == 0 ? std::string::npos : vowels.find(static_cast<char>(c));
    const short expected = at == std::string::npos ? 0 : static_cast<short>(at + 1);
    EXPECT_EQ(isvowel(static_cast<unsigned char>(c)), expected) << c;
  }
}

// isrvowel answers only 1 or 0, whichever case the letter is in.
TEST(OemVowels, Russian) {
  const std::string vowels = encode_text("CP866",
                                         U"\u0430\u0435\u0438\u043E\u0443\u044B"
                                         U"\u0410\u0415\u0418\u041E\u0423\u042B");
  for (unsigned c = 0; c < 256; ++c) {
    const bool in = c != 0 && vowels.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(isrvowel(static_cast<unsigned char>(c)), in ? 1 : 0) << c;
  }
  EXPECT_EQ(isrvowel(0x9D), 0);  // capital e (reversed) is not among them
}

// The letter classes, written as Unicode letters and put into OEM codes by the C library.
TEST(OemLetterClasses, SetsAndMembership) {
  const struct {
    const char* name;
    const char* (*get)(void);
    unsigned char (*is)(unsigned char);
    std::string expected;
  } cases[] = {
      {"EnVowel", GetEnVowel, IsEnVowel, "aeiouy"},
      {"EnConsonant", GetEnConsonant, IsEnConsonant, "bcdfghjklmnpqrstvwxz"},
      {"DeVowel", GetDeVowel, IsDeVowel, "aeiouy" + encode_text("CP850", U"\u00E4\u00FC\u00F6")},
      {"DeConsonant", GetDeConsonant, IsDeConsonant, "bcdfghjklmnpqrstvwxz"},
      {"RuVowel", GetRuVowel, IsRuVowel,
       encode_text("CP866", U"\u0439\u044C\u0430\u0435\u0438\u043E\u0443\u044D\u044E\u044F\u044B")},
      {"RuConsonant", GetRuConsonant, IsRuConsonant,
       encode_text("CP866",
                   U"\u0431\u0432\u0433\u0434\u0436\u0437\u043A\u043B\u043C\u043D\u043F"
                   U"\u0440\u0441\u0442\u0444\u0445\u0446\u0447\u0448\u0449\u044A")},
      {"RuVoicedConsonant", nullptr, IsRuVoicedConsonant,
       encode_text("CP866", U"\u0437\u0431\u0434\u0433\u0432\u0449")},
      {"RuVoiceLessConsonant", nullptr, IsRuVoiceLessConsonant,
       encode_text("CP866", U"\u0441\u043F\u0442\u043A\u0444\u0448")},
  };
  // Get* returns its set in the order shown; Is* returns the byte itself when it is in the set and
  // 0 otherwise, so capitals, which no set holds, give 0. The Russian voiced and voiceless sets
  // have no getter and are checked by membership only.
  for (const auto& c : cases) {
    if (c.get != nullptr) {
      EXPECT_EQ(std::string(c.get()), c.expected) << c.name;
    }
    for (unsigned b = 0; b < 256; ++b) {
      const bool in = b != 0 && c.expected.find(static_cast<char>(b)) != std::string::npos;
      EXPECT_EQ(c.is(static_cast<unsigned char>(b)), in ? b : 0) << c.name << " " << b;
    }
  }
}

TEST(OemLetterClasses, VoicedAndVoicelessPartners) {
  // з-с, б-п, д-т, г-к, в-ф, щ-ш
  const std::string voiced = encode_text("CP866", U"\u0437\u0431\u0434\u0433\u0432\u0449");
  const std::string voiceless = encode_text("CP866", U"\u0441\u043F\u0442\u043A\u0444\u0448");
  ASSERT_EQ(voiced.size(), voiceless.size());
  // The partners pair up by position in the two strings; each To* function swaps a letter for its
  // partner and hands back every other byte, including those already of the wanted kind,
  // unchanged.
  for (unsigned b = 0; b < 256; ++b) {
    const unsigned char c = static_cast<unsigned char>(b);
    const size_t v = voiced.find(static_cast<char>(c));
    const size_t vl = voiceless.find(static_cast<char>(c));
    const unsigned char to_voiceless =
        c != 0 && v != std::string::npos ? static_cast<unsigned char>(voiceless[v]) : c;
    const unsigned char to_voiced =
        c != 0 && vl != std::string::npos ? static_cast<unsigned char>(voiced[vl]) : c;
    EXPECT_EQ(ToRuVoiceLessConsonant(c), to_voiceless) << b;
    EXPECT_EQ(ToRuVoicedConsonant(c), to_voiced) << b;
  }
}

}  // namespace
