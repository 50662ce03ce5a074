#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/platform.h"
#include "text/sl_misc.h"

namespace {

// Permissions of a created file: an ordinary file, narrowed by the umask.
constexpr mode_t kCreateMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

// Copy buffer: the largest that can be had, from 16384 bytes down in steps of 2048.
constexpr std::size_t kCopyBufferMax = 16384;
constexpr std::size_t kCopyBufferStep = 2048;

// A read or write never asks for more than int can report.
unsigned clamp_count(unsigned count) { return count > INT_MAX ? INT_MAX : count; }

// Closes and deletes a half-written target and closes the source; returns err.
int abandon_copy(int source, int target, const char* target_path, int err) {
  ::close(target);
  ::unlink(target_path);
  ::close(source);
  return err;
}

}  // namespace

extern "C" {

int sl_misc_file_open(const char* path, int flags) {
  if (flags == 0) flags = O_RDONLY;
  const int fd = ::open(path, flags, kCreateMode);
  if ((flags & O_ACCMODE) == O_RDONLY) sl::platform::note_read_file(fd, path);
  return fd;
}

int sl_misc_file_create(const char* path) {
  return ::open(path, O_RDWR | O_CREAT | O_TRUNC, kCreateMode);
}

int sl_misc_file_close(int fd) { return ::close(fd); }

int sl_misc_file_read(int fd, void* buffer, unsigned count) {
  return static_cast<int>(::read(fd, buffer, clamp_count(count)));
}

int sl_misc_file_write(int fd, const void* buffer, unsigned count) {
  return static_cast<int>(::write(fd, buffer, clamp_count(count)));
}

long sl_misc_file_lseek(int fd, long offset, int origin) {
  return static_cast<long>(::lseek(fd, offset, origin));
}

long sl_misc_file_tell(int fd) { return sl_misc_file_lseek(fd, 0, SEEK_CUR); }

FILE* sl_misc_file_fopen(const char* path, const char* mode) {
  return sl::platform::open_stream(path, mode);
}

int sl_misc_file_fclose(FILE* stream) { return std::fclose(stream); }

int sl_misc_file_fseek(FILE* stream, long offset, int origin) {
  return std::fseek(stream, offset, origin);
}

long sl_misc_file_ftell(FILE* stream) { return std::ftell(stream); }

int sl_misc_file_unlink(const char* path) { return ::unlink(path); }

int sl_misc_file_rename(const char* from, const char* to) { return std::rename(from, to); }

int sl_misc_flflush(FILE* stream) {
  if (stream == nullptr || std::fflush(stream) != 0) return -1;
  int fd = ::fileno(stream);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) return -1;
  // Terminals and pipes have nothing to commit.
  if (!S_ISREG(st.st_mode)) return 0;
  return ::fsync(fd);
}

short sl_misc_not_empty_file(const char* path) {
  struct stat st;
  if (path == nullptr || ::stat(path, &st) != 0) return -1;
  return st.st_size > 0 ? 1 : 0;
}

int sl_misc_file_copy(const char* source, const char* target) {
  if (source == nullptr || target == nullptr) return EINVAL;
  // Creating the target would empty the source.
  if (sl::platform::same_file(source, target)) return EINVAL;
  int in = sl_misc_file_open(source, 0);
  if (in < 0) return errno;
  int out = sl_misc_file_create(target);
  if (out < 0) {
    int err = errno;
    ::close(in);
    return err;
  }
  std::size_t size = kCopyBufferMax;
  char* buffer = nullptr;
  for (; size >= kCopyBufferStep; size -= kCopyBufferStep) {
    buffer = static_cast<char*>(sl_misc_malloc(size));
    if (buffer != nullptr) break;
  }
  if (buffer == nullptr) return abandon_copy(in, out, target, ENOMEM);

  for (;;) {
    int got = sl_misc_file_read(in, buffer, static_cast<unsigned>(size));
    if (got == 0) break;
    // A short write (a full disk) is as much a failure as an error.
    int put = got > 0 ? sl_misc_file_write(out, buffer, static_cast<unsigned>(got)) : -1;
    if (got < 0 || put != got) {
      int err = put >= 0 && got >= 0 ? ENOSPC : errno;
      sl_misc_free(buffer);
      return abandon_copy(in, out, target, err);
    }
  }
  sl_misc_free(buffer);
  ::close(in);
  if (::close(out) != 0) {
    int err = errno;
    ::unlink(target);
    return err;
  }
  return 0;
}

}  // extern "C"
