// Character classes and case for the system's single-byte encodings: plain ASCII, Latin in the
// OEM code page (internal) and in the ANSI code page, Cyrillic in both; alphabet indices of the
// dictionary letter order; punctuation tests.
//
// Every single-byte function takes the byte as unsigned char (never hand it a negative char)
// and returns 1/0 or the mapped byte. The ASCII family takes an int and looks at its low
// 8 bits only; nothing above 0x7F ever qualifies there, whatever the locale. String functions
// work in place, stop at the NUL, return their argument and give back a null argument as is.
#pragma once

namespace sl {

// Code-page selector of the selector-driven tests; any other value means plain ASCII rules.
inline constexpr short kSelectOem = 0;   // OEM code pages (internal text)
inline constexpr short kSelectAnsi = 1;  // Windows code pages

}  // namespace sl

extern "C" {

// ASCII family.
short _isupper(int c);
short _islower(int c);
short _isalpha(int c);
short _isdigit(int c);
short _isalnum(int c);
short _isxdigit(int c);
short _isspace(int c);
short _iscntrl(int c);
// The letter of the other case when the low 8 bits are an ASCII letter, else c unchanged.
int __toupper(int c);
int __tolower(int c);
char* __strlwr(char* s);
char* __strupr(char* s);

// Latin letters by the case-pair table of the code page (A-Z and a-z always count).
short isoemupper(unsigned char c);
short isoemlower(unsigned char c);
short isoemalpha(unsigned char c);
short isoemalnum(unsigned char c);
short isansiupper(unsigned char c);
short isansilower(unsigned char c);
short isansialpha(unsigned char c);
short isansialnum(unsigned char c);
unsigned char tooemupper(unsigned char c);
unsigned char tooemlower(unsigned char c);
// ANSI Latin case by the arithmetic of the Windows Latin code page.
unsigned char toansiupper(unsigned char c);
unsigned char toansilower(unsigned char c);

// Cyrillic letters by ranges. The OEM case maps touch Cyrillic letters only; the ANSI ones
// also map ASCII letters.
short isruoemupper(unsigned char c);
short isruoemlower(unsigned char c);
short isruoemalpha(unsigned char c);
short isruoemalnum(unsigned char c);
short isruansiupper(unsigned char c);
short isruansilower(unsigned char c);
short isruansialpha(unsigned char c);
short isruansialnum(unsigned char c);
unsigned char toruoemupper(unsigned char c);
unsigned char toruoemlower(unsigned char c);
unsigned char toruansiupper(unsigned char c);
unsigned char toruansilower(unsigned char c);

// String case in place.
char* stroemlwr(char* s);
char* stroemupr(char* s);
char* stransilwr(char* s);
char* stransiupr(char* s);
char* strruoemlwr(char* s);
char* strruoemupr(char* s);
char* strruansilwr(char* s);
char* strruansiupr(char* s);

// Alphabet indices of the dictionary letter order.
// Index 0-42 in the 43-letter OEM Latin alphabet; 43 when c is not one of its letters.
short lat_oem_abc_index(unsigned char c);
// The letter at index 0-42; 0 for any other index.
unsigned char lat_oem_index_abc(short index);
// Index 0-31 of an OEM Russian lower-case letter (yo excluded); 32 for anything else.
short ru_oem_abc_index(unsigned char c);
// The OEM Russian lower-case letter at index 0-31; 0 for any other index.
unsigned char ru_oem_index_abc(short index);

// Letter tests by selector and language code: selector 0 uses the OEM test, 1 the ANSI test,
// each the Cyrillic one when the language is Russian and the Latin one otherwise; any other
// selector uses the ASCII test. A null language counts as not Russian.
short ischalpha(unsigned char c, const char* language, short selector);
short ischupper(unsigned char c, const char* language, short selector);
short ischlower(unsigned char c, const char* language, short selector);
short IsUCharAlpha(unsigned char c, const char* language, short selector);

// Punctuation tests. Selector 1 adds the typographic forms of the Windows Latin code page.
short iscomma(unsigned char c, short selector);
short isdash(unsigned char c, short selector);
short isapostrophe(unsigned char c, short selector);
short isqmark(unsigned char c, short selector);
// Any byte that is neither an ASCII letter or digit nor a Cyrillic letter of the selector's
// code page (ANSI for selector 1, OEM otherwise): blanks, controls and accented Latin letters
// all count as punctuation.
short ischpunct(unsigned char c, short selector);

// The punctuation tests with the source-text selector (sl_codr_get_internal_code).
short IsSourcePunct(unsigned char c);
short IsSourceComma(unsigned char c);
short IsSourceDash(unsigned char c);
short IsSourceApostrophe(unsigned char c);
short IsSourceQmark(unsigned char c);

}  // extern "C"
