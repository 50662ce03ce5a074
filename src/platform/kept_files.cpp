// Files a run writes, kept as they were until the run ends well: a run that stops puts them back,
// also from a signal handler, so everything here but keep_file is async-signal-safe and works
// on fixed storage.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace sl::platform {

namespace {

// The output and the two run logs, with room to spare.
constexpr int kMostKeptFiles = 8;
constexpr std::size_t kKeptPathSize = 4096;

struct KeptFile {
  int fd;      // a descriptor of its own on the written file
  int copy;    // an unnamed copy of its bytes, or -1 when its length says enough
  off_t size;  // its length when kept
  mode_t mode;
  struct timespec times[2];  // its access and modification times
  bool created;              // made by the run: removed again
  char path[kKeptPathSize];  // the name it was made under
};

KeptFile g_kept[kMostKeptFiles];
volatile sig_atomic_t g_kept_count = 0;
char g_copy_buffer[65536];

constexpr int kRestoringSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXCPU};

sigset_t restoring_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kRestoringSignals) sigaddset(&set, sig);
  return set;
}

// Copies `size` bytes from the start of one descriptor to the start of another; false with errno
// set on a failed read or write, or a source shorter than `size`.
bool copy_bytes(int from, int to, off_t size) {
  for (off_t at = 0; at < size;) {
    const off_t left = size - at;
    const std::size_t want = left < static_cast<off_t>(sizeof g_copy_buffer)
                                 ? static_cast<std::size_t>(left)
                                 : sizeof g_copy_buffer;
    const ssize_t got = ::pread(from, g_copy_buffer, want, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    for (ssize_t put = 0; put < got;) {
      const ssize_t n =
          ::pwrite(to, g_copy_buffer + put, static_cast<std::size_t>(got - put), at + put);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      put += n;
    }
    at += got;
  }
  return true;
}

// An unnamed file for reading and writing in the folder, else in the system's temporary folder
// (TMPDIR, else /tmp); -1 with errno set when none can be made.
int unnamed_file(const char* folder) {
  const char* system = std::getenv("TMPDIR");
  int err = ENOENT;
  for (const char* place : {folder, system, "/tmp"}) {
    if (place == nullptr || place[0] == 0) continue;
    int fd = ::open(place, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
      // A file system without unnamed files: a name that lives only until it is opened.
      std::string name = std::string(place) + "/brantel-copy-XXXXXX";
      fd = ::mkstemp(name.data());
      if (fd >= 0) ::unlink(name.c_str());
    }
    if (fd >= 0) return fd;
    err = errno;
  }
  errno = err;
  return -1;
}

// The file open on fd again, for reading.
int reopen_for_reading(int fd, const char* path, const struct stat& st) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  int read_fd = ::open(self.c_str(), O_RDONLY | O_CLOEXEC);
  if (read_fd < 0 && errno == ENOENT) read_fd = ::open(path, O_RDONLY | O_CLOEXEC);
  struct stat again;
  if (read_fd >= 0 &&
      (::fstat(read_fd, &again) != 0 || again.st_dev != st.st_dev || again.st_ino != st.st_ino)) {
    ::close(read_fd);
    errno = ESTALE;
    return -1;
  }
  return read_fd;
}

void drop(KeptFile& kept) {
  if (kept.copy >= 0) ::close(kept.copy);
  ::close(kept.fd);
}

void put_back(KeptFile& kept) {
  struct stat now;
  if (kept.created) {
    // Only the file the run made: the name may lead elsewhere by now.
    struct stat named;
    if (::fstat(kept.fd, &now) == 0 && ::lstat(kept.path, &named) == 0 &&
        now.st_dev == named.st_dev && now.st_ino == named.st_ino)
      ::unlink(kept.path);
    return;
  }
  // Emptied first, so the room the new text took is free for the old one.
  if (kept.copy >= 0) {
    if (::ftruncate(kept.fd, 0) != 0 || !copy_bytes(kept.copy, kept.fd, kept.size)) return;
  }
  if (::ftruncate(kept.fd, kept.size) != 0) return;
  // A write may have cleared the set-ID bits.
  if (::fstat(kept.fd, &now) == 0 && (now.st_mode & 07777) != (kept.mode & 07777))
    ::fchmod(kept.fd, kept.mode & 07777);
  ::futimens(kept.fd, kept.times);
}

void restore_and_end(int sig) {
  restore_kept_files();
  ::signal(sig, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  ::raise(sig);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
}

}  // namespace

bool keep_file(int fd, const char* path, bool created, bool emptied, const char* temp_folder) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return true;  // a pipe or device keeps nothing
  if (g_kept_count >= kMostKeptFiles || path == nullptr || std::strlen(path) >= kKeptPathSize) {
    errno = ENAMETOOLONG;
    return false;
  }
  KeptFile kept{};
  kept.copy = -1;
  kept.size = st.st_size;
  kept.mode = st.st_mode;
  kept.times[0] = st.st_atim;
  kept.times[1] = st.st_mtim;
  kept.created = created;
  // A file made through a link is removed by its own name: the link stays.
  char* made = created ? ::realpath(path, nullptr) : nullptr;
  const bool fits = std::strlen(made != nullptr ? made : path) < kKeptPathSize;
  if (fits) std::strcpy(kept.path, made != nullptr ? made : path);
  std::free(made);
  if (!fits) {
    errno = ENAMETOOLONG;
    return false;
  }
  if (!created && emptied && st.st_size > 0) {
    const int source = reopen_for_reading(fd, path, st);
    kept.copy = source >= 0 ? unnamed_file(temp_folder) : -1;
    const bool copied = kept.copy >= 0 && copy_bytes(source, kept.copy, st.st_size);
    const int err = errno;
    if (source >= 0) ::close(source);
    if (!copied) {
      if (kept.copy >= 0) ::close(kept.copy);
      errno = err;
      return false;
    }
  }
  kept.fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept.fd < 0) {
    const int err = errno;
    if (kept.copy >= 0) ::close(kept.copy);
    errno = err;
    return false;
  }
  SignalsHeld held;
  g_kept[g_kept_count] = kept;
  g_kept_count = g_kept_count + 1;
  return true;
}

void restore_kept_files() {
  SignalsHeld held;
  for (int i = 0; i < g_kept_count; ++i) {
    put_back(g_kept[i]);
    drop(g_kept[i]);
  }
  g_kept_count = 0;
}

void release_kept_files() {
  SignalsHeld held;
  for (int i = 0; i < g_kept_count; ++i) drop(g_kept[i]);
  g_kept_count = 0;
}

SignalsHeld::SignalsHeld(bool hold) : held_(hold) {
  if (!held_) return;
  const sigset_t held = restoring_signals();
  sigprocmask(SIG_BLOCK, &held, &before_);
}

void SignalsHeld::release() {
  if (held_) sigprocmask(SIG_SETMASK, &before_, nullptr);
  held_ = false;
}

void restore_kept_files_on_signals() {
  struct sigaction action {};
  action.sa_handler = restore_and_end;
  action.sa_mask = restoring_signals();
  for (int sig : kRestoringSignals) {
    struct sigaction before {};
    // A signal ignored at start (a run in the background, under nohup) stays ignored.
    if (::sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &action, nullptr);
  }
  // A file grown past the size limit is a failed write that the run reports and restores.
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace sl::platform
