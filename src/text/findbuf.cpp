/*
 * Implements the word-replacement buffer, whose storage is made on first use by Allocate (reached
 * through GetBuffer, Clear, SetBuffer and the appenders) and always begins with CR LF. Because of
 * that opening CR LF, every line, the first included, sits behind an LF, so
 * sl_comm_find_word_in_buffer finds keys just by walking the LFs. The appenders call Find to skip
 * a key-only line that is already there and has_room_for before writing at the end of the text.
 * First and Next move iterator_ from LF to LF, while GetWordFor and GetWordTo split a line at '='
 * into key and replacement. Free resets every member, so the next call allocates again.
 */
#include "text/findbuf.h"

#include <cstring>

#include "text/chrclass.h"
#include "text/out_buffer.h"
#include "text/sl_misc.h"

namespace {

using sl::text::clear_out;
using sl::text::copy_out;

// sizeof is 3 here, so copying it writes CR, LF and the closing NUL; this is also why Allocate
// refuses sizes below 3.
constexpr char kCrLf[] = "\r\n";

// True for the characters that end a line's key.
bool ends_key(char c) { return c == '\0' || c == '=' || c == '\r' || c == '\n'; }
// True for the characters that end a line.
bool ends_line(char c) { return c == '\0' || c == '\r' || c == '\n'; }

bool only_white_space(const char* text) {
  for (; *text != '\0'; ++text) {
    if (!_isspace(static_cast<unsigned char>(*text))) return false;
  }
  return true;
}

}  // namespace

// Example: in "\r\ncat=dog\r\n" with word "cat", the line starts behind the LF at index 1 and is
// followed by '=', so mode 1 and any other mode match, but mode 0 does not.
extern "C" char* sl_comm_find_word_in_buffer(const char* text, const char* word, short mode) {
  if (text == nullptr || word == nullptr || *word == '\0') return nullptr;
  size_t n = std::strlen(word);
  // Every match of LF + word + ending starts at an LF of the text.
  for (const char* lf = std::strchr(text, '\n'); lf != nullptr; lf = std::strchr(lf + 1, '\n')) {
    const char* line = lf + 1;
    if (std::strncmp(line, word, n) != 0) continue;
    // The word "ca" against the line "cat\r\n" leaves 't' here, so only modes other than 0 and 1
    // accept it.
    char after = line[n];
    bool ending = mode == 0 ? after == '\r' : mode == 1 ? after == '=' : true;
    if (ending) return const_cast<char*>(line);
  }
  return nullptr;
}

CFindBuffer::CFindBuffer(short id) : id_(id) {}

CFindBuffer::~CFindBuffer() { Free(); }

short CFindBuffer::Allocate(unsigned short size) {
  // Existing storage keeps its capacity, whatever size is asked for.
  if (storage_ != nullptr) return 1;
  if (size == 0) size = kDefaultCapacity;
  if (size < sizeof kCrLf) return 0;
  storage_ = static_cast<char*>(sl_misc_malloc(size));
  if (storage_ == nullptr) return 0;
  capacity_ = size;
  std::memcpy(storage_, kCrLf, sizeof kCrLf);
  cursor_ = storage_;
  iterator_ = storage_ + 2;
  return 1;
}

short CFindBuffer::Free() {
  sl_misc_free(storage_);
  storage_ = nullptr;
  cursor_ = nullptr;
  iterator_ = nullptr;
  modified_ = 0;
  corrected_ = 0;
  capacity_ = 0;
  return 0;
}

char* CFindBuffer::Clear() {
  if (!Allocate(0)) return nullptr;
  std::memcpy(storage_, kCrLf, sizeof kCrLf);
  iterator_ = storage_ + 2;
  return storage_;
}

char* CFindBuffer::GetBuffer() { return Allocate(0) ? storage_ : nullptr; }

bool CFindBuffer::has_room_for(size_t added) const {
  size_t grown = std::strlen(storage_) + added;
  // Example: 15990 bytes of text plus 12 added gives 16002, which is at least kTextLimit and is
  // refused. The +1 reserves the NUL.
  return grown < kTextLimit && grown + 1 <= capacity_;
}

short CFindBuffer::SetBuffer(const char* text) {
  if (text == nullptr) return 0;
  size_t len = std::strlen(text);
  if (len >= kTextLimit || GetBuffer() == nullptr) return 0;
  // When text lies inside the storage, it must be moved before CR LF is written over the first two
  // bytes.
  bool has_crlf = text[0] == '\r' && text[1] == '\n';
  size_t at = has_crlf ? 0 : 2;
  if (at + len + 1 > capacity_) return 0;
  std::memmove(storage_ + at, text, len + 1);  // the text may lie inside the storage
  if (!has_crlf) std::memcpy(storage_, kCrLf, 2);
  iterator_ = storage_ + 2;
  modified_ = 1;
  return 1;
}

short CFindBuffer::Add(const char* word) {
  if (word == nullptr || *word == '\0' || only_white_space(word)) return 0;
  size_t len = std::strlen(word);
  if (len >= kWordLimit) return 0;
  if (GetBuffer() == nullptr) return -1;
  if (Find(word)) return 1;
  if (!has_room_for(len + 2)) return 0;
  char* end = storage_ + std::strlen(storage_);
  std::memcpy(end, word, len);
  // Copying the NUL as well ends the text. The +2 in has_room_for counted the CR LF, and the NUL
  // is counted there too.
  std::memcpy(end + len, kCrLf, sizeof kCrLf);
  return 1;
}

short CFindBuffer::Add(const char* word, const char* replacement) {
  if (word == nullptr || *word == '\0' || replacement == nullptr) return 0;
  if (GetBuffer() == nullptr) return -1;
  if (Find(word)) return 1;
  size_t word_len = std::strlen(word);
  size_t replacement_len = std::strlen(replacement);
  // The whole new line counts: key, '=', replacement, CR LF (the NUL in has_room_for).
  if (!has_room_for(word_len + 1 + replacement_len + 2)) return 0;
  char* end = storage_ + std::strlen(storage_);
  std::memcpy(end, word, word_len);
  end[word_len] = '=';
  std::memcpy(end + word_len + 1, replacement, replacement_len);
  std::memcpy(end + word_len + 1 + replacement_len, kCrLf, sizeof kCrLf);
  return 1;
}

short CFindBuffer::Concat(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  size_t len = std::strlen(text);
  if (len >= kConcatLimit) return 0;
  if (GetBuffer() == nullptr) return -1;
  if (!has_room_for(len)) return 0;
  std::memcpy(storage_ + std::strlen(storage_), text, len + 1);
  return 1;
}

char* CFindBuffer::Find(const char* word, short mode) {
  return sl_comm_find_word_in_buffer(storage_, word, mode);
}

short CFindBuffer::Find(const char* word) { return Find(word, 0) != nullptr ? 1 : 0; }

const char* CFindBuffer::Replace(const char* word, char* out, size_t out_size) {
  clear_out(out, out_size);
  const char* line = Find(word, 1);
  if (line == nullptr) return nullptr;
  // Only a found pair line counts as a correction.
  ++corrected_;
  return GetWordTo(line, out, out_size);
}

const char* CFindBuffer::First(char* out, size_t out_size) {
  clear_out(out, out_size);
  if (storage_ == nullptr) return nullptr;
  const char* lf = std::strchr(storage_, '\n');
  // With no LF in the text, the iterator goes to the NUL, so GetWordFor returns null.
  iterator_ = lf != nullptr ? lf + 1 : storage_ + std::strlen(storage_);
  return GetWordFor(iterator_, out, out_size);
}

const char* CFindBuffer::Next(char* out, size_t out_size) {
  clear_out(out, out_size);
  if (storage_ == nullptr || iterator_ == nullptr) return nullptr;
  const char* lf = std::strchr(iterator_, '\n');
  if (lf == nullptr) {
    // Further Next calls keep returning null until First starts the walk again.
    iterator_ += std::strlen(iterator_);  // stays at the end of the text
    return nullptr;
  }
  iterator_ = lf + 1;
  return GetWordFor(iterator_, out, out_size);
}

const char* CFindBuffer::GetWordFor(const char* line, char* out, size_t out_size) {
  clear_out(out, out_size);
  if (line == nullptr) return nullptr;
  // Skipping the LF lets a caller pass either the LF or the line start.
  if (*line == '\n') ++line;
  if (*line == '\0') return nullptr;
  size_t n = 0;
  while (!ends_key(line[n])) ++n;
  // The key returned inside the text is ended by '=', CR or LF, not by a NUL, so callers must
  // measure it themselves.
  if (out == nullptr) return line;
  copy_out(out, out_size, line, n);
  return out;
}

const char* CFindBuffer::GetWordTo(const char* line, char* out, size_t out_size) {
  clear_out(out, out_size);
  if (line == nullptr) return nullptr;
  if (*line == '\n') ++line;
  const char* p = line;
  while (!ends_line(*p) && *p != '=') ++p;
  // A key-only line has no replacement, so null is returned.
  if (*p != '=') return nullptr;
  const char* replacement = p + 1;
  size_t n = 0;
  while (!ends_line(replacement[n])) ++n;
  copy_out(out, out_size, replacement, n);
  return replacement;
}
