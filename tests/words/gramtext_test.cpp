// Grammar codes written back as text, and the queue trace.
#include "words/gramtext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/wrdque.h"

namespace {

using Words = std::array<uint32_t, 7>;

// The seven grammar words and the two semantic masks filled by one parse.
struct Read {
  Words g{};
  uint32_t sem[2] = {};
};

// get_rgramc gets a writable copy of the code, never the literal.
Read parse(uint8_t cls, const std::string& code) {
  Read r;
  std::string text = code;
  get_rgramc(text.data(), nullptr, r.g.data(), r.sem, cls, nullptr);
  return r;
}

// set_crgram must return the start of its output buffer; the text is then copied out.
std::string print(uint8_t cls, const Read& r) {
  char out[kGramTextSize];
  EXPECT_EQ(set_crgram(cls, r.g.data(), r.sem, out), out);
  return out;
}

TEST(GramText, CaseLetters) {
  struct Case {
    uint32_t bits;
    const char* letters;
    int16_t first;
  } cases[] = {
      {0, "", 0},
      {1, "\x88", 0},
      {3, "\x88\x90", 1},
      {6, "\x90\x84", 1},
      {8, "\x82", 3},
      {32, "\x8F", 5},
      {63, "\x88\x90\x84\x82\x92\x8F", 1},
      {64, "", 0},
  };
  // c_case returns the end of the letters it wrote, so each case checks that pointer as well as
  // the text.
  for (const auto& c : cases) {
    char out[8];
    char* end = c_case(c.bits, out);
    EXPECT_STREQ(out, c.letters);
    EXPECT_EQ(end, out + std::strlen(c.letters));
    // In the cases, 1 gives 0 while 3 and 6 give 1, and 64 is outside the six mapped bits, so it
    // gives no letters and 0.
    EXPECT_EQ(x_case(c.bits), c.first) << c.bits;
  }
}

TEST(GramText, PrefixAndSemantics) {
  char out[kGramTextSize];
  Words g{9, 0, 0, 0, 0, 0, 5};
  // Word 0 = 9 and word 6 = 5 give a four-character prefix, and the returned pointer is its end.
  EXPECT_EQ(put_gram_prefix(g.data(), out), out + 4);
  EXPECT_STREQ(out, "$.&5");
  Words none{0, 0, 0, 0, 0, 0, 0x20};
  put_gram_prefix(none.data(), out);
  EXPECT_STREQ(out, "");

  // A mask set only in the second word prints nothing, and the pointer comes back unmoved, as it
  // does for a null mask pair.
  uint32_t word1_only[2] = {0, 0xFF};
  EXPECT_EQ(put_semantics(word1_only, out), out);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(put_semantics(nullptr, out), out);
  uint32_t sem[2] = {0x40 | 0x80000000, 0x1 | 0x20};
  // The comma expression prints into out first and then compares out.
  EXPECT_STREQ((put_semantics(sem, out), out), "%Snr\x8F");
  char other[kGramTextSize];
  // set_semantics writes the same text and returns its end, five characters on.
  EXPECT_EQ(set_semantics(other, sem), other + 5);
  EXPECT_STREQ(other, "%Snr\x8F");
  uint32_t unprinted[2] = {0x200 | 0x20000000, 0};  // P and 4 have no letter in the text form
  put_semantics(unprinted, out);
  EXPECT_STREQ(out, "%");
}

struct TextCase {
  uint8_t cls;
  const char* code;
  const char* text;
};

// Each case prints what the parse read. The output is the printed form, not the input, so "#"
// prints as "#126" and "#127" prints nothing.
TEST(GramText, GroupTexts) {
  const TextCase cases[] = {
      {'N', "\x88", "#0"},  // case field 1 is not written
      {'N', "\x88\x90", "\x88\x90#0"},
      {'N', "#", "#126"},
      {'N', "#127", ""},
      {'N', "H", "HH1#0"},
      {'N', "PS", "PS#0"},
      {'A', "\x88", "#0"},
      {'A', "H-HT-T#4", "H-HT-T#4"},
      {'V', "C\x84:\x82", "C\x84:\x82#0"},
      {'V', "C:\x82", "C:\x82#0"},
      {'V', "\x84", "#0"},  // the verb text has no case letters
      {'V', "2E-E", "2-EE#0"},
      {'I', "PS#3", "PS"},
      {'R', "3P", "P"},
      {'W', "$MF%S", "$%S"},  // no group: prefix and semantics only
      {'N', "$.&3M%SO", "$.&3M#0%SO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(print(c.cls, parse(c.cls, c.code)), c.text);
  }
  // Without masks there is no semantic part.
  Read r = parse('N', "M%S");
  char out[kGramTextSize];
  set_crgram('N', r.g.data(), nullptr, out);
  EXPECT_STREQ(out, "M#0");
}

// The first print may rewrite the code. Parsing that text again must give the same words and
// masks, and printing those must give the same text.
TEST(GramText, ParsePrintParseKeepsWords) {
  const TextCase cases[] = {
      {'N', "N#3", nullptr},
      {'N', "MFP\x88\x90\x84", nullptr},
      {'N', "HX", nullptr},
      {'N', "V4@5\x9A\xEF", nullptr},
      {'N', "UQiST\x8AL", nullptr},
      {'N', "bkqstv\x8E\x99\x9B\xA3\xE3", nullptr},
      {'N', "$.&7#", nullptr},
      {'N', "%@WSOTDIHQXVnZCMFGLabrd123io\x82\x92\x8F", nullptr},
      {'A', "PSMF345@\x90\x82", nullptr},
      {'A', "qomreiH-HcayjJK", nullptr},
      {'A', "LV><DbtT-Tf#9", nullptr},
      {'V',
       "PSMF\x8A"
       "45@2",
       nullptr},
      {'V', "<>til\x9A\x9B\xEF", nullptr},
      {'V', "H-EE-VXRLg-gAODb-bhw", nullptr},
      {'V', "f-fK^C\x84:\x82#5", nullptr},
      {'V', "C:\x90", nullptr},
      {'I', "PS", nullptr},
      {'R', "RPHSMFi?KAT-Tf-fxyz", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Read first = parse(c.cls, c.code);
    std::string text = print(c.cls, first);
    Read second = parse(c.cls, text);
    EXPECT_EQ(second.g, first.g) << text;
    EXPECT_EQ(second.sem[0], first.sem[0]);
    EXPECT_EQ(second.sem[1], first.sem[1]);
    EXPECT_EQ(print(c.cls, second), text);
  }
}

// The sink gets its Captured object back through context, and each call adds one trace line.
struct Captured {
  std::vector<std::string> lines;
  static void Sink(const char* line, size_t length, void* context) {
    static_cast<Captured*>(context)->lines.emplace_back(line, length);
  }
};

// wrque calls the sink once per record. Word text is shown in a 12-character column, so
// "averyveryverylongword" shows as "averyveryver", while the quoted tbuf is printed whole.
TEST(QueueTrace, FormatsDelimitersAndWords) {
  QUE q;
  initque(&q);
  enque_dlm(&q, '*', '*');
  in_word* w = enque_word(&q, 'N', "house");
  std::snprintf(w->text, sizeof w->text, "%s", "house");
  w->prevclass = 'N';
  w->state = 3;
  // These fields appear in order on the first line, with M and C as two hex digits (M1F, C0A).
  w->Tf = 1, w->G = 2, w->P = 3, w->N = 1, w->M = 0x1F, w->C = 0x0A, w->H = 1;
  std::snprintf(w->tbuf, sizeof w->tbuf, "%s", "Haus");
  w->rpos = 'N';
  w->rgram[1] = 0x80;
  w->semmask[0] = 0x40;
  // The 254-character string given to enque_word is what appears quoted on the second trace line.
  in_word* long_word = enque_word(&q, 'V', std::string(254, 'x').c_str());
  std::snprintf(long_word->text, sizeof long_word->text, "%s", "averyveryverylongword");
  long_word->prevclass = 'V';
  long_word->marker = 'w';
  long_word->labelcode = 'a';
  long_word->lower = sl_misc_strdup("low");
  long_word->epos = 'V';
  // epos and egram give E=V[E#0], and the semantic mask is not printed after the English part.
  long_word->egram[2] = 0x40000;
  long_word->semmask[0] = 0x40;  // not part of the English text

  Captured captured;
  set_trace_sink(&Captured::Sink, &captured);
  wrque(&q);
  // The sink is cleared before captured goes out of scope.
  set_trace_sink(nullptr, nullptr);
  ASSERT_EQ(captured.lines.size(), 3u);
  EXPECT_EQ(captured.lines[0], "\n*            DS=*|*");
  EXPECT_EQ(captured.lines[1],
            "\nhouse        WS=N|N St3 C=0|0 Tf1 G2 P3 N1 T0 M1F C0A V0 H1 #=-1\n"
            "\"Haus\" \"\" R=N[P#0%S] E=0[]");
  EXPECT_EQ(captured.lines[2],
            "\naveryveryver WS=V|V St0 C=w|a Tf0 G0 P0 N0 T0 M00 C00 V0 H0 #=-1\n\"" +
                std::string(254, 'x') + "\" \"low\" R=0[] E=V[E#0]");

  // Without a sink the trace goes nowhere.
  EXPECT_GT(wnprintf("%s", "x"), 0);
  // With no sink installed, these calls must still run.
  wrque(&q);
  wrsegs(&q);
  clrtrans(&q);
}

}  // namespace
