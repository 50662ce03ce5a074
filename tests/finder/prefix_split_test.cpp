// Prefix splits, splits at '-', "--" and '/', unknown and short words, and the collection of
// words the finder does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finder_fixture.h"
#include "text/sl_misc.h"

namespace {

using finder_test::FinderEnv;
using Texts = std::vector<std::string>;

// The prefix list maps "vor" to "pre". The split-off text goes to prefix and the list's text goes
// to outprefix, a following '-' is kept in both, and "unvor" chains two prefixes. A word that is
// only a prefix is not split; it gets 'D' with the list's text as translation.
TEST(FinderPrefix, SplitOffAndLookedUpAgain) {
  struct Case {
    const char* word;
    Texts words;
    const char* prefix;
    const char* outprefix;
    unsigned char cls;
    const char* tbuf;
  } cases[] = {
      {"vorspiel", {"spiel"}, "vor", "pre", 'N', "game"},
      {"vor-spiel", {"spiel"}, "vor-", "pre-", 'N', "game"},
      {"unvorspiel", {"spiel"}, "unvor", "notpre", 'N', "game"},
      {"vor", {"vor"}, "", "", 'D', "pre"},  // the whole word is a prefix
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    FinderEnv env;
    env.SetPrefixList("vor pre\nun not\n");
    env.AddDictionary("d.dic", {"spiel*N game"});
    ASSERT_TRUE(env.Open());
    env.SetSentence({c.word});
    env.Run();
    EXPECT_EQ(env.Texts(), c.words);
    in_word* w = env.Word(0);
    EXPECT_STREQ(w->prefix, c.prefix);
    EXPECT_STREQ(w->outprefix, c.outprefix);
    EXPECT_EQ(w->wclass, c.cls);
    EXPECT_STREQ(w->tbuf, c.tbuf);
    // textlen must follow the text after the prefix is cut off.
    EXPECT_EQ(w->textlen, static_cast<int16_t>(std::strlen(w->text)));
  }
}

// The '-' split comes before the prefix is cut: "vorxyzzy" keeps prefix "vor" on its first part,
// and "spiel" is looked up on its own.
TEST(FinderPrefix, AHyphenLaterInTheWordSplitsThereFirst) {
  FinderEnv env;
  env.SetPrefixList("vor pre\n");
  env.AddDictionary("d.dic", {"spiel*N game", "xyzzy*N magic"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"vorxyzzy-spiel"});
  env.Run();
  ASSERT_EQ(env.Texts(), (Texts{"xyzzy", "-", "spiel"}));
  EXPECT_STREQ(env.Word(0)->prefix, "vor");
  EXPECT_STREQ(env.Word(0)->tbuf, "magic");
  EXPECT_STREQ(env.Word(2)->tbuf, "game");
}

// The delimiter record sits at textpos 3. The second part starts after it, at 4, or at 5 for "--".
// '-' gets marker '/', "--" gets '!', and '/' also marks the first part with '/'. In every case
// the prefix stays empty.
TEST(FinderSplit, HyphensAndSlashes) {
  struct Case {
    const char* word;
    const char* delimiter;
    uint8_t marker;
    uint8_t first_marker;
    int16_t second_pos;
  } cases[] = {
      {"rot-weiss", "-", '/', 0, 4},
      {"rot--weiss", "--", '!', 0, 5},
      {"rot/weiss", "/", '/', '/', 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    FinderEnv env;
    env.SetPrefixList("ro r\n");  // tried before '-' splits, never before '/'
    env.AddDictionary("d.dic", {"rot*A red", "weiss*A white"});
    ASSERT_TRUE(env.Open());
    env.SetSentence({c.word});
    env.Run();
    std::vector<in_word*> w = env.Words();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_STREQ(w[0]->text, "rot");
    EXPECT_EQ(w[0]->textlen, 3);
    EXPECT_STREQ(w[0]->tbuf, "red");
    EXPECT_STREQ(w[0]->prefix, "");
    EXPECT_EQ(w[0]->marker, c.first_marker);
    EXPECT_EQ(w[1]->kind, 'D');
    EXPECT_STREQ(w[1]->text, c.delimiter);
    EXPECT_EQ(w[1]->marker, c.marker);
    EXPECT_EQ(w[1]->textpos, 3);
    EXPECT_STREQ(w[2]->text, "weiss");
    EXPECT_STREQ(w[2]->tbuf, "white");
    EXPECT_EQ(w[2]->textpos, c.second_pos);
    env.ExpectTailConsistent();
  }
}

// A trailing '-' leaves an empty third record, which keeps class '?'.
TEST(FinderSplit, AnEmptyPartIsNotLookedUp) {
  FinderEnv env;
  env.AddDictionary("d.dic", {"rot*A red"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"rot-"});
  env.Run();
  std::vector<in_word*> w = env.Words();
  ASSERT_EQ(w.size(), 3u);
  EXPECT_STREQ(w[0]->tbuf, "red");
  EXPECT_STREQ(w[2]->text, "");
  EXPECT_EQ(w[2]->wclass, '?');
}

// Capitalised "Qwxz" gets 'N', while the lower-case and all-capital forms get '?'. Three-letter
// "aab" gets '#' but five-letter "aabbc" '?'. prevclass and epos copy the class, P is 3, G is 1,
// and no dictionary handler is left current.
TEST(FinderUnknown, Classes) {
  struct Case {
    const char* word;
    unsigned char cls;
  } cases[] = {
      {"Qwxz", 'N'},   {"qwxz", '?'},  {"QWXZ", '?'},
      {"aab", '#'},    {"aabbc", '?'}, {"miller", 'a'},  // the flexion code of "-er" stays
      {"Miller", 'N'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    FinderEnv env;
    ASSERT_TRUE(env.Open());
    env.SetSentence({c.word});
    env.Run();
    in_word* w = env.Word(0);
    EXPECT_EQ(w->wclass, c.cls);
    EXPECT_EQ(w->prevclass, c.cls);
    EXPECT_EQ(w->epos, c.cls);
    EXPECT_EQ(w->P, 3);
    EXPECT_EQ(w->G, 1);
    EXPECT_EQ(env.finder.GetCurrentDicHandler(), nullptr);
  }
}

// The neutral finder stores the same code in prevclass and epos for each word, and gives that code
// as the class of a capitalised word.
TEST(FinderUnknown, LanguageNeutralFinderMarksCapitalisedWordsUnknown) {
  CFinder finder(nullptr);
  struct Case {
    const char* word;
    unsigned char cls;
  } cases[] = {{"Miller", 0x89}, {"miller", '?'}, {"aa", '#'}};
  for (const Case& c : cases) {
    in_word* w = enque_word(nullptr, '?', c.word);
    finder.DefUnknownWord(w);
    EXPECT_EQ(w->wclass, c.cls) << c.word;
    EXPECT_EQ(w->prevclass, 0x89) << c.word;
    EXPECT_EQ(w->epos, 0x89) << c.word;
    free_wrd(w);
    sl_misc_free(w);
  }
}

// Unknown words are collected with '*' appended. The word with a prefix is kept whole, and the
// repeated "qwert" is collected once.
TEST(FinderUnknown, CollectedWithTheirPrefix) {
  FinderEnv env;
  env.SetPrefixList("vor pre\n");
  env.EnableCollection();
  ASSERT_TRUE(env.Open());
  env.SetSentence({"vorzzz", "qwert", "qwert"});
  env.Run();
  EXPECT_EQ(env.Collected(), (Texts{"vorzzz*", "qwert*"}));
}

// Mode 0 also collects the short "ab", the whole "x-y" and both of its parts; mode 1 collects only
// "qwert".
TEST(FinderUnknown, OnlyTheNormalPassCollectsSplitAndShortWords) {
  struct Case {
    int16_t mode;
    Texts collected;
  } cases[] = {
      {0, {"qwert*", "ab*", "x-y*", "x*", "y*"}},
      {1, {"qwert*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    FinderEnv env;
    env.EnableCollection();
    ASSERT_TRUE(env.Open());
    env.SetSentence({"qwert", "ab", "x-y"});
    env.finder.FindWords(c.mode, nullptr);
    EXPECT_EQ(env.Collected(), c.collected);
  }
}

// With logs switched off nothing is collected, although the list has room.
TEST(FinderUnknown, NothingIsCollectedWithoutTheSwitch) {
  FinderEnv env;
  env.EnableCollection();
  env.settings()->SetUseLogs(0);
  ASSERT_TRUE(env.Open());
  env.SetSentence({"qwert", "ab", "x-y"});
  env.Run();
  EXPECT_TRUE(env.Collected().empty());
}

}  // namespace
