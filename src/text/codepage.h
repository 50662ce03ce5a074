// Code pages: byte and string converters between the internal OEM code pages (850 Latin, 866
// Cyrillic) and Windows 1252/1251 ("ANSI"), KOI8-R, ISO 8859-5 and Mac Cyrillic; German and Russian
// special letters; first-letter comparison for dictionary order; script detection.
//
// A byte that no rule of a converter maps passes unchanged. Converters whose source is ANSI first
// fold the typographic quotes and dashes to ASCII; converters to ANSI whose source may hold OEM
// box-drawing characters fold those to '+', ':', '-' and '=' when no letter matched.
#pragma once

#include <cstddef>

extern "C" {

// Byte converters.
unsigned char _ruansitooem(unsigned char c);  // 1251 -> 866
unsigned char _ruoemtoansi(unsigned char c);  // 866 -> 1251
unsigned char _ansitooem(unsigned char c);    // 1252 -> 850
unsigned char _oemtoansi(unsigned char c);    // 850 -> 1252
unsigned char _mactooem(unsigned char c);     // Mac Cyrillic -> 866
unsigned char _oemtomac(unsigned char c);     // 866 -> Mac Cyrillic
unsigned char _ansitokoi8(unsigned char c);   // 1251 -> KOI8-R
unsigned char _koi8toansi(unsigned char c);   // KOI8-R -> 1251
unsigned char _oemtokoi8(unsigned char c);    // 866 -> KOI8-R
unsigned char _koi8tooem(unsigned char c);    // KOI8-R -> 866
unsigned char _ansitoiso(unsigned char c);    // 1251 -> ISO 8859-5
unsigned char _isotoansi(unsigned char c);    // ISO 8859-5 -> 1251
unsigned char _oemtoiso(unsigned char c);     // 866 -> ISO 8859-5
unsigned char _isotooem(unsigned char c);     // ISO 8859-5 -> 866

// String converters: convert src byte by byte up to its NUL into dst (which may be src itself,
// and must hold strlen(src) + 1 bytes), end dst with a NUL and return a pointer to that NUL.
// A null src or dst writes nothing and returns dst.
char* strruansitooem(const char* src, char* dst);
char* strruoemtoansi(const char* src, char* dst);
char* stransitooem(const char* src, char* dst);
char* stroemtoansi(const char* src, char* dst);
char* strmactooem(const char* src, char* dst);
char* strrumactooem(const char* src, char* dst);
char* stroemtomac(const char* src, char* dst);
char* strruoemtomac(const char* src, char* dst);
char* stransitokoi8(const char* src, char* dst);
char* strkoi8toansi(const char* src, char* dst);
char* stroemtokoi8(const char* src, char* dst);
char* strkoi8tooem(const char* src, char* dst);
char* stransitoiso(const char* src, char* dst);
char* strisotoansi(const char* src, char* dst);
char* stroemtoiso(const char* src, char* dst);
char* strisotooem(const char* src, char* dst);

// The internal code selector: 0 (OEM) for the life of the process.
short sl_codr_get_internal_code(void);

// In place: every small yo becomes small ye (OEM 0xF1 -> 0xA5; 1251 0xB8 -> 0xE5). Returns text.
char* sl_codr_oem_ee(char* text);
char* sl_codr_ansi_ee(char* text);

// Copy src into dst (dst_size bytes, not overlapping src), spelling out a ligature as two letters:
// OEM sharp s (0xE1) and 1252 sharp s (0xDF) as "ss", 1252 oe (0x9C) as "oe". dst always ends
// with a NUL when dst_size > 0; copying stops before a byte or letter pair that would not fit.
// Returns the number of ligatures written.
short sl_codr_oem_ss(const char* src, char* dst, size_t dst_size);
short sl_codr_ansi_ss(const char* src, char* dst, size_t dst_size);
short sl_codr_ansi_oe(const char* src, char* dst, size_t dst_size);

// German text only (sl_codr_is_language(lang, "DE")): copies src to dst, turning a letter of
// "aAoOuU" followed by a double quote into its OEM umlaut (the quote is dropped) and "Ss" into
// the OEM sharp s. The result is never longer than src; dst may be src. Returns a pointer to
// dst's NUL, or null (nothing written) for a null argument or another language.
char* sl_codr_create_spec_chars(char* dst, const char* src, const char* lang);

// Non-zero (code's first character) when the language code answers for lang, both compared
// ignoring case: equal codes, or both beginning with "EN", or both with "DE"; otherwise 0 when
// either begins with "RU", else non-zero (every other language matches every other). Null or
// empty gives 0.
short sl_codr_is_language(const char* code, const char* lang);

// The byte itself when it is a special letter of the language, else 0 (also for NUL or a null
// code). A code beginning with "RU" is Russian: small yo (0xF1) is special. Any other code counts
// as German, as sl_codr_is_language(lang, "DE") has it: the OEM umlauts and sharp s are special.
unsigned char sl_codr_is_spec_char(unsigned char c, const char* lang);

// The letter a special letter is sorted with, languages as for sl_codr_is_spec_char: Russian
// small yo -> small ye; German a/A/umlauts -> a, o/O/umlauts -> o, u/U/umlauts -> u, s/S/sharp
// s -> s. Any other byte, and any byte for a null or empty code, is returned as it is.
unsigned char sl_codr_base_member(unsigned char c, const char* lang);

// Signed difference of the first bytes of a and b for dictionary order, umlaut-aware.
short sl_codr_accompare(const char* a, const char* b, const char* lang);

// As sl_codr_accompare but by base letters; when *tie is 0 it receives the alphabet-index
// difference of the two first bytes, so words equal up to umlauts can be ordered afterwards.
// A null tie is allowed.
short sl_codr_taccompare(const char* a, const char* b, const char* lang, short* tie);

// Script detection on OEM text. -1: not Russian (or undecided), 0: Latin wins, n > 0: the count of
// Russian letters (at most 32767). lang may be null.
short sl_codr_is_buf_ru_language(const char* buf, unsigned short max_len, const char* lang);
short sl_word_is_rus_language(const char* word, const char* lang);

// Mixed-script conversion of a dictionary line; dst may be src. Returns a pointer to dst's NUL.
char* strdicansitooem(const char* src, char* dst, const char* lang);
char* strdicoemtoansi(const char* src, char* dst, const char* lang);

}  // extern "C"
