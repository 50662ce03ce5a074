#include "words/written_form.h"

#include <cstring>

#include "text/chrclass.h"
#include "text/oemcmp.h"

bool is_joining_hyphen(const in_word* d) {
  return d != nullptr && d->kind == 'D' && d->marker != 0 && d->text[0] == '-' && d->text[1] == 0;
}

bool writes_source_form(const in_word* w, const in_word* prev) {
  if (w == nullptr || w->kind != 'W' || w->state < 2 || w->transl == nullptr) return false;
  if (w->source_form != 0) return true;
  const bool after_prefix = w->prefix[0] != 0 && w->outprefix[0] != 0;
  if (!after_prefix && !is_joining_hyphen(prev)) return false;
  const char* t = w->transl;
  if (t[0] == 0) return false;
  // The rest after a prefix that translates to itself: the word is the source's own
  // ("recurse", "unquote"), whatever the prefix list would write for the prefix.
  if (after_prefix && stroemicmp(t, w->text) == 0) return true;
  return std::strchr(t, ' ') != nullptr || !isoemalpha(static_cast<unsigned char>(t[0]));
}
