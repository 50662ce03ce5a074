// Vowel tests and the fixed letter classes (OEM codes: 850 for German, 866 for Russian letters).
#include <cstring>

#include "text/chrclass.h"
#include "text/oemcmp.h"

namespace {

// clang-format off
constexpr char kEnVowels[] = "aeiouy";
constexpr char kEnConsonants[] = "bcdfghjklmnpqrstvwxz";
constexpr char kDeVowels[] = "aeiouy"
                             "\x84"   // a umlaut
                             "\x81"   // u umlaut
                             "\x94";  // o umlaut
// й ь а е и о у э ю я ы
constexpr char kRuVowels[] = "\xA9\xEC\xA0\xA5\xA8\xAE\xE3\xED\xEE\xEF\xEB";
// б в г д ж з к л м н п р с т ф х ц ч ш щ ъ
constexpr char kRuConsonants[] =
    "\xA1\xA2\xA3\xA4\xA6\xA7\xAA\xAB\xAC\xAD\xAF\xE0\xE1\xE2\xE4\xE5\xE6\xE7\xE8\xE9\xEA";
// Voiced consonants and their voiceless partners, pair by position: з-с, б-п, д-т, г-к, в-ф, щ-ш.
constexpr char kRuVoiced[] = "\xA7\xA1\xA4\xA3\xA2\xE9";
constexpr char kRuVoiceless[] = "\xE1\xAF\xE2\xAA\xE4\xE8";

constexpr char kVowels[] = "aeiouyAEIOUY";
// а е и о у ы, А Е И О У Ы
constexpr char kRuVowelsBothCases[] = "\xA0\xA5\xA8\xAE\xE3\xEB\x80\x85\x88\x8E\x93\x9B";
// clang-format on
static_assert(sizeof kRuVoiced == sizeof kRuVoiceless);

// Position of c in set counted from 0, or -1; NUL is never in a set.
int position(const char* set, unsigned char c) {
  if (c == 0) return -1;
  const char* p = std::strchr(set, static_cast<char>(c));
  return p == nullptr ? -1 : static_cast<int>(p - set);
}

unsigned char member(const char* set, unsigned char c) { return position(set, c) < 0 ? 0 : c; }

// The partner at the same position of the other set, or c itself.
unsigned char partner(const char* from, const char* to, unsigned char c) {
  const int i = position(from, c);
  return i < 0 ? c : static_cast<unsigned char>(to[i]);
}

}  // namespace

extern "C" {

short isvowel(unsigned char c) { return static_cast<short>(position(kVowels, c) + 1); }

short isrvowel(unsigned char c) {
  if (isruoemlower(c)) c = toruoemupper(c);
  return position(kRuVowelsBothCases, c) < 0 ? 0 : 1;
}

const char* GetEnVowel(void) { return kEnVowels; }
const char* GetEnConsonant(void) { return kEnConsonants; }
const char* GetDeVowel(void) { return kDeVowels; }
const char* GetDeConsonant(void) { return kEnConsonants; }
const char* GetRuVowel(void) { return kRuVowels; }
const char* GetRuConsonant(void) { return kRuConsonants; }

unsigned char IsEnVowel(unsigned char c) { return member(kEnVowels, c); }
unsigned char IsEnConsonant(unsigned char c) { return member(kEnConsonants, c); }
unsigned char IsDeVowel(unsigned char c) { return member(kDeVowels, c); }
unsigned char IsDeConsonant(unsigned char c) { return member(kEnConsonants, c); }
unsigned char IsRuVowel(unsigned char c) { return member(kRuVowels, c); }
unsigned char IsRuConsonant(unsigned char c) { return member(kRuConsonants, c); }
unsigned char IsRuVoicedConsonant(unsigned char c) { return member(kRuVoiced, c); }
unsigned char IsRuVoiceLessConsonant(unsigned char c) { return member(kRuVoiceless, c); }

unsigned char ToRuVoiceLessConsonant(unsigned char c) {
  return partner(kRuVoiced, kRuVoiceless, c);
}
unsigned char ToRuVoicedConsonant(unsigned char c) { return partner(kRuVoiceless, kRuVoiced, c); }

}  // extern "C"
