// Word combinations: the longest match, free words, stored models and context rules,
// word-by-word translations with their tails, and the second pass over base forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "finder_fixture.h"
#include "text/sl_misc.h"

namespace {

using finder_test::FinderEnv;
using finder_test::model_texts;
using Texts = std::vector<std::string>;

// Exchanges two adjacent lines in a built dictionary's text, so that a test can give the
// lines an order the builder would not write. Both lines keep their index group.
void swap_adjacent_lines(const std::string& path, const std::string& a, const std::string& b) {
  std::string bytes = sl::testing::ScratchFolder::read(path);
  // The leading newline makes both lines match as whole lines, so the shorter line cannot be found
  // at the end of a longer line that only ends with it.
  const std::string from = "\n" + a + "\n" + b, to = "\n" + b + "\n" + a;
  size_t at = bytes.find(from);
  // In a void helper a failed ASSERT returns only from the helper, so the calling test continues
  // without the swap.
  ASSERT_NE(at, std::string::npos) << a << " / " << b;
  bytes.replace(at, from.size(), to);
  // Writing in binary mode keeps the file byte for byte equal to the edited text.
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

// Each case checks that the longest combination the sentence fully matches wins, whichever line
// comes first. With "delta" only "alpha beta" matches. When the longer line comes first, its
// unmatched rest "beta gamma*N abc" is kept as a model on the merged word; when the shorter comes
// first, no model is kept.
TEST(FinderCombination, LongestMatchWinsInEitherOrder) {
  const std::string shorter = "alpha beta*N ab", longer = "alpha beta gamma*N abc";
  struct Case {
    bool longer_first;
    Texts sentence;
    Texts words;
    const char* tbuf;
    const char* models_on_first;
  } cases[] = {
      {false, {"alpha", "beta", "gamma"}, {"alpha beta gamma"}, "abc", ""},
      {true, {"alpha", "beta", "gamma"}, {"alpha beta gamma"}, "abc", ""},
      {false, {"alpha", "beta", "delta"}, {"alpha beta", "delta"}, "ab", ""},
      {true, {"alpha", "beta", "delta"}, {"alpha beta", "delta"}, "ab", "beta gamma*N abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.longer_first ? "longer first, " : "shorter first, ") +
                 c.sentence.back());
    FinderEnv env;
    std::string path = env.Build("d.dic", {"alpha*N a", shorter, longer});
    if (c.longer_first) swap_adjacent_lines(path, shorter, longer);
    // Loading after the swap lets the finder see the edited line order.
    ASSERT_NE(dic_load(env.engine()->GetDicSystem(), 1, path.c_str(), 1), nullptr);
    ASSERT_TRUE(env.Open());
    env.SetSentence(c.sentence);
    env.finder.FindWords(0, nullptr);
    EXPECT_EQ(env.Texts(), c.words);
    in_word* first = env.Word(0);
    EXPECT_STREQ(first->tbuf, c.tbuf);
    EXPECT_EQ(first->wclass, 'N');
    // The merged word takes its class 'N' from the line, and its marker is 'w'.
    EXPECT_EQ(first->marker, 'w');
    EXPECT_EQ(model_texts(first), c.models_on_first);
    env.ExpectTailConsistent();
  }
}

TEST(FinderCombination, UnmatchedRestOfALongerLineStaysOnTheWordItWasTriedFrom) {
  FinderEnv env;
  // "alpha beta" translated word by word keeps beta, which holds what "gamma" did not match.
  env.AddDictionary("d.dic", {"alpha*N a", "alpha beta*wN[]bb", "alpha beta gamma*N abc"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta", "delta"});
  env.finder.FindWords(0, nullptr);
  ASSERT_EQ(env.Texts(), (Texts{"alpha", "beta", "delta"}));
  EXPECT_STREQ(env.Word(0)->tbuf, "a");
  EXPECT_STREQ(env.Word(1)->tbuf, "bb");
  EXPECT_EQ(model_texts(env.Word(0)), "");
  // The rest that failed at "delta" is stored on beta, the last word matched, not on alpha.
  EXPECT_EQ(model_texts(env.Word(1)), "gamma*N abc");
  EXPECT_EQ(sl::finder::model_kind(env.Word(1)->models.head), 'N');
}

// '~' is a free place that takes any word or none, but the word after it must match. If the line's
// translation has no '~', the free word is dropped into the merged word. If the word-by-word
// translation names '~', the free word is put back at that point, so "W~N[]aN[]g" moves x in
// front.
TEST(FinderCombination, FreeWord) {
  struct Case {
    const char* name;
    const char* line;
    Texts sentence;
    Texts words;
  } cases[] = {
      {"any word in the free place is dropped",
       "alpha ~ gamma*N ag",
       {"alpha", "x", "gamma"},
       {"alpha gamma"}},
      {"an empty free place", "alpha ~ gamma*N ag", {"alpha", "gamma"}, {"alpha gamma"}},
      {"no match without the word after it",
       "alpha ~ gamma*N ag",
       {"alpha", "x", "delta"},
       {"alpha", "x", "delta"}},
      {"placed back by the translation",
       "alpha ~ gamma*WN[]a~N[]g",
       {"alpha", "x", "gamma"},
       {"alpha", "x", "gamma"}},
      {"placed in front",
       "alpha ~ gamma*W~N[]aN[]g",
       {"alpha", "x", "gamma"},
       {"x", "alpha", "gamma"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinderEnv env;
    env.AddDictionary("d.dic", {"alpha*N a", c.line});
    ASSERT_TRUE(env.Open());
    env.SetSentence(c.sentence);
    env.finder.FindWords(0, nullptr);
    EXPECT_EQ(env.Texts(), c.words);
    env.ExpectTailConsistent();
  }
}

TEST(FinderCombination, PlacedFreeWordIsLookedUpOnItsOwn) {
  FinderEnv env;
  // The word placed back by the translation is looked up in the dictionary on its own.
  env.AddDictionary("d.dic", {"alpha*N a", "alpha ~ gamma*WN[]a~N[]g", "xylo*N wood"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "xylo", "gamma"});
  env.finder.FindWords(0, nullptr);
  ASSERT_EQ(env.Texts(), (Texts{"alpha", "xylo", "gamma"}));
  in_word* x = env.Word(1);
  // It gets its own class and translation from "xylo*N wood", with marker 'W'.
  EXPECT_EQ(x->marker, 'W');
  EXPECT_EQ(x->wclass, 'N');
  EXPECT_STREQ(x->tbuf, "wood");
  EXPECT_STREQ(env.Word(0)->tbuf, "a");
  EXPECT_STREQ(env.Word(2)->tbuf, "g");
}

TEST(FinderCombination, ContextRulesStopAtThirty) {
  FinderEnv env;
  // Thirty-one '$' lines follow; only the first thirty become rules.
  std::vector<std::string> lines = {"alpha*N a", "alpha zz*w", "alpha yy*V go"};
  for (int i = 1; i <= 31; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "alpha r%02d*$N rule %d", i, i);
    lines.push_back(line);
  }
  env.AddDictionary("d.dic", lines);
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta"});
  env.finder.FindWords(0, nullptr);
  in_word* a = env.Word(0);
  ASSERT_EQ(a->nrules, 30);
  // Each '$' line is split at the '*': the pattern is the text after the head word ("r01"), and
  // the text is what follows the '$'.
  EXPECT_STREQ(a->rules[0].pattern, "r01");
  EXPECT_STREQ(a->rules[0].text, "N rule 1");
  EXPECT_STREQ(a->rules[29].pattern, "r30");
  // 'w' lines are not kept; other kinds become models.
  EXPECT_EQ(model_texts(a), "yy*V go");
}

// GetModel cuts a rule's pattern to 79 bytes and its text to 254. It returns 1 for a line with or
// without a '*'. Empty text returns 0 and adds no model, and a delimiter record also returns 0.
TEST(FinderCombination, GetModelCutsRulesToTheirFields) {
  CDeFinder finder;
  in_word* w = enque_word(nullptr, '?', "alpha");
  std::string pattern = std::string(100, 'p') + "*$" + std::string(300, 't');
  EXPECT_EQ(finder.GetModel(w, pattern.data()), 1);
  ASSERT_EQ(w->nrules, 1);
  EXPECT_EQ(std::string(w->rules[0].pattern), std::string(79, 'p'));
  EXPECT_EQ(std::string(w->rules[0].text), std::string(254, 't'));
  char no_star[] = "beta gamma";
  EXPECT_EQ(finder.GetModel(w, no_star), 1);
  char empty[] = "";
  EXPECT_EQ(finder.GetModel(w, empty), 0);
  EXPECT_EQ(w->models.head, nullptr);
  in_word* d = enque_dlm(nullptr, ',', 0);
  char model[] = "beta*N x";
  EXPECT_EQ(finder.GetModel(d, model), 0);
  free_wrd(w);
  sl_misc_free(w);
  free_wrd(d);
  sl_misc_free(d);
}

// Each 'W' segment is a class letter, "[]" and a text. Extra segments create new words with empty
// text, while too few segments merge the words into one. Lowercase 'w' leaves the first word's
// lookup in place. A blank class gives 'w', and "#...#" passes text through with class '#'. A ';'
// tail keeps only the first alternative after the last segment. A '/' tail goes to the first word.
// A tail right after the first segment ends segmenting, so all the words merge.
TEST(FinderCombination, WordByWord) {
  struct Case {
    const char* name;
    const char* line;
    Texts sentence;
    Texts words;
    Texts tbufs;
    std::string classes;
    std::string markers;  // '0' for none
  } cases[] = {
      {"one segment a word",
       "alpha beta*WN[]aA[]b",
       {"alpha", "beta"},
       {"alpha", "beta"},
       {"a", "b"},
       "NA",
       "ww"},
      {"more segments than words",
       "alpha beta*WN[]aA[]bV[]c",
       {"alpha", "beta"},
       {"alpha", "beta", ""},
       {"a", "b", "c"},
       "NAN",
       "www"},  // a 'V' takes the head's class
      {"fewer segments than words",
       "alpha beta gamma*WN[]abc",
       {"alpha", "beta", "gamma"},
       {"alpha beta gamma"},
       {"abc"},
       "N",
       "w"},
      {"the first word keeps its lookup",
       "alpha beta*wA[]b",
       {"alpha", "beta"},
       {"alpha", "beta"},
       {"a", "b"},
       "NA",
       "0w"},
      {"a blank gives class w",
       "alpha beta*WN[]a []b",
       {"alpha", "beta"},
       {"alpha", "beta"},
       {"a", "b"},
       "Nw",
       "ww"},
      {"passed-through words",
       "alpha beta*W#x##y#",
       {"alpha", "beta"},
       {"alpha", "beta"},
       {"alpha", "beta"},
       "##",
       "ww"},
      {"a new passed-through word",
       "alpha beta*WN[]aN[]b#c d#",
       {"alpha", "beta"},
       {"alpha", "beta", "c d"},
       {"a", "b", "c d"},
       "NN#",
       "www"},
      {"a ';' tail",
       "alpha beta*WN[]aN[]b;more;less",
       {"alpha", "beta"},
       {"alpha", "beta"},
       {"a", "b;more"},
       "NN",
       "ww"},
      {"a '/' tail",
       "alpha beta*WN[]aN[]b/other",
       {"alpha", "beta"},
       {"alpha", "beta"},
       {"a/other", "b"},
       "NN",
       "ww"},
      {"a tail ends the segments",
       "alpha beta gamma*WN[]a;x",
       {"alpha", "beta", "gamma"},
       {"alpha beta gamma"},
       {"a;x"},
       "N",
       "w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinderEnv env;
    env.AddDictionary("d.dic", {"alpha*N a", c.line});
    ASSERT_TRUE(env.Open());
    env.SetSentence(c.sentence);
    env.finder.FindWords(0, nullptr);
    EXPECT_EQ(env.Texts(), c.words);
    std::vector<in_word*> words = env.Words();
    ASSERT_EQ(words.size(), c.tbufs.size());
    std::string classes, markers;
    for (size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(std::string(words[i]->tbuf), c.tbufs[i]) << i;
      classes += static_cast<char>(words[i]->wclass);
      // A marker of 0 is shown as '0' so that it can sit in the string.
      markers += words[i]->marker != 0 ? static_cast<char>(words[i]->marker) : '0';
    }
    EXPECT_EQ(classes, c.classes);
    EXPECT_EQ(markers, c.markers);
    env.ExpectTailConsistent();
  }
}

TEST(FinderCombination, FailedNewWordMarksTheWordAfterTheGroup) {
  FinderEnv env;
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta"});
  in_word* a = env.Word(0);
  in_word* b = env.Word(1);
  in_word* end = next_word(b);
  // rest + 6 skips "alpha ", the five letters and the blank, so HandleWc starts at the second word
  // of the line.
  char rest[] = "alpha beta*WN[]aN[]bN[]cN[]d";
  in_word* previous = nullptr;
  // Failing allocation is switched on only around the call. The segments for c and d need new
  // words, and a failure there must leave a and b translated.
  sl::set_failing_allocation(1);
  in_word* result = env.finder.HandleWc(rest + 6, a, &previous, b, nullptr, 0);
  sl::set_failing_allocation(0);
  EXPECT_EQ(result, end);
  // The call returns the word after the group and marks it with state 0xFF.
  EXPECT_EQ(end->state, 0xFF);
  EXPECT_EQ(env.Texts(), (Texts{"alpha", "beta"}));
  EXPECT_STREQ(a->tbuf, "a");
  EXPECT_STREQ(b->tbuf, "b");
  env.ExpectTailConsistent();
}

TEST(FinderCombination, WordByWordNumbersTheGroup) {
  FinderEnv env;
  env.AddDictionary("d.dic", {"alpha*N a", "alpha beta gamma*WN[]aN[]bN[]c"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"x", "alpha", "beta", "gamma"});
  env.finder.FindWords(0, nullptr);
  std::vector<in_word*> w = env.Words();
  ASSERT_EQ(w.size(), 4u);
  // Words outside the group take the pass's own count; the group's words are numbered 0, 1, 2 from
  // its head.
  EXPECT_EQ(w[0]->id, 1);  // the pass's own count
  EXPECT_EQ(w[1]->id, 0);  // the group's count
  EXPECT_EQ(w[2]->id, 1);
  EXPECT_EQ(w[3]->id, 2);
}

TEST(FinderCombination, MergedWordSpansTheInputLine) {
  FinderEnv env;
  env.AddDictionary("d.dic", {"alpha*N a", "alpha beta*N ab"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta", "x"});
  env.finder.FindWords(0, nullptr);
  in_word* w = env.Word(0);
  EXPECT_STREQ(w->text, "alpha beta");
  EXPECT_EQ(w->textpos, 0);
  // The merged word spans "alpha beta": start 0, and 5 + 1 + 4 = 10 bytes.
  EXPECT_EQ(w->textlen, 10);
}

TEST(FinderCombination, BackslashTailGivesTheLowerForm) {
  FinderEnv env;
  // In the source, "\\\\" is two backslashes; the double backslash before "base" sets the lower
  // form.
  env.AddDictionary("d.dic", {"alpha*N a", "alpha beta*WN[]aN[]b\\\\base"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta"});
  env.finder.FindWords(0, nullptr);
  ASSERT_NE(env.Word(0)->lower, nullptr);
  EXPECT_STREQ(env.Word(0)->lower, "base");
}

TEST(FinderCombination, WordWithoutEntryHeadsCombinations) {
  FinderEnv env;
  // Even without an entry for "alpha" alone, the word heads the combination.
  env.AddDictionary("d.dic", {"alpha beta*N ab"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta"});
  env.finder.FindWords(0, nullptr);
  EXPECT_EQ(env.Texts(), (Texts{"alpha beta"}));
  EXPECT_STREQ(env.Word(0)->tbuf, "ab");
}

TEST(FinderCombination, LaterDictionaryIsSearchedWhenTheFirstHasNoMatch) {
  FinderEnv env;
  // The first dictionary has alpha but no combination that fits, so "alpha beta" is found in the
  // second.
  env.AddDictionary("first.dic", {"alpha*N a", "alpha gamma*N ag"}, 1);
  env.AddDictionary("second.dic", {"alpha beta*N ab"}, 2);
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "beta"});
  env.finder.FindWords(0, nullptr);
  EXPECT_EQ(env.Texts(), (Texts{"alpha beta"}));
  EXPECT_STREQ(env.Word(0)->tbuf, "ab");
}

TEST(FinderCombination, SecondPassMatchesThroughBaseForms) {
  FinderEnv env;
  env.AddDictionary("d.dic",
                    {"alpha*N a", "alpha beta*N ab", "alpha beta gamma*N abc", "beta*N b"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "betas", "gamma"});
  env.finder.FindWords(0, nullptr);
  ASSERT_EQ(env.Texts(), (Texts{"alpha", "betas", "gamma"}));
  // The first pass cannot match "betas", so both combinations are stored on alpha as models
  // without their head word, joined with '|'.
  EXPECT_EQ(model_texts(env.Word(0)), "beta*N ab|beta gamma*N abc");
  ASSERT_NE(env.Word(1)->lower, nullptr);
  EXPECT_STREQ(env.Word(1)->lower, "beta");
  // The second pass matches the models through the base form "beta".
  env.finder.FindWordsw(0, nullptr);
  // Both models match; the one that reaches farther wins.
  EXPECT_EQ(env.Texts(), (Texts{"alpha betas gamma"}));
  EXPECT_STREQ(env.Word(0)->tbuf, "abc");
  EXPECT_EQ(env.Word(0)->marker, 'w');
  env.ExpectTailConsistent();
}

// The models are added by hand: "~ beta" would take "alpha x beta", while "x beta gamma" reaches
// one word farther. The longer one wins, and the x it matched stays in the merged word.
TEST(FinderCombination, SecondPassKeepsTheFreeWordOfALosingModel) {
  FinderEnv env;
  ASSERT_TRUE(env.Open());
  env.SetSentence({"alpha", "x", "beta", "gamma"});
  in_word* a = env.Word(0);
  char first[] = "~ beta*N short";
  char second[] = "x beta gamma*N long";
  ASSERT_EQ(env.finder.GetModel(a, first), 1);
  ASSERT_EQ(env.finder.GetModel(a, second), 1);
  env.finder.FindWords(0, nullptr);  // numbers the words
  env.finder.FindWordsw(0, nullptr);
  EXPECT_EQ(env.Texts(), (Texts{"alpha x beta gamma"}));
  EXPECT_STREQ(a->tbuf, "long");
  env.ExpectTailConsistent();
}

}  // namespace
