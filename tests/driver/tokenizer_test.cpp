// The sentence tokenizer: which records a text yields, with their classes, glue marks and the
// word count, and the in-text markers inside a sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/kernel_fixture.h"
#include "words/wrdque.h"

namespace {

// A record as text: a word as its class and text ("?word"), a delimiter as 'D', its class and its
// character, with " front" for a delimiter peeled off the front of a token and " glued" when the
// next word is glued to it.
std::string render(const in_word* w) {
  // A delimiter shows its class and then its character only when they differ: a comma of class ','
  // is "D,", a period of class '#' is "D#.".
  if (w->kind == 'D') {
    std::string s = "D";
    s += static_cast<char>(w->wclass);
    if (static_cast<char>(w->wclass) != w->text[0]) s += w->text[0];
    if (w->subkind == ' ') s += " front";
    if (w->marker != 0) s += " glued";
    return s;
  }
  // A word shows its class character and its text, as "H3,5".
  return std::string(1, static_cast<char>(w->wclass)) + w->text;
}

struct LexCase {
  const char* text;
  std::vector<std::string> records;
  // The count LexSentence returns.
  int words;
};

// Worked rows: "3-5" splits into two numbers around a glued dash; "word-\nnext line" joins the
// hyphen-broken line into "wordnext"; words inside "{~ ~}" come out as '#' records; "3,5" and
// "1.000" stay one record each. No row here gives a rule for the count, so read it from each row.
const LexCase kCases[] = {
    {"3,5", {"H3,5"}, 0},
    {"1.000", {"H1.000"}, 0},
    {"3-5", {"H3", "D- glued", "H5"}, 1},
    {"well-known", {"?well-known"}, 1},
    {"x-ray2", {"#x-ray2"}, 0},
    {"x,y", {"?x", "D, glued", "?y"}, 2},
    {"(word),", {"D( front glued", "?word", "D)", "D,"}, 1},
    {"'word'", {"D' front glued", "?word", "D'"}, 1},
    {"\"word\"", {"D\" front glued", "?word", "D\""}, 1},
    {"e.g. this", {"?e.g.", "?this"}, 2},
    {"Mr. Smith", {"?Mr.", "?Smith"}, 2},
    {"3. item", {"H3", "D#.", "?item"}, 1},
    {"a - b", {"?a", "D- front", "?b"}, 2},
    {"_name", {"?_name"}, 0},
    {"#tag", {"##tag"}, 0},
    {"...", {"#.", "D#.", "D#."}, 0},
    {"(see x).", {"D( front glued", "?see", "?x", "D)", "D#."}, 2},
    {"word-\nnext line", {"?wordnext", "?line"}, 2},
    {"word- next", {"?word", "D-", "?next"}, 2},
    {"NATO and the House", {"?NATO", "?and", "?the", "?House"}, 4},
    {"{~keep this~} here", {"#keep", "#this", "?here"}, 1},
    {"a {~b~} c", {"?a", "#b", "?c"}, 2},
    {"?!", {"#?", "D!"}, 0},
    // Options and manual references stay whole; what follows them is punctuation.
    {"-v, --format=long.", {"#-v", "D,", "#--format=long", "D#."}, 0},
    {"[--color[=WHEN]] (-exec)", {"D[ front glued", "#--color[=WHEN", "D]", "D]",
                                  "D( front glued", "#-exec", "D)"}, 0},
    {"--zero-\nterminated", {"#--zeroterminated"}, 0},
    {"locate(1), ls(1p))", {"#locate(1)", "D,", "#ls(1p)", "D)"}, 0},
    {"-5 and --", {"D- front glued", "H5", "?and", "D- front", "D-"}, 1},
    {"good--very locate(x) --a+b", {"?good--very", "?locate", "D( glued", "?x", "D)",
                                    "D- front", "D- glued", "#a+b"}, 3},
};

class Tokenizer : public ::testing::Test {
 protected:
  sl::testing::OpenedKernel kernel;
  // Prepared by initque in SetUp and emptied before every lex and in TearDown, so records of one
  // call never carry into the next.
  QUE queue{};

  void SetUp() override {
    ASSERT_TRUE(kernel.opened()) << kernel.messages;
    initque(&queue);
  }
  void TearDown() override { clrtrans(&queue); }

  // mode_char goes straight to LexSentence: the table uses '.', the line-mode tests '='.
  std::vector<std::string> lex(const char* text, int mode_char, int* words) {
    clrtrans(&queue);
    *words = kernel->LexSentence(text, &queue, mode_char);
    std::vector<std::string> out;
    // Records are read back in queue order through first_word and next_word.
    for (in_word* w = first_word(&queue); w != nullptr; w = next_word(w)) out.push_back(render(w));
    return out;
  }
};

TEST_F(Tokenizer, TableOfSentences) {
  for (const LexCase& c : kCases) {
    int words = -1;
    EXPECT_EQ(lex(c.text, '.', &words), c.records) << c.text;
    EXPECT_EQ(words, c.words) << c.text;
  }
}

TEST_F(Tokenizer, LineModeKeepsTheDashOfAnOptionApart) {
  int words = -1;
  // With '=' the dashes of "-v" and "--verbose" are split off as delimiters, where '.' keeps "#-v"
  // whole and drops "--verbose" to punctuation.
  EXPECT_EQ(lex("-v, --verbose", '=', &words),
            (std::vector<std::string>{"D- front glued", "?v", "D,", "D- front", "D- glued",
                                      "?verbose"}));
}

TEST_F(Tokenizer, UpperCaseCountsAndPositions) {
  int words = 0;
  lex("NATO met", '.', &words);
  in_word* nato = first_word(&queue);
  // "NATO" gets did 4 and "met" did 0; textpos gives the offsets 0 and 5 within "NATO met".
  EXPECT_EQ(nato->did, 4);
  EXPECT_EQ(nato->textpos, 0);
  EXPECT_EQ(next_word(nato)->textpos, 5);
  EXPECT_EQ(next_word(nato)->did, 0);
}

TEST_F(Tokenizer, TokenCharSwitchPassesCapitalsThrough) {
  // With the token character 'X', "NATO" comes through as a '#' record and only "met" is counted.
  kernel->SetTokenChar('X');
  int words = 0;
  EXPECT_EQ(lex("NATO met", '.', &words), (std::vector<std::string>{"#NATO", "?met"}));
  EXPECT_EQ(words, 1);
}

TEST_F(Tokenizer, TransliteratedVerbatimWord) {
  int words = 0;
  lex("{~=abc~}", '.', &words);
  in_word* w = first_word(&queue);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wclass, '#');
  // The word inside "{~=abc~}" is a '#' record with state 3 and marker '='; its transl is neither
  // empty nor the raw "abc", and both word flags are 0 again afterwards.
  EXPECT_EQ(w->state, 3);
  EXPECT_EQ(w->marker, '=');
  EXPECT_STRNE(w->transl, "");
  EXPECT_STRNE(w->transl, "abc");
  EXPECT_EQ(kernel->m_bTranslitWord, 0);
  EXPECT_EQ(kernel->m_bVerbatimWord, 0);
}

TEST_F(Tokenizer, LineModeMarkersSetTheMarkerFlag) {
  int words = 0;
  // Cleared first, so the check below can only pass if LexSentence sets it.
  kernel->m_bMarker = 0;
  lex("{~12~}", '=', &words);
  EXPECT_EQ(kernel->m_bMarker, 1);
  EXPECT_EQ(words, 0);
}

TEST_F(Tokenizer, TranslateSentenceCountsAndFreesTheQueue) {
  QUE* q = &kernel->m_Queues[0];
  std::uint32_t sentences = kernel->GetSentenceCount();
  std::uint32_t words = kernel->GetWordCount();
  // Returns 2 for "Two" and "words"; the counters grow by one sentence and two words, the queue is
  // emptied, and the output sentence starts with a blank.
  EXPECT_EQ(kernel->TranslateSentence("(Two) words, 3", q, '.', 0), 2);
  EXPECT_EQ(kernel->GetSentenceCount(), sentences + 1);
  EXPECT_EQ(kernel->GetWordCount(), words + 2);
  EXPECT_EQ(q->head, nullptr);
  EXPECT_STREQ(kernel->m_pOutputSentence, " (Two) words, 3");
}

}  // namespace
