// The line driver without a translation engine: every word comes back in its source form, so the
// output shows how lines are grouped, split into sentences, flushed, laid out and written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/kernel_fixture.h"

namespace {

// expected is the whole output of translate, which includes what Finish flushes at the end.
struct LineCase {
  const char* name;
  std::vector<std::string> lines;
  const char* expected;
};

// A blank line writes the pending text and then an empty line. The lines "{~" and "~}" fence a
// block copied byte for byte, and the fence lines themselves are not written. "{~\\n" makes each
// line a sentence until "{~\\." joins lines again. A switch line writes nothing.
const LineCase kLines[] = {
    {"two sentences on a line", {"He came. The end."}, "He came. The end.\n"},
    {"leading blanks stay", {"   Indented one. Two."}, "   Indented one. Two.\n"},
    {"a paragraph over two lines", {"This is a long", "sentence."}, "This is a long sentence.\n"},
    {"a blank line flushes", {"first part", "", "second."}, "first part\n\nsecond.\n"},
    {"pending text at the end", {"no end here"}, "no end here\n"},
    {"a short line before a long one",
     {"Title", "This is a much longer line of text."},
     "Title\nThis is a much longer line of text.\n"},
    {"a line of a number only", {"12."}, "12.\n"},
    {"verbatim block",
     {"{~", "keep  this ,as it  is", "~}", "back ( to ) normal."},
     "keep  this ,as it  is\nback ( to ) normal.\n"},
    {"every line a sentence",
     {"{~\\n", "line one", "line two.", "{~\\.", "joined", "again."},
     "line one\nline two.\njoined again.\n"},
    {"a switch line", {"{~-G-", "one."}, "one.\n"},
    {"question and colon", {"Why? Because: yes; no."}, "Why? Because: yes; no.\n"},
    {"glued end", {"yes?No way."}, "yes?No way.\n"},
};

TEST(LineDriver, TableOfInputs) {
  for (const LineCase& c : kLines) {
    // A fresh kernel per case keeps switches set by a switch line or a mode marker from reaching
    // later cases.
    sl::testing::OpenedKernel kernel;
    ASSERT_TRUE(kernel.opened()) << kernel.messages;
    EXPECT_EQ(kernel.translate(c.lines), c.expected) << c.name;
  }
}

// A line handed over longer than a line-table entry goes on in pieces, and is written as one
// line all the same, in any number of pieces.
TEST(LineDriver, ALineLongerThanAnEntryStaysOneLine) {
  // -LS:100 gives entries of 101 bytes and -LH:5 five entries, so the 904-byte line is handed on
  // in about nine pieces.
  sl::testing::OpenedKernel kernel({"-LS:100", "-LH:5"});
  ASSERT_TRUE(kernel.opened()) << kernel.messages;
  std::string line;
  for (int i = 0; i < 300; ++i) line += "ab ";
  EXPECT_EQ(kernel.translate({line + "end.", "Next."}), line + "end.\nNext.\n");
}

TEST(LineDriver, SwitchLineAppliesItsSwitches) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened());
  EXPECT_EQ(kernel->GetSkipParser(), 0);
  // The switch line is applied while it is translated: -G- makes GetSkipParser return 1 and -R:40
  // sets the width to 40.
  kernel.translate({"{~-G- -R:40"});
  EXPECT_EQ(kernel->GetSkipParser(), 1);
  EXPECT_EQ(kernel->GetLineWidth(), 40);
}

TEST(LineDriver, CountsSentencesAndWords) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened());
  // Two sentences and five words, and since every word comes back in its source form, all five
  // also count as not found.
  kernel.translate({"One two. Three, four five.", "(6)"});
  // "(6)" counts no word: the line is written unchanged, not translated.
  EXPECT_EQ(kernel->GetSentenceCount(), 2u);
  EXPECT_EQ(kernel->GetWordCount(), 5u);
  EXPECT_EQ(kernel->GetNotFoundCount(), 5u);
}

TEST(LineDriver, EchoOfTheSourceBeforeItsTranslation) {
  sl::testing::OpenedKernel kernel({"-WI"});
  ASSERT_TRUE(kernel.opened());
  // With -WI the source sentence is written before its translation, so each sentence appears
  // twice, and the second keeps the blank that followed the first period.
  EXPECT_EQ(kernel.translate({"One. Two."}), "\nOne.\nOne.\n Two.\n\n Two.\n");
}

TEST(LineDriver, OverlongParagraphIsTranslatedInPieces) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened());
  std::vector<std::string> lines;
  std::string expected;
  // 15 lines of 30 words, 450 words, with a period only at the very end, make one paragraph longer
  // than fits at once. The expected text joins the lines with one blank.
  for (int i = 0; i < 15; ++i) {
    std::string line;
    for (int k = 0; k < 30; ++k) line += "word" + std::to_string(i * 30 + k) + " ";
    line.pop_back();
    lines.push_back(line);
    expected += (i == 0 ? "" : " ") + line;
  }
  lines.back() += ".";
  expected += ".\n";
  EXPECT_EQ(kernel.translate(lines), expected);
}

TEST(LineDriver, LayoutWrapsAtTheLineWidth) {
  // -F lays the output out at the width -R:30 gives.
  sl::testing::OpenedKernel kernel({"-F", "-R:30"});
  ASSERT_TRUE(kernel.opened());
  std::string out = kernel.translate(
      {"  This sentence is long enough to need several lines of output when laid out."});
  std::string words;
  std::size_t start = 0;
  // Every output line must end in LF and hold at most 30 bytes; the pieces are joined back for the
  // word check.
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    ASSERT_NE(end, std::string::npos) << out;
    EXPECT_LE(end - start, 30u) << out;
    words += out.substr(start, end - start);
    words += ' ';
    start = end + 1;
  }
  // The two leading blanks of the input stay at the start of the first line.
  EXPECT_EQ(out.rfind("  This", 0), 0u) << out;
  EXPECT_NE(out.find("out.\n"), std::string::npos) << out;
  // Runs of blanks, whether from layout padding or line joins, are squeezed to one, so only the
  // words and their order are compared.
  std::string squeezed;
  for (char c : words) {
    if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
  }
  EXPECT_EQ(squeezed,
            "This sentence is long enough to need several lines of output when laid out. ");
}

}  // namespace
