#include "text/translit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/iconv_oracle.h"

namespace {

// Cyrillic test texts are written as Unicode and put into code page 866 by the C library; Latin
// letters come through unchanged.
std::string oem(const std::u32string& text) { return sl::test::encode_text("CP866", text); }

// Runs xliterate on a copy of word in a buffer of exactly its size, so reading past the word's
// NUL is caught.
std::string transliterate(const char* word, bool capitalise, size_t output_size = 64) {
  std::vector<char> exact(word, word + std::strlen(word) + 1);
  std::vector<char> output(output_size, 'X');
  char* end = xliterate(output.data(), exact.data(), capitalise ? 1 : 0, output.size());
  EXPECT_EQ(*end, '\0');
  EXPECT_EQ(end, output.data() + std::strlen(output.data()));
  return output.data();
}

TEST(Transliterate, Words) {
  const struct {
    const char* word;
    std::u32string expected;
  } cases[] = {
      {"knob", U"\u043D\u043E\u0431"},  // нob: the k is silent
      {"the", U""},
      {"yard", U"\u0439\u0430\u0440\u0434"},         // йард
      {"phone", U"\u0444\u043E\u0443\u043D"},        // фоун
      {"table", U"\u0442\u0435\u0439\u0431\u043B"},  // тейбл
      {"house", U"\u0445\u0430\u0443\u0441"},        // хаус
      {"them", U"\u0442\u0435\u043C"},               // тем: "the" is silent only as a word
      {"other", U"\u043E\u0437\u0435\u0440"},        // озер
      {"new", U"\u043D\u044C\u044E"},                // нью
      {"euro", U"\u044E\u0440\u043E"},               // юро
      {"queen", U"\u043A\u0443\u0438\u043D"},        // куин
      {"boys", U"\u0431\u043E\u0438\u0441"},         // боис
      {"light", U"\u043B\u0438\u0445\u0442"},        // лихт: g before h is silent
      {"word", U"\u0443\u043E\u0440\u0434"},         // уорд
      {"cell", U"\u0441\u0435\u043B\u043B"},         // селл
      {"sea", U"\u0441\u0438"},                      // си
      {"could", U"\u043A\u043E\u0443\u043B\u0434"},  // коулд
      {"cake x", U"\u043A\u0435\u0439\u043A ks"},    // white space ends a word
      {"r2d2",
       U"\u0440"
       "2"
       U"\u0434"
       "2"},  // digits pass
      // Groups that keep Latin letters, as the rule table gives them.
      {"nation", U"\u043D\u0430ion"},
      {"share", U"h\u0435\u0439\u0440"},
      {"ruin", U"\u0440u\u043D"},
      {"boat", U"\u0431o\u0443\u0442"},
      {"fox",
       U"\u0444\u043E"
       "ks"},
      {"edge", U"\u0435ge"},
      // Short words and word ends: look-ahead stops at the NUL.
      {"a", U"\u0430"},
      {"e", U"\u0435"},
      {"th", U"\u0442"},
      {"wh", U"\u0443"},
      {"ch", U"\u0447"},
      {"ai", U"\u0435\u0439"},
      {"ou", U"\u0430\u0443"},
      {"oo", U"\u0443"},
      {"al", U"\u0430\u043B"},
      {"ti", U"\u0442\u0438"},
      {"ex", U"\u0435ks"},
      {"y", U"\u0438"},
  };
  for (const auto& c : cases) EXPECT_EQ(transliterate(c.word, false), oem(c.expected)) << c.word;
}

TEST(Transliterate, Capitals) {
  const struct {
    const char* word;
    bool capitalise;
    std::u32string expected;
  } cases[] = {
      {"BORN", true, U"\u0411\u041E\u0420\u041D"},   // БОРН
      {"Born", true, U"\u0411\u043E\u0440\u043D"},   // Борн
      {"BORN", false, U"\u0431\u043E\u0440\u043D"},  // борн
      {"ABLE", true, U"\u0415\u0419\u0411\u041B"},   // ЕЙБЛ: a group follows the next letter
      {"Able", true, U"\u0415\u0439\u0431\u043B"},   // Ейбл
      {"YARD", true, U"\u0419\u0410\u0420\u0414"},   // ЙАРД
      {"Yard", true, U"\u0419\u0430\u0440\u0434"},   // Йард
      {"BOX", true, U"\u0411\u041Eks"},              // Latin letters of a group stay as they are
  };
  for (const auto& c : cases)
    EXPECT_EQ(transliterate(c.word, c.capitalise), oem(c.expected)) << c.word;
}

TEST(Transliterate, OutputLimitAndRefusals) {
  EXPECT_EQ(transliterate("phone", false, 5), oem(U"\u0444\u043E\u0443\u043D"));
  EXPECT_EQ(transliterate("phone", false, 4), oem(U"\u0444\u043E\u0443"));
  EXPECT_EQ(transliterate("phone", false, 3), oem(U"\u0444"));  // no half group
  EXPECT_EQ(transliterate("phone", false, 1), "");

  char output[8] = "keep";
  EXPECT_EQ(xliterate(output, "", 0, sizeof output), output);
  EXPECT_EQ(xliterate(output, nullptr, 0, sizeof output), output);
  EXPECT_EQ(xliterate(output, "abc", 0, 0), output);
  EXPECT_STREQ(output, "keep");
  EXPECT_EQ(xliterate(nullptr, "abc", 0, 8), nullptr);
}

std::string transcribe(const std::string& src, size_t dst_size = 64) {
  std::vector<char> dst(dst_size, 'X');
  char* end = strlatx(src.c_str(), dst.data(), dst.size());
  EXPECT_EQ(end, dst.data() + std::strlen(dst.data()));
  return dst.data();
}

TEST(Transcribe, CyrillicToLatin) {
  const struct {
    std::u32string src;
    const char* expected;
  } cases[] = {
      {U"\u041C\u041E\u0421\u041A\u0412\u0410", "MOSKVA"},
      {U"\u041C\u043E\u0441\u043A\u0432\u0430", "MOSKVA"},  // small letters too
      {U"\u0449", "SC"},
      {U";", ","},
      {U"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D"
       U"\u041E\u041F\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042A\u042B"
       U"\u042C\u042D\u042E\u042F",
       "ABVGDEJZIJKLMNOPRSTUFHCCHSHSCJYJEIUYA"},
      {U"{}<[>]@", "{}(())::"},
      {U" ,.()+-:0123456789\n", " ,.()+-:0123456789\n"},
      {U"abc XYZ", "abc XYZ"},
      {U"!?\"'\u0401\u0451", ""},  // anything else is dropped, yo included
  };
  for (const auto& c : cases) EXPECT_EQ(transcribe(oem(c.src)), c.expected);
}

TEST(Transcribe, OutputLimit) {
  const std::string two = oem(U"\u0429\u0429");
  EXPECT_EQ(transcribe(two, 5), "SCSC");
  EXPECT_EQ(transcribe(two, 4), "SC");
  EXPECT_EQ(transcribe(two, 1), "");
  char dst[4] = "abc";
  EXPECT_EQ(strlatx("x", dst, 0), dst);
  EXPECT_STREQ(dst, "abc");
}

TEST(LookAlikes, BothWays) {
  const std::string cyrillic =
      oem(U"\u0430\u0432\u0435\u0438\u043A\u043C\u043E\u043F\u0440"
          U"\u0441\u0443\u0445\u0410\u0412\u0415\u0418\u041A\u041C"
          U"\u041D\u041E\u0420\u0421\u0423\u0425");
  const std::string latin = "abeukmonpcyxABEUKMHOPCYX";

  std::string text = cyrillic;
  EXPECT_EQ(strlat(text.data(), 0), text.data() + text.size());
  EXPECT_EQ(text, latin);
  EXPECT_EQ(strrus(text.data(), 0), text.data() + text.size());
  EXPECT_EQ(text, cyrillic);

  // Letters without a look-alike stay: Cyrillic be and ze, Latin d and capital N.
  std::string others = oem(U"\u0431\u0437dN");
  const std::string before = others;
  strlat(others.data(), 0);
  EXPECT_EQ(others, before);
  strrus(others.data(), 0);
  EXPECT_EQ(others, before);
}

TEST(LookAlikes, StopCharacter) {
  std::string text = oem(U"c\u0430t*c\u0430t");
  char* stop = strlat(text.data(), '*');
  EXPECT_EQ(stop, text.data() + 3);
  EXPECT_EQ(text, "cat*" + oem(U"c\u0430t"));

  std::string latin = "cat*cat";
  EXPECT_EQ(strrus(latin.data(), '*'), latin.data() + 3);
  EXPECT_EQ(latin, oem(U"\u0441\u0430t*cat"));
  EXPECT_EQ(strlat(nullptr, 0), nullptr);
  EXPECT_EQ(strrus(nullptr, 0), nullptr);
}

TEST(KeyboardLayout, BothWays) {
  const std::string cyrillic =
      oem(U"\u0439\u0446\u0443\u043A\u0435\u043D\u0433\u0448\u0449\u0437\u0445\u044A\u0444\u044B"
          U"\u0432\u0430\u043F\u0440\u043E\u043B\u0434\u0436\u044D\u044F\u0447\u0441\u043C\u0438"
          U"\u0442\u044C\u0431\u044E\u0451"
          U"\u0419\u0426\u0423\u041A\u0415\u041D\u0413\u0428\u0429\u0417\u0425\u042A\u0424\u042B"
          U"\u0412\u0410\u041F\u0420\u041E\u041B\u0414\u0416\u042D\u042F\u0427\u0421\u041C\u0418"
          U"\u0422\u042C\u0411\u042E\u0401");
  const std::string keys =
      "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"
      "QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";

  std::string text = cyrillic;
  EXPECT_EQ(strlatcase(text.data()), text.data() + text.size());
  EXPECT_EQ(text, keys);
  EXPECT_EQ(strruscase(text.data()), text.data() + text.size());
  EXPECT_EQ(text, cyrillic);

  std::string qwe = oem(U"\u0439\u0446\u0443 1!");  // digits and other marks stay
  strlatcase(qwe.data());
  EXPECT_EQ(qwe, "qwe 1!");
  EXPECT_EQ(strlatcase(nullptr), nullptr);
  EXPECT_EQ(strruscase(nullptr), nullptr);
}

}  // namespace
