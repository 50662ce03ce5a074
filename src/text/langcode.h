// Language codes: two-letter language codes ("RU", "EN", "DE") and four-letter pair codes
// (source language first, target second). Codes compare without regard to case and by their
// first two characters only, so a pair code answers for its source language.
#pragma once

namespace sl {

// The codes the system knows. Each is one object for the whole program, so a pointer
// returned by sl_locl_language can be compared with these by address.
inline constexpr char kLangRu[] = "RU";
inline constexpr char kLangEn[] = "EN";
inline constexpr char kLangDe[] = "DE";
inline constexpr char kPairEnRu[] = "ENRU";
inline constexpr char kPairRuEn[] = "RUEN";
inline constexpr char kPairDeEn[] = "DEEN";
inline constexpr char kPairEnDe[] = "ENDE";
inline constexpr char kLangRuShort[] = "R";
inline constexpr char kLangEnShort[] = "E";

}  // namespace sl

extern "C" {

// 1 when the first two characters of code are "RU" (any case), else 0; a null code gives 0.
short sl_locl_is_ru_language(const char* code);
// The same for "EN".
short sl_locl_is_en_language(const char* code);
// The same for "DE".
short sl_locl_is_de_language(const char* code);

// The shared code (sl::kLangRu, sl::kLangEn or sl::kLangDe, tested in that order) whose two
// letters begin code in any case; null when none does or code is null.
const char* sl_locl_language(const char* code);

// Swaps the halves of a pair code in place: characters 3 and 4, then 1 and 2, then a NUL.
// A three-character code becomes its third character alone; a longer one keeps only the
// swapped first four. A null code or one shorter than three characters is left alone.
// Returns code.
char* InvertLanguages(char* code);

}  // extern "C"
