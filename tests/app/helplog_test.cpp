/*
 * Tests the console help pager, the message and yes/no prompts, and the two run logs of CEngine.
 * Pager and prompt output is captured from stderr, typed keys come from a StdinFeed, and the logs
 * are written into a ScratchFolder and read back. The log tests check the order open, write,
 * close: writes before the logs are opened or after they are closed are dropped, and a failed
 * write or close is reported once and sets m_bWriteFailed.
 */
#include "app/helplog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/engine.h"
#include "support/scratch_folder.h"
#include "support/stdin_feed.h"
#include "support/stream_capture.h"

namespace {

using sl::testing::ScratchFolder;
using sl::testing::StdinFeed;
using sl::testing::StreamCapture;

// Runs the pager on one file and returns what it printed; ShowHelpFile is expected to return 0
// even when the file is missing.
std::string page(CEngine& e, const std::string& path) {
  StreamCapture err(stderr);
  EXPECT_EQ(e.ShowHelpFile(path.c_str()), 0);
  return err.text();
}

TEST(HelpPager, ShowsLinesSkipsCommentsAndBreaksPages) {
  ScratchFolder dir;
  CEngine e(0, nullptr);
  struct Case {
    std::string file, shown;
  };
  // Lines that begin with '*' are hidden, a line "@." becomes the page-break prompt, a last line
  // without a line end is shown as it is, 100 characters are shown whole, and an empty file prints
  // nothing.
  const Case cases[] = {
      {"one\n* hidden\ntwo\n", "one\ntwo\n"},
      {"* a\n* b\n", ""},
      {"one\n@.\ntwo\n", "one\nPress any key...\ntwo\n"},
      {"last line without an end", "last line without an end"},
      {std::string(100, 'x') + "\n", std::string(100, 'x') + "\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    StdinFeed keys("k");
    EXPECT_EQ(page(e, dir.write("h.hlp", c.file)), c.shown) << c.file;
    EXPECT_EQ(StdinFeed::rest(), "k");  // no key is read from a pipe
  }
  // A missing help file prints nothing and still returns 0.
  EXPECT_EQ(page(e, dir.path("missing.hlp")), "");
}

TEST(HelpPager, ALongLineIsReadInPiecesOf79) {
  ScratchFolder dir;
  CEngine e(0, nullptr);
  // A piece that begins with '*' is a comment: it shows where the line was cut.
  std::string line = std::string(79, 'a') + "*rest\n";
  // The first piece of the line is its first 79 characters; the next piece, "*rest\n", begins with
  // '*' and is hidden together with the line end, so the output has no newline.
  EXPECT_EQ(page(e, dir.write("h.hlp", line)), std::string(79, 'a'));
}

TEST(HelpPager, RussianScreensAskForAKeyInRussian) {
  ScratchFolder dir;
  CEngine e(0, nullptr);
  e.SetRuScreen(1);
  // SetRuScreen(1) switches the page-break prompt to sl::kPressAnyKeyRu.
  EXPECT_EQ(page(e, dir.write("h.hlp", "@.\n")), std::string(sl::kPressAnyKeyRu) + "\n");
}

TEST(Messages, MessageAndQuestionFormats) {
  CEngine e(0, nullptr);
  {
    StreamCapture err(stderr);
    e.ShowMessage("hello");
    // A message is printed with a blank line before it and a line end after it.
    EXPECT_EQ(err.text(), "\nhello\n");
  }
  struct Case {
    const char* typed;
    std::int16_t answer;
  };
  // Only the first character typed counts: 'y' or 'Y' gives 6, 'c' or 'C' gives 2, and anything
  // else, including Enter or no input at all, gives 7.
  const Case cases[] = {{"y", 6}, {"Y\n", 6}, {"c", 2}, {"C", 2}, {"n", 7}, {"\n", 7}, {"", 7}};
  for (const Case& c : cases) {
    StdinFeed keys(c.typed);
    StreamCapture err(stderr);
    EXPECT_EQ(e.AskYesNo("Go on?"), c.answer) << c.typed;
    // The question is printed after a blank line, followed by " >" and no line end.
    EXPECT_EQ(err.text(), "\nGo on? >");
  }
}

TEST(RunLogs, WordsAreAppendedToBothLogs) {
  ScratchFolder dir;
  CEngine e(0, nullptr);
  e.SetLog1Name(dir.path("one.unw").c_str());
  e.SetLog2Name(dir.path("two.ung").c_str());
  // Log 1 already holds a line, and the logs are appended to rather than truncated.
  dir.write("one.unw", "old*\n");
  ASSERT_EQ(e.OpenLogFiles(), 0);
  // Log 1 gets the word followed by "*\n"; log 2 gets the word, '*', the given character and a
  // line end.
  e.WriteLog1("Hund");
  e.WriteLog2("Katze", 'N');
  ASSERT_EQ(e.OpenLogFiles(), 0);  // reopening closes first
  e.WriteLog1("Maus");
  e.CloseLogFiles();
  // After CloseLogFiles the writer drops the word, so "lost" never reaches the file.
  e.WriteLog1("lost");
  EXPECT_EQ(ScratchFolder::read(dir.path("one.unw")), "old*\nHund*\nMaus*\n");
  EXPECT_EQ(ScratchFolder::read(dir.path("two.ung")), "Katze*N\n");
}

TEST(RunLogs, AnUnwritableFolderGivesMinusOneAndSilentWriters) {
  ScratchFolder dir;
  CEngine e(0, nullptr);
  e.SetLog1Name(dir.path("no/such/folder/one.unw").c_str());
  e.SetLog2Name(dir.path("two.ung").c_str());
  {
    StreamCapture err(stderr);
    // The message gives the errno value, the file name and the system's text for that errno.
    EXPECT_EQ(e.OpenLogFiles(), -1);
    EXPECT_EQ(err.text(), "Error 2 opening file " + dir.path("no/such/folder/one.unw") +
                              ": No such file or directory\n");
  }
  // With a log not open, the writers return 0 and write nothing.
  EXPECT_EQ(e.WriteLog1("word"), 0);
  EXPECT_EQ(e.WriteLog2("word", 'x'), 0);
  e.CloseLogFiles();
  EXPECT_EQ(ScratchFolder::read(dir.path("two.ung")),
            "word*x\n");  // the log that opened stays open
  e.SetLog2Name(dir.path("no/such/folder/two.ung").c_str());
  // Both names now point into a missing folder, so neither log opens and both file pointers are
  // null.
  EXPECT_EQ(e.OpenLogFiles(), -1);
  EXPECT_EQ(e.m_pLogFile1, nullptr);
  EXPECT_EQ(e.m_pLogFile2, nullptr);
}

// A log on a full device: the failed write (or, for words still in the stream's buffer, the
// failed close) is reported once with the system's reason and marks the run failed; the log is
// given up.
TEST(RunLogs, AFailedWriteOrCloseIsReportedOnce) {
  CEngine e(0, nullptr);
  e.SetLog1Name("/dev/full");
  e.SetLog2Name("/dev/full");
  ASSERT_EQ(e.OpenLogFiles(), 0);
  // With log 1 unbuffered, each word hits the full device at once, so the first write fails.
  std::setvbuf(e.m_pLogFile1, nullptr, _IONBF, 0);
  StreamCapture err(stderr);
  e.WriteLog1("Hund");
  e.WriteLog1("Maus");
  // After the first failure log 1 is given up, so the second word writes nothing and raises no
  // second message.
  EXPECT_EQ(e.m_pLogFile1, nullptr);
  e.WriteLog2("Katze", 'N');
  EXPECT_NE(e.m_pLogFile2, nullptr);  // the word waits in the buffer
  // Log 2's word fails only when its buffer is flushed at close, which gives the second message.
  e.CloseLogFiles();
  const std::string message = "Error 28 writing file /dev/full: No space left on device\n";
  EXPECT_EQ(err.text(), message + message);
  EXPECT_EQ(e.m_bWriteFailed, 1);
}

}  // namespace
