// Comparisons of OEM text that know the accented Latin and the Cyrillic letters, vowel tests and
// the fixed letter classes of the morphology and word-form rules.
//
// Comparisons return the signed difference of the first differing (folded) bytes, taken as
// unsigned, and 0 for equal texts. A null text compares as an empty one. A language code whose
// first character is 'R' selects the Russian rules; any other code is compared by base letters
// (German umlauts and sharp s fold onto a, o, u and s).
#pragma once

#include <cstddef>

extern "C" {

// Walk both texts; a differing pair of OEM Latin letters compares by their upper-case forms and
// goes on when these agree; a differing pair with a non-letter ends the walk. The result is the
// difference of the bytes where the walk ended.
short stroemicmp(const char* a, const char* b);
// At most n pairs of upper-case forms; stops at a's NUL or the first difference (0 for n = 0).
short stroemnicmp(const char* a, const char* b, size_t n);
// Russian: plain byte comparison giving -1, 0 or 1. Otherwise as stroemicmp by base letters,
// without case folding.
short stroemacmp(const char* a, const char* b, const char* lang);
// Russian: strruoemicmp. Otherwise as stroemacmp by upper-case forms of the base letters.
short stroemaicmp(const char* a, const char* b, const char* lang);
// Russian: plain comparison of at most n bytes. Otherwise at most n pairs of base letters.
short stroemancmp(const char* a, const char* b, size_t n, const char* lang);
// Russian: strruoemnicmp. Otherwise as stroemancmp by upper-case forms of the base letters.
short stroemanicmp(const char* a, const char* b, size_t n, const char* lang);
// As stroemicmp and stroemnicmp with the OEM Cyrillic letters and their case.
short strruoemicmp(const char* a, const char* b);
short strruoemnicmp(const char* a, const char* b, size_t n);

// Position (1-12) of c in "aeiouyAEIOUY"; 0 when it is not there.
short isvowel(unsigned char c);
// 1 for an OEM Russian a, ie, i, o, u or yeru in either case; else 0.
short isrvowel(unsigned char c);

// Letter classes. Get* return the class as a NUL-terminated string (OEM codes); Is* return c
// when it belongs to the class, else 0 (NUL never belongs).
const char* GetEnVowel(void);
const char* GetEnConsonant(void);
const char* GetDeVowel(void);
const char* GetDeConsonant(void);
const char* GetRuVowel(void);
const char* GetRuConsonant(void);
unsigned char IsEnVowel(unsigned char c);
unsigned char IsEnConsonant(unsigned char c);
unsigned char IsDeVowel(unsigned char c);
unsigned char IsDeConsonant(unsigned char c);
unsigned char IsRuVowel(unsigned char c);
unsigned char IsRuConsonant(unsigned char c);
unsigned char IsRuVoicedConsonant(unsigned char c);
unsigned char IsRuVoiceLessConsonant(unsigned char c);
// A Russian voiced consonant becomes its voiceless partner and the other way round; any other
// byte comes back unchanged.
unsigned char ToRuVoiceLessConsonant(unsigned char c);
unsigned char ToRuVoicedConsonant(unsigned char c);

}  // extern "C"
