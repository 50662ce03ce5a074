// Letter tests of the internal code pages as the word model uses them (bytes as unsigned).
#pragma once

#include "text/chrclass.h"

namespace words_detail {

inline bool is_latin_upper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool is_latin_lower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool is_latin(unsigned char c) { return is_latin_upper(c) || is_latin_lower(c); }
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool is_cyr_upper(unsigned char c) { return isruoemupper(c) != 0; }
inline bool is_cyr_lower(unsigned char c) { return isruoemlower(c) != 0; }
inline bool is_cyr(unsigned char c) { return isruoemalpha(c) != 0; }

}  // namespace words_detail
