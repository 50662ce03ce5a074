// Bounded text copies and group skipping shared by the finder's sources.
#pragma once

#include <cstddef>
#include <cstring>

namespace sl::finder {

// Copies src into dst (size bytes), cut to size - 1 characters; a null src gives "". The two
// may overlap. Returns dst.
inline char* copy_text(char* dst, size_t size, const char* src) {
  if (dst == nullptr || size == 0) return dst;
  if (src == nullptr) src = "";
  size_t n = strnlen(src, size - 1);
  std::memmove(dst, src, n);
  dst[n] = 0;
  return dst;
}

// Copies at most n characters of src (fewer at its NUL) into dst (size bytes).
inline char* copy_prefix(char* dst, size_t size, const char* src, size_t n) {
  if (dst == nullptr || size == 0) return dst;
  size_t have = strnlen(src, n);
  if (have > size - 1) have = size - 1;
  std::memmove(dst, src, have);
  dst[have] = 0;
  return dst;
}

// Appends src to the text in dst (size bytes), cut so that the whole still fits.
inline char* append_text(char* dst, size_t size, const char* src) {
  if (dst == nullptr || size == 0 || src == nullptr) return dst;
  size_t have = strnlen(dst, size - 1);
  copy_text(dst + have, size - have, src);
  return dst;
}

// At a '{' or '[': the position behind the matching '}' or ']' (groups of the same kind
// nest); the end of the text when the group is not closed. Any other position: one further.
inline const char* skip_group(const char* p) {
  const char open = *p;
  const char close = open == '{' ? '}' : open == '[' ? ']' : 0;
  if (close == 0) return *p != 0 ? p + 1 : p;
  int depth = 0;
  for (; *p != 0; ++p) {
    if (*p == open) ++depth;
    if (*p == close && --depth == 0) return p + 1;
  }
  return p;
}

}  // namespace sl::finder
