// Small scanners over translation texts shared by the translation choice.
#pragma once

#include <cstddef>
#include <cstring>

#include "text/out_buffer.h"

namespace sl::gener {

constexpr unsigned char kUnknownClass = 0x89;

constexpr bool is_capital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// '#' or a capital letter: the class letter that opens an alternative or a meaning.
constexpr bool is_class_letter(unsigned char c) { return c == '#' || is_capital(c); }

inline bool holds(const char* set, unsigned char c) {
  return c != 0 && std::strchr(set, c) != nullptr;
}

// The position behind the brace or bracket group opening at p; the end of the text when the
// group is not closed.
inline char* skip_group(char* p) {
  char close = *p == '{' ? '}' : ']';
  char* end = std::strchr(p + 1, close);
  return end != nullptr ? end + 1 : p + std::strlen(p);
}

using sl::text::copy_text;

}  // namespace sl::gener
