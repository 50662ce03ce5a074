// Text files read and written as text (CR LF on the disk, a line feed in memory), and 4-byte
// values in binary files.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "editor/text_util.h"

namespace tessaly {
namespace {

// Opens a regular file for reading. Anything else fails without waiting: a pipe would block and
// a device may never end (errno EISDIR for a folder, EINVAL for the others).
std::FILE* open_regular(const char* name) {
  int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    error = EINVAL;
  }
  std::FILE* f = error == 0 ? ::fdopen(fd, "rb") : nullptr;
  if (f == nullptr) {
    if (error == 0) error = errno;
    ::close(fd);
    errno = error;
  }
  return f;
}

// Feeds every character of the file, read as text, to sink (a callable taking char and
// returning false to stop). False, with errno set, when the file cannot be opened or a read
// fails, or when sink stopped.
template <typename Sink>
bool read_as_text(const char* name, Sink sink) {
  std::FILE* f = open_regular(name);
  if (f == nullptr) return false;
  char chunk[16384];
  bool pending_cr = false;  // a CR at a chunk's end waits for the next byte
  bool ok = true;
  std::size_t got;
  while (ok && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    for (std::size_t i = 0; ok && i < got; ++i) {
      char c = chunk[i];
      if (pending_cr) {
        pending_cr = false;
        if (c != '\n' && !sink('\r')) ok = false;
      }
      if (!ok) break;
      if (c == '\r') {
        pending_cr = true;
      } else if (!sink(c)) {
        ok = false;
      }
    }
  }
  if (ok && pending_cr && !sink('\r')) ok = false;
  if (ok && std::ferror(f)) {
    if (errno == 0) errno = EIO;
    ok = false;
  }
  int saved = errno;
  std::fclose(f);
  errno = saved;
  return ok;
}

// Writes all bytes to the descriptor; false with errno set when any write fails. A descriptor
// that does not block (a pipe or device) is written as it takes bytes, for as long as it makes
// progress: a write takes some, or the reader of a pipe takes some of what the pipe holds.
// kWriteStallSeconds without either end the write with ETIMEDOUT. A pipe is said to be writable
// only once a whole page of it is free, which a slow reader may take far longer to empty: what
// fits is written each time the wait is looked at, not only when the pipe says so.
bool write_all(int fd, const std::string& bytes) {
  using Clock = std::chrono::steady_clock;
  constexpr int kLookMilliseconds = 100;
  struct stat st;
  bool pipe = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
  int unread = -1;  // bytes the pipe held at the last look; -1 after a write
  Clock::time_point progress = Clock::now();
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      progress = Clock::now();
      unread = -1;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int held = 0;
      if (pipe && ::ioctl(fd, FIONREAD, &held) == 0) {
        if (unread >= 0 && held < unread) progress = Clock::now();
        unread = held;
      }
      if (Clock::now() - progress >= std::chrono::seconds(kWriteStallSeconds)) {
        errno = ETIMEDOUT;
        return false;
      }
      pollfd ready{fd, POLLOUT, 0};
      if (::poll(&ready, 1, kLookMilliseconds) < 0 && errno != EINTR) return false;
      continue;
    }
    if (n == 0) errno = EIO;
    return false;
  }
  return true;
}

// Closes the descriptor keeping the errno of an earlier failure; false when close fails.
bool close_keeping_errno(int fd, bool ok) {
  int saved = errno;
  bool closed = ::close(fd) == 0;
  if (!ok) errno = saved;
  return ok && closed;
}

// Writes all bytes from the start of the regular file; false with errno set when any write fails.
bool write_from_start(int fd, const std::string& bytes) {
  return ::lseek(fd, 0, SEEK_SET) == 0 && write_all(fd, bytes);
}

// Reads the first size bytes of the regular file st describes, through a descriptor of its own
// (the writing one cannot read). kKept when read; kUnreadable when the file cannot be read;
// kNoMemory when they do not fit in memory.
enum class OldBytes { kKept, kUnreadable, kNoMemory };
OldBytes read_old_bytes(const char* name, const struct stat& st, std::size_t size,
                        std::string& bytes) {
  int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OldBytes::kUnreadable;
  struct stat now;
  bool ok = ::fstat(fd, &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
  if (ok) {
    try {
      bytes.assign(size, '\0');
    } catch (const std::bad_alloc&) {
      ::close(fd);
      return OldBytes::kNoMemory;
    }
  }
  std::size_t done = 0;
  while (ok && done < size) {
    ssize_t n = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return ok ? OldBytes::kKept : OldBytes::kUnreadable;
}

// True when the limit on the size of files the process may write lets a file grow to size bytes:
// a write past it fails there, whatever space is reserved.
bool within_size_limit(std::size_t size) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
         size <= limit.rlim_cur;
}

// Gives the file its old length back where it has another. Only then: cutting a file clears
// its set-ID bits when its user may not set them, even to the length it has.
void restore_length(int fd, const struct stat& old) {
  struct stat now;
  if (::fstat(fd, &now) != 0 || now.st_size != old.st_size) (void)::ftruncate(fd, old.st_size);
}

// Replaces the bytes of an open regular file without ever leaving it half written. Nothing is
// written before the write is known to fit the limit on file sizes and its space is reserved.
// Only the old bytes the new ones overwrite are kept, to be put back should a write fail all the
// same; the rest stays in the file until it is cut to the new length, the last step. A file that
// cannot be read has nothing kept: the whole new length is reserved first (the holes of a sparse
// file need space too).
bool overwrite_regular(int fd, const char* name, const struct stat& st, const std::string& bytes) {
  std::size_t old_size = static_cast<std::size_t>(st.st_size);
  if (!within_size_limit(bytes.size())) {
    errno = EFBIG;
    return false;
  }
  std::string old;
  OldBytes kept = read_old_bytes(name, st, std::min(old_size, bytes.size()), old);
  if (kept == OldBytes::kNoMemory) {
    errno = ENOMEM;
    return false;
  }
  // Kept, the old bytes have their space: only the extension is reserved (and a file system
  // without the call has it emulated by reading there, which a descriptor open for writing
  // cannot).
  std::size_t reserved_from = kept == OldBytes::kKept ? old_size : 0;
  if (bytes.size() > reserved_from) {
    int error = ::posix_fallocate(fd, static_cast<off_t>(reserved_from),
                                  static_cast<off_t>(bytes.size() - reserved_from));
    if (error != 0) {
      if (bytes.size() > old_size) restore_length(fd, st);  // reserved in part
      errno = error;
      return false;
    }
  }
  bool ok = write_from_start(fd, bytes) && ::fsync(fd) == 0;
  if (ok && bytes.size() < old_size) ok = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  if (!ok && kept == OldBytes::kKept) {
    // Put back as far as it goes (in the holes of a sparse file the old bytes may run out of
    // space where the new ones did, but from there on the file is still its own), and cut to
    // the old length whatever the put back did.
    int saved = errno;
    (void)write_from_start(fd, old);
    restore_length(fd, st);
    (void)::fsync(fd);
    errno = saved;
  }
  // Once cut, the old rest is gone: a failure to make that last step durable is only reported.
  if (ok && bytes.size() < old_size) ok = ::fsync(fd) == 0;
  return ok;
}

// The system clears the set-user-ID and set-group-ID bits of a file written by one who may not
// set them: they are set again where the owner may (the set-group-ID bit only for one of the
// file's group), and lost gets those that stay cleared.
void keep_set_id_bits(int fd, const struct stat& old, mode_t* lost) {
  constexpr mode_t kSetId = S_ISUID | S_ISGID;
  struct stat now;
  if ((old.st_mode & kSetId) == 0 || ::fstat(fd, &now) != 0) return;
  if ((now.st_mode & kSetId) != (old.st_mode & kSetId)) {
    (void)::fchmod(fd, old.st_mode & 07777);
    if (::fstat(fd, &now) != 0) now.st_mode &= ~kSetId;
  }
  if (lost != nullptr) *lost = old.st_mode & kSetId & ~now.st_mode;
}

// Writes the bytes into the file itself: for devices and pipes, which renaming cannot replace,
// for files that a new file renamed over them would take from their owner, split from their
// other names or strip of their attributes, and for files whose folder refuses the temporary
// file or the rename. A pipe without a reader fails at once (ENXIO) instead of waiting for one,
// and one whose reader stops reading fails after a while; a regular file keeps its old bytes
// whole when the new ones do not fit.
bool write_in_place(const char* name, const std::string& bytes, mode_t* lost) {
  int fd = ::open(name, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0) return close_keeping_errno(fd, false);
  bool ok = S_ISREG(st.st_mode) ? overwrite_regular(fd, name, st, bytes) : write_all(fd, bytes);
  // Put back after a failed write too: the old bytes put back were a write as well.
  if (S_ISREG(st.st_mode)) {
    int saved = errno;
    keep_set_id_bits(fd, st, lost);
    errno = saved;
  }
  return close_keeping_errno(fd, ok);
}

// The folder forbids adding or renaming files, though the file itself may still be writable.
bool refused_by_folder(int error) { return error == EACCES || error == EPERM; }

// The current file-creation mask, read without changing it for good.
mode_t current_umask() {
  mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

void sync_folder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Gives the temporary file the old file's owner, group and mode; false when it does not get all
// three (the system may refuse a change of owner or group, and may drop a set-group-ID bit).
bool takes_place_of(int fd, const struct stat& old) {
  (void)::fchown(fd, old.st_uid, old.st_gid);
  (void)::fchmod(fd, old.st_mode & 07777);
  struct stat now;
  return ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

// True when the file carries extended attributes a new file would not get: an access list that
// lets others use it, or attributes of a user. Security labels are left out: the system gives a
// new file its own.
bool has_own_attributes(const std::string& name) {
  ssize_t size = ::listxattr(name.c_str(), nullptr, 0);
  if (size <= 0) return false;
  std::string names(static_cast<std::size_t>(size), '\0');
  size = ::listxattr(name.c_str(), names.data(), names.size());
  if (size <= 0) return size < 0 && errno == ERANGE;  // grown meanwhile: there are some
  for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
    std::string one = names.c_str() + at;
    if (one.rfind("security.", 0) != 0) return true;
    at += one.size() + 1;
  }
  return false;
}

// Writes the bytes to a temporary file beside target and renames it over target. old is the
// target's status when it exists, else null; such a target is written in place instead where a
// new file cannot take its place (see write_in_place).
bool replace_file(const std::string& target, const std::string& bytes, const struct stat* old,
                  mode_t* lost) {
  // A new file renamed over the name would leave the file's other names with the old text, and
  // would not carry its access list and other attributes.
  if (old != nullptr && (old->st_nlink > 1 || has_own_attributes(target))) {
    return write_in_place(target.c_str(), bytes, lost);
  }
  std::size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string temp = (slash == std::string::npos ? "" : folder) + ".tessaly-XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    if (old != nullptr && refused_by_folder(errno)) {
      return write_in_place(target.c_str(), bytes, lost);
    }
    return false;
  }
  bool ok = write_all(fd, bytes);
  if (ok && old != nullptr && !takes_place_of(fd, *old)) {
    // Only a privileged user may give a file away: the file is written in place, so that it
    // stays its owner's.
    ::close(fd);
    ::unlink(temp.c_str());
    return write_in_place(target.c_str(), bytes, lost);
  }
  if (ok && old == nullptr) ok = ::fchmod(fd, 0666 & ~current_umask()) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  ok = close_keeping_errno(fd, ok);
  bool rename_tried = ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    int saved = errno;
    ::unlink(temp.c_str());
    // A sticky folder lets only a file's owner replace it, though others may write it.
    if (rename_tried && old != nullptr && refused_by_folder(saved)) {
      return write_in_place(target.c_str(), bytes, lost);
    }
    errno = saved;
    return false;
  }
  sync_folder(folder);
  return true;
}

// The name where a chain of links ends, for a name whose file is not there yet: the name itself
// when it is no link. False with errno set when a link cannot be read or the chain loops.
bool final_target(const char* name, std::string& target) {
  target = name;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    char link[PATH_MAX];
    ssize_t n = ::readlink(target.c_str(), link, sizeof link);
    if (n < 0) return false;
    std::string next(link, static_cast<std::size_t>(n));
    // A relative link is read from the link's own folder.
    std::size_t slash = target.rfind('/');
    if (next[0] != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
    target = next;
  }
  errno = ELOOP;
  return false;
}

bool write_text_bytes(const char* name, const char* text, mode_t* lost) {
  // Sized once: grown step by step, a large text would be copied with the old and the new
  // buffer in memory at once.
  std::size_t length = std::strlen(text);
  std::string bytes;
  bytes.reserve(length + static_cast<std::size_t>(std::count(text, text + length, '\n')));
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\n') bytes += '\r';
    bytes += *p;
  }
  struct stat st;
  if (::stat(name, &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
      }
      return write_in_place(name, bytes, lost);
    }
    // Replace the file a link names, not the link.
    char* real = ::realpath(name, nullptr);
    if (real == nullptr) return false;
    std::string target = real;
    std::free(real);
    // The rename needs only the folder's permission: the file's own is asked here.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return replace_file(target, bytes, &st, lost);
  }
  if (errno != ENOENT) return false;
  std::string target;
  if (!final_target(name, target)) return false;
  return replace_file(target, bytes, nullptr, lost);
}

}  // namespace

bool write_text_file(const char* name, const char* text, mode_t* lost) {
  if (lost != nullptr) *lost = 0;
  // Memory is taken only before the first byte is written: a text that does not fit changes
  // nothing.
  try {
    return write_text_bytes(name, text, lost);
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return false;
  }
}

long text_file_length(const char* name) {
  long count = 0;
  bool ok = read_as_text(name, [&count](char) {
    ++count;
    return true;
  });
  return ok ? count : -1;
}

int read_text_file(const char* name, char* buffer, std::size_t size, std::size_t* stored) {
  if (stored != nullptr) *stored = 0;
  if (size == 0) return 0;
  std::size_t used = 0;
  bool full = false;
  bool ok = read_as_text(name, [&](char c) {
    if (used + 1 >= size) {
      full = true;
      return false;
    }
    buffer[used++] = c;
    return true;
  });
  if (full) errno = EFBIG;
  buffer[ok ? used : 0] = '\0';
  if (ok && stored != nullptr) *stored = used;
  return ok ? 1 : 0;
}

int save_value(const char* name, std::int32_t value) {
  std::FILE* f = std::fopen(name, "wb");
  if (f == nullptr) return 0;
  std::uint32_t v = static_cast<std::uint32_t>(value);
  unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                            static_cast<unsigned char>(v >> 16),
                            static_cast<unsigned char>(v >> 24)};
  bool ok = std::fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
  ok = std::fclose(f) == 0 && ok;
  return ok ? 1 : 0;
}

int load_value(const char* name, std::int32_t& slot) {
  std::FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return 0;
  unsigned char b[4];
  bool ok = std::fread(b, 1, sizeof b, f) == sizeof b;
  std::fclose(f);
  if (!ok) return 0;
  slot = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  return 1;
}

}  // namespace tessaly
