// Entry interpretation: the translation text of a dictionary entry carries, besides the target
// words, a class letter in front of each target word, grammar codes in brackets, semantic code
// letters and part markers. These functions turn that text into word-record fields.
//
// Two directions: `er_` functions read an entry whose source side is English and whose target
// text is Cyrillic; `re_` functions read an entry whose target side is English.
//
// Every scan that steps over a brace or bracket group stops at the end of the text when the
// group is not closed; a code character that takes an argument never steps past the end.
#pragma once

#include <cstdint>

#include "words/in_word.h"

extern "C" {

// Read one grammar code, from `text` to the first NUL, ']' or '\' (a ']' or '\' is stepped
// over, a NUL is not); a '|' stops the code and its position is returned. Code letters are read
// in the table of the current class (starting as `cls`, changed by '=' and a letter) and
// set bits of `gram` (7 words); the part of speech `*pos` becomes the current class at every
// code letter. "%" starts semantic letters into `sem` (2 words; may be null). '&' and a Latin
// letter (and a digit) fill pair[0] (and pair[1]); pos and pair may be null.
char* get_rgramc(char* text, uint8_t* pos, uint32_t* gram, uint32_t* sem, uint8_t cls,
                 uint8_t* pair);

// OR the semantic letters up to NUL, ']' or '\' into `sem` (may be null); other characters
// are skipped. Returns the position of the stop.
char* get_semantics(char* text, uint32_t* sem);

// Grammar of an entry whose target is English. Mode 1: skip a leading '[', read into
// epos/egram and derive features (re_set_egram). Modes 0 and 2: read into rpos/rgram, and a
// '|' part behind it into epos/egram, then re_set_rgram. Other modes: `text` unchanged.
char* re_get_wgram(int16_t mode, char* text, in_word* w, uint8_t cls);

// Grammar of an entry whose source is English. Mode 0: read into rpos/rgram, then
// er_set_rgram. Modes 1 and 3: read into epos/egram (mode 3: a '|' part into rpos/rgram),
// then er_set_egram. Other modes: `text` unchanged.
char* er_get_wgram(int16_t mode, char* text, in_word* w, uint8_t cls);

// '[': re_get_wgram mode 1 with the word's class; otherwise a word of class 'S' gets P = 3.
char* re_get_egram_gt(char* text, in_word* w);

// '[': er_get_wgram mode 0 with the word's class; otherwise by class: 'P' reads a run of case
// letters into C, 'S' sets P = 3, 'n' sets N = 1 and class 'N'.
char* er_get_rgram_gt(char* text, in_word* w);

// Feature derivation: copy grammar words into the feature bytes by class letter `cls`.
// re_set_rgram reads rgram (the fullest rule set); re_set_egram reads egram and, for a word
// whose state is above 4, appends `rest` (the text after the code) to the translation,
// preceded by "1" unless it begins with a digit. er_set_rgram and er_set_egram are the
// members of the other direction. The verb rules read the given grammar words.
void re_set_rgram(in_word* w, uint8_t cls);
void re_set_egram(in_word* w, uint8_t cls, const char* rest);
void er_set_rgram(in_word* w, uint8_t cls);
void er_set_egram(in_word* w, uint8_t cls);
void re_set_vgram(in_word* w, const uint32_t* gram);
void er_set_vgram(in_word* w, const uint32_t* gram);

// Expand the word's translation (English target) into target-word records: the first part
// stays with `w`, every further part becomes a record of its class (state 3, marker 'w',
// grammar read with re_get_egram_gt) linked behind the record before it. The translation is
// cut in place (it must be writable, as `tbuf` is). `w` and its chain must stand in their
// queue before the queue's last record (a sentence always ends with its frame record).
// Returns the word's class, or 0 when a record could not be made (the chain made so far stays,
// its last record gets state 255). `word` is not used.
uint8_t get_tran_wcr(const char* word, in_word* w);

// The same for Cyrillic target text: parts end at Latin letters, blanks, '#' and '&'; target
// records are numbered in `id` and records of an earlier expansion are reused or released.
uint8_t get_tran_wc(const char* word, in_word* w);

// End of the current part: the first blank, '#', Latin or Cyrillic capital, stepping over
// brace and bracket groups.
char* GetNextPart(char* text);

// From the second character on, find the first NUL, ']', '\', '%' or "C:"; keep a copy of the
// text up to there in w->buf3 (replacing an earlier one; none when memory is short). Returns
// the position of the stop, or null when it is the end of the text.
char* GetInf(char* text, in_word* w);

// Extension code: up to 6 characters copied into codestr behind its class letter (stopping
// at NUL, '[', '{', ']', '=', '%', blank, '\' or a Cyrillic small letter), then one blank is
// stepped over. A text whose third character is 'W' while the second is not, and a code of 7
// or more characters (codestr keeps its class letter only), leave `text` unchanged. Text right
// behind an entry's class letter is read as such a code, which is why dictionaries put a blank
// or a '[' after the class letter ("head*N Nhouse", "head*N[M]Nman").
char* GetExtSyn(char* text, in_word* w);

// Behind the first character of `sep` where `sep` occurs in `text`; otherwise the first
// character equal to sep[0] or a Latin or Cyrillic capital, stepping over brace and bracket
// groups; null when there is none.
char* get_equ(char* text, const char* sep);

// 'E', 'G', 'V', 'Z', 'e', 'g', 'v' give 'V'; other classes are returned unchanged.
uint8_t xv_syn(uint8_t cls);

}  // extern "C"
