#include "parser/case_words.h"

#include <cstring>
#include <utility>

#include "parser/rule_words.h"
#include "parser/word_text.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"
#include "words/wrdque.h"

namespace sl::parser {

bool is_one_of(const in_word* w, const char* codes) { return w && in_codes(codes, w->wclass); }

bool text_is(const in_word* w, const char* t) { return w && stroemicmp(w->text, t) == 0; }

bool text_ends(const in_word* w, const char* ending) {
  if (!w) return false;
  const size_t n = strnlen(w->text, sizeof w->text);
  return isflex(w->text, static_cast<short>(n), ending) != 0;
}

bool transl_holds(const in_word* w, const char* t) {
  return w && w->transl && std::strstr(w->transl, t) != nullptr;
}

bool transl_empty(const in_word* w) { return !w || !w->transl || w->transl[0] == '\0'; }

void set_translation(in_word* w, const char* text) {
  if (w) set_transl(w, text);
}

void prefix_add(in_word* w, const char* prefix) {
  if (w) insfst(w->outprefix, prefix, sizeof w->outprefix);
}

int first_class_or_last(const RuleMatch& m, int from, unsigned char c) {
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
  if (a > b) std::swap(a, b);
  change_wrd(p.queue, p.words, p.classes, static_cast<int16_t>(a), static_cast<int16_t>(b));
}

}  // namespace sl::parser
