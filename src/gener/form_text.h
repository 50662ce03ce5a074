// A translation being inflected: NUL-terminated text in a buffer of the size of a word
// record's translation buffer. Every edit is bounded by that buffer: text appended beyond
// 254 characters is cut off, never written past the end.
#pragma once

#include <cstddef>
#include <cstring>

#include "words/in_word.h"

namespace sl::gener {

class FormText {
 public:
  static constexpr size_t kSize = kTbufSize;

  FormText() { buf_[0] = '\0'; }
  explicit FormText(const char* text) { assign(text); }

  // Copies at most kSize - 1 bytes of text (null counts as empty).
  void assign(const char* text) {
    len_ = 0;
    if (text != nullptr) {
      while (len_ < kSize - 1 && text[len_] != '\0') {
        buf_[len_] = text[len_];
        ++len_;
      }
    }
    buf_[len_] = '\0';
  }

  const char* c_str() const { return buf_; }
  size_t length() const { return len_; }
  bool empty() const { return len_ == 0; }

  // The k-th byte from the end (1 = last), or 0 when the text is shorter.
  unsigned char last(size_t k = 1) const {
    return k >= 1 && k <= len_ ? static_cast<unsigned char>(buf_[len_ - k]) : 0;
  }
  bool ends_with(const char* s) const {
    size_t n = std::strlen(s);
    return n <= len_ && std::memcmp(buf_ + len_ - n, s, n) == 0;
  }
  bool starts_with(const char* s) const {
    size_t n = std::strlen(s);
    return n <= len_ && std::memcmp(buf_, s, n) == 0;
  }
  bool equals(const char* s) const { return std::strcmp(buf_, s) == 0; }

  // Appends as much of s as fits.
  void append(const char* s) { append(s, static_cast<size_t>(-1)); }
  // The same for at most n bytes of s (a field that may fill its array without a NUL).
  void append(const char* s, size_t n) {
    for (size_t i = 0; i < n && s[i] != '\0' && len_ < kSize - 1; ++i) buf_[len_++] = s[i];
    buf_[len_] = '\0';
  }
  void append(char c) {
    const char s[2] = {c, '\0'};
    append(s);
  }

  // Keeps the first n bytes (no effect when the text is not longer).
  void truncate(size_t n) {
    if (n < len_) {
      len_ = n;
      buf_[len_] = '\0';
    }
  }
  // Removes the last n bytes, or everything when the text is shorter.
  void drop_last(size_t n) { truncate(n < len_ ? len_ - n : 0); }

  // Position of the first c, or npos.
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t find(char c) const {
    const char* p = static_cast<const char*>(std::memchr(buf_, c, len_));
    return p != nullptr ? static_cast<size_t>(p - buf_) : npos;
  }

  // Keeps the bytes from position pos on (pos within the text).
  void keep_from(size_t pos) {
    if (pos >= len_) {
      truncate(0);
      return;
    }
    std::memmove(buf_, buf_ + pos, len_ - pos + 1);
    len_ -= pos;
  }

  // Cuts the text at its first digit.
  void cut_at_first_digit() {
    for (size_t i = 0; i < len_; ++i) {
      if (buf_[i] >= '0' && buf_[i] <= '9') {
        truncate(i);
        return;
      }
    }
  }

  // Writable view for the consonant doubling, which appends one letter itself within size().
  char* data() { return buf_; }
  static constexpr size_t size() { return kSize; }
  // Re-reads the length after data() was written through.
  void sync() {
    len_ = strnlen(buf_, kSize - 1);
    buf_[len_] = '\0';
  }

 private:
  char buf_[kSize];
  size_t len_ = 0;
};

}  // namespace sl::gener
