// Script detection (Russian or Latin) and the mixed-script conversion of dictionary lines.
#include <cstring>

#include "text/chrclass.h"
#include "text/codepage.h"

namespace {

constexpr long kMaxShort = 32767;

struct LetterCounts {
  long russian = 0;
  long latin = 0;
};

// Counts the letters of text up to its NUL or `limit` bytes. OEM Cyrillic letters count as Russian
// (the OEM German umlauts and sharp s lie in that range and count as Russian too); ASCII letters,
// and with `accents` the other OEM Latin letters, count as Latin.
LetterCounts count_letters(const char* text, size_t limit, bool accents) {
  LetterCounts counts;
  for (size_t i = 0; i < limit && text[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (isruoemalpha(c))
      ++counts.russian;
    else if ((accents && isoemalpha(c)) || _isalpha(c))
      ++counts.latin;
  }
  return counts;
}

bool is_pair_enru(const char* lang) {
  return lang != nullptr && (std::strcmp(lang, "ENRU") == 0 || std::strcmp(lang, "RUEN") == 0);
}

// Accented Latin letters count only when a language is given and it is not the English-Russian
// pair, whose OEM text is Cyrillic.
bool counts_accents(const char* lang) { return lang != nullptr && !is_pair_enru(lang); }

short russian_result(long russian) {
  return static_cast<short>(russian > kMaxShort ? kMaxShort : russian);
}

bool keeps_word(unsigned char c) { return c == '.' || c == '-' || c == '/' || c == '&'; }

// The language whose special letters matter in a dictionary line: a pair code's second language.
const char* line_language(const char* lang) {
  if (lang != nullptr && std::strlen(lang) > 2) return lang + 2;
  return lang;
}

// One direction of the dictionary-line conversion.
struct LineConversion {
  unsigned char (*russian)(unsigned char);    // converter of Cyrillic letters
  unsigned char (*latin)(unsigned char);      // converter of Latin special letters
  unsigned char (*other)(unsigned char);      // converter of bytes that are no letter or digit
  short (*is_russian_letter)(unsigned char);  // Cyrillic letter of the source code page
  unsigned char (*to_oem)(unsigned char);     // the OEM form whose specialness decides
  bool word_mark_converted;                   // test the converted byte, not the source, for .-/&
};

unsigned char same_byte(unsigned char c) { return c; }

// Converts a line word by word: a special letter (umlaut, sharp s, yo) follows the script that
// holds the majority in its word so far; other letters follow their own script.
char* convert_line(const char* src, char* dst, const char* lang, const LineConversion& how) {
  long latin = 0;
  long russian = 0;
  while (*src != '\0') {
    const unsigned char c = static_cast<unsigned char>(src[0]);
    const unsigned char next = static_cast<unsigned char>(src[1]);
    const bool special = lang != nullptr && sl_codr_is_spec_char(how.to_oem(c), lang) != 0;
    size_t used = 1;
    unsigned char out;
    if (!special) {
      if (_isalpha(c)) {
        out = c;
        ++latin;
      } else if (how.is_russian_letter(c)) {
        out = how.russian(c);
        ++russian;
      } else if (_isdigit(c)) {
        out = c;
      } else {
        out = how.other(c);
        if (!keeps_word(how.word_mark_converted ? out : c)) latin = russian = 0;  // a new word
      }
    } else if (russian > latin) {
      out = how.russian(c);
      ++russian;
    } else if (latin > russian) {
      out = how.latin(c);
      ++latin;
    } else if (next == 0) {
      out = how.russian(c);
    } else if (_isalpha(next)) {
      out = how.latin(c);
      dst[0] = static_cast<char>(out);
      out = next;
      ++dst;
      used = 2;
      latin += 2;
    } else {
      out = how.russian(c);
      ++russian;
    }
    *dst++ = static_cast<char>(out);
    src += used;
  }
  *dst = '\0';
  return dst;
}

}  // namespace

extern "C" {

short sl_word_is_rus_language(const char* word, const char* lang) {
  if (word == nullptr || *word == '\0') return -1;
  const LetterCounts n = count_letters(word, static_cast<size_t>(-1), counts_accents(lang));
  if (n.latin > 0 && n.latin >= n.russian) return 0;
  if (n.russian == 0) return -1;
  return russian_result(n.russian);
}

short sl_codr_is_buf_ru_language(const char* buf, unsigned short max_len, const char* lang) {
  if (buf == nullptr) return -1;
  const LetterCounts n = count_letters(buf, max_len, counts_accents(lang));
  if (n.russian == n.latin) return -1;
  if (n.latin > 0 && n.latin > n.russian) return 0;
  if (n.russian == 0) return -1;
  return russian_result(n.russian);
}

char* strdicoemtoansi(const char* src, char* dst, const char* lang) {
  if (src == nullptr || dst == nullptr) return dst;
  if (is_pair_enru(lang)) return strruoemtoansi(src, dst);
  return convert_line(src, dst, line_language(lang),
                      {_ruoemtoansi, _oemtoansi, _ruoemtoansi, isruoemalpha, same_byte, false});
}

char* strdicansitooem(const char* src, char* dst, const char* lang) {
  if (src == nullptr || dst == nullptr) return dst;
  if (is_pair_enru(lang)) return strruansitooem(src, dst);
  return convert_line(src, dst, line_language(lang),
                      {_ruansitooem, _ansitooem, _ansitooem, isruansialpha, _ansitooem, true});
}

}  // extern "C"
