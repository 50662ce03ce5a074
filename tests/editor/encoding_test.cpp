// UTF-8 checks and the Windows Latin conversions, against the C library's converter.
#include "editor/encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "text/iconv_oracle.h"

namespace tessaly {
namespace {

TEST(Encoding, Utf8Validity) {
  // clang-format off
  struct Case { const char* bytes; bool valid; } const cases[] = {
      {"plain ASCII",              true},
      {"caf\xC3\xA9",              true},
      {"\xE2\x82\xAC",             true},    // euro sign
      {"\xF0\x9F\x98\x80",         true},    // outside the basic plane
      {"\xEF\xBB\xBF" "bom",        true},
      {"caf\xE9",                  false},   // Windows Latin e acute
      {"\xC3",                     false},   // cut short
      {"\xC0\xAF",                 false},   // overlong
      {"\xE0\x80\xAF",             false},   // overlong
      {"\xED\xA0\x80",             false},   // surrogate
      {"\xF4\x90\x80\x80",         false},   // above U+10FFFF
      {"\x80",                     false},   // stray continuation
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(detect_encoding(c.bytes), c.valid ? Encoding::kUtf8 : Encoding::kWindowsLatin);
  }
}

TEST(Encoding, WindowsLatinAgreesWithTheCLibrary) {
  for (int b = 0x01; b <= 0xFF; ++b) {
    std::string byte(1, static_cast<char>(b));
    auto expected = sl::test::iconv_convert("CP1252", "UTF-8", byte);
    if (!expected) continue;  // the five unassigned bytes
    EXPECT_EQ(windows_latin_to_utf8(byte), *expected) << std::hex << b;
  }
}

TEST(Encoding, EveryByteComesBackUnchanged) {
  std::string all;
  for (int b = 0; b <= 0xFF; ++b) all += static_cast<char>(b);
  std::string shown = windows_latin_to_utf8(all);
  ASSERT_TRUE(is_valid_utf8(shown));
  std::string back;
  ASSERT_TRUE(utf8_to_windows_latin(shown, back));
  EXPECT_EQ(back, all);
}

TEST(Encoding, CharactersWithoutAWindowsLatinByteAreRefused) {
  std::string out;
  EXPECT_FALSE(utf8_to_windows_latin("caf\xC3\xA9 \xD0\x96", out));  // Cyrillic Zhe
  EXPECT_FALSE(utf8_to_windows_latin("caf\xE9", out));               // not UTF-8 at all
  EXPECT_TRUE(utf8_to_windows_latin("\xE2\x80\x9Cq\xE2\x80\x9D", out));
  EXPECT_EQ(out, "\x93q\x94");
}

}  // namespace
}  // namespace tessaly
