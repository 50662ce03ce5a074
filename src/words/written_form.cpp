#include "words/written_form.h"

bool is_joining_hyphen(const in_word* d) {
  return d != nullptr && d->kind == 'D' && d->marker != 0 && d->text[0] == '-' && d->text[1] == 0;
}

bool writes_source_form(const in_word* w, const in_word* prev) {
  if (w == nullptr || w->kind != 'W' || w->state < 2 || w->transl == nullptr) return false;
  if (w->source_form != 0) return true;
  const bool after_prefix = w->prefix[0] != 0 && w->outprefix[0] != 0;
  if (!after_prefix && !is_joining_hyphen(prev)) return false;
  // A prefixed or hyphenated word is a word of its own: its rest takes no replacement
  // ("unfrequently" is no "unoften", "re-modifying" no "re-changing", "recursing" no
  // "reswearing").
  return w->transl[0] != 0;
}
