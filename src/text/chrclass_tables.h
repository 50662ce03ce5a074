// Letter tables of the character classes: the Latin case pairs of the two Latin code pages and
// the dictionary's Latin letter order. Internal to the text library; tests read them too.
#pragma once

#include <array>
#include <cstddef>

namespace sl::chrclass {

struct CasePair {
  unsigned char lower;
  unsigned char upper;
};

// Accented Latin letters of the OEM code page, searched front to back (first match wins).
// Sharp s and the oe ligature are caseless: each is its own upper case, so both case tests
// hold for them and no mapping changes them. The ligature cannot pair with 0x8C, which is
// i circumflex in this code page.
inline constexpr std::array<CasePair, 17> kOemCasePairs = {{
    {0x84, 0x8E},  // a umlaut
    {0x94, 0x99},  // o umlaut
    {0x81, 0x9A},  // u umlaut
    {0x85, 0xB7},  // a grave
    {0x83, 0xB6},  // a circumflex
    {0x87, 0x80},  // c cedilla
    {0x8A, 0xD4},  // e grave
    {0x82, 0x90},  // e acute
    {0x88, 0xD2},  // e circumflex
    {0x89, 0xD3},  // e diaeresis
    {0x8C, 0xD7},  // i circumflex
    {0x8B, 0xD8},  // i diaeresis
    {0x93, 0xE2},  // o circumflex
    {0x97, 0xEB},  // u grave
    {0x96, 0xEA},  // u circumflex
    {0xE1, 0xE1},  // sharp s
    {0x9C, 0x9C},  // oe ligature
}};

// The same letters, in the same order, in the ANSI (Windows Latin) code page.
inline constexpr std::array<CasePair, 17> kAnsiCasePairs = {{
    {0xE4, 0xC4},  // a umlaut
    {0xF6, 0xD6},  // o umlaut
    {0xFC, 0xDC},  // u umlaut
    {0xE0, 0xC0},  // a grave
    {0xE2, 0xC2},  // a circumflex
    {0xE7, 0xC7},  // c cedilla
    {0xE8, 0xC8},  // e grave
    {0xE9, 0xC9},  // e acute
    {0xEA, 0xCA},  // e circumflex
    {0xEB, 0xCB},  // e diaeresis
    {0xEE, 0xCE},  // i circumflex
    {0xEF, 0xCF},  // i diaeresis
    {0xF4, 0xD4},  // o circumflex
    {0xF9, 0xD9},  // u grave
    {0xFB, 0xDB},  // u circumflex
    {0xDF, 0xDF},  // sharp s
    {0x9C, 0x8C},  // oe ligature
}};

// The dictionary's Latin letter order in OEM codes; a letter's index is its position.
// clang-format off
inline constexpr std::array<unsigned char, 43> kLatinAlphabet = {
    'a',
    0x85,  // a grave
    0x83,  // a circumflex
    0x84,  // a umlaut
    'b',
    'c',
    0x87,  // c cedilla
    'd',
    'e',
    0x8A,  // e grave
    0x82,  // e acute
    0x88,  // e circumflex
    0x89,  // e diaeresis
    'f',
    'g',
    'h',
    'i',
    0x8C,  // i circumflex
    0x8B,  // i diaeresis
    'j',
    'k',
    'l',
    'm',
    'n',
    'o',
    0x93,  // o circumflex
    0x94,  // o umlaut
    0x9C,  // oe ligature
    'p',
    'q',
    'r',
    's',
    0xE1,  // sharp s
    't',
    'u',
    0x97,  // u grave
    0x96,  // u circumflex
    0x81,  // u umlaut
    'v',
    'w',
    'x',
    'y',
    'z',
};
// clang-format on

// Punctuation marks: the bytes that count with any selector, and those that the ANSI selector
// adds (the typographic forms of the Windows Latin code page).
struct PunctMarks {
  const char* any;
  const char* ansi_added;
};

inline constexpr PunctMarks kCommas = {",", "\x82"};                // low single quote
inline constexpr PunctMarks kDashes = {"-", "\x96\x97\xAD"};        // en, em dash, soft hyphen
inline constexpr PunctMarks kApostrophes = {"'`", "\x91\x92\xB4"};  // single quotes, acute
inline constexpr PunctMarks kQuotationMarks = {"\"", "\x84\x93\x94\xAB\xBB"};  // quotes, guillemets

// Index meaning "not a letter of the alphabet".
inline constexpr short kLatinNotInAlphabet = 43;
inline constexpr short kRussianNotInAlphabet = 32;

}  // namespace sl::chrclass
