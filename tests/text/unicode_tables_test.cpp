#include "text/unicode_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "text/iconv_oracle.h"

namespace {

// Every byte of the high half, as the C library's converter reads it, against the tables.
TEST(UnicodeTables, HighHalvesMatchTheSystemConverter) {
  struct Case {
    const char* code_page;
    const char32_t* table;
  };
  const Case cases[] = {{"CP850", sl::kUnicodeCp850}, {"CP866", sl::kUnicodeCp866}};
  for (const Case& c : cases) {
    for (int b = 0x80; b <= 0xFF; ++b) {
      auto utf8 = sl::test::iconv_convert(c.code_page, "UTF-8", std::string(1, static_cast<char>(b)));
      ASSERT_TRUE(utf8.has_value()) << c.code_page << " byte " << b;
      EXPECT_EQ(*utf8, sl::test::utf8(c.table[b - 0x80])) << c.code_page << " byte " << b;
    }
  }
}

}  // namespace
