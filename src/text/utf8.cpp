/*
 * Converts text between UTF-8 and a single-byte internal code page. Bytes below 0x80 pass through.
 * A higher code point first tries a plain ASCII equivalent, then the byte 0x80+i, where i is its
 * position in the caller's 128-entry high_half. Anything else becomes '?'. The reverse direction
 * maps each high byte through the same table.
 */
#include "text/utf8.h"

#include <cstring>

#include "platform/platform.h"
#include "text/unicode_tables.h"

namespace sl::text {

namespace {

// The first range that contains cp wins.
const char* plain_equivalent(char32_t cp) {
  for (const PlainEquivalent& row : kPlainEquivalents)
    if (cp >= row.first && cp <= row.last) return row.text;
  return nullptr;
}

// The internal byte of a code point of the high half, or 0.
unsigned char high_byte(char32_t cp, const char32_t* high_half) {
  // Searches all 128 entries linearly and takes the first match. A match at i = 5 gives the byte
  // 0x85.
  for (int i = 0; i < 128; ++i)
    if (high_half[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

}  // namespace

std::size_t utf8_to_internal(const char* src, char* dst, const char32_t* high_half) {
  const auto* p = reinterpret_cast<const unsigned char*>(src);
  // src must be NUL-terminated. left bounds each decode so it cannot read past the text.
  std::size_t left = std::strlen(src);
  std::size_t unknown = 0;
  char* out = dst;
  while (left > 0) {
    char32_t cp = 0;
    const std::size_t taken = platform::decode_utf8(p, left, &cp);
    p += taken;
    left -= taken;
    if (cp < 0x80) {
      *out++ = static_cast<char>(cp);
    } else if (const char* plain = plain_equivalent(cp); plain != nullptr) {
      for (; *plain != 0; ++plain) *out++ = *plain;
    } else if (unsigned char b = cp != platform::kNotUtf8 ? high_byte(cp, high_half) : 0; b != 0) {
      *out++ = static_cast<char>(b);
    } else {
      *out++ = '?';
      // Bytes flagged kNotUtf8 reach this branch too, because b stays 0 for them. Both cases are
      // counted.
      ++unknown;
    }
  }
  *out = 0;
  return unknown;
}

void internal_to_utf8(const char* src, char* dst, const char32_t* high_half) {
  auto* out = reinterpret_cast<unsigned char*>(dst);
  for (const auto* p = reinterpret_cast<const unsigned char*>(src); *p != 0; ++p) {
    // A zero entry in high_half means the byte has no code point, so it is written as '?'.
    const char32_t cp = *p < 0x80 ? *p : high_half[*p - 0x80];
    if (cp == 0)
      *out++ = '?';
    else
      out += platform::encode_utf8(cp, out);
  }
  *out = 0;
}

}  // namespace sl::text
