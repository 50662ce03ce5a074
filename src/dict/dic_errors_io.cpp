/*
 * Holds the last dictionary error code and a saved errno in two file-scope values, and reads them
 * back through two C entry points. It also wraps the file calls the dictionary code needs: stat
 * into FileStatus, open and close, size, and positioned reads and writes that move whole buffers.
 * An operation starts with clear_errors, calls note_errno right after a failing system call while
 * errno still holds that failure, and sets the code last.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dict/dic_internal.h"
#include "dict/dicfile.h"
#include "text/sl_misc.h"

namespace sl::dict::detail {
namespace {

uint16_t g_dic_errno = 0;
int g_runtime_errno = 0;

}  // namespace

void set_error(uint16_t code) { g_dic_errno = code; }
void note_errno() { g_runtime_errno = errno; }
void clear_errors() {
  g_dic_errno = 0;
  g_runtime_errno = 0;
  errno = 0;
}

namespace {

void fill_status(const struct stat& st, FileStatus* status) {
  status->change_time = static_cast<uint32_t>(st.st_ctime);
  status->modification_time = static_cast<uint32_t>(st.st_mtime);
  status->device = static_cast<uint64_t>(st.st_dev);
  status->inode = static_cast<uint64_t>(st.st_ino);
}

}  // namespace

bool stat_path(const char* path, FileStatus* status) {
  struct stat st;
  if (path == nullptr || ::stat(path, &st) != 0) return false;
  fill_status(st, status);
  return true;
}

bool stat_file(int fd, FileStatus* status) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  fill_status(st, status);
  return true;
}

int open_read(const char* path) { return sl_misc_file_open(path, O_RDONLY | O_CLOEXEC); }
int open_read_write(const char* path) {
  return sl_misc_file_open(path, O_RDWR | O_CREAT | O_CLOEXEC);
}
void close_file(int fd) {
  if (fd >= 0) sl_misc_file_close(fd);
}

// Seeks to the end for the size and then back to offset 0, so the next unpositioned read starts at
// the header; -1 when either seek fails.
long long file_size(int fd) {
  long end = sl_misc_file_lseek(fd, 0, SEEK_END);
  if (end < 0 || sl_misc_file_lseek(fd, 0, SEEK_SET) < 0) return -1;
  return end;
}

// Returns the bytes read, fewer than count only when end of file comes first; an interrupted read
// is retried, and any other failure or a failed seek gives -1.
long long read_at(int fd, uint64_t offset, void* into, size_t count) {
  if (sl_misc_file_lseek(fd, static_cast<long>(offset), SEEK_SET) < 0) return -1;
  size_t done = 0;
  char* to = static_cast<char*>(into);
  while (done < count) {
    int got = sl_misc_file_read(fd, to + done, static_cast<unsigned>(count - done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<long long>(done);
}

// Loops until all count bytes are written, retrying on EINTR; true only when the whole buffer went
// out.
bool write_at(int fd, uint64_t offset, const void* from, size_t count) {
  if (sl_misc_file_lseek(fd, static_cast<long>(offset), SEEK_SET) < 0) return false;
  size_t done = 0;
  const char* p = static_cast<const char*>(from);
  while (done < count) {
    int put = sl_misc_file_write(fd, p + done, static_cast<unsigned>(count - done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace sl::dict::detail

extern "C" {
uint16_t sl_dict_dic_errno(void) { return sl::dict::detail::g_dic_errno; }
// The saved errno is narrowed to int16_t for the C interface.
int16_t sl_dict_errno(void) { return static_cast<int16_t>(sl::dict::detail::g_runtime_errno); }
}
