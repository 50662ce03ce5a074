// Letter tests of the internal code pages that the word model needs (bytes as unsigned).
#pragma once

namespace words_detail {

constexpr bool is_latin_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_latin_lower(unsigned char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_latin(unsigned char c) { return is_latin_upper(c) || is_latin_lower(c); }
constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
// Cyrillic capitals of code page 866: 0x80-0x9F and yo.
constexpr bool is_cyr_upper(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || c == 0xF0; }
// Cyrillic small letters of code page 866.
constexpr bool is_cyr_lower(unsigned char c) {
  return (c >= 0xA0 && c <= 0xAF) || (c >= 0xE0 && c <= 0xEF) || c == 0xF1;
}
constexpr bool is_cyr(unsigned char c) { return is_cyr_upper(c) || is_cyr_lower(c); }

}  // namespace words_detail
