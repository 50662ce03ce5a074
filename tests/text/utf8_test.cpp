// The UTF-8 code page of input and output against the C library's converter.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "text/iconv_oracle.h"
#include "text/unicode_tables.h"

namespace {

// Pairs the code-page name the iconv oracle understands with the table for that page's high half,
// which is indexed from byte 0x80.
struct Page {
  const char* name;
  const char32_t* table;
};
const Page kPages[] = {{"CP850", sl::kUnicodeCp850}, {"CP866", sl::kUnicodeCp866}};

// The buffer holds three bytes per input byte plus a NUL. Returning through c_str() cuts the
// string at the converter's NUL, so the unused zero padding is dropped.
std::string to_utf8(const std::string& internal, const char32_t* table) {
  std::string out(internal.size() * 3 + 1, '\0');
  sl::text::internal_to_utf8(internal.c_str(), out.data(), table);
  return out.c_str();
}

// The conversion reads and writes the same buffer. That relies on the internal form never being
// longer than the UTF-8 it replaces, which the ordering test below checks for the plain
// equivalents.
std::string from_utf8(const std::string& utf8, const char32_t* table, std::size_t* unknown) {
  std::string out = utf8;
  *unknown = sl::text::utf8_to_internal(out.c_str(), out.data(), table);  // in place
  return out.c_str();
}

// Byte 0 is skipped because it would end the C string. Each byte goes out to UTF-8 against the
// oracle and then back to the internal form.
TEST(Utf8, EveryByteOfTheCodePagesGoesThereAndBack) {
  for (const Page& page : kPages) {
    for (int b = 1; b <= 0xFF; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const auto oracle = sl::test::iconv_convert(page.name, "UTF-8", byte);
      ASSERT_TRUE(oracle.has_value()) << page.name << " " << b;
      EXPECT_EQ(to_utf8(byte, page.table), *oracle) << page.name << " " << b;
      // The count starts at 9, not 0, so the check below shows the function wrote it rather than
      // left it alone.
      std::size_t unknown = 9;
      // The no-break space comes back as a blank, so that the words around it stay apart.
      EXPECT_EQ(from_utf8(*oracle, page.table, &unknown), *oracle == "\u00a0" ? " " : byte)
          << page.name << " " << b;
      EXPECT_EQ(unknown, 0u);
    }
  }
}

TEST(Utf8, TypographyBecomesItsPlainForm) {
  struct Case {
    const char* utf8;
    const char* internal;
  };
  const Case cases[] = {
      {"\u2018a\u2019 \u201cb\u201d \u201ec\u201f", "'a' \"b\" \"c\""},
      {"a\u2013b\u2014c\u2015d\u2212e\u2010f", "a-b--c--d-e-f"},
      {"wait\u2026", "wait..."},
      {"a\u00a0b\u2009c\u202fd\u2003e", "a b c d e"},
      {"\ufeffstart", "start"},
      {"\ufb01ne \u0153uvre \u20ac5", "fine oeuvre EUR5"},
  };
  for (const Case& c : cases) {
    std::size_t unknown = 9;
    EXPECT_EQ(from_utf8(c.utf8, sl::kUnicodeCp850, &unknown), c.internal) << c.utf8;
    EXPECT_EQ(unknown, 0u);
  }
}

TEST(Utf8, CharactersWithoutAnEquivalentAndBrokenBytesAreCountedQuestionMarks) {
  struct Case {
    std::string utf8;
    const char* internal;
    std::size_t unknown;
  };
  const Case cases[] = {
      {"ok \u2713 \U0001F600 end", "ok ? ? end", 2},
      {"a\xff" "b", "a?b", 1},                  // not a lead byte
      {"a\xe2\x80", "a?", 1},                   // cut at the end
      {"a\xe2\x80 b", "a? b", 1},               // cut before a blank
      {"\xe0\x80\xaf", "?", 1},                 // overlong
      {"\xed\xa0\x80x", "?x", 1},               // surrogate
      {"\x80\x80", "??", 2},                    // stray continuation bytes
      {"\u0416", "\x86", 0},                    // in code page 866 only
  };
  for (const Case& c : cases) {
    std::size_t unknown = 9;
    // The table is picked from the expected count. Only the Zhe case expects no unknowns, and it
    // needs code page 866, where U+0416 is byte 0x86. Every other case uses 850, which has no
    // check mark, emoji or Cyrillic letters.
    const char32_t* table = c.unknown == 0 ? sl::kUnicodeCp866 : sl::kUnicodeCp850;
    EXPECT_EQ(from_utf8(c.utf8, table, &unknown), c.internal) << c.utf8;
    EXPECT_EQ(unknown, c.unknown) << c.utf8;
  }
}

TEST(Utf8, PlainEquivalentsAreOrderedAndNeverLongerThanWhatTheyReplace) {
  // after is one past the previous row's last code point. A row ending at U+2019 forces the next
  // to start at U+201A or later, which rejects overlapping or unsorted rows.
  char32_t after = 0;
  for (const sl::PlainEquivalent& row : sl::kPlainEquivalents) {
    EXPECT_LE(static_cast<unsigned>(row.first), static_cast<unsigned>(row.last));
    EXPECT_GE(static_cast<unsigned>(row.first), static_cast<unsigned>(after));
    after = row.last + 1;
    for (char32_t cp = row.first; cp <= row.last; ++cp) {
      // Compared in UTF-8 bytes for each code point in the range, so an in-place conversion can
      // never overrun its source.
      EXPECT_LE(std::string(row.text).size(), sl::test::utf8(cp).size()) << static_cast<unsigned>(cp);
      // A character the code pages hold keeps its own byte, the no-break space excepted.
      if (cp == 0x00A0) continue;
      // All 128 entries of each table are scanned, covering the whole high half.
      for (const Page& page : kPages)
        for (int i = 0; i < 128; ++i)
          EXPECT_NE(static_cast<unsigned>(page.table[i]), static_cast<unsigned>(cp)) << page.name;
    }
  }
}

}  // namespace
