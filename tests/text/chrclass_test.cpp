// Every classifier and case map is swept over all 256 bytes against sets and maps written out
// here from the letter tables, independently of the library's own tables.
#include "text/chrclass.h"

#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ByteSet = std::bitset<256>;
using ByteMap = std::array<unsigned char, 256>;

// Builds the set of every byte from lo through hi inclusive; a lo above hi gives an empty set.
ByteSet range(unsigned lo, unsigned hi) {
  ByteSet s;
  for (unsigned c = lo; c <= hi; ++c) s.set(c);
  return s;
}

ByteSet bytes(std::initializer_list<unsigned> list) {
  ByteSet s;
  for (unsigned c : list) s.set(c);
  return s;
}

// Each byte maps to itself; the expected case maps start from here and override only the bytes
// that change.
ByteMap identity() {
  ByteMap m;
  for (unsigned c = 0; c < 256; ++c) m[c] = static_cast<unsigned char>(c);
  return m;
}

// Sets m[c] = c + delta for c in lo..hi.
void shift(ByteMap& m, unsigned lo, unsigned hi, int delta) {
  // With delta -0x20 over 0x61..0x7A, 0x61 becomes 0x41; the cast keeps each result within one
  // byte.
  for (unsigned c = lo; c <= hi; ++c) m[c] = static_cast<unsigned char>(c + delta);
}

// Formats a byte for failure messages as 0x and two upper-case hex digits, so 10 prints as "0x0A".
std::string hex(unsigned c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", c);
  return buf;
}

// Latin case pairs {lower, upper}, both code pages, in table order.
struct Pair {
  unsigned lower, upper;
};
// Rows whose two columns are equal, such as {0xDF, 0xDF}, put that byte into both the upper and
// the lower set; NotableBytes checks the OEM 0xE1 this way.
const Pair kAnsiPairs[] = {
    {0xE4, 0xC4}, {0xF6, 0xD6}, {0xFC, 0xDC}, {0xE0, 0xC0}, {0xE2, 0xC2}, {0xE7, 0xC7},
    {0xE8, 0xC8}, {0xE9, 0xC9}, {0xEA, 0xCA}, {0xEB, 0xCB}, {0xEE, 0xCE}, {0xEF, 0xCF},
    {0xF4, 0xD4}, {0xF9, 0xD9}, {0xFB, 0xDB}, {0xDF, 0xDF}, {0x9C, 0x8C},
};
// The oe ligature 0x9C is caseless in the OEM code page, like sharp s.
const Pair kOemPairs[] = {
    {0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x85, 0xB7}, {0x83, 0xB6}, {0x87, 0x80},
    {0x8A, 0xD4}, {0x82, 0x90}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8C, 0xD7}, {0x8B, 0xD8},
    {0x93, 0xE2}, {0x97, 0xEB}, {0x96, 0xEA}, {0xE1, 0xE1}, {0x9C, 0x9C},
};

// Collects one column of a pair table; the Latin sets below add it to the ASCII letters.
template <size_t N>
ByteSet lower_column(const Pair (&pairs)[N]) {
  ByteSet s;
  for (const Pair& p : pairs) s.set(p.lower);
  return s;
}
template <size_t N>
ByteSet upper_column(const Pair (&pairs)[N]) {
  ByteSet s;
  for (const Pair& p : pairs) s.set(p.upper);
  return s;
}

const ByteSet kDigits = range(0x30, 0x39);
const ByteSet kAsciiUpper = range(0x41, 0x5A);
const ByteSet kAsciiLower = range(0x61, 0x7A);
const ByteSet kAsciiAlpha = kAsciiUpper | kAsciiLower;

// Each Latin set is the ASCII letters plus one column of that code page's pair table, so digits
// and all bytes outside the table stay out.
const ByteSet kOemUpper = kAsciiUpper | upper_column(kOemPairs);
const ByteSet kOemLower = kAsciiLower | lower_column(kOemPairs);
const ByteSet kAnsiUpper = kAsciiUpper | upper_column(kAnsiPairs);
const ByteSet kAnsiLower = kAsciiLower | lower_column(kAnsiPairs);

// Russian OEM capitals are 0x80..0x9F plus 0xF0; small letters come in two runs, 0xA0..0xAF and
// 0xE0..0xEF, plus 0xF1; the alpha set is their union written as two ranges, and none of these
// sets holds ASCII letters.
const ByteSet kRuOemUpper = range(0x80, 0x9F) | bytes({0xF0});
const ByteSet kRuOemLower = range(0xA0, 0xAF) | range(0xE0, 0xEF) | bytes({0xF1});
const ByteSet kRuOemAlpha = range(0x80, 0xAF) | range(0xE0, 0xF1);
// Russian Windows capitals are 0xC0..0xDF plus 0xA8 and small letters 0xE0..0xFF plus 0xB8.
const ByteSet kRuAnsiUpper = range(0xC0, 0xDF) | bytes({0xA8});
const ByteSet kRuAnsiLower = range(0xE0, 0xFF) | bytes({0xB8});
const ByteSet kRuAnsiAlpha = range(0xC0, 0xFF) | bytes({0xA8, 0xB8});

using ByteTest = short (*)(unsigned char);

// Pairs a byte classifier with the exact set of bytes for which it must return 1.
struct SetCase {
  const char* name;
  ByteTest test;
  ByteSet expected;
};

// Requires exactly 1 for members and exactly 0 for every other byte, so a classifier that returns
// some other nonzero value fails.
void expect_set(const SetCase& c) {
  for (unsigned b = 0; b < 256; ++b)
    EXPECT_EQ(c.test(static_cast<unsigned char>(b)), c.expected.test(b) ? 1 : 0)
        << c.name << " of " << hex(b);
}

// The int classifiers get each byte and the same byte plus and minus 0x100, and all three answers
// must agree: 0x141 and -0xBF (0x41 - 0x100) must classify as 0x41 does. Only ASCII letters,
// digits, white space and control bytes count, never a byte above 0x7F.
TEST(CharClass, AsciiTestsLookAtLowByteOnly) {
  using IntTest = short (*)(int);
  struct Case {
    const char* name;
    IntTest test;
    ByteSet expected;
  };
  const Case cases[] = {
      {"_isupper", _isupper, kAsciiUpper},
      {"_islower", _islower, kAsciiLower},
      {"_isalpha", _isalpha, kAsciiAlpha},
      {"_isdigit", _isdigit, kDigits},
      {"_isalnum", _isalnum, kAsciiAlpha | kDigits},
      {"_isxdigit", _isxdigit, kDigits | range(0x41, 0x46) | range(0x61, 0x66)},
      {"_isspace", _isspace, range(0x09, 0x0D) | bytes({0x20})},
      {"_iscntrl", _iscntrl, range(0x00, 0x1F) | bytes({0x7F})},
  };
  for (const Case& c : cases) {
    for (int b = 0; b < 256; ++b) {
      const short want = c.expected.test(b) ? 1 : 0;
      EXPECT_EQ(c.test(b), want) << c.name << " of " << hex(b);
      EXPECT_EQ(c.test(b + 0x100), want) << c.name << " of " << hex(b) << " + 0x100";
      EXPECT_EQ(c.test(b - 0x100), want) << c.name << " of " << hex(b) << " - 0x100";
    }
  }
}

// Only 0x61..0x7A move down by 0x20 and only 0x41..0x5A move up; every other byte maps to itself.
TEST(CharClass, AsciiCaseMaps) {
  for (int b = 0; b < 256; ++b) {
    const int up = (b >= 0x61 && b <= 0x7A) ? b - 0x20 : b;
    const int low = (b >= 0x41 && b <= 0x5A) ? b + 0x20 : b;
    EXPECT_EQ(__toupper(b), up) << hex(b);
    EXPECT_EQ(__tolower(b), low) << hex(b);
  }
  // A value above a byte is reduced to its low byte before mapping, so 0x161 comes back as 0x41,
  // not 0x141; -1 is expected back unchanged rather than as a mapped 0xFF.
  EXPECT_EQ(__toupper(0x161), 0x41);
  EXPECT_EQ(__tolower(0x141), 0x61);
  EXPECT_EQ(__toupper(-1), -1);
}

// Each Latin family is ASCII plus its pair table, each Russian family is its Cyrillic ranges
// without ASCII letters, and every alnum test adds the digits.
TEST(CharClass, LatinAndCyrillicTests) {
  const SetCase cases[] = {
      {"isoemupper", isoemupper, kOemUpper},
      {"isoemlower", isoemlower, kOemLower},
      {"isoemalpha", isoemalpha, kOemUpper | kOemLower},
      {"isoemalnum", isoemalnum, kOemUpper | kOemLower | kDigits},
      {"isansiupper", isansiupper, kAnsiUpper},
      {"isansilower", isansilower, kAnsiLower},
      {"isansialpha", isansialpha, kAnsiUpper | kAnsiLower},
      {"isansialnum", isansialnum, kAnsiUpper | kAnsiLower | kDigits},
      {"isruoemupper", isruoemupper, kRuOemUpper},
      {"isruoemlower", isruoemlower, kRuOemLower},
      {"isruoemalpha", isruoemalpha, kRuOemAlpha},
      {"isruoemalnum", isruoemalnum, kRuOemAlpha | kDigits},
      {"isruansiupper", isruansiupper, kRuAnsiUpper},
      {"isruansilower", isruansilower, kRuAnsiLower},
      {"isruansialpha", isruansialpha, kRuAnsiAlpha},
      {"isruansialnum", isruansialnum, kRuAnsiAlpha | kDigits},
  };
  for (const SetCase& c : cases) expect_set(c);
}

// Case maps by table: first row whose source column matches wins.
template <size_t N>
ByteMap table_map(const Pair (&pairs)[N], bool to_upper) {
  // ASCII letters are mapped first and marked done, so no table row can override them; after that
  // each source byte takes the target of its first row, and later rows with the same source are
  // ignored. The OEM lower-to-upper map thus sends 0x84 to 0x8E, keeps 0xE1 and 0x9C on themselves
  // and leaves every other byte unchanged.
  ByteMap m = identity();
  ByteSet done;
  if (to_upper) {
    shift(m, 0x61, 0x7A, -0x20);
    done = kAsciiLower;
  } else {
    shift(m, 0x41, 0x5A, 0x20);
    done = kAsciiUpper;
  }
  for (const Pair& p : pairs) {
    const unsigned from = to_upper ? p.lower : p.upper;
    if (!done.test(from)) m[from] = static_cast<unsigned char>(to_upper ? p.upper : p.lower);
    done.set(from);
  }
  return m;
}

ByteMap ansi_upper_map() {
  ByteMap m = identity();
  shift(m, 0x61, 0x7A, -0x20);
  shift(m, 0xE0, 0xFE, -0x20);
  m[0xF7] = 0xF7;
  m[0x9C] = 0x8C;
  m[0x9A] = 0x8A;
  m[0xFF] = 0x9F;
  return m;
}

// Mirrors the upper map: 0xC0..0xDE move up by 0x20, 0xD7 is reset to itself, and the three extra
// pairs are reversed.
ByteMap ansi_lower_map() {
  ByteMap m = identity();
  shift(m, 0x41, 0x5A, 0x20);
  shift(m, 0xC0, 0xDE, 0x20);
  m[0xD7] = 0xD7;
  m[0x9F] = 0xFF;
  m[0x8C] = 0x9C;
  m[0x8A] = 0x9A;
  return m;
}

ByteMap ru_oem_upper_map() {
  ByteMap m = identity();
  shift(m, 0xA0, 0xAF, -0x20);
  shift(m, 0xE0, 0xEF, -0x50);
  m[0xF1] = 0xF0;
  return m;
}

// Inverse of the Russian OEM upper map: 0x80..0x8F go to 0xA0..0xAF, 0x90..0x9F to 0xE0..0xEF and
// 0xF0 to 0xF1.
ByteMap ru_oem_lower_map() {
  ByteMap m = identity();
  shift(m, 0x80, 0x8F, 0x20);
  shift(m, 0x90, 0x9F, 0x50);
  m[0xF0] = 0xF1;
  return m;
}

// Unlike the Russian OEM maps, the Russian Windows maps also move ASCII letters, so
// toruansiupper('a') is 'A'; 0xFF lies outside the shifted 0xE0..0xFE and gets its own target
// 0xDF.
ByteMap ru_ansi_upper_map() {
  ByteMap m = identity();
  shift(m, 0xE0, 0xFE, -0x20);
  m[0xFF] = 0xDF;
  m[0xB8] = 0xA8;
  shift(m, 0x61, 0x7A, -0x20);
  return m;
}

ByteMap ru_ansi_lower_map() {
  ByteMap m = identity();
  shift(m, 0xC0, 0xDE, 0x20);
  m[0xDF] = 0xFF;
  m[0xA8] = 0xB8;
  shift(m, 0x41, 0x5A, 0x20);
  return m;
}

using ByteMapFn = unsigned char (*)(unsigned char);
using StringFn = char* (*)(char*);

// Ties a single-byte case map to its string form and to the expected result for each of the 256
// bytes.
struct MapCase {
  const char* name;
  ByteMapFn map;
  StringFn string_form;
  ByteMap expected;
};

// Built afresh on each call because the expected maps are computed; StringCaseMapsInPlace appends
// cases with a null single-byte map only to its own copy, so CaseMaps, which calls map, never
// meets them.
std::vector<MapCase> map_cases() {
  return {
      {"tooemupper", tooemupper, stroemupr, table_map(kOemPairs, true)},
      {"tooemlower", tooemlower, stroemlwr, table_map(kOemPairs, false)},
      {"toansiupper", toansiupper, stransiupr, ansi_upper_map()},
      {"toansilower", toansilower, stransilwr, ansi_lower_map()},
      {"toruoemupper", toruoemupper, strruoemupr, ru_oem_upper_map()},
      {"toruoemlower", toruoemlower, strruoemlwr, ru_oem_lower_map()},
      {"toruansiupper", toruansiupper, strruansiupr, ru_ansi_upper_map()},
      {"toruansilower", toruansilower, strruansilwr, ru_ansi_lower_map()},
  };
}

TEST(CharClass, CaseMaps) {
  for (const MapCase& c : map_cases())
    for (unsigned b = 0; b < 256; ++b)
      EXPECT_EQ(c.map(static_cast<unsigned char>(b)), c.expected[b]) << c.name << " of " << hex(b);
}

// Checks each OEM pair in both directions straight from the table, self-paired rows included,
// without going through table_map.
TEST(CharClass, OemLatinPairsRoundTrip) {
  for (const Pair& p : kOemPairs) {
    EXPECT_EQ(tooemupper(static_cast<unsigned char>(p.lower)), p.upper) << hex(p.lower);
    EXPECT_EQ(tooemlower(static_cast<unsigned char>(p.upper)), p.lower) << hex(p.upper);
  }
}

// Every string form maps each byte as its single-byte map does, stops at the NUL and
// works in place.
TEST(CharClass, StringCaseMapsInPlace) {
  std::vector<MapCase> cases = map_cases();
  ByteMap ascii_upper = identity();
  ByteMap ascii_lower = identity();
  shift(ascii_upper, 0x61, 0x7A, -0x20);
  shift(ascii_lower, 0x41, 0x5A, 0x20);
  cases.push_back({"__strupr", nullptr, __strupr, ascii_upper});
  cases.push_back({"__strlwr", nullptr, __strlwr, ascii_lower});
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every byte 1..255, then a NUL, then bytes that must stay as they are.
    char text[256 + 3];
    // Byte b goes to index b - 1, so indices 0..254 hold 1..255, index 255 is the NUL and "ab"
    // with its own NUL fills 256..258; those last bytes must stay unchanged, which shows the
    // conversion stopped at the first NUL.
    for (unsigned b = 1; b < 256; ++b) text[b - 1] = static_cast<char>(b);
    text[255] = '\0';
    std::memcpy(text + 256, "ab", 3);
    // The string form must return the very buffer it was given.
    EXPECT_EQ(c.string_form(text), text);
    for (unsigned b = 1; b < 256; ++b)
      EXPECT_EQ(static_cast<unsigned char>(text[b - 1]), c.expected[b]) << hex(b);
    EXPECT_STREQ(text + 256, "ab");
    // A null string must come back as null.
    EXPECT_EQ(c.string_form(nullptr), nullptr);
  }
}

// Lists the 43 letters of the Latin OEM alphabet in order; a byte's index is its position (0x9C is
// 27), any byte not listed gives 43, and the reverse lookup gives 0 for any index outside 0..42.
TEST(CharClass, LatinAlphabetIndex) {
  const unsigned kAlphabet[] = {
      'a', 0x85, 0x83, 0x84, 'b', 'c',  0x87, 'd',  'e', 0x8A, 0x82, 0x88, 0x89, 'f', 'g',
      'h', 'i',  0x8C, 0x8B, 'j', 'k',  'l',  'm',  'n', 'o',  0x93, 0x94, 0x9C, 'p', 'q',
      'r', 's',  0xE1, 't',  'u', 0x97, 0x96, 0x81, 'v', 'w',  'x',  'y',  'z',
  };
  static_assert(std::size(kAlphabet) == 43);
  for (unsigned b = 0; b < 256; ++b) {
    short want = 43;
    for (short i = 0; i < 43; ++i)
      if (kAlphabet[i] == b) want = i;
    EXPECT_EQ(lat_oem_abc_index(static_cast<unsigned char>(b)), want) << hex(b);
  }
  for (short i = 0; i < 43; ++i) EXPECT_EQ(lat_oem_index_abc(i), kAlphabet[i]) << i;
  for (short i : {short(-1), short(43), short(44), short(SHRT_MIN), short(SHRT_MAX)})
    EXPECT_EQ(lat_oem_index_abc(i), 0) << i;
}

TEST(CharClass, RussianAlphabetIndex) {
  for (unsigned b = 0; b < 256; ++b) {
    short want = 32;
    if (b >= 0xA0 && b <= 0xAF) want = static_cast<short>(b - 0xA0);
    if (b >= 0xE0 && b <= 0xEF) want = static_cast<short>(b - 0xD0);
    EXPECT_EQ(ru_oem_abc_index(static_cast<unsigned char>(b)), want) << hex(b);
  }
  struct Case {
    short index;
    unsigned letter;
  };
  const Case cases[] = {{0, 0xA0}, {15, 0xAF}, {16, 0xE0},    {31, 0xEF},
                        {32, 0},   {-1, 0},    {SHRT_MIN, 0}, {SHRT_MAX, 0}};
  for (const Case& c : cases) EXPECT_EQ(ru_oem_index_abc(c.index), c.letter) << c.index;
  // Going from index to byte and back must return each of the 32 indexes.
  for (short i = 0; i < 32; ++i) EXPECT_EQ(ru_oem_abc_index(ru_oem_index_abc(i)), i);
}

// ischalpha and friends pick a family by selector and language.
TEST(CharClass, LetterTestsBySelectorAndLanguage) {
  struct Case {
    const char* language;
    short selector;
    ByteSet alpha, upper, lower;
  };
  const ByteSet oem_alpha = kOemUpper | kOemLower;
  const ByteSet ansi_alpha = kAnsiUpper | kAnsiLower;
  // A language starting with RU in either case picks the Russian family, while "ENRU", with RU
  // only later, does not, and a null language falls back to Latin OEM. Selector 0 picks the OEM
  // family and 1 the Windows family, and 2 or -1 give only ASCII letters even for RU.
  const Case cases[] = {
      {"RU", 0, kRuOemAlpha, kRuOemUpper, kRuOemLower},
      {"ruen", 0, kRuOemAlpha, kRuOemUpper, kRuOemLower},
      {"ENRU", 0, oem_alpha, kOemUpper, kOemLower},
      {"DEEN", 0, oem_alpha, kOemUpper, kOemLower},
      {nullptr, 0, oem_alpha, kOemUpper, kOemLower},
      {"RU", 1, kRuAnsiAlpha, kRuAnsiUpper, kRuAnsiLower},
      {"DE", 1, ansi_alpha, kAnsiUpper, kAnsiLower},
      {"RU", 2, kAsciiAlpha, kAsciiUpper, kAsciiLower},
      {"EN", -1, kAsciiAlpha, kAsciiUpper, kAsciiLower},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "(null)") + " selector " +
                 std::to_string(c.selector));
    for (unsigned b = 0; b < 256; ++b) {
      const unsigned char ch = static_cast<unsigned char>(b);
      EXPECT_EQ(ischalpha(ch, c.language, c.selector), c.alpha.test(b)) << hex(b);
      EXPECT_EQ(IsUCharAlpha(ch, c.language, c.selector), c.alpha.test(b)) << hex(b);
      EXPECT_EQ(ischupper(ch, c.language, c.selector), c.upper.test(b)) << hex(b);
      EXPECT_EQ(ischlower(ch, c.language, c.selector), c.lower.test(b)) << hex(b);
    }
  }
}

// Each punctuation test accepts its ASCII bytes under every selector and adds the Windows
// typographic bytes only under selector 1, so selectors 0, 2 and -1 must behave alike.
TEST(CharClass, PunctuationBySelector) {
  using PunctTest = short (*)(unsigned char, short);
  struct Case {
    const char* name;
    PunctTest test;
    ByteSet any;
    ByteSet ansi_added;
  };
  const ByteSet not_ascii_alnum = ~(kAsciiAlpha | kDigits);
  const Case cases[] = {
      {"iscomma", iscomma, bytes({0x2C}), bytes({0x82})},
      {"isdash", isdash, bytes({0x2D}), bytes({0x96, 0x97, 0xAD})},
      {"isapostrophe", isapostrophe, bytes({0x27, 0x60}), bytes({0x91, 0x92, 0xB4})},
      {"isqmark", isqmark, bytes({0x22}), bytes({0x84, 0x93, 0x94, 0xAB, 0xBB})},
  };
  for (short selector : {short(0), short(1), short(2), short(-1)}) {
    SCOPED_TRACE("selector " + std::to_string(selector));
    for (const Case& c : cases) {
      const ByteSet want = selector == 1 ? c.any | c.ansi_added : c.any;
      for (unsigned b = 0; b < 256; ++b)
        EXPECT_EQ(c.test(static_cast<unsigned char>(b), selector), want.test(b))
            << c.name << " of " << hex(b);
    }
    // ischpunct counts any byte that is neither an ASCII letter or digit nor a Russian letter of
    // the selected family, so space and control bytes count, and so do Latin OEM letters outside
    // the Russian ranges, such as 0xB7.
    const ByteSet punct = not_ascii_alnum & ~(selector == 1 ? kRuAnsiAlpha : kRuOemAlpha);
    for (unsigned b = 0; b < 256; ++b)
      EXPECT_EQ(ischpunct(static_cast<unsigned char>(b), selector), punct.test(b))
          << "ischpunct of " << hex(b);
  }
}

// Source text is in the internal (OEM) code page, so the source tests never take the
// typographic forms of the Windows code page.
TEST(CharClass, SourcePunctuationUsesTheOemSelector) {
  // Each source test must give the same result as its punctuation test under selector 0.
  const SetCase cases[] = {
      {"IsSourcePunct", IsSourcePunct, ~(kAsciiAlpha | kDigits | kRuOemAlpha)},
      {"IsSourceComma", IsSourceComma, bytes({0x2C})},
      {"IsSourceDash", IsSourceDash, bytes({0x2D})},
      {"IsSourceApostrophe", IsSourceApostrophe, bytes({0x27, 0x60})},
      {"IsSourceQmark", IsSourceQmark, bytes({0x22})},
  };
  for (const SetCase& c : cases) expect_set(c);
}

// Spot checks of the rules that matter most to callers, stated plainly.
TEST(CharClass, NotableBytes) {
  // _isalpha sees only ASCII, so 0xE4, a small letter in kAnsiLower, gives 0.
  EXPECT_EQ(_isalpha(0xE4), 0);
  // 0xE1 is paired with itself, so it counts as both upper and lower case and both case maps keep
  // it.
  EXPECT_EQ(isoemupper(0xE1), 1);
  EXPECT_EQ(isoemlower(0xE1), 1);
  EXPECT_EQ(tooemupper(0xE1), 0xE1);
  EXPECT_EQ(tooemlower(0xE1), 0xE1);
  EXPECT_EQ(tooemupper(0x8C), 0xD7);  // i circumflex keeps its own pair
  EXPECT_EQ(tooemlower(0xD7), 0x8C);
  // 0xF7 and 0xD7 lie inside the shifted Windows ranges yet map to themselves.
  EXPECT_EQ(toansiupper(0xF7), 0xF7);
  EXPECT_EQ(toansilower(0xD7), 0xD7);
  EXPECT_EQ(toansiupper(0xDF), 0xDF);
  EXPECT_EQ(toruoemupper('a'), 'a');
  EXPECT_EQ(toruansiupper('a'), 'A');
  EXPECT_EQ(lat_oem_abc_index(0x9C), 27);
  EXPECT_EQ(lat_oem_abc_index(0), 43);
  // 0xF0 and 0xF1 are letters in the Russian OEM sets but have no alphabet index.
  EXPECT_EQ(ru_oem_abc_index(0xF1), 32);
  EXPECT_EQ(ru_oem_abc_index(0xF0), 32);
  EXPECT_EQ(ischpunct(' ', 0), 1);
  // OEM e acute shares its code with a Cyrillic capital, so it is a letter, not punctuation.
  EXPECT_EQ(ischpunct(0x82, 0), 0);
  EXPECT_EQ(ischpunct(0xE0, 0), 0);
}

}  // namespace
