// Byte and string converters between the code pages.
#include "text/chrclass_tables.h"
#include "text/codepage.h"
#include "text/codepage_tables.h"

namespace {

using sl::codepage::CyrillicLetter;
using Column = unsigned char CyrillicLetter::*;

unsigned char fold_typographic(unsigned char c) {
  for (const auto& row : sl::codepage::kTypographicFolds)
    if (row.from == c) return row.to;
  return c;
}

unsigned char fold_box_drawing(unsigned char c) {
  for (const auto& row : sl::codepage::kBoxDrawingFolds)
    if (c >= row.first && c <= row.last) return row.to;
  return c;
}

// Looks c up in column `from` of the letter table (first match wins) and stores the same row's
// byte of column `to`. Returns false, leaving *out alone, when no row holds c. NUL never matches.
bool map_letter(unsigned char c, Column from, Column to, unsigned char* out) {
  if (c == 0) return false;
  for (size_t i = 0; i < sl::codepage::kCyrillicLetterRows; ++i) {
    const CyrillicLetter& row = sl::codepage::kCyrillicLetters[i];
    if (row.*from == c) {
      *out = row.*to;
      return true;
    }
  }
  return false;
}

unsigned char letter_or_same(unsigned char c, Column from, Column to) {
  unsigned char out = c;
  map_letter(c, from, to, &out);
  return out;
}

unsigned char letter_or_box(unsigned char c, Column from, Column to) {
  unsigned char out = c;
  return map_letter(c, from, to, &out) ? out : fold_box_drawing(c);
}

// Maps c between the Latin case-pair tables of two code pages: a byte of a row's lower column
// becomes the other table's lower byte of that row, an upper byte its upper byte; rows are tried
// front to back and the lower column before the upper one. Returns false when no row holds c.
template <size_t N>
bool map_latin(unsigned char c, const std::array<sl::chrclass::CasePair, N>& from,
               const std::array<sl::chrclass::CasePair, N>& to, unsigned char* out) {
  for (size_t i = 0; i < N; ++i) {
    if (from[i].lower == c) {
      *out = to[i].lower;
      return true;
    }
    if (from[i].upper == c) {
      *out = to[i].upper;
      return true;
    }
  }
  return false;
}

// Converts src into dst byte by byte up to src's NUL; dst may be src.
template <unsigned char (*Convert)(unsigned char)>
char* convert_string(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return dst;
  for (;; ++src, ++dst) {
    const unsigned char c = static_cast<unsigned char>(*src);
    if (c == 0) break;
    *dst = static_cast<char>(Convert(c));
  }
  *dst = '\0';
  return dst;
}

constexpr Column kOem = &CyrillicLetter::oem;
constexpr Column kAnsi = &CyrillicLetter::ansi;
constexpr Column kKoi8 = &CyrillicLetter::koi8;
constexpr Column kIso = &CyrillicLetter::iso;

}  // namespace

extern "C" {

unsigned char _ruansitooem(unsigned char c) {
  c = fold_typographic(c);
  if (c >= 0xC0 && c <= 0xEF) return c - 0x40;
  if (c >= 0xF0 && c <= 0xFE) return c - 0x10;
  if (c == 0xFF) return 0xEF;
  if (c == 0xA8) return 0xF0;
  if (c == 0xB8) return 0xF1;
  return c;
}

unsigned char _ruoemtoansi(unsigned char c) {
  if (c >= 0x80 && c <= 0xAF) return c + 0x40;
  if (c >= 0xE0 && c <= 0xEE) return c + 0x10;
  if (c == 0xEF) return 0xFF;
  if (c == 0xF0) return 0xA8;
  if (c == 0xF1) return 0xB8;
  return fold_box_drawing(c);
}

unsigned char _ansitooem(unsigned char c) {
  c = fold_typographic(c);
  unsigned char out = c;
  map_latin(c, sl::chrclass::kAnsiCasePairs, sl::chrclass::kOemCasePairs, &out);
  return out;
}

unsigned char _oemtoansi(unsigned char c) {
  unsigned char out = c;
  return map_latin(c, sl::chrclass::kOemCasePairs, sl::chrclass::kAnsiCasePairs, &out)
             ? out
             : fold_box_drawing(c);
}

unsigned char _mactooem(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return c;
  if (c >= 0xE0 && c <= 0xEF) return c - 0x40;
  if (c >= 0xF0 && c <= 0xFE) return c - 0x10;
  if (c == 0xDF) return 0xEF;
  if (c == 0xDD) return 0xF0;
  if (c == 0xDE) return 0xF1;
  return c;
}

unsigned char _oemtomac(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return c;
  if (c >= 0xA0 && c <= 0xAF) return c + 0x40;
  if (c >= 0xE0 && c <= 0xEE) return c + 0x10;
  if (c == 0xEF) return 0xDF;
  if (c == 0xF0) return 0xDD;
  if (c == 0xF1) return 0xDE;
  return c;
}

unsigned char _ansitokoi8(unsigned char c) {
  return letter_or_same(fold_typographic(c), kAnsi, kKoi8);
}
unsigned char _koi8toansi(unsigned char c) { return letter_or_box(c, kKoi8, kAnsi); }
unsigned char _oemtokoi8(unsigned char c) { return letter_or_same(c, kOem, kKoi8); }
unsigned char _koi8tooem(unsigned char c) { return letter_or_same(c, kKoi8, kOem); }
unsigned char _ansitoiso(unsigned char c) {
  return letter_or_same(fold_typographic(c), kAnsi, kIso);
}
unsigned char _isotoansi(unsigned char c) { return letter_or_box(c, kIso, kAnsi); }
unsigned char _oemtoiso(unsigned char c) { return letter_or_same(c, kOem, kIso); }
unsigned char _isotooem(unsigned char c) { return letter_or_same(c, kIso, kOem); }

char* strruansitooem(const char* src, char* dst) { return convert_string<_ruansitooem>(src, dst); }
char* strruoemtoansi(const char* src, char* dst) { return convert_string<_ruoemtoansi>(src, dst); }
char* stransitooem(const char* src, char* dst) { return convert_string<_ansitooem>(src, dst); }
char* stroemtoansi(const char* src, char* dst) { return convert_string<_oemtoansi>(src, dst); }
char* strmactooem(const char* src, char* dst) { return convert_string<_mactooem>(src, dst); }
char* strrumactooem(const char* src, char* dst) { return convert_string<_mactooem>(src, dst); }
char* stroemtomac(const char* src, char* dst) { return convert_string<_oemtomac>(src, dst); }
char* strruoemtomac(const char* src, char* dst) { return convert_string<_oemtomac>(src, dst); }
char* stransitokoi8(const char* src, char* dst) { return convert_string<_ansitokoi8>(src, dst); }
char* strkoi8toansi(const char* src, char* dst) { return convert_string<_koi8toansi>(src, dst); }
char* stroemtokoi8(const char* src, char* dst) { return convert_string<_oemtokoi8>(src, dst); }
char* strkoi8tooem(const char* src, char* dst) { return convert_string<_koi8tooem>(src, dst); }
char* stransitoiso(const char* src, char* dst) { return convert_string<_ansitoiso>(src, dst); }
char* strisotoansi(const char* src, char* dst) { return convert_string<_isotoansi>(src, dst); }
char* stroemtoiso(const char* src, char* dst) { return convert_string<_oemtoiso>(src, dst); }
char* strisotooem(const char* src, char* dst) { return convert_string<_isotooem>(src, dst); }

}  // extern "C"
