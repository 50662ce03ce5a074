// The finder's frame: opening, the sentence pass and its numbering, the text helpers, and the
// exact lookup of single words.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "finder_fixture.h"
#include "text/sl_misc.h"

namespace {

using finder_test::FinderEnv;

// Opening succeeds while prefde.pre, which the fixture constructor writes into the dictionary
// folder, is there, and fails once that file is deleted. The empty current folder keeps any other
// copy out of the search.
TEST(FinderOpen, NeedsTheOwnPrefixList) {
  sl::testing::EmptyCurrentFolder here;  // a prefix list in the current folder is read first
  FinderEnv env;
  EXPECT_TRUE(env.Open());
  // The finder is closed first, so the second Open repeats the whole opening, including reading
  // the prefix list.
  env.finder.CloseFinder();
  std::remove(env.dir().path("prefde.pre").c_str());
  EXPECT_FALSE(env.Open());
  // A failed open leaves a closed finder, whose lookups step over every word.
  env.SetSentence({"haus"});
  env.Run();
  // The word keeps the '?' class that SetSentence gave it.
  EXPECT_EQ(env.Word(0)->wclass, '?');
}

// set_failing_allocation(nth) makes the nth allocation fail. Counting from 1 to 7 fails each
// allocation of the opening in turn, and each failure must give a false Open. The last, unhooked
// Open shows that a fresh environment still opens.
TEST(FinderOpen, EveryFailedAllocationLeavesItClosed) {
  sl::testing::EmptyCurrentFolder here;  // a prefix list in the current folder is read first
  // Six work buffers, then the prefix list.
  for (long nth = 1; nth <= 7; ++nth) {
    SCOPED_TRACE(nth);
    FinderEnv env;
    sl::set_failing_allocation(nth);
    const bool opened = env.Open();
    // Reset to 0 right after Open, so the fixture's destructor and the expectations allocate
    // normally.
    sl::set_failing_allocation(0);
    EXPECT_FALSE(opened);
  }
  FinderEnv env;
  EXPECT_TRUE(env.Open());
}

// Without a dictionary system the finder still opens. The split at '-' and the class guesses for
// unknown words still run: "Haus" gets 'N', and "ab", which is sixth after the split adds two
// records, gets '#'.
TEST(FinderOpen, AnEngineWithoutDictionariesFindsNothing) {
  FinderEnv env;
  DestroyDictionarySystem(env.engine()->m_pDicSystem);
  env.engine()->m_pDicSystem = nullptr;
  ASSERT_TRUE(env.Open());
  env.SetSentence({"Haus", "rot-weiss", "houses", "ab"});
  env.Run();
  EXPECT_EQ(env.Texts(), (std::vector<std::string>{"Haus", "rot", "-", "weiss", "houses", "ab"}));
  EXPECT_EQ(env.Word(0)->wclass, 'N');
  EXPECT_EQ(env.Word(5)->wclass, '#');
}

// A null engine gives 0 from OpenFinder, the value Open() in the fixture treats as failure.
TEST(FinderOpen, NullEngineFails) {
  CDeFinder finder;
  EXPECT_EQ(finder.OpenFinder(nullptr), 0);
}

// An empty sentence still holds its two '*' marks, so 300 commas make 302 records. Ids count up
// and restart after 255: position 256 gets id 0 and position 301 gets 45.
TEST(FinderPass, NumbersEveryElementAndWrapsAt256) {
  FinderEnv env;
  ASSERT_TRUE(env.Open());
  env.SetSentence({});
  for (int i = 0; i < 300; ++i) enque_dlm(env.queue(), ',', 0);
  env.finder.FindWords(0, nullptr);
  int position = 0;
  for (in_word* w = first_word(env.queue()); w != nullptr; w = next_word(w), ++position) {
    ASSERT_EQ(w->id, position % 256) << "position " << position;
    // Delimiter records take the first character of their text as class; every other record keeps
    // '?'.
    EXPECT_EQ(w->wclass, w->kind == 'D' ? w->text[0] : '?');
  }
  EXPECT_EQ(position, 302);
}

// A 39-letter word is looked up, but a 40-letter one is not, although the dictionary holds both.
// The empty word and "-haus" likewise keep class '?' and state 0.
TEST(FinderPass, LooksUpOnlyEligibleWords) {
  FinderEnv env;
  const std::string w39(39, 'b'), w40(40, 'b');
  env.AddDictionary("d.dic", {w39 + "*N x39", w40 + "*N x40", "haus*N house"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({w39, w40, "", "-haus", "haus"});
  // A record that is no word, and a word already looked up, are stepped over too.
  enque_dlm(env.queue(), 'h', 0);
  // This record comes after the closing mark, and its 'X' class marks it as already looked up, so
  // its tbuf must stay empty.
  in_word* done = enque_word(env.queue(), '?', "haus");
  done->wclass = 'X';
  env.finder.FindWords(0, nullptr);
  EXPECT_EQ(env.Word(0)->wclass, 'N');
  EXPECT_STREQ(env.Word(0)->tbuf, "x39");
  for (size_t i : {1u, 2u, 3u}) {
    EXPECT_EQ(env.Word(i)->wclass, '?') << i;
    EXPECT_EQ(env.Word(i)->state, 0) << i;
  }
  EXPECT_EQ(env.Word(4)->wclass, 'N');
  EXPECT_EQ(done->wclass, 'X');
  EXPECT_STREQ(done->tbuf, "");
}

// State 1 outweighs the 'X' class, which would otherwise mean the word was already looked up, so
// the word is found again as 'N'.
TEST(FinderPass, AWordWithStateOneIsLookedUpAgain) {
  FinderEnv env;
  env.AddDictionary("d.dic", {"haus*N house"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"haus"});
  env.Word(0)->wclass = 'X';
  env.Word(0)->state = 1;
  env.finder.FindWords(0, nullptr);
  EXPECT_EQ(env.Word(0)->wclass, 'N');
}

// With marker 'W' on the second word, the second pass leaves the pair alone, even though GetModel
// gave "alpha" a model line naming "beta". Both texts and alpha's tbuf stay unchanged.
TEST(FinderPass, SecondPassSkipsCombinedWords) {
  FinderEnv env;
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta"});
  for (in_word* w : env.Words()) w->marker = 'w';
  env.Word(1)->marker = 'W';
  // A model that would match if the words were tried.
  in_word* a = env.Word(0);
  // The model line is a writable array because GetModel takes a char pointer.
  char pattern[] = "beta*N ab";
  ASSERT_EQ(env.finder.GetModel(a, pattern), 1);
  env.finder.FindWordsw(0, nullptr);
  EXPECT_EQ(env.Texts(), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_STREQ(a->tbuf, "");
}

TEST(FinderText, Strflx) {
  CDeFinder finder;
  struct Case {
    const char* a;
    const char* b;
    const char* out;
  } cases[] = {
      {"walked", "walking", "ing*ed"},
      {"same", "same", "*"},
      {"", "abc", "abc*"},
      {"abc", "xyz", "xyz*abc"},
  };
  // strflx writes the rest of b after their common start, then '*', then the rest of a.
  // "walked"/"walking" share "walk" and give "ing*ed"; equal words give "*"; words with no common
  // start give "xyz*abc".
  for (const Case& c : cases) {
    // The inputs are copied into strings because strflx takes writable char pointers.
    std::string a = c.a, b = c.b;
    char out[64];
    EXPECT_STREQ(finder.strflx(a.data(), b.data(), out), c.out) << c.a << " " << c.b;
  }
}

TEST(FinderText, Lexcmp) {
  CDeFinder finder;
  const char* vowels = "aeiouy\x84\x81\x94";
  struct Case {
    const char* text;
    const char* pattern;
    const char* set;
    int16_t result;
  } cases[] = {
      {"abc", "a?c", nullptr, 1},
      {"ab", "abc", nullptr, 0},
      {"abcd", "abc", nullptr, 1},
      {"", "", nullptr, 1},
      {"axc", "a&c", vowels, 0},
      {"aec", "a&c", vowels, 1},
      {"a&c", "a&c", nullptr, 1},  // without a set '&' is an ordinary character
      {"\x84"
       "b",
       "ab", vowels, 1},  // a umlaut and a share their base letter, both in the set
      {"ob", "ab", vowels, 0},
      {"Ab", "ab", vowels, 0},  // A is not in the set
  };
  // In the pattern '?' matches any one character. The text may run past the pattern ("abcd"
  // against "abc" gives 1) but must not stop short of it ("ab" against "abc" gives 0). With a set,
  // '&' matches only a character of that set.
  for (const Case& c : cases)
    EXPECT_EQ(finder.lexcmp(c.text, c.pattern, c.set), c.result) << c.text << " / " << c.pattern;
}

// One dictionary, one sentence, and what the first record holds after both passes. A null text is
// not checked.
struct ExactCase {
  const char* name;
  std::vector<std::string> entries;
  std::vector<std::string> words;
  unsigned char wclass;
  const char* tbuf;
  const char* lower;  // null: not checked
  uint8_t state;
  uint8_t labelcode;
  const char* text;  // the word's text afterwards
};

// "hause*=haus" redirects: the record's text becomes "haus" and takes that entry's class and
// translation. A redirect that loops, in one step or two, leaves '?' and state 0. A found
// translation gives state 3. "xerox*N=Xerox" copies "Xerox" with state 0, and a bare '=' gives an
// empty tbuf. A head word "new*:" with no matching combination in the sentence leaves '?'.
TEST(FinderExact, EntriesGiveClassTranslationAndForms) {
  const std::string acute = "\x82";
  const ExactCase cases[] = {
      {"hit", {"haus*N house"}, {"Haus"}, 'N', "house", "haus", 3, 0, "Haus"},
      {"redirect", {"hause*=haus", "haus*N house"}, {"hause"}, 'N', "house", "haus", 3, 0, "haus"},
      {"two-step loop", {"abc*=bcd", "bcd*=abc"}, {"abc"}, '?', "", nullptr, 0, 0, "abc"},
      {"self loop", {"abc*=abc"}, {"abc"}, '?', "", nullptr, 0, 0, "abc"},
      {"accent, one reading",
       {"cafe*N coffee"},
       {"caf" + acute},
       'N',
       "coffee",
       "cafe",
       3,
       '^',
       nullptr},
      {"plain reading",
       {"resume*N summary|^N cv"},
       {"resume"},
       'N',
       "summary",
       nullptr,
       3,
       0,
       nullptr},
      {"accented reading",
       {"resume*N summary|^N cv"},
       {"r" + acute + "sum" + acute},
       'N',
       "cv",
       nullptr,
       3,
       0,
       nullptr},
      {"base form",
       {"ging*V went\\gehen\\", "gehen*V go"},
       {"ging"},
       'V',
       "went",
       "gehen",
       3,
       0,
       nullptr},
      {"base form not in the dictionary",
       {"ging*V went\\gehen\\"},
       {"ging"},
       'V',
       "went",
       "gehen",
       3,
       0,
       nullptr},
      {"lower form after a double backslash",
       {"mag*V like\\\\moegen"},
       {"mag"},
       'V',
       "like",
       "moegen",
       3,
       0,
       nullptr},
      {"combination head without a match",
       {"new*:", "new york*N ny"},
       {"new", "car"},
       '?',
       "",
       nullptr,
       0,
       0,
       nullptr},
      {"copied translation", {"xerox*N=Xerox"}, {"xerox"}, 'N', "Xerox", nullptr, 0, 0, nullptr},
      {"bare '='", {"xerox*N="}, {"xerox"}, 'N', "", nullptr, 0, 0, nullptr},
  };
  // Each case gets a fresh environment, so dictionaries do not pile up from one case to the next.
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    FinderEnv env;
    env.AddDictionary("d.dic", c.entries);
    ASSERT_TRUE(env.Open());
    env.SetSentence(c.words);
    env.Run();
    in_word* w = env.Word(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->wclass, c.wclass);
    EXPECT_STREQ(w->tbuf, c.tbuf);
    if (c.lower != nullptr) {
      ASSERT_NE(w->lower, nullptr);
      EXPECT_STREQ(w->lower, c.lower);
    }
    EXPECT_EQ(w->state, c.state);
    EXPECT_EQ(w->labelcode, c.labelcode);
    if (c.text != nullptr) {
      EXPECT_STREQ(w->text, c.text);
    }
  }
}

// With the transliteration switch on, a bare '=' entry gives state 3, marker '=', and a tbuf
// holding the listed bytes. In text mode the class is still found, but no translation is set and
// the state stays 0.
TEST(FinderExact, TransliterationSwitchAndTextMode) {
  {
    FinderEnv env;
    env.settings()->SetTranslitEntries(1);
    env.AddDictionary("d.dic", {"xerox*N="});
    ASSERT_TRUE(env.Open());
    env.SetSentence({"xerox"});
    env.Run();
    EXPECT_EQ(env.Word(0)->state, 3);
    EXPECT_EQ(env.Word(0)->marker, '=');
    const std::string out = env.Word(0)->tbuf;
    EXPECT_NE(out.find_first_of("\xA0\xA5\xAE\xE0"), std::string::npos) << out;  // Cyrillic
  }
  {
    FinderEnv env;
    env.settings()->SetTextMode(1);
    env.AddDictionary("d.dic", {"haus*N house"});
    ASSERT_TRUE(env.Open());
    env.SetSentence({"haus"});
    env.Run();
    EXPECT_EQ(env.Word(0)->wclass, 'N');
    EXPECT_STREQ(env.Word(0)->tbuf, "");  // no translation set
    EXPECT_EQ(env.Word(0)->state, 0);
  }
}

// Only the first pass runs. In first.dic "new" is only a combination head, so the lookup moves on
// to the priority-2 dictionary and takes "A fresh". The finder's current handler then equals the
// one that follows the first in the system's dictionary queue.
TEST(FinderExact, LaterDictionaryAnswersAfterACombinationHead) {
  FinderEnv env;
  env.AddDictionary("first.dic", {"new*:", "new york*N ny"}, 1);
  env.AddDictionary("second.dic", {"new*A fresh"}, 2);
  ASSERT_TRUE(env.Open());
  env.SetSentence({"new"});
  env.finder.FindWords(0, nullptr);
  EXPECT_EQ(env.Word(0)->wclass, 'A');
  EXPECT_STREQ(env.Word(0)->tbuf, "fresh");
  DictionarySystem* system = env.engine()->GetDicSystem();
  dic_que_first(system, 1);
  EXPECT_EQ(env.finder.GetCurrentDicHandler(), static_cast<void*>(dic_que_next(system)));
}

// Neither dictionary answers "new" with an entry, so the lookup ends with state 0, and "car" after
// it is left as written.
TEST(FinderExact, CombinationHeadInEveryDictionaryEnds) {
  FinderEnv env;
  env.AddDictionary("first.dic", {"new*:"}, 1);
  env.AddDictionary("second.dic", {"old*A alt"}, 2);
  ASSERT_TRUE(env.Open());
  env.SetSentence({"new", "car"});
  env.Run();
  EXPECT_EQ(env.Word(0)->state, 0);
  EXPECT_STREQ(env.Word(1)->text, "car");
}

}  // namespace
