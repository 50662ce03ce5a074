// Data tables of the transliteration. Cyrillic letters are code page 866. Internal to src/text.
#pragma once

#include <cstddef>

namespace sl::translit {

// English letters that always give the same Cyrillic letter.
struct FixedGroup {
  char letter;
  const char* group;
};

// clang-format off
inline constexpr FixedGroup kFixedGroups[] = {
    {'b', "\xA1"},  // б
    {'f', "\xE4"},  // ф
    {'h', "\xE5"},  // х
    {'l', "\xAB"},  // л
    {'m', "\xAC"},  // м
    {'n', "\xAD"},  // н
    {'q', "\xAA"},  // к
    {'v', "\xA2"},  // в
    {'z', "\xA7"},  // з
};
// clang-format on

// Conditions a context rule puts on the letters around the current one, beside its strings.
enum ContextFlag : unsigned {
  kNextNoVowel = 1u << 0,        // next is absent or no vowel
  kSecondNoVowel = 1u << 1,      // second is absent or no vowel
  kPrevVowel = 1u << 2,          // the letter before is a vowel
  kPrevNoVowel = 1u << 3,        // there is a letter before and it is no vowel
  kAtStart = 1u << 4,            // the letter begins the word
  kNotAtStart = 1u << 5,
  kBeyondThird = 1u << 6,        // the letter comes after the third one
  kEndsAfterThis = 1u << 7,      // NUL or white space follows the letter
  kEndsAfterNext = 1u << 8,      // ... follows next
  kEndsAfterSecond = 1u << 9,    // ... follows second
  kGoesOnAfterSecond = 1u << 10, // something else follows second
};

// One context rule: when every given condition holds, `group` stands for `uses` letters of the
// word. "next" is the following letter, "second" the one after it; letters are compared
// ignoring case and letters beyond the end of the word are absent. The rules of a letter are
// tried top to bottom; every letter's list ends with a rule without conditions. A group may hold
// Latin letters; they go to the output as they are.
struct ContextRule {
  char letter;
  const char* next;        // next is one of these letters
  const char* second;      // second is one of these letters
  const char* ahead;       // the letters from next on begin with these
  const char* after_next;  // the letters from second on begin with these
  unsigned flags;          // ContextFlag bits
  const char* group;
  unsigned char uses;
};

// clang-format off
inline constexpr ContextRule kContextRules[] = {
    {'a', "uw", nullptr, nullptr, nullptr, 0, "\xAE", 2},                               // о
    {'a', "i", "r", nullptr, nullptr, 0, "\xA5\xA0", 2},                                // еа
    {'a', "i", nullptr, nullptr, nullptr, 0, "\xA5\xA9", 2},                            // ей
    {'a', "l", "k", nullptr, nullptr, kSecondNoVowel, "\xAE\xAA", 2},                   // ок
    {'a', "l", "l", nullptr, nullptr, kSecondNoVowel, "\xAE\xAB", 2},                   // ол
    {'a', "l", nullptr, nullptr, nullptr, kSecondNoVowel, "\xA0", 1},                   // а
    {'a', "y", nullptr, nullptr, nullptr, 0, "\xA5\xA9", 2},                            // ей
    {'a', nullptr, "ey", nullptr, nullptr, kNextNoVowel, "\xA5\xA9", 1},                // ей
    {'a', nullptr, nullptr, "ble", nullptr, 0, "\xA5\xA9\xA1", 2},                      // ейб
    {'a', nullptr, nullptr, nullptr, nullptr, 0, "\xA0", 1},                            // а
    {'c', "h", nullptr, nullptr, nullptr, 0, "\xE7", 2},                                // ч
    {'c', "eiy", nullptr, nullptr, nullptr, 0, "\xE1", 1},                              // с
    {'c', nullptr, nullptr, "ion", nullptr, 0, "ion", 4},
    {'c', nullptr, nullptr, "ial", nullptr, 0, "ial", 4},
    {'c', nullptr, nullptr, "ian", nullptr, kNotAtStart, "ian", 4},
    {'c', nullptr, nullptr, "ious", nullptr, 0, "ious", 5},
    {'c', "k", nullptr, nullptr, nullptr, 0, "\xAA", 2},                                // к
    {'c', nullptr, nullptr, nullptr, nullptr, 0, "\xAA", 1},                            // к
    {'d', nullptr, nullptr, "ge", nullptr, 0, "ge", 3},
    {'d', nullptr, nullptr, nullptr, nullptr, 0, "\xA4", 1},                            // д
    {'e', "uw", nullptr, nullptr, nullptr, kAtStart, "\xEE", 2},                        // ю
    {'e', "uw", nullptr, nullptr, nullptr, 0, "\xEC\xEE", 2},                           // ью
    {'e', "ae", "r", nullptr, nullptr, 0, "\xA8\xA0", 2},                               // иа
    {'e', "ae", nullptr, nullptr, nullptr, 0, "\xA8", 2},                               // и
    {'e', "i", "r", nullptr, nullptr, 0, "\xA5\xA0", 2},                                // еа
    {'e', "i", nullptr, nullptr, nullptr, 0, "\xA5\xA9", 2},                            // ей
    {'e', "y", nullptr, nullptr, nullptr, 0, "\xA5\xA9", 2},                            // ей
    {'e', nullptr, "ey", nullptr, nullptr, kNextNoVowel, "\xA8", 1},                    // и
    {'e', nullptr, nullptr, nullptr, nullptr, kBeyondThird | kPrevNoVowel | kEndsAfterThis, "", 1},
    {'e', "s", nullptr, nullptr, nullptr, kBeyondThird | kEndsAfterNext, "\xA7", 2},    // з
    {'e', nullptr, nullptr, nullptr, nullptr, 0, "\xA5", 1},                            // е
    {'g', "eiy", nullptr, nullptr, nullptr, 0, "ge", 2},
    {'g', "h", nullptr, nullptr, nullptr, 0, "", 1},
    {'g', nullptr, nullptr, nullptr, nullptr, 0, "\xA3", 1},                            // г
    {'i', nullptr, "ey", nullptr, nullptr, kNextNoVowel, "\xA0\xA9", 1},                // ай
    {'i', nullptr, nullptr, "ld", nullptr, 0, "\xA0\xA9", 1},                           // ай
    {'i', nullptr, nullptr, "nd", nullptr, 0, "\xA0\xA9", 1},                           // ай
    {'i', nullptr, nullptr, nullptr, nullptr, 0, "\xA8", 1},                            // и
    {'j', nullptr, nullptr, nullptr, nullptr, 0, "ge", 1},
    {'k', "n", nullptr, nullptr, nullptr, 0, "\xAD", 2},                                // н
    {'k', nullptr, nullptr, nullptr, nullptr, 0, "\xAA", 1},                            // к
    {'o', "o", "r", nullptr, nullptr, 0, "\xE3\xA0", 2},                                // уа
    {'o', "o", nullptr, nullptr, nullptr, 0, "\xE3", 2},                                // у
    {'o', "a", "r", nullptr, nullptr, 0, "o", 2},
    {'o', "a", nullptr, nullptr, nullptr, 0, "o\xE3", 2},                               // oу
    {'o', "e", nullptr, nullptr, nullptr, 0, "\xAE\xE3", 2},                            // оу
    {'o', nullptr, nullptr, nullptr, "ld", 0, "\xAE\xE3", 2},                           // оу
    {'o', "u", nullptr, nullptr, "ght", 0, "o", 1},
    {'o', "u", "r", nullptr, nullptr, 0, "\xA0\xA0", 2},                                // аа
    {'o', "u", nullptr, nullptr, nullptr, 0, "\xA0\xE3", 2},                            // ау
    {'o', nullptr, "ey", nullptr, nullptr, kNextNoVowel, "\xAE\xE3", 1},                // оу
    {'o', nullptr, nullptr, nullptr, nullptr, kNextNoVowel, "\xAE", 1},                 // о
    {'o', nullptr, nullptr, nullptr, nullptr, 0, "\xAE", 1},                            // о
    {'p', "h", nullptr, nullptr, nullptr, 0, "\xE4", 2},                                // ф
    {'p', nullptr, nullptr, nullptr, nullptr, 0, "\xAF", 1},                            // п
    {'r', nullptr, nullptr, "ui", nullptr, 0, "\xE0u", 3},                              // рu
    {'r', nullptr, nullptr, nullptr, nullptr, 0, "\xE0", 1},                            // р
    {'s', "h", nullptr, nullptr, nullptr, 0, "h", 2},
    {'s', nullptr, nullptr, "tion", nullptr, 0, "tion", 5},
    {'s', nullptr, nullptr, "sion", nullptr, 0, "sion", 5},
    {'s', nullptr, nullptr, "ion", nullptr, kPrevVowel, "j\xAD", 4},                    // jн
    {'s', nullptr, nullptr, "ion", nullptr, 0, "h\xAD", 4},                             // hн
    {'s', nullptr, nullptr, nullptr, nullptr, 0, "\xE1", 1},                            // с
    {'t', "h", "e", nullptr, nullptr, kAtStart | kEndsAfterSecond, "", 3},
    {'t', "h", "e", nullptr, nullptr, kNotAtStart | kPrevVowel | kGoesOnAfterSecond, "\xA7\xA5", 3},  // зе
    {'t', "h", nullptr, nullptr, nullptr, 0, "\xE2", 2},                                // т
    {'t', nullptr, nullptr, "ch", nullptr, 0, "c", 3},
    {'t', nullptr, nullptr, "ion", nullptr, 0, "ion", 4},
    {'t', nullptr, nullptr, nullptr, nullptr, 0, "\xE2", 1},                            // т
    {'u', nullptr, "ey", nullptr, nullptr, kNextNoVowel, "\xEC\xE3", 1},                // ьу
    {'u', nullptr, nullptr, nullptr, nullptr, 0, "\xE3", 1},                            // у
    {'w', "r", nullptr, nullptr, nullptr, 0, "\xE0", 2},                                // р
    {'w', "a", nullptr, nullptr, nullptr, 0, "\xE3\xAE", 2},                            // уо
    {'w', "h", nullptr, nullptr, nullptr, 0, "\xE3", 2},                                // у
    {'w', nullptr, nullptr, nullptr, nullptr, 0, "\xE3", 1},                            // у
    {'x', nullptr, nullptr, "ion", nullptr, 0, "ion", 4},
    {'x', nullptr, nullptr, "ious", nullptr, 0, "ious", 5},
    {'x', nullptr, nullptr, nullptr, nullptr, 0, "ks", 1},
    {'y', "a", nullptr, nullptr, nullptr, 0, "\xA9\xA0", 2},                            // йа
    {'y', "e", nullptr, nullptr, nullptr, 0, "\xA9\xA5", 2},                            // йе
    {'y', "i", nullptr, nullptr, nullptr, 0, "\xA9\xA8", 2},                            // йи
    {'y', "o", nullptr, nullptr, nullptr, 0, "\xA9\xAE", 2},                            // йо
    {'y', "u", nullptr, nullptr, nullptr, 0, "\xA9\xE3", 2},                            // йу
    {'y', "y", nullptr, nullptr, nullptr, 0, "\xA9\xEB", 2},                            // йы
    {'y', nullptr, "ey", nullptr, nullptr, kNextNoVowel, "\xA5\xA9", 1},                // ей
    {'y', nullptr, nullptr, nullptr, nullptr, 0, "\xA8", 1},                            // и
};
// clang-format on

// Cyrillic-to-Latin transcription of capital letters and the characters kept; other characters
// are dropped.
struct Transcription {
  unsigned char from;
  const char* to;
};

// clang-format off
inline constexpr Transcription kTranscriptions[] = {
    {0x80, "A"},   // А
    {0x81, "B"},   // Б
    {0x82, "V"},   // В
    {0x83, "G"},   // Г
    {0x84, "D"},   // Д
    {0x85, "E"},   // Е
    {0x86, "J"},   // Ж
    {0x87, "Z"},   // З
    {0x88, "I"},   // И
    {0x89, "J"},   // Й
    {0x8A, "K"},   // К
    {0x8B, "L"},   // Л
    {0x8C, "M"},   // М
    {0x8D, "N"},   // Н
    {0x8E, "O"},   // О
    {0x8F, "P"},   // П
    {0x90, "R"},   // Р
    {0x91, "S"},   // С
    {0x92, "T"},   // Т
    {0x93, "U"},   // У
    {0x94, "F"},   // Ф
    {0x95, "H"},   // Х
    {0x96, "C"},   // Ц
    {0x97, "CH"},  // Ч
    {0x98, "SH"},  // Ш
    {0x99, "SC"},  // Щ
    {0x9A, "J"},   // Ъ
    {0x9B, "Y"},   // Ы
    {0x9C, "J"},   // Ь
    {0x9D, "E"},   // Э
    {0x9E, "IU"},  // Ю
    {0x9F, "YA"},  // Я
    {';', ","},
    {'{', "{"},
    {'}', "}"},
    {'<', "("},
    {'[', "("},
    {'>', ")"},
    {']', ")"},
    {'@', "::"},
    {' ', " "},
    {',', ","},
    {'.', "."},
    {'(', "("},
    {')', ")"},
    {'+', "+"},
    {'-', "-"},
    {':', ":"},
    {'0', "0"},
    {'1', "1"},
    {'2', "2"},
    {'3', "3"},
    {'4', "4"},
    {'5', "5"},
    {'6', "6"},
    {'7', "7"},
    {'8', "8"},
    {'9', "9"},
    {'\n', "\n"},
};
// clang-format on
inline constexpr size_t kTranscriptionRows = 59;
static_assert(sizeof kTranscriptions / sizeof kTranscriptions[0] == kTranscriptionRows);

// Cyrillic letters that look like Latin ones.
struct LookAlike {
  unsigned char cyrillic;
  char latin;
};

// clang-format off
inline constexpr LookAlike kSmallLookAlikes[] = {
    {0xA0, 'a'},  // а
    {0xA2, 'b'},  // в
    {0xA5, 'e'},  // е
    {0xA8, 'u'},  // и
    {0xAA, 'k'},  // к
    {0xAC, 'm'},  // м
    {0xAE, 'o'},  // о
    {0xAF, 'n'},  // п
    {0xE0, 'p'},  // р
    {0xE1, 'c'},  // с
    {0xE3, 'y'},  // у
    {0xE5, 'x'},  // х
};

inline constexpr LookAlike kCapitalLookAlikes[] = {
    {0x80, 'A'},  // А
    {0x82, 'B'},  // В
    {0x85, 'E'},  // Е
    {0x88, 'U'},  // И
    {0x8A, 'K'},  // К
    {0x8C, 'M'},  // М
    {0x8D, 'H'},  // Н
    {0x8E, 'O'},  // О
    {0x90, 'P'},  // Р
    {0x91, 'C'},  // С
    {0x93, 'Y'},  // У
    {0x95, 'X'},  // Х
};

// Keys of the Cyrillic keyboard layout and, at the same positions, the keys of the Latin one.
inline constexpr char kCyrillicKeys[] =
    // йцукенгшщзхъфывапролджэячсмитьбюё
    "\xA9\xE6\xE3\xAA\xA5\xAD\xA3\xE8\xE9\xA7\xE5\xEA\xE4\xEB\xA2\xA0\xAF\xE0\xAE\xAB\xA4\xA6\xED"
    "\xEF\xE7\xE1\xAC\xA8\xE2\xEC\xA1\xEE\xF1"
    // ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ
    "\x89\x96\x93\x8A\x85\x8D\x83\x98\x99\x87\x95\x9A\x94\x9B\x82\x80\x8F\x90\x8E\x8B\x84\x86\x9D"
    "\x9F\x97\x91\x8C\x88\x92\x9C\x81\x9E\xF0";
inline constexpr char kLatinKeys[] =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"
    "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";
// clang-format on
inline constexpr size_t kKeyCount = 66;
static_assert(sizeof kCyrillicKeys == kKeyCount + 1 && sizeof kLatinKeys == kKeyCount + 1);

}  // namespace sl::translit
