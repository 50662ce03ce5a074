// The replacement pass over a text.
#include <cstring>

#include "text/findbuf.h"

namespace {

// Length of a key or replacement inside the buffer text.
size_t span_until(const char* text, const char* stops) { return std::strcspn(text, stops); }

}  // namespace

char* ChangeWord(CFindBuffer* buffer, const char* source, char* out, size_t out_size) {
  if (out == nullptr || out_size == 0) return out;
  size_t o = 0;
  const char* pos = source != nullptr ? source : "";
  while (*pos != '\0' && o + 1 < out_size) {
    bool replaced = false;
    for (const char* key = buffer != nullptr ? buffer->First() : nullptr; key != nullptr;
         key = buffer->Next()) {
      size_t key_len = span_until(key, "=\r\n");
      // An empty key matches everywhere without moving on: it would never end.
      if (key_len == 0 || std::strncmp(pos, key, key_len) != 0) continue;
      pos += key_len;
      const char* replacement = buffer->GetWordTo(key);
      if (replacement == nullptr) continue;  // a key-only line: its characters are dropped
      size_t n = span_until(replacement, "\r\n");
      if (n > out_size - 1 - o) n = out_size - 1 - o;
      std::memcpy(out + o, replacement, n);
      o += n;
      replaced = true;
      break;
    }
    // A key-only match may have ended the source.
    if (!replaced && *pos != '\0' && o + 1 < out_size) out[o++] = *pos++;
  }
  out[o] = '\0';
  return out;
}
