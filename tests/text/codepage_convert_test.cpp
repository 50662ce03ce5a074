/*
 * Checks the program's single-byte and string code page converters against the system converter:
 * encode and decode give the byte a character has in a named code page, and each converter must
 * turn a letter's byte in its source page into that letter's byte in its target page. Fixed
 * expectations that the system converter cannot supply are checked around that: ASCII passes
 * unchanged, Windows quotes, dashes and box drawing fold to ASCII, a few single bytes get set
 * targets, and non-letters pass the table converters unchanged. String converters are checked for
 * round trips, use in place, their returned end pointer and null arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/codepage.h"
#include "text/iconv_oracle.h"

namespace {

using sl::test::decode;
using sl::test::encode;

using ByteConverter = unsigned char (*)(unsigned char);
using StringConverter = char* (*)(const char*, char*);

// Code page names passed to encode and decode; the converter lists pair each function with its
// source and target page.
constexpr const char* kCp1251 = "CP1251";
constexpr const char* kCp1252 = "CP1252";
constexpr const char* kCp850 = "CP850";
constexpr const char* kCp866 = "CP866";
constexpr const char* kKoi8 = "KOI8-R";
constexpr const char* kIso = "ISO-8859-5";
constexpr const char* kMac = "MAC-CYRILLIC";

struct ByteCase {
  const char* name;
  const char* from;
  const char* to;
  ByteConverter convert;
};

const ByteCase kCyrillicConverters[] = {
    {"_ruansitooem", kCp1251, kCp866, _ruansitooem},
    {"_ruoemtoansi", kCp866, kCp1251, _ruoemtoansi},
    {"_mactooem", kMac, kCp866, _mactooem},
    {"_oemtomac", kCp866, kMac, _oemtomac},
    {"_ansitokoi8", kCp1251, kKoi8, _ansitokoi8},
    {"_koi8toansi", kKoi8, kCp1251, _koi8toansi},
    {"_oemtokoi8", kCp866, kKoi8, _oemtokoi8},
    {"_koi8tooem", kKoi8, kCp866, _koi8tooem},
    {"_ansitoiso", kCp1251, kIso, _ansitoiso},
    {"_isotoansi", kIso, kCp1251, _isotoansi},
    {"_oemtoiso", kCp866, kIso, _oemtoiso},
    {"_isotooem", kIso, kCp866, _isotooem},
};

const ByteCase kLatinConverters[] = {
    {"_ansitooem", kCp1252, kCp850, _ansitooem},
    {"_oemtoansi", kCp850, kCp1252, _oemtoansi},
};

// The 66 Russian letters: 32 capitals, 32 small letters, capital and small yo.
std::vector<char32_t> russian_letters() {
  // 0x0410..0x044F gives 64 letters, and the two pushed after it bring the count to 66.
  std::vector<char32_t> letters;
  for (char32_t cp = 0x0410; cp <= 0x044F; ++cp) letters.push_back(cp);
  letters.push_back(0x0401);
  letters.push_back(0x0451);
  return letters;
}

// The accented Latin letters the internal Latin code page shares with the Windows one.
std::vector<char32_t> latin_letters() {
  // Each small letter is followed by its capital, 0x20 below it in Unicode (0xE4 gives 0xC4), so
  // the list holds 1 + 15 × 2 = 31 letters.
  std::vector<char32_t> letters = {0xDF};  // sharp s, caseless
  for (char32_t small :
       {0xE4, 0xF6, 0xFC, 0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF9, 0xFB}) {
    letters.push_back(small);
    letters.push_back(small - 0x20);
  }
  return letters;
}

std::string hex(unsigned char c) {
  char buf[8];
  snprintf(buf, sizeof buf, "0x%02X", c);
  return buf;
}

// A letter that either page cannot encode stops this converter's check with a failure instead of
// comparing against nothing; ASSERT_TRUE returns only from this helper, so the other converters in
// the caller's loop still run.
void expect_letters_agree(const ByteCase& conv, const std::vector<char32_t>& letters) {
  for (char32_t letter : letters) {
    const auto in = encode(conv.from, letter);
    const auto out = encode(conv.to, letter);
    ASSERT_TRUE(in && out) << conv.name << " U+" << std::hex << static_cast<unsigned>(letter);
    EXPECT_EQ(conv.convert(*in), *out) << conv.name << " of " << hex(*in) << " (U+" << std::hex
                                       << static_cast<unsigned>(letter) << ")";
  }
}

TEST(CodePage, CyrillicLettersAgreeWithTheSystemConverter) {
  for (const auto& conv : kCyrillicConverters) expect_letters_agree(conv, russian_letters());
}

TEST(CodePage, LatinLettersAgreeWithTheSystemConverter) {
  for (const auto& conv : kLatinConverters) expect_letters_agree(conv, latin_letters());
}

// Bytes 0x00..0x7F must come back as themselves from all 14 converters.
TEST(CodePage, AsciiPassesEveryConverterUnchanged) {
  std::vector<ByteCase> all(std::begin(kCyrillicConverters), std::end(kCyrillicConverters));
  all.insert(all.end(), std::begin(kLatinConverters), std::end(kLatinConverters));
  for (const auto& conv : all)
    for (unsigned c = 0; c < 0x80; ++c)
      EXPECT_EQ(conv.convert(static_cast<unsigned char>(c)), c) << conv.name << " " << hex(c);
}

// The oe ligature is 0x9C in the internal Latin code page, caseless; i circumflex keeps 0x8C.
TEST(CodePage, OeLigatureAndICircumflex) {
  struct Case {
    ByteConverter convert;
    unsigned char in, out;
  } const cases[] = {
      {_ansitooem, 0x9C, 0x9C},  // small oe
      {_ansitooem, 0x8C, 0x9C},  // capital oe folds to the one internal code
      {_oemtoansi, 0x9C, 0x9C},  // oe back as the small letter
      {_oemtoansi, 0x8C, 0xEE},  // i circumflex
      {_oemtoansi, 0xD7, 0xCE},  // capital i circumflex
      {_ansitooem, 0xEE, 0x8C}, {_ansitooem, 0xCE, 0xD7},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << hex(c.in);
}

// Windows quotes and dashes become ASCII in every converter whose source is a Windows code page.
TEST(CodePage, TypographicFoldingOnEveryWindowsSource) {
  struct Fold {
    unsigned char in;
    char out;
  } const folds[] = {
      {0x84, '"'}, {0x93, '"'},  {0x94, '"'},  {0xAB, '"'}, {0xBB, '"'}, {0x82, ','},
      {0x91, '`'}, {0x92, '\''}, {0xB4, '\''}, {0x96, '-'}, {0x97, '-'}, {0xAD, '-'},
  };
  // Only the four converters whose source is a Windows page are checked, and the same fold table
  // holds for the Russian and the Latin one.
  for (ByteConverter conv : {_ruansitooem, _ansitooem, _ansitokoi8, _ansitoiso})
    for (const auto& f : folds) EXPECT_EQ(conv(f.in), f.out) << hex(f.in);
}

// What a box-drawing character of the OEM code page should look like in ASCII.
std::optional<char> ascii_drawing(char32_t cp) {
  // The single and double lines are tested before the wide 0x2500..0x259F range, which spans the
  // Unicode box drawing and block element characters and would otherwise turn them into '+'.
  if (cp == 0x2502 || cp == 0x2551) return ':';  // vertical lines
  if (cp == 0x2500) return '-';                  // horizontal line
  if (cp == 0x2550) return '=';                  // double horizontal line
  if (cp >= 0x2500 && cp <= 0x259F) return '+';  // corners, crossings, shades, blocks
  return std::nullopt;
}

TEST(CodePage, BoxDrawingFoldsWhenGoingToWindows) {
  struct Case {
    const char* source;
    ByteConverter convert;
  } const cases[] = {{kCp866, _ruoemtoansi}, {kCp850, _oemtoansi}};
  for (const auto& c : cases) {
    // Counts the bytes that decode to a drawing character, so the test fails if a code page yields
    // none and the loop checked nothing.
    int seen = 0;
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
      const auto cp = decode(c.source, static_cast<unsigned char>(b));
      ASSERT_TRUE(cp);
      const auto drawn = ascii_drawing(*cp);
      if (!drawn) continue;
      ++seen;
      EXPECT_EQ(c.convert(static_cast<unsigned char>(b)), *drawn) << c.source << " " << hex(b);
    }
    EXPECT_GT(seen, 0);
  }
  EXPECT_EQ(_koi8toansi(0xB0), '+');   // no letter in KOI8-R
  EXPECT_EQ(_koi8toansi(0xC4), 0xE4);  // small de
}

// Each _oemtomac row reverses a _mactooem row, so these three bytes are checked as exact pairs in
// both directions.
TEST(CodePage, MacCyrillicYoAndYa) {
  const struct {
    ByteConverter convert;
    unsigned char in, out;
  } cases[] = {
      {_mactooem, 0xDF, 0xEF}, {_mactooem, 0xDD, 0xF0}, {_mactooem, 0xDE, 0xF1},
      {_oemtomac, 0xEF, 0xDF}, {_oemtomac, 0xF0, 0xDD}, {_oemtomac, 0xF1, 0xDE},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << hex(c.in);
}

// Bytes that are no letter of the table pass the table converters unchanged.
TEST(CodePage, NonLettersPassTableConverters) {
  const struct {
    ByteConverter convert;
    unsigned char in;
  } cases[] = {
      {_oemtokoi8, 0xB0}, {_koi8tooem, 0x80}, {_oemtoiso, 0xB0},
      {_isotooem, 0xA0},  {_mactooem, 0xA0},  {_oemtokoi8, 0x00},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.in) << hex(c.in);
}

// forth_name labels failures, and latin chooses which letter list builds the sample text.
struct RoundTrip {
  const char* forth_name;
  const char* source;
  StringConverter forth;
  StringConverter back;
  bool latin;
};

const RoundTrip kRoundTrips[] = {
    {"strruansitooem", kCp1251, strruansitooem, strruoemtoansi, false},
    {"strruoemtoansi", kCp866, strruoemtoansi, strruansitooem, false},
    {"strmactooem", kMac, strmactooem, stroemtomac, false},
    {"strrumactooem", kMac, strrumactooem, strruoemtomac, false},
    {"stroemtomac", kCp866, stroemtomac, strmactooem, false},
    {"strruoemtomac", kCp866, strruoemtomac, strrumactooem, false},
    {"stransitokoi8", kCp1251, stransitokoi8, strkoi8toansi, false},
    {"strkoi8toansi", kKoi8, strkoi8toansi, stransitokoi8, false},
    {"stroemtokoi8", kCp866, stroemtokoi8, strkoi8tooem, false},
    {"strkoi8tooem", kKoi8, strkoi8tooem, stroemtokoi8, false},
    {"stransitoiso", kCp1251, stransitoiso, strisotoansi, false},
    {"strisotoansi", kIso, strisotoansi, stransitoiso, false},
    {"stroemtoiso", kCp866, stroemtoiso, strisotooem, false},
    {"strisotooem", kIso, strisotooem, stroemtoiso, false},
    {"stransitooem", kCp1252, stransitooem, stroemtoansi, true},
    {"stroemtoansi", kCp850, stroemtoansi, stransitooem, true},
};

// All letters of a script in one code page, with ASCII text around them.
std::string sample_text(const char* cp, bool latin) {
  // Each letter adds one byte, so a Russian sample is 5 + 66 + 3 = 74 bytes and a Latin one 5 + 31
  // + 3 = 39.
  std::string text = "Ab 1.";
  for (char32_t letter : latin ? latin_letters() : russian_letters())
    text += static_cast<char>(*encode(cp, letter));
  return text + " z!";
}

TEST(CodePage, StringConvertersRoundTrip) {
  for (const auto& c : kRoundTrips) {
    const std::string original = sample_text(c.source, c.latin);
    // Buffers are one byte longer than the text and prefilled with 'X', so the converter must
    // write the terminator itself, and the returned pointer must land on it: at there.data() + 74
    // for a Russian sample.
    std::string there(original.size() + 1, 'X');
    std::string back(original.size() + 1, 'X');
    char* end = c.forth(original.c_str(), there.data());
    EXPECT_EQ(end, there.data() + original.size()) << c.forth_name;
    EXPECT_EQ(*end, '\0');
    // Converting back must restore every byte, which needs each sample letter to reach a distinct
    // byte on the way out.
    c.back(there.c_str(), back.data());
    EXPECT_STREQ(back.c_str(), original.c_str()) << c.forth_name;

    std::string in_place = original;  // the destination may be the source
    c.forth(in_place.c_str(), in_place.data());
    EXPECT_STREQ(in_place.c_str(), there.c_str()) << c.forth_name;
  }
}

TEST(CodePage, StringConvertersRefuseNull) {
  // dst starts as "abc" so that a buffer left untouched can be told apart.
  char dst[4] = "abc";
  // A null source leaves dst as it was and returns dst itself; a null destination returns null.
  EXPECT_EQ(strruoemtoansi(nullptr, dst), dst);
  EXPECT_STREQ(dst, "abc");
  EXPECT_EQ(stransitooem("x", nullptr), nullptr);
  // For one converted byte the result is dst + 1, the NUL after it; 0xDF from Mac Cyrillic becomes
  // 0xEF, as in MacCyrillicYoAndYa.
  EXPECT_EQ(strmactooem("\xDF", dst), dst + 1);
  EXPECT_STREQ(dst, "\xEF");
}

}  // namespace
