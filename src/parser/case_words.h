// What the hand-written cases of the later passes say about words: the words of a match by
// their place, tests and settings of grammar and semantic bits, class changes, searches inside
// the match and the word moves. Every helper takes a missing word (null) quietly: a test on it
// fails and a change to it does nothing.
#pragma once

#include <cstdint>

#include "parser/rule_loop.h"
#include "words/in_word.h"

namespace sl::parser {

// ---- The words of a match ----------------------------------------------------------------------

inline in_word* first_of(const RuleMatch& m) { return m.word(m.first); }
inline in_word* second_of(const RuleMatch& m) { return m.word(m.first + 1); }
inline in_word* third_of(const RuleMatch& m) { return m.word(m.first + 2); }
inline in_word* last_of(const RuleMatch& m) { return m.word(m.last); }
inline in_word* before_last_of(const RuleMatch& m) { return m.word(m.last - 1); }
inline in_word* after_last_of(const RuleMatch& m) { return m.word(m.last + 1); }
// The word after w in the sentence queue, which still holds words blanked since the last
// rebuild.
inline in_word* after_in_sentence(const in_word* w) { return w ? next_word(w) : nullptr; }

// ---- Bits ---------------------------------------------------------------------------------------

inline bool has_egram(const in_word* w, int k, int bit) { return w && ((w->egram[k] >> bit) & 1u); }
inline bool has_rgram(const in_word* w, int k, int bit) { return w && ((w->rgram[k] >> bit) & 1u); }
// Bits of the first semantic mask word.
inline bool has_sem(const in_word* w, int bit) { return w && ((w->semmask[0] >> bit) & 1u); }
inline void set_egram(in_word* w, int k, int bit) {
  if (w) w->egram[k] |= 1u << bit;
}
inline void clear_egram(in_word* w, int k, int bit) {
  if (w) w->egram[k] &= ~(1u << bit);
}
inline void set_rgram(in_word* w, int k, int bit) {
  if (w) w->rgram[k] |= 1u << bit;
}
inline void set_sem(in_word* w, int bit) {
  if (w) w->semmask[0] |= 1u << bit;
}
// Replaces the six bits 24-29 of a grammar word (a governed case) with `value`.
inline void set_case_field(uint32_t& word, uint32_t value) {
  constexpr uint32_t kField = 0x3Fu << 24;
  word = (word & ~kField) | (value & kField);
}
// The case value of a word (bits 11-18 of `egram` word 5) and its preposition number (bits 0-4
// of `egram` word 6).
inline unsigned case_value(const in_word* w) { return w ? (w->egram[5] >> 11) & 0xFFu : 0; }
inline unsigned preposition_number(const in_word* w) { return w ? w->egram[6] & 0x1Fu : 0; }

// ---- Classes -----------------------------------------------------------------------------------

inline bool is(const in_word* w, unsigned char c) { return w && w->wclass == c; }
// True when the word's class is one of `codes`.
bool is_one_of(const in_word* w, const char* codes);
// The word's class becomes c; `prevclass` and the class string are left alone (the next
// rebuild brings the class string up to date).
inline void to(in_word* w, unsigned char c) {
  if (w) w->wclass = c;
}
// The word takes its `prevclass` as class.
inline void back_to_prevclass(in_word* w) {
  if (w) w->wclass = w->prevclass;
}

// ---- Texts -------------------------------------------------------------------------------------

// The word's text equals t without regard to case.
bool text_is(const in_word* w, const char* t);
// The word's text ends in `ending`.
bool text_ends(const in_word* w, const char* ending);
// The word's translation holds t.
bool transl_holds(const in_word* w, const char* t);
bool transl_empty(const in_word* w);
// Replaces the translation (an empty text empties it).
void set_translation(in_word* w, const char* text);
// Puts `prefix` in front of the text the composer writes before the word.
void prefix_add(in_word* w, const char* prefix);

// ---- Searches inside a match --------------------------------------------------------------------

// The first word of class c from index `from` short of the match's last word, else the last
// word ("short of last, else last").
int first_class_or_last(const RuleMatch& m, int from, unsigned char c);
// The first word of class c from `from` up to the last word; -1 when there is none.
int first_class_up_to_last(const RuleMatch& m, int from, unsigned char c);
// The last word of class c searching back from `from` down to `down_to`; -1 when there is none.
int last_class_back(const RuleMatch& m, int from, int down_to, unsigned char c);

// ---- Array and sentence edits -------------------------------------------------------------------

inline void rebuild(const RuleMatch& m) { m.parser.BuildMainArray(); }
// Moves `len` words at `start` in front of the word at `dest` (queue and array); the count the
// move gives back becomes the word count.
void move_words(const RuleMatch& m, int dest, int start, int len);
// Two words change places in the queue and the array.
void swap_words(const RuleMatch& m, int a, int b);

}  // namespace sl::parser
