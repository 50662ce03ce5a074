// Letter tests chosen by selector and language, and the punctuation tests.
#include "text/chrclass.h"
#include "text/chrclass_tables.h"
#include "text/langcode.h"

namespace {

short flag(bool b) { return b ? 1 : 0; }

// One code page's three letter tests, so a single choice of selector and language fixes alpha,
// upper and lower together.
struct LetterTests {
  short (*alpha)(unsigned char);
  short (*upper)(unsigned char);
  short (*lower)(unsigned char);
};

// These adapt the int-taking ASCII tests to the unsigned char signature the table needs.
short ascii_alpha(unsigned char c) { return _isalpha(c); }
short ascii_upper(unsigned char c) { return _isupper(c); }
short ascii_lower(unsigned char c) { return _islower(c); }

constexpr LetterTests kOemLatin = {isoemalpha, isoemupper, isoemlower};
constexpr LetterTests kOemCyrillic = {isruoemalpha, isruoemupper, isruoemlower};
constexpr LetterTests kAnsiLatin = {isansialpha, isansiupper, isansilower};
constexpr LetterTests kAnsiCyrillic = {isruansialpha, isruansiupper, isruansilower};
constexpr LetterTests kAscii = {ascii_alpha, ascii_upper, ascii_lower};

// The language is checked first for every selector, even one that ends in the ASCII tests; any
// selector other than 0 or 1 means ASCII.
const LetterTests& letter_tests(const char* language, short selector) {
  const bool russian = sl_locl_is_ru_language(language) != 0;
  if (selector == sl::kSelectOem) return russian ? kOemCyrillic : kOemLatin;
  if (selector == sl::kSelectAnsi) return russian ? kAnsiCyrillic : kAnsiLatin;
  return kAscii;
}

bool ansi(short selector) { return selector == sl::kSelectAnsi; }

// The scan stops at the set's NUL, so NUL is never found in a set.
bool contains(const char* set, unsigned char c) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(set); *p != 0; ++p)
    if (*p == c) return true;
  return false;
}

// Example: 0x96 counts as a dash only with selector 1, while '-' counts with any selector; NUL is
// never a mark.
short is_mark(const sl::chrclass::PunctMarks& marks, unsigned char c, short selector) {
  return flag(c != 0 &&
              (contains(marks.any, c) || (ansi(selector) && contains(marks.ansi_added, c))));
}

}  // namespace

extern "C" {

short ischalpha(unsigned char c, const char* language, short selector) {
  return letter_tests(language, selector).alpha(c);
}
short ischupper(unsigned char c, const char* language, short selector) {
  return letter_tests(language, selector).upper(c);
}
short ischlower(unsigned char c, const char* language, short selector) {
  return letter_tests(language, selector).lower(c);
}
short IsUCharAlpha(unsigned char c, const char* language, short selector) {
  return ischalpha(c, language, selector);
}

short iscomma(unsigned char c, short selector) {
  return is_mark(sl::chrclass::kCommas, c, selector);
}
short isdash(unsigned char c, short selector) {
  return is_mark(sl::chrclass::kDashes, c, selector);
}
short isapostrophe(unsigned char c, short selector) {
  return is_mark(sl::chrclass::kApostrophes, c, selector);
}
short isqmark(unsigned char c, short selector) {
  return is_mark(sl::chrclass::kQuotationMarks, c, selector);
}

// ASCII letters and digits are ruled out first because the Cyrillic alpha tests leave them out.
// Accented Latin letters are not ruled out: 0x82 gives 0 with selector 0 (an OEM Cyrillic letter)
// but 1 with selector 1.
short ischpunct(unsigned char c, short selector) {
  if (_isalnum(c)) return 0;
  return flag(!(ansi(selector) ? isruansialpha(c) : isruoemalpha(c)));
}

}  // extern "C"
