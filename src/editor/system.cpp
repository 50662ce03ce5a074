// Text files through the text-utility library, and program start without a shell.
#include "editor/system.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "editor/text_util.h"

extern char** environ;

namespace tessaly {
namespace {

std::string reason(int error) {
  if (error == EFBIG) return "the file changed while it was read";
  if (error == EINVAL) return "it is not a regular file";
  return std::strerror(error);
}

}  // namespace

bool read_text(const std::string& name, std::string& text, std::string& error, std::size_t limit) {
  // Read as text, a file yields at least a character for every two bytes (CR LF): a file larger
  // than that is refused from its size, before a count that would take minutes for a huge one.
  struct stat st;
  if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<unsigned long long>(st.st_size) / 2 > limit) {
    error = kTooLong;
    return false;
  }
  long length = text_file_length(name.c_str());
  if (length < 0) {
    error = reason(errno);
    return false;
  }
  if (static_cast<unsigned long>(length) > limit) {
    error = kTooLong;
    return false;
  }
  std::string buffer;
  try {
    buffer.assign(static_cast<std::size_t>(length) + 20, '\0');
  } catch (const std::bad_alloc&) {
    error = "not enough memory for the text";
    return false;
  }
  std::size_t stored = 0;
  if (read_text_file(name.c_str(), buffer.data(), buffer.size(), &stored) == 0) {
    error = reason(errno);
    return false;
  }
  // Another program cut the file short or made it longer between the two passes: the text read
  // is not the file's.
  if (stored != static_cast<std::size_t>(length)) {
    error = reason(EFBIG);
    return false;
  }
  // NUL bytes of the file stay in the text, so the caller sees them.
  buffer.resize(stored);
  text = std::move(buffer);
  return true;
}

bool write_text(const std::string& name, const std::string& text, std::string& error,
                std::string& lost) {
  lost.clear();
  if (text.find('\0') != std::string::npos) {
    error = "the text holds a NUL byte";
    return false;
  }
  mode_t lost_bits = 0;
  bool written = write_text_file(name.c_str(), text.c_str(), &lost_bits);
  int written_error = errno;
  if ((lost_bits & S_ISUID) != 0 && (lost_bits & S_ISGID) != 0) {
    lost = "its set-user-ID and set-group-ID bits could not be kept";
  } else if (lost_bits != 0) {
    lost = std::string("its ") + ((lost_bits & S_ISUID) != 0 ? "set-user-ID" : "set-group-ID") +
           " bit could not be kept";
  }
  if (!written) {
    // Not reason(): on writing, EFBIG is a file larger than the system allows.
    if (written_error == ETIMEDOUT) {
      error = "it took no text for " + std::to_string(kWriteStallSeconds) + " seconds";
    } else {
      error = std::strerror(written_error);
    }
    // A failed write in place may have touched the file all the same.
    if (!lost.empty()) error += ",\nand " + lost;
    lost.clear();
    return false;
  }
  return true;
}

bool file_exists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::string file_state(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
         std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

bool start_program(const std::string& program, const std::string& argument, std::string& error) {
  // The child starts with default signal handling and nothing blocked, whatever we changed.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGCHLD);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::string arg0 = program, arg1 = argument;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    error = std::strerror(rc);
    return false;
  }
  return true;
}

}  // namespace tessaly
