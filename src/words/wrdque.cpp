/*
 * Builds, copies, frees and relinks the word records of a sentence queue, each zero-filled from
 * sl_misc_calloc. The free functions release graded parts of a record, from its rules only
 * (clrmque) to everything including the block (clrtrans). Reordering relinks through `next` using
 * predecessors taken from the word array, so the array must match the queue; change_wrd patches
 * the views in place, and the others rebuild them with copysynw, which also drops records of class
 * blank.
 */
#include "words/wrdque.h"

#include <cstring>
#include <utility>

#include "text/out_buffer.h"
#include "text/sl_misc.h"
#include "words/labels.h"

namespace {

uint16_t g_max_words = 512;

in_word* new_record() { return static_cast<in_word*>(sl_misc_calloc(1, sizeof(in_word))); }

in_word* copy_word(WordHost* engine, in_word* src, const char* text, int16_t index, bool latin) {
  if (src == nullptr) return nullptr;
  in_word* w = new_record();
  if (w == nullptr) return nullptr;
  *w = *src;
  // The struct copy duplicated every pointer, so those the copy could free or follow are cleared
  // here. free_altchain releases only an alt's buf2 and block, so the buf1, extra and buf3 copied
  // from the source stay the source's.
  w->next = nullptr;
  w->meaningno = 0;
  w->buf2 = nullptr;
  w->lower = nullptr;
  w->altchain = nullptr;
  w->rules = nullptr;
  w->nrules = 0;  // the rules stay with the source
  w->alts = nullptr;
  w->altindex = static_cast<uint8_t>(index);
  w->transl = w->tbuf;
  sl::text::copy_text(w->tbuf, kTbufSize, text);
  if (latin) {
    // No mask is passed, so the label prefix is stepped over without its bits being collected.
    skipsemr(engine, w, nullptr, 0);
  } else {
    skipsem(engine, w, nullptr, 0);
  }
  return w;
}

void free_altchain(in_word* w) {
  in_word* alt = w->altchain;
  while (alt != nullptr) {
    in_word* following = alt->altchain;
    sl_misc_free(alt->buf2);
    sl_misc_free(alt);
    alt = following;
  }
  w->altchain = nullptr;
}

void free_rules(in_word* w) {
  sl_misc_free(w->rules);
  w->rules = nullptr;
  w->nrules = 0;  // no count without records
}

int16_t view_length(const char* classes) {
  // The bound of kMaxViewWords + 1 keeps an unterminated class string from being read past the 513
  // slots the views have.
  return static_cast<int16_t>(strnlen(classes, kMaxViewWords + 1));
}

// Release a record of class blank that has been unlinked, with its members.
void drop_record(in_word* w) {
  free_wrd(w);
  // free_wrd leaves the members queue alone; each member's successor is read before that member is
  // freed.
  for (in_word* m = first_word(&w->members); m != nullptr;) {
    in_word* following = next_word(m);
    free_wrd(m);
    sl_misc_free(m);
    m = following;
  }
  sl_misc_free(w);
}

}  // namespace

extern "C" {

in_word* enque_word(QUE* q, uint8_t category, const char* text) {
  in_word* w = new_record();
  if (w == nullptr) return nullptr;
  w->kind = 'W';
  w->wclass = category;
  w->codestr[0] = static_cast<char>(category);
  w->hashno = -1;
  w->transl = w->tbuf;
  // Without a text the record is returned before enque, even when q is given.
  if (text == nullptr) return w;
  size_t len = std::strlen(text);
  if (category == '?' || category == '#' || category == 'H') {
    // The limit is inclusive: a text of exactly 79 characters already turns the record into '#',
    // while codestr[0] keeps the original category.
    if (len >= kTextSize - 1) {
      w->wclass = '#';
      len = kTextSize - 1;
    }
    std::memcpy(w->text, text, len);
    w->text[len] = '\0';
  } else {
    if (len > kTbufSize - 1) len = kTbufSize - 1;
    std::memcpy(w->tbuf, text, len);
    w->tbuf[len] = '\0';
  }
  w->textlen = static_cast<int16_t>(len);
  if (q != nullptr) enque(q, w);
  return w;
}

in_word* enque_dlm(QUE* q, uint8_t ch, uint8_t subkind) {
  in_word* w = new_record();
  if (w == nullptr) return nullptr;
  w->wclass = ch;
  w->codestr[0] = static_cast<char>(ch);
  w->text[0] = static_cast<char>(ch);
  w->subkind = subkind;
  w->kind = 'D';
  w->textlen = 1;
  w->transl = w->tbuf;
  if (q != nullptr) enque(q, w);
  return w;
}

in_word* enque_word2(WordHost* engine, in_word* src, const char* text, int16_t index) {
  return copy_word(engine, src, text, index, false);
}

in_word* enque_word2r(WordHost* engine, in_word* src, const char* text, int16_t index) {
  return copy_word(engine, src, text, index, true);
}

int16_t in_wordlex() { return 0; }

uint16_t sl_wrds_get_max_words() { return g_max_words; }

uint16_t sl_wrds_set_max_words(uint16_t value) {
  g_max_words = value;
  return g_max_words;
}

void free_wrd(in_word* w) {
  if (w == nullptr) return;
  free_altchain(w);
  clrwque(w);
  sl_misc_free(w->buf2);
  w->buf2 = nullptr;
  sl_misc_free(w->buf1);
  w->buf1 = nullptr;
  sl_misc_free(w->extra);
  w->extra = nullptr;
  sl_misc_free(w->buf3);
  w->buf3 = nullptr;
  if (w->alts != nullptr) {
    for (int k = 0; k < kAltEntriesUsed; ++k) sl_misc_free(w->alts[k].atext);
    sl_misc_free(w->alts);
    w->alts = nullptr;
  }
}

void clrwque(in_word* w) {
  if (w == nullptr) return;
  free_rules(w);
  for (QueItem* node = w->models.head; node != nullptr;) {
    QueItem* following = node->next;
    sl_misc_free(node);
    node = following;
  }
  initque(&w->models);
  sl_misc_free(w->lower);
  w->lower = nullptr;
}

void free_mm(in_word* w) {
  if (w == nullptr) return;
  free_altchain(w);
  sl_misc_free(w->buf2);
  w->buf2 = nullptr;
}

void clrmque(QUE* q) {
  for (in_word* w = first_word(q); w != nullptr; w = next_word(w)) free_rules(w);
}

void clrque(QUE* q) {
  for (QueItem* rec = q->head; rec != nullptr;) {
    QueItem* following = rec->next;
    sl_misc_free(rec);
    rec = following;
  }
  initque(q);
}

void clrtrans(QUE* q) {
  for (in_word* w = first_word(q); w != nullptr;) {
    in_word* following = next_word(w);
    free_wrd(w);
    sl_misc_free(w);
    w = following;
  }
  initque(q);
}

int16_t copysynw(QUE* q, in_word** words, char* classes) {
  int16_t n = 0;
  in_word* prev = nullptr;
  // Records after the 512th are neither listed nor checked for class blank.
  for (in_word* w = first_word(q); w != nullptr && n < kMaxViewWords;) {
    in_word* following = next_word(w);
    if (w->wclass == ' ') {
      // prev is the last record kept; if the blank record was also the tail and nothing was kept
      // before it, the queue is left empty. Example: F N ' ' V gives words F N V, classes "FNV"
      // and a result of 3.
      if (prev == nullptr) {
        q->head = following;
      } else {
        prev->next = following;
      }
      if (q->tail == w) {
        if (prev == nullptr) {
          initque(q);
        } else {
          q->tail = prev;
        }
      }
      drop_record(w);
    } else {
      words[n] = w;
      classes[n] = static_cast<char>(w->wclass);
      ++n;
      prev = w;
    }
    w = following;
  }
  words[n] = nullptr;
  classes[n] = '\0';
  return n;
}

void swab1(in_word* pa, in_word* a, in_word* pb, in_word* b) {
  // Adjacent records need their own case, because the general one would set b->next to a->next,
  // which is b itself, and so close a loop.
  if (pb == a) {
    QueItem* after = b->next;
    pa->next = b;
    b->next = a;
    a->next = after;
    return;
  }
  // Example: P a X b Y becomes P b X a Y.
  QueItem* after_a = a->next;
  QueItem* after_b = b->next;
  pa->next = b;
  b->next = after_a;
  pb->next = a;
  a->next = after_b;
}

int16_t change_wrd(QUE* q, in_word** words, char* classes, int16_t i, int16_t j) {
  int16_t n = view_length(classes);
  if (j < i) std::swap(i, j);  // the exchange is the same either way round
  // Position 0 is refused because words[i - 1] must exist as a predecessor, which keeps the frame
  // record first.
  if (i < 1 || j == i || j >= n) return n;
  in_word* a = words[i];
  in_word* b = words[j];
  swab1(words[i - 1], a, words[j - 1], b);
  if (q->tail == b) q->tail = a;
  words[i] = b;
  words[j] = a;
  char c = classes[i];
  classes[i] = classes[j];
  classes[j] = c;
  return n;
}

int16_t change_seg(QUE* q, in_word** words, char* classes, int16_t i, int16_t j, int16_t len) {
  if (len == 1) return change_wrd(q, words, classes, i, j);
  int16_t n = view_length(classes);
  if (len > 1 && i >= 1 && i + len - 1 < j && j + len - 1 < n) {
    in_word* pa = words[i - 1];
    in_word* a1 = words[i];
    in_word* a2 = words[i + len - 1];
    in_word* pb = words[j - 1];
    in_word* b1 = words[j];
    in_word* b2 = words[j + len - 1];
    QueItem* after = b2->next;
    // With len 2, F a1 a2 b1 b2 X (spans at 1 and 3) becomes F b1 b2 a1 a2 X; with spans at 1 and
    // 4, F a1 a2 m b1 b2 X becomes F b1 b2 m a1 a2 X.
    if (i + len == j) {
      pa->next = b1;
      b2->next = a1;
    } else {
      pa->next = b1;
      b2->next = a2->next;
      pb->next = a1;
    }
    a2->next = after;
    if (q->tail == b2) q->tail = a2;
  }
  return copysynw(q, words, classes);
}

int16_t move_seg(QUE* q, in_word** words, char* classes, int16_t d, int16_t s, int16_t len) {
  int16_t n = view_length(classes);
  bool valid = len >= 1 && d >= 1 && s >= 1 && d < n && s + len - 1 < n;
  bool inside = d >= s && d <= s + len;  // d == s + len: the span already stands there
  // Excluding d == s + len also keeps pd from being s2, since linking s2 to s1 would close a loop.
  // Example: s 3, len 2, d 1 turns F x y s1 s2 z into F s1 s2 x y z.
  if (valid && !inside) {
    in_word* ps = words[s - 1];
    in_word* s1 = words[s];
    in_word* s2 = words[s + len - 1];
    in_word* dest = words[d];
    in_word* pd = words[d - 1];
    ps->next = s2->next;
    // Since d < n, the span always lands in front of an existing record and never at the end.
    if (q->tail == s2) q->tail = ps;
    pd->next = s1;
    s2->next = dest;
  }
  return copysynw(q, words, classes);
}

int16_t insert_wrd(QUE* q, in_word** words, char* classes, in_word* rec, int16_t p) {
  int16_t n = view_length(classes);
  // p > 1, so nothing is placed in front of position 1. Because words[p] exists, the tail never
  // changes. rec needs a class other than blank, or the rebuild releases it.
  if (rec != nullptr && p > 1 && p < n) {
    words[p - 1]->next = rec;
    rec->next = words[p];
  }
  return copysynw(q, words, classes);
}

uint32_t wrdsemcmp(const in_word* a, const in_word* b) {
  if (a == nullptr || b == nullptr) return 0;
  return a->semmask[0] & b->semmask[0];
}

}  // extern "C"
