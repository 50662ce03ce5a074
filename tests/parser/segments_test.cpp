#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/parser.h"
#include "parser/sentence_builder.h"

namespace {

// Classes of the members of a head.
std::string member_classes(const in_word* head) {
  std::string out;
  for (const in_word* m = first_word(&head->members); m; m = next_word(m)) {
    out += static_cast<char>(m->wclass);
  }
  return out;
}

enum class Split { kPlain, kAlt };

struct GroupCase {
  const char* name;
  Split split;
  const char* sentence;
  const char* heads;     // the second class string after grouping
  const char* types;     // segment types of the heads
  const char* members;   // member classes of each head, '|' between heads
  const char* unfolded;  // the queue's classes after unfolding
};

const GroupCase kGroupCases[] = {
    {"leading punctuation hangs on the frame", Split::kPlain, "* , D C N V *", "*NV*", "*WV*",
     ",DC|||", "*,DCNV*"},
    {"article, adjective and noun form one segment", Split::kPlain, "* T A N V *", "*NV*", "*WV*",
     "|AN||", "*TANV*"},
    {"a quote before a noun opens a noun phrase", Split::kPlain, "* V \" N *", "*VN*", "*VW*",
     "||N|", "*V\"N*"},
    {"a quote before a verb does not", Split::kPlain, "* V \" V *", "*V\"V*", "*VDV*", "||||",
     "*V\"V*"},
    {"a preposition takes its noun phrase", Split::kPlain, "* V P T N *", "*VP*", "*VW*", "||TN|",
     "*VPTN*"},
    {"a number makes a K segment", Split::kPlain, "* H N V *", "*HV*", "*KV*", "|N||", "*HNV*"},
    {"the closing frame after S marks the segment", Split::kPlain, "* V S *", "*VS*", "*VO*", "|||",
     "*VS*"},
    {"variant: coordination inside the noun phrase", Split::kAlt, "* N , N V *", "*WV*", "*WV*",
     "|&N||", "*N&NV*"},
    {"variant: a comma before a participle", Split::kAlt, "* N , E *", "*N,E*", "*W,E*", "||||",
     "*N,E*"},
    {"variant: leading punctuation", Split::kAlt, "* { , N V *", "*NV*", "*WV*", "{,|||", "*{,NV*"},
};

TEST(Segments, GroupThenUnfold) {
  for (const auto& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeParser> h(c.sentence);
    const int16_t n = c.split == Split::kPlain
                          ? h.p.SplitSegments(&h.s.q, h.p.words2, h.p.classes2)
                          : h.p.SplitSegmentsAlt(&h.s.q, h.p.words2, h.p.classes2);
    EXPECT_EQ(n, static_cast<int16_t>(std::strlen(c.heads)));
    EXPECT_EQ(h.p.count2, n);
    EXPECT_EQ(std::string(h.p.classes2), c.heads);
    EXPECT_EQ(h.p.words2[n], nullptr);
    std::string types, members;
    for (int k = 0; k < n; ++k) {
      types += static_cast<char>(h.p.words2[k]->segtype);
      if (k) members += '|';
      members += member_classes(h.p.words2[k]);
      EXPECT_EQ(h.p.words2[k]->wclass, static_cast<uint8_t>(h.p.classes2[k])) << "head " << k;
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(members, c.members);
    EXPECT_EQ(h.s.classes(), c.heads);  // the queue is the chain of heads
    h.s.expect_tail();
    h.p.UnfoldSegments();
    EXPECT_EQ(h.s.classes(), c.unfolded);
    h.s.expect_tail();
    for (in_word* w = first_word(&h.s.q); w; w = next_word(w)) {
      EXPECT_EQ(w->segtype, 0);
      EXPECT_EQ(w->grouphead, nullptr);
      EXPECT_EQ(w->members.head, nullptr);
    }
  }
}

// The key word of article + adjective + noun is the noun: each noun that joins a segment
// whose key word is no noun becomes its key word.
TEST(Segments, KeyWordOfANounPhrase) {
  ParserOn<CDeParser> h("* T:the A:red N:car *");
  ASSERT_EQ(h.p.SplitSegments(&h.s.q, h.p.words2, h.p.classes2), 3);
  const in_word* head = h.p.words2[1];
  ASSERT_NE(head->grouphead, nullptr);
  EXPECT_STREQ(head->grouphead->text, "car");
  // Literal tests on the head look at its key word.
  EXPECT_EQ(h.p.MatchPatternSecond(1, "`car`"), 1);
}

TEST(Segments, NoWordBetweenTheFrames) {
  const char* sentences[] = {"* *", "*", ""};
  for (const char* s : sentences) {
    SCOPED_TRACE(s);
    ParserOn<CDeParser> h(s);
    const std::string before = h.s.classes();
    EXPECT_EQ(h.p.SplitSegments(&h.s.q, h.p.words2, h.p.classes2), 0);
    EXPECT_EQ(h.p.SplitSegmentsAlt(&h.s.q, h.p.words2, h.p.classes2), 0);
    EXPECT_EQ(h.p.count2, 0);
    EXPECT_EQ(h.s.classes(), before);
  }
}

// A preposition marked as a word of a translation before an 's' leaves the sentence; the
// record is freed.
TEST(Segments, DroppedPrepositionIsFreed) {
  ParserOn<CDeParser> h("* N P:x s *");
  h.s.word(2)->marker = 'w';
  h.s.word(2)->lower = sl_misc_strdup("owned");
  EXPECT_EQ(h.p.SplitSegments(&h.s.q, h.p.words2, h.p.classes2), 4);
  EXPECT_EQ(std::string(h.p.classes2), "*Ns*");
  h.p.UnfoldSegments();
  EXPECT_EQ(h.s.classes(), "*Ns*");
}

// More segments than the array holds: the words past the last slot join the last segment.
TEST(Segments, ArrayFullKeepsEveryWord) {
  std::string desc = "*";
  for (int k = 0; k < 600; ++k) desc += " V";
  desc += " *";
  ParserOn<CDeParser> h(desc);
  EXPECT_EQ(h.p.SplitSegments(&h.s.q, h.p.words2, h.p.classes2), kMaxParseWords);
  EXPECT_EQ(h.p.words2[kMaxParseWords], nullptr);
  h.p.UnfoldSegments();
  EXPECT_EQ(h.s.classes(), "*" + std::string(600, 'V') + "*");
  h.s.expect_tail();
}

struct ReorderCase {
  const char* name;
  const char* sentence;
  const char* want;  // the queue's classes after reordering and a rebuild
};

TEST(ReorderSegments, Cases) {
  const ReorderCase cases[] = {
      {"drop the head before the last", "* A \x97 N *", "*AN*"},
      {"drop a head with members", "* \x97 w , *", "*w,*"},
      {"second and last change places", "* N B D V *", "*NBVD*"},
      {"first and last change places", "* \x84 N *", "*N\x84*"},
      {"no rule matches", "* T A N V *", "*TANV*"},
      {"too few segments", "* N", "*N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h(c.sentence);
    h.p.ReorderSegmentsBy(segment_rules);
    h.s.expect_tail();
    h.p.BuildMainArray();
    EXPECT_EQ(h.s.classes(), c.want);
    for (in_word* w = first_word(&h.s.q); w; w = next_word(w)) {
      EXPECT_EQ(w->members.head, nullptr);
    }
  }
}

TEST(ReorderSegments, TranslationMovesToTheLastHead) {
  ParserOn<CDeEnParser> h("* \x8F:x=over P:on=on *");
  in_word* to = h.s.word(2);
  to->buf2 = sl_misc_strdup("alternatives");
  to->transl = to->tbuf + 1;
  h.p.ReorderSegments();
  h.p.BuildMainArray();
  EXPECT_EQ(h.s.classes(), "*P*");
  EXPECT_EQ(to->transl, to->tbuf);
  EXPECT_STREQ(to->transl, "over");
  EXPECT_EQ(to->buf2, nullptr);
}

}  // namespace
