#include "text/strlex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Token {
  std::string text;
  size_t begin;  // offset of its first character in the scanned text
  long end;      // offset of the delimiter that ended it; -1 when it ran to the end of the text
};

struct ScanCase {
  const char* name;
  const char* delimiters;  // null: the default set
  std::string text;
  std::vector<Token> tokens;
};

// clang-format off
const ScanCase kScanCases[] = {
    {"two words, two blanks", nullptr, "ab  cd", {{"ab", 0, 2}, {"cd", 4, -1}}},
    {"blanks, tabs and line ends only", nullptr, " \t\r\n\f\v  ", {}},
    {"empty text", nullptr, "", {}},
    {"one word", nullptr, "word", {{"word", 0, -1}}},
    {"leading and trailing delimiters", nullptr, "  one\ttwo\r\n",
     {{"one", 2, 5}, {"two", 6, 9}}},
    {"every default delimiter separates", nullptr, "a\rb\nc\td\fe\vf g",
     {{"a", 0, 1}, {"b", 2, 3}, {"c", 4, 5}, {"d", 6, 7}, {"e", 8, 9}, {"f", 10, 11},
      {"g", 12, -1}}},
    {"own set keeps blanks inside tokens", ",;", "a b,,c;d ",
     {{"a b", 0, 3}, {"c", 5, 6}, {"d ", 7, -1}}},
    {"set without blank", "\t", "x y\tz", {{"x y", 0, 3}, {"z", 4, -1}}},
    {"empty set: the whole text is one token", "", "  a b ", {{"  a b ", 0, -1}}},
    {"bytes above 0x7F in tokens", nullptr, "\x8E" "ber \xE1" "x",
     {{"\x8E" "ber", 0, 4}, {"\xE1" "x", 5, -1}}},
    {"byte above 0x7F as delimiter", "\xFF", "a\xFF\xFF" "b\xFF", {{"a", 0, 1}, {"b", 3, 4}}},
};
// clang-format on

// Walks a whole scan with First/Next, checking every token and the state after the last.
TEST(StrLex, ScansTokenTable) {
  for (const ScanCase& c : kScanCases) {
    SCOPED_TRACE(c.name);
    CStrLex lex(c.delimiters);
    const char* text = c.text.c_str();
    char out[64];
    std::memset(out, 'z', sizeof out);
    const char* p = lex.First(text, out);
    for (const Token& t : c.tokens) {
      ASSERT_NE(p, nullptr) << "missing token " << t.text;
      EXPECT_EQ(p, text + t.begin) << t.text;
      EXPECT_EQ(lex.LastBegin(), p);
      EXPECT_STREQ(out, t.text.c_str());
      EXPECT_EQ(lex.LastLen(), static_cast<short>(t.text.size()));
      EXPECT_EQ(lex.LastEnd(), t.end < 0 ? nullptr : text + t.end) << t.text;
      std::memset(out, 'z', sizeof out);
      p = lex.Next(out);
    }
    EXPECT_EQ(p, nullptr);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(lex.LastBegin(), nullptr);
    EXPECT_EQ(lex.LastEnd(), nullptr);
    // Once at the end, every further Next finds nothing and leaves the output empty.
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(lex.Next(out), nullptr);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(lex.Next(), nullptr);
  }
}

// The same scans without an output buffer give the same positions.
TEST(StrLex, ScansWithoutOutput) {
  for (const ScanCase& c : kScanCases) {
    SCOPED_TRACE(c.name);
    CStrLex lex(c.delimiters);
    const char* text = c.text.c_str();
    std::vector<size_t> begins;
    for (const char* p = lex.First(text); p; p = lex.Next(nullptr)) begins.push_back(p - text);
    std::vector<size_t> want;
    for (const Token& t : c.tokens) want.push_back(t.begin);
    EXPECT_EQ(begins, want);
  }
}

// A token longer than the output is cut to fit with its NUL; LastLen keeps the full length.
TEST(StrLex, CopiesAreBoundedByTheOutput) {
  struct Case {
    size_t out_size;
    const char* copied;
  };
  const Case cases[] = {{1, ""}, {2, "a"}, {8, "abcdefg"}, {9, "abcdefgh"}, {10, "abcdefgh"}};
  const char text[] = "abcdefgh ij";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out_size);
    // Exactly out_size bytes on the heap, so any write past them shows under the sanitizer.
    std::unique_ptr<char[]> out(new char[c.out_size]);
    CStrLex lex;
    EXPECT_EQ(lex.First(text, out.get(), c.out_size), text);
    EXPECT_STREQ(out.get(), c.copied);
    EXPECT_EQ(lex.LastLen(), 8);
    EXPECT_EQ(lex.LastEnd(), text + 8);
    EXPECT_EQ(lex.Next(out.get(), c.out_size), text + 9);
    EXPECT_EQ(std::string(out.get()), std::string("ij").substr(0, c.out_size - 1));
    EXPECT_EQ(lex.LastLen(), 2);
  }
}

TEST(StrLex, ZeroSizedOutputIsLeftAlone) {
  char out[2] = {'q', 'q'};
  CStrLex lex;
  EXPECT_NE(lex.First("word", out, 0), nullptr);
  EXPECT_EQ(out[0], 'q');
  EXPECT_EQ(lex.LastLen(), 4);
}

TEST(StrLex, LengthOfAHugeTokenStaysPositive) {
  const std::string text(40000, 'x');
  char out[8];
  CStrLex lex;
  EXPECT_EQ(lex.First(text.c_str(), out), text.c_str());
  EXPECT_EQ(lex.LastLen(), 32767);
  EXPECT_STREQ(out, "xxxxxxx");
}

TEST(StrLex, FirstWithNullTextKeepsTheScan) {
  const char text[] = "ab cd ef";
  char out[16];
  CStrLex lex;
  ASSERT_EQ(lex.First(text, out), text);
  EXPECT_EQ(lex.First(nullptr, out), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(lex.LastBegin(), text);
  EXPECT_EQ(lex.LastEnd(), text + 2);
  EXPECT_EQ(lex.LastLen(), 2);
  EXPECT_EQ(lex.Next(out), text + 3);
  EXPECT_STREQ(out, "cd");
}

TEST(StrLex, GetWithTextRestartsAndWithNullContinues) {
  const char first[] = "one two three";
  const char second[] = "  four five";
  char out[16];
  CStrLex lex;
  ASSERT_EQ(lex.Get(first, out), first);
  ASSERT_EQ(lex.Get(nullptr, out), first + 4);
  EXPECT_EQ(lex.Get(second, out), second + 2);
  EXPECT_STREQ(out, "four");
  EXPECT_EQ(lex.Get(nullptr, out), second + 7);
  EXPECT_STREQ(out, "five");
  EXPECT_EQ(lex.Get(nullptr, out), nullptr);
}

TEST(StrLex, SetPicChangesTheSetFromTheNextCall) {
  const char text[] = "a,b c,d e";
  char out[16];
  CStrLex lex;
  ASSERT_EQ(lex.First(text, out), text);
  EXPECT_STREQ(out, "a,b");
  lex.SetPic(",");
  EXPECT_EQ(lex.Next(out), text + 3);
  EXPECT_STREQ(out, " c");
  lex.SetPic(nullptr);
  EXPECT_EQ(lex.Next(out), text + 5);  // the comma no longer separates
  EXPECT_STREQ(out, ",d");
  EXPECT_EQ(lex.Next(out), text + 8);
  EXPECT_STREQ(out, "e");
}

TEST(StrLex, FreshObjectHasNoToken) {
  CStrLex lex;
  EXPECT_EQ(lex.LastBegin(), nullptr);
  EXPECT_EQ(lex.LastEnd(), nullptr);
  EXPECT_EQ(lex.LastLen(), 0);
  char out[4] = "xyz";
  EXPECT_EQ(lex.Next(out), nullptr);
  EXPECT_STREQ(out, "");
}

}  // namespace
