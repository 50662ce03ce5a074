// Text files and program start as the window uses them.
#include "editor/system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "editor/size_limit.h"
#include "editor/text_util.h"
#include "support/scratch_folder.h"

namespace tessaly {
namespace {

using sl::testing::ScratchFolder;

// Puts a folder first on PATH for the life of the object.
class PathFirst {
 public:
  explicit PathFirst(const std::string& folder) : saved_(std::getenv("PATH")) {
    std::string path = folder + ":" + saved_;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathFirst() { ::setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

// The file's bytes once it has appeared (a started program runs on its own), else "".
std::string wait_for(const std::string& name) {
  for (int i = 0; i < 500; ++i) {
    std::string bytes = ScratchFolder::read(name);
    if (!bytes.empty() && bytes.back() == '\n') return bytes;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

TEST(System, StartsTheProgramOnThePathWithOneWholeArgument) {
  ScratchFolder dir;
  std::string script = dir.write(
      "mervadon", "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
  ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
  PathFirst path(dir.folder());
  std::string error;
  std::string name = "/some folder/it's a \"text\" $HOME; *.txt";
  ASSERT_TRUE(start_program("mervadon", name, error)) << error;
  EXPECT_EQ(wait_for(dir.path("args")), "1|" + name + "\n");
}

// The editor ignores the signals of failed writes; the program it starts gets them back.
TEST(System, TheProgramGetsTheSignalsTheEditorIgnores) {
  ScratchFolder dir;
  std::string script = dir.write("mervadon",
                                 "#!/bin/sh\nsed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > "
                                 "\"$(dirname \"$0\")/ignored\"\n");
  ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
  PathFirst path(dir.folder());
  auto old_pipe = std::signal(SIGPIPE, SIG_IGN);
  auto old_size = std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  bool started = start_program("mervadon", "x", error);
  std::signal(SIGPIPE, old_pipe);
  std::signal(SIGXFSZ, old_size);
  ASSERT_TRUE(started) << error;
  std::string mask = wait_for(dir.path("ignored"));
  ASSERT_FALSE(mask.empty()) << "the program wrote nothing";
  unsigned long long ignored = std::strtoull(mask.c_str(), nullptr, 16);
  for (int signal : {SIGPIPE, SIGXFSZ}) {
    EXPECT_EQ(ignored >> (signal - 1) & 1, 0u) << "signal " << signal << " is ignored";
  }
}

TEST(System, AProgramThatCannotStartIsReported) {
  ScratchFolder dir;
  dir.write("mervadon", "#!/bin/sh\n");  // not executable
  PathFirst path(dir.folder());
  std::string error;
  EXPECT_FALSE(start_program("mervadon", "x", error));
  EXPECT_EQ(error, "Permission denied");
  EXPECT_FALSE(start_program("no-such-program-anywhere", "x", error));
  EXPECT_EQ(error, "No such file or directory");
}

TEST(System, ReadKeepsNulBytesVisibleAndReportsFailures) {
  ScratchFolder dir;
  std::string text, error;
  ASSERT_TRUE(read_text(dir.write("nul.txt", std::string("a\0b\r\n", 5)), text, error));
  EXPECT_EQ(text, std::string("a\0b\n", 4));
  ASSERT_TRUE(read_text(dir.write("crlf.txt", "a\r\nb"), text, error));
  EXPECT_EQ(text, "a\nb");
  EXPECT_FALSE(read_text(dir.path("missing.txt"), text, error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(read_text(dir.folder(), text, error));
  EXPECT_EQ(error, "Is a directory");
}

// Bytes this process has read so far, from any file; -1 where the system does not tell.
long long bytes_read() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

// A text longer than the limit is refused. A file too large to hold it even were every line end
// CR LF is refused from its size, not read through first: a huge one would hold the window for
// minutes.
TEST(System, ATextLongerThanTheLimitIsRefused) {
  ScratchFolder dir;
  std::string text = "kept", error;
  std::string lines;
  for (int i = 0; i < 6; ++i) lines += "\r\n";
  EXPECT_TRUE(read_text(dir.write("six.txt", lines), text, error, 6)) << error;
  EXPECT_EQ(text, "\n\n\n\n\n\n");
  EXPECT_FALSE(read_text(dir.write("seven.txt", lines + "\r\n"), text, error, 6));
  EXPECT_EQ(error, kTooLong);

  std::string huge = dir.write("huge.txt", "");
  ASSERT_EQ(::truncate(huge.c_str(), off_t{64} << 20), 0);
  long long before = bytes_read();
  if (before < 0) GTEST_SKIP() << "no count of the bytes read";
  text = "kept";
  EXPECT_FALSE(read_text(huge, text, error, 1000));
  EXPECT_EQ(error, kTooLong);
  EXPECT_EQ(text, "kept");
  EXPECT_LT(bytes_read() - before, 1 << 20);
}

// Another program cuts the file short while it is opened: between the pass that measures the
// text and the one that reads it. A watch on the file's opens holds the second open until the
// file is cut, so the cut always comes in between.
TEST(System, AFileCutShortWhileItIsReadIsSaidToHaveChanged) {
  ScratchFolder dir;
  std::string name = dir.write("cut.txt", "first line\r\nsecond line\r\n");
  int watch = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
  if (watch < 0) GTEST_SKIP() << "no watch on opens: " << std::strerror(errno);
  ASSERT_EQ(::fanotify_mark(watch, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, name.c_str()), 0);
  std::thread other([&] {
    for (int opens = 1; opens <= 2; ++opens) {
      fanotify_event_metadata event{};
      if (::read(watch, &event, sizeof event) < static_cast<ssize_t>(sizeof event)) return;
      if (opens == 2) {
        EXPECT_EQ(::truncate(name.c_str(), 5), 0);
      }
      fanotify_response allow{event.fd, FAN_ALLOW};
      EXPECT_EQ(::write(watch, &allow, sizeof allow), static_cast<ssize_t>(sizeof allow));
      ::close(event.fd);
    }
  });
  std::string text = "kept", error;
  bool read = read_text(name, text, error);
  other.join();
  ::close(watch);
  EXPECT_FALSE(read) << "read " << text.size() << " bytes";
  EXPECT_EQ(error, "the file changed while it was read");
}

TEST(System, WriteRefusesATextItCannotWriteWhole) {
  ScratchFolder dir;
  std::string error, lost;
  EXPECT_FALSE(write_text(dir.path("t.txt"), std::string("a\0b", 3), error, lost));
  EXPECT_NE(::access(dir.path("t.txt").c_str(), F_OK), 0);
  ASSERT_TRUE(write_text(dir.path("t.txt"), "a\nb", error, lost));
  EXPECT_EQ(lost, "");
  EXPECT_EQ(ScratchFolder::read(dir.path("t.txt")), "a\r\nb");
}

// Only a regular file has a state to compare: the time of a pipe or a terminal changes with the
// writes of others, and the question whether to replace it would come at every save.
TEST(System, TheStateOfAFileChangesWithAWriteAndOnlyARegularFileHasOne) {
  ScratchFolder dir;
  std::string name = dir.write("s.txt", "one");
  std::string first = file_state(name);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(file_state(name), first);
  dir.write("s.txt", "other");
  EXPECT_NE(file_state(name), first);
  ASSERT_EQ(::mkfifo(dir.path("pipe").c_str(), 0600), 0);
  for (std::string none : {dir.path("missing.txt"), dir.path("pipe"), dir.folder()}) {
    EXPECT_EQ(file_state(none), "") << none;
  }
}

// A reader that holds the pipe open and never reads would keep the window waiting for good: the
// save ends once the pipe has taken nothing for a few seconds.
TEST(System, AWriteIntoAPipeNobodyReadsEndsWithAReason) {
  ScratchFolder dir;
  std::string fifo = dir.path("pipe.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Should the write wait for good, the reader goes after a while, which ends it.
  std::promise<void> written;
  std::thread closer([reader, done = written.get_future()] {
    done.wait_for(std::chrono::seconds(20));
    ::close(reader);
  });
  auto old_pipe = std::signal(SIGPIPE, SIG_IGN);  // as the editor has it
  auto start = std::chrono::steady_clock::now();
  std::string error, lost;
  EXPECT_FALSE(write_text(fifo, std::string(1 << 20, 'x'), error, lost));
  auto waited = std::chrono::steady_clock::now() - start;
  written.set_value();
  closer.join();
  std::signal(SIGPIPE, old_pipe);
  EXPECT_EQ(error, "it took no text for " + std::to_string(kWriteStallSeconds) + " seconds");
  EXPECT_GE(waited, std::chrono::seconds(kWriteStallSeconds));
  EXPECT_LT(waited, std::chrono::seconds(kWriteStallSeconds + 5));
}

TEST(System, AWriteOverTheSizeLimitSaysSo) {
  ScratchFolder dir;
  std::string error, lost;
  int code = 0;
  bool written = testing::under_size_limit(
      4096, [&] { return write_text(dir.path("t.txt"), std::string(10000, 'x'), error, lost); },
      code);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "File too large");  // not a word of reading
}

}  // namespace
}  // namespace tessaly
