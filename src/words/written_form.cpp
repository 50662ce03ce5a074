#include "words/written_form.h"

#include <cstring>

#include "text/chrclass.h"

namespace {

// A hyphen that joins the word to the one before it ("widely-distributed"); a double hyphen is
// a dash between words and joins nothing.
bool after_joining_hyphen(const in_word* prev) {
  return prev != nullptr && prev->kind == 'D' && prev->marker != 0 && prev->text[0] == '-' &&
         prev->text[1] == 0;
}

}  // namespace

bool writes_source_form(const in_word* w, const in_word* prev) {
  if (w == nullptr || w->kind != 'W' || w->state < 2 || w->transl == nullptr) return false;
  const bool after_prefix = w->prefix[0] != 0 && w->outprefix[0] != 0;
  if (!after_prefix && !after_joining_hyphen(prev)) return false;
  const char* t = w->transl;
  return t[0] != 0 && (std::strchr(t, ' ') != nullptr || !isoemalpha(static_cast<unsigned char>(t[0])));
}
