/*
 * Runs CEnGener::MakeWordForm on word records built in place, without a queue or dictionary, and
 * checks the form left in the translation buffer. make_word fills the fields a record has after
 * the translation choice, and an optional setup function then sets the features the rules read,
 * such as N, P, T and the grammar words. A parameterised table covers the inflection rules class
 * by class. Separate tests cover rules that read or change the record reached through next, set
 * outprefix or text, or must stay within the buffer, and also the DoubleConsonant helper on its
 * own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gener/gener.h"

namespace {

// A word record as the translation choice leaves it: kind W, class, source text, translation.
in_word make_word(unsigned char wclass, unsigned char prevclass, unsigned char epos,
                  const char* source, const char* transl) {
  // Value-initialised, so next, altchain, outprefix and every feature start at zero. The strncpy
  // calls below copy at most size-1 characters, so the zeroed last byte keeps both strings
  // terminated.
  in_word w{};
  w.kind = 'W';
  w.state = 4;
  w.wclass = wclass;
  w.prevclass = prevclass;
  w.epos = epos;
  std::strncpy(w.text, source, sizeof w.text - 1);
  w.textlen = static_cast<int16_t>(std::strlen(w.text));
  std::strncpy(w.tbuf, transl, sizeof w.tbuf - 1);
  // transl points into tbuf; BuildsForm checks that every rule leaves it pointing there.
  w.transl = w.tbuf;
  return w;
}

using Setup = void (*)(in_word&);
// The setups each set one feature: N 1 for plural, P 3 for third person, T 1 for past.
void plural(in_word& w) { w.N = 1; }
void third_person(in_word& w) { w.P = 3; }
void past(in_word& w) { w.T = 1; }

// Each case gives the record's class, previous class, epos, source text and translation, the
// expected form, and an optional setup (null when the defaults suffice).
struct FormCase {
  const char* name;
  unsigned char wclass;
  unsigned char prevclass;
  unsigned char epos;
  const char* source;
  const char* transl;
  const char* expect;
  Setup setup;
};

// The rules' own results, the stored forms behind digits and the choices made where the rules
// leave the ending open (regular past of a verb, "ing" of a "be" form built on a non-verb).
const FormCase kFormCases[] = {
    // Plural nouns.
    {"PluralCity", 'N', 'N', 'N', "", "city", "cities", plural},
    {"PluralBox", 'N', 'N', 'N', "", "box", "boxes", plural},
    {"PluralDay", 'N', 'N', 'N', "", "day", "days", plural},
    {"PluralBook", 'N', 'N', 'N', "", "book", "books", plural},
    {"PluralClassTakesEs", 'N', 'N', 'N', "", "class", "classes", plural},
    {"PluralChurch", 'N', 'N', 'N', "", "church", "churches", plural},
    {"PluralStoredMen", 'N', 'N', 'N', "", "man3men", "men", plural},
    {"PluralPrepositionalTail", 'N', 'N', 'N', "", "piece of cake", "pieces of cake", plural},
    {"PluralCompoundWithoutPreposition", 'N', 'N', 'N', "", "ice cream", "ice creams", plural},
    {"SingularCutsStoredForms", 'N', 'N', 'N', "", "man3men", "man", nullptr},
    // Third person singular (T, N, Tf 0, P 3).
    {"ThirdTry", 'V', 'V', 'V', "", "try", "tries", third_person},
    {"ThirdPlay", 'V', 'V', 'V', "", "play", "plays", third_person},
    {"ThirdBuyKeepsY", 'V', 'V', 'V', "", "buy", "buys", third_person},
    {"ThirdPush", 'V', 'V', 'V', "", "push", "pushes", third_person},
    {"ThirdGo", 'V', 'V', 'V', "", "go", "goes", third_person},
    {"ThirdKiss", 'V', 'V', 'V', "", "kiss", "kisses", third_person},
    {"ThirdIsStays", 'V', 'V', 'V', "", "is", "is", third_person},
    {"ThirdTakePart", 'V', 'V', 'V', "", "take part", "takes part", third_person},
    {"ThirdFinalADropped", 'V', 'V', 'V', "", "sofa", "sof", third_person},
    {"ThirdStoredRuleFour", 'v', 0, 'V', "", "have3has", "has", third_person},
    {"ThirdRegularRuleFour", 'v', 0, 'V', "", "fly", "flies", third_person},
    {"PluralSubjectNoEnding", 'V', 'V', 'V', "", "take part", "take part", plural},
    // Participles.
    {"ParticipleStop", 'E', 'V', 'V', "", "stop", "stopped", nullptr},
    {"ParticipleTravel", 'E', 'V', 'V', "", "travel", "travelled", nullptr},
    {"ParticiplePrefer", 'E', 'V', 'V', "", "prefer", "prefered", nullptr},
    {"ParticipleHope", 'E', 'V', 'V', "", "hope", "hoped", nullptr},
    {"ParticipleCarry", 'E', 'V', 'V', "", "carry", "carried", nullptr},
    {"ParticipleVisitStays", 'E', 'V', 'V', "", "visit", "visit", nullptr},
    {"ParticipleDoneStays", 'E', 'V', 'V', "", "done", "done", nullptr},
    {"ParticipleStored", 'e', 'V', 'V', "", "go2gone", "gone", nullptr},
    {"ParticipleStoredStepsTwoDigits", 'E', 0, 'V', "", "go234gone", "gone", nullptr},
    {"ParticipleCapitalSourceUnchanged", 'E', 'V', 'V', "Gehen", "stop", "stop", nullptr},
    {"ParticipleOtherPrevclassUnchanged", 'h', 'N', 'V', "", "stop", "stop", nullptr},
    // Past forms of a verb of class v (stored behind "1" or "\\") and of class V.
    {"PastVisit", 'v', 0, 'V', "", "visit", "visitted", past},
    {"PastLove", 'v', 0, 'V', "", "love", "loved", past},
    {"PastCarry", 'v', 0, 'V', "", "carry", "carried", past},
    {"PastEdStays", 'v', 0, 'V', "", "walked", "walked", past},
    {"PastStoredOne", 'v', 0, 'V', "", "1went2gone", "went", past},
    {"PastStoredBackslash", 'v', 0, 'V', "", "\\went", "went", past},
    {"PastVerbLove", 'V', 'V', 'V', "", "love", "loved", past},
    {"PastVerbStop", 'V', 'V', 'V', "", "stop", "stopped", past},
    {"PastVerbTry", 'V', 'V', 'V', "", "try", "tried", past},
    {"PastVerbThoughtStays", 'V', 'V', 'V', "", "thought", "thought", past},
    {"PastVerbPhrase", 'V', 'V', 'V', "", "walk away", "walked away", past},
    {"PastNeedsHashNumber", 'v', 0, 'V', "", "love", "love",
     [](in_word& w) {
       // With hashno -1, "love" stays unchanged; PastLove shows the same word with hashno 0
       // becoming "loved".
       w.T = 1;
       w.hashno = -1;
     }},
    // Forms in "ing".
    {"IngMake", 'G', 'V', 'V', "", "make", "making", nullptr},
    {"IngRun", 'G', 'G', 'V', "", "run", "running", nullptr},
    {"IngSee", 'g', 'V', 'V', "", "see", "seeing", nullptr},
    {"IngStored", 'G', 0, 'V', "", "lie4lying", "lying", nullptr},
    {"IngSourceIngStays", 'G', 'V', 'V', "laufing", "run", "run", nullptr},
    {"IngAfterPStays", 'G', 'P', 'V', "", "run", "run", nullptr},
    {"IngPastStays", 'G', 'V', 'V', "", "run", "run", past},
    {"IngNonVerbRegular", 'G', 'N', 'V', "", "make", "making", nullptr},
    {"IngNonVerbBeStays", 'G', 'N', 'V', "", "be", "be", nullptr},
    {"IngVerbAfterVerb", 'v', 'V', 'V', "", "swim", "swimming", nullptr},
    {"IngFlag", 'v', 0, 'V', "", "write", "writing", [](in_word& w) { w.ingflag = 1; }},
    // Adjectives.
    {"AdjectiveAfterVerbTakesIng", 'A', 'V', 'A', "", "move", "moving", nullptr},
    {"AdjectiveComparative", 'A', 'A', 'A', "", "tall", "taller",
     [](in_word& w) {
       // rgram[5] 0x10 together with T 1 gives the comparative; AdjectiveWithoutCodeStays shows
       // that T alone leaves "tall".
       w.rgram[5] = 0x10;
       w.T = 1;
     }},
    {"AdjectiveSuperlative", 'a', 'A', 'A', "", "tall", "tallest",
     [](in_word& w) {
       // With the same code, T 2 gives the superlative "tallest".
       w.rgram[5] = 0x10;
       w.T = 2;
     }},
    {"AdjectiveWithoutCodeStays", 'A', 'A', 'A', "", "tall", "tall", past},
    {"AdjectiveGenitive", 'A', 'A', 'A', "Peter's", "Peter", "Peter's", nullptr},
    {"AdjectiveGenitiveAlreadyWritten", 'A', 'A', 'A', "other's", "other's", "other's", nullptr},
    // Possessive nouns: the "'s" goes back on once.
    {"NounGenitive", 'N', 'N', 'N', "employee's", "worker", "worker's", nullptr},
    {"NounGenitiveAlreadyWritten", 'N', 'N', 'N', "employee's", "worker's", "worker's", nullptr},
    {"NounGenitiveCapitals", 'N', 'N', 'N', "EMPLOYEE'S", "WORKER'S", "WORKER'S", nullptr},
    // Pronoun.
    {"PronounI", 'R', 'R', 0, "I", "i", "I", nullptr},
    // A source "i" in small letters is a letter ("-i", "i)"), not the pronoun.
    {"LetterIStays", 'R', 'R', 0, "i", "i", "i", nullptr},
    // Verb whose form the parser marked with a noun before it: three letters go.
    {"VerbAfterNounLosesThree", 'v', 'N', 'V', "", "walking", "walk",
     [](in_word& w) { w.rgram[3] = 0x2000; }},
    // A lower-case source after class X is left alone.
    {"VerbAfterXUnchanged", 'V', 'X', 'V', "", "go", "go", third_person},
    {"VerbAfterXCapitalSource", 'V', 'X', 'V', "Gehen", "go", "goes", third_person},
    // Every class: digits end the form.
    {"OtherClassCutAtDigit", 'D', 0, 0, "", "very2x", "very", nullptr},
};

// The parameter is a FormCase, so each instantiated test gets one table row.
class WordFormTest : public testing::TestWithParam<FormCase> {};

// Each case builds a new generator, so no state carries over between rows.
TEST_P(WordFormTest, BuildsForm) {
  const FormCase& c = GetParam();
  in_word w = make_word(c.wclass, c.prevclass, c.epos, c.source, c.transl);
  if (c.setup != nullptr) c.setup(w);
  CEnGener gener;
  gener.MakeWordForm(&w);
  EXPECT_STREQ(w.transl, c.expect);
  EXPECT_EQ(w.transl, w.tbuf);
}

// The case name becomes the test name, so the names must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Rules, WordFormTest, testing::ValuesIn(kFormCases),
                         [](const testing::TestParamInfo<FormCase>& info) {
                           return std::string(info.param.name);
                         });

// The indefinite article looks at the next record's translation and the expected forms follow its
// first letter: "apple" and "Apple" give "an", while "hour", "book" and an empty word give "a". In
// every case the article's class becomes ' ' and the noun's N is cleared.
TEST(WordForms, ArticleFollowsNextWord) {
  struct Case {
    const char* next;
    const char* expect;
  };
  const Case cases[] = {{"apple", "an"}, {"Apple", "an"}, {"book", "a"}, {"", "a"}, {"hour", "a"}};
  for (const Case& c : cases) {
    in_word art = make_word('T', 'T', 0, "ein", "a");
    in_word noun = make_word('N', 'N', 'N', "", c.next);
    noun.N = 1;
    art.next = &noun;
    CEnGener gener;
    gener.MakeWordForm(&art);
    EXPECT_STREQ(art.transl, c.expect) << c.next;
    EXPECT_EQ(art.wclass, ' ') << c.next;
    EXPECT_EQ(noun.N, 0) << c.next;
  }
}

// "the" is left alone: its class stays 'T' and the noun's N stays 1.
TEST(WordForms, DefiniteArticleStays) {
  in_word art = make_word('T', 'T', 0, "der", "the");
  in_word noun = make_word('N', 'N', 'N', "", "apple");
  noun.N = 1;
  art.next = &noun;
  CEnGener gener;
  gener.MakeWordForm(&art);
  EXPECT_STREQ(art.transl, "the");
  EXPECT_EQ(art.wclass, 'T');
  EXPECT_EQ(noun.N, 1);
}

// Both records have a null next here, and both forms must come out unchanged.
TEST(WordForms, RulesReadingTheNextRecordStopAtTheEnd) {
  // An alternative record has no successor: the article and the noun rule must not follow it.
  in_word art = make_word('T', 'T', 0, "ein", "a");
  in_word noun = make_word('N', 'N', 'N', "", "sheep");
  noun.N = 1;
  noun.T = 1;
  CEnGener gener;
  gener.MakeWordForm(&art);
  gener.MakeWordForm(&noun);
  EXPECT_STREQ(art.transl, "a");
  EXPECT_STREQ(noun.transl, "sheep");
}

// A plural noun with T 1 keeps "sheep" but changes the P of the next record from 3 to 1.
TEST(WordForms, PluralWithTMarksNextWord) {
  in_word noun = make_word('N', 'N', 'N', "", "sheep");
  noun.N = 1;
  noun.T = 1;
  in_word next = make_word('V', 'V', 'V', "", "graze");
  next.P = 3;
  noun.next = &next;
  CEnGener gener;
  gener.MakeWordForm(&noun);
  EXPECT_STREQ(noun.transl, "sheep");
  EXPECT_EQ(next.P, 1);
}

TEST(WordForms, NounPrefixesAndFlags) {
  CEnGener gener;

  in_word the = make_word('N', 'N', 'N', "", "house");
  // Tf 2 sets the prefix "the " and leaves the translation as it is.
  the.Tf = 2;
  gener.MakeWordForm(&the);
  EXPECT_STREQ(the.outprefix, "the ");

  in_word to = make_word('N', 'N', 'N', "", "way");
  // M 3 appends " to" to the translation.
  to.M = 3;
  gener.MakeWordForm(&to);
  EXPECT_STREQ(to.transl, "way to");

  // The grouping's coordination mark adds no blank: the composer writes the blanks.
  in_word coordinated = make_word('N', 'N', 'N', "", "way");
  coordinated.M = 1;
  gener.MakeWordForm(&coordinated);
  EXPECT_STREQ(coordinated.transl, "way");

  in_word moved = make_word('N', 'N', 'N', "", "house");
  // With labelcode 0xA1 the prefix "of " moves to the end of the translation without a blank, and
  // outprefix is emptied.
  moved.labelcode = 0xA1;
  std::strcpy(moved.outprefix, "of ");
  gener.MakeWordForm(&moved);
  EXPECT_STREQ(moved.transl, "houseof ");
  EXPECT_STREQ(moved.outprefix, "");

  in_word proper = make_word('N', 'N', 'N', "berlin", "Berlin");
  // This egram[3] bit copies the translation, with its capital, over the source text "berlin".
  proper.egram[3] = 0x10000;
  gener.MakeWordForm(&proper);
  EXPECT_STREQ(proper.text, "Berlin");

  // A noun that is plural by itself keeps its form and skips the prefixes of its rule.
  in_word plural_only = make_word('N', 'N', 'N', "", "scissors");
  plural_only.N = 1;
  // With this egram[4] bit set, N 1 adds no ending and Tf 2 adds no "the ".
  plural_only.egram[4] = 0x10000000;
  plural_only.Tf = 2;
  gener.MakeWordForm(&plural_only);
  EXPECT_STREQ(plural_only.transl, "scissors");
  EXPECT_STREQ(plural_only.outprefix, "");
}

// With rgram[3] 0x2000 and Tf 1, the participle takes its stored form behind "2" and gets the
// prefix "having ".
TEST(WordForms, ParticipleTakesHaving) {
  in_word w = make_word('E', 'V', 'V', "", "go2gone");
  w.rgram[3] = 0x2000;
  w.Tf = 1;
  CEnGener gener;
  gener.MakeWordForm(&w);
  EXPECT_STREQ(w.transl, "gone");
  EXPECT_STREQ(w.outprefix, "having ");
}

// The pronoun sets N from its translation: "they" sets N to 1, and "it" clears an N of 1.
TEST(WordForms, PronounNumber) {
  CEnGener gener;
  in_word they = make_word('R', 'R', 0, "", "they");
  gener.MakeWordForm(&they);
  EXPECT_EQ(they.N, 1);
  in_word it = make_word('R', 'R', 0, "", "it");
  it.N = 1;
  gener.MakeWordForm(&it);
  EXPECT_EQ(it.N, 0);
}

TEST(WordForms, FormsStayWithinTheTranslationBuffer) {
  // 253 letters ending in a doubling consonant: neither the doubled letter nor the ending
  // may run past the 254 characters of the buffer.
  std::string base(251, 'x');
  base += "sip";
  for (unsigned char cls : {'v', 'E', 'G'}) {
    in_word w = make_word(cls, 'V', 'V', "", base.c_str());
    // Only the class v case needs T 1 to select the past rule; 'E' and 'G' build their forms
    // without it.
    w.T = cls == 'v' ? 1 : 0;
    CEnGener gener;
    gener.MakeWordForm(&w);
    EXPECT_LE(std::strlen(w.transl), 254u) << cls;
    // Together with the length check, this requires the translation to equal the base exactly: no
    // doubled letter and no ending may be added.
    EXPECT_EQ(std::string(w.transl).compare(0, 254, base.substr(0, 254)), 0) << cls;
  }
  // A 254-letter plural noun with M 3 must get neither a plural ending nor " to".
  in_word noun = make_word('N', 'N', 'N', "", std::string(254, 'b').c_str());
  noun.N = 1;
  noun.M = 3;
  CEnGener gener;
  gener.MakeWordForm(&noun);
  EXPECT_EQ(std::strlen(noun.transl), 254u);
}

// The function appends a copy of the last letter and returns 1, or leaves the word and returns 0.
// Table examples: "stop", "sit", "visit" and "travel" double; "rain", "coat", "bump", "fix", "go"
// and "at" do not; "feel" doubles but "fill" does not; a lone "l" becomes "ll".
TEST(WordForms, DoubleConsonant) {
  struct Case {
    const char* word;
    const char* expect;
  };
  const Case cases[] = {
      {"stop", "stopp"},        {"travel", "travell"}, {"feel", "feell"},  {"fill", "fill"},
      {"consider", "consider"}, {"prefer", "prefer"},  {"limit", "limit"}, {"deliver", "deliver"},
      {"visit", "visitt"},      {"rain", "rain"},      {"coat", "coat"},   {"go", "go"},
      {"fix", "fix"},           {"sit", "sitt"},       {"at", "at"},       {"strip", "stripp"},
      {"bump", "bump"},         {"l", "ll"},
  };
  for (const Case& c : cases) {
    char buf[32] = {};
    std::strcpy(buf, c.word);
    CEnGener gener;
    // The third argument is the buffer's size, which the function checks before it writes.
    short doubled = gener.DoubleConsonant(buf, static_cast<short>(std::strlen(buf)), sizeof buf);
    EXPECT_STREQ(buf, c.expect) << c.word;
    // The expected return is derived from the table: 1 exactly when the expected text differs from
    // the input.
    EXPECT_EQ(doubled, std::strcmp(c.word, c.expect) != 0 ? 1 : 0) << c.word;
  }
}

TEST(WordForms, DoubleConsonantNeedsRoom) {
  char buf[5] = "stop";
  CEnGener gener;
  // Five bytes hold "stop" and its terminator with no room for a fifth letter, so nothing is
  // written and 0 comes back.
  EXPECT_EQ(gener.DoubleConsonant(buf, 4, sizeof buf), 0);
  EXPECT_STREQ(buf, "stop");
  char roomy[6] = "stop";
  EXPECT_EQ(gener.DoubleConsonant(roomy, 4, sizeof roomy), 1);
  EXPECT_STREQ(roomy, "stopp");
}

}  // namespace
