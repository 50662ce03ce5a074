#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace sl::platform {

std::size_t drive_prefix_length(const char* path) {
  if (path == nullptr) return 0;
  unsigned char c = static_cast<unsigned char>(path[0]);
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return letter && path[1] == ':' ? 2 : 0;
}

namespace {

// The folder part of a path up to its last separator, with kPathSeparator at its end; empty
// when the path holds no separator.
std::string folder_of(const std::string& path) {
  for (std::size_t i = path.size(); i-- > 0;) {
    if (is_path_separator(static_cast<unsigned char>(path[i]))) {
      return path.substr(0, i) + kPathSeparator;
    }
  }
  return {};
}

// The path of the running executable as the kernel reports it; empty when it cannot be read.
std::string executable_path() {
  std::string buf(256, '\0');
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      return buf;
    }
    if (buf.size() >= 65536) return {};
    buf.resize(buf.size() * 2);
  }
}

}  // namespace

std::string program_folder(const char* argv0) {
  std::string folder = folder_of(executable_path());
  if (!folder.empty()) return folder;
  if (argv0 == nullptr) return {};
  return folder_of(argv0);
}

std::FILE* open_stream(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  // Mode letters are few ("a+t", "rb"); anything longer is not a mode.
  char binary_mode[16];
  std::size_t n = 0;
  for (const char* m = mode; *m != '\0'; ++m) {
    if (*m == 't') continue;
    if (n + 1 >= sizeof binary_mode) {
      errno = EINVAL;
      return nullptr;
    }
    binary_mode[n++] = *m;
  }
  binary_mode[n] = '\0';
  std::FILE* file = std::fopen(path, binary_mode);
  struct stat st;
  if (file != nullptr && ::fstat(::fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(file);
    errno = EISDIR;
    return nullptr;
  }
  if (file != nullptr && mode[0] == 'r') note_read_file(::fileno(file), path);
  return file;
}

std::FILE* open_for_writing(const char* path, bool append, bool* created) {
  if (created != nullptr) *created = false;
  if (path == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  const int flags = O_WRONLY | (append ? O_APPEND : 0);
  // Made here or there already: a refused run removes only the files it made.
  int fd = ::open(path, flags | O_CREAT | O_EXCL, 0666);
  if (fd >= 0 && created != nullptr) *created = true;
  if (fd < 0 && errno == EEXIST) fd = ::open(path, flags);
  // A link to a file not made yet: the file is made through the link.
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path, flags | O_CREAT, 0666);
    if (fd >= 0 && created != nullptr) *created = true;
  }
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, append ? "a" : "w");
  if (file == nullptr) ::close(fd);
  return file;
}

bool remove_made_file(const char* path) {
  // The file itself, not a link that led to it.
  char* made = path != nullptr ? ::realpath(path, nullptr) : nullptr;
  const bool removed = made != nullptr && ::unlink(made) == 0;
  std::free(made);
  return removed;
}

bool empty_file(std::FILE* stream) {
  struct stat st;
  if (stream == nullptr || ::fstat(::fileno(stream), &st) != 0) return false;
  return !S_ISREG(st.st_mode) || ::ftruncate(::fileno(stream), 0) == 0;
}

namespace {

// A character device (a terminal, /dev/null) or a socket may well be read and written at once:
// it is never taken for a file that the program both reads and writes.
bool compared_by_identity(const struct stat& st) {
  return !S_ISCHR(st.st_mode) && !S_ISSOCK(st.st_mode);
}

bool same_identity(bool got_a, const struct stat& a, bool got_b, const struct stat& b) {
  return got_a && got_b && a.st_dev == b.st_dev && a.st_ino == b.st_ino && compared_by_identity(a);
}

bool stat_stream(std::FILE* stream, struct stat* st) {
  return stream != nullptr && ::fstat(::fileno(stream), st) == 0;
}

FileId id_of(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool stat_path(const char* path, struct stat* st) {
  return path != nullptr && ::stat(path, st) == 0;
}

}  // namespace

bool file_id(std::FILE* stream, FileId* id) {
  struct stat st;
  if (!stat_stream(stream, &st)) return false;
  *id = id_of(st);
  return true;
}

bool same_file(const char* a, const char* b) {
  struct stat sa, sb;
  return same_identity(stat_path(a, &sa), sa, stat_path(b, &sb), sb);
}

bool same_file(std::FILE* stream, const char* path) {
  struct stat sa, sb;
  return same_identity(stat_stream(stream, &sa), sa, stat_path(path, &sb), sb);
}

bool same_file(std::FILE* a, std::FILE* b) {
  struct stat sa, sb;
  return same_identity(stat_stream(a, &sa), sa, stat_stream(b, &sb), sb);
}

namespace {

// Where a link that leads to nothing yet points (its target read against the link's folder), or
// the name itself when it is no link.
std::string link_target(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
  const ssize_t n = ::readlink(name.c_str(), target.data(), target.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return name;
  target.resize(static_cast<std::size_t>(n));
  const std::size_t cut = name.find_last_of('/');
  if (target[0] == '/' || cut == std::string::npos) return target;
  return name.substr(0, cut + 1) + target;
}

// The absolute form of a name: the whole name resolved when it exists, else its folder resolved
// followed by its last name; as written when neither resolves. A link that leads to nothing yet
// is followed, as writing through it would make its target.
std::string resolved_place(const char* path) {
  if (char* whole = ::realpath(path, nullptr); whole != nullptr) {
    std::string resolved = whole;
    std::free(whole);
    return resolved;
  }
  std::string name = path;
  // A chain of links is followed as far as the system would follow it.
  for (int hop = 0; hop < 40; ++hop) {
    std::string next = link_target(name);
    if (next == name) break;
    name = next;
  }
  const std::size_t cut = name.find_last_of('/');
  std::string folder = cut == std::string::npos ? "." : name.substr(0, cut == 0 ? 1 : cut);
  std::string last = cut == std::string::npos ? name : name.substr(cut + 1);
  if (char* resolved = ::realpath(folder.c_str(), nullptr); resolved != nullptr) {
    std::string place = std::string(resolved) + (std::strcmp(resolved, "/") == 0 ? "" : "/") + last;
    std::free(resolved);
    return place;
  }
  return name;
}

}  // namespace

bool same_place(const char* a, const char* b) {
  if (a == nullptr || b == nullptr || a[0] == 0 || b[0] == 0) return false;
  struct stat sa, sb;
  const bool got_a = stat_path(a, &sa), got_b = stat_path(b, &sb);
  if (got_a || got_b) return same_identity(got_a, sa, got_b, sb);
  return resolved_place(a) == resolved_place(b);
}

bool is_regular_file(const char* path) {
  struct stat st;
  return stat_path(path, &st) && S_ISREG(st.st_mode);
}

std::string unreadable_reason(const char* path) {
  struct stat st;
  if (path == nullptr || ::stat(path, &st) != 0)
    return std::strerror(path == nullptr ? EINVAL : errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (::access(path, R_OK) != 0) return std::strerror(errno);
  if (st.st_size == 0) return "the file is empty";
  return {};
}

bool exists(const char* path) {
  struct stat st;
  return stat_path(path, &st);
}

namespace {

bool g_closed_at_start[3] = {false, false, false};

}  // namespace

bool open_closed_standard_descriptors() {
  // Taken in order, a closed descriptor is the lowest free one, so open() returns it.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    g_closed_at_start[fd] = true;
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened == fd) continue;
    if (opened >= 0) ::close(opened);
    return false;
  }
  return true;
}

bool closed_at_start(int fd) {
  return fd >= STDIN_FILENO && fd <= STDERR_FILENO && g_closed_at_start[fd];
}

namespace {

struct ReadFile {
  FileId id;
  std::string name;
};
std::vector<ReadFile> g_read_files;

// The identity of what is open on fd, when it is a file that cannot be read and written at once.
bool stat_read_file(int fd, struct stat* st) {
  return fd >= 0 && ::fstat(fd, st) == 0 && compared_by_identity(*st);
}

}  // namespace

void note_read_file(int fd, const char* name) {
  struct stat st;
  if (!stat_read_file(fd, &st) || !read_file_on(fd).empty()) return;
  g_read_files.push_back({id_of(st), name != nullptr ? name : "?"});
}

std::string read_file_on(int fd) {
  struct stat st;
  if (!stat_read_file(fd, &st)) return {};
  for (const ReadFile& file : g_read_files)
    if (file.id == id_of(st)) return file.name;
  return {};
}

void forget_read_files() { g_read_files.clear(); }

bool is_folder(std::FILE* stream) {
  struct stat st;
  return stream != nullptr && ::fstat(::fileno(stream), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace sl::platform
