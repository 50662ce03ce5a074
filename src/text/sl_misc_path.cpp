#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/platform.h"
#include "text/chrclass.h"
#include "text/sl_misc.h"

namespace {

using sl::platform::drive_prefix_length;
using sl::platform::is_path_separator;

// True when position i of the path separates a folder from what follows: a slash, a backslash,
// or the colon of a drive prefix.
bool splits_at(const char* path, std::size_t i) {
  if (is_path_separator(static_cast<unsigned char>(path[i]))) return true;
  return i == 1 && drive_prefix_length(path) == 2;
}

// Offset where the file name begins (behind the last separator or drive prefix).
std::size_t file_name_offset(const char* path) {
  std::size_t start = drive_prefix_length(path);
  for (std::size_t i = start; path[i] != '\0'; ++i) {
    if (is_path_separator(static_cast<unsigned char>(path[i]))) start = i + 1;
  }
  return start;
}

void copy_out(char* out, const char* from, std::size_t n) {
  if (out == nullptr) return;
  std::memcpy(out, from, n);
  out[n] = '\0';
}

// The pieces split_file_name hands out, as views into the path.
struct PathParts {
  std::size_t folder_len;
  const char* name;
  std::size_t name_len;
  const char* ext;
  std::size_t ext_len;
};

PathParts split_parts(const char* path) {
  std::size_t len = std::strlen(path);
  // The first character never splits, so a rooted name keeps its separator.
  std::size_t cut = 0;
  for (std::size_t i = len; i-- > 1;) {
    if (splits_at(path, i)) {
      cut = i;
      break;
    }
  }
  const char* rest = path + cut;
  std::size_t rest_len = len - cut;
  std::size_t dot = 0;
  for (std::size_t i = rest_len; i-- > 1;) {
    if (rest[i] == '.') {
      dot = i;
      break;
    }
  }
  if (dot == 0) return {cut, rest, rest_len, rest + rest_len, 0};
  // A short name of eight characters is all the header line ever shows.
  return {cut, rest, dot < 8 ? dot : 8, rest + dot + 1, rest_len - dot - 1};
}

// Writes the upper-cased short name of a path ("NAME" or "NAME.EXT", without the separator it
// starts with) into line from column col, stopping before column end. Returns the column
// behind it.
std::size_t put_name(char* line, std::size_t col, std::size_t end, const char* path) {
  PathParts parts = split_parts(path);
  const char* name = parts.name;
  std::size_t name_len = parts.name_len;
  bool leading_separator = is_path_separator(static_cast<unsigned char>(*name)) ||
                           (parts.folder_len > 0 && *name == ':');
  if (name_len > 0 && leading_separator) {
    ++name;
    --name_len;
  }
  auto put = [&](const char* from, std::size_t n) {
    for (std::size_t i = 0; i < n && col < end; ++i) {
      line[col++] = static_cast<char>(__toupper(static_cast<unsigned char>(from[i])));
    }
  };
  put(name, name_len);
  if (parts.ext_len > 0) {
    put(".", 1);
    put(parts.ext, parts.ext_len);
  }
  return col;
}

// The local time as "Mmm dd hh:mm:ss yyyy" and a line end, always in English month names and
// with a zero-padded day. Returns its length, 0 when the clock cannot be read as a date.
std::size_t format_time(char* out, std::size_t size) {
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = sl::platform::now();
  std::tm parts;
  if (localtime_r(&t, &parts) == nullptr || parts.tm_mon < 0 || parts.tm_mon > 11) return 0;
  int n =
      std::snprintf(out, size, "%s %02d %02d:%02d:%02d %04d\n", kMonths[parts.tm_mon],
                    parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, parts.tm_year + 1900);
  return n > 0 && static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : 0;
}

}  // namespace

extern "C" {

void split_file_name(const char* path, char* folder, char* name, char* ext) {
  if (path == nullptr) path = "";
  PathParts parts = split_parts(path);
  copy_out(folder, path, parts.folder_len);
  copy_out(name, parts.name, parts.name_len);
  copy_out(ext, parts.ext, parts.ext_len);
}

short init_header(char* line, const char* path1, const char* path2) {
  if (line == nullptr) return 0;
  constexpr std::size_t kColumns = sl::kHeaderLineSize - 1;
  std::memset(line, ' ', kColumns);
  line[kColumns] = '\0';

  char time_text[64];
  std::size_t time_len = format_time(time_text, sizeof time_text);
  if (time_len > kColumns) time_len = 0;
  std::size_t names_end = kColumns - time_len;  // names never reach the time text
  std::size_t col = 0;
  if (path1 != nullptr) col = put_name(line, col, names_end, path1);
  if (path2 != nullptr) put_name(line, col + 1, names_end, path2);
  std::memcpy(line + names_end, time_text, time_len);
  return static_cast<short>(time_len);
}

char* set_pathsep(char* folder) {
  if (folder == nullptr) return folder;
  std::size_t len = std::strlen(folder);
  if (len > 0 && !is_path_separator(static_cast<unsigned char>(folder[len - 1]))) {
    folder[len] = sl::platform::kPathSeparator;
    folder[len + 1] = '\0';
  }
  return folder;
}

char* SetExt(char* out, const char* path, const char* ext) {
  if (out == nullptr) return out;
  if (path == nullptr) path = "";
  if (ext == nullptr) ext = "";
  std::size_t len = std::strlen(path);
  const char* dot = std::strrchr(path + file_name_offset(path), '.');
  std::size_t keep = dot != nullptr ? static_cast<std::size_t>(dot - path) : len;
  std::memmove(out, path, keep);
  std::strcpy(out + keep, ext);
  return out;
}

char* GetFileName(const char* path) {
  if (path == nullptr) return nullptr;
  return const_cast<char*>(path + file_name_offset(path));
}

char* GetExt(const char* path) {
  if (path == nullptr) return nullptr;
  return std::strrchr(GetFileName(path), '.');
}

short HasWildCards(const char* path) {
  return path != nullptr && std::strpbrk(path, "*?") != nullptr ? 1 : 0;
}

}  // extern "C"
