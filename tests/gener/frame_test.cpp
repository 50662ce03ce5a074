/*
 * Tests the generator frame shared by the language generators. OpenGener binds the generator to an
 * engine. Generate walks the sentence queue, first calling SplitTranslation on each qualifying
 * word and then ChooseTranslation with the OR of the words' label masks. PostGenerate builds word
 * forms and removes blank words. SpyGener replaces the hooks with recorders so call order can be
 * compared, BaseTest runs the plain CGener, whose hooks do nothing, and EnTest runs a whole
 * English sentence.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "dict/dicsys.h"
#include "gener/gener.h"
#include "gener_fixture.h"

namespace {

// The base generator with every hook recorded.
class SpyGener : public CGener {
 public:
  // Each hook appends its name and the word's current translation to calls, so one vector
  // comparison checks both which hooks ran and in what order.
  SpyGener() : CGener("EN") {}
  void MakeWordForm(in_word* w) override { calls.push_back("form " + std::string(w->transl)); }
  void GenerateHWord(in_word* w) override { calls.push_back("h " + std::string(w->transl)); }
  // Lets a test decide whether PostGenerate also forms the alternative records.
  short WantAlternatives() override { return want_alternatives; }
  short ChooseTranslation(in_word* w, uint32_t mask) override {
    calls.push_back("choose " + std::string(w->transl));
    last_mask = mask;
    return 1;
  }
  short SplitTranslation(in_word* w, short mode) override {
    // special_ is set by the frame before it calls the split; SpecialFlagFollowsTheTranslation
    // reads it from here.
    calls.push_back("split " + std::string(w->transl) + (special_ ? " special" : ""));
    last_mode = mode;
    return 1;
  }
  std::vector<std::string> calls;
  short want_alternatives = 0;
  uint32_t last_mask = 0;
  short last_mode = 0;
};

using SpyTest = GenerTest<SpyGener>;
using EnTest = GenerTest<CEnGener>;
using BaseTest = GenerTest<CGener>;

// OpenGener returns 1 when given an engine and 0 without one. The language code given to the
// constructor survives every open and close.
TEST(GenerFrame, OpensOnEngineAndCloses) {
  CEngine engine(0, nullptr);
  CEnGener gener;
  EXPECT_EQ(gener.OpenGener(nullptr), 0);
  EXPECT_EQ(gener.OpenGener(&engine), 1);
  EXPECT_EQ(gener.IsOpen(), 1);
  EXPECT_EQ(gener.OpenGener(&engine), 1);  // open again: closes first
  gener.CloseGener();
  EXPECT_EQ(gener.IsOpen(), 0);
  EXPECT_EQ(gener.OpenGener(&engine), 1);
  EXPECT_EQ(gener.OpenGener(nullptr), 0);  // closed by the attempt
  EXPECT_STREQ(gener.Language(), "EN");
}

// Without OpenGener, neither walk calls any hook.
TEST(GenerFrame, ClosedGeneratorWalksNothing) {
  SpyGener gener;
  gener.Generate(0);
  gener.PostGenerate();
  EXPECT_TRUE(gener.calls.empty());
}

// As the rows show, a word qualifies when its state is 2 or 3 or its marker is '='. Class '?'
// never qualifies, and class '#' qualifies only with the '=' marker.
TEST_F(SpyTest, OnlyQualifyingWordsReachTheHooks) {
  struct Case {
    const char* transl;
    uint8_t state;
    uint8_t marker;
    uint8_t wclass;
    bool qualifies;
  };
  const Case cases[] = {
      {"translated", 3, 0, 'N', true},       {"found-part", 2, 0, 'N', true},
      {"not-found", 0, 0, 'N', false},       {"prefix-only", 1, 0, 'N', false},
      {"transliterated", 0, '=', 'N', true}, {"not-looked-up", 3, 0, '?', false},
      {"passed-through", 3, 0, '#', false},  {"passed-transliterated", 3, '=', '#', true},
  };
  for (const Case& c : cases) {
    in_word* w = Add(c.wclass, c.transl);
    w->state = c.state;
    w->marker = c.marker;
  }
  Close();
  // All qualifying words are split before any is chosen, and the mode given to Generate reaches
  // the split.
  gener.Generate(5);
  std::vector<std::string> expect;
  for (const Case& c : cases) {
    if (c.qualifies) expect.push_back(std::string("split ") + c.transl);
  }
  for (const Case& c : cases) {
    if (c.qualifies) expect.push_back(std::string("choose ") + c.transl);
  }
  EXPECT_EQ(gener.calls, expect);
  EXPECT_EQ(gener.last_mode, 5);

  gener.calls.clear();
  gener.PostGenerate();
  std::vector<std::string> forms;
  // PostGenerate forms words by a different rule: state 2 or more and any class but '#'. So the
  // '?' word is formed, while both '=' words are not.
  for (const Case& c : cases) {
    if (c.state >= 2 && c.wclass != '#') forms.push_back(std::string("form ") + c.transl);
  }
  EXPECT_EQ(gener.calls, forms);
}

// The 'H' word is split along with the others but then goes to GenerateHWord instead of
// ChooseTranslation; only the noun is formed.
TEST_F(SpyTest, NumbersGoToTheirOwnHook) {
  Add('H', "12");
  Add('N', "house");
  Close();
  gener.Generate(0);
  gener.PostGenerate();
  EXPECT_EQ(gener.calls, (std::vector<std::string>{"split 12", "split house", "h 12",
                                                   "choose house", "form house"}));
}

// The split is flagged special for these texts containing ';' or '{', and not for the plain one.
TEST_F(SpyTest, SpecialFlagFollowsTheTranslation) {
  Add('N', "house;home");
  Add('N', "house{old}");
  Add('N', "house");
  Close();
  gener.Generate(0);
  EXPECT_EQ(gener.calls[0], "split house;home special");
  EXPECT_EQ(gener.calls[1], "split house{old} special");
  EXPECT_EQ(gener.calls[2], "split house");
}

// An unknown word (0x89) with prevclass 'z' or 'Z' is given prevclass 'N' and state 3. With
// prevclass '?' or an empty translation, its state stays 0.
TEST_F(SpyTest, UnknownWordTakesItsEntryClass) {
  in_word* z = Add(0x89, "thing");
  z->prevclass = 'z';
  in_word* big_z = Add(0x89, "other");
  big_z->prevclass = 'Z';
  in_word* unlooked = Add(0x89, "third");
  unlooked->prevclass = '?';
  in_word* empty = Add(0x89, "");
  empty->prevclass = 'N';
  Close();
  gener.Generate(0);
  EXPECT_EQ(z->prevclass, 'N');
  EXPECT_EQ(big_z->prevclass, 'N');
  EXPECT_EQ(z->state, 3);
  EXPECT_EQ(unlooked->state, 0);
  EXPECT_EQ(empty->state, 0);
}

// For a plain word the label before ')' is moved into labelmask. For a word with a letter in
// scanned, both the text and an empty mask are kept.
TEST_F(SpyTest, LabelPrefixStaysWhilePairing) {
  // Cyrillic label "med" in front of the translation.
  const char* labelled = "\xAC\xA5\xA4)cure";
  in_word* plain = Add('N', labelled);
  in_word* paired = Add('N', labelled);
  paired->scanned = 'a';
  Close();
  host.ResetTable(0);
  gener.Generate(0);
  EXPECT_STREQ(plain->transl, "cure");
  EXPECT_NE(plain->labelmask, 0u);
  EXPECT_STREQ(paired->transl, labelled);
  EXPECT_EQ(paired->labelmask, 0u);
}

// With aux count 7, Generate reorders label table 0 so that "often", added twice, comes first, and
// resets the count to 0. With 6 there is no reordering: "often" stays first even after "rare" has
// been added three times in all.
TEST_F(SpyTest, AuxCountSevenSortsTheTextLabels) {
  AddLabel(0, "rare");
  AddLabel(0, "often");
  AddLabel(0, "often");
  settings.SetAuxCount(7);
  Close();
  gener.Generate(0);
  EXPECT_EQ(settings.GetAuxCount(), 0u);
  EXPECT_STREQ(host.LabelTable(0)->records[0].labelname, "often");

  settings.SetAuxCount(6);
  AddLabel(0, "rare");
  AddLabel(0, "rare");
  gener.Generate(0);
  EXPECT_EQ(settings.GetAuxCount(), 6u);
  EXPECT_STREQ(host.LabelTable(0)->records[0].labelname, "often");
}

TEST_F(SpyTest, SearchCursorsStartAgain) {
  // Generate resets the other and ru cursors to null but leaves class_cursor alone.
  DictionarySystem* system = CreateDictionarySystem(0, "DEEN");
  ASSERT_NE(system, nullptr);
  // Stand-ins for dictionaries that answered last; only the pointers are compared.
  DicHandle* stale = reinterpret_cast<DicHandle*>(system);
  system->other_cursor.current = stale;
  system->ru_cursor.current = stale;
  system->class_cursor.current = stale;
  gener.Bind(nullptr, &settings, system, &q, &host);
  Close();
  gener.Generate(0);
  EXPECT_EQ(system->other_cursor.current, nullptr);
  EXPECT_EQ(system->ru_cursor.current, nullptr);
  EXPECT_EQ(system->class_cursor.current, stale);
  // class_cursor still holds the fake pointer, so it is cleared by hand before the system is
  // destroyed.
  system->class_cursor.current = nullptr;
  DestroyDictionarySystem(system);
}

TEST_F(SpyTest, SentenceMaskJoinsTheWordLabels) {
  in_word* a = Add('N', "one");
  a->labelmask = 0x1;
  in_word* b = Add('N', "two");
  b->labelmask = 0x4;
  Close();
  gener.Generate(0);
  // The mask given to ChooseTranslation is 0x1 | 0x4 = 0x5.
  EXPECT_EQ(gener.last_mask, 0x5u);
}

TEST_F(SpyTest, PostGenerateDropsBlankWords) {
  struct Case {
    const char* classes;  // one class per word; a blank is dropped
    std::vector<std::string> kept;
  };
  // For "N  N" the blank words w1 and w2 go while w0 and w3 remain; an all-blank sentence keeps no
  // word.
  const Case cases[] = {
      {"N N", {"w0", "w2"}},  {" NN", {"w1", "w2"}}, {"NN ", {"w0", "w1"}},
      {"N  N", {"w0", "w3"}}, {"   ", {}},
  };
  for (const Case& c : cases) {
    clrtrans(&q);
    // A '*' delimiter opens each row's sentence; the last part of the test covers a queue without
    // one.
    enque_dlm(&q, '*', '*');
    for (size_t i = 0; c.classes[i] != '\0'; ++i) {
      std::string text = "w" + std::to_string(i);
      Add(static_cast<unsigned char>(c.classes[i]), text.c_str());
    }
    gener.PostGenerate();
    EXPECT_EQ(Words(), c.kept) << '"' << c.classes << '"';
    // The queue stays sound: appending after the walk links behind the last record.
    Close();
    in_word* last = nullptr;
    for (in_word* w = first_word(&q); w != nullptr; w = next_word(w)) last = w;
    EXPECT_EQ(q.tail, last) << '"' << c.classes << '"';
  }
  // The blank delimiter-free sentence with no frame at all.
  clrtrans(&q);
  Add(' ', "gone");
  gener.PostGenerate();
  // Removing the only word empties the queue, and a word added afterwards becomes the first.
  EXPECT_EQ(first_word(&q), nullptr);
  Add('N', "again");
  EXPECT_EQ(Words(), (std::vector<std::string>{"again"}));
}

// A record made with enque_word2r and hung on altchain is formed only when WantAlternatives
// returns nonzero.
TEST_F(SpyTest, AlternativeRecordsTakeFormsWhenWanted) {
  in_word* w = Add('N', "house");
  in_word* alt = enque_word2r(&host, w, "home", 1);
  ASSERT_NE(alt, nullptr);
  w->altchain = alt;
  Close();
  gener.PostGenerate();
  EXPECT_EQ(gener.calls, (std::vector<std::string>{"form house"}));
  gener.calls.clear();
  gener.want_alternatives = 1;
  gener.PostGenerate();
  EXPECT_EQ(gener.calls, (std::vector<std::string>{"form house", "form home"}));
}

// Without the word forms, stored forms behind digits are cut off all the same; numbers,
// passed-through tokens and words without a translation keep their digits.
TEST_F(BaseTest, DroppedStoredFormsLeaveTheBaseForm) {
  in_word* noun = Add('N', "man3men");
  in_word* alt = enque_word2r(&host, noun, "fellow3fellows", 1);
  ASSERT_NE(alt, nullptr);
  noun->altchain = alt;
  in_word* verb = Add('V', "go2gone3goes4going");
  in_word* token = Add('#', "mp3");
  in_word* number = Add('H', "3");
  in_word* untranslated = Add('N', "x2");
  untranslated->state = 1;
  Close();
  // Each eligible text is cut at its first digit, chained records included: "go2gone3goes4going"
  // becomes "go".
  gener.DropStoredForms();
  EXPECT_STREQ(noun->transl, "man");
  EXPECT_STREQ(alt->transl, "fellow");
  EXPECT_STREQ(verb->transl, "go");
  EXPECT_STREQ(token->transl, "mp3");
  EXPECT_STREQ(number->transl, "3");
  EXPECT_STREQ(untranslated->transl, "x2");
}

// CGener's hooks return 0 and change nothing: the slash text is left unsplit and the fields and
// the article's class keep their values.
TEST_F(BaseTest, BaseGeneratorLeavesWordsAlone) {
  in_word* w = Add('N', "Nhouse/Vlive");
  w->N = 1;
  in_word* art = Add('T', "a");
  Close();
  in_word before = *w;
  gener.Generate(0);
  gener.PostGenerate();
  EXPECT_STREQ(w->transl, "Nhouse/Vlive");
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->state, before.state);
  EXPECT_EQ(w->xflag, 0);
  EXPECT_EQ(art->wclass, 'T');
  EXPECT_EQ(gener.WantAlternatives(), 0);
  EXPECT_EQ(gener.ChooseTranslation(w, 0), 0);
  EXPECT_EQ(gener.SplitTranslation(w, 0), 0);
}

// The English generator picks and forms each word in turn. The article becomes "an" before "apple"
// and its class is blanked. The verb takes the 'V' part at index 1, formed as "peels".
TEST_F(EnTest, WholeSentenceTakesItsForms) {
  in_word* art = Add('T', "Ta", "ein");
  in_word* noun = Add('N', "Napple/Vpeel", "Apfel");
  noun->N = 1;
  in_word* verb = Add('V', "Nskin/Vpeel", "schaelt");
  verb->P = 3;
  Close();
  gener.Generate(0);
  gener.PostGenerate();
  EXPECT_EQ(Words(), (std::vector<std::string>{"an", "apple", "peels"}));
  EXPECT_EQ(art->wclass, ' ');
  EXPECT_EQ(noun->N, 0);
  EXPECT_EQ(verb->altindex, 1);
}

}  // namespace
