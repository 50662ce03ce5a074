// Files a run writes, kept until the run ends well and put back when it stops.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "support/scratch_folder.h"

namespace {

using sl::testing::ScratchFolder;
namespace platform = sl::platform;

struct stat stat_of(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

// Opens the file as the run opens its output, keeps it, and writes a new text into it.
std::FILE* keep_and_write(const std::string& path, bool emptied,
                          const char* temp_folder = nullptr) {
  bool created = false;
  std::FILE* file = platform::open_for_writing(path.c_str(), !emptied, &created);
  if (file == nullptr) return nullptr;
  if (!platform::keep_file(::fileno(file), path.c_str(), created, emptied, temp_folder)) {
    std::fclose(file);
    return nullptr;
  }
  if (emptied) platform::empty_file(file);
  std::fputs("New text.\n", file);
  std::fflush(file);
  return file;
}

// A file written anew comes back byte for byte on the same file: its other name, its set-ID bit
// (which a write by another user clears) and its times stay.
TEST(PlatformKeptFiles, AFileWrittenAnewIsPutBackWhole) {
  ScratchFolder folder;
  const std::string out = folder.write("out.txt", "Old text.\nSecond line.\n");
  ASSERT_EQ(::link(out.c_str(), folder.path("twin.txt").c_str()), 0);
  ASSERT_EQ(::chmod(out.c_str(), 02750), 0);
  const struct stat before = stat_of(out);
  std::FILE* file = keep_and_write(out, true);
  ASSERT_NE(file, nullptr);
  ::fchmod(::fileno(file), 0750);
  std::fclose(file);
  ASSERT_EQ(ScratchFolder::read(out), "New text.\n");
  platform::restore_kept_files();
  const struct stat after = stat_of(out);
  EXPECT_EQ(ScratchFolder::read(out), "Old text.\nSecond line.\n");
  EXPECT_EQ(ScratchFolder::read(folder.path("twin.txt")), "Old text.\nSecond line.\n");
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// An output appended to keeps its length; one the run made is removed; what a run that ends well
// wrote stays.
TEST(PlatformKeptFiles, AppendedFilesAreCutBackAndMadeFilesRemoved) {
  ScratchFolder folder;
  const std::string appended = folder.write("appended.txt", "Old text.\n");
  const std::string made = folder.path("made.txt");
  // A link that leads nowhere yet: the file is made through it, and only the file goes again.
  const std::string link = folder.path("link.txt");
  ASSERT_EQ(::symlink("through.txt", link.c_str()), 0);
  for (const std::string& path : {appended, made, link}) {
    std::FILE* file = keep_and_write(path, false);
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  ASSERT_EQ(ScratchFolder::read(appended), "Old text.\nNew text.\n");
  platform::restore_kept_files();
  EXPECT_EQ(ScratchFolder::read(appended), "Old text.\n");
  EXPECT_FALSE(platform::exists(made.c_str()));
  EXPECT_FALSE(platform::exists(folder.path("through.txt").c_str()));
  EXPECT_TRUE(S_ISLNK(stat_of(link).st_mode));

  std::FILE* file = keep_and_write(appended, true);
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  platform::release_kept_files();
  platform::restore_kept_files();
  EXPECT_EQ(ScratchFolder::read(appended), "New text.\n");
}

// A copy that cannot be made (here: longer than the limit on the size of files) keeps nothing and
// says why; the file is not touched.
TEST(PlatformKeptFiles, ACopyThatCannotBeMadeKeepsNothing) {
  ScratchFolder folder;
  const std::string out = folder.write("out.txt", std::string(4096, 'x'));
  std::FILE* file = platform::open_for_writing(out.c_str(), false);
  ASSERT_NE(file, nullptr);
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit small = before;
  small.rlim_cur = 1024;
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  errno = 0;
  const bool kept = platform::keep_file(::fileno(file), out.c_str(), false, true, nullptr);
  const int err = errno;
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, was);
  EXPECT_FALSE(kept);
  EXPECT_EQ(err, EFBIG);
  std::fclose(file);
  platform::restore_kept_files();
  EXPECT_EQ(ScratchFolder::read(out), std::string(4096, 'x'));
}

}  // namespace
