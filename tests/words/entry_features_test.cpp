// Grammar words to feature bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/wrdque.h"

namespace {

// The feature bytes a derivation may change.
struct Feat {
  // Defaults that a case leaves out: zero features, hashno -1 and class 'N'. A case's want then
  // lists only what differs, and a want of hashno 0 shows the derivation wrote it.
  uint8_t N = 0, T = 0, P = 0, pflag = 0, Tf = 0, C = 0, G = 0, M = 0, govcase = 0, V = 0, H = 0;
  int16_t hashno = -1;
  uint8_t wclass = 'N', labelcode = 0, marker = 0, prevclass = 0;

  // The defaulted comparison covers every field, so an unexpected change in any of them fails the
  // case.
  bool operator==(const Feat&) const = default;
};

void PrintTo(const Feat& f, std::ostream* os) {
  *os << "N" << +f.N << " T" << +f.T << " P" << +f.P << " pflag" << +f.pflag << " Tf" << +f.Tf
      << " C" << +f.C << " G" << +f.G << " M" << +f.M << " gov" << +f.govcase << " V" << +f.V
      << " H" << +f.H << " #" << f.hashno << " class " << f.wclass << " label " << +f.labelcode
      << " marker " << +f.marker << " prev " << +f.prevclass;
}

void put(in_word* w, const Feat& f) {
  // put and get copy exactly the Feat fields between the record and the struct.
  w->N = f.N, w->T = f.T, w->P = f.P, w->pflag = f.pflag, w->Tf = f.Tf, w->C = f.C, w->G = f.G;
  w->M = f.M, w->govcase = f.govcase, w->V = f.V, w->H = f.H, w->hashno = f.hashno;
  w->wclass = f.wclass, w->labelcode = f.labelcode, w->marker = f.marker;
  w->prevclass = f.prevclass;
}

Feat get(const in_word* w) {
  Feat f;
  f.N = w->N, f.T = w->T, f.P = w->P, f.pflag = w->pflag, f.Tf = w->Tf, f.C = w->C, f.G = w->G;
  f.M = w->M, f.govcase = w->govcase, f.V = w->V, f.H = w->H, f.hashno = w->hashno;
  f.wclass = w->wclass, f.labelcode = w->labelcode, f.marker = w->marker;
  f.prevclass = w->prevclass;
  return f;
}

// Chooses whether the case's code is read into rgram or egram.
enum class Side { kR, kE };

struct FeatureCase {
  uint8_t cls;
  const char* code;  // read under cls into the side's grammar words
  Feat preset;
  Feat want;
  const char* text = "word";
};

using Derive = void (*)(in_word*, uint8_t);

// Each case builds a standalone record holding text, writes the preset, and reads the code under
// cls into the chosen side plus semmask. It then runs the derivation with the same class and
// compares the whole Feat.
void run(Derive derive, Side side, const std::vector<FeatureCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.cls)) + " [" + c.code + "] " + c.text);
    in_word* w = enque_word(nullptr, '?', c.text);
    put(w, c.preset);
    std::string code = c.code;
    uint32_t* gram = side == Side::kR ? w->rgram : w->egram;
    get_rgramc(code.data(), nullptr, gram, w->semmask, c.cls, nullptr);
    derive(w, c.cls);
    EXPECT_EQ(get(w), c.want);
    sl_misc_free(w);
  }
}

TEST(Features, ReSetRgramNounsAdjectivesPronouns) {
  run(re_set_rgram, Side::kR,
      {
          {'N', "P", {}, {.N = 1, .P = 3}},
          {'N', "PS", {}, {.N = 2, .P = 3}},
          {'N', "S", {.N = 1}, {.N = 0, .P = 3}},
          {'N', "", {.N = 1}, {.N = 1, .P = 3}},
          {'N', "MF\x90", {}, {.P = 3, .C = 2, .G = 3}},
          {'N', "F", {.C = 4}, {.P = 3, .C = 4, .G = 2}},
          {'N', "H", {}, {.P = 1}},
          {'A', "H#5", {}, {.H = 1, .hashno = 5}},
          {'A', "H-H", {}, {}},
          {'A', "PK\x84", {.C = 1}, {.N = 1, .Tf = 1, .C = 4}},
          {'I', "P", {}, {.N = 1}},
          {'R', "3S", {.N = 1}, {.N = 0, .P = 3}},
          {'R', "2\x90", {}, {.P = 2, .C = 2}},
          {'s', "", {}, {.P = 3}},
      });
}

TEST(Features, ReSetRgramVerbs) {
  run(re_set_rgram, Side::kR,
      {
          {'E', "2", {}, {.P = 2, .C = 8}},
          {'E', "", {}, {.P = 3, .C = 8}},
          {'v', "P", {}, {.N = 1, .P = 3, .C = 8}},
          {'V', "E", {}, {.Tf = 1}},
          {'V', "-E", {.Tf = 1}, {}},
          {'V', "e", {}, {.Tf = 1}},
          {'V', "XR", {}, {.M = 1}},
          {'V', "X", {.M = 1}, {}},
          {'V', "C\x84", {.C = 8}, {.C = 4}},
          {'V', "", {.C = 8}, {.C = 8}},
          {'V', "C:\x82", {}, {.govcase = 8}},
          {'J', "K<", {}, {.T = 1, .Tf = 1}},
          {'J', ">", {}, {.T = 2}},
          {'J', "r!U", {}, {.M = 7}},
          {'J', "VHe", {}, {.Tf = 1, .V = 1, .H = 1}},
          {'J', "PS", {}, {.N = 2}},
          {'J', "PS", {.N = 1}, {.N = 1}},
          {'J', "MF", {.G = 1}, {.G = 1}},
          {'P', "\x84", {}, {.C = 4}},
          {'P', "\x84", {.C = 2}, {.C = 2}},
          {'U', "", {}, {.P = 3, .C = 8}},
          {'Y', "", {.C = 2}, {.C = 8}},
          {'X', "", {}, {}},
          {'y', "", {}, {.C = 2}},
      });
}

TEST(Features, VerbRulesOfBothDirections) {
  Derive re_rule = [](in_word* w, uint8_t) { re_set_vgram(w, w->egram); };
  Derive er_rule = [](in_word* w, uint8_t) { er_set_vgram(w, w->egram); };
  // re_set_vgram keeps a preset N, C and P, sets M = 2 for "U", and sets T = 1 for '<' even over a
  // preset 2.
  run(re_rule, Side::kE,
      {
          {'V', "", {.N = 1, .C = 4}, {.N = 1, .C = 4}},
          {'V', "U", {}, {.M = 2}},
          {'V', "<", {.T = 2}, {.T = 1}},
          {'V', "3", {.P = 1}, {.P = 1}},
      });
  // er_set_vgram clears N and C and ignores "U". It fills T = 1 and P = 3 only where they are
  // still zero.
  run(er_rule, Side::kE,
      {
          {'V', "", {.N = 1, .C = 4}, {}},
          {'V', "U", {}, {}},
          {'V', "<", {.T = 2}, {.T = 2}},
          {'V', "<", {}, {.T = 1}},
          {'V', "3", {.P = 1}, {.P = 1}},
          {'V', "3", {}, {.P = 3}},
      });
}

TEST(Features, ErSetRgram) {
  run(er_set_rgram, Side::kR,
      {
          {'N', "P#7", {}, {.N = 1, .P = 3, .hashno = 7}},
          {'N', "", {}, {.P = 3, .hashno = 0}},
          {'A', "HP", {}, {.N = 1, .H = 1, .hashno = 0}},
          {'V', "e", {}, {.Tf = 1, .hashno = 0}},
          {'V', "e-V", {}, {.hashno = 0}},
          {'V', "V", {}, {.V = 1, .hashno = 0}},
          {'V', "VY", {}, {.hashno = 0}},
          {'V', "C\x84", {}, {.C = 4, .govcase = 4, .hashno = 0}},
          {'V',
           "\x84"
           "C\x90",
           {},
           {.C = 4, .govcase = 2, .hashno = 0}},
          {'V', "XR", {}, {.M = 1, .hashno = 0}},
          {'V', "XRe", {}, {.Tf = 1, .hashno = 0}},
          {'V', "X-E", {.Tf = 1, .M = 1}, {.hashno = 0}},
          {'P', "\x90", {.C = 4, .prevclass = 'B'}, {.C = 4, .prevclass = 'B'}},
          {'P', "\x90", {.C = 4}, {.C = 2}},
      });
}

TEST(Features, ReSetEgram) {
  Derive derive = [](in_word* w, uint8_t cls) { re_set_egram(w, cls, ""); };
  run(derive, Side::kE,
      {
          {'A', "#9", {}, {.hashno = 9}},
          {'P', ">\x90", {}, {.T = 2, .C = 2}},
          {'V', "", {}, {.C = 8, .hashno = 0}},
          {'V', "\x90", {}, {.C = 2, .hashno = 0}},
          {'E', "", {}, {.T = 1, .C = 8, .hashno = 0}},
          {'E', "", {.wclass = 'G'}, {.C = 8, .hashno = 0, .wclass = 'G'}},
          {'h', "", {}, {.T = 1, .C = 8, .hashno = 0, .wclass = 'V'}},
          {'F', "", {}, {.T = 1, .C = 8, .hashno = 0, .wclass = 'E', .labelcode = 'n'}},
          {'N', "P", {}, {.N = 1, .P = 3, .hashno = 0, .wclass = 'n'}},
          {'N', "PS", {}, {.N = 2, .P = 3, .hashno = 0}},
          {'N', "MF", {}, {.P = 3, .G = 0, .hashno = 0}},
          {'N', "F", {}, {.P = 3, .G = 2, .hashno = 0}},
          {'R', "H3P", {}, {.N = 1, .P = 3, .pflag = 1}},
          {'O', "", {}, {.P = 3}},
          {'S', "K", {}, {.P = 3, .Tf = 1}},
          {'U', "", {}, {.P = 3, .C = 8}},
          {'Y', "", {}, {.C = 8}},
          {'a', "", {}, {.marker = 'a'}},
          {'I', "P", {}, {.N = 1}},
          {'J', "K", {}, {.Tf = 1}},
      });
}

TEST(Features, ErSetEgram) {
  run(er_set_egram, Side::kE,
      {
          {'N', "", {}, {.P = 3, .hashno = 0}, "class"},
          {'N', "", {}, {.P = 3, .hashno = 0}, "bus"},
          {'N', "", {}, {.N = 1, .P = 3, .hashno = 0}, "cats"},
          {'N', "S", {}, {.P = 3, .hashno = 0}, "cats"},
          {'N', "", {}, {.P = 3, .hashno = 0}, "dog"},
          {'N', "P", {}, {.N = 1, .P = 3, .hashno = 0, .wclass = 'n'}, "dog"},
          {'n', "", {}, {.N = 1, .P = 3, .hashno = 0, .wclass = 'n'}, "dog"},
          // The entry's number wins over the guess from the ending.
          {'n', "", {}, {.N = 1, .P = 3, .hashno = 0}, "ideas"},
          {'N', "P", {}, {.N = 1, .P = 3, .hashno = 0}, "topics"},
          {'N', "S", {.N = 1}, {.P = 3, .hashno = 0}, "dog"},
          {'P', "", {}, {}, "of"},
          {'P', "", {}, {.Tf = 1}, "in"},
          {'P', "O", {}, {}, "in"},
          {'b', "", {}, {}, "in"},
          {'V', "", {}, {.T = 1, .C = 8, .hashno = 0}, "walked"},
          {'V', "2", {}, {.P = 2, .C = 8, .hashno = 0}, "go"},
          {'V', "P", {.prevclass = 'z'}, {.C = 8, .hashno = 0, .prevclass = 'z'}, "go"},
          {'G', "", {.wclass = 'G'}, {.C = 8, .hashno = 0, .wclass = 'G'}, "go"},
          {'G', "", {.prevclass = 'E'}, {.T = 1, .C = 8, .hashno = 0, .prevclass = 'E'}, "go"},
          {'z', "", {}, {.N = 1, .P = 3, .C = 8}, "go"},
          {0x81, "<2", {}, {.T = 1, .P = 2}, "go"},
          {0x89, "", {}, {.P = 3, .G = 1}, "go"},
          {0xAC, "H", {}, {.pflag = 1}, "he"},
          {'A', "#2", {}, {.hashno = 2}, "big"},
      });
}

TEST(Features, ErSetEgramCapitalOnlyWithCodeN) {
  struct Case {
    const char* code;
    const char* text;
    const char* want;
  } cases[] = {{"N", "paris", "Paris"},
               // Without code N the source's own case stays.
               {"", "Paris", "Paris"},
               {"P", "Licenses", "Licenses"},
               {"", "dog", "dog"},
               {"N",
                "\x85"
                "x",
                "\x85"
                "x"}};
  for (const auto& c : cases) {
    in_word* w = enque_word(nullptr, '?', c.text);
    std::string code = c.code;
    get_rgramc(code.data(), nullptr, w->egram, nullptr, 'N', nullptr);
    // Only code N raises the first letter. Without it the source's case stays, and a first byte
    // above ASCII is left as it is.
    er_set_egram(w, 'N');
    EXPECT_STREQ(w->text, c.want);
    sl_misc_free(w);
  }
}

TEST(Features, StoredFormsFollowTheTranslation) {
  struct Case {
    uint8_t state;
    const char* rest;
    const char* want;
  } cases[] = {
      {5, "2went", "go2went"},
      {5, "x", "go1x"},
      {5, "", "go"},
      {4, "2went", "go"},
  };
  for (const auto& c : cases) {
    in_word* w = enque_word(nullptr, 'V', "go");
    w->state = c.state;
    re_set_egram(w, 'V', c.rest);
    EXPECT_STREQ(w->transl, c.want);
    sl_misc_free(w);
  }
  // The appended text is cut at the end of the record's buffer.
  in_word* w = enque_word(nullptr, 'V', std::string(250, 'g').c_str());
  w->state = 5;
  re_set_egram(w, 'V', "2goneandgone");
  // From a 250-character base, only "2gon" fits, so the result holds 254 characters.
  EXPECT_EQ(std::string(w->transl), std::string(250, 'g') + "2gon");
  sl_misc_free(w);
}

}  // namespace
