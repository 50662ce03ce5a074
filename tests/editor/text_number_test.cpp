// Numbers as text, hexadecimal digits, random characters and the small owning types.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "editor/text_util.h"

namespace tessaly {
namespace {

// Radix 2 and 36 both work while 1 and 37 give empty text, so the valid range is 2 to 36. A
// negative value is written with a leading minus.
TEST(TextNumber, IntegersToTextInAnyRadix) {
  // clang-format off
  struct Case { long value; int radix; const char* text; } const cases[] = {
      {0,    10, "0"},
      {255,  16, "ff"},
      {-42,  10, "-42"},
      {5,     2, "101"},
      {35,   36, "z"},
      {7,     1, ""},    // no such radix
      {7,    37, ""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(txt_from_int(c.value, c.radix), c.text) << c.value;
  // Negating LONG_MIN overflows a long, so this checks that one value against the standard
  // library's text for it.
  EXPECT_EQ(txt_from_int(LONG_MIN, 10), std::to_string(LONG_MIN));
}

TEST(TextNumber, TextToInteger) {
  EXPECT_EQ(txt_to_int("123"), 123);
  // Leading blanks and a sign are accepted, and reading stops at the first non-digit, so "  -17x"
  // gives -17.
  EXPECT_EQ(txt_to_int("  -17x"), -17);
  EXPECT_EQ(txt_to_int("+5"), 5);
  EXPECT_EQ(txt_to_int("x"), 0);
  EXPECT_EQ(txt_to_int(""), 0);
}

TEST(TextNumber, HexadecimalDigits) {
  // clang-format off
  struct Case { char c; int value; } const cases[] = {
      {'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', -1}, {' ', -1}, {'\xE1', -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Every case must agree between the two calls: -1 from hex_char_value means is_hex_char is
    // false. The case byte above 0x7F is negative when char is signed.
    EXPECT_EQ(hex_char_value(c.c), c.value) << c.c;
    EXPECT_EQ(is_hex_char(c.c), c.value >= 0) << c.c;
  }
  EXPECT_TRUE(is_hex_text("00fF"));
  // The "0x" prefix is not accepted, while empty text counts as hexadecimal.
  EXPECT_FALSE(is_hex_text("0x1"));
  EXPECT_TRUE(is_hex_text(""));
  EXPECT_EQ(hex_to_int("ff"), 255u);
  EXPECT_EQ(hex_to_int("1A2b"), 0x1A2Bu);
  // Reading stops at the first non-hex character, so "12zz" gives 0x12 and "z" gives 0.
  EXPECT_EQ(hex_to_int("12zz"), 0x12u);
  EXPECT_EQ(hex_to_int("z"), 0u);
}

TEST(TextNumber, RandomCharactersStayInTheirRange) {
  // A fixed seed makes the 200 draws repeat on every run.
  std::srand(7);
  for (int i = 0; i < 200; ++i) {
    // Casting to unsigned char keeps a byte above 0x7F from passing as a negative value that would
    // slip under the bound.
    int below = static_cast<unsigned char>(random_below(5));
    EXPECT_LT(below, 5);
    int from = static_cast<unsigned char>(random_from('a', 3));
    EXPECT_GE(from, 'a');
    EXPECT_LT(from, 'a' + 3);
  }
  EXPECT_EQ(random_below(0), '\0');  // no range, no division by zero
  char out[9];
  // Filling with '#' first shows that random_fill writes the terminator at out[8] itself.
  std::memset(out, '#', sizeof out);
  random_fill(out, 8, 50);
  EXPECT_EQ(out[8], '\0');
  for (int i = 0; i < 8; ++i) EXPECT_LT(static_cast<unsigned char>(out[i]), 10 + 50);
}

TEST(TextTypes, OwningTypes) {
  MatchList list;
  EXPECT_EQ(list.count(), 0);
  EXPECT_FALSE(list.found());
  // After allocate the list holds three positions, and they start at zero.
  list.allocate(3);
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.position(2), 0);

  TextSpan span;
  EXPECT_EQ(span.start(), 0);
  span.set(2, 5);
  EXPECT_EQ(span.end(), 5);

  TempText temp("draft");
  EXPECT_STREQ(temp.c_str(), "draft");
  temp.assign("final");
  EXPECT_STREQ(temp.c_str(), "final");
  temp.clear();
  EXPECT_STREQ(temp.c_str(), "");
  // TempText_clear is called on a temporary and still yields an empty text.
  EXPECT_STREQ(TempText::TempText_clear("gone").c_str(), "");

  StringList strings;
  strings.allocate(2);
  strings.item(1).set("two");
  EXPECT_EQ(strings.count(), 2);
  EXPECT_EQ(strings.item(1).text(), "two");
}

// One buffer is owned, one is lent, and the owned one is released twice; the lent array must come
// out unchanged.
TEST(TextTypes, BuffersFreeOnlyWhatTheyOwn) {
  char borrowed[] = "borrowed";
  {
    TextBufPair pair;
    TextBufEx owned(new char[4]{'a', 'b', 'c', '\0'}, true);
    TextBuf lent(borrowed, false);
    owned.buf().release();
    // A release drops ownership, which is why the second release frees nothing.
    EXPECT_FALSE(owned.buf().owned());
    owned.buf().release();  // a second release frees nothing
  }                         // the sanitizer build catches a double or a wrong free here
  EXPECT_STREQ(borrowed, "borrowed");
}

}  // namespace
}  // namespace tessaly
