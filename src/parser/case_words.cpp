/*
 * Carries out the word tests and edits declared in the header for the hand-written rule cases:
 * class and text tests, translation and prefix edits, class searches inside a match, and moves
 * that change the sentence queue and the parser's word array together. The word helpers give false
 * or do nothing for a null word. The searches give an index inside the match, or -1. move_words
 * stores the count the move gives back, so later scans see the new length.
 */
#include "parser/case_words.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "parser/rule_needs.h"
#include "parser/word_text.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"
#include "words/wrdque.h"

namespace sl::parser {

bool is_one_of(const in_word* w, const char* codes) {
  // The check on a class of 0 is needed: strchr also finds the terminating NUL, so a zero class
  // would otherwise match any code list.
  return w && w->wclass != 0 && std::strchr(codes, w->wclass) != nullptr;
}

// The first letters are compared first: most texts differ there, and the full comparison is slow.
bool text_is(const in_word* w, const char* t) {
  if (!w) return false;
  if (folded(static_cast<unsigned char>(w->text[0])) != folded(static_cast<unsigned char>(t[0]))) {
    return false;
  }
  return stroemicmp(t, w->text) == 0;
}

// Without regard to case: a heading in capitals ends as its words do. The length given with the
// text, never past its end (a cut token keeps its full length).
bool text_ends(const in_word* w, const char* ending) {
  if (!w || w->textlen <= 0) return false;
  const size_t stored = strnlen(w->text, sizeof w->text);
  // The stored text caps the length: a textlen of 10 over a 7-character text tests only those 7.
  const size_t len = std::min(static_cast<size_t>(w->textlen), stored);
  return isiflex(w->text, static_cast<short>(len), ending) != 0;
}

bool looks_plural(const in_word* w) {
  if (!w || !text_ends(w, "s") || has_egram(w, 1, 6) || has_egram(w, 4, 23)) return false;
  const size_t n = w->transl ? std::strlen(w->transl) : 0;
  // For "cats" with translation "chats" the result is false; a missing or empty translation gives
  // true.
  return n == 0 || (w->transl[n - 1] != 's' && w->transl[n - 1] != 'S');
}

bool transl_holds(const in_word* w, char c) {
  return w && w->transl && std::strchr(w->transl, c) != nullptr;
}

bool transl_holds(const in_word* w, const char* t) {
  return w && w->transl && std::strstr(w->transl, t) != nullptr;
}

bool transl_empty(const in_word* w) { return !w || !w->transl || w->transl[0] == '\0'; }

void set_translation(in_word* w, const char* t) {
  if (w) set_transl(w, t);
}

void empty_translation(in_word* w) {
  if (w) set_transl(w, "");
}

void prefix_add(in_word* w, const char* t) {
  if (w) insfst(w->outprefix, t, sizeof w->outprefix);
}

void mark_enclosing(in_word* w) {
  if (!w) return;
  if (w->subkind == ' ') {
    constexpr size_t kBefore = 3;  // the text written before the record: 3 bytes and a NUL
    const size_t n = strnlen(w->pretext, kBefore);
    // With n below 3, the blank and its NUL end at index 3 at most; a full pretext gets no blank
    // but is still marked.
    if (n < kBefore) {
      w->pretext[n] = ' ';
      w->pretext[n + 1] = '\0';
    }
  }
  // This comes after the blank test, which reads the old sub-kind ' '.
  w->subkind = '=';
}

int first_class_or_last(const RuleMatch& m, int from, unsigned char c) {
  // A negative start counts from 0, and the loop stops short of m.last, so m.last comes back
  // whatever its class.
  for (int k = from < 0 ? 0 : from; k < m.last; ++k) {
    if (is(m.word(k), c)) return k;
  }
  return m.last;
}

int first_class_up_to_last(const RuleMatch& m, int from, unsigned char c) {
  for (int k = from < 0 ? 0 : from; k <= m.last; ++k) {
    if (is(m.word(k), c)) return k;
  }
  return -1;
}

int last_class_back(const RuleMatch& m, int from, int down_to, unsigned char c) {
  // The k >= 0 bound stops the walk at the array's start even when down_to is negative.
  for (int k = from; k >= down_to && k >= 0; --k) {
    if (is(m.word(k), c)) return k;
  }
  return -1;
}

void move_words(const RuleMatch& m, int dest, int start, int len) {
  CParser& p = m.parser;
  p.count = move_seg(p.queue, p.words, p.classes, static_cast<int16_t>(dest),
                     static_cast<int16_t>(start), static_cast<int16_t>(len));
}

void swap_words(const RuleMatch& m, int a, int b) {
  CParser& p = m.parser;
  // The lower index always goes first, so swap_words(m, 5, 2) does the same as swap_words(m, 2,
  // 5).
  if (a > b) std::swap(a, b);
  change_wrd(p.queue, p.words, p.classes, static_cast<int16_t>(a), static_cast<int16_t>(b));
}

}  // namespace sl::parser
