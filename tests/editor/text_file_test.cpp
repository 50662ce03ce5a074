// Text files read and written as text, and values in binary files.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "editor/bound_user.h"
#include "editor/size_limit.h"
#include "editor/text_util.h"
#include "support/scratch_folder.h"

namespace tessaly {
namespace {

using sl::testing::ScratchFolder;

std::string read_back(const std::string& name) {
  long n = text_file_length(name.c_str());
  if (n < 0) return "<unreadable>";
  std::string buffer(static_cast<std::size_t>(n) + 20, '#');
  if (read_text_file(name.c_str(), buffer.data(), buffer.size()) != 1) return "<failed>";
  return buffer.c_str();
}

TEST(TextFile, ReadsAsTextWithOneLineFeedPerLineEnd) {
  ScratchFolder dir;
  // clang-format off
  struct Case { const char* bytes; long length; const char* text; } const cases[] = {
      {"",                 0, ""},
      {"one\r\ntwo\r\n",   8, "one\ntwo\n"},
      {"one\ntwo",         7, "one\ntwo"},
      {"a\rb",             3, "a\rb"},         // a lone CR stays
      {"a\r",              2, "a\r"},
      {"a\r\r\nb",         4, "a\r\nb"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string name = dir.write("t.txt", c.bytes);
    EXPECT_EQ(text_file_length(name.c_str()), c.length) << c.bytes;
    EXPECT_EQ(read_back(name), c.text) << c.bytes;
  }
}

TEST(TextFile, LineEndsAcrossReadChunksStayWhole) {
  ScratchFolder dir;
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "abc\r\n";  // CR LF pairs straddle every chunk edge
  std::string name = dir.write("big.txt", bytes);
  EXPECT_EQ(text_file_length(name.c_str()), 5000 * 4);
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += "abc\n";
  EXPECT_EQ(read_back(name), expected);
}

TEST(TextFile, UnreadableFilesGiveMinusOneAndAnEmptyText) {
  ScratchFolder dir;
  for (std::string name : {dir.path("missing.txt"), dir.folder()}) {
    EXPECT_EQ(text_file_length(name.c_str()), -1) << name;
    char buffer[8] = "keep";
    EXPECT_EQ(read_text_file(name.c_str(), buffer, sizeof buffer), 0) << name;
    EXPECT_STREQ(buffer, "") << name;
  }
}

TEST(TextFile, PipesAndDevicesAreRefusedWithoutWaiting) {
  ScratchFolder dir;
  std::string fifo = dir.path("pipe.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {fifo, std::string("/dev/zero")}) {
    errno = 0;
    EXPECT_EQ(text_file_length(name.c_str()), -1) << name;
    EXPECT_EQ(errno, EINVAL) << name;
  }
  // Writing to a pipe nobody reads fails at once too.
  EXPECT_FALSE(write_text_file(fifo.c_str(), "x"));
  EXPECT_EQ(errno, ENXIO);
}

TEST(TextFile, ATextLongerThanTheBufferIsAFailedRead) {
  ScratchFolder dir;
  std::string name = dir.write("t.txt", "abcdef");
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  errno = 0;
  EXPECT_EQ(read_text_file(name.c_str(), buffer, 6), 0);
  EXPECT_EQ(errno, EFBIG);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(buffer[6], '#');
  EXPECT_EQ(read_text_file(name.c_str(), buffer, 7), 1);
  EXPECT_STREQ(buffer, "abcdef");
}

TEST(TextFile, WritesEveryLineFeedAsCrLfAndReplacesTheOldFile) {
  ScratchFolder dir;
  std::string name = dir.write("out.txt", "a much longer old content\r\n");
  ASSERT_TRUE(write_text_file(name.c_str(), "one\ntwo\n"));
  EXPECT_EQ(ScratchFolder::read(name), "one\r\ntwo\r\n");
  ASSERT_TRUE(write_text_file(name.c_str(), ""));
  EXPECT_EQ(ScratchFolder::read(name), "");
  // Nothing but the file is left in the folder.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.folder()))
    entries += !e.path().empty();
  EXPECT_EQ(entries, 1);
}

TEST(TextFile, WriteKeepsPermissionsAndFollowsLinks) {
  ScratchFolder dir;
  std::string real = dir.write("real.txt", "old");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  std::string link = dir.path("link.txt");
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  ASSERT_TRUE(write_text_file(link.c_str(), "new\n"));
  EXPECT_EQ(ScratchFolder::read(real), "new\r\n");
  struct stat st;
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(TextFile, AFullDiskIsReportedAndNothingIsReplaced) {
  ScratchFolder dir;
  std::string link = dir.path("full.txt");
  ASSERT_EQ(::symlink("/dev/full", link.c_str()), 0);
  errno = 0;
  EXPECT_FALSE(write_text_file(link.c_str(), "text\n"));
  EXPECT_EQ(errno, ENOSPC);
  struct stat st;
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));  // still the device, never renamed over
}

// Each case in a folder of its own, as a user whom permissions bind: the file's own permission
// decides whether it is written; a folder that takes no new files has its files written in place.
TEST(TextFile, TheFilesOwnPermissionDecidesAndALockedFolderIsWrittenInPlace) {
  // clang-format off
  struct Case {
    const char* what;
    mode_t folder;    // the folder's mode while writing
    int file;         // the old file's mode, -1 for no old file
    int error;        // errno of a refused write, 0 when written
    bool in_place;    // written into the old file rather than a new one renamed over it
  } const cases[] = {
      {"writable file",                       0755, 0644, 0,      false},
      {"write-protected file",                0755, 0444, EACCES, false},
      {"writable file, locked folder",        0555, 0644, 0,      true},
      {"write-protected file, locked folder", 0555, 0444, EACCES, false},
      {"new file, locked folder",             0555, -1,   EACCES, false},
  };
  // clang-format on
  ScratchFolder dir;
  testing::give_to_bound_user(dir.folder());
  testing::as_bound_user([&] {
    int n = 0;
    for (const Case& c : cases) {
      std::string folder = dir.path("case" + std::to_string(n++));
      ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
      std::string name = folder + "/t.txt";
      struct stat before {};
      if (c.file >= 0) {
        dir.write(name.substr(dir.folder().size()), "old\r\n");
        ASSERT_EQ(::chmod(name.c_str(), static_cast<mode_t>(c.file)), 0);
        ASSERT_EQ(::stat(name.c_str(), &before), 0);
      }
      ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
      errno = 0;
      bool written = write_text_file(name.c_str(), "new\n");
      int error = errno;
      ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);

      EXPECT_EQ(written, c.error == 0) << c.what;
      if (c.error != 0) {
        EXPECT_EQ(error, c.error) << c.what;
      }
      std::string old = c.file >= 0 ? "old\r\n" : "";
      EXPECT_EQ(ScratchFolder::read(name), written ? "new\r\n" : old) << c.what;
      struct stat after {};
      EXPECT_EQ(::stat(name.c_str(), &after) == 0, c.file >= 0 || written) << c.what;
      if (c.file >= 0) {
        EXPECT_EQ(after.st_mode & 07777, static_cast<mode_t>(c.file)) << c.what;
        EXPECT_EQ(after.st_ino == before.st_ino, c.in_place || !written) << c.what;
      }
      // No temporary file is left behind.
      auto entries = std::distance(std::filesystem::directory_iterator(folder),
                                   std::filesystem::directory_iterator());
      EXPECT_EQ(entries, c.file >= 0 || written ? 1 : 0) << c.what;
    }
  });
}

TEST(TextFile, AFileOthersMayWriteInAStickyFolderIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  ScratchFolder dir;
  ASSERT_EQ(::chmod(dir.folder().c_str(), 0755), 0);
  std::string folder = dir.path("shared");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);  // like /tmp: only a file's owner renames it
  std::string name = dir.write("shared/t.txt", "old");
  ASSERT_EQ(::chmod(name.c_str(), 0666), 0);
  testing::as_bound_user([&] {
    EXPECT_TRUE(write_text_file(name.c_str(), "new\n")) << std::strerror(errno);
    EXPECT_EQ(ScratchFolder::read(name), "new\r\n");
  });
  struct stat st;
  ASSERT_EQ(::stat(name.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);  // still the owner's file
}

// A file written in place keeps its old bytes whole when the new ones do not fit: here a limit
// on the size of files the process may write, which fails as a full disk does. A file the user
// may write but not read has no old bytes to put back: a write that would fail halfway is refused
// before the first byte.
TEST(TextFile, AFailedWriteInPlaceLeavesTheOldFileWhole) {
  // clang-format off
  struct Case {
    const char* what;
    std::size_t old_lines, new_lines;  // of 10 bytes each on the disk
    mode_t mode;
    bool fits;
  } const cases[] = {
      {"longer text past the limit",                   400,  20000, 0644, false},
      {"shorter text",                                 400,  10,    0644, true},
      {"longer text within the limit",                 400,  900,   0644, true},
      {"unreadable file, shorter text past the limit", 4000, 3000,  0200, false},
      {"unreadable file, longer text past the limit",  4000, 6000,  0200, false},
      {"unreadable file, text within the limit",       4000, 100,   0200, true},
  };
  // clang-format on
  ScratchFolder dir;
  testing::give_to_bound_user(dir.folder());
  testing::as_bound_user([&] {
    std::string folder = dir.path("locked");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::string name = dir.write("locked/t.txt", "");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);  // no temporary file: written in place
    for (const Case& c : cases) {
      std::string old_bytes, text, written;
      for (std::size_t i = 0; i < c.old_lines; ++i) old_bytes += "old line\r\n";
      for (std::size_t i = 0; i < c.new_lines; ++i) text += "new line\n", written += "new line\r\n";
      ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
      { std::ofstream(name, std::ios::binary) << old_bytes; }
      ASSERT_EQ(::chmod(name.c_str(), c.mode), 0);

      int error = 0;
      bool ok = testing::under_size_limit(
          16384, [&] { return write_text_file(name.c_str(), text.c_str()); }, error);

      ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
      EXPECT_EQ(ok, c.fits) << c.what;
      if (!c.fits) {
        EXPECT_EQ(error, EFBIG) << c.what;
      }
      std::string now = ScratchFolder::read(name);
      EXPECT_TRUE(now == (c.fits ? written : old_bytes))
          << c.what << ": " << now.size() << " bytes, starting " << now.substr(0, 8);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  });
}

// Only the old bytes a write in place overwrites are kept to be put back: a huge file (sparse
// here) with another name takes a short text without being read into memory.
TEST(TextFile, AHugeFileWrittenInPlaceIsNotReadWhole) {
  ScratchFolder dir;
  std::string name = dir.path("huge.txt");
  std::string link = dir.path("huge.link");
  { std::ofstream(name, std::ios::binary) << "head"; }
  if (::truncate(name.c_str(), off_t{100} << 30) != 0) {
    GTEST_SKIP() << "the file system takes no file of 100 GiB: " << std::strerror(errno);
  }
  ASSERT_EQ(::link(name.c_str(), link.c_str()), 0);  // so written in place
  EXPECT_TRUE(write_text_file(name.c_str(), "new\n")) << std::strerror(errno);
  EXPECT_EQ(ScratchFolder::read(link), "new\r\n");
}

// Runs check in a child process with a small file system of its own mounted at mount_point,
// where only that process sees it, and reports the child's failures here. Skipped where no file
// system can be mounted.
void on_small_disk(const std::string& mount_point, const std::function<void()>& check) {
  ASSERT_EQ(::mkdir(mount_point.c_str(), 0755), 0);
  // In a mount namespace of its own the file system goes with the process.
  auto mount_disk = [&] {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=256k") == 0;
  };
  if (!testing::checked_in_child("on the small disk", mount_disk, check)) {
    GTEST_SKIP() << "no small file system could be mounted";
  }
}

// As on_small_disk, on a disk of a scratch folder that the bound user reaches: check gets its
// mount point and the user. Skipped but for root, who alone may mount it.
void on_small_disk_of_bound_user(
    const std::function<void(const std::string&, const testing::BoundUser&)>& check) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
  ScratchFolder dir;
  ASSERT_EQ(::chmod(dir.folder().c_str(), 0755), 0);  // the user reaches the disk
  std::string mount_point = dir.path("disk");
  const testing::BoundUser user = testing::bound_user();
  on_small_disk(mount_point, [&] { check(mount_point, user); });
}

// Fills the rest of the disk whose folder is given but for the bytes left.
void fill_disk(const std::string& folder, std::size_t left = 0) {
  std::ofstream filler(folder + "/filler", std::ios::binary);
  std::string block(4096, 'f');
  struct statvfs disk {};
  while (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail * disk.f_frsize > left &&
         filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
  }
}

// The same on a real full disk: a small file system of its own, filled up. Both ways of saving
// fail with the old file whole and nothing left over.
TEST(TextFile, AFullDiskLeavesTheOldFileWhole) {
  on_small_disk_of_bound_user([](const std::string& mount_point, const testing::BoundUser& user) {
    std::string old_bytes(16384, 'o');
    for (const char* sub : {"locked", "open"}) {
      std::string folder = mount_point + "/" + sub;
      ::mkdir(folder.c_str(), 0755);
      std::ofstream(folder + "/t.txt", std::ios::binary) << old_bytes;
      ::chown(folder.c_str(), user.uid, user.gid);
      ::chown((folder + "/t.txt").c_str(), user.uid, user.gid);
    }
    ::chmod((mount_point + "/locked").c_str(), 0555);  // no temporary file: written in place
    fill_disk(mount_point);
    if (!testing::become_bound_user()) ::_exit(2);
    std::string text(65536, 'n');
    for (const char* sub : {"locked", "open"}) {
      std::string folder = mount_point + "/" + sub;
      errno = 0;
      EXPECT_FALSE(write_text_file((folder + "/t.txt").c_str(), text.c_str())) << sub;
      EXPECT_EQ(errno, ENOSPC) << sub;
      std::string now = ScratchFolder::read(folder + "/t.txt");
      EXPECT_TRUE(now == old_bytes)
          << sub << ": " << now.size() << " bytes, starting " << now.substr(0, 8);
      auto entries = std::distance(std::filesystem::directory_iterator(folder),
                                   std::filesystem::directory_iterator());
      EXPECT_EQ(entries, 1) << sub;
    }
  });
}

// Another owner's file that its user may write, in a folder the user may not write, is written
// in place. On a full disk the save fails before a byte is written, and the file keeps its mode
// too: cutting it back to its length would clear its set-ID bits, which its user may not set.
// Where the write itself began (over the holes of a sparse file) the bits the system cleared
// are told.
TEST(TextFile, AFullDiskLeavesAnotherOwnersFileItsSetIdBits) {
  on_small_disk_of_bound_user([](const std::string& mount_point, const testing::BoundUser& user) {
    std::string folder = mount_point + "/locked";
    ASSERT_EQ(::mkdir(folder.c_str(), 0555), 0);  // no temporary file: written in place
    std::string plain = folder + "/plain.txt", sparse = folder + "/sparse.txt";
    std::string old_bytes(1000, 'o');
    std::ofstream(plain, std::ios::binary) << old_bytes;
    { std::ofstream(sparse, std::ios::binary) << "head"; }
    ASSERT_EQ(::truncate(sparse.c_str(), 128 << 10), 0);
    for (const std::string& name : {plain, sparse}) {
      ASSERT_EQ(::chown(name.c_str(), 0, user.gid), 0);  // root's, of the user's group
      ASSERT_EQ(::chmod(name.c_str(), 06775), 0);
    }
    fill_disk(mount_point, 64 << 10);
    if (!testing::become_bound_user()) ::_exit(2);
    std::string text(160 << 10, 'n');  // more than the 64 KB left
    mode_t lost = 0777;
    errno = 0;
    EXPECT_FALSE(write_text_file(plain.c_str(), text.c_str(), &lost));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(lost, 0u);
    EXPECT_EQ(ScratchFolder::read(plain), old_bytes);
    struct stat after {};
    ASSERT_EQ(::stat(plain.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 06775u);
    lost = 0777;
    errno = 0;
    EXPECT_FALSE(write_text_file(sparse.c_str(), text.c_str(), &lost));
    EXPECT_EQ(errno, ENOSPC);
    ASSERT_EQ(::stat(sparse.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, 128 << 10);
    EXPECT_EQ(lost, 06775 & ~after.st_mode & 06000);
    EXPECT_NE(after.st_mode & 07777, 06775u) << "the write in place was meant to clear a bit";
  });
}

// A sparse file has no space kept for its holes: a longer text written in place over them runs
// out of space after its growth was reserved, and putting the old bytes back fails there too.
// The file still gets its old length back.
TEST(TextFile, AFullDiskLeavesASparseFileWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
  ScratchFolder dir;
  std::string mount_point = dir.path("disk");
  on_small_disk(mount_point, [&] {
    std::string name = mount_point + "/s.txt";
    { std::ofstream(name, std::ios::binary) << "head"; }
    ASSERT_EQ(::truncate(name.c_str(), 128 << 10), 0);
    ASSERT_EQ(::link(name.c_str(), (mount_point + "/s.link").c_str()), 0);  // written in place
    fill_disk(mount_point, 64 << 10);
    std::string text(160 << 10, 'n');
    errno = 0;
    EXPECT_FALSE(write_text_file(name.c_str(), text.c_str()));
    EXPECT_EQ(errno, ENOSPC);
    std::string now = ScratchFolder::read(name);
    EXPECT_TRUE(now == "head" + std::string((128 << 10) - 4, '\0'))
        << now.size() << " bytes, starting " << now.substr(0, 8);
  });
}

TEST(TextFile, AFileWithSeveralLinksIsWrittenInPlace) {
  ScratchFolder dir;
  std::string first = dir.write("h1.txt", "old");
  std::string second = dir.path("h2.txt");
  ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
  ASSERT_TRUE(write_text_file(first.c_str(), "new\n"));
  EXPECT_EQ(ScratchFolder::read(first), "new\r\n");
  EXPECT_EQ(ScratchFolder::read(second), "new\r\n");  // the same file under its other name
}

TEST(TextFile, AFileWithExtendedAttributesKeepsThem) {
  ScratchFolder dir;
  std::string name = dir.write("t.txt", "old");
  if (::setxattr(name.c_str(), "user.note", "kept", 4, 0) != 0) {
    GTEST_SKIP() << "the file system takes no user attributes";
  }
  ASSERT_TRUE(write_text_file(name.c_str(), "new\n"));
  EXPECT_EQ(ScratchFolder::read(name), "new\r\n");
  char value[8] = {};
  EXPECT_EQ(::getxattr(name.c_str(), "user.note", value, sizeof value), 4);
  EXPECT_STREQ(value, "kept");
}

// A user who may write another user's file (or a file of a group he is not in) writes it in
// place: a new file renamed over it would be his and take it over.
TEST(TextFile, AnotherOwnersFileKeepsItsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  const passwd* pw = ::getpwnam("daemon");
  if (pw == nullptr) GTEST_SKIP() << "no user daemon";
  const testing::BoundUser daemon{pw->pw_uid, pw->pw_gid};  // copied: the next look-up reuses pw
  const testing::BoundUser user = testing::bound_user();
  // clang-format off
  struct Case { const char* what; uid_t uid; gid_t gid; mode_t mode; } const cases[] = {
      {"another owner's file",      daemon.uid, daemon.gid, 0666},
      {"own file, another group",   user.uid,   daemon.gid, 0664},
  };
  // clang-format on
  ScratchFolder dir;
  ASSERT_EQ(::chmod(dir.folder().c_str(), 0777), 0);  // the folder lets the user make files
  for (const Case& c : cases) {
    std::string name = dir.write("t.txt", "old");
    ASSERT_EQ(::chown(name.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(name.c_str(), c.mode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(name.c_str(), &before), 0);
    testing::as_bound_user([&] {
      EXPECT_TRUE(write_text_file(name.c_str(), "new\n")) << c.what << ": " << std::strerror(errno);
    });
    EXPECT_EQ(ScratchFolder::read(name), "new\r\n") << c.what;
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, c.uid) << c.what;
    EXPECT_EQ(after.st_gid, c.gid) << c.what;
    EXPECT_EQ(after.st_mode & 07777, c.mode) << c.what;
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    auto entries = std::distance(std::filesystem::directory_iterator(dir.folder()),
                                 std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1) << c.what;  // no temporary file left
    ::unlink(name.c_str());
  }
}

// The system clears the set-ID bits of a file its user writes without the right to set them.
// Written in place, a file gets them back where its owner may set them; those it loses are told.
TEST(TextFile, AFileWrittenInPlaceKeepsItsSetIdBitsWhereItMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to a group its user is not of";
  const testing::BoundUser user = testing::bound_user();
  // clang-format off
  struct Case { const char* what; gid_t gid; mode_t mode; mode_t lost; } const cases[] = {
      {"the owner's own group",       user.gid, 06754, 0},
      {"a group the owner is not of", 0,        02754, S_ISGID},
  };
  // clang-format on
  ScratchFolder dir;
  ASSERT_EQ(::chmod(dir.folder().c_str(), 0755), 0);  // the user may reach the file
  for (const Case& c : cases) {
    std::string name = dir.write("t.txt", "old");
    ASSERT_EQ(::link(name.c_str(), dir.path("t2.txt").c_str()), 0);  // two names: in place
    ASSERT_EQ(::chown(name.c_str(), user.uid, c.gid), 0);
    ASSERT_EQ(::chmod(name.c_str(), c.mode), 0);
    testing::as_bound_user([&] {
      mode_t lost = 0777;
      EXPECT_TRUE(write_text_file(name.c_str(), "new\n", &lost)) << c.what;
      EXPECT_EQ(lost, c.lost) << c.what;
    });
    EXPECT_EQ(ScratchFolder::read(name), "new\r\n") << c.what;
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.mode & ~c.lost) << c.what;
    ::unlink(name.c_str());
    ::unlink(dir.path("t2.txt").c_str());
  }
}

TEST(TextFile, ALinkToAFileNotYetThereCreatesTheFileItNames) {
  ScratchFolder dir;
  ASSERT_EQ(::mkdir(dir.path("sub").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("sub/d.txt", dir.path("second.txt").c_str()), 0);
  // clang-format off
  struct Case { std::string link, points_to, created; } const cases[] = {
      {"abs.txt",    dir.path("sub/a.txt"), "sub/a.txt"},
      {"rel.txt",    "sub/b.txt",           "sub/b.txt"},  // read from the link's folder
      {"sub/up.txt", "../c.txt",            "c.txt"},
      {"chain.txt",  "second.txt",          "sub/d.txt"},  // a link to a link
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string link = dir.path(c.link);
    ASSERT_EQ(::symlink(c.points_to.c_str(), link.c_str()), 0);
    EXPECT_TRUE(write_text_file(link.c_str(), "new\n")) << c.link << ": " << std::strerror(errno);
    EXPECT_EQ(ScratchFolder::read(dir.path(c.created)), "new\r\n") << c.link;
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.link;
  }

  struct Refused {
    const char* link;
    const char* points_to;
    int error;
  } const refused[] = {
      {"nowhere.txt", "no/such/folder/x.txt", ENOENT},
      {"loop.txt", "loop.txt", ELOOP},
  };
  for (const Refused& r : refused) {
    std::string link = dir.path(r.link);
    ASSERT_EQ(::symlink(r.points_to, link.c_str()), 0);
    errno = 0;
    EXPECT_FALSE(write_text_file(link.c_str(), "new\n")) << r.link;
    EXPECT_EQ(errno, r.error) << r.link;
  }
}

TEST(TextFile, WritingToAFolderFails) {
  ScratchFolder dir;
  EXPECT_FALSE(write_text_file(dir.folder().c_str(), "x"));
  EXPECT_EQ(errno, EISDIR);
}

TEST(TextFile, ValuesRoundTripAsFourLittleEndianBytes) {
  ScratchFolder dir;
  std::string name = dir.path("value.bin");
  ASSERT_EQ(save_value(name.c_str(), 0x01020304), 1);
  EXPECT_EQ(ScratchFolder::read(name), std::string("\x04\x03\x02\x01", 4));
  std::int32_t slot = 0;
  EXPECT_EQ(load_value(name.c_str(), slot), 1);
  EXPECT_EQ(slot, 0x01020304);
  ASSERT_EQ(save_value(name.c_str(), -2), 1);
  EXPECT_EQ(load_value(name.c_str(), slot), 1);
  EXPECT_EQ(slot, -2);

  dir.write("short.bin", "\x01\x02");
  slot = 99;
  EXPECT_EQ(load_value(dir.path("short.bin").c_str(), slot), 0);
  EXPECT_EQ(slot, 99);
  EXPECT_EQ(load_value(dir.path("missing.bin").c_str(), slot), 0);
  EXPECT_EQ(save_value("/dev/full", 1), 0);
  EXPECT_EQ(save_value(dir.path("no/such/folder").c_str(), 1), 0);
}

}  // namespace
}  // namespace tessaly
