/*
 * Bounded string helpers: appending with every line end turned into CRLF, testing a word's ending
 * with or without case, and inserting a prefix. Each writer keeps its result NUL-terminated within
 * the size it is given and drops whatever does not fit.
 */
#include <cstring>

#include "text/chrclass.h"
#include "text/sl_misc.h"

namespace {

// The ending's length when the last characters of word[0..length) equal it under the
// comparison same(a, b), else 0.
template <typename Same>
short match_ending(const char* word, short length, const char* ending, Same same) {
  if (word == nullptr || ending == nullptr || length <= 0) return 0;
  std::size_t n = std::strlen(ending);
  // An empty ending never matches, and neither does an ending longer than the word.
  if (n == 0 || n > static_cast<std::size_t>(length)) return 0;
  const char* tail = word + length - n;
  for (std::size_t i = 0; i < n; ++i) {
    if (!same(static_cast<unsigned char>(tail[i]), static_cast<unsigned char>(ending[i]))) return 0;
  }
  return static_cast<short>(n);
}

}  // namespace

extern "C" {

char* strcatrn(char* dest, const char* src, size_t dest_size) {
  if (dest == nullptr || dest_size == 0) return dest;
  std::size_t n = strnlen(dest, dest_size);
  if (n == dest_size) n = dest_size - 1;  // no NUL inside the buffer: it is full
  if (src != nullptr) {
    while (*src != '\0') {
      if (*src == '\r' && src[1] != '\n') {
        ++src;  // a lone CR is dropped
        continue;
      }
      if (*src == '\r' || *src == '\n') {
        // A CRLF pair is written whole or not at all. For example, with dest_size 10 and n at 8, 8
        // + 2 >= 10 stops the copy, so no lone CR is left before the NUL.
        if (n + 2 >= dest_size) break;
        dest[n++] = '\r';
        dest[n++] = '\n';
        // A CRLF pair in the source uses up two characters and a bare LF uses one; both come out
        // as CRLF.
        src += *src == '\r' ? 2 : 1;
        continue;
      }
      if (n + 1 >= dest_size) break;
      dest[n++] = *src++;
    }
  }
  dest[n] = '\0';
  return dest + n;
}

short isflex(const char* word, short length, const char* ending) {
  return match_ending(word, length, ending,
                      [](unsigned char a, unsigned char b) { return a == b; });
}

short isiflex(const char* word, short length, const char* ending) {
  return match_ending(word, length, ending, [](unsigned char a, unsigned char b) {
    return __toupper(a) == __toupper(b);
  });
}

char* insfst(char* text, const char* prefix, size_t text_size) {
  if (text == nullptr || prefix == nullptr || text_size == 0) return text;
  std::size_t room = text_size - 1;
  std::size_t prefix_len = std::strlen(prefix);
  if (prefix_len > room) prefix_len = room;
  std::size_t text_len = strnlen(text, room);
  // Text that does not fit after the prefix is cut from its end. For example, room 9, a prefix of
  // 4 and a text of 7 keep 5 characters of the text.
  if (text_len > room - prefix_len) text_len = room - prefix_len;
  std::memmove(text + prefix_len, text, text_len);
  std::memcpy(text, prefix, prefix_len);
  text[prefix_len + text_len] = '\0';
  return text;
}

}  // extern "C"
