/*
 * Writes translation text into a word's fixed buffer `tbuf`, moving a stray `transl` back into it,
 * cutting the copy to the room left and ending it with NUL.
 */
#include "parser/word_text.h"

#include <cstring>
#include <functional>

namespace sl::parser {

void set_transl(in_word* w, const char* text, size_t len) {
  const char* begin = w->tbuf;
  // std::less gives a total order even for a pointer into another object, where the built-in <
  // would be unspecified.
  const std::less<const char*> before;
  if (!w->transl || before(w->transl, begin) || !before(w->transl, begin + kTbufSize)) {
    w->transl = w->tbuf;
  }
  const size_t room = static_cast<size_t>(begin + kTbufSize - w->transl) - 1;
  const size_t n = strnlen(text, len < room ? len : room);
  std::memmove(w->transl, text, n);
  w->transl[n] = '\0';
}

void set_transl(in_word* w, const char* text) { set_transl(w, text, std::strlen(text)); }

}  // namespace sl::parser
