#include "text/langcode.h"

namespace {

char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

// True when the first two characters of code are the two (upper-case) letters of lang.
bool begins_with(const char* code, const char* lang) {
  if (code == nullptr || code[0] == '\0') return false;
  return upper_ascii(code[0]) == lang[0] && upper_ascii(code[1]) == lang[1];
}

}  // namespace

extern "C" {

short sl_locl_is_ru_language(const char* code) { return begins_with(code, sl::kLangRu) ? 1 : 0; }
short sl_locl_is_en_language(const char* code) { return begins_with(code, sl::kLangEn) ? 1 : 0; }
short sl_locl_is_de_language(const char* code) { return begins_with(code, sl::kLangDe) ? 1 : 0; }

const char* sl_locl_language(const char* code) {
  static constexpr const char* kLanguages[] = {sl::kLangRu, sl::kLangEn, sl::kLangDe};
  for (const char* lang : kLanguages)
    if (begins_with(code, lang)) return lang;
  return nullptr;
}

char* InvertLanguages(char* code) {
  if (code == nullptr || code[0] == '\0' || code[1] == '\0' || code[2] == '\0') return code;
  if (code[3] == '\0') {
    // "XYZ" turns into "Z": writing the full swap would store a NUL past the code's end.
    code[0] = code[2];
    code[1] = '\0';
    return code;
  }
  const char first = code[0];
  const char second = code[1];
  code[0] = code[2];
  code[1] = code[3];
  code[2] = first;
  code[3] = second;
  code[4] = '\0';
  return code;
}

}  // extern "C"
