// What the hand-written cases of the rule passes say about words: tests and settings of grammar
// and semantic bits, classes and texts, and for the later passes the words of a match by their
// place, searches inside the match and the word moves. Every helper takes a missing word (null)
// quietly: a test on it fails and a change to it does nothing.
#pragma once

#include <cstdint>

#include "parser/rule_loop.h"
#include "words/in_word.h"

namespace sl::parser {

// ---- Bits of the grammar words and the semantic masks ---------------------------------------

inline bool has_egram(const in_word* w, int word, int bit) {
  return w && ((w->egram[word] >> bit) & 1u) != 0;
}
inline void set_egram(in_word* w, int word, int bit) {
  if (w) w->egram[word] |= 1u << bit;
}
inline void clear_egram(in_word* w, int word, int bit) {
  if (w) w->egram[word] &= ~(1u << bit);
}
// Bits lo..hi of a grammar word read as an unsigned number (0 for a missing word).
inline uint32_t egram_field(const in_word* w, int word, int lo, int hi) {
  if (!w) return 0;
  const uint32_t width = static_cast<uint32_t>(hi - lo + 1);
  return (w->egram[word] >> lo) & ((1u << width) - 1u);
}
inline void set_egram_field(in_word* w, int word, int lo, int hi, uint32_t value) {
  if (!w) return;
  const uint32_t width = static_cast<uint32_t>(hi - lo + 1);
  const uint32_t mask = ((1u << width) - 1u) << lo;
  w->egram[word] = (w->egram[word] & ~mask) | ((value << lo) & mask);
}
// Bits 11-18 of grammar word 5: a class code byte the dictionary gives a word.
inline uint8_t egram_class(const in_word* w) {
  return static_cast<uint8_t>(egram_field(w, 5, 11, 18));
}
// The later passes read the same byte as the word's case value.
inline unsigned case_value(const in_word* w) { return egram_class(w); }

inline bool has_rgram(const in_word* w, int word, int bit) {
  return w && ((w->rgram[word] >> bit) & 1u) != 0;
}
inline void set_rgram(in_word* w, int word, int bit) {
  if (w) w->rgram[word] |= 1u << bit;
}

// Bits of the first semantic mask word.
inline bool has_sem(const in_word* w, int bit) { return w && ((w->semmask[0] >> bit) & 1u) != 0; }
inline void set_sem(in_word* w, int bit) {
  if (w) w->semmask[0] |= 1u << bit;
}
inline void clear_sem(in_word* w, int bit) {
  if (w) w->semmask[0] &= ~(1u << bit);
}

// ---- Classes -------------------------------------------------------------------------------

inline bool is(const in_word* w, uint8_t c) { return w && w->wclass == c; }
// Whether the word's class is one of `codes`.
bool is_one_of(const in_word* w, const char* codes);
// Writes the class into the record; the class string follows at the next rebuild.
inline void to(in_word* w, uint8_t c) {
  if (w) w->wclass = c;
}
// The word takes its `prevclass` as class.
inline void back_to_prevclass(in_word* w) {
  if (w) w->wclass = w->prevclass;
}

// ---- Texts ---------------------------------------------------------------------------------

// The word's source text equals `t` without regard to case.
bool text_is(const in_word* w, const char* t);
// The word's source text ends in `ending`, ASCII letters without regard to case.
bool text_ends(const in_word* w, const char* ending);
// A noun whose source text ends in "s" (in either case) and whose entry says nothing against a
// plural. A translation that already ends in "s" is written as the plural it is: taking the
// word as plural as well would give it a second ending.
bool looks_plural(const in_word* w);
// The translation text holds the character, or the text.
bool transl_holds(const in_word* w, char c);
bool transl_holds(const in_word* w, const char* t);
bool transl_empty(const in_word* w);
// Replaces the translation text, cut to the room left in the word's own buffer.
void set_translation(in_word* w, const char* t);
void empty_translation(in_word* w);
// Puts text in front of the word's output prefix.
void prefix_add(in_word* w, const char* t);
// Marks a comma, or a word or delimiter taken for one, as one of a pair around a phrase
// (`subkind` '='). The sub-kind of a delimiter also says that the source had a blank before it;
// that blank moves to the text written before the record, so that the mark does not glue it on.
void mark_enclosing(in_word* w);

// ---- The words of a match (later passes) ---------------------------------------------------

inline in_word* first_of(const RuleMatch& m) { return m.word(m.first); }
inline in_word* second_of(const RuleMatch& m) { return m.word(m.first + 1); }
inline in_word* third_of(const RuleMatch& m) { return m.word(m.first + 2); }
inline in_word* last_of(const RuleMatch& m) { return m.word(m.last); }
inline in_word* before_last_of(const RuleMatch& m) { return m.word(m.last - 1); }
inline in_word* after_last_of(const RuleMatch& m) { return m.word(m.last + 1); }
// The word after w in the sentence queue, which still holds words blanked since the last
// rebuild.
inline in_word* after_in_sentence(const in_word* w) { return w ? next_word(w) : nullptr; }

// ---- Searches inside a match ----------------------------------------------------------------

// The first word of class c from index `from` short of the match's last word, else the last
// word ("short of last, else last").
int first_class_or_last(const RuleMatch& m, int from, unsigned char c);
// The first word of class c from `from` up to the last word; -1 when there is none.
int first_class_up_to_last(const RuleMatch& m, int from, unsigned char c);
// The last word of class c searching back from `from` down to `down_to`; -1 when there is none.
int last_class_back(const RuleMatch& m, int from, int down_to, unsigned char c);

// ---- Array and sentence edits ---------------------------------------------------------------

inline void rebuild(const RuleMatch& m) { m.parser.BuildMainArray(); }
// Rebuilds, then goes on after the match.
inline RuleStep rebuilt(const RuleMatch& m) {
  rebuild(m);
  return RuleStep::after_last();
}
// The row's codes when the condition holds; otherwise nothing, and the scan goes on after the
// match.
inline RuleStep codes_if(bool condition) {
  return condition ? RuleStep::codes() : RuleStep::after_last();
}
// Moves `len` words at `start` in front of the word at `dest` (queue and array); the count the
// move gives back becomes the word count.
void move_words(const RuleMatch& m, int dest, int start, int len);
// Two words change places in the queue and the array.
void swap_words(const RuleMatch& m, int a, int b);

}  // namespace sl::parser
