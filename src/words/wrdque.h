// Creating, copying, freeing and reordering word records in a sentence queue.
//
// The parser sees a sentence through two views kept in step with the queue: a word array
// (records in queue order, ended by a null entry) and a class string (one `wclass` byte per
// record, NUL-terminated). Position 0 of both is the opening frame record. Both views hold up
// to kMaxViewWords entries plus the terminator; n below is the class string's length.
#pragma once

#include <cstdint>

#include "words/in_word.h"
#include "words/que.h"
#include "words/word_host.h"

inline constexpr int kMaxViewWords = 512;  // records listed by copysynw; views hold 513

extern "C" {

// New zero-filled word record: kind 'W', wclass and codestr[0] = category, hashno -1, transl
// = tbuf. Without a text it is returned unqueued. Categories '?', '#' and 'H' keep the text
// in `text` (a text of 79 or more characters is cut to 79 and becomes '#'); other categories
// keep it in `tbuf`, cut to 254 characters. Queued with enque when q is given. Null when
// memory is short.
in_word* enque_word(QUE* q, uint8_t category, const char* text);

// New delimiter record: kind 'D', wclass, codestr[0] and text[0] = ch, subkind, textlen 1,
// transl = tbuf; queued with enque when q is given. Null when memory is short.
in_word* enque_dlm(QUE* q, uint8_t ch, uint8_t subkind);

// Copy of `src` with `text` (cut to 254 characters) as its translation, label prefix stepped
// over (Cyrillic labels; `enque_word2r` Latin ones), `altindex` = index. The copy owns none
// of the source's buffers; it belongs on the source's altchain and is released with it.
// Not queued. Null when memory is short.
in_word* enque_word2(WordHost* engine, in_word* src, const char* text, int16_t index);
in_word* enque_word2r(WordHost* engine, in_word* src, const char* text, int16_t index);

int16_t in_wordlex();

// System-wide word limit (512 at start); nothing reads it.
uint16_t sl_wrds_get_max_words();
uint16_t sl_wrds_set_max_words(uint16_t value);

// Release everything the record owns (altchain records with their buf2, rules, model nodes,
// lower, buf2, buf1, extra, buf3, the texts of alts and alts), each pointer set to null.
// The record itself is not freed.
void free_wrd(in_word* w);
// Release rules, the model nodes and lower.
void clrwque(in_word* w);
// Release the altchain records with their buf2, and buf2.
void free_mm(in_word* w);
// Release the rules of every record of the queue.
void clrmque(QUE* q);
// Free every record's own block (nothing it owns) and empty the queue.
void clrque(QUE* q);
// free_wrd and free every record, and empty the queue.
void clrtrans(QUE* q);

// Rebuild both views from the queue. Records of class blank are unlinked and released,
// with their members. Returns the number of records listed (at most kMaxViewWords).
int16_t copysynw(QUE* q, in_word** words, char* classes);

// Exchange the records at positions i and j (either order, both in 1 .. n-1 and different) in
// the queue, the array and the class string; the views are not rebuilt. Other positions change
// nothing. Returns n.
int16_t change_wrd(QUE* q, in_word** words, char* classes, int16_t i, int16_t j);

// Exchange a and b in a chain linked through `next`; pa precedes a, pb precedes b, and a
// comes before b. The caller keeps the queue's tail.
void swab1(in_word* pa, in_word* a, in_word* pb, in_word* b);

// Length 1: change_wrd. Otherwise exchange the spans of `len` records at i and j when
// 1 <= i, i + len - 1 < j and j + len - 1 < n, and rebuild the views either way.
int16_t change_seg(QUE* q, in_word** words, char* classes, int16_t i, int16_t j, int16_t len);

// Move the span of `len` records at s in front of the record at d, when 1 <= d, s, the span
// lies inside the views and d lies outside it; then rebuild the views.
int16_t move_seg(QUE* q, in_word** words, char* classes, int16_t d, int16_t s, int16_t len);

// Link `rec` in front of the record at position p when 1 < p < n; then rebuild the views.
int16_t insert_wrd(QUE* q, in_word** words, char* classes, in_word* rec, int16_t p);

// AND of the first semantic mask words of a and b; 0 when either is null.
uint32_t wrdsemcmp(const in_word* a, const in_word* b);

}  // extern "C"
