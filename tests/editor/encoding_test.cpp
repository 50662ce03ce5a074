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

TEST(Encoding, MixedBytesBecomeValidUtf8KeepingEveryWellFormedCharacter) {
  // clang-format off
  struct Case { const char* bytes; const char* utf8; } const cases[] = {
      {"caf\xE9 ok",              "caf\xC3\xA9 ok"},             // Latin-1
      {"Gr\xC3\xBC\xC3\x9F" "e",  "Gr\xC3\xBC\xC3\x9F" "e"},    // UTF-8 stays
      {"\xC3\xBC \xE9",            "\xC3\xBC \xC3\xA9"},          // both in one
      {"\xFF\xFE",                "\xC3\xBF\xC3\xBE"},
      {"a\xC3",                   "a\xC3\x83"},                  // a cut sequence at the end
      {"\xE2\x82",                "\xC3\xA2\xE2\x80\x9A"},
      {"\xED\xA0\x80",            "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is no UTF-8
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string out = utf8_or_windows_latin(c.bytes);
    EXPECT_EQ(out, c.utf8) << c.bytes;
    EXPECT_TRUE(is_valid_utf8(out)) << c.bytes;
  }
}

}  // namespace
}  // namespace tessaly
