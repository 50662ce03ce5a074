// Language queries and the character routine family of the application object.
#include "app/langhelp.h"

#include <cstring>

#include "text/chrclass.h"
#include "text/langcode.h"

namespace {

// A code field holds four characters and a NUL. In the language pair the first two letters are the
// source language and the next two the target, as in "ENRU".
constexpr std::size_t kPairChars = 4;

// Clears a 5-byte code field and copies at most 4 characters of code into it.
void put_code(char* field, const char* code) {
  // Clearing all five bytes first keeps the field NUL-terminated even when strncpy copies four
  // characters and no terminator. A null code leaves the field empty.
  std::memset(field, 0, kPairChars + 1);
  if (code != nullptr) std::strncpy(field, code, kPairChars);
}

// Only ASCII letters are folded, so bytes above 127 are compared unchanged.
unsigned char ascii_upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Known two-letter codes that the side queries answer by their first two letters.
constexpr const char* kKnownLanguages[] = {"RU", "EN", "DE"};

bool is_known_language(const char* code) {
  // Only a two-letter code can be a known language, so "ENRU" never matches one side alone.
  if (std::strlen(code) != 2) return false;
  for (const char* known : kKnownLanguages)
    if (sl::lang_code_equal(code, known)) return true;
  return false;
}

// The query of IsSourceLanguage and kin: `field` is the whole field compared, `side` its two
// letters that a known language code is compared with.
std::int16_t is_language(const char* field, const char* side, const char* code) {
  // A null or empty code always answers 0.
  if (code == nullptr || code[0] == 0) return 0;
  // A whole-field match comes first: with the pair "ENRU", IsSourceLanguage("enru") answers 1.
  if (sl::lang_code_equal(field, code)) return 1;
  if (!is_known_language(code)) return 0;
  // A known two-letter code is compared with the side's first two letters. With the pair "ENRU",
  // IsTargetLanguage("ru") reaches this line because "RU" differs from the field, and it answers
  // 1. IsSourceLanguage("DE") answers 0.
  return (ascii_upper(side[0]) == ascii_upper(code[0]) &&
          ascii_upper(side[1]) == ascii_upper(code[1]))
             ? 1
             : 0;
}

}  // namespace

bool sl::lang_code_equal(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  // The loop stops at the first differing character or when both strings end together. A shorter
  // string differs at its terminator, so "EN" against "ENR" is false.
  for (;; ++a, ++b) {
    unsigned char x = ascii_upper(static_cast<unsigned char>(*a));
    unsigned char y = ascii_upper(static_cast<unsigned char>(*b));
    if (x != y) return false;
    if (x == 0) return true;
  }
}

char* CEngine::GetLanguagePair(char* buffer) {
  char* field = m_pSettings->GetLanguagePair();
  // The buffer gets a copy of all five bytes. The returned pointer is the settings field itself,
  // so writing through it changes the settings.
  if (buffer != nullptr) std::memcpy(buffer, field, kPairChars + 1);
  return field;
}

void CEngine::SetLanguagePair(const char* code) {
  if (code == nullptr) return;
  // One code sets the pair, the text language and the second pair, in that order. A null code
  // leaves all three untouched.
  put_code(m_pSettings->GetLanguagePair(), code);
  SetTextLanguage(code);
  put_code(m_pSettings->GetSecondPair(), code);
}

char* CEngine::GetSecondPair(char* buffer) {
  char* field = m_pSettings->GetSecondPair();
  if (buffer != nullptr) std::memcpy(buffer, field, kPairChars + 1);
  return field;
}

void CEngine::SetSecondPair(const char* code) {
  if (code == nullptr) return;
  put_code(m_pSettings->GetSecondPair(), code);
  SetTextLanguage(code);
}

// Unlike SetLanguagePair, a null code clears the field here, and neither the text language nor the
// second pair changes.
char* CEngine::SetPairText(const char* code) {
  put_code(m_pSettings->GetLanguagePair(), code);
  return m_pSettings->GetLanguagePair();
}

char* CEngine::SetTargetText(const char* code) {
  char* field = m_pSettings->GetLanguagePair();
  if (code != nullptr) {
    // At most two characters go in at offset 2, so the source letters stay. Writing "RU" into "EN"
    // gives "ENRU". The terminator lands at index 4 at most, inside the five-byte field.
    std::size_t n = strnlen(code, 2);
    std::memcpy(field + 2, code, n);
    field[2 + n] = 0;
  }
  return field;
}

char* CEngine::GetSourceLanguage(char* buffer) {
  const char* pair = m_pSettings->GetLanguagePair();
  buffer[0] = pair[0];
  // An empty pair gives an empty result. The buffer must hold three bytes.
  buffer[1] = pair[0] != 0 ? pair[1] : 0;
  buffer[2] = 0;
  return buffer;
}

const char* CEngine::GetSourceLanguage() {
  return sl_locl_language(m_pSettings->GetLanguagePair());
}

char* CEngine::GetTargetLanguage(char* buffer) {
  const char* pair = m_pSettings->GetLanguagePair();
  // The target stays empty unless the first three characters are present, so the pair "EN" yields
  // "".
  bool has = pair[0] != 0 && pair[1] != 0 && pair[2] != 0;
  buffer[0] = has ? pair[2] : 0;
  buffer[1] = has ? pair[3] : 0;
  buffer[2] = 0;
  return buffer;
}

const char* CEngine::GetTargetLanguage() {
  char target[3];
  return sl_locl_language(GetTargetLanguage(target));
}

std::int16_t CEngine::IsSourceLanguage(const char* code) {
  const char* pair = m_pSettings->GetLanguagePair();
  return is_language(pair, pair, code);
}

std::int16_t CEngine::IsTargetLanguage(const char* code) {
  char target[3];
  return is_language(m_pSettings->GetLanguagePair(), GetTargetLanguage(target), code);
}

std::int16_t CEngine::IsTextLanguage(const char* code) {
  const char* text = m_pSettings->GetTextLanguage();
  return is_language(text, text, code);
}

std::int16_t CEngine::IsRuLanguage(const char* code) {
  // A null code asks about the whole pair field, not one side of it.
  return sl_locl_is_ru_language(code != nullptr ? code : m_pSettings->GetLanguagePair());
}

std::int16_t CEngine::IsEnLanguage(const char* code) {
  return sl_locl_is_en_language(code != nullptr ? code : m_pSettings->GetLanguagePair());
}

std::int16_t CEngine::IsDeLanguage(const char* code) {
  return sl_locl_is_de_language(code != nullptr ? code : m_pSettings->GetLanguagePair());
}

void CEngine::SetTextLanguage(const char* code) { put_code(m_pSettings->GetTextLanguage(), code); }

char* CEngine::GetTextLanguage(char* buffer) {
  char* field = m_pSettings->GetTextLanguage();
  if (buffer != nullptr) std::memcpy(buffer, field, kPairChars + 1);
  return field;
}

void CEngine::SetLanguageNumbers(std::int16_t n1, std::int16_t n2) {
  SetLanguageNumber1(n1);
  SetLanguageNumber2(n2);
}

// ---- Character routines of the source (S) and target (T) language ----------------------------

namespace {
// True when the source (`target` false) or target language of the pair is Russian.
bool side_is_ru(CEngine& e, bool target) {
  char lang[3];
  // Each call reads the pair afresh, so the character routines follow a pair that changes between
  // calls. With "RUEN", the source side gets the Russian routines and the target side the others.
  return e.IsRuLanguage(target ? e.GetTargetLanguage(lang) : e.GetSourceLanguage(lang)) != 0;
}
// Converting to unsigned char keeps bytes above 127 from reaching the routines as negative values.
unsigned char byte(int c) { return static_cast<unsigned char>(c); }
}  // namespace

// Src routines test the source side and Trg routines the target side. A Russian side picks the ru
// routine, any other side the general one.
int CEngine::IsSrcAlpha(int c) {
  return side_is_ru(*this, false) ? isruoemalpha(byte(c)) : isoemalpha(byte(c));
}
int CEngine::IsTrgAlpha(int c) {
  return side_is_ru(*this, true) ? isruoemalpha(byte(c)) : isoemalpha(byte(c));
}
int CEngine::IsSrcLower(int c) {
  return side_is_ru(*this, false) ? isruoemlower(byte(c)) : isoemlower(byte(c));
}
int CEngine::IsTrgLower(int c) {
  return side_is_ru(*this, true) ? isruoemlower(byte(c)) : isoemlower(byte(c));
}
int CEngine::IsSrcUpper(int c) {
  return side_is_ru(*this, false) ? isruoemupper(byte(c)) : isoemupper(byte(c));
}
int CEngine::IsTrgUpper(int c) {
  return side_is_ru(*this, true) ? isruoemupper(byte(c)) : isoemupper(byte(c));
}
int CEngine::ToSrcUpper(int c) {
  return side_is_ru(*this, false) ? toruoemupper(byte(c)) : tooemupper(byte(c));
}
int CEngine::ToTrgUpper(int c) {
  return side_is_ru(*this, true) ? toruoemupper(byte(c)) : tooemupper(byte(c));
}
int CEngine::ToSrcLower(int c) {
  return side_is_ru(*this, false) ? toruoemlower(byte(c)) : tooemlower(byte(c));
}
int CEngine::ToTrgLower(int c) {
  return side_is_ru(*this, true) ? toruoemlower(byte(c)) : tooemlower(byte(c));
}
// The string routines return whatever the chosen routine returns for t.
char* CEngine::StrSrcUpper(char* t) {
  return side_is_ru(*this, false) ? strruoemupr(t) : stroemupr(t);
}
char* CEngine::StrTrgUpper(char* t) {
  return side_is_ru(*this, true) ? strruoemupr(t) : stroemupr(t);
}
char* CEngine::StrSrcLower(char* t) {
  return side_is_ru(*this, false) ? strruoemlwr(t) : stroemlwr(t);
}
char* CEngine::StrTrgLower(char* t) {
  return side_is_ru(*this, true) ? strruoemlwr(t) : stroemlwr(t);
}
char* CEngine::StrSrcAnsiUpper(char* t) {
  return side_is_ru(*this, false) ? strruansiupr(t) : stransiupr(t);
}
char* CEngine::StrTrgAnsiUpper(char* t) {
  return side_is_ru(*this, true) ? strruansiupr(t) : stransiupr(t);
}
char* CEngine::StrSrcAnsiLower(char* t) {
  return side_is_ru(*this, false) ? strruansilwr(t) : stransilwr(t);
}
char* CEngine::StrTrgAnsiLower(char* t) {
  return side_is_ru(*this, true) ? strruansilwr(t) : stransilwr(t);
}
