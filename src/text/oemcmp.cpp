// Case- and accent-folding comparisons of OEM text.
#include "text/oemcmp.h"

#include "text/chrclass.h"
#include "text/codepage.h"

namespace {

const unsigned char* bytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text == nullptr ? "" : text);
}

bool is_russian(const char* lang) { return lang != nullptr && lang[0] == 'R'; }

// Walks a and b while neither is at its NUL. A differing pair of letters (is_letter) compares by
// fold and goes on when the folded forms agree; a differing pair with a non-letter stops the walk.
// Returns the folded difference, or the difference of the bytes where the walk stopped.
template <typename IsLetter, typename Fold>
short compare_letters(const char* a, const char* b, IsLetter is_letter, Fold fold) {
  const unsigned char* pa = bytes(a);
  const unsigned char* pb = bytes(b);
  for (; *pa != 0 && *pb != 0; ++pa, ++pb) {
    if (*pa == *pb) continue;
    if (!is_letter(*pa) || !is_letter(*pb)) break;
    const int d = fold(*pa) - fold(*pb);
    if (d != 0) return static_cast<short>(d);
  }
  return static_cast<short>(*pa - *pb);
}

// Compares at most n pairs of folded bytes; stops when a's form is NUL or the forms differ.
// Equal bytes fold alike, so only a differing pair is folded (every fold keeps NUL and only NUL).
template <typename Fold>
short compare_n(const char* a, const char* b, size_t n, Fold fold) {
  const unsigned char* pa = bytes(a);
  const unsigned char* pb = bytes(b);
  int fa = 0;
  int fb = 0;
  for (size_t i = 0; i < n; ++i) {
    if (pa[i] == pb[i]) {
      if (pa[i] == 0) return 0;
      continue;
    }
    fa = fold(pa[i]);
    fb = fold(pb[i]);
    if (fa == 0 || fa != fb) break;
  }
  return static_cast<short>(fa - fb);
}

short sign(int d) { return static_cast<short>(d < 0 ? -1 : d > 0 ? 1 : 0); }

bool oem_latin_letter(unsigned char c) { return isoemalpha(c) != 0; }
bool oem_cyrillic_letter(unsigned char c) { return isruoemalpha(c) != 0; }
unsigned char same(unsigned char c) { return c; }

}  // namespace

extern "C" {

short stroemicmp(const char* a, const char* b) {
  return compare_letters(a, b, oem_latin_letter, tooemupper);
}

short stroemnicmp(const char* a, const char* b, size_t n) { return compare_n(a, b, n, tooemupper); }

short stroemacmp(const char* a, const char* b, const char* lang) {
  if (is_russian(lang))
    return sign(compare_letters(
        a, b, [](unsigned char) { return false; }, same));
  return compare_letters(a, b, oem_latin_letter,
                         [lang](unsigned char c) { return sl_codr_base_member(c, lang); });
}

short stroemaicmp(const char* a, const char* b, const char* lang) {
  if (is_russian(lang)) return strruoemicmp(a, b);
  return compare_letters(a, b, oem_latin_letter, [lang](unsigned char c) {
    return tooemupper(sl_codr_base_member(c, lang));
  });
}

short stroemancmp(const char* a, const char* b, size_t n, const char* lang) {
  if (is_russian(lang)) return compare_n(a, b, n, same);
  return compare_n(a, b, n, [lang](unsigned char c) { return sl_codr_base_member(c, lang); });
}

short stroemanicmp(const char* a, const char* b, size_t n, const char* lang) {
  if (is_russian(lang)) return strruoemnicmp(a, b, n);
  return compare_n(a, b, n,
                   [lang](unsigned char c) { return tooemupper(sl_codr_base_member(c, lang)); });
}

short strruoemicmp(const char* a, const char* b) {
  return compare_letters(a, b, oem_cyrillic_letter, toruoemupper);
}

short strruoemnicmp(const char* a, const char* b, size_t n) {
  return compare_n(a, b, n, toruoemupper);
}

}  // extern "C"
