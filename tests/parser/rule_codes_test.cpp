/*
 * Exercises ApplyActionMain, which rewrites the classes of the words a pattern matched by walking
 * a code string alongside the pattern's elements. Each case first gets from MatchPatternMain the
 * index of the last matched word, which bounds the walk. The cases fix how '@' and '.' keep a
 * class, '$' steps over a gap, a space blanks a word and raises the changed flag, surplus codes
 * are dropped, and back-quoted codes set a class and translation text. After every call the class
 * string and each word record's class must agree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/parser.h"
#include "parser/sentence_builder.h"

namespace {

struct CodesCase {
  const char* name;
  const char* sentence;
  const char* pattern;
  const char* codes;
  int start;
  const char* want;  // the class string afterwards
  // 1 when a code blanked a word; the same value is returned and kept in changed.
  int want_changed;
};

const CodesCase kCodesCases[] = {
    {"keep, skip two gaps, set after the second", "* N w C N D V *", "[NR]<wcCP&>[NR]<Dd>[vzVEhue]",
     "@$@$Y", 1, "*NwCNDY*", 0},
    {"a run takes one code per word", "* V T A Z Z *", "[EVeuv]<TA>ZZ", "@$AN", 1, "*VTAAN*", 0},
    {"codes that end inside a run", "* V T A Z Z *", "[EVeuv]<TA>ZZ", "@$A", 1, "*VTAAZ*", 0},
    {"skip, then blank a literal", "* X N:those P *", "[XPp]`those`P", ". ", 1, "*X P*", 1},
    {"codes shorter than the match", "* N V N *", "NVN", "A", 1, "*AVN*", 0},
    {"codes longer than the match", "* N V N *", "NV", "ABCD", 1, "*ABN*", 0},
    {"keep and set", "* N V N *", "NV", "@N", 1, "*NNN*", 0},
    {"blank in a run", "* X K _ d E *", "X<KDd>_<dDK>E", " $ $V", 1, "* K dV*", 1},
    {"a literal ends the gap", "* d N:during N , *", "*<dD,>`during`<$>,", "@$P$j", 0, "*dPNj*", 0},
    {"a set ends the gap", "* P A A N *", "P<A>[NM]", ".$D", 1, "*PAAD*", 0},
    {"a dollar without a gap ends the walk", "* N V *", "NV", "A$B", 1, "*AV*", 0},
    {"a dollar at the end of the codes", "* N T N *", "N<T>N", "A$", 1, "*ATN*", 0},
};

TEST(ApplyAction, Cases) {
  for (const auto& c : kCodesCases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeParser> h(c.sentence);
    // For "[EVeuv]<TA>ZZ" over "* V T A Z Z *" from 1 this is 5: with "@$AN", '@' keeps V, '$'
    // steps over T and A, and 'A' and 'N' set words 4 and 5, giving "*VTAAN*".
    const int16_t m = h.p.MatchPatternMain(static_cast<int16_t>(c.start), c.pattern);
    ASSERT_GT(m, 0);
    EXPECT_EQ(h.p.ApplyActionMain(static_cast<int16_t>(c.start), m, c.pattern, c.codes),
              c.want_changed);
    EXPECT_EQ(h.classes(), c.want);
    // The codes write both places, so a record and its entry in the class string never differ
    // after the call.
    for (int k = 0; k < h.p.count; ++k) {
      EXPECT_EQ(h.p.words[k]->wclass, static_cast<uint8_t>(h.p.classes[k])) << "word " << k;
    }
  }
}

TEST(ApplyAction, NullCodesChangeNothing) {
  ParserOn<CParser> h("* N V *");
  h.p.changed = 1;
  // Null codes return 0, and changed is still cleared.
  EXPECT_EQ(h.p.ApplyActionMain(1, 2, "NV", nullptr), 0);
  EXPECT_EQ(h.p.changed, 0);
  EXPECT_EQ(h.classes(), "*NV*");
}

TEST(ApplyAction, ClearsTheChangedFlagFirst) {
  ParserOn<CParser> h("* N V *");
  h.p.changed = 1;
  // changed is cleared first and only a space sets it again: "AB" over "NV" gives 0, then " " over
  // the new "AB" blanks word 1 and gives 1.
  EXPECT_EQ(h.p.ApplyActionMain(1, 2, "NV", "AB"), 0);
  EXPECT_EQ(h.p.changed, 0);
  EXPECT_EQ(h.p.ApplyActionMain(1, 2, "AB", " "), 1);
  EXPECT_EQ(h.p.changed, 1);
}

// A gap end that lies past the last word given ends the walk; what was changed stays.
TEST(ApplyAction, GapEndPastTheLastWordEndsTheWalk) {
  ParserOn<CParser> h("* N w C N D V *");
  const char* pattern = "[NR]<wcCP&>[NR]<Dd>[vzVEhue]";
  // With 3 as the last word, 'A' sets word 1, '$' covers w and C, and the next element would start
  // at word 4, past 3, so '@', '$' and 'Y' never act.
  EXPECT_EQ(h.p.ApplyActionMain(1, 3, pattern, "A$@$Y"), 0);
  EXPECT_EQ(h.classes(), "*AwCNDV*");
}

TEST(ApplyAction, RunWordsPastTheLastAreLeftAlone) {
  ParserOn<CParser> h("* V T A Z Z *");
  // The run ZZ starts at word 4, the last given, so 'A' sets word 4 and the 'N' meant for word 5
  // is dropped.
  EXPECT_EQ(h.p.ApplyActionMain(1, 4, "[EVeuv]<TA>ZZ", "@$AN"), 0);
  EXPECT_EQ(h.classes(), "*VTAAZ*");
}

struct QuotedCase {
  const char* name;
  const char* codes;
  uint8_t want_class;
  // 0 when the class is kept; when a class is written, the class it replaced, here N.
  uint8_t want_prevclass;
  const char* want_transl;
};

TEST(ApplyAction, BackQuotedCodes) {
  const QuotedCase cases[] = {
      {"class and text", "`Vhello`", 'V', 'N', "hello"},
      {"text, class kept", "`?bye`", 'N', 0, "bye"},
      {"text after @, class kept", "`@bye`", 'N', 0, "bye"},
      {"a Cyrillic text keeps the class", "`\xA0\xA1`", 'N', 0, "\xA0\xA1"},
      {"a class alone empties the text", "`A`", 'A', 'N', ""},
      {"no closing back-quote", "`Vend", 'V', 'N', "end"},
  };
  // The first character after the back-quote is a class unless it is '?' or '@', which keep the
  // class, or the text begins as in the Cyrillic case; the rest up to a closing back-quote, or the
  // end of the codes, becomes transl, empty for a class alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CParser> h("* N:dog=old *");
    EXPECT_EQ(h.p.ApplyActionMain(1, 1, "N", c.codes), 0);
    const in_word* w = h.p.words[1];
    EXPECT_EQ(w->wclass, c.want_class);
    EXPECT_EQ(static_cast<uint8_t>(h.p.classes[1]), c.want_class);
    EXPECT_EQ(w->prevclass, c.want_prevclass);
    EXPECT_STREQ(w->transl, c.want_transl);
  }
}

TEST(ApplyAction, BackQuotedCodeChangesTheGroupHead) {
  ParserOn<CParser> h("* W:head N:key *");
  in_word* head = h.p.words[1];
  in_word* key = h.p.words[2];
  // With grouphead set, the code acts on key: it takes V as class and class2, its old class2 Z
  // moves to prevclass, while word 1 keeps W in its record and gets V only in the class string.
  head->grouphead = key;
  key->class2 = 'Z';
  EXPECT_EQ(h.p.ApplyActionMain(1, 1, "W", "`Vnew`"), 0);
  EXPECT_EQ(head->wclass, 'W');
  EXPECT_EQ(key->wclass, 'V');
  EXPECT_EQ(key->class2, 'V');
  EXPECT_EQ(key->prevclass, 'Z');  // a second class goes to prevclass
  EXPECT_EQ(h.p.classes[1], 'V');  // the entry of the matched word
  EXPECT_STREQ(key->transl, "new");
}

// A translation text goes where transl points, cut to what is left of the word's buffer.
TEST(ApplyAction, BackQuotedTextIsCutToTheBuffer) {
  ParserOn<CParser> h("* N:dog *");
  in_word* w = h.p.words[1];
  // Six bytes remain in tbuf, so five characters and the terminator fit; with transl null the text
  // goes to the start of tbuf and is cut to 80 characters.
  w->transl = w->tbuf + kTbufSize - 6;
  const std::string codes = "`?" + std::string(100, 'x') + "`";
  h.p.ApplyActionMain(1, 1, "N", codes.c_str());
  EXPECT_EQ(std::strlen(w->transl), 5u);
  w->transl = nullptr;
  h.p.ApplyActionMain(1, 1, "N", codes.c_str());
  EXPECT_EQ(w->transl, w->tbuf);
  EXPECT_EQ(std::strlen(w->transl), 80u);
}

}  // namespace
