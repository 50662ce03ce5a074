/*
 * Tests the English generator's choice of translation. SplitTranslation takes a dictionary text
 * whose slash-separated parts each start with a class letter and picks the part that matches the
 * word's class. It writes the pick into the word's tbuf and records altindex, xflag and the alts
 * table. ChooseTranslation then narrows the split text among its semicolon-separated meanings by
 * label code, pairing value, known labels or subject names, and may chain the other meanings and
 * alternatives as records behind the word. Every test that chooses splits first, and settings
 * changed in one table row persist into the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gener/gener.h"
#include "gener_fixture.h"
#include "text/sl_misc.h"

namespace {

using ChoiceTest = GenerTest<CEnGener>;

// The alternative of the word's class, by the word's class.
TEST_F(ChoiceTest, AlternativeByClass) {
  // One row per split: the word's class and prevclass, the dictionary text, and the expected
  // chosen text, altindex (counted from 0) and xflag. In these rows xflag is 0x1 wherever no part
  // matched or no class letter was found, and 0x2 where a W marker was taken.
  struct Case {
    const char* name;
    uint8_t wclass;
    uint8_t prevclass;
    const char* transl;
    const char* expect;
    int altindex;
    uint8_t xflag;
  };
  // Worked example: for "Nhouse/Vlive" with class 'V', the text splits at '/', the second part's
  // letter matches, and "live" is chosen with altindex 1. With class 'A' nothing matches, so the
  // first part "house" is kept and xflag is 0x1. Of eleven parts only ten are looked at: 'J' finds
  // the tenth (index 9), but 'K' falls back to the first.
  const Case cases[] = {
      {"second of two", 'V', 'V', "Nhouse/Vlive", "live", 1, 0},
      {"first of two", 'N', 'N', "Nhouse/Vlive", "house", 0, 0},
      {"none of the class", 'A', 'A', "Nhouse/Vlive", "house", 0, 0x1},
      {"full stop after the class", 'V', 'V', "N.house/V.live", "live", 1, 0},
      {"participle counts as verb", 'E', 'V', "Ngoing/Vgo", "go", 1, 0},
      {"adjective after F counts as verb", 'A', 'F', "Abig/Vgrow", "grow", 1, 0},
      {"G moves to its letter", 'G', 'V', "Vgo/Ggoing", "going", 0, 0},
      {"G without its letter is a verb", 'G', 'V', "Ngoing/Vgo", "go", 1, 0},
      {"unknown word by its entry class", 0x89, 'N', "Vlive/Nlife", "life", 1, 0},
      {"backslash ends the split", 'V', 'V', "Nhouse\\Vlive", "house", 0, 0x1},
      {"trailing plus cut", 'N', 'N', "Nhouse+", "house", 0, 0},
      {"no class letter", 'N', 'N', "house", "house", 0, 0x1},
      {"hash opens an alternative", '#', '#', "Nhouse/#berlin", "berlin", 1, 0},
      {"W marker follows", 'V', 'V', "Nhouse/WVtake Npart/", "take Npart", 1, 0x2},
      {"brace group stepped over", 'V', 'V', "Nhouse {Old}/Vlive", "live", 1, 0},
      {"ten alternatives at most", 'K', 'K', "Aa/Bb/Cc/Dd/Ee/Ff/Gg/Hh/Ii/Jj/Kk", "a", 0, 0x1},
      {"tenth alternative", 'J', 'J', "Aa/Bb/Cc/Dd/Ee/Ff/Gg/Hh/Ii/Jj/Kk", "j", 9, 0},
  };
  for (const Case& c : cases) {
    in_word* w = Add(c.wclass, c.transl);
    w->prevclass = c.prevclass;
    // The split returns 1 even when no part matched; the fallback still counts as handled.
    EXPECT_EQ(gener.SplitTranslation(w, 0), 1) << c.name;
    EXPECT_STREQ(w->transl, c.expect) << c.name;
    // A pointer comparison: the chosen text lives in the word's own tbuf, not in the original
    // dictionary string.
    EXPECT_EQ(w->transl, w->tbuf) << c.name;
    EXPECT_EQ(w->altindex, c.altindex) << c.name;
    EXPECT_EQ(w->xflag, c.xflag) << c.name;
  }
}

// With memory available, alts holds one used record per part, in text order, with its class letter
// and text. Every slot past the parts, up to kAltEntries, stays unused.
TEST_F(ChoiceTest, AlternativesAreKeptWithTheirClasses) {
  in_word* w = Add('V', "Nhouse/Vlive/Abig");
  gener.SplitTranslation(w, 0);
  ASSERT_NE(w->alts, nullptr);
  const char* texts[] = {"house", "live", "big"};
  const char classes[] = "NVA";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->alts[i].used, 1) << i;
    EXPECT_EQ(w->alts[i].aclass, classes[i]) << i;
    EXPECT_STREQ(w->alts[i].atext, texts[i]) << i;
  }
  for (int i = 3; i < kAltEntries; ++i) EXPECT_EQ(w->alts[i].used, 0) << i;

  // A second split of a shorter translation leaves no stale alternative behind.
  std::strcpy(w->tbuf, "Nroom");
  // The new text is put in tbuf and transl is pointed at it, the same arrangement a split leaves
  // behind.
  w->transl = w->tbuf;
  gener.SplitTranslation(w, 0);
  EXPECT_EQ(w->alts[0].used, 1);
  EXPECT_EQ(w->alts[1].used, 0);
  // The slot left over from the longer text has its text pointer cleared as well as its used flag.
  EXPECT_EQ(w->alts[1].atext, nullptr);
}

// An unknown word (class 0x89) with prevclass 'N' and these egram bits set gets label code 0x88.
// The second word checks that splitting a 'V' word whose prevclass is 'z' leaves N at 0.
TEST_F(ChoiceTest, UnknownWordOfNounEntryGetsLabelCode) {
  in_word* w = Add(0x89, "Nthing");
  w->prevclass = 'N';
  w->egram[4] = 0x80000;
  w->egram[3] = 0x400;
  gener.SplitTranslation(w, 0);
  EXPECT_EQ(w->labelcode, 0x88);

  in_word* v = Add('V', "Vbe");
  v->prevclass = 'z';
  v->N = 1;
  gener.SplitTranslation(v, 0);
  EXPECT_EQ(v->N, 0);
}

// Labels are registered in table 0 and their bits are read back, so no particular bit values are
// assumed. A "name)" prefix on an alternative's text goes into that alternative's amask, and for
// the chosen alternative into the word's labelmask too.
TEST_F(ChoiceTest, LabelsOfAlternativesAndMeanings) {
  AddLabel(0, "med");
  AddLabel(0, "tech");
  AddLabel(0, "law");
  uint32_t med = host.LabelTable(0)->records[0].labelbit;
  uint32_t tech = host.LabelTable(0)->records[1].labelbit;
  uint32_t law = host.LabelTable(0)->records[2].labelbit;

  in_word* first = Add('N', "Nmed)cure/Vtech)heal");
  gener.SplitTranslation(first, 0);
  EXPECT_STREQ(first->transl, "cure");
  EXPECT_EQ(first->labelmask, med);
  EXPECT_EQ(first->alts[1].amask, tech);

  // Further meanings add their labels when the translation has several.
  in_word* several = Add('N', "Ncure;law)remedy;tech)fix");
  // In "Ncure;law)remedy;tech)fix" the first meaning has no label, so labelmask is law | tech from
  // the other two, and maskflag becomes 1.
  gener.SplitTranslation(several, 0);
  EXPECT_EQ(several->labelmask, law | tech);
  EXPECT_EQ(several->maskflag, 1);

  // With the alternative marks turned off, the same kind of text leaves maskflag at 0, even though
  // a meaning carries a label.
  settings.SetAltMarks(0);
  in_word* off = Add('N', "Ncure;law)remedy");
  gener.SplitTranslation(off, 0);
  EXPECT_EQ(off->maskflag, 0);
}

// When allocation fails no alts table is made and the split happens inside the text. Here a
// backslash separates alternatives, whereas with memory (AlternativeByClass) it ends the split.
// The W marker gives xflag 0x2 whether it comes before or after the full stop.
TEST_F(ChoiceTest, SplitInPlaceWithoutMemory) {
  struct Case {
    uint8_t wclass;
    const char* transl;
    const char* expect;
    uint8_t xflag;
  };
  const Case cases[] = {
      {'V', "N.house\\V.live", "live", 0},
      {'N', "N.house\\V.live", "house", 0},
      {'A', "house\\V.live", "house", 0x1},
      {'V', "N.house\\WV.take part", "take part", 0x2},
      {'V', "N.house\\V.Wtake part", "take part", 0x2},
  };
  for (const Case& c : cases) {
    in_word* w = Add(c.wclass, c.transl);
    // Allocation fails only around the split, so Add and the checks are not affected.
    sl::set_failing_allocation(1);
    gener.SplitTranslation(w, 0);
    sl::set_failing_allocation(0);
    EXPECT_EQ(w->alts, nullptr) << c.transl;
    EXPECT_STREQ(w->transl, c.expect) << c.transl;
    EXPECT_EQ(w->xflag, c.xflag) << c.transl;
  }
}

// Narrowing by pairing letter, label code, known labels and subject names.
TEST_F(ChoiceTest, MeaningByLabel) {
  // subject is copied one kSubjectSlotSize into the subject list after the whole list is zeroed.
  // labelcode_after is the word's label code once the choice is made.
  struct Case {
    const char* name;
    const char* transl;
    uint8_t labelcode;
    int16_t merge;        // settings field 284
    int16_t alt_marks;    // settings field 4746
    const char* subject;  // first subject name, or null
    uint8_t marker;
    const char* expect;
    uint8_t labelcode_after;
  };
  // With label code 'a', "house;a)home" yields "home" and the code stays 'a'. With 'b' no meaning
  // matches, so the text stays whole and the code drops to 0. A subject name selects a meaning
  // only when alternative marks are off and the marker is not 'w'.
  const Case cases[] = {
      {"label code", "Nhouse;a)home", 'a', 0, 1, nullptr, 0, "home", 'a'},
      {"label code absent", "Nhouse;a)home", 'b', 0, 1, nullptr, 0, "house;a)home", 0},
      {"label code merged", "Nhouse;a)home", 'a', 1, 1, nullptr, 0, "home", 'a'},
      {"subject name", "Nillness;med)disease", 0, 0, 0, "med", 0, "disease", 0},
      {"subject name unused with labels", "Nillness;med)disease", 0, 0, 1, "med", 0,
       "illness;med)disease", 0},
      {"subject name not for chain words", "Nillness;med)disease", 0, 0, 0, "med", 'w',
       "illness;med)disease", 0},
      {"subject name absent", "Nillness;law)case", 0, 0, 0, "med", 0, "illness;law)case", 0},
  };
  for (const Case& c : cases) {
    settings.SetMarkMode(c.merge);
    settings.SetAltMarks(c.alt_marks);
    // The host's use_labels follows alt_marks, so host and settings agree for each row.
    host.use_labels = c.alt_marks != 0;
    // The list is zeroed on every row so that a subject set by an earlier row cannot match.
    std::memset(settings.GetSubjectList1(), 0, sl::kSubjectListSize);
    if (c.subject != nullptr)
      std::strcpy(settings.GetSubjectList1() + sl::kSubjectSlotSize, c.subject);
    in_word* w = Add('N', c.transl);
    w->labelcode = c.labelcode;
    w->marker = c.marker;
    gener.SplitTranslation(w, 0);
    EXPECT_EQ(gener.ChooseTranslation(w, 0), 1) << c.name;
    EXPECT_STREQ(w->transl, c.expect) << c.name;
    EXPECT_EQ(w->labelcode, c.labelcode_after) << c.name;
    // None of these rows leaves an alternative chain on the word.
    EXPECT_EQ(w->altchain, nullptr) << c.name;
  }
}

// With this rgram bit set, a label code that matches no meaning is kept. The "label code absent"
// row drops such a code to 0.
TEST_F(ChoiceTest, LabelCodeKeptByGrammar) {
  in_word* w = Add('N', "Nhouse;home");
  w->labelcode = 'b';
  w->rgram[3] = 0x20000;
  gener.SplitTranslation(w, 0);
  gener.ChooseTranslation(w, 0);
  EXPECT_EQ(w->labelcode, 'b');
  // A chosen code ends the text at the first ';'.
  EXPECT_STREQ(w->transl, "house");
}

// A meaning whose pairing label matches pairval is chosen, and both scanned and the semmask bit
// are cleared. For the second word the label names another value, so nothing is chosen and both
// stay set.
TEST_F(ChoiceTest, PairingLetterPicksThePartnersMeaning) {
  in_word* w = Add('N',
                   "Nhouse;\xA0"
                   "1)home");
  w->scanned = 0x80;  // Cyrillic capital A; the meaning carries its small form
  w->pairval = '1';
  w->semmask[1] = 0x1;
  gener.SplitTranslation(w, 0);
  gener.ChooseTranslation(w, 0);
  // The pairing label is Cyrillic; the Latin label skip leaves it in front of the meaning.
  EXPECT_STREQ(w->transl,
               "\xA0"
               "1)home");
  EXPECT_EQ(w->scanned, 0);
  EXPECT_EQ(w->semmask[1], 0u);

  in_word* other = Add('N',
                       "Nhouse;\xA0"
                       "2)home");
  other->scanned = 0x80;
  other->pairval = '1';
  other->semmask[1] = 0x1;
  gener.SplitTranslation(other, 0);
  gener.ChooseTranslation(other, 0);
  EXPECT_EQ(other->scanned, 0x80);
  EXPECT_EQ(other->semmask[1], 0x1u);
}

// A label registered in table 1 picks its meaning for a noun. For an adverb ('D') the text is left
// whole.
TEST_F(ChoiceTest, KnownSentenceLabelPicksItsMeaning) {
  AddLabel(1, "tech");
  in_word* w = Add('N', "Nthing;tech)device");
  gener.SplitTranslation(w, 0);
  gener.ChooseTranslation(w, 0);
  EXPECT_STREQ(w->transl, "device");

  in_word* adverb = Add('D', "Dthing;tech)device");
  gener.SplitTranslation(adverb, 0);
  gener.ChooseTranslation(adverb, 0);
  EXPECT_STREQ(adverb->transl, "thing;tech)device");
}

// With mark mode 1 the first meaning stays the translation. Each further meaning becomes a record
// chained through altchain and numbered from 1. meaningno ends at the count of such records (2
// here), and the records are linked only through altchain, never through next.
TEST_F(ChoiceTest, MeaningsBecomeAlternativeRecords) {
  settings.SetMarkMode(1);
  in_word* w = Add('N', "Nhouse;home;building");
  gener.SplitTranslation(w, 0);
  gener.ChooseTranslation(w, 0);
  EXPECT_STREQ(w->transl, "house");
  EXPECT_EQ(Alternatives(w), (std::vector<std::string>{"home", "building"}));
  ASSERT_NE(w->altchain, nullptr);
  EXPECT_EQ(w->altchain->id, 1);
  ASSERT_NE(w->altchain->altchain, nullptr);
  EXPECT_EQ(w->altchain->altchain->id, 2);
  EXPECT_EQ(w->meaningno, 2);
  EXPECT_EQ(w->altchain->next, nullptr);
}

// Without mark mode the meanings stay joined in one text and no chain is made. A brace group is
// removed but leaves its blank, and an unclosed brace cuts the rest. "/dwelling" after a meaning
// is dropped, while "house/home" stays whole.
TEST_F(ChoiceTest, MeaningsStayTogetherWithoutMerging) {
  struct Case {
    const char* transl;
    const char* expect;
  };
  const Case cases[] = {
      {"Nhouse;home", "house;home"},          {"Nhouse {old};home", "house ;home"},
      {"Nhouse;home/dwelling", "house;home"}, {"Nhouse/home", "house/home"},
      {"Nhouse {unclosed", "house "},
  };
  for (const Case& c : cases) {
    in_word* w = Add('N', c.transl);
    gener.SplitTranslation(w, 0);
    gener.ChooseTranslation(w, 0);
    EXPECT_STREQ(w->transl, c.expect) << c.transl;
    EXPECT_EQ(w->altchain, nullptr) << c.transl;
  }
}

// If the meaning records cannot be allocated, the chain stays empty and only the first meaning
// remains as the text.
TEST_F(ChoiceTest, MeaningRecordsWithoutMemory) {
  settings.SetMarkMode(1);
  in_word* w = Add('N', "Nhouse;home;building");
  gener.SplitTranslation(w, 0);
  sl::set_failing_allocation(1);
  gener.ChooseTranslation(w, 0);
  sl::set_failing_allocation(0);
  EXPECT_STREQ(w->transl, "house");
  EXPECT_EQ(w->altchain, nullptr);
}

// mark_all or skip_parser turns listing on. With select_on 1, select lists the classes to include
// (empty means every class). With select_on 0 the rows show "V" leaving out the verb, while "N"
// and an empty list give nothing. Markers 'w' and 'W' list nothing.
TEST_F(ChoiceTest, FurtherAlternativesListedByClassFilter) {
  struct Case {
    const char* name;
    int16_t mark_all;     // settings field 4766
    int16_t skip_parser;  // settings field 4778
    int16_t select_on;    // settings field 5414
    const char* select;   // settings field 5416
    uint8_t marker;
    std::vector<std::string> expect;
  };
  const Case cases[] = {
      {"off", 0, 0, 1, "VN", 0, {}},
      {"listed classes", 1, 0, 1, "VN", 0, {"live"}},
      {"parser off lists too", 0, 1, 1, "VN", 0, {"live"}},
      {"every class", 1, 0, 1, "", 0, {"live", "big", "first"}},
      {"classes left out", 1, 0, 0, "N", 0, {}},
      {"other classes", 1, 0, 0, "V", 0, {"big", "first"}},
      {"nothing without a list", 1, 0, 0, "", 0, {}},
      {"not for chain words", 1, 0, 1, "", 'w', {}},
      {"not for combined words", 1, 0, 1, "", 'W', {}},
  };
  for (const Case& c : cases) {
    settings.SetMarkAll(c.mark_all);
    settings.SetSkipParser(c.skip_parser);
    settings.SetSelectOn(c.select_on);
    settings.SetSelectText(c.select);
    // The fourth part, class 'D', is listed as "first" alone.
    in_word* w = Add('N',
                     "Nhouse/Vlive/Abig/D\x80\x81"
                     "12, [x]first");
    w->marker = c.marker;
    gener.SplitTranslation(w, 0);
    gener.ChooseTranslation(w, 0);
    // Every row keeps "house" as the translation; only the chained list differs.
    EXPECT_STREQ(w->transl, "house") << c.name;
    EXPECT_EQ(Alternatives(w), c.expect) << c.name;
  }
}

// Meanings and alternatives share one numbering: "home" is the chosen part's meaning (id 1), then
// "live" and its meaning "dwell" follow as ids 2 and 3.
TEST_F(ChoiceTest, FurtherAlternativesNumberedAfterMeanings) {
  settings.SetMarkMode(1);
  settings.SetMarkAll(1);
  settings.SetSelectText("");
  in_word* w = Add('N', "Nhouse;home/Vlive;dwell");
  gener.SplitTranslation(w, 0);
  gener.ChooseTranslation(w, 0);
  EXPECT_EQ(Alternatives(w), (std::vector<std::string>{"home", "live", "dwell"}));
  std::vector<int> ids;
  for (in_word* a = w->altchain; a != nullptr; a = a->altchain) ids.push_back(a->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

}  // namespace
