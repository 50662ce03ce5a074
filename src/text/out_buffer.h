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
  std::memcpy(out, from, n);
  out[n] = '\0';
}

}  // namespace sl::text
