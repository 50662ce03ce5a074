/*
 * Tests the label tables a FakeHost holds. add_tab gives each new name in a table the next of 32
 * bits and counts every use, and GetLabMask keeps the text table (0) and the sentence table (1) in
 * step. skipsemsr and skipsems step over runs of "name)" at the head of a text and OR the names'
 * bits into a mask, and sem_parse and srt_tab work on the host set with set_current_word_host.
 * get_sem1r moves a chosen meaning to the front of a word's tbuf. A table only has records after
 * ResetTable, and until then every call treats it as empty.
 */
#include "words/labels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_host.h"
#include "words/wrdque.h"

namespace {

// Names "lab1" to "lab32" are all distinct and all fit in the eight compared characters.
std::string label_name(int i) { return "lab" + std::to_string(i); }

// add_tab returns the 1-based position of the record, and record i gets bit 1 << (i - 1): the
// first gets 0x1 and the 32nd gets 0x80000000. A 33rd new name returns 0 and leaves count at 32.
TEST(LabelTable, ThirtySecondLabelTakesTopBitAndThirtyThirdIsRefused) {
  FakeHost host;
  host.ResetTable(0);
  for (int i = 1; i <= 32; ++i) {
    EXPECT_EQ(add_tab(&host, 0, label_name(i).c_str(), 0, 0), i);
  }
  const label_table* t = host.LabelTable(0);
  EXPECT_EQ(t->records[31].labelbit, 0x80000000u);
  EXPECT_EQ(t->records[0].labelbit, 0x1u);
  EXPECT_EQ(t->records[31].isnew, 1);
  EXPECT_EQ(add_tab(&host, 0, "lab33", 0, 0), 0);
  EXPECT_EQ(t->count, 32);
  // Known names are still counted in a full table.
  EXPECT_EQ(add_tab(&host, 0, "lab5", 0, 0), 5);
  // Two uses: one from adding lab5 and one from this look-up.
  EXPECT_EQ(t->records[4].uses, 2u);
}

// A nonzero mask argument replaces the record's bit (0x40, then 0x8), while a mask of 0 keeps it.
// Every call counts a use, look-ups included, so after three calls uses is 3.
TEST(LabelTable, FoundNameCountsAndTakesGivenMask) {
  FakeHost host;
  host.ResetTable(1);
  EXPECT_EQ(add_tab(&host, 1, "tech", 0x40, 0), 1);
  EXPECT_EQ(add_tab(&host, 1, "tech", 0, 1), 1);
  EXPECT_EQ(add_tab(&host, 1, "tech", 0x8, 0), 1);
  const label_record& r = host.LabelTable(1)->records[0];
  EXPECT_EQ(r.labelbit, 0x8u);
  EXPECT_EQ(r.uses, 3u);
  EXPECT_EQ(add_tab(&host, 1, "med", 0, 1), 0);  // look-up only
  EXPECT_EQ(host.LabelTable(1)->count, 1);
  // Names are kept to 8 characters and compared on them.
  EXPECT_EQ(add_tab(&host, 1, "abcdefghij", 0, 0), 2);
  EXPECT_STREQ(host.LabelTable(1)->records[1].labelname, "abcdefgh");
  // Only the first eight characters are compared, so "abcdefghXY" matches the stored "abcdefgh".
  EXPECT_EQ(add_tab(&host, 1, "abcdefghXY", 0, 1), 2);
}

// Each case gives 0: a table that was never reset has a null records array, table number 2 is
// refused by the host, and the host pointer here is null.
TEST(LabelTable, NoArrayMeansEmpty) {
  FakeHost host;
  EXPECT_EQ(add_tab(&host, 0, "tech", 0, 0), 0);
  EXPECT_EQ(GetLabMask(&host, "tech", 0), 0u);
  EXPECT_EQ(add_tab(&host, 2, "tech", 0, 0), 0);
  EXPECT_EQ(add_tab(nullptr, 0, "tech", 0, 0), 0);
  EXPECT_EQ(find_tab_mask(&host, 0, 1, ~0u), 0);
}

TEST(LabelMask, TextAndSentenceTablesAgree) {
  FakeHost host;
  host.ResetTable(0);
  host.ResetTable(1);
  EXPECT_EQ(GetLabMask(&host, "t", 0), 0u);  // too short
  // tech is new in both tables, so the text table hands out bit 0x1 and the sentence table copies
  // it.
  EXPECT_EQ(GetLabMask(&host, "tech", 0), 0x1u);
  EXPECT_EQ(GetLabMask(&host, "med", 0), 0x2u);
  host.ResetTable(1);  // next sentence
  // The sentence table is empty again, but med is still in the text table, so its old bit 0x2 is
  // reused at sentence position 0 and the text record's use count rises to 2.
  EXPECT_EQ(GetLabMask(&host, "med", 0), 0x2u);
  EXPECT_EQ(host.LabelTable(1)->records[0].labelbit, 0x2u);
  EXPECT_EQ(host.LabelTable(0)->records[1].uses, 2u);
  EXPECT_EQ(GetLabMask(&host, "law", 1), 0u);  // look-up only: nowhere added
  EXPECT_EQ(host.LabelTable(0)->count, 2);
  EXPECT_EQ(host.LabelTable(1)->count, 1);
}

// Once the text table holds 32 names, a new name gets no bit and is not entered in the sentence
// table either.
TEST(LabelMask, FullTextTableGivesNoBit) {
  FakeHost host;
  host.ResetTable(0);
  host.ResetTable(1);
  for (int i = 1; i <= 32; ++i) GetLabMask(&host, label_name(i).c_str(), 0);
  host.ResetTable(1);
  EXPECT_EQ(GetLabMask(&host, "new", 0), 0u);
  EXPECT_EQ(host.LabelTable(1)->count, 0);
  // Without a text table the sentence table hands out bits itself.
  FakeHost sentence_only;
  sentence_only.ResetTable(1);
  EXPECT_EQ(GetLabMask(&sentence_only, "tech", 0), 0x1u);
}

struct SkipCase {
  bool latin;
  const char* text;
  size_t skipped;                   // characters stepped over
  std::vector<const char*> labels;  // names that got bits, in order
};

// Cases that step over a run: a name of two to eight characters followed by ')'. "tech) run" stops
// at the space, and "t)x" steps two characters without adding a record. A hyphen, a leading ';', a
// leading ')' or nine characters refuse the whole run. The Latin variant skipsemsr refuses bytes
// above 0x7F, and skipsems refuses ASCII names.
TEST(SkipLabels, StepsOverLabelRuns) {
  const SkipCase cases[] = {
      {true, "tech)med)run", 9, {"tech", "med"}},
      {true, "abcdefgh)x", 9, {"abcdefgh"}},
      {true, "abcdefghi)x", 0, {}},  // nine characters without ')'
      {true, "tech) run", 5, {"tech"}},
      {true, "run", 0, {}},
      {true, "te-ch)x", 0, {}},
      {true, ";tech)x", 0, {}},
      {true, "ab2)x", 4, {"ab2"}},
      {true, ")x", 0, {}},
      {true, "t)x", 2, {}},  // one character: stepped over, no bit
      {true, "\xE2\xA5\xE5)x", 0, {}},
      {false, "\xE2\xA5\xE5)x", 4, {"\xE2\xA5\xE5"}},
      {false, "tech)x", 0, {}},
      {false, "\x8F\xE0\x88)\xA0\xA1)y", 7, {"\x8F\xE0\x88", "\xA0\xA1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FakeHost host;
    host.ResetTable(0);
    std::string text = c.text;
    uint32_t mask = 0x100000;  // kept: the labels' bits are ORed in
    char* rest =
        c.latin ? skipsemsr(&host, text.data(), &mask, 0) : skipsems(&host, text.data(), &mask, 0);
    EXPECT_EQ(static_cast<size_t>(rest - text.data()), c.skipped);
    uint32_t want = 0x100000;
    // In a fresh table the k-th new label gets bit 1 << k.
    for (size_t k = 0; k < c.labels.size(); ++k) want |= 1u << k;
    EXPECT_EQ(mask, want);
    ASSERT_EQ(host.LabelTable(0)->count, c.labels.size());
    for (size_t k = 0; k < c.labels.size(); ++k) {
      EXPECT_STREQ(host.LabelTable(0)->records[k].labelname, c.labels[k]);
    }
  }
}

// With use_labels off, skipsemr still moves the word's transl past the labels, but it sets no bits
// and adds no records.
TEST(SkipLabels, WithoutLabelUseOnlySteps) {
  FakeHost host;
  host.ResetTable(0);
  host.use_labels = false;
  // A record made with a null queue is linked nowhere, so the test frees it itself with free_wrd
  // and sl_misc_free.
  in_word* w = enque_word(nullptr, 'N', "tech)med)run");
  uint32_t mask = 0;
  char* rest = skipsemr(&host, w, &mask, 0);
  EXPECT_STREQ(rest, "run");
  EXPECT_EQ(w->transl, rest);
  EXPECT_EQ(mask, 0u);
  EXPECT_EQ(host.LabelTable(0)->count, 0);
  // The Cyrillic word variant leaves a Latin label alone.
  w->transl = w->tbuf;
  // A null mask pointer is accepted, and a text without a matching label comes back unchanged.
  EXPECT_EQ(skipsem(&host, w, nullptr, 0), w->tbuf);
  EXPECT_EQ(w->transl, w->tbuf);
  free_wrd(w);
  sl_misc_free(w);
}

// sem_parse, srt_tab and print_tab take no host argument. The fixture installs the host for each
// test and clears it afterwards, so no later test sees a destroyed host.
class CurrentHost : public testing::Test {
 protected:
  void SetUp() override { set_current_word_host(&host); }
  void TearDown() override { set_current_word_host(nullptr); }
  FakeHost host;
};

TEST_F(CurrentHost, SemParseUsesSentenceTableFirst) {
  host.ResetTable(0);
  host.ResetTable(1);
  GetLabMask(&host, "tech", 0);
  GetLabMask(&host, "med", 0);
  host.ResetTable(1);
  GetLabMask(&host, "med", 0);  // sentence table: med only (position 0 there)
  char text[] = "gen)bone;tech)bolt;med)drug";
  // "gen)bone;" is 9 characters and "tech)bolt;" is 10 more, so text + 19 is "med)drug". That is
  // the first meaning whose label is in the sentence table.
  EXPECT_EQ(sem_parse(text), text + 19);
  // The use is counted on the text table's "med", not on its first record.
  EXPECT_EQ(host.LabelTable(0)->records[0].uses, 1u);
  // Three uses: two from the GetLabMask calls and one from sem_parse.
  EXPECT_EQ(host.LabelTable(0)->records[1].uses, 3u);
  char none[] = "plain words";
  EXPECT_EQ(sem_parse(none), none);
}

// When only the text table is filled, the label that is found gains a use and tech loses one: tech
// goes from 1 to 0 and med from 1 to 2.
TEST_F(CurrentHost, SemParseTextTableMovesCounts) {
  host.ResetTable(0);
  add_tab(&host, 0, "tech", 0, 0);
  add_tab(&host, 0, "med", 0, 0);
  char text[] = "bone;med)drug";
  EXPECT_EQ(sem_parse(text), text + 5);
  EXPECT_EQ(host.LabelTable(0)->records[0].uses, 0u);
  EXPECT_EQ(host.LabelTable(0)->records[1].uses, 2u);
  char first[] = "tech)x";
  // A found meaning at offset 0 comes back as the text itself, and tech counts its use again.
  EXPECT_EQ(sem_parse(first), first);
  EXPECT_EQ(host.LabelTable(0)->records[0].uses, 1u);
  // Sorting by use puts med first; print_tab reports the count.
  EXPECT_EQ(srt_tab(0), 2);
  EXPECT_STREQ(host.LabelTable(0)->records[0].labelname, "med");
  EXPECT_EQ(print_tab(0), 2);
  // Table 1 was never reset here, so it reports 0 records.
  EXPECT_EQ(print_tab(1), 0);
}

TEST(SemParse, NoCurrentHostLeavesText) {
  set_current_word_host(nullptr);
  char text[] = "tech)x";
  EXPECT_EQ(sem_parse(text), text);
  EXPECT_EQ(srt_tab(0), 0);
}

struct Sem1Case {
  const char* transl;
  size_t found;  // offset of the found meaning
  const char* want;
};

// get_sem1r rebuilds tbuf with the found meaning first, then the other meanings without their
// labels or leading '.', each ending in ';'. In the cases here, a found meaning whose text starts
// with 'W' also takes a following ";W..." part and gets a closing '/' unless it has one. It
// returns 0 and points transl at tbuf.
TEST(GetSem1, MovesFoundMeaningToFront) {
  const Sem1Case cases[] = {
      {"gen)house;tech)machine", 10, "tech)machine;house;"},
      {".gen)house;tech)Wbig dog", 11, "tech)Wbig dog/;house;"},
      {"house;tech)x;Wbig dog", 6, "tech)x;Wbig dog/;house;"},
      {"house;tech)Wbig/", 6, "tech)Wbig/;house;"},
      {"tech)run", 0, "tech)run;"},
      {"a;tech)run;", 2, "tech)run;a;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transl);
    FakeHost host;
    in_word* w = enque_word(nullptr, 'N', c.transl);
    EXPECT_EQ(get_sem1r(&host, w->transl + c.found, w), 0);
    EXPECT_STREQ(w->tbuf, c.want);
    EXPECT_EQ(w->transl, w->tbuf);
    sl_misc_free(w);
  }
}

// The rebuilt text is longer than tbuf: it is cut to kTbufSize - 1 characters, and the found
// meaning stays whole at the front.
TEST(GetSem1, ResultIsCutToBuffer) {
  FakeHost host;
  std::string head(150, 'h');
  std::string tail = "tech)" + std::string(150, 't');
  std::string long_transl = head + ";" + tail;  // longer than tbuf: held elsewhere
  in_word* w = enque_word(nullptr, 'N', "x");
  w->transl = long_transl.data();
  get_sem1r(&host, w->transl + head.size() + 1, w);
  EXPECT_EQ(std::strlen(w->tbuf), kTbufSize - 1);
  EXPECT_EQ(std::string(w->tbuf).substr(0, tail.size() + 1), tail + ";");
  sl_misc_free(w);
}

struct LabelledWord {
  uint8_t kind, state, marker, wclass;
  uint32_t labelmask;
  uint8_t maskflag;
};

struct SentenceMaskCase {
  std::vector<LabelledWord> words;
  uint32_t want;
};

// Each case queues words with the given fields and compares the result of one SetWordLabelMask
// call, starting from 0. clrtrans frees the words before the next case.
TEST(SentenceMask, CombinesLabelledWords) {
  const SentenceMaskCase cases[] = {
      {{{'W', 3, 0, 'N', 0x1, 1}}, 0},
      {{{'W', 3, 0, 'N', 0x1, 0}}, 0x1},
      {{{'W', 3, 0, 'N', 0x1, 1}, {'W', 2, 0, 'V', 0x4, 1}}, 0x5},
      {{{'W', 1, 0, 'N', 0x1, 0}, {'W', 3, 0, 'N', 0x2, 1}}, 0},
      {{{'W', 0, '=', 'N', 0x8, 0}}, 0x8},
      {{{'W', 3, 0, '?', 0x1, 0}, {'D', 3, 0, ',', 0x2, 0}}, 0},
      {{{'W', 3, 0, 'N', 0, 0}, {'W', 3, 0, 'N', 0x10, 1}}, 0},
  };
  for (const auto& c : cases) {
    QUE q;
    initque(&q);
    for (const auto& lw : c.words) {
      in_word* w = enque_word(&q, 'N', "w");
      w->kind = lw.kind;
      w->state = lw.state;
      w->marker = lw.marker;
      w->wclass = lw.wclass;
      w->labelmask = lw.labelmask;
      w->maskflag = lw.maskflag;
    }
    uint32_t mask = 0;
    SetWordLabelMask(&q, &mask);
    EXPECT_EQ(mask, c.want);
    clrtrans(&q);
  }
}

// SetSubject copies a name into list 1 or 2 of the host, at slot * kSubjectSlotSize.
TEST(SubjectLabel, FirstListThenSecond) {
  FakeHost host;
  EXPECT_EQ(is_subject_label(&host, "tech"), 0);  // both lists empty
  host.SetSubject(1, 0, "tech");
  host.SetSubject(1, 14, "law");
  EXPECT_EQ(is_subject_label(&host, "tech"), 1);
  EXPECT_EQ(is_subject_label(&host, "law"), 1);
  EXPECT_EQ(is_subject_label(&host, "med"), 0);
  host.SetSubject(2, 3, "med");
  EXPECT_EQ(is_subject_label(&host, "med"), 0);
  EXPECT_EQ(is_subject_label(&host, "chem"), 1);
  EXPECT_EQ(is_subject_label(&host, "te"), 1);
}

// get_tab_id looks names up without adding them, and refuses names that are too short.
// find_tab_mask searches from a 1-based start for a record whose bit meets the mask. From 1 it
// finds med (0x6) at 2, from 3 it finds law (0x4) at 3, and from 4 there is nothing.
TEST(LabelTable, LookupsAndComparators) {
  FakeHost host;
  host.ResetTable(0);
  add_tab(&host, 0, "tech", 0, 0);
  add_tab(&host, 0, "med", 0x6, 0);
  add_tab(&host, 0, "law", 0, 0);
  EXPECT_EQ(get_tab_id(&host, 0, "med"), 2);
  EXPECT_EQ(get_tab_id(&host, 0, "m"), 0);
  EXPECT_EQ(get_tab_id(&host, 0, "chem"), 0);
  EXPECT_EQ(host.LabelTable(0)->count, 3);
  EXPECT_EQ(find_tab_mask(&host, 0, 1, 0x4), 2);
  EXPECT_EQ(find_tab_mask(&host, 0, 3, 0x4), 3);
  EXPECT_EQ(find_tab_mask(&host, 0, 4, 0x4), 0);
  const label_record* r = host.LabelTable(0)->records;
  EXPECT_LT(cmp_tab_name(&r[2], &r[0]), 0);
  EXPECT_GT(cmp_tab_count(&r[0], &r[1]), 0);  // med has more uses: it sorts first
  EXPECT_EQ(cmp_tab_mask(&r[1], &r[2]), 0);
  EXPECT_NE(cmp_tab_mask(&r[0], &r[1]), 0);
}

}  // namespace
