// Morphology: the suffix rows in their first-match order, the vetting of candidates, the class
// corrections, the stem helpers, the "zu" split and the stem search inside a lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "finder/morph_tables.h"
#include "finder_fixture.h"
#include "text/sl_misc.h"

namespace {

using finder_test::FinderEnv;
using Texts = std::vector<std::string>;

// A record for a word and the finder's morphology state after cutting its ending.
struct Analysed {
  // enque_word with a null queue gives a record that belongs to no queue. The text is copied into
  // buffer because MorphAnalys takes a writable buffer. Its result, null when there is no stem, is
  // kept in stem.
  explicit Analysed(CDeFinder& finder, const char* text) : finder(finder) {
    record = enque_word(nullptr, '?', text);
    std::strcpy(buffer, text);
    stem = finder.MorphAnalys(buffer, static_cast<int16_t>(std::strlen(buffer)), record, nullptr);
  }
  // The record belongs to no queue, so it is released here, as the other standalone records in
  // these tests are.
  ~Analysed() {
    free_wrd(record);
    sl_misc_free(record);
  }
  Analysed(const Analysed&) = delete;
  Analysed& operator=(const Analysed&) = delete;

  CDeFinder& finder;
  in_word* record;
  char buffer[sl::finder::kWordBufferSize];
  char* stem;
};

// The table has 16 rows, then a row with a null ending that ends it. Each code is one class letter
// followed only by digits, and extra is null in every row.
TEST(FinderMorphology, SuffixTableShape) {
  EXPECT_EQ(sl::finder::kSuffixRows, 16u);
  for (size_t r = 0; r < sl::finder::kSuffixRows; ++r) {
    const auto& row = sl::finder::kSuffixTable[r];
    ASSERT_NE(row.ending, nullptr) << r;
    ASSERT_NE(row.code, nullptr) << r;
    EXPECT_EQ(row.extra, nullptr) << r;
    for (const char* d = row.code + 1; *d != 0; ++d) EXPECT_TRUE(*d >= '0' && *d <= '9') << r;
  }
  EXPECT_EQ(sl::finder::kSuffixTable[sl::finder::kSuffixRows].ending, nullptr);
}

// Rows are tried in order and the first matching ending wins. That is why "walked" loses only its
// 'd' and "classes" only its 's'. A match sets the row's class and state 1. A stem of one letter,
// or none, gives a null stem with state 0. A word that no row matches keeps its whole text, '?'
// and state 0.
TEST(FinderMorphology, FirstMatchingRowCutsTheWord) {
  struct Case {
    const char* word;
    const char* stem;  // null: no stem
    unsigned char cls;
    uint8_t state;
  } cases[] = {
      {"fastest", "fast", 'd', 1},    // est
      {"normal", "norm", 'd', 1},     // al
      {"totally", "tot", 'd', 1},     // ally
      {"peter's", "peter", 'a', 1},   // 's
      {"bullet", "bull", 'a', 1},     // et before t
      {"gift", "gif", 'a', 1},        // t
      {"quickly", "quick", 'D', 1},   // ly
      {"walked", "walke", 'V', 1},    // d before ed
      {"walking", "walk", 'g', 1},    // ing
      {"houses", "house", 'z', 1},    // s before es
      {"classes", "classe", 'z', 1},  // s before sses
      {"bigger", "bigg", 'a', 1},     // er
      {"fly", nullptr, 'D', 0},       // a one-letter stem is none
      {"ally", nullptr, 'd', 0},      // nothing left
      {"xyz", "xyz", '?', 0},         // no row: the whole word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    CDeFinder finder;
    Analysed a(finder, c.word);
    if (c.stem == nullptr) {
      EXPECT_EQ(a.stem, nullptr);
    } else {
      ASSERT_NE(a.stem, nullptr);
      EXPECT_STREQ(a.stem, c.stem);
    }
    EXPECT_EQ(a.record->wclass, c.cls);
    EXPECT_EQ(a.record->state, c.state);
  }
}

// IsSynMorphOk gives 1 when the entry's class suits the ending's code. WordMorphFlexFound gives -1
// when the head word's rest does not fit the ending: "fastest" with an empty rest gives 2, with
// "er" gives 3, with "x" gives -1.
TEST(FinderMorphology, CandidatesByCodeClassAndEnding) {
  struct Case {
    const char* word;
    unsigned char entry;
    const char* head_rest;
    int16_t syn;
    int16_t flex;
  } cases[] = {
      {"fastest", 'A', "", 1, 2},   {"fastest", 'N', "", 0, 2},    {"fastest", 'A', "er", 1, 3},
      {"fastest", 'A', "x", 1, -1}, {"normal", 'N', "", 1, 2},     {"normal", 'V', "", 0, 2},
      {"peter's", 'A', "en", 1, 3}, {"peter's", 'A', "st", 1, -1}, {"walking", 'V', "ing", 1, 3},
      {"walking", 'V', "", 1, -1},  {"walking", 'N', "", 0, -1},   {"houses", 'N', "", 1, 2},
      {"houses", 'h', "en", 1, 3},  {"houses", 'a', "", 0, 2},     {"quickly", 'A', "", 0, 0},
      {"quickly", 'A', "x", 0, -1}, {"walked", 'V', "", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + static_cast<char>(c.entry) + " " + c.head_rest);
    CDeFinder finder;
    Analysed a(finder, c.word);
    // This is the class letter that MorphAnalys wrote from the matching suffix row.
    const auto code = static_cast<unsigned char>(a.record->wclass);
    EXPECT_EQ(finder.IsSynMorphOk(c.entry, code), c.syn);
    std::string head_rest = c.head_rest;
    // The rest of an entry line after the head word: class letter, blank, one-letter translation.
    const char entry_rest[] = {static_cast<char>(c.entry), ' ', 'x', 0};
    EXPECT_EQ(finder.WordMorphFlexFound(code, entry_rest, head_rest.data(), a.stem), c.flex);
    // A rest that begins with '$' never counts as a flexion match.
    EXPECT_EQ(finder.WordMorphFlexFound(code, "$rule", head_rest.data(), a.stem), -1);
  }
}

// WordMorphFlexFound runs first in each case, because MorphCorr is checked against the state it
// leaves; its own result is not checked here. For example, "fastest" with entry 'A' keeps 'A' and
// sets T 2 and marker 'a', "houses" with 'h' and rest "e" becomes 'V' with T 1 and P 3, and
// "quickly" with 'A' becomes 'D'.
TEST(FinderMorphology, ClassCorrection) {
  struct Case {
    const char* word;
    unsigned char entry;
    const char* head_rest;
    unsigned char cls;
    uint8_t T, N, P;
    uint8_t marker;
  } cases[] = {
      {"fastest", 'A', "", 'A', 2, 0, 0, 'a'},  {"fastest", 'd', "", 'A', 2, 0, 0, 0},
      {"normal", 'N', "", 'N', 2, 1, 0, 0},     {"houses", 'N', "", 'N', 0, 0, 0, 0},
      {"houses", 'V', "e", 'V', 0, 0, 0, 0},    {"houses", 'h', "e", 'V', 1, 0, 3, 0},
      {"houses", 'Z', "", 'N', 0, 0, 0, 0},     {"houses", 'Z', "e", 'V', 0, 0, 0, 0},
      {"houses", 'A', "", 'A', 0, 0, 0, 0},     {"walking", 'N', "ing", 'N', 0, 0, 0, 0},
      {"walking", 'V', "ing", 'g', 0, 0, 0, 0}, {"quickly", 'A', "", 'D', 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + static_cast<char>(c.entry) + " " + c.head_rest);
    CDeFinder finder;
    Analysed a(finder, c.word);
    const auto code = static_cast<unsigned char>(a.record->wclass);
    std::string head_rest = c.head_rest;
    const char entry_rest[] = {static_cast<char>(c.entry), 0};
    finder.WordMorphFlexFound(code, entry_rest, head_rest.data(), a.stem);
    // An empty writable line, as MorphCorr takes a char pointer.
    char line[] = "";
    EXPECT_EQ(finder.MorphCorr(c.entry, code, a.record, line), c.cls);
    EXPECT_EQ(a.record->wclass, c.cls);
    EXPECT_EQ(a.record->T, c.T);
    EXPECT_EQ(a.record->N, c.N);
    EXPECT_EQ(a.record->P, c.P);
    EXPECT_EQ(a.record->marker, c.marker);
  }
}

// MorphCorr1 with an accent turns 'Z' into 'N' and sets M to 2 for 'V' and 'X'; 'N' and 'A' leave
// the record unchanged. WcMorphCorr maps 'n' against 'V' to 'N' and sets N to 1.
TEST(FinderMorphology, SmallCorrections) {
  CDeFinder finder;
  in_word* w = enque_word(nullptr, '?', "word");
  struct Case {
    unsigned char cls;
    int16_t accent;
    unsigned char wclass;
    uint8_t M;
  } cases[] = {
      {'N', 0, '?', 0}, {'Z', 1, 'N', 0}, {'V', 1, '?', 2}, {'X', 1, '?', 2}, {'A', 1, '?', 0},
  };
  for (const Case& c : cases) {
    // The same record serves every case, so its class and M are reset first.
    w->wclass = '?';
    w->M = 0;
    finder.MorphCorr1(c.cls, c.accent, w);
    EXPECT_EQ(w->wclass, c.wclass) << c.cls;
    EXPECT_EQ(w->M, c.M) << c.cls;
  }
  EXPECT_EQ(finder.WcMorphCorr('n', w, 'V', 0, 0, 0), 'N');
  EXPECT_EQ(w->N, 1);
  EXPECT_EQ(finder.WcMorphCorr('V', w, 'N', 0, 0, 0), 'N');
  EXPECT_EQ(finder.WcMorphCorr('V', w, 'X', 0, 0, 0), 'V');
  EXPECT_EQ(finder.WcMorphCorr('V', w, 'z', 0, 0, 0), 'V');
  EXPECT_EQ(finder.WcMorphCorr('A', w, 'N', 0, 0, 0), 'A');
  // The language-neutral finder sets G for adjectives instead.
  CFinder base(nullptr);
  w->G = 0;
  base.MorphCorr1('A', 0, w);
  EXPECT_EQ(w->G, 1);
  free_wrd(w);
  sl_misc_free(w);
}

// RebuildStem drops a leading "ge" and adds the infinitive ending: "en" in general ("gemach" to
// "machen"), but only "n" after 'l' or 'r' ("gesammel" to "sammeln"). "gema" and a stem without
// "ge" are left as they are, with result 0.
TEST(FinderMorphology, StemHelpers) {
  CDeFinder finder;
  struct Rebuild {
    const char* stem;
    int16_t result;
    const char* after;
  } rebuilds[] = {
      {"gemach", 1, "machen"}, {"gesammel", 1, "sammeln"}, {"gewander", 1, "wandern"},
      {"gema", 0, "gema"},     {"abcdef", 0, "abcdef"},
  };
  for (const Rebuild& r : rebuilds) {
    char buffer[32];
    std::strcpy(buffer, r.stem);
    EXPECT_EQ(finder.RebuildStem(buffer), r.result) << r.stem;
    EXPECT_STREQ(buffer, r.after) << r.stem;
  }
  struct Insertion {
    const char* stem;
    uint16_t result;
  } insertions[] = {{"rechn", 'n'}, {"bad", 'd'},  {"atm", 'm'}, {"oeffn", 'n'},
                    {"regn", 'n'},  {"widm", 'm'}, {"hau", 0},   {"", 0}};
  // NeedsEInsertion returns the stem's last letter for the listed endings, such as "rechn" giving
  // 'n', and 0 for "hau" and for the empty stem.
  for (const Insertion& i : insertions) {
    std::string stem = i.stem;
    EXPECT_EQ(finder.NeedsEInsertion(stem.data()), i.result) << i.stem;
  }
}

// "an" comes from prefde.pre, which the fixture writes. "anzufangen" becomes a 'b' record "zu"
// with state 1 and length 2, followed by "anfangen", which is found as a verb with bit 8 of M set.
// The queue's tail is checked because a record was inserted.
TEST(FinderMorphology, ZuIsSplitOffBehindAListedPrefix) {
  FinderEnv env;
  env.AddDictionary("d.dic", {"anfangen*V begin"});
  ASSERT_TRUE(env.Open());
  env.SetSentence({"anzufangen", "anzu"});
  env.Run();
  ASSERT_EQ(env.Texts(), (Texts{"zu", "anfangen", "anzu"}));
  in_word* zu = env.Word(0);
  in_word* verb = env.Word(1);
  EXPECT_EQ(zu->wclass, 'b');
  EXPECT_EQ(zu->state, 1);
  EXPECT_EQ(zu->textlen, 2);
  EXPECT_EQ(verb->wclass, 'V');
  EXPECT_STREQ(verb->tbuf, "begin");
  EXPECT_EQ(verb->M & 8, 8);
  EXPECT_NE(env.Word(2)->wclass, 'b');  // too short for a split
  env.ExpectTailConsistent();
}

// The first allocation inside MorphAnalys fails. The split then leaves the text whole, adds no
// record, returns a null stem and sets state 0xFF.
TEST(FinderMorphology, FailedZuSplitKeepsTheWord) {
  FinderEnv env;
  ASSERT_TRUE(env.Open());
  env.SetSentence({"anzufangen"});
  in_word* w = env.Word(0);
  char buffer[sl::finder::kWordBufferSize] = "anzufangen";
  sl::set_failing_allocation(1);
  char* stem = env.finder.MorphAnalys(buffer, 10, w, nullptr);
  sl::set_failing_allocation(0);
  EXPECT_EQ(stem, nullptr);
  EXPECT_EQ(w->state, 0xFF);
  EXPECT_STREQ(w->text, "anzufangen");
  EXPECT_EQ(env.Words().size(), 1u);
}

// Each case runs both passes and checks the first record. "walked" stays unknown because its first
// matching row cut only the 'd'. A plural or possessive ending on a stem that is shorter than the
// head word, as "dirs" against "dire", is not found. "houses party" merges into one record
// translated by the combination entry.
TEST(FinderMorphology, StemSearchInsideTheLookup) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    Texts sentence;
    Texts words;
    unsigned char cls;
    const char* tbuf;
    const char* lower;  // null: not checked
    // Defaults to false, so only the case that expects the source form needs to name it.
    bool source_form = false;
  } cases[] = {
      {"plural noun", {"house*N home"}, {"houses"}, {"houses"}, 'N', "home", "house"},
      {"superlative", {"fast*A quick"}, {"fastest"}, {"fastest"}, 'A', "quick", "fast"},
      // The walk goes on past an empty ending and takes the first line with an ending.
      {"a later head word with an ending",
       {"fast*A quick", "faster*A more"},
       {"fastest"},
       {"fastest"},
       'A',
       "more",
       "faster"},
      {"first match leaves -ed unanalysed",
       {"walk*V go"},
       {"walked"},
       {"walked"},
       'V',
       "",
       nullptr},
      {"one-letter stem", {"f*N eff"}, {"fly"}, {"fly"}, 'D', "", nullptr},
      {"first two letters equal", {"llama*N llama"}, {"llamas"}, {"llamas"}, '?', "", nullptr},
      {"the same word with different first letters",
       {"lama*N monk"},
       {"lamas"},
       {"lamas"},
       'N',
       "monk",
       "lama"},
      {"a word with a full stop", {"z*N zed"}, {"z.b."}, {"z.b."}, '#', "", nullptr},
      // A plural or possessive ending fits only the head word that is its stem.
      {"plural s on a longer head word", {"dire*A dire"}, {"dirs"}, {"dirs"}, 'z', "", nullptr},
      {"plural s on the stem",
       {"dir*N folder", "dire*A dire"},
       {"dirs"},
       {"dirs"},
       'N',
       "folder",
       "dir"},
      {"possessive on a longer head word",
       {"breed*Z breed"},
       {"bre's"},
       {"bre's"},
       'a',
       "",
       nullptr},
      // Derived from a word that translates to itself: written as the source has it.
      {"derived form of a word translated to itself",
       {"archive*Z archive"},
       {"archiver"},
       {"archiver"},
       'N',
       "archive",
       "archive",
       true},
      {"combination of the found word",
       {"house*N home", "house party*N fete"},
       {"houses", "party"},
       {"houses party"},
       'N',
       "fete",
       "house"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FinderEnv env;
    env.AddDictionary("d.dic", c.entries);
    ASSERT_TRUE(env.Open());
    env.SetSentence(c.sentence);
    env.Run();
    EXPECT_EQ(env.Texts(), c.words);
    in_word* w = env.Word(0);
    EXPECT_EQ(w->wclass, c.cls);
    EXPECT_STREQ(w->tbuf, c.tbuf);
    EXPECT_EQ(w->source_form != 0, c.source_form);
    if (c.lower != nullptr) {
      ASSERT_NE(w->lower, nullptr);
      EXPECT_STREQ(w->lower, c.lower);
    }
  }
}

// Words with a full stop, and the two-letter "ab", get '#' with P 3 and G 1.
TEST(FinderMorphology, FullStopWordsArePassedThrough) {
  FinderEnv env;
  ASSERT_TRUE(env.Open());
  env.SetSentence({"z.b.", "ab"});
  env.Run();
  for (in_word* w : env.Words()) {
    EXPECT_EQ(w->wclass, '#') << w->text;
    EXPECT_EQ(w->P, 3);
    EXPECT_EQ(w->G, 1);
  }
}

}  // namespace
