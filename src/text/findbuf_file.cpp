// Loading and saving word-replacement buffers.
#include <sys/stat.h>

#include <cstring>

#include "platform/platform.h"
#include "text/chrclass.h"
#include "text/findbuf.h"
#include "text/sl_misc.h"

namespace {

// Turns every LF without a CR before it into CR LF, in place, in a buffer of room bytes that
// begins at text. False, leaving the text alone, when the result would reach the text limit or
// would not leave room for a final CR LF and the NUL.
bool expand_lone_line_feeds(char* text, size_t room) {
  size_t len = std::strlen(text);
  size_t lone = 0;
  for (size_t i = 0; i < len; ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++lone;
  }
  size_t grown = len + lone;
  if (grown >= CFindBuffer::kTextLimit || grown + 2 + 1 > room) return false;
  text[grown] = '\0';
  for (size_t i = len, j = grown; i-- > 0;) {
    bool lone_lf = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    text[--j] = text[i];
    if (lone_lf) text[--j] = '\r';
  }
  return true;
}

}  // namespace

extern "C" short _LoadBuffer(const char* path, char* dest, size_t dest_size) {
  if (path == nullptr || dest == nullptr) return sl::kStatusNoMemory;
  // A pipe or a device would keep the open or the reading waiting for ever.
  if (!sl::platform::is_regular_file(path)) return sl::kStatusFileError;
  int fd = sl_misc_file_open(path, 0);
  if (fd < 0) return sl::kStatusFileError;
  struct stat st;
  if (::fstat(fd, &st) != 0 || st.st_size < 0 ||
      static_cast<size_t>(st.st_size) >= CFindBuffer::kTextLimit ||
      static_cast<size_t>(st.st_size) + 2 > dest_size) {
    sl_misc_file_close(fd);
    return sl::kStatusBadFile;
  }
  size_t size = static_cast<size_t>(st.st_size);
  size_t done = 0;
  while (done < size) {
    int got = sl_misc_file_read(fd, dest + done, static_cast<unsigned>(size - done));
    if (got <= 0) break;  // an error, or the file shrank: a short read
    done += static_cast<size_t>(got);
  }
  sl_misc_file_close(fd);
  if (done != size) return sl::kStatusBadFile;
  dest[size] = '\0';
  dest[size + 1] = '\0';
  return sl::kStatusOk;
}

extern "C" short _SaveBuffer(const char* path, const char* text) {
  if (path == nullptr || text == nullptr) return sl::kStatusNoMemory;
  int fd = sl_misc_file_create(path);
  if (fd < 0) return sl::kStatusFileError;
  size_t size = std::strlen(text);
  size_t done = 0;
  while (done < size) {
    int put = sl_misc_file_write(fd, text + done, static_cast<unsigned>(size - done));
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  bool closed = sl_misc_file_close(fd) == 0;
  return done == size && closed ? sl::kStatusOk : sl::kStatusFileError;
}

short CFindBuffer::Load(const char* path) {
  if (path == nullptr || Clear() == nullptr) return sl::kStatusNoMemory;
  modified_ = 0;
  char* text = storage_ + 2;
  size_t room = capacity_ - 2u;
  short result = _LoadBuffer(path, text, room);
  if (result == sl::kStatusOk && !expand_lone_line_feeds(text, room)) result = sl::kStatusBadFile;
  if (result != sl::kStatusOk) {
    Clear();
    return result;
  }
  size_t len = std::strlen(storage_);
  while (len > 2 && _isspace(static_cast<unsigned char>(storage_[len - 1]))) --len;
  storage_[len] = '\0';
  if (len > 2) std::memcpy(storage_ + len, "\r\n", 3);  // room kept by the expansion
  iterator_ = storage_ + 2;
  return sl::kStatusOk;
}

short CFindBuffer::Save(const char* path) {
  if (storage_ == nullptr) return 1;
  if (path == nullptr) return sl::kStatusNoMemory;
  const char* text = storage_;
  while (*text != '\0' && _isspace(static_cast<unsigned char>(*text))) ++text;
  if (*text == '\0') return sl::kStatusNoMemory;
  short result = _SaveBuffer(path, text);
  if (result == sl::kStatusOk) modified_ = 0;
  return result;
}
