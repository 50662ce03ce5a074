// Where a sentence ends: the end characters, the closers behind them, line ends taken into the end
// string, and the abbreviation, number and lower-case exceptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/kernel_fixture.h"

namespace {

struct EndCase {
  const char* text;
  // Offset within the text, so a found end is the pointer FindSentenceEnd returns minus the buffer
  // start; with -1 the end string is never compared.
  int at;           // offset of the character that ends the first sentence, -1 for none
  const char* end;  // the end string
};

// Worked rows: in "He said (yes.) Then" the period at offset 12 ends the sentence and the closer
// joins it, giving ".)"; "Note:\r\nnext" takes both line-end characters into ":\r\n"; "A?B", "3.5"
// and "U.S.A" have no end at all.
const EndCase kEnds[] = {
    {"Mr. Smith came.", 14, "."},
    {"He came. The end.", 7, "."},
    {"e.g. this is it.", 15, "."},
    {"Dr. Who is here.", 15, "."},
    {"He said (yes.) Then", 12, ".)"},
    {"He said 'yes.' Then", 12, ".'"},
    {"He said \"yes.\"\nThen", 12, ".\"\n"},
    {"yes?No", 3, "?"},
    {"A?B", -1, ""},
    {"3.5 is a number", -1, ""},
    {"end.The", 3, "."},
    {"U.S.A is big", -1, ""},
    {"Note: next", -1, ""},
    {"Note:", 4, ":"},
    {"Note:\n", 4, ":\n"},
    {"Note:\r\nnext", 4, ":\r\n"},
    {"Note;\rnext", 4, ";\r"},
    {"a; b", 1, ";"},
    {"a;b", -1, ""},
    {"Stop!\n", 4, "!\n"},
    {"Why?\r\nNo", 3, "?\r\n"},
    {"Wait... Then", 4, "..."},
    {"The end.\n", 7, ".\n"},
    {"The end. and more", -1, ""},
    {"no end at all", -1, ""},
    {"Tab\tsplit.", 9, "."},
};

class SentenceEnd : public ::testing::Test {
 protected:
  sl::testing::OpenedKernel kernel;

  // Copies the text into a NUL-terminated buffer for the char-pointer call; the end buffer starts
  // as "unchanged", so an end found without its string written shows as that word.
  std::pair<int, std::string> find(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    char end[sl::kKernelShortSize] = "unchanged";
    char* at = kernel->FindSentenceEnd(buffer.data(), end);
    // A null result means no end; -1 and "" match the table rows for texts without one.
    if (at == nullptr) return {-1, ""};
    return {static_cast<int>(at - buffer.data()), end};
  }
};

TEST_F(SentenceEnd, TableOfTexts) {
  ASSERT_TRUE(kernel.opened()) << kernel.messages;
  for (const EndCase& c : kEnds) {
    auto [at, end] = find(c.text);
    EXPECT_EQ(at, c.at) << c.text;
    if (c.at >= 0) {
      EXPECT_EQ(end, c.end) << c.text;
    }
  }
}

TEST_F(SentenceEnd, TabEndsOnlyInTabMode) {
  ASSERT_TRUE(kernel.opened());
  // Without tab mode a tab is no end; after SetTabMode(1) the tab at offset 1 ends the sentence
  // ahead of the later period and is itself the end string.
  EXPECT_EQ(find("a\tb").first, -1);
  kernel->GetSettings()->SetTabMode(1);
  auto [at, end] = find("a\tb.");
  EXPECT_EQ(at, 1);
  EXPECT_EQ(end, "\t");
}

TEST_F(SentenceEnd, BlankRunEndsBeforeALaterEndCharacter) {
  ASSERT_TRUE(kernel.opened());
  // With a run length of 3, the three blanks at offset 3 end "one   two. three" before its period
  // at 8.
  kernel->SetBlankRunLength(3);
  auto [at, end] = find("one   two. three");
  EXPECT_EQ(at, 3);
  EXPECT_EQ(end, "   ");
  EXPECT_EQ(find("One. Two   three").first, 3);
  // The period before lower-case "two" is no end, so the blank run at offset 8 is the first end.
  EXPECT_EQ(find("one. two   three").first, 8);
}

TEST_F(SentenceEnd, ExceptionTests) {
  ASSERT_TRUE(kernel.opened());
  const char* text = "see Mr. X and etc. now";
  // At the period after "Mr" the check gives 1, after "etc" 0; a position at the start of the text
  // gives 0.
  EXPECT_EQ(kernel->CheckSentenceEnd4(text, text + 6), 1);   // "Mr"
  EXPECT_EQ(kernel->CheckSentenceEnd4(text, text + 17), 0);  // "etc"
  EXPECT_EQ(kernel->CheckSentenceEnd4(text, text), 0);
  // The rows show 1 for "(" or a digit after the leading blanks, 0 for a lower-case letter or
  // blanks only.
  EXPECT_EQ(kernel->CheckSentenceEnd1("  (a"), 1);
  EXPECT_EQ(kernel->CheckSentenceEnd1("  7"), 1);
  EXPECT_EQ(kernel->CheckSentenceEnd1("  a"), 0);
  EXPECT_EQ(kernel->CheckSentenceEnd1("   "), 0);
  EXPECT_EQ(kernel->CheckSentenceEnd2(" a"), 1);
  EXPECT_EQ(kernel->CheckSentenceEnd2(" A"), 0);
  EXPECT_EQ(kernel->CheckSentenceEnd2(" "), 0);
  const char* glued = "x.Y";
  // For "x.Y" the check gives 1 when the text start lies before the period, 0 when it is the
  // period itself.
  EXPECT_EQ(kernel->CheckSentenceEnd3(glued, glued + 1), 1);
  EXPECT_EQ(kernel->CheckSentenceEnd3(glued + 1, glued + 1), 0);
}

}  // namespace
