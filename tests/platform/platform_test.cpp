/*
 * Tests for the sl::platform layer: path helpers, opening streams and files, file identity, the
 * held error stream, key reads, code page conversion and the clock. Several calls act on
 * process-wide state, so tests reset it themselves: the record of files read is cleared with
 * forget_read_files, PlatformCodec installs the test table before each test and removes it after,
 * and set_clock is put back to nullptr. The error-stream tests run in child processes through
 * EXPECT_EXIT, so holding stderr there leaves this process alone. StdinFeed and ScratchFolder
 * supply piped input and files that are removed afterwards.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"
#include "support/stdin_feed.h"

namespace {

using sl::testing::ScratchFolder;
using sl::testing::StdinFeed;
namespace platform = sl::platform;

// A prefix counts only as a letter followed directly by a colon, giving length 2; "1:x" and ":x"
// fail the letter test, "ab:c" has its colon at index 2, and empty or null paths give 0.
TEST(PlatformPaths, DrivePrefixIsALetterAndAColon) {
  // clang-format off
  struct Case {
    const char* path;
    std::size_t length;
  } const cases[] = {
      {"C:\\DIR\\A.TXT", 2}, {"c:file", 2}, {"z:", 2},  {":x", 0},  {"1:x", 0},
      {"/home/u", 0},        {"ab:c", 0},   {"", 0},    {nullptr, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(platform::drive_prefix_length(c.path), c.length) << (c.path ? c.path : "(null)");
  }
}

TEST(PlatformPaths, BothSlashesSeparate) {
  // All 256 byte values are tried, so any third separator would fail here; only 47 ('/') and 92
  // ('\\') may answer true.
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(platform::is_path_separator(static_cast<unsigned char>(b)), b == '/' || b == '\\')
        << b;
  }
}

TEST(PlatformPaths, ProgramFolderIsTheFolderOfTheRunningTest) {
  // The argument does not decide the result: the folder is that of the running test binary, ending
  // in a slash.
  std::string folder = platform::program_folder("ignored/name");
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Test programs are built next to the translator.
  EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(SL_BIN_DIR));
}

// "rt" does no line-end translation on this platform: the CR survives reading and the written
// "\r\n" is not doubled.
TEST(PlatformFiles, TextModeKeepsEveryByte) {
  ScratchFolder dir;
  std::string path = dir.write("crlf.txt", "one\r\ntwo\n");
  std::FILE* f = platform::open_stream(path.c_str(), "rt");
  ASSERT_NE(f, nullptr);
  char line[32];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "one\r\n");
  std::fclose(f);

  f = platform::open_stream(dir.path("out.txt").c_str(), "wt");
  ASSERT_NE(f, nullptr);
  std::fputs("a\nb\r\n", f);
  std::fclose(f);
  EXPECT_EQ(ScratchFolder::read(dir.path("out.txt")), "a\nb\r\n");
}

TEST(PlatformFiles, RefusesWhatIsNotAMode) {
  ScratchFolder dir;
  // A mode string that is not a valid mode, a null path and a missing file all give nullptr
  // instead of a stream.
  EXPECT_EQ(platform::open_stream(dir.path("x").c_str(), "rrrrrrrrrrrrrrrrrrrrrrrr"), nullptr);
  EXPECT_EQ(platform::open_stream(nullptr, "r"), nullptr);
  EXPECT_EQ(platform::open_stream(dir.path("missing").c_str(), "rt"), nullptr);
}

TEST(PlatformFiles, AFolderIsNeverOpened) {
  ScratchFolder dir;
  // Each read mode must fail on a folder and set errno to EISDIR, not hand back a stream.
  for (const char* mode : {"rb", "rt", "r"}) {
    errno = 0;
    EXPECT_EQ(platform::open_stream(dir.folder().c_str(), mode), nullptr) << mode;
    EXPECT_EQ(errno, EISDIR) << mode;
  }
  EXPECT_FALSE(platform::is_regular_file(dir.folder().c_str()));
  EXPECT_TRUE(platform::is_regular_file(dir.write("a.txt", "a").c_str()));
  // /dev/zero exists but is a character device, so it is not a regular file.
  EXPECT_FALSE(platform::is_regular_file("/dev/zero"));
}

TEST(PlatformFiles, SameFileComparesDeviceAndInodeNotNames) {
  ScratchFolder dir;
  std::string a = dir.write("a.txt", "a");
  std::string b = dir.write("b.txt", "b");
  std::filesystem::create_hard_link(a, dir.path("hard.txt"));
  std::filesystem::create_symlink(a, dir.path("soft.txt"));
  // Identity goes by device and inode, so "./a.txt", a hard link and a symbolic link all match,
  // and a missing name never matches.
  EXPECT_TRUE(platform::same_file(a.c_str(), dir.path("./a.txt").c_str()));
  EXPECT_TRUE(platform::same_file(a.c_str(), dir.path("hard.txt").c_str()));
  EXPECT_TRUE(platform::same_file(a.c_str(), dir.path("soft.txt").c_str()));
  EXPECT_FALSE(platform::same_file(a.c_str(), b.c_str()));
  EXPECT_FALSE(platform::same_file(a.c_str(), dir.path("missing.txt").c_str()));
  // Character devices are read and written at once by design (a terminal, /dev/null).
  EXPECT_FALSE(platform::same_file("/dev/null", "/dev/null"));

  std::FILE* f = std::fopen(a.c_str(), "rb");
  std::FILE* g = std::fopen(dir.path("hard.txt").c_str(), "ab");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(g, nullptr);
  // The FILE* overloads compare an open stream with a path or with another stream; g opened for
  // appending through the hard link is the same file as f opened for reading.
  EXPECT_TRUE(platform::same_file(f, dir.path("soft.txt").c_str()));
  EXPECT_FALSE(platform::same_file(f, b.c_str()));
  EXPECT_TRUE(platform::same_file(f, g));
  EXPECT_FALSE(platform::same_file(f, stderr));
  int pair[2];
  // A socket is not a file on disk, so even a stream compared with itself does not count as the
  // same file.
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  std::FILE* s = ::fdopen(pair[0], "r+");
  EXPECT_FALSE(platform::same_file(s, s));
  std::fclose(s);
  ::close(pair[1]);
  std::fclose(f);
  std::fclose(g);
}

// A file not made yet is one place under every name that would make it: writing through any of
// them creates the same file.
TEST(PlatformFiles, SamePlaceFindsAFileNotMadeYetUnderOtherNames) {
  ScratchFolder dir;
  std::filesystem::create_directory(dir.path("sub"));
  const std::string missing = dir.path("words.not");
  std::filesystem::create_symlink("words.not", dir.path("link"));
  std::filesystem::create_symlink("../link", dir.path("sub/chain"));
  std::filesystem::create_symlink("other.not", dir.path("elsewhere"));
  // Names are resolved without the file existing: "sub/.." leads back to the folder, "link" names
  // words.not, and "sub/chain" goes through "../link" to the same place.
  EXPECT_TRUE(platform::same_place(missing.c_str(), dir.path("sub/../words.not").c_str()));
  EXPECT_TRUE(platform::same_place(missing.c_str(), dir.path("link").c_str()));
  EXPECT_TRUE(platform::same_place(missing.c_str(), dir.path("sub/chain").c_str()));
  // "elsewhere" would create other.not, and "sub/words.not" a file in another folder, so neither
  // is the same place.
  EXPECT_FALSE(platform::same_place(missing.c_str(), dir.path("elsewhere").c_str()));
  EXPECT_FALSE(platform::same_place(missing.c_str(), dir.path("sub/words.not").c_str()));
  // Once the file is there, names are compared by what they lead to.
  std::string made = dir.write("words.not", "x");
  EXPECT_TRUE(platform::same_place(made.c_str(), dir.path("sub/chain").c_str()));
}

// A file read is found again by what is open, whatever name the writer used: a descriptor name
// that only leads to it once it is open, a hard link. Files only written, and devices, are not
// files read.
TEST(PlatformFiles, AFileReadIsFoundByWhatIsOpenUnderAnyName) {
  ScratchFolder dir;
  // The record of read files is process-wide, so it is cleared first to keep other tests' reads
  // out of the results.
  platform::forget_read_files();
  const std::string read = dir.write("in.txt", "keep");
  std::filesystem::create_hard_link(read, dir.path("hard.txt"));
  std::FILE* in = platform::open_stream(read.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  // Opened with "a+t", log is not recorded as a file read, so read_file_on gives an empty string
  // for it below.
  std::FILE* log = platform::open_stream(dir.path("log.txt").c_str(), "a+t");
  std::FILE* null = platform::open_stream("/dev/null", "rb");
  // This name reaches in.txt only through the open descriptor of in.
  const std::string descriptor = "/proc/self/fd/" + std::to_string(::fileno(in));
  for (const std::string& name : {descriptor, dir.path("hard.txt")}) {
    std::FILE* out = platform::open_for_writing(name.c_str(), true);
    ASSERT_NE(out, nullptr) << name;
    // Whatever name the writer used, read_file_on returns the path the file was read under.
    EXPECT_EQ(platform::read_file_on(::fileno(out)), read) << name;
    std::fclose(out);
  }
  EXPECT_EQ(platform::read_file_on(::fileno(log)), "");
  EXPECT_EQ(platform::read_file_on(::fileno(null)), "");
  platform::forget_read_files();
  // After forget_read_files even the descriptor that did the reading is no longer known.
  EXPECT_EQ(platform::read_file_on(::fileno(in)), "");
  for (std::FILE* f : {in, log, null}) std::fclose(f);
  // Opening with append true left the read file's bytes as they were.
  EXPECT_EQ(ScratchFolder::read(read), "keep");
}

// A file opened for writing keeps its bytes until it is emptied on purpose.
TEST(PlatformFiles, OpeningForWritingEmptiesNothing) {
  ScratchFolder dir;
  const std::string path = dir.write("out.txt", "old");
  // With append false the file is opened without truncation, so "old" stays until empty_file cuts
  // it.
  std::FILE* out = platform::open_for_writing(path.c_str(), false);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(ScratchFolder::read(path), "old");
  EXPECT_TRUE(platform::empty_file(out));
  std::fputs("new", out);
  std::fclose(out);
  EXPECT_EQ(ScratchFolder::read(path), "new");
  // With append true writes go to the end: "new" plus "er" reads back as "newer".
  out = platform::open_for_writing(path.c_str(), true);
  ASSERT_NE(out, nullptr);
  std::fputs("er", out);
  std::fclose(out);
  EXPECT_EQ(ScratchFolder::read(path), "newer");
  // A missing file is created even without appending.
  out = platform::open_for_writing(dir.path("made.txt").c_str(), false);
  ASSERT_NE(out, nullptr);
  std::fclose(out);
  EXPECT_TRUE(platform::exists(dir.path("made.txt").c_str()));
  errno = 0;
  // A folder cannot be opened for writing; the call fails with EISDIR.
  EXPECT_EQ(platform::open_for_writing(dir.folder().c_str(), true), nullptr);
  EXPECT_EQ(errno, EISDIR);
  // A device is not emptied, and that is no failure.
  std::FILE* null = platform::open_for_writing("/dev/null", false);
  ASSERT_NE(null, nullptr);
  EXPECT_TRUE(platform::empty_file(null));
  std::fclose(null);
}

// Held text waits for the decision: written in its place when shown, never when dropped, and
// nothing written later goes through either.
TEST(PlatformConsoleDeathTest, HeldErrorStreamIsShownOrDroppedWhole) {
  EXPECT_EXIT(
      {
        platform::hold_error_stream();
        platform::console_write(stderr, "held ");
        std::fputs("direct ", stderr);
        platform::settle_error_stream(true);
        platform::console_write(stderr, "after");
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "^direct held after$");
  EXPECT_EXIT(
      {
        platform::hold_error_stream();
        platform::console_write(stderr, "held");
        platform::settle_error_stream(false);
        platform::console_write(stderr, "after");
        std::fflush(stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "^$");
}

TEST(PlatformConsole, KeyReadWithoutTerminalAnswersEndAtOnceAndConsumesNothing) {
  // Stdin is a pipe, not a terminal: read_key returns EOF without reading, so the fed bytes are
  // all still there.
  StdinFeed feed("x\n");
  EXPECT_EQ(platform::read_key(), EOF);
  EXPECT_EQ(StdinFeed::rest(), "x\n");
}

TEST(PlatformConsole, KeyReadOnAnEmptyPipeDoesNotWait) {
  // An empty pipe also gives EOF straight away instead of blocking.
  StdinFeed feed("");
  EXPECT_EQ(platform::read_key(), EOF);
}

// A small table: 0x80 Cyrillic A, 0x81 e acute, 0x82 the euro sign, 0x83 a four-byte character,
// 0x84 no character.
const char32_t kTestTable[128] = {0x0410, 0x00E9, 0x20AC, 0x1F600};

class PlatformCodec : public ::testing::Test {
 protected:
  // The table is installed per test and removed in TearDown, so PlatformCodecOff never sees it.
  void SetUp() override { platform::set_terminal_code_page(kTestTable); }
  void TearDown() override { platform::set_terminal_code_page(nullptr); }
};

TEST_F(PlatformCodec, OemToUtf8) {
  // clang-format off
  struct Case {
    const char* oem;
    const char* utf8;
  } const cases[] = {
      {"abc", "abc"},
      {"\x80", "\xD0\x90"},
      {"\x81" "x", "\xC3\xA9" "x"},
      {"\x82", "\xE2\x82\xAC"},
      {"\x83", "\xF0\x9F\x98\x80"},
      {"\x84", "?"},
      {"", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    char out[32];
    // Bytes below 0x80 are copied; 0x80 uses row 0, U+0410, written as D0 90; 0x84 uses a zero row
    // and comes out as "?".
    std::size_t n = platform::oem_to_utf8(c.oem, out, sizeof out);
    EXPECT_EQ(std::string(out, n), c.utf8) << c.oem;
    // The output is also NUL-terminated, so reading it as a C string gives the same text as the
    // returned count.
    EXPECT_EQ(std::string(out), c.utf8);
  }
}

TEST_F(PlatformCodec, Utf8ToOem) {
  // clang-format off
  struct Case {
    const char* utf8;
    const char* oem;
  } const cases[] = {
      {"abc", "abc"},
      {"\xD0\x90\xC3\xA9", "\x80\x81"},
      {"\xE2\x82\xAC" "1", "\x82" "1"},
      {"\xF0\x9F\x98\x80", "\x83"},
      {"\xC3\xA8", "?"},          // in no table row
      {"\xC3", "?"},              // cut short by the end
      {"\xC3" "a", "?a"},         // cut short by a plain letter
      {"\xC0\x80", "??"},         // overlong forms lead nothing
      {"\xED\xA0\x80", "?"},      // a surrogate
      {"\x80" "b", "?b"},         // a stray continuation byte
  };
  // clang-format on
  for (const Case& c : cases) {
    char out[32];
    // A code point found in the table becomes 0x80 plus its row; each bad sequence gives one "?",
    // and a plain byte that cuts a sequence short is still converted, as "\xC3" "a" gives "?a".
    std::size_t n = platform::utf8_to_oem(c.utf8, out, sizeof out);
    EXPECT_EQ(std::string(out, n), c.oem) << c.utf8;
  }
}

TEST_F(PlatformCodec, ConversionsStayInsideTheirOutput) {
  char out[4];
  // Three two-byte characters need 7 bytes; only whole characters that fit are written.
  EXPECT_EQ(platform::oem_to_utf8("\x80\x80\x80", out, sizeof out), 2u);
  EXPECT_EQ(std::string(out), "\xD0\x90");
  // Three letters and the NUL fill the four bytes; with size 0 nothing is written and 0 is
  // returned.
  EXPECT_EQ(platform::utf8_to_oem("abcdef", out, sizeof out), 3u);
  EXPECT_EQ(std::string(out), "abc");
  EXPECT_EQ(platform::oem_to_utf8("abc", out, 0), 0u);
}

TEST_F(PlatformCodec, PipesAndFilesKeepTheirBytes) {
  ScratchFolder dir;
  std::string path = dir.path("out.txt");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // On a plain file console_write and console_printf return 0 and pass bytes through without any
  // code page change.
  EXPECT_EQ(platform::console_write(f, "\x80\x81 z"), 0);
  EXPECT_EQ(platform::console_printf(f, "%s-%d", "\x82", 7), 0);
  std::fclose(f);
  EXPECT_EQ(ScratchFolder::read(path), "\x80\x81 z\x82-7");

  StdinFeed feed("\xC3\xA9");
  // Reading a pipe returns the raw UTF-8 bytes one by one, then EOF.
  EXPECT_EQ(platform::console_read_char(), 0xC3);
  EXPECT_EQ(platform::console_read_char(), 0xA9);
  EXPECT_EQ(platform::console_read_char(), EOF);
}

TEST(PlatformCodecOff, BytesPassUnchangedWithoutATable) {
  char out[8];
  // With no table installed, both conversions copy bytes unchanged.
  platform::oem_to_utf8("\x80\xFF", out, sizeof out);
  EXPECT_EQ(std::string(out), "\x80\xFF");
  platform::utf8_to_oem("\xC3\xA9", out, sizeof out);
  EXPECT_EQ(std::string(out), "\xC3\xA9");
}

TEST(PlatformConsole, LongFormattedTextIsWrittenWhole) {
  ScratchFolder dir;
  std::string path = dir.path("long.txt");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::string long_text(3000, 'q');
  // The formatted result is 3002 bytes and must reach the file whole, not cut short.
  EXPECT_EQ(platform::console_printf(f, "<%s>", long_text.c_str()), 0);
  std::fclose(f);
  EXPECT_EQ(ScratchFolder::read(path), "<" + long_text + ">");
}

std::time_t fixed_clock() { return 315576000; }

TEST(PlatformClock, TestsCanSetTheClock) {
  // set_clock swaps the time source for now(); nullptr brings back the system clock, which the two
  // time() calls around now() check.
  platform::set_clock(fixed_clock);
  EXPECT_EQ(platform::now(), 315576000);
  platform::set_clock(nullptr);
  std::time_t before = std::time(nullptr);
  std::time_t now = platform::now();
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr));
}

}  // namespace
