// The first rule pass as a whole: its order of tables and rebuilds, its results, and sentences
// of every odd shape.
#include <gtest/gtest.h>

#include <string>

#include "parser/rules1.h"
#include "parser/sentence_builder.h"
#include "parser/word_fields.h"

namespace {

// Every record of the queue, members included.
int records(const QUE& q) {
  int n = 0;
  for (in_word* w = first_word(&q); w && n < 10000; w = next_word(w)) n += 1 + records(w->members);
  return n;
}

// Words as the finder leaves them: the class of the entry in `prevclass`.
void as_found(TestSentence& s) {
  for (in_word* w = first_word(&s.q); w; w = next_word(w)) {
    if (w->kind == 'W') w->prevclass = w->wclass;
  }
}

// No record of the queue heads a segment any more.
void expect_ungrouped(const TestSentence& s) {
  for (in_word* w = first_word(&s.q); w; w = next_word(w)) {
    EXPECT_EQ(w->members.head, nullptr);
    EXPECT_EQ(w->segtype, 0);
    EXPECT_EQ(w->grouphead, nullptr);
  }
  s.expect_tail();
}

TEST(Rules1Pass, SentenceThatNoRuleMatches) {
  ParserOn<CDeEnParser> h("* 3 3 3 *");
  EXPECT_EQ(h.p.ParseRules1(), 1);
  EXPECT_EQ(h.s.classes(), "*333*");
  EXPECT_EQ(h.p.count, 5);
  expect_ungrouped(h.s);
}

TEST(Rules1Pass, BracketsInsideTheSentenceAreHiddenFirst) {
  ParserOn<CDeEnParser> h("* 3 [ 3 ] 3 *");
  EXPECT_EQ(h.p.ParseRules1(), 1);
  EXPECT_EQ(h.s.word(2)->wclass, 0xA9);
  EXPECT_EQ(h.s.word(4)->wclass, 0xA9);
}

// The first table makes the verb of "*Zu*"; the second then finds a verb and a noun alone in a
// line of their own, passes the verb through and ends the pass: parsing stops after it.
TEST(Rules1Pass, SecondTableRunsOnWhatTheFirstMade) {
  ParserOn<CDeEnParser> h("* Z u *");
  as_found(h.s);
  fields::apply_fields(h.s, "2:g4.4");
  h.p.mode = '\n';
  EXPECT_EQ(h.p.ParseRules1(), 0);
  EXPECT_EQ(h.s.classes(), "*#N*");
  fields::expect_fields(h.s, "1:state=0 1:P=3");
  expect_ungrouped(h.s);
}

TEST(Rules1Pass, VerbAndNounInAnotherSentenceGoOn) {
  ParserOn<CDeEnParser> h("* V N *");
  as_found(h.s);
  h.p.mode = '.';
  EXPECT_EQ(h.p.ParseRules1(), 1);
  EXPECT_EQ(h.s.classes(), "*VN*");
}

// A sentence of a noun phrase after a Z word: the head table settles the Z word and ends the
// pass, ungrouped, with 0 when the Z word is an adjective and 1 otherwise.
TEST(Rules1Pass, HeadTableEndsThePass) {
  struct Case {
    const char* name;
    const char* setup;
    int16_t result;
    const char* classes;
  };
  const Case cases[] = {
      {"adjective", "1:tr=A", 0, "*AN*"},
      {"verb", "1:g2.0", 1, "*VN*"},
      {"noun", "", 1, "*NN*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h("* Z N *");
    as_found(h.s);
    fields::apply_fields(h.s, c.setup);
    h.p.mode = '.';
    EXPECT_EQ(h.p.ParseRules1(), c.result);
    EXPECT_EQ(h.s.classes(), c.classes);
    expect_ungrouped(h.s);
  }
}

TEST(Rules1Pass, ParseStopsWhenTheFirstPassEndsWithZero) {
  ParserOn<CDeEnParser> h("* V N *");
  as_found(h.s);
  h.p.Parse('\n', 0);
  EXPECT_EQ(h.s.classes(), "*#N*");
}

// A sentence longer than the word array: the words after the 512th stay in the queue.
TEST(Rules1Pass, LongSentenceKeepsEveryWord) {
  std::string text = "*";
  for (int k = 0; k < 600; ++k) text += " 3";
  text += " *";
  ParserOn<CDeEnParser> h(text);
  EXPECT_EQ(h.p.ParseRules1(), 1);
  EXPECT_EQ(records(h.s.q), 602);
  EXPECT_EQ(h.p.count, kMaxParseWords);
  h.s.expect_tail();
}

TEST(Rules1Pass, OddSentences) {
  std::string every_class = "*";
  for (unsigned char c : kClassCodes) {
    if (c == ' ') continue;
    every_class += ' ';
    every_class += static_cast<char>(c);
  }
  every_class += " *";
  const std::string cases[] = {
      "* N *",     "N",         "* , . ; : *",   "* ?:qwz ?:zzv ?:Xyz *",
      "* # # # *", every_class, "* H - H / H *", "* ( ( ( N ) ) ) *",
  };
  for (const std::string& sentence : cases) {
    for (int mode : {'.', '?', '\n', ' '}) {
      SCOPED_TRACE(sentence + " mode " + std::to_string(mode));
      ParserOn<CDeEnParser> h(sentence);
      h.p.mode = static_cast<int16_t>(mode);
      const int16_t r = h.p.ParseRules1();
      EXPECT_TRUE(r == 0 || r == 1);
      expect_ungrouped(h.s);
    }
  }
}

// Words that already carry members (folded by the finder) and members of members.
TEST(Rules1Pass, WordsWithMembers) {
  ParserOn<CDeEnParser> h("* T A N V T N *");
  in_word* head = h.s.word(3);
  in_word* member = enque_word(&head->members, 'N', "one");
  enque_word(&member->members, 'N', "two");
  enque_word(&head->members, 'A', "three");
  const int before = records(h.s.q);
  EXPECT_EQ(h.p.ParseRules1(), 1);
  EXPECT_EQ(records(h.s.q), before);
  h.s.expect_tail();
  unfold_wrd_groups(&h.s.q);  // the member of a member joins the queue too, to be freed with it
}

}  // namespace
