// Console prompts and number parsing, driven through a pipe on standard input.
#include <gtest/gtest.h>

#include <string>

#include "support/stdin_feed.h"
#include "support/stream_capture.h"
#include "text/sl_misc.h"

namespace {

using sl::testing::StdinFeed;
using sl::testing::StreamCapture;

// left shows how much of standard input the prompt used up.
struct AnswerCase {
  const char* input;
  short answer;
  const char* left;  // what stays on standard input
};

// clang-format off
const AnswerCase kAnswers[] = {
    {"y\n", sl::kAnswerYes, "\n"},
    {"Y", sl::kAnswerYes, ""},
    {"yes\n", sl::kAnswerYes, "es\n"},
    {"c\n", sl::kAnswerCancel, "\n"},
    {"C", sl::kAnswerCancel, ""},
    {"n\n", sl::kAnswerNo, "\n"},
    {"\n", sl::kAnswerNo, ""},
    {"", sl::kAnswerNo, ""},  // end of input
    {"\x98\n", sl::kAnswerNo, "\n"},
};
// clang-format on

TEST(SlMiscPrompt, MsgBoxReadsOneCharacter) {
  // Each case gets its own input and capture; y or Y is yes, c or C is cancel, and any other byte,
  // a bare line feed or the end of input is no. "yes\n" leaving "es\n" shows that only one
  // character is read.
  for (const AnswerCase& c : kAnswers) {
    StdinFeed feed(c.input);
    StreamCapture err(stderr);
    EXPECT_EQ(MsgBox("Overwrite (Y/N)?"), c.answer) << c.input;
    // The prompt goes to standard error, after a line feed and before " >".
    EXPECT_EQ(err.text(), "\nOverwrite (Y/N)? >");
    EXPECT_EQ(StdinFeed::rest(), c.left);
  }
}

TEST(SlMiscPrompt, MessageBoxShowsTheCaptionFirst) {
  for (const AnswerCase& c : kAnswers) {
    StdinFeed feed(c.input);
    StreamCapture err(stderr);
    // The caption comes first, then " - " and the text.
    EXPECT_EQ(Message_Box("Change input mode (Y/N)?", "OEM DOS", 0), c.answer) << c.input;
    EXPECT_EQ(err.text(), "\nOEM DOS - Change input mode (Y/N)? >");
    EXPECT_EQ(StdinFeed::rest(), c.left);
  }
}

TEST(SlMiscPrompt, MsgBoxPrintsItsTextOnItsOwnLine) {
  StreamCapture err(stderr);
  // A message without a question reads nothing, and its text stands between two line feeds.
  msg_box("Dictionary x Not Loaded");
  EXPECT_EQ(err.text(), "\nDictionary x Not Loaded\n");
}

TEST(SlMiscNumber, HexToByte) {
  // clang-format off
  struct Case {
    const char* text;
    unsigned char value;
  } const cases[] = {
      {"1F", 0x1F}, {"ff", 0xFF}, {"A0x", 0xA0}, {"00", 0},   {"1", 0},
      {"G1", 0},    {"1G", 0},    {"", 0},       {" 1F", 0},  {nullptr, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Exactly the first two characters count, as hex digits in either case; "A0x" gives 0xA0, and
    // one digit, a bad digit in either place, a leading space, empty text or null all give 0.
    EXPECT_EQ(hex_to_byte(c.text), c.value) << (c.text ? c.text : "(null)");
  }
}

std::string bad_decimal(char c) {
  return std::string("\nError: Invalid decimal digit ") + c + ".\n";
}
std::string bad_hex(char c) {
  return std::string("\nError: Invalid hexadecimal digit ") + c + ".\n";
}

// A '$' makes the digits hex, otherwise decimal. Checking ends at white space; the value keeps the
// digits before the first bad one ("$1g2" is 1), yet every bad character before the space gets its
// own message ("abc" gives three). Results keep the low 16 bits: 65537 is 0x10001, so 1, and $FFFF
// is -1.
TEST(SlMiscNumber, ConvertNumber) {
  const std::string none;
  // clang-format off
  struct Case {
    const char* text;
    short value;
    std::string messages;
  } const cases[] = {
      {"$1F", 31, none},
      {"$1f zz", 31, none},  // checking stops at white space
      {"12a", 12, bad_decimal('a')},
      {"7 x", 7, none},
      {"-5", -5, bad_decimal('-')},
      {"$", 0, none},
      {"$zz", 0, bad_hex('z') + bad_hex('z')},
      {"$1g2", 1, bad_hex('g')},
      {"$FFFF", -1, none},
      {"$10001", 1, none},  // the low 16 bits
      {"65537", 1, none},
      {"abc", 0, bad_decimal('a') + bad_decimal('b') + bad_decimal('c')},
      {"", 0, none},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A capture for each case keeps every message with the case that printed it.
    StreamCapture err(stderr);
    EXPECT_EQ(convert_number(c.text), c.value) << c.text;
    EXPECT_EQ(err.text(), c.messages) << c.text;
  }
}

TEST(SlMiscNumber, ConvertLNumber) {
  // clang-format off
  struct Case {
    const char* text;
    int32_t value;
  } const cases[] = {
      {"0000000012345", 1234},  // only the first 12 characters count
      {"123456789", 123456789},
      {"$FFFFFFFF", -1},
      {"$7fffffff", 0x7FFFFFFF},
      {"$", 0},
      {"70000", 70000},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(convert_lnumber(c.text), c.value) << c.text;
  }
  StreamCapture err(stderr);
  // The first 12 characters are "00000000123x": the value keeps 123 and x is reported.
  EXPECT_EQ(convert_lnumber("00000000123x5"), 123);
  EXPECT_EQ(err.text(), bad_decimal('x'));
}

}  // namespace
