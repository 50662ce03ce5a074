// Semantic labels: short names followed by ')' at the start of a translation ("med)",
// "tech)"). Each known label owns one bit of a 32-bit label mask, handed out by the label
// tables of the application object.
#pragma once

#include <cstdint>

#include "words/in_word.h"
#include "words/que.h"
#include "words/word_host.h"

extern "C" {

// Find `name` in table `table` (0 or 1). Found: its use count grows by one and a non-zero
// `mask` replaces its bit. Not found: with `lookup_only` nothing changes; a full table (32
// labels) or a table without an array adds nothing; otherwise the label is appended with
// the given mask, or with bit (labelid - 1) when `mask` is 0. Returns the label number, or 0.
// Names are compared on their first 8 characters.
int16_t add_tab(WordHost* engine, int16_t table, const char* name, uint32_t mask,
                int16_t lookup_only);

// Mask bit of `name`: taken from table 0 (added there unless `lookup_only`), then added to or
// counted in table 1 with that bit when table 1 has an array; the result is table 1's bit
// then. Names shorter than 2 characters, and names that got no bit in table 0, give 0.
uint32_t GetLabMask(WordHost* engine, const char* name, int16_t lookup_only);

// Label number of `name` in the table (counting a use), 0 when absent or shorter than 2.
int16_t get_tab_id(WordHost* engine, int16_t table, const char* name);

// Number of the first label, from label number `start` on, whose bit shares a bit with
// `mask`; 0 when none.
int16_t find_tab_mask(WordHost* engine, int16_t table, int16_t start, uint32_t mask);

// 1 when `name` is in subject list 1; otherwise 0 when subject list 2 is empty or holds the
// name, else 1.
int16_t is_subject_label(WordHost* engine, const char* name);

// Number of labels in table `table` of the current application object.
int16_t print_tab(int16_t table);
// Sort table `table` of the current application object by use count, highest first (stable).
// Returns the number of labels.
int16_t srt_tab(int16_t table);

// Step over the labels at the start of a translation. Cyrillic variants accept Cyrillic
// letters and digits in a name, the `r` variants Latin letters and digits. While labels are
// in use (settings field 4746) and `mask` is given, the labels' bits are ORed into *mask.
// The word variants also move the word's `transl` behind the last label. Returns the
// position behind the last label (the text itself when there is none).
char* skipsem(WordHost* engine, in_word* word, uint32_t* mask, int16_t lookup_only);
char* skipsems(WordHost* engine, char* text, uint32_t* mask, int16_t lookup_only);
char* skipsemr(WordHost* engine, in_word* word, uint32_t* mask, int16_t lookup_only);
char* skipsemsr(WordHost* engine, char* text, uint32_t* mask, int16_t lookup_only);

// Position in `text` of the first label of the current application object's sentence table
// (or, when that is empty, its text table) that occurs in it followed by ')'; `text` itself
// when none does. A hit counts a use of that label in the text table.
char* sem_parse(char* text);

// Move the meaning found at `found` (a position inside word->transl) to the front of the
// word's translation; the rest follows after ';'. The result, cut to the size of `tbuf`,
// becomes the word's `tbuf` and `transl`. Returns 0. `get_sem1` skips Cyrillic labels,
// `get_sem1r` Latin ones.
int16_t get_sem1(WordHost* engine, char* found, in_word* word);
int16_t get_sem1r(WordHost* engine, char* found, in_word* word);

// OR the label masks of the sentence's labelled words into *mask, unless the sentence has
// no labelled word without `maskflag` and fewer than two labelled words in all.
void SetWordLabelMask(QUE* sentence, uint32_t* mask);

// Comparators over label_record (qsort style): by name; by use count, highest first; 0 when
// the two masks share a bit.
int cmp_tab_name(const void* a, const void* b);
int cmp_tab_count(const void* a, const void* b);
int cmp_tab_mask(const void* a, const void* b);

}  // extern "C"
