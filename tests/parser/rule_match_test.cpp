/*
 * Tests the pattern matcher, which gets word records, the class string, a start index, the word
 * count and a pattern, and returns the index of the last matched word, or 0 for no match. Its
 * table of cases covers plain codes, '~' negation, bracketed sets with qualifiers that end in
 * commas, back-quoted literals, '!' labels, gaps in angle brackets and patterns cut short.
 * Separate tests cover the lower form, group heads, the '@' element, a class string left stale,
 * the second array and null arguments.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/parser.h"
#include "parser/sentence_builder.h"

namespace {

// A match from word 0 that ends at word 0 reads as no match, since 0 is the no-match value; that
// is why "*" alone from 0 gives 0.
struct MatchCase {
  const char* name;
  const char* sentence;
  const char* pattern;
  int start;
  int want;  // index of the last word matched, 0 for no match
};

// Written over a class string only, or over the texts and labels the builder gives words.
const MatchCase kMatchCases[] = {
    {"codes in a row", "* N:dog V:runs *", "NV", 1, 2},
    {"a wrong code", "* N:dog V:runs *", "NN", 1, 0},
    {"a match ending at word 0 counts as none", "* N *", "*", 0, 0},
    {"a match from word 0 reaching on", "* N *", "*N", 0, 1},
    {"the pattern runs past the words", "* N", "N*", 1, 0},
    {"a start at the count", "* N *", "*", 3, 0},
    {"a negated code", "* T V *", "~NV", 1, 2},
    {"a negated code that holds", "* N V *", "~NV", 1, 0},
    {"a set", "* R V *", "[NR]V", 1, 2},
    {"a code outside the set", "* T V *", "[NR]V", 1, 0},
    {"a negated set", "* T V *", "~[NR]V", 1, 2},
    {"the noun-phrase abbreviation", "* M *", "*[_N]", 0, 1},
    {"the abbreviation holds the quote", "* \" *", "*[_N]", 0, 1},
    {"an underscore that is no abbreviation", "* _ Z *", "[__]Z", 1, 2},
    {"any word", "* \x89 *", "*[$]", 0, 1},
    {"any word negated", "* \x89 *", "*~[$]", 0, 0},
    {"the empty set takes any word", "* t A *", "t[]", 1, 2},
    {"the negated empty set takes any word too", "* t A *", "t~[]", 1, 2},
    {"a literal, case aside", "* N:Dog V:runs *", "`dog`V", 1, 2},
    {"another literal", "* N:Dog V:runs *", "`cat`V", 1, 0},
    {"a negated literal", "* N:Dog V:runs *", "~`cat`V", 1, 2},
    {"a label", "* N:house=B)home *", "!B!", 1, 1},
    {"a label needs its parenthesis", "* N:house=Bhome *", "!B!", 1, 0},
    {"an absent label negated", "* N:house=B)home *", "~!C!", 1, 1},
    {"a set qualifier by text", "* N:dog *", "[N`dog`,]", 1, 1},
    {"the second qualifier", "* N:cat *", "[N`dog`,`cat`,]", 1, 1},
    {"a qualifier that no word meets", "* N:cow *", "[N`dog`,`cat`,]", 1, 0},
    {"a class outside the set despite the qualifier", "* V:dog *", "[N`dog`,]", 1, 0},
    {"a label qualifier", "* N:house=B)home *", "[N!B!,]", 1, 1},
    {"qualifiers on an empty set", "* V:dog *", "[`dog`,]", 1, 1},
    {"a negated set with qualifier: neither", "* V:cat *", "~[N`dog`,]", 1, 1},
    {"a negated set with qualifier: the class", "* N:cat *", "~[N`dog`,]", 1, 0},
    {"a negated set with qualifier: the text", "* V:dog *", "~[N`dog`,]", 1, 0},
    {"a gap that the next code ends", "* A B B C *", "A<B>C", 1, 4},
    {"the first end is taken and never revised", "* A B B D C *", "A<B>C", 1, 0},
    {"a wider gap set", "* A B B D C *", "A<BD>C", 1, 5},
    {"the first of two ends", "* A B C B C *", "A<B>C", 1, 3},
    {"an empty gap", "* A C *", "A<B>C", 1, 2},
    {"a gap ended by a run", "* V T A Z Z *", "[EVeuv]<TA>ZZ", 1, 5},
    {"a run that never occurs", "* V T A Z N *", "[EVeuv]<TA>ZZ", 1, 0},
    {"a gap ended by a set", "* N w C N D V *", "[NR]<wcCP&>[NR]<Dd>[vzVEhue]", 1, 6},
    {"a gap ended by a literal", "* A B N:end *", "A<$>`end`", 1, 3},
    {"a literal past the last word", "* A B N:x *", "A<$>`end`", 1, 0},
    {"a gap of any words", "* A X Y C *", "A<$>C", 1, 4},
    {"a gap at the end of the pattern", "* A B *", "A<B>", 1, 1},
    {"a gap at the end after the last word", "* A", "*A<B>", 0, 0},
    {"a negated empty gap fails", "* Y *", "~<X>Y", 1, 0},
    {"a negated gap of other words", "* A Y *", "~<X>Y", 1, 2},
    {"a negated gap holding the code", "* X Y *", "~<X>Y", 1, 0},
    {"a gap whose last word meets a qualifier", "* N A:big N *", "N<A`big`,>N", 1, 3},
    {"a gap whose last word meets no qualifier", "* N A:red N *", "N<A`big`,>N", 1, 0},
    {"a pattern that ends inside a set", "* N *", "[NV", 1, 0},
    {"a pattern that ends inside a literal", "* N:dog *", "`dog", 1, 0},
    {"a pattern that ends inside a gap", "* N V *", "N<A", 1, 0},
    {"a qualifier without its separator", "* N:dog *", "[N`dog`", 1, 0},
};

TEST(MatchPattern, Cases) {
  // Gaps take words greedily and never give any back: "A<B>C" over "* A B B D C *" stops at D and
  // fails, while "A<BD>C" covers words 2 to 4 and ends at 5. A set with qualifiers needs the class
  // and the text both, so V:dog fails "[N`dog`,]", and its negation fails on either one, so N:cat
  // and V:dog both fail "~[N`dog`,]".
  for (const auto& c : kMatchCases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeParser> h(c.sentence);
    EXPECT_EQ(h.p.MatchPattern(h.p.words, h.p.classes, static_cast<int16_t>(c.start), h.p.count,
                               c.pattern),
              c.want);
  }
}

// The lower form is compared with the literal exactly, unlike the text, which the table matches
// case aside: "dog" matches though the text is x, "DOG" does not.
TEST(MatchPattern, LowerFormCountsAsText) {
  ParserOn<CParser> h("* N:x V *");
  in_word* w = h.p.words[1];
  w->lower = sl_misc_strdup("dog");
  EXPECT_EQ(h.p.MatchPatternMain(1, "`dog`V"), 2);
  EXPECT_EQ(h.p.MatchPatternMain(1, "`DOG`V"), 0);  // the lower form compares exactly
}

// With grouphead pointing at word 2, a literal at word 1 tests the head's text "dog" and no longer
// word 1's own "x"; the match still ends at word 1.
TEST(MatchPattern, LiteralsTestTheGroupHead) {
  ParserOn<CParser> h("* N:x N:dog *");
  h.p.words[1]->grouphead = h.p.words[2];
  EXPECT_EQ(h.p.MatchPatternMain(1, "`dog`"), 1);
  EXPECT_EQ(h.p.MatchPatternMain(1, "`x`"), 0);
}

// '@' matches word 1 through bit 24 of egram[1] and word 2 once bit 24 of rgram[1] is set, but not
// word 3 with that rgram bit, whose class is V; "~@V" from 2 therefore ends at 3.
TEST(MatchPattern, ProperNounElement) {
  ParserOn<CParser> h("* N:Kim N:dog V *");
  h.p.words[1]->egram[1] |= 1u << 24;
  h.p.words[3]->rgram[1] |= 1u << 24;  // a verb with the bit is no such noun
  EXPECT_EQ(h.p.MatchPatternMain(1, "@"), 1);
  EXPECT_EQ(h.p.MatchPatternMain(2, "@"), 0);
  EXPECT_EQ(h.p.MatchPatternMain(2, "~@V"), 3);
  EXPECT_EQ(h.p.MatchPatternMain(3, "@"), 0);
  h.p.words[2]->rgram[1] |= 1u << 24;
  EXPECT_EQ(h.p.MatchPatternMain(2, "@"), 2);
}

// Elements read the word's class, gaps the class string: after a case writes a class into a
// record without a rebuild, the two disagree until the next rebuild.
TEST(MatchPattern, StaleClassString) {
  // Word 2's record says X while its class-string entry still says B, so element 'X' matches and
  // 'B' fails, while the gap reads B until BuildMainArray writes X into the string.
  ParserOn<CParser> h("* A B C *");
  h.p.words[2]->wclass = 'X';
  EXPECT_EQ(h.p.MatchPatternMain(1, "AXC"), 3);
  EXPECT_EQ(h.p.MatchPatternMain(1, "ABC"), 0);
  EXPECT_EQ(h.p.MatchPatternMain(1, "A<B>C"), 3);
  EXPECT_EQ(h.p.MatchPatternMain(1, "A<X>C"), 0);
  h.p.BuildMainArray();
  EXPECT_EQ(h.p.MatchPatternMain(1, "A<X>C"), 3);
}

TEST(MatchPattern, SecondArray) {
  // The second array holds all four words, frames included, and MatchPatternSecond matches against
  // it.
  ParserOn<CParser> h("* A B *");
  h.p.LoadWordsIntoSecond();
  EXPECT_EQ(h.p.count2, 4);
  EXPECT_EQ(h.p.MatchPatternSecond(1, "AB"), 2);
  EXPECT_EQ(h.p.MatchPatternSecond(1, "AA"), 0);
}

TEST(MatchPattern, NullArgumentsDoNotMatch) {
  ParserOn<CParser> h("* A *");
  // A null pattern or a null word array gives 0, the no-match value.
  EXPECT_EQ(h.p.MatchPattern(h.p.words, h.p.classes, 1, h.p.count, nullptr), 0);
  EXPECT_EQ(h.p.MatchPattern(nullptr, h.p.classes, 1, h.p.count, "A"), 0);
}

}  // namespace
