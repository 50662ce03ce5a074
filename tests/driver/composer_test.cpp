// The output composer over hand-made translated queues: spacing from the source, capitalisation
// carried over, untranslated words counted, alternatives between markers, long sentences.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/kernel_fixture.h"
#include "words/wrdque.h"

namespace {

// Each test builds a queue by hand: an opening mark carrying the upper-case count, then words and
// delimiters, then a closing mark. It then composes the queue into `output` through the open
// kernel.
class Composer : public ::testing::Test {
 protected:
  sl::testing::OpenedKernel kernel;
  QUE queue{};
  char output[sl::kKernelTextSize] = {};

  void SetUp() override {
    ASSERT_TRUE(kernel.opened()) << kernel.messages;
    // The queue must be initialised before any enque call; TearDown frees only what clrtrans
    // releases.
    initque(&queue);
  }
  void TearDown() override { clrtrans(&queue); }

  // The opening mark with the sentence's first-word upper-case count.
  void mark(int did) { enque_dlm(&queue, '*', '*')->did = static_cast<std::int16_t>(did); }
  // Same delimiter as the opening mark, but its `did` is left unset.
  void close_mark() { enque_dlm(&queue, '*', '*'); }
  // The translation is copied into the word's own `tbuf`, and `transl` points at that copy. A
  // state of 0 or 1 is used below for words with no translation.
  in_word* word(const char* text, const char* transl, unsigned char cls = 'N',
                std::uint8_t state = 3) {
    in_word* w = enque_word(&queue, '?', text);
    w->wclass = cls;
    std::strcpy(w->tbuf, transl);
    w->transl = w->tbuf;
    w->state = state;
    return w;
  }
  in_word* dlm(char ch, std::uint8_t subkind = 0, std::uint8_t marker = 0) {
    in_word* d = enque_dlm(&queue, static_cast<std::uint8_t>(ch), subkind);
    d->marker = marker;
    return d;
  }
  // The buffer is cleared first, so each call shows only what this compose wrote.
  std::string compose(std::int16_t mode = 0) {
    output[0] = 0;
    kernel->ComposeOutput(&queue, output, mode);
    return output;
  }
};

// With a count of 0, each word follows its own source: "House" gives "House", and the all-capitals
// "NATO" turns "nato" into "NATO".
TEST_F(Composer, CapitalisationFollowsTheSource) {
  mark(0);
  word("the", "the", 'D');
  word("House", "house");
  word("of", "of", 'P');
  word("NATO", "nato");
  close_mark();
  EXPECT_EQ(compose(), " the House of NATO");
}

// A count of 1 capitalises only the first written word: "buy" becomes "Buy".
TEST_F(Composer, FirstWordOfACapitalisedSentence) {
  mark(1);
  word("Purchase", "buy", 'V');
  word("it", "it", 'O');
  close_mark();
  EXPECT_EQ(compose(), " Buy it");
}

// A count of 3, as for the three capitals of "USA", writes the whole translation in capitals.
TEST_F(Composer, FirstWordInCapitalsMakesTheTranslationCapitals) {
  mark(3);
  word("USA", "america");
  close_mark();
  EXPECT_EQ(compose(), " AMERICA");
}

// A word with capitals inside it is spelt so, not written in capitals: unchanged it keeps its
// spelling, and a translation of it takes a capital where the source has one.
TEST_F(Composer, MixedCaseWordsAreNoCallForCapitals) {
  struct Case {
    int did;  // upper-case count of the sentence's first token
    const char* source;
    const char* transl;
    const char* want;
  } cases[] = {
      {0, "PostScript", "postscript", " PostScript"},
      {2, "PostScript", "postscript", " PostScript"},
      {0, "FILEs", "files", " FILEs"},
      {1, "iPhone", "iphone", " iPhone"},
      {0, "APIs", "interfaces", " Interfaces"},
      {2, "Multiple", "multiple", " Multiple"},  // the first token was "Multiple-Licensed"
      {8, "MULTIPLE", "multiple", " MULTIPLE"},
      {0, "NATO", "nato", " NATO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Clearing and re-initialising per case keeps words from one case out of the next.
    clrtrans(&queue);
    initque(&queue);
    mark(c.did);
    word(c.source, c.transl);
    close_mark();
    EXPECT_EQ(compose(), c.want);
  }
}

// The capital of the first word lands on the output prefix "re", giving "Recurse" rather than
// "reCurse".
TEST_F(Composer, FirstWordCapitalGoesToItsPrefix) {
  mark(1);
  in_word* w = word("curse", "curse", 'V');
  std::strcpy(w->prefix, "Re");
  std::strcpy(w->outprefix, "re");
  word("it", "it", 'O');
  close_mark();
  EXPECT_EQ(compose(), " Recurse it");
}

TEST_F(Composer, LowerCaseSentenceKeepsTheGeneratorsCase) {
  mark(0);
  word("purchase", "buy", 'V');
  word("paris", "Paris");
  close_mark();
  EXPECT_EQ(compose(), " buy Paris");
}

TEST_F(Composer, BracketsAndPunctuationKeepTheirSpacing) {
  mark(0);
  dlm('(', ' ', ' ');
  word("word", "word");
  dlm(')');
  dlm(',');
  word("next", "next");
  close_mark();
  EXPECT_EQ(compose(), " (word), next");
}

// The words have states 0 and 1 and no translation, so each is written from its source; the split
// word is written as prefix plus word, "unknown". These five words raise the not-found count by
// exactly two, and the sentence flag is set.
TEST_F(Composer, UntranslatedWordsAreWrittenAndCounted) {
  std::uint32_t before = kernel->GetNotFoundCount();
  mark(0);
  word("xyzzy", "", 0x89, 0);
  word("42", "", 'H', 0);
  word("c++", "", '#', 0);
  word("_id", "", '?', 0);
  in_word* split = word("known", "", 0x89, 1);
  std::strcpy(split->prefix, "un");
  close_mark();
  EXPECT_EQ(compose(), " xyzzy 42 c++ _id unknown");
  EXPECT_EQ(kernel->GetNotFoundCount(), before + 2);
  EXPECT_EQ(kernel->m_nSentenceFlag, 1);
}

// "The" writes nothing, so the sentence capital moves on to "end", and neither the count nor the
// flag changes.
TEST_F(Composer, EmptyTranslationWritesNothing) {
  std::uint32_t before = kernel->GetNotFoundCount();
  mark(1);
  word("The", "", 'D');
  word("end", "end");
  close_mark();
  EXPECT_EQ(compose(), " End");
  EXPECT_EQ(kernel->GetNotFoundCount(), before);
  EXPECT_EQ(kernel->m_nSentenceFlag, 0);
}

// A translation beginning with ", " right after the opening mark drops both the comma and the
// leading blank.
TEST_F(Composer, CommaTranslationAfterTheSentenceMarkLosesTheComma) {
  mark(1);
  word("However", ", however", 'A');
  close_mark();
  EXPECT_EQ(compose(), "However");
}

TEST_F(Composer, AlternativesBetweenMarkers) {
  mark(0);
  in_word* w = word("sufficient", "enough", 'A');
  // Alternatives are made with no queue and hang only off the word's `altchain`; they appear only
  // in mark mode, inside braces and separated by ';'.
  in_word* a1 = enque_word(nullptr, 'A', "ample");
  in_word* a2 = enque_word(nullptr, 'A', "Wdue#ly#");
  w->altchain = a1;
  a1->altchain = a2;
  close_mark();
  EXPECT_EQ(compose(), " enough");
  kernel->SetMarkMode(1);
  EXPECT_EQ(compose(), " enough{ample;due ly}");
  EXPECT_EQ(kernel->m_nSentenceFlag, 1);
}

TEST_F(Composer, TextBeforeAndAfterARecord) {
  mark(0);
  in_word* w = word("a", "a");
  // The 8 bytes hold "<" at offset 0 and ">" at offset 4; the output shows "<" before the word's
  // blank and ">" after the word.
  std::memcpy(w->pretext, "<\0\0\0>\0\0", 8);
  close_mark();
  EXPECT_EQ(compose(), "< a>");
}

TEST_F(Composer, LongSentenceIsWrittenWholeWithoutLoss) {
  mark(0);
  std::string expected;
  // 300 words of 11 bytes each make 3300 bytes of expected text.
  for (int i = 0; i < 300; ++i) {
    word("w", "abcdefghij");
    expected += " abcdefghij";
  }
  close_mark();
  kernel->m_pOutputSentence[0] = 0;
  // Composing straight into the kernel's sentence buffer, as the kernel does itself, rather than
  // into the fixture's `output`.
  kernel->ComposeOutput(&queue, kernel->m_pOutputSentence, 0);
  EXPECT_EQ(kernel.output(), "");  // nothing is written before the sentence is whole
  // Only this call writes the composed sentence, ended by the given "\n".
  kernel->OutputSentence(0, 0, "\n", 1);
  // The translation loses its leading blank, as every written translation does.
  EXPECT_EQ(" " + kernel.output(), expected + "\n");
}

TEST_F(Composer, TokensLongerThanARecordAreWrittenWhole) {
  // The 20-byte prefix plus 300 'a' gives a 320-byte token, which must come through
  // TranslateSentence unbroken.
  const std::string url = "https://example.org/" + std::string(300, 'a');
  QUE* sentence = &kernel->m_Queues[0];
  kernel->TranslateSentence(("see " + url + " now").c_str(), sentence, '\n', 0);
  EXPECT_EQ(kernel->TakeComposedSentence(), " see " + url + " now");
}

}  // namespace
