// Word endings and the bounded string helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/sl_misc.h"

namespace {

TEST(SlMiscString, StrcatrnWritesLineEndsAsCrLf) {
  // clang-format off
  struct Case {
    const char* dest;
    const char* src;
    std::size_t size;
    const char* result;
  } const cases[] = {
      {"", "a\nb\r", 16, "a\r\nb"},
      {"x", "\r\n", 16, "x\r\n"},
      {"", "\r\r\n", 16, "\r\n"},
      {"", "\n\n", 16, "\r\n\r\n"},
      {"ab", "", 16, "ab"},
      // bounded by the buffer: nothing written past it, a line end never split
      {"ab", "cdef", 5, "abcd"},
      {"ab", "\n", 4, "ab"},
      {"ab", "c\nd", 5, "abc"},
      {"ab", "c\nd", 6, "abc\r\n"},
      {"abcd", "e", 5, "abcd"},
  };
  // clang-format on
  for (const Case& c : cases) {
    char buf[32];
    std::memset(buf, '#', sizeof buf);
    std::strcpy(buf, c.dest);
    char* end = strcatrn(buf, c.src, c.size);
    EXPECT_STREQ(buf, c.result) << c.dest << "+" << c.src;
    EXPECT_EQ(end, buf + std::strlen(buf));
    EXPECT_EQ(buf[c.size], '#');
  }
}

TEST(SlMiscString, StrcatrnOnAFullBufferOnlyTerminatesIt) {
  char buf[4] = {'a', 'b', 'c', 'd'};
  char* end = strcatrn(buf, "x", sizeof buf);
  EXPECT_EQ(end, buf + 3);
  EXPECT_STREQ(buf, "abc");
}

TEST(SlMiscString, Endings) {
  // clang-format off
  struct Case {
    const char* word;
    short length;
    const char* ending;
    short flex;
    short iflex;
  } const cases[] = {
      {"walking", 7, "ing", 3, 3},
      {"walking", 7, "walkingx", 0, 0},  // longer than the word
      {"walking", 7, "walking", 7, 7},
      {"walking", 4, "alk", 3, 3},  // the length given counts, not the text's
      {"WALKING", 7, "ing", 0, 3},
      {"walkIng", 7, "ING", 0, 3},
      {"stra\x9A" "e", 6, "\x81" "e", 0, 0},  // only ASCII letters fold
      {"walking", 7, "", 0, 0},
      {"", 0, "s", 0, 0},
      {nullptr, 3, "s", 0, 0},
      {"cats", 4, nullptr, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(isflex(c.word, c.length, c.ending), c.flex) << (c.word ? c.word : "(null)");
    EXPECT_EQ(isiflex(c.word, c.length, c.ending), c.iflex) << (c.word ? c.word : "(null)");
  }
}

TEST(SlMiscString, Insfst) {
  // clang-format off
  struct Case {
    const char* text;
    const char* prefix;
    std::size_t size;
    const char* result;
  } const cases[] = {
      {"text", "pre ", 32, "pre text"},
      {"", "no ", 8, "no "},
      {"word", "", 8, "word"},
      {"abc", "12", 6, "12abc"},
      {"abc", "12", 5, "12ab"},        // the text's end is cut
      {"abc", "123456", 4, "123"},     // even the prefix is cut to the buffer
  };
  // clang-format on
  for (const Case& c : cases) {
    char buf[40];
    std::memset(buf, '#', sizeof buf);
    std::strcpy(buf, c.text);
    EXPECT_EQ(insfst(buf, c.prefix, c.size), buf);
    EXPECT_STREQ(buf, c.result) << c.prefix << "+" << c.text;
    EXPECT_EQ(buf[c.size], '#');
  }
}

TEST(SlMiscString, InsfstTwiceLeavesTheSecondInFront) {
  char buf[32] = "dog";
  insfst(buf, "the ", sizeof buf);
  insfst(buf, "no ", sizeof buf);
  EXPECT_STREQ(buf, "no the dog");
}

}  // namespace
