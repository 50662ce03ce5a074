/*
 * Checks how the English generator sets a translated word's class, state and features, strips
 * label prefixes and grammar codes from its translation, turns multi-word translations into
 * separate target words, and reads verb forms from a small dictionary. Each test queues words into
 * the fixture's framed sentence with Add, then either calls SetTargetClass directly or closes the
 * sentence and runs Generate and then PostGenerate. The inflected form ("takes") shows up only
 * after PostGenerate. The dictionary fixture writes a dictionary file to a temporary directory,
 * loads it into a dictionary system and rebinds the generator to that system before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict/dicsys.h"
#include "dict/dict_fixture.h"
#include "gener/gener.h"
#include "gener_fixture.h"
#include "text/sl_misc.h"

namespace {

using TargetTest = GenerTest<CEnGener>;

// Every case adds one more word to the same unclosed sentence and passes that word as both of the
// first two arguments. The settings' transliteration value is set again for each case.
TEST_F(TargetTest, StateAndFeaturesByClass) {
  struct Case {
    const char* name;
    uint8_t wclass;
    uint8_t prevclass;
    const char* transl;
    short not_found;
    int16_t translit;  // settings field 4756
    uint8_t state;
    uint8_t prevclass_after;
    uint8_t epos;
  };
  // Traced pairs: an adjective after 'N' turns prevclass into 'A', but keeps 'N' when not_found is
  // 1 or the translation has two letters; after 'H' or '#' the state is 1 instead of 4; an empty
  // '#' token gets state 0 only when the transliteration value is 1; verb classes give epos 'V'
  // and class 0x89 gives 'N'.
  const Case cases[] = {
      {"passed through", '#', 0, "x", 0, 1, 3, 0, '#'},
      {"passed through, empty", '#', 0, "", 0, 0, 3, 0, '#'},
      {"passed through, empty, transliterated", '#', 0, "", 0, 1, 0, 0, '#'},
      {"adjective", 'A', 'N', "big", 0, 0, 4, 'A', 'A'},
      {"adjective without its alternative", 'A', 'N', "big", 1, 0, 4, 'N', 'A'},
      {"adjective of two letters", 'A', 'N', "up", 0, 0, 4, 'N', 'A'},
      {"adjective after I", 'A', 'I', "big", 0, 0, 4, 'I', 'A'},
      {"adjective after a number", 'A', 'H', "big", 0, 0, 1, 'H', 'A'},
      {"adjective after a token", 'A', '#', "big", 0, 0, 1, '#', 'A'},
      {"adjective after a verb", 'A', 'V', "big", 1, 0, 4, 'V', 'A'},
      {"adjective after a verb, found", 'A', 'V', "big", 0, 0, 4, 'A', 'A'},
      {"participle", 'E', 'V', "gone", 0, 0, 4, 'V', 'V'},
      {"participle e", 'e', 'V', "gone", 0, 0, 4, 'V', 'V'},
      {"be form", 'G', 'V', "going", 0, 0, 4, 'V', 'V'},
      {"verb Z", 'Z', 0, "go", 0, 0, 4, 0, 'V'},
      {"verb v", 'v', 0, "go", 0, 0, 4, 0, 'V'},
      {"noun", 'N', 'N', "house", 0, 0, 4, 'N', 'N'},
      {"adverb", 'D', 'D', "very", 0, 0, 4, 'D', 'D'},
      {"unknown noun", 0x89, 'N', "thing", 0, 0, 4, 'N', 'N'},
  };
  for (const Case& c : cases) {
    settings.SetTranslitEntries(c.translit);
    in_word* w = Add(c.wclass, c.transl);
    w->prevclass = c.prevclass;
    // These translations contain neither ')' nor '[', so the check that transl is unchanged
    // isolates the class handling from the text handling.
    EXPECT_EQ(gener.SetTargetClass(w, w, c.not_found, 0, 0, 0), 1) << c.name;
    EXPECT_EQ(w->state, c.state) << c.name;
    EXPECT_EQ(w->prevclass, c.prevclass_after) << c.name;
    EXPECT_EQ(w->epos, c.epos) << c.name;
    EXPECT_STREQ(w->transl, c.transl) << c.name;
  }
}

// A new '#' token gets G 1 and P 3, but a G that is already set is kept.
TEST_F(TargetTest, PassedThroughTokensGetTheirFeatures) {
  in_word* fresh = Add('#', "x");
  gener.SetTargetClass(fresh, fresh, 0, 0, 0, 0);
  EXPECT_EQ(fresh->G, 1);
  EXPECT_EQ(fresh->P, 3);
  in_word* set = Add('#', "x");
  set->G = 2;
  gener.SetTargetClass(set, set, 0, 0, 0, 0);
  EXPECT_EQ(set->G, 2);
}

// Everything up to and including the ')' is dropped from the translation.
TEST_F(TargetTest, LabelPrefixOfTheRecordIsSkipped) {
  in_word* w = Add('N', "med)cure");
  gener.SetTargetClass(w, w, 0, 0, 0, 0);
  EXPECT_STREQ(w->transl, "cure");
}

// The bracketed code is cut out, the state becomes 5, and bit 0x80 of egram[1] is set.
TEST_F(TargetTest, GrammarCodeIsReadAndCutOut) {
  in_word* plural = Add('N', "house[P]");
  gener.SetTargetClass(plural, plural, 0, 0, 0, 0);
  EXPECT_STREQ(plural->transl, "house");
  EXPECT_EQ(plural->state, 5);
  EXPECT_NE(plural->egram[1] & 0x80, 0u);

  // What follows the code comes back behind the translation, as stored forms.
  in_word* stored = Add('N', "man[]3men");
  // Even an empty code "[]" gives state 5. The text after the brackets is joined straight onto the
  // translation.
  gener.SetTargetClass(stored, stored, 0, 0, 0, 0);
  EXPECT_STREQ(stored->transl, "man3men");
  EXPECT_EQ(stored->state, 5);
}

// The segment "Nhouse" before the first slash produces no target word; only the part after it
// becomes "take", "part" and "down".
TEST_F(TargetTest, MultiWordTranslationBecomesTargetWords) {
  // Each further part is opened by its class letter, or by a blank for class w.
  in_word* w = Add('V', "Nhouse/WVtakeNpart down/");
  // P 3 is what lets PostGenerate turn "take" into "takes".
  w->P = 3;
  Close();
  gener.Generate(0);
  EXPECT_EQ(Words(), (std::vector<std::string>{"take", "part", "down"}));
  // The part opened by a class letter carries marker 'w', that class and state 4. The part opened
  // by a blank gets class 'w'.
  in_word* part = next_word(w);
  EXPECT_EQ(part->marker, 'w');
  EXPECT_EQ(part->wclass, 'N');
  EXPECT_EQ(part->state, 4);
  EXPECT_EQ(next_word(part)->wclass, 'w');
  gener.PostGenerate();
  EXPECT_EQ(Words(), (std::vector<std::string>{"takes", "part", "down"}));
}

// SplitTranslation runs first, and only ChooseTranslation runs while allocations fail. It still
// returns 1 but marks the word with state 255, and no record for "part" reaches the queue.
TEST_F(TargetTest, TargetWordsWithoutMemory) {
  in_word* w = Add('V', "WVtakeNpart");
  Close();
  gener.SplitTranslation(w, 0);
  sl::set_failing_allocation(1);
  EXPECT_EQ(gener.ChooseTranslation(w, 0), 1);
  // Allocation is restored before the checks so that the fixture's teardown runs with working
  // allocation.
  sl::set_failing_allocation(0);
  EXPECT_EQ(w->state, 255);
  EXPECT_EQ(Words(), (std::vector<std::string>{"take"}));
}

// Verbs whose past or participle is needed take their forms from the English dictionary.
class EnglishDictionaryTest : public TargetTest {
 protected:
  // Each entry stores a verb's forms behind digits ("2gone", "3goes"); "take" has no "3" or "4"
  // forms.
  void SetUp() override {
    std::string path = dict_test::build_dic(
        dir_, "english.dic",
        {"go*V[i]went2gone3goes4going", "take*V[i]took2taken", "see*V[i]saw2seen"});
    system_ = CreateDictionarySystem(1, "DEEN");
    ASSERT_NE(system_, nullptr);
    // ASSERT inside SetUp ends the test when the file cannot be loaded, so no test runs without a
    // dictionary.
    ASSERT_NE(dic_load(system_, 1, path.c_str(), 1), nullptr);
    // This replaces the null dictionary that the fixture constructor bound.
    gener.Bind(nullptr, &settings, system_, &q, &host);
  }
  void TearDown() override { DestroyDictionarySystem(system_); }

  // Translates one word of class cls through both passes and returns its final form.
  std::string Translate(uint8_t cls, const char* transl, uint8_t T) {
    in_word* w = Add(cls, transl);
    w->prevclass = 'V';
    w->T = T;
    // A hashno of 0 allows the lookup; OpenTokenNumberIsNotLookedUp shows that 126 prevents it.
    w->hashno = 0;
    Close();
    gener.Generate(0);
    looked_up = w->transl;
    state = w->state;
    gener.PostGenerate();
    return w->transl;
  }

  dict_test::TempDir dir_;
  DictionarySystem* system_ = nullptr;
  std::string looked_up;
  uint8_t state = 0;
};

// The lookup replaces "go" with the entry's whole form string and sets state 5; PostGenerate then
// picks the form behind "2".
TEST_F(EnglishDictionaryTest, ParticipleTakesItsStoredForm) {
  EXPECT_EQ(Translate('E', "Vgo", 1), "gone");
  EXPECT_EQ(looked_up, "went2gone3goes4going");
  EXPECT_EQ(state, 5);
}

// Only the phrase's first word is looked up, and the rest of the phrase is kept after the forms.
TEST_F(EnglishDictionaryTest, PastOfAVerbPhrase) {
  EXPECT_EQ(Translate('V', "Vtake part", 1), "took part");
  EXPECT_EQ(looked_up, "took2taken part");
}

// With no entry the state stays 4, and the regular past rule builds "walked".
TEST_F(EnglishDictionaryTest, RegularVerbWithoutEntry) {
  EXPECT_EQ(Translate('V', "Vwalk", 1), "walked");
  EXPECT_EQ(state, 4);
}

// T 0 (present) skips the lookup entirely.
TEST_F(EnglishDictionaryTest, PresentIsNotLookedUp) {
  EXPECT_EQ(Translate('V', "Vsee", 0), "see");
  EXPECT_EQ(looked_up, "see");
}

// With the parser skipped, Generate alone lists the stored forms of "see" joined by ';'.
TEST_F(EnglishDictionaryTest, ParserOffListsTheForms) {
  settings.SetSkipParser(1);
  in_word* w = Add('E', "Vsee");
  w->prevclass = 'V';
  Close();
  gener.Generate(0);
  EXPECT_STREQ(w->transl, "saw;seen");
}

// With hashno 126 the word keeps "go" and state 4, although "go" has an entry.
TEST_F(EnglishDictionaryTest, OpenTokenNumberIsNotLookedUp) {
  in_word* w = Add('E', "Vgo");
  w->hashno = 126;
  Close();
  gener.Generate(0);
  EXPECT_STREQ(w->transl, "go");
  EXPECT_EQ(w->state, 4);
}

}  // namespace
