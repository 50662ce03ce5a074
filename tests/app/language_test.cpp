/*
 * Tests CEngine's language helpers and setting accessors on engines built directly, without Open.
 * The language pair is a four-letter source-and-target code, and it also sets the text language
 * and the second pair. Character routines and the code page routers choose their rules from the
 * language of the side they serve. The accessor tests show which values each setter accepts, which
 * it normalises, and which it refuses while keeping the previous value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/engine.h"
#include "app_fixture.h"
#include "support/stream_capture.h"
#include "text/codepage.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;

TEST(LanguageHelpers, QueriesOfTheSidesOfThePair) {
  CEngine e(0, nullptr);
  e.SetLanguagePair("DEEN");
  struct Case {
    const char* code;
    int source, target, text;
  };
  // Codes match whatever their case; "DEEN" matches both sides; an empty code, a null code or a
  // one-letter code matches nothing; "EN" is the target but not the text language.
  const Case cases[] = {
      {"de", 1, 0, 1}, {"DEEN", 1, 1, 1}, {"deen", 1, 1, 1},  {"EN", 0, 1, 0},
      {"FR", 0, 0, 0}, {"", 0, 0, 0},     {nullptr, 0, 0, 0}, {"D", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code != nullptr ? c.code : "(null)");
    EXPECT_EQ(e.IsSourceLanguage(c.code) != 0, c.source != 0);
    EXPECT_EQ(e.IsTargetLanguage(c.code) != 0, c.target != 0);
    EXPECT_EQ(e.IsTextLanguage(c.code) != 0, c.text != 0);
  }
  // Three bytes hold a two-letter code and its terminator.
  char buf[3];
  EXPECT_STREQ(e.GetSourceLanguage(buf), "DE");
  EXPECT_STREQ(e.GetTargetLanguage(buf), "EN");
  EXPECT_STREQ(e.GetSourceLanguage(), "DE");
  EXPECT_STREQ(e.GetTargetLanguage(), "EN");
  EXPECT_EQ(e.IsDeLanguage(), 1);
  EXPECT_EQ(e.IsRuLanguage(), 0);
  EXPECT_EQ(e.IsRuLanguage("ru"), 1);
}

TEST(LanguageHelpers, SettingThePairSetsTextLanguageAndSecondPair) {
  CEngine e(0, nullptr);
  // Only the first four letters are kept, and the text language and second pair follow the new
  // pair.
  e.SetLanguagePair("RUENXX");
  EXPECT_STREQ(e.GetLanguagePair(), "RUEN");
  EXPECT_STREQ(e.GetTextLanguage(), "RUEN");
  EXPECT_STREQ(e.GetSecondPair(), "RUEN");
  // The second pair changes the text language but leaves the main pair as it was.
  e.SetSecondPair("ENRU");
  EXPECT_STREQ(e.GetSecondPair(), "ENRU");
  EXPECT_STREQ(e.GetTextLanguage(), "ENRU");
  EXPECT_STREQ(e.GetLanguagePair(), "RUEN");
  // SetTargetText replaces the last two letters: "RUEN" becomes "RUDE".
  e.SetTargetText("DE");
  EXPECT_STREQ(e.GetLanguagePair(), "RUDE");
  // SetPairText replaces the whole pair, so a two-letter text leaves a two-letter pair.
  e.SetPairText("EN");
  EXPECT_STREQ(e.GetLanguagePair(), "EN");
  char copy[5];
  e.GetLanguagePair(copy);
  EXPECT_STREQ(copy, "EN");
  // A null pair is ignored.
  e.SetLanguagePair(nullptr);
  EXPECT_STREQ(e.GetLanguagePair(), "EN");
}

TEST(LanguageHelpers, CharacterRoutinesFollowTheLanguageOfTheirSide) {
  CEngine e(0, nullptr);
  e.SetLanguagePair("RUEN");
  const unsigned char cyr_a = 0xA0, cyr_A = 0x80;  // code page 866
  // With the pair "RUEN", source routines use Russian letters while target routines use Latin
  // ones.
  EXPECT_NE(e.IsSrcAlpha(cyr_a), 0);
  EXPECT_EQ(e.ToSrcUpper(cyr_a), cyr_A);
  EXPECT_EQ(e.ToTrgUpper('a'), 'A');
  e.SetLanguagePair("ENRU");
  // Swapping the pair to "ENRU" moves the Russian rules to the target routines.
  EXPECT_EQ(e.ToTrgUpper(cyr_a), cyr_A);
  EXPECT_NE(e.IsTrgLower(cyr_a), 0);
  char text[] = "\xA0\xA1 ab";
  e.StrTrgUpper(text);
  EXPECT_STREQ(text, "\x80\x81 ab");  // the Russian routine leaves Latin letters
  e.StrTrgLower(text);
  EXPECT_STREQ(text, "\xA0\xA1 ab");
}

TEST(LanguageHelpers, RoutersConvertByTheCodePageSetting) {
  CEngine e(0, nullptr);
  e.SetLanguagePair("RUEN");
  const std::string oem = "\x8F\xE0\xA8\xA2\xA5\xE2";  // a Russian word in code page 866
  std::string koi8(16, '\0'), back(16, '\0');
  // The expected KOI8 and ANSI forms come from the library converters, so each router is checked
  // against them.
  stroemtokoi8(oem.c_str(), koi8.data());
  struct Case {
    std::int16_t code_page;
    bool output;
    std::string in, want;
  };
  std::string ansi(16, '\0');
  strruoemtoansi(oem.c_str(), ansi.data());
  // Input pages 0 and 2 pass text through unchanged, while 3 and 1 convert from KOI8 and ANSI;
  // output pages 3 and 1 convert to those forms, and 6 leaves text unchanged. Each router returns
  // its output buffer.
  const Case cases[] = {
      {0, false, oem, oem}, {3, false, koi8.c_str(), oem}, {1, false, ansi.c_str(), oem},
      {2, false, oem, oem}, {3, true, oem, koi8.c_str()},  {1, true, oem, ansi.c_str()},
      {6, true, oem, oem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_page);
    char out[64];
    if (c.output) {
      e.SetOutputCodePage(c.code_page);
      EXPECT_EQ(e.ConvertOutput(c.in.c_str(), out), out);
    } else {
      e.SetInputCodePage(c.code_page);
      EXPECT_EQ(e.ConvertInput(c.in.c_str(), out), out);
    }
    EXPECT_EQ(std::string(out), c.want);
  }
}

TEST(LanguageHelpers, KeyboardLayoutInputBecomesRussianLetters) {
  CEngine e(0, nullptr);
  e.SetLanguagePair("RUEN");
  // Page 5 is the one named "qwerty" below; each Latin key is turned into the Russian letter on
  // the same key.
  e.SetInputCodePage(5);
  char out[16];
  e.ConvertInput("ghbdtn", out);  // the keys of a Russian greeting on a Latin keyboard
  EXPECT_STREQ(out, "\xAF\xE0\xA8\xA2\xA5\xE2");
  char in_place[] = "ghbdtn";
  // Converting in place gives the same result as converting into a separate buffer.
  e.ConvertInput(in_place, in_place);
  EXPECT_STREQ(in_place, out);
}

TEST(LanguageHelpers, AWordInTheOtherScriptSwapsTheTextLanguage) {
  CEngine e(0, nullptr);
  e.SetLanguagePair("ENRU");
  EXPECT_EQ(e.CheckWordLanguage("house"), 0);
  // A word in Cyrillic returns 1 and swaps the text language from "ENRU" to "RUEN"; a word with no
  // letters returns 0 and changes nothing.
  EXPECT_EQ(e.CheckWordLanguage("\xA4\xAE\xAC"), 1);  // a Russian word
  EXPECT_STREQ(e.GetTextLanguage(), "RUEN");
  EXPECT_EQ(e.CheckWordLanguage("123"), 0);
  EXPECT_STREQ(e.GetTextLanguage(), "RUEN");
}

TEST(Accessors, FolderSettersEndInASeparatorAndNamesAreBounded) {
  CEngine e(0, nullptr);
  // A separator is added only when the folder does not already end in one.
  EXPECT_STREQ(e.SetDictionaryDir("/a/b"), "/a/b/");
  EXPECT_STREQ(e.SetDictionaryDir("/a/c/"), "/a/c/");
  // A 300-character folder name does not fit, so the setter returns null.
  EXPECT_EQ(e.SetTempDir(std::string(300, 'x').c_str()), nullptr);
  EXPECT_TRUE(e.SetHelpFile("/a/zorvi.hlp"));
  EXPECT_STREQ(e.GetHelpFile(), "/a/zorvi.hlp");  // a file name gets no separator
  // A 260-character name is refused, while a null name is accepted.
  EXPECT_FALSE(e.SetInName(std::string(260, 'n').c_str()));
  EXPECT_TRUE(e.SetInName(nullptr));
}

TEST(Accessors, ValuesTheSettersRefuse) {
  CEngine e(0, nullptr);
  e.SetBlankRunLength(5);
  // A length of 2 is refused and 5 stays, so the blank run text is five spaces; 0 gives an empty
  // text, and 16 is refused as well.
  e.SetBlankRunLength(2);
  EXPECT_EQ(e.GetBlankRunLength(), 5);
  EXPECT_STREQ(e.GetBlankRunText(), "     ");
  e.SetBlankRunLength(0);
  EXPECT_STREQ(e.GetBlankRunText(), "");
  e.SetBlankRunLength(16);
  EXPECT_EQ(e.GetBlankRunLength(), 0);
  // A negative width returns -1 and keeps the width at 0.
  EXPECT_EQ(e.SetWordWidth(-1), -1);
  EXPECT_EQ(e.GetWordWidth(), 0);
  // "ALL" is stored as "all", an empty selection also becomes "all", and other codes are kept as
  // given.
  EXPECT_STREQ(e.SetSelection("ALL"), "all");
  EXPECT_STREQ(e.SetSelection(""), "all");
  EXPECT_STREQ(e.SetSelection("NV"), "NV");
  EXPECT_TRUE(e.SetChargeText("1.5"));
  EXPECT_FLOAT_EQ(e.GetChargePerWord(), 1.5f);
  // An 80-character charge text is refused, and the previous text "1.5" stays.
  EXPECT_FALSE(e.SetChargeText(std::string(80, '9').c_str()));
  EXPECT_STREQ(e.GetChargeText(), "1.5");
}

TEST(Accessors, CodePagesByNameAndLineWidthsAsText) {
  CEngine e(0, nullptr);
  struct Case {
    const char* name;
    std::int16_t before, after;
  };
  // Names are matched by case: "Koi8", "x" and "" leave the previous page, while "oem", "koi8",
  // "html" and "utf8" give 0, 3, 6 and 7.
  const Case cases[] = {{"koi8", 0, 3}, {"Koi8", 0, 0}, {"oem", 4, 0}, {"html", 0, 6},
                        {"x", 2, 2},    {"", 1, 1},     {"utf8", 0, 7}};
  for (const Case& c : cases) {
    e.SetInputCodePage(c.before);
    e.SetInputCodePageByName(c.name);
    EXPECT_EQ(e.GetInputCodePage(), c.after) << c.name;
  }
  // Page numbers 0 to 7 map to these names in order, and 8, outside that range, is reported as
  // "oem".
  const char* names[] = {"oem", "ansi", "mac", "koi8", "iso", "qwerty", "html", "utf8", "oem"};
  for (std::int16_t n = 0; n < 9; ++n) {
    e.SetOutputCodePage(n);
    EXPECT_STREQ(e.GetOutputCodePageName(), names[n]);
  }
  char buf[16];
  // A width setting needs two numbers: one number is refused with 0, two are accepted with 1, and
  // each is printed as four zero-padded digits.
  EXPECT_EQ(e.ParseLineOutWidth("12 80"), 1);
  EXPECT_STREQ(e.FormatLineOutWidth(buf), "0012 0080");
  EXPECT_EQ(e.ParseLineInWidth("5"), 0);
  EXPECT_EQ(e.ParseLineInWidth("3 7"), 1);
  EXPECT_STREQ(e.FormatLineInWidth(buf), "0003 0007");
  // This one switch sets both the engine's write-output flag and the settings' second write-output
  // flag.
  e.SetOpt4728And5560(1);
  EXPECT_EQ(e.GetWriteOutput(), 1);
  EXPECT_EQ(e.GetSettings()->GetWriteOutput2(), 1);
  EXPECT_EQ(e.GetOwnerListFile(), nullptr);
}

}  // namespace
