/*
 * Frees a word record together with all its member records, depth first, and can unlink a word
 * from its queue before freeing it.
 */
#include "parser/word_release.h"

#include "text/sl_misc.h"
#include "words/wrdque.h"

namespace sl::parser {

void release_word(in_word* w) {
  if (!w) return;
  free_wrd(w);
  while (QueItem* m = deque(&w->members)) release_word(static_cast<in_word*>(m));
  sl_misc_free(w);
}

void drop_word(QUE* q, in_word* w, in_word* prev) {
  delque(q, w, prev ? static_cast<QueItem*>(prev) : w);
  release_word(w);
}

}  // namespace sl::parser
