// Output buffers that callers size: a null output or one of size 0 is never written; what is
// copied is cut to size - 1 characters and always ended with a NUL.
#pragma once

#include <cstddef>
#include <cstring>

namespace sl::text {

// Empties the output when there is one.
inline void clear_out(char* out, std::size_t out_size) {
  if (out != nullptr && out_size > 0) out[0] = '\0';
}

// Copies n characters of from into the output, cut to fit.
inline void copy_out(char* out, std::size_t out_size, const char* from, std::size_t n) {
  if (out == nullptr || out_size == 0) return;
  if (n > out_size - 1) n = out_size - 1;
  std::memmove(out, from, n);
  out[n] = '\0';
}

// Copies src into dst (size bytes), cut to size - 1 characters; a null src gives "". The two
// may overlap. Returns dst.
inline char* copy_text(char* dst, std::size_t size, const char* src) {
  if (dst == nullptr || size == 0) return dst;
  if (src == nullptr) src = "";
  copy_out(dst, size, src, strnlen(src, size - 1));
  return dst;
}

// Copies at most n characters of src (fewer at its NUL) into dst (size bytes).
inline char* copy_prefix(char* dst, std::size_t size, const char* src, std::size_t n) {
  if (dst == nullptr || size == 0) return dst;
  copy_out(dst, size, src, strnlen(src, n));
  return dst;
}

// Appends src to the text in dst (size bytes), cut so that the whole still fits.
inline char* append_text(char* dst, std::size_t size, const char* src) {
  if (dst == nullptr || size == 0 || src == nullptr) return dst;
  std::size_t have = strnlen(dst, size - 1);
  copy_text(dst + have, size - have, src);
  return dst;
}

}  // namespace sl::text
