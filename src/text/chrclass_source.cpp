// The punctuation tests for source text, which is always in the internal code page.
#include "text/chrclass.h"
#include "text/codepage.h"

extern "C" {

short IsSourcePunct(unsigned char c) { return ischpunct(c, sl_codr_get_internal_code()); }
short IsSourceComma(unsigned char c) { return iscomma(c, sl_codr_get_internal_code()); }
short IsSourceDash(unsigned char c) { return isdash(c, sl_codr_get_internal_code()); }
short IsSourceApostrophe(unsigned char c) { return isapostrophe(c, sl_codr_get_internal_code()); }
short IsSourceQmark(unsigned char c) { return isqmark(c, sl_codr_get_internal_code()); }

}  // extern "C"
