// German and Russian special letters, the language test and first-letter comparison.
#include <cstring>

#include "text/chrclass.h"
#include "text/chrclass_tables.h"
#include "text/codepage.h"
#include "text/codepage_tables.h"
#include "text/langcode.h"

namespace {

constexpr unsigned char kOemSmallYo = 0xF1;
constexpr unsigned char kOemSmallYe = 0xA5;
constexpr unsigned char kAnsiSmallYo = 0xB8;
constexpr unsigned char kAnsiSmallYe = 0xE5;
constexpr unsigned char kOemSharpS = 0xE1;
constexpr unsigned char kAnsiSharpS = 0xDF;
constexpr unsigned char kAnsiOe = 0x9C;

// A letter followed by a double quote, and the OEM umlaut the pair stands for.
struct UmlautSpelling {
  unsigned char letter;
  unsigned char umlaut;
};
// clang-format off
constexpr UmlautSpelling kUmlautSpellings[] = {
    {'a', 0x84},
    {'A', 0x8E},
    {'o', 0x94},
    {'O', 0x99},
    {'u', 0x81},
    {'U', 0x9A},
};
// clang-format on

unsigned char first_byte(const char* text) {
  return text == nullptr ? 0 : static_cast<unsigned char>(text[0]);
}

// True when text begins with the two letters of prefix, in either case.
bool starts_with_ignoring_case(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix)
    if (__tolower(static_cast<unsigned char>(*text)) !=
        __tolower(static_cast<unsigned char>(*prefix)))
      return false;
  return true;
}

bool equal_ignoring_case(const char* a, const char* b) {
  for (; *a != '\0' || *b != '\0'; ++a, ++b)
    if (__tolower(static_cast<unsigned char>(*a)) != __tolower(static_cast<unsigned char>(*b)))
      return false;
  return true;
}

bool code_begins_with_r(const char* lang) { return first_byte(lang) == 'R'; }

// In place: every `from` becomes `to`.
char* replace_byte(char* text, unsigned char from, unsigned char to) {
  if (text == nullptr) return text;
  for (char* p = text; *p != '\0'; ++p)
    if (static_cast<unsigned char>(*p) == from) *p = static_cast<char>(to);
  return text;
}

// Copies src to dst (dst_size bytes), writing `spelling` (two letters) for every `ligature`.
// Stops before anything that would not fit with the closing NUL. Returns the ligatures written.
short spell_out(const char* src, char* dst, size_t dst_size, unsigned char ligature,
                const char* spelling) {
  if (dst == nullptr || dst_size == 0) return 0;
  const size_t spelled = std::strlen(spelling);
  size_t used = 0;
  long count = 0;
  for (const char* p = src == nullptr ? "" : src; *p != '\0'; ++p) {
    const bool expand = static_cast<unsigned char>(*p) == ligature;
    const size_t need = expand ? spelled : 1;
    if (used + need >= dst_size) break;  // keep room for the NUL
    if (expand) {
      std::memcpy(dst + used, spelling, spelled);
      if (count < 32767) ++count;
    } else {
      dst[used] = *p;
    }
    used += need;
  }
  dst[used] = '\0';
  return static_cast<short>(count);
}

}  // namespace

extern "C" {

short sl_codr_get_internal_code(void) { return sl::kSelectOem; }

char* sl_codr_oem_ee(char* text) { return replace_byte(text, kOemSmallYo, kOemSmallYe); }
char* sl_codr_ansi_ee(char* text) { return replace_byte(text, kAnsiSmallYo, kAnsiSmallYe); }

short sl_codr_oem_ss(const char* src, char* dst, size_t dst_size) {
  return spell_out(src, dst, dst_size, kOemSharpS, "ss");
}
short sl_codr_ansi_ss(const char* src, char* dst, size_t dst_size) {
  return spell_out(src, dst, dst_size, kAnsiSharpS, "ss");
}
short sl_codr_ansi_oe(const char* src, char* dst, size_t dst_size) {
  return spell_out(src, dst, dst_size, kAnsiOe, "oe");
}

char* sl_codr_create_spec_chars(char* dst, const char* src, const char* lang) {
  if (dst == nullptr || src == nullptr || lang == nullptr) return nullptr;
  if (!sl_codr_is_language(lang, "DE")) return nullptr;
  // Reading runs ahead of writing, so dst may be src.
  while (*src != '\0') {
    const unsigned char c = static_cast<unsigned char>(src[0]);
    const unsigned char next = static_cast<unsigned char>(src[1]);
    unsigned char joined = 0;
    if (next == '"') {
      for (const auto& row : kUmlautSpellings)
        if (row.letter == c) joined = row.umlaut;
    } else if (c == 'S' && next == 's') {
      joined = kOemSharpS;
    }
    if (joined != 0) {
      *dst++ = static_cast<char>(joined);
      src += 2;
    } else {
      *dst++ = static_cast<char>(c);
      src += 1;
    }
  }
  *dst = '\0';
  return dst;
}

// Pair codes answer for their first language, and every language but Russian matches every
// other one but Russian: ("ENRU", "DE") is true, ("RUEN", "RU") false.
short sl_codr_is_language(const char* code, const char* lang) {
  if (code == nullptr || lang == nullptr || *code == '\0' || *lang == '\0') return 0;
  const short yes = static_cast<unsigned char>(code[0]);
  if (equal_ignoring_case(code, lang)) return yes;
  if (starts_with_ignoring_case(code, "EN") && starts_with_ignoring_case(lang, "EN")) return yes;
  if (starts_with_ignoring_case(code, "DE") && starts_with_ignoring_case(lang, "DE")) return yes;
  if (starts_with_ignoring_case(code, "RU") || starts_with_ignoring_case(lang, "RU")) return 0;
  return yes;
}

// Russian is a code beginning with "RU"; German, as for sl_codr_is_language, any other code, so
// the umlauts keep their place in English and pair codes too.
unsigned char sl_codr_is_spec_char(unsigned char c, const char* lang) {
  if (c == 0 || lang == nullptr) return 0;
  if (sl_locl_is_ru_language(lang)) return c == kOemSmallYo ? c : 0;
  if (sl_codr_is_language(lang, "DE")) {
    for (unsigned char special : sl::codepage::kGermanSpecialLetters)
      if (special == c) return c;
  }
  return 0;
}

unsigned char sl_codr_base_member(unsigned char c, const char* lang) {
  if (c == 0 || lang == nullptr) return c;
  if (sl_locl_is_ru_language(lang)) return c == kOemSmallYo ? kOemSmallYe : c;
  if (sl_codr_is_language(lang, "DE")) {
    for (const auto& row : sl::codepage::kGermanBaseLetters)
      if (row.from == c) return row.to;
  }
  return c;
}

// Only one of the two first letters special: it sorts after everything (a's byte, or minus b's).
short sl_codr_accompare(const char* a, const char* b, const char* lang) {
  const unsigned char ca = first_byte(a);
  const unsigned char cb = first_byte(b);
  const short byte_difference = static_cast<short>(ca - cb);
  if (code_begins_with_r(lang)) return byte_difference;
  const bool special_a = sl_codr_is_spec_char(ca, lang) != 0;
  const bool special_b = sl_codr_is_spec_char(cb, lang) != 0;
  const short index_a = lat_oem_abc_index(ca);
  const short index_b = lat_oem_abc_index(cb);
  const short absent = sl::chrclass::kLatinNotInAlphabet;
  if (special_a && special_b) {
    if (index_a != absent && index_b != absent) return static_cast<short>(index_a - index_b);
    return byte_difference;
  }
  if (special_a) return ca;
  if (special_b) return static_cast<short>(-cb);
  return byte_difference;
}

short sl_codr_taccompare(const char* a, const char* b, const char* lang, short* tie) {
  const unsigned char ca = first_byte(a);
  const unsigned char cb = first_byte(b);
  if (code_begins_with_r(lang) ||
      (sl_codr_is_spec_char(ca, lang) == 0 && sl_codr_is_spec_char(cb, lang) == 0))
    return static_cast<short>(ca - cb);
  if (tie != nullptr && *tie == 0)
    *tie = static_cast<short>(lat_oem_abc_index(ca) - lat_oem_abc_index(cb));
  return static_cast<short>(sl_codr_base_member(ca, lang) - sl_codr_base_member(cb, lang));
}

}  // extern "C"
