/*
 * Checks the parser's word array and the edits around it: matching word text, tests on class
 * strings and qualifier lists, setting and normalising word classes, building arrays from the
 * sentence queue, unfolding grouped words and moving spans. Each test builds its sentence with
 * ParserOn, which already builds the main array, then changes words or the queue and compares the
 * queue's class string with the parser's arrays and counts. Where CDeParser and CParser behave
 * differently, both are run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/parser.h"
#include "parser/sentence_builder.h"

namespace {

// Without a lower form the text is compared ignoring case, so "The" matches "the"; "the" against
// "them" shows the whole text must match, not a prefix.
TEST(IsWordText, ComparesTextAndLowerForm) {
  struct Case {
    const char* text;
    const char* lower;
    const char* probe;
    int want;
  };
  const Case cases[] = {
      {"The", nullptr, "the", 1},
      {"x", "the", "the", 1},
      {"x", "the", "THE", 0},  // the lower form compares exactly
      {"x", "y", "the", 0},
      {"\x8E"
       "rger",
       nullptr,
       "\x84"
       "RGER",
       1},  // OEM letters fold their case too
      {"the", nullptr, "them", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.probe);
    ParserOn<CParser> h(std::string("* N:") + c.text + " *");
    in_word* w = h.p.words[1];
    if (c.lower) w->lower = sl_misc_strdup(c.lower);
    EXPECT_EQ(h.p.IsWordText(w, c.probe), c.want);
  }
}

// With no codes to test, AllCharsIn gives 1 and AnyCharIn 0. AllCharsIn needs every code in the
// set, so "BAC" fails on C; AnyCharIn needs one, so "CB" passes on B.
TEST(SetTests, EmptyCodes) {
  CParser p;
  EXPECT_EQ(p.AllCharsIn("AB", ""), 1);
  EXPECT_EQ(p.AnyCharIn("AB", ""), 0);
  EXPECT_EQ(p.AllCharsIn("AB", "BA"), 1);
  EXPECT_EQ(p.AllCharsIn("AB", "BAC"), 0);
  EXPECT_EQ(p.AnyCharIn("AB", "CB"), 1);
  EXPECT_EQ(p.AnyCharIn("", "CB"), 0);
  EXPECT_EQ(p.IsLetter("\xA0"), 1);
  EXPECT_EQ(p.IsLetter("a"), 0);
}

// The third argument is how many qualifiers to try: with 1 only "A)" is tried, which word 1
// ("big", translated "A)large") passes and "dog" fails. Once word 2's group head is word 1, it
// passes on "A)" too, and index 9, past the array, gives 0.
TEST(Qualifiers, TestTheLastWordOfTheSpanOrItsGroupHead) {
  ParserOn<CParser> h("* N:big=A)large N:dog *");
  rule_qualifier q[2];
  std::strcpy(q[0].text, "A)");
  std::strcpy(q[1].text, "dog");
  EXPECT_EQ(h.p.WordMatchesList(1, q, 1), 1);
  EXPECT_EQ(h.p.WordMatchesList(2, q, 1), 0);
  EXPECT_EQ(h.p.WordMatchesList(2, q, 2), 1);
  EXPECT_EQ(h.p.SpanMatchesList(1, 2, q, 1), 0);  // the span's last word is "dog"
  EXPECT_EQ(h.p.SpanMatchesList(1, 2, q, 2), 1);
  h.p.words[2]->grouphead = h.p.words[1];
  EXPECT_EQ(h.p.WordMatchesList(2, q, 1), 1);
  EXPECT_EQ(h.p.WordMatchesList(9, q, 2), 0);
}

struct ClassCase {
  const char* name;
  uint8_t wclass, prevclass, class2, N, T;
  uint32_t egram2;
  char code;
  // After CDeParser's AfterSetClass and SetWordClass:
  uint8_t want_wclass, want_prevclass, want_class2, want_N, want_T;
};

// In "second class goes to prevclass", N with second class S becomes A: prevclass takes S rather
// than the old N, and class2 takes A. Turning Z into V clears N, turning u into V clears T unless
// bit 18 of egram[2] is set, and turning Z into N clears neither.
TEST(SetWordClass, SavesTheOldClassAndResetsVerbFeatures) {
  const ClassCase cases[] = {
      {"plain word", 'N', 0, 0, 1, 1, 0, 'A', 'A', 'N', 0, 1, 1},
      {"second class goes to prevclass", 'N', 'x', 'S', 1, 1, 0, 'A', 'A', 'S', 'A', 1, 1},
      {"verb after z drops the number", 'Z', 'z', 0, 1, 1, 0, 'V', 'V', 'Z', 0, 0, 1},
      {"verb over a Z second class", 'Z', 'q', 'Z', 1, 1, 0, 'V', 'V', 'Z', 'V', 0, 1},
      {"verb after u drops the tense", 'u', 'u', 0, 1, 1, 0, 'V', 'V', 'u', 0, 1, 0},
      {"unless the grammar keeps it", 'u', 'u', 0, 1, 1, 1u << 18, 'V', 'V', 'u', 0, 1, 1},
      {"no reset for other classes", 'Z', 'z', 0, 1, 1, 0, 'N', 'N', 'Z', 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeParser> h("* N *");
    in_word* w = h.p.words[1];
    w->wclass = c.wclass;
    w->prevclass = c.prevclass;
    w->class2 = c.class2;
    w->N = c.N;
    w->T = c.T;
    w->egram[2] = c.egram2;
    h.p.AfterSetClass(1, &c.code);
    h.p.SetWordClass(1, &c.code);
    EXPECT_EQ(w->wclass, c.want_wclass);
    EXPECT_EQ(w->prevclass, c.want_prevclass);
    EXPECT_EQ(w->class2, c.want_class2);
    EXPECT_EQ(w->N, c.want_N);
    EXPECT_EQ(w->T, c.want_T);
  }
}

// The Z to V change after z that clears N in CDeParser leaves N at 1 here. Index 3 equals the
// count of "* Z *", so both it and -1 change nothing.
TEST(SetWordClass, BaseParserHasNoResetsAndIgnoresBadIndexes) {
  ParserOn<CParser> h("* Z *");
  in_word* w = h.p.words[1];
  w->prevclass = 'z';
  w->N = 1;
  const char v = 'V';
  h.p.AfterSetClass(1, &v);
  h.p.SetWordClass(1, &v);
  EXPECT_EQ(w->wclass, 'V');
  EXPECT_EQ(w->N, 1);
  h.p.SetWordClassEx(3, &v);  // the count
  h.p.SetWordClassEx(-1, &v);
  EXPECT_EQ(h.classes(), "*Z*");
}

struct NormaliseCase {
  const char* name;
  uint8_t wclass, prevclass, class2;
  uint8_t want_prevclass, want_class2;
  bool clears_bits;
};

// Only a noun coming from Z or z loses the bits. For G, E and a V from u, prevclass becomes the
// new class; a V over a Z second class, and an S, take their own class as class2.
TEST(NormaliseClass, CDeParser) {
  const NormaliseCase cases[] = {
      {"noun from Z loses grammar bits", 'N', 'Z', 0, 'Z', 0, true},
      {"noun from z too", 'N', 'z', 0, 'z', 0, true},
      {"noun from elsewhere keeps them", 'N', 'A', 0, 'A', 0, false},
      {"G from Z", 'G', 'Z', 0, 'G', 0, false},
      {"E from V", 'E', 'V', 0, 'E', 0, false},
      {"V from u", 'V', 'u', 'V', 'V', 'V', false},
      {"V takes its class as second class", 'V', 'x', 'Z', 'x', 'V', false},
      {"S takes its class as second class", 'S', 'x', 0, 'x', 'S', false},
      {"others are left", 'A', 'x', 0, 'x', 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDeParser p;
    in_word w{};
    w.wclass = c.wclass;
    w.prevclass = c.prevclass;
    w.class2 = c.class2;
    w.egram[2] = 0xFFFFFFFFu;
    w.egram[4] = 0xFFFFFFFFu;
    p.NormaliseClass(&w);
    EXPECT_EQ(w.prevclass, c.want_prevclass);
    EXPECT_EQ(w.class2, c.want_class2);
    EXPECT_EQ(w.egram[2], c.clears_bits ? ~((1u << 0) | (1u << 21)) : 0xFFFFFFFFu);
    EXPECT_EQ(w.egram[4], c.clears_bits ? ~((1u << 0) | (1u << 7) | (1u << 13)) : 0xFFFFFFFFu);
  }
}

// Blank words at both ends leave the queue itself, so its head and tail must move to b and c, and
// the member hung on a goes too; the rebuild clears changed.
TEST(BuildWordArray, DropsBlankWordsWithTheirMembers) {
  ParserOn<CParser> h("N:a N:b N:c N:d");
  in_word* a = h.s.word(0);
  in_word* d = h.s.word(3);
  enque(&a->members, enque_word(nullptr, 'N', "member"));
  a->wclass = ' ';
  d->wclass = ' ';
  d->lower = sl_misc_strdup("owned");
  h.p.changed = 1;
  EXPECT_EQ(h.p.BuildMainArray(), 2);
  EXPECT_EQ(h.p.count, 2);
  EXPECT_EQ(h.p.changed, 0);
  EXPECT_EQ(h.s.texts(), "b c");
  EXPECT_EQ(h.s.q.head, h.p.words[0]);
  EXPECT_EQ(h.s.q.tail, h.p.words[1]);
  EXPECT_EQ(h.p.words[2], nullptr);
  EXPECT_EQ(h.classes(), "NN");
}

// The array stops at kMaxParseWords yet still ends in a null slot.
TEST(BuildWordArray, TakesAtMost512Words) {
  std::string desc;
  for (int k = 0; k < 600; ++k) desc += "N ";
  ParserOn<CParser> h(desc);
  EXPECT_EQ(h.p.count, kMaxParseWords);
  EXPECT_EQ(h.p.words[kMaxParseWords], nullptr);
  EXPECT_EQ(std::strlen(h.p.classes), static_cast<size_t>(kMaxParseWords));
  EXPECT_EQ(h.s.classes().size(), 600u);  // the rest stays in the queue
}

// Building into words2 sets count2 only, so count keeps the 4 from ParserOn's main build.
TEST(BuildWordArray, CountFollowsTheArrayFilled) {
  ParserOn<CParser> h("* N V *");
  EXPECT_EQ(h.p.BuildWordArray(&h.s.q, h.p.words2, h.p.classes2), 4);
  EXPECT_EQ(h.p.count2, 4);
  EXPECT_EQ(h.p.count, 4);
  h.s.word(2)->wclass = ' ';
  EXPECT_EQ(h.p.BuildWordArray(&h.s.q, h.p.words2, h.p.classes2), 3);
  EXPECT_EQ(h.p.count2, 3);
  EXPECT_EQ(h.p.count, 4);  // the main array was not rebuilt: its count is left to it
}

// The members go back right after their head in their own order, and the head takes its class2 T
// as its class before its group fields are cleared.
TEST(UnfoldWrdGroups, PutsMembersBackAfterTheirHead) {
  TestSentence s("* W:head N:next *");
  in_word* head = s.word(1);
  head->class2 = 'T';
  head->segtype = 'W';
  const char* names[] = {"m1", "m2", "m3"};
  for (const char* n : names) enque(&head->members, enque_word(nullptr, '?', n));
  head->grouphead = first_word(&head->members);
  unfold_wrd_groups(&s.q);
  EXPECT_EQ(s.texts(), "* head m1 m2 m3 next *");
  EXPECT_EQ(head->wclass, 'T');
  EXPECT_EQ(head->class2, 0);
  EXPECT_EQ(head->segtype, 0);
  EXPECT_EQ(head->grouphead, nullptr);
  EXPECT_EQ(head->members.head, nullptr);
  s.expect_tail();
}

// The tail must move to m2, so that the word enqueued afterwards lands after it rather than after
// the head.
TEST(UnfoldWrdGroups, KeepsTheTailWhenTheLastHeadHasMembers) {
  TestSentence s("* W:head");
  in_word* head = s.word(1);
  enque(&head->members, enque_word(nullptr, '?', "m1"));
  enque(&head->members, enque_word(nullptr, '?', "m2"));
  unfold_wrd_groups(&s.q);
  EXPECT_EQ(s.texts(), "* head m1 m2");
  s.expect_tail();
  enque(&s.q, enque_word(nullptr, '?', "after"));
  EXPECT_EQ(s.texts(), "* head m1 m2 after");
}

TEST(UnfoldWrdGroups, HeadWithoutMembersKeepsItsClass) {
  TestSentence s("* W:head *");
  in_word* head = s.word(1);
  head->class2 = 'T';
  unfold_wrd_groups(&s.q);
  EXPECT_EQ(head->wclass, 'W');
  EXPECT_EQ(head->class2, 'T');
}

// The base parser hides all four inner brackets and keeps the outer pair; CDeParser keeps the
// angle brackets too. Words of class '?' are left alone.
TEST(HideBrackets, MarksInnerBracketsOnly) {
  struct Case {
    const char* sentence;
    const char* base;
    const char* de;
  };
  const Case cases[] = {
      {"[ [ < > ] ]", "[\xA9\xA9\xA9\xA9]", "[\xA9<>\xA9]"},
      {"* ?:_x ?:y *", "*??*", "*??*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    ParserOn<CParser> base(c.sentence);
    base.p.HideBrackets();
    EXPECT_EQ(base.classes(), c.base);
    EXPECT_EQ(base.s.classes(), c.base);
    ParserOn<CDeParser> de(c.sentence);
    de.p.HideBrackets();
    EXPECT_EQ(de.classes(), c.de);
    EXPECT_EQ(de.s.classes(), c.de);
  }
}

TEST(Edits, WrappersKeepTheCounts) {
  ParserOn<CParser> h("* A B C D *");
  h.p.MoveMain(1, 3, 2);
  EXPECT_EQ(h.s.classes(), "*CDAB*");
  EXPECT_EQ(h.classes(), "*CDAB*");
  EXPECT_EQ(h.p.count, 6);
  h.p.MoveMain(2, 1, 2);  // a destination inside the span changes nothing
  EXPECT_EQ(h.s.classes(), "*CDAB*");
  // Exchanges the one-word spans at 1 and 4: "*CDAB*" becomes "*BDAC*".
  h.p.ChangeMain(1, 4, 1);
  EXPECT_EQ(h.classes(), "*BDAC*");
  h.s.word(2)->wclass = ' ';
  h.p.ChangeMain(1, 3, 1);
  EXPECT_EQ(h.s.classes(), "*A BC*");
  h.p.MoveMain(1, 4, 1);  // the queue edit rebuilds the views, dropping the blank word
  EXPECT_EQ(h.s.classes(), "*CAB*");
  EXPECT_EQ(h.p.count, 5);
}

}  // namespace
