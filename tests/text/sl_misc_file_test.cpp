// File wrappers and the file copy.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/scratch_folder.h"
#include "text/sl_misc.h"

namespace {

using sl::testing::ScratchFolder;

TEST(SlMiscFile, NotEmptyFile) {
  ScratchFolder dir;
  dir.write("full", "x");
  dir.write("empty", "");
  struct Case {
    const char* name;
    short result;
  } const cases[] = {{"full", 1}, {"empty", 0}, {"missing", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(sl_misc_not_empty_file(dir.path(c.name).c_str()), c.result) << c.name;
  }
}

TEST(SlMiscFile, OpenWithoutFlagsIsReadOnlyAndCreateTruncates) {
  ScratchFolder dir;
  std::string path = dir.write("f", "old content");
  int fd = sl_misc_file_open(path.c_str(), 0);
  ASSERT_GE(fd, 0);
  // Flags of 0 open for reading only, so a write gives -1 while the read of 3 bytes moves the
  // position to 3.
  EXPECT_EQ(sl_misc_file_write(fd, "x", 1), -1);
  char buf[4];
  EXPECT_EQ(sl_misc_file_read(fd, buf, 3), 3);
  EXPECT_EQ(sl_misc_file_tell(fd), 3);
  EXPECT_EQ(sl_misc_file_close(fd), 0);

  // Creating cuts the 11 bytes of old content down to the 5 written, and CR LF is kept as written;
  // reading 4 bytes from offset 1 shows the handle can also read.
  fd = sl_misc_file_create(path.c_str());
  ASSERT_GE(fd, 0);
  EXPECT_EQ(sl_misc_file_write(fd, "new\r\n", 5), 5);
  EXPECT_EQ(sl_misc_file_lseek(fd, 1, SEEK_SET), 1);
  EXPECT_EQ(sl_misc_file_read(fd, buf, 4), 4);  // created read-write
  EXPECT_EQ(sl_misc_file_close(fd), 0);
  EXPECT_EQ(ScratchFolder::read(path), "new\r\n");
}

TEST(SlMiscFile, StreamsAcceptTheTextModeLetter) {
  ScratchFolder dir;
  std::string path = dir.path("log");
  // The 't' in the mode is accepted; the flush puts the line on disk before the file is read back.
  FILE* f = sl_misc_file_fopen(path.c_str(), "a+t");
  ASSERT_NE(f, nullptr);
  std::fputs("word*\n", f);
  EXPECT_EQ(sl_misc_flflush(f), 0);
  EXPECT_EQ(ScratchFolder::read(path), "word*\n");
  EXPECT_EQ(sl_misc_file_fseek(f, 0, SEEK_END), 0);
  EXPECT_EQ(sl_misc_file_ftell(f), 6);
  EXPECT_EQ(sl_misc_file_fclose(f), 0);
  EXPECT_EQ(sl_misc_file_rename(path.c_str(), dir.path("log2").c_str()), 0);
  EXPECT_EQ(sl_misc_file_unlink(dir.path("log2").c_str()), 0);
  // After the rename and unlink neither name is left, so the check gives -1.
  EXPECT_EQ(sl_misc_not_empty_file(dir.path("log2").c_str()), -1);
}

// Bytes of every value, longer than several copy buffers.
std::string sample_bytes(std::size_t n) {
  std::string s(n, '\0');
  // Each block of 256 is shifted by one: byte 1 is 7, and byte 256 is (1792 + 1) & 0xFF = 1.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return s;
}

TEST(SlMiscFile, CopyKeepsEveryByte) {
  ScratchFolder dir;
  for (std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{16384}, std::size_t{40000}}) {
    std::string bytes = sample_bytes(size);
    std::string from = dir.write("from", bytes);
    // The target starts out longer than the source, so a copy that did not truncate it would leave
    // old bytes behind; size 0 checks that it ends up empty.
    dir.write("to", "something longer than nothing");
    EXPECT_EQ(sl_misc_file_copy(from.c_str(), dir.path("to").c_str()), 0);
    EXPECT_EQ(ScratchFolder::read(dir.path("to")), bytes) << size;
  }
}

TEST(SlMiscFile, CopyFallsBackToASmallerBuffer) {
  ScratchFolder dir;
  std::string bytes = sample_bytes(50000);
  std::string from = dir.write("from", bytes);
  sl::set_failing_allocation(1);  // the first, largest buffer cannot be had
  EXPECT_EQ(sl_misc_file_copy(from.c_str(), dir.path("to").c_str()), 0);
  // Allocation failure is switched off before the target is read back, so only the copy's first
  // allocation fails.
  sl::set_failing_allocation(0);
  EXPECT_EQ(ScratchFolder::read(dir.path("to")), bytes);
}

TEST(SlMiscFile, CopyFailures) {
  ScratchFolder dir;
  std::string from = dir.write("from", "keep me");
  // A missing source gives ENOENT before any target is made; a missing target folder also gives
  // ENOENT.
  EXPECT_EQ(sl_misc_file_copy(dir.path("missing").c_str(), dir.path("to").c_str()), ENOENT);
  EXPECT_EQ(sl_misc_not_empty_file(dir.path("to").c_str()), -1);  // no target made
  EXPECT_EQ(sl_misc_file_copy(from.c_str(), dir.path("no/such/folder").c_str()), ENOENT);
  // Copying a file onto itself would empty it.
  EXPECT_EQ(sl_misc_file_copy(from.c_str(), from.c_str()), EINVAL);
  // A path that runs through "." but names the same file is refused just the same, and the source
  // keeps its content.
  EXPECT_EQ(sl_misc_file_copy(from.c_str(), (dir.folder() + "./from").c_str()), EINVAL);
  EXPECT_EQ(ScratchFolder::read(from), "keep me");
  // A source that cannot be read (a folder) leaves no target behind.
  EXPECT_NE(sl_misc_file_copy(dir.folder().c_str(), dir.path("to").c_str()), 0);
  EXPECT_EQ(sl_misc_not_empty_file(dir.path("to").c_str()), -1);
}

}  // namespace
