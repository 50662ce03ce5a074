// Collected-word lists: the application object can gather words met during translation
// (list 0 untranslated words, 1 new words, 2 words with a category letter; 5 lists in all).
// Each distinct text is kept once.
#pragma once

#include <cstdint>

#include "words/word_host.h"

extern "C" {

// Put `text` in list `list`. Returns 1 when the text is (now) in the list; 0 for a list
// number outside 0-4, a list without an array, a null or empty text, a full list, or no
// memory for the copy.
int16_t save_collected(WordHost* engine, int16_t list, const char* text);

// Linear search by text; a new text is appended with mark 1 and its own copy. Returns 1, or
// 0 when the list is full or the copy cannot be made.
int16_t add_collected(WordHost* engine, int16_t list, const char* text);

// Plain byte comparison of two collected_entry texts (qsort style).
int cmp_collected(const void* a, const void* b);

// Collect `text` in list 0. A category other than 0, 'W' and 'w' must occur in the selection
// string (settings field 5481) unless that string is empty or "all"; otherwise 0.
int16_t save_entry(WordHost* engine, const char* text, uint8_t category);

// With word collection on (settings field 282), collect "<text>*" in list 1. Returns 0.
int16_t save_new(WordHost* engine, const char* text);

// With word collection on and a language pair not beginning with 'R', collect
// "<text>*<category>" in list 2. Returns 0.
int16_t save_rus(WordHost* engine, const char* text, uint8_t category);

// Release the texts of a list's entries and empty it; the entry array stays with its owner.
void free_collected(collected_list* list);

}  // extern "C"
