// Single-byte tests and case maps of the ASCII, Latin and Cyrillic families, their string forms
// and the alphabet indices.
#include "text/chrclass.h"

#include <cstddef>

#include "text/chrclass_tables.h"

namespace {

using sl::chrclass::CasePair;

// Inclusive at both ends, so in(0x5A, 0x41, 0x5A) holds; arguments are unsigned, so callers pass
// bytes already reduced to 0-255.
bool in(unsigned c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }
// Every exported test returns exactly 1 or 0 through this, so a result can be compared with 1 and
// not only tested for non-zero.
short flag(bool b) { return b ? 1 : 0; }

// Linear scan of the lower column. A caseless row such as {0xE1, 0xE1} matches here and in the
// upper-column scan alike.
template <size_t N>
bool in_lower_column(const std::array<CasePair, N>& pairs, unsigned char c) {
  for (const CasePair& p : pairs)
    if (p.lower == c) return true;
  return false;
}

template <size_t N>
bool in_upper_column(const std::array<CasePair, N>& pairs, unsigned char c) {
  for (const CasePair& p : pairs)
    if (p.upper == c) return true;
  return false;
}

bool ascii_upper(unsigned c) { return in(c, 0x41, 0x5A); }
bool ascii_lower(unsigned c) { return in(c, 0x61, 0x7A); }
bool ascii_digit(unsigned c) { return in(c, 0x30, 0x39); }

// Applies map to every byte of s up to its NUL.
template <typename Map>
char* map_string(char* s, Map map) {
  // A null string comes back as null, untouched.
  if (s == nullptr) return s;
  // Bytes are read as unsigned char, so 0x80-0xFF reach map as 128-255 rather than negative
  // values; map's result is cut back to one byte.
  for (unsigned char* p = reinterpret_cast<unsigned char*>(s); *p != 0; ++p)
    *p = static_cast<unsigned char>(map(*p));
  return s;
}

}  // namespace

extern "C" {

// ASCII family: only the low 8 bits of the argument count.

short _isupper(int c) { return flag(ascii_upper(c & 0xFF)); }
short _islower(int c) { return flag(ascii_lower(c & 0xFF)); }
short _isalpha(int c) { return flag(ascii_upper(c & 0xFF) || ascii_lower(c & 0xFF)); }
short _isdigit(int c) { return flag(ascii_digit(c & 0xFF)); }
// _isalpha masks c again, so both halves test the same low byte.
short _isalnum(int c) { return flag(_isalpha(c) || ascii_digit(c & 0xFF)); }
short _isxdigit(int c) {
  const unsigned b = c & 0xFF;
  return flag(ascii_digit(b) || in(b, 0x41, 0x46) || in(b, 0x61, 0x66));
}
// Tab, line feed, vertical tab, form feed, carriage return and space; nothing else.
short _isspace(int c) {
  const unsigned b = c & 0xFF;
  return flag(in(b, 0x09, 0x0D) || b == 0x20);
}
// NUL counts as a control, as does DEL 0x7F.
short _iscntrl(int c) {
  const unsigned b = c & 0xFF;
  return flag(b <= 0x1F || b == 0x7F);
}
// A letter comes back as its masked byte, anything else as c itself: 0x161 (low byte 'a') gives
// 0x41, but 0x141 (low byte 'A') stays 0x141.
int __toupper(int c) { return ascii_lower(c & 0xFF) ? (c & 0xFF) - 0x20 : c; }
int __tolower(int c) { return ascii_upper(c & 0xFF) ? (c & 0xFF) + 0x20 : c; }
// Each byte reaches __tolower as 0-255, so only A-Z change.
char* __strlwr(char* s) { return map_string(s, __tolower); }
char* __strupr(char* s) { return map_string(s, __toupper); }

// Latin by table.

short isoemupper(unsigned char c) {
  // Caseless rows (0xE1, 0x9C) make both isoemupper and isoemlower return 1 for those bytes.
  return flag(ascii_upper(c) || in_upper_column(sl::chrclass::kOemCasePairs, c));
}
short isoemlower(unsigned char c) {
  return flag(ascii_lower(c) || in_lower_column(sl::chrclass::kOemCasePairs, c));
}
short isoemalpha(unsigned char c) { return flag(isoemupper(c) || isoemlower(c)); }
short isoemalnum(unsigned char c) { return flag(ascii_digit(c) || isoemalpha(c)); }

short isansiupper(unsigned char c) {
  return flag(ascii_upper(c) || in_upper_column(sl::chrclass::kAnsiCasePairs, c));
}
short isansilower(unsigned char c) {
  return flag(ascii_lower(c) || in_lower_column(sl::chrclass::kAnsiCasePairs, c));
}
short isansialpha(unsigned char c) { return flag(isansiupper(c) || isansilower(c)); }
short isansialnum(unsigned char c) { return flag(ascii_digit(c) || isansialpha(c)); }

// Rows are tried front to back; a caseless row maps its byte to itself, so 0xE1 stays 0xE1.
unsigned char tooemupper(unsigned char c) {
  if (ascii_lower(c)) return c - 0x20;
  for (const CasePair& p : sl::chrclass::kOemCasePairs)
    if (p.lower == c) return p.upper;
  return c;
}

unsigned char tooemlower(unsigned char c) {
  if (ascii_upper(c)) return c + 0x20;
  for (const CasePair& p : sl::chrclass::kOemCasePairs)
    if (p.upper == c) return p.lower;
  return c;
}

// ANSI Latin case by the layout of the Windows Latin code page: the two accented blocks lie
// 0x20 apart except for the division and multiplication signs; sharp s has no upper case.
unsigned char toansiupper(unsigned char c) {
  // Three lower-case bytes outside the 0xE0-0xFE block are paired one by one before the block
  // rule.
  if (c == 0x9C) return 0x8C;
  if (c == 0x9A) return 0x8A;
  if (c == 0xFF) return 0x9F;
  // Example: 0xE9 becomes 0xC9, the same pair kAnsiCasePairs lists; 0xF7 and 0xDF stay as they
  // are.
  if (ascii_lower(c) || (in(c, 0xE0, 0xFE) && c != 0xF7)) return c - 0x20;
  return c;
}

unsigned char toansilower(unsigned char c) {
  if (c == 0x9F) return 0xFF;
  if (c == 0x8C) return 0x9C;
  if (c == 0x8A) return 0x9A;
  // 0xDF lies outside 0xC0-0xDE, so sharp s is never changed; 0xD7 is skipped like 0xF7 above.
  if (ascii_upper(c) || (in(c, 0xC0, 0xDE) && c != 0xD7)) return c + 0x20;
  return c;
}

// Cyrillic by ranges.

short isruoemupper(unsigned char c) { return flag(in(c, 0x80, 0x9F) || c == 0xF0); }
// Lower-case letters sit in two blocks of 16, 0xA0-0xAF and 0xE0-0xEF; 0xF1 pairs with upper 0xF0.
short isruoemlower(unsigned char c) {
  return flag(in(c, 0xA0, 0xAF) || in(c, 0xE0, 0xEF) || c == 0xF1);
}
// The same set as isruoemupper together with isruoemlower; ASCII letters do not count here.
short isruoemalpha(unsigned char c) { return flag(in(c, 0x80, 0xAF) || in(c, 0xE0, 0xF1)); }
short isruoemalnum(unsigned char c) { return flag(ascii_digit(c) || isruoemalpha(c)); }

short isruansiupper(unsigned char c) { return flag(in(c, 0xC0, 0xDF) || c == 0xA8); }
// Every byte from 0xE0 up, 0xFF included, is lower case; 0xB8 pairs with upper 0xA8.
short isruansilower(unsigned char c) { return flag(c >= 0xE0 || c == 0xB8); }
short isruansialpha(unsigned char c) { return flag(c >= 0xC0 || c == 0xA8 || c == 0xB8); }
short isruansialnum(unsigned char c) { return flag(ascii_digit(c) || isruansialpha(c)); }

// The two lower blocks fold onto the contiguous upper block: 0xA0 gives 0x80, 0xE0 gives 0x90
// (0xE0 - 0x50). ASCII letters are left alone.
unsigned char toruoemupper(unsigned char c) {
  if (in(c, 0xA0, 0xAF)) return c - 0x20;
  if (in(c, 0xE0, 0xEF)) return c - 0x50;
  if (c == 0xF1) return 0xF0;
  return c;
}

unsigned char toruoemlower(unsigned char c) {
  if (in(c, 0x80, 0x8F)) return c + 0x20;
  if (in(c, 0x90, 0x9F)) return c + 0x50;
  if (c == 0xF0) return 0xF1;
  return c;
}

unsigned char toruansiupper(unsigned char c) {
  // ASCII letters change here too, unlike the OEM Cyrillic maps.
  if (in(c, 0xE0, 0xFE) || ascii_lower(c)) return c - 0x20;
  if (c == 0xFF) return 0xDF;
  if (c == 0xB8) return 0xA8;
  return c;
}

unsigned char toruansilower(unsigned char c) {
  if (in(c, 0xC0, 0xDE) || ascii_upper(c)) return c + 0x20;
  if (c == 0xDF) return 0xFF;
  if (c == 0xA8) return 0xB8;
  return c;
}

// String case.

char* stroemlwr(char* s) { return map_string(s, tooemlower); }
// Each byte passes through the byte map above, so ASCII letters change only under the ANSI maps
// and the Latin OEM maps.
char* stroemupr(char* s) { return map_string(s, tooemupper); }
char* stransilwr(char* s) { return map_string(s, toansilower); }
char* stransiupr(char* s) { return map_string(s, toansiupper); }
char* strruoemlwr(char* s) { return map_string(s, toruoemlower); }
char* strruoemupr(char* s) { return map_string(s, toruoemupper); }
char* strruansilwr(char* s) { return map_string(s, toruansilower); }
char* strruansiupr(char* s) { return map_string(s, toruansiupper); }

// Alphabet indices.

short lat_oem_abc_index(unsigned char c) {
  const auto& abc = sl::chrclass::kLatinAlphabet;
  // Only lower-case letters are in the table, so 'A' or 0x8E gives 43; 0x9C gives 27.
  for (size_t i = 0; i < abc.size(); ++i)
    if (abc[i] == c) return static_cast<short>(i);
  return sl::chrclass::kLatinNotInAlphabet;
}

unsigned char lat_oem_index_abc(short index) {
  const auto& abc = sl::chrclass::kLatinAlphabet;
  // A negative index or one of 43 or more gives NUL.
  if (index < 0 || static_cast<size_t>(index) >= abc.size()) return 0;
  return abc[static_cast<size_t>(index)];
}

short ru_oem_abc_index(unsigned char c) {
  // 0xA0-0xAF give 0-15 and 0xE0-0xEF give 16-31 (0xE0 - 0xD0 = 16); upper case and yo give 32.
  if (in(c, 0xA0, 0xAF)) return static_cast<short>(c - 0xA0);
  if (in(c, 0xE0, 0xEF)) return static_cast<short>(c - 0xD0);
  return sl::chrclass::kRussianNotInAlphabet;
}

unsigned char ru_oem_index_abc(short index) {
  if (index < 0 || index >= sl::chrclass::kRussianNotInAlphabet) return 0;
  const int code = 0xA0 + index;
  // Inverse of ru_oem_abc_index: index 16 gives code 0xB0, past 0xAF, so 0xB0 + 0x30 = 0xE0; index
  // 31 gives 0xEF.
  return static_cast<unsigned char>(code > 0xAF ? code + 0x30 : code);
}

}  // extern "C"
