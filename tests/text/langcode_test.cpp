/*
 * Checks the language-code helpers. The Russian, English and German tests look only at the first
 * two letters, ignoring case, so a pair such as "ruen" counts for its first language and a single
 * letter counts for none. sl_locl_language hands back one of the shared constants, compared by
 * pointer. InvertLanguages swaps the two halves of a four-letter pair in place and returns its
 * argument.
 */
#include "text/langcode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct LanguageCase {
  const char* code;
  short ru, en, de;
  const char* language;  // expected shared code, or null
};

TEST(LanguageCodes, TestsAndLanguageLookUp) {
  const LanguageCase cases[] = {
      {"RU", 1, 0, 0, sl::kLangRu},   {"ru", 1, 0, 0, sl::kLangRu},
      {"ruen", 1, 0, 0, sl::kLangRu}, {"Ru", 1, 0, 0, sl::kLangRu},
      {"ENRU", 0, 1, 0, sl::kLangEn}, {"en", 0, 1, 0, sl::kLangEn},
      {"DEEN", 0, 0, 1, sl::kLangDe}, {"dE", 0, 0, 1, sl::kLangDe},
      {"FR", 0, 0, 0, nullptr},       {"FRDE", 0, 0, 0, nullptr},
      {"R", 0, 0, 0, nullptr},        {"E", 0, 0, 0, nullptr},
      {"", 0, 0, 0, nullptr},         {nullptr, 0, 0, 0, nullptr},
      {"R\xD5", 0, 0, 0, nullptr},    {"EnDe", 0, 1, 0, sl::kLangEn},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.code ? c.code : "(null)");
    EXPECT_EQ(sl_locl_is_ru_language(c.code), c.ru);
    EXPECT_EQ(sl_locl_is_en_language(c.code), c.en);
    EXPECT_EQ(sl_locl_is_de_language(c.code), c.de);
    // The very shared object, not merely equal text.
    EXPECT_EQ(sl_locl_language(c.code), c.language);
  }
}

TEST(LanguageCodes, InvertSwapsHalves) {
  struct Case {
    const char* code;
    const char* expected;
  };
  // "EN", "E" and the empty code come back unchanged, while a six-letter code is cut to its
  // swapped first four letters: DEENXY becomes ENDE.
  const Case cases[] = {
      {"ENRU", "RUEN"}, {"DEEN", "ENDE"}, {"RUEN", "ENRU"}, {"EN", "EN"},
      {"E", "E"},       {"", ""},         {"ENR", "R"},     {"DEENXY", "ENDE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Exactly the code's own bytes, so a write past its NUL shows under the sanitizer.
    const size_t size = std::strlen(c.code) + 1;
    char* code = new char[size];
    std::memcpy(code, c.code, size);
    EXPECT_EQ(InvertLanguages(code), code);
    EXPECT_STREQ(code, c.expected);
    delete[] code;
  }
  EXPECT_EQ(InvertLanguages(nullptr), nullptr);
}

}  // namespace
