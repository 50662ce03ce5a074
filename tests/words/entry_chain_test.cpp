// Target-word chains and the part scanners of entry text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sentence.h"
#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/wrdque.h"

namespace {

// One record of a chain as the tests see it: its translation text and its word class.
struct Part {
  std::string transl;
  uint8_t wclass;
};

// The source word at position 1 of a sentence "src next", with the given class and
// translation; returns the records from the source up to the word "next".
struct Chain {
  // The translation is copied into tbuf, cut by snprintf at the buffer size, and transl is pointed
  // at that copy. The split then works inside the record's own buffer.
  explicit Chain(uint8_t cls, const std::string& transl) : s(Texts("src next")) {
    src = s.words[1];
    src->wclass = cls;
    std::snprintf(src->tbuf, sizeof src->tbuf, "%s", transl.c_str());
    src->transl = src->tbuf;
  }
  std::vector<Part> Parts() const {
    std::vector<Part> out;
    // Records inserted after the source sit between it and the sentence's own "next" word, so the
    // walk stops at the record whose tbuf reads "next", or at the end of the queue.
    for (in_word* w = src; w != nullptr && std::string(w->tbuf) != "next"; w = next_word(w)) {
      out.push_back({w->transl, w->wclass});
    }
    return out;
  }
  Sentence s;
  in_word* src;
};

// operator== and PrintTo let gtest compare Part vectors and print them when they differ; gtest
// finds both by lookup in Part's namespace.
bool operator==(const Part& a, const Part& b) {
  return a.transl == b.transl && a.wclass == b.wclass;
}
void PrintTo(const Part& p, std::ostream* os) { *os << p.wclass << ":" << p.transl; }

struct ChainCase {
  uint8_t cls;
  const char* transl;
  uint8_t result;
  std::vector<Part> want;
};

TEST(TargetChain, SplitsEnglishTranslation) {
  // Traced cases: in "big house" the first part stays on the source with its class and the blank
  // starts a new record of class 'w'. A class letter before a part gives that part its class. '/'
  // drops the alternatives after it. "N[P]" makes the following noun lower-case 'n'. An unclosed
  // '[' leaves an empty part. A closed brace group stays in the text, blank included.
  const ChainCase cases[] = {
      {'N', "big house", 'N', {{"big", 'N'}, {"house", 'w'}}},
      {'N', "Nhouse", 'N', {{"house", 'N'}}},
      {'N', "WNbig Ahouse", 'N', {{"big", 'N'}, {"", 'w'}, {"house", 'A'}}},
      {'V', "PgoDout", 'P', {{"go", 'P'}, {"out", 'D'}}},
      {'V', "Pgo Dout", 'P', {{"go", 'P'}, {"", 'w'}, {"out", 'D'}}},  // blank, then a class
      {'N', "big house/small home", 'N', {{"big", 'N'}, {"house", 'w'}}},
      {'N', "bigN[P]houses", 'N', {{"big", 'N'}, {"houses", 'n'}}},
      {'N', "big{a b}Ncar", 'N', {{"big{a b}", 'N'}, {"car", 'N'}}},
      {'#', "#new#york", '#', {{"new", '#'}, {"", '#'}}},  // '#' parts keep their text in `text`
      {'N', "bigN[P houses", 'N', {{"big", 'N'}, {"", 'n'}}},
      {'N', "bigN[", 'N', {{"big", 'N'}, {"", 'N'}}},
      {'N', "bigN{x", 'N', {{"big", 'N'}, {"{x", 'N'}}},
      {'N', "", 'N', {{"", 'N'}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transl);
    Chain ch(c.cls, c.transl);
    // The return is the class the source ends up with, e.g. 'P' when the translation opens with
    // "P" under a 'V' source.
    EXPECT_EQ(get_tran_wcr("src", ch.src), c.result);
    EXPECT_EQ(ch.Parts(), c.want);
    EXPECT_EQ(ch.src->marker, 'w');
    for (in_word* w = next_word(ch.src);
         w != nullptr && w->kind == 'W' && std::string(w->tbuf) != "next"; w = next_word(w)) {
      EXPECT_EQ(w->state, 3);
      EXPECT_EQ(w->marker, 'w');
    }
    // copysynw rebuilds the sentence's word and class arrays from the queue and returns their
    // count. ExpectConsistent then checks that the inserted records fit the sentence.
    ch.s.n = copysynw(&ch.s.q, ch.s.words, ch.s.classes);
    ch.s.ExpectConsistent();
  }
}

TEST(TargetChain, TargetRecordsTakeGrammar) {
  Chain ch('G', "beVgoingN[P]things");
  ch.src->P = 3;
  ch.src->N = 1;
  // The "be" part before the first class letter stays on the source, and "going" becomes the next
  // record.
  EXPECT_EQ(get_tran_wcr("src", ch.src), 'G');
  in_word* verb = next_word(ch.src);
  in_word* noun = next_word(verb);
  EXPECT_STREQ(verb->transl, "going");
  // prevclass keeps the letter written in the text, while wclass takes the source's 'G'.
  EXPECT_EQ(verb->wclass, 'G');  // the source's class is taken over
  EXPECT_EQ(verb->prevclass, 'V');
  // Person comes from the source (P = 3). Number and the 'n' class come from the "[P]" code, which
  // sets bit 0x80 of egram[1].
  EXPECT_EQ(noun->P, 3);
  EXPECT_STREQ(noun->transl, "things");
  EXPECT_EQ(noun->epos, 'N');
  EXPECT_EQ(noun->egram[1], 0x80u);
  EXPECT_EQ(noun->N, 1);
  EXPECT_EQ(noun->wclass, 'n');
}

TEST(TargetChain, NumberAndPersonCarryOn) {
  Chain ch('N', "littleNhousesAbig");
  ch.src->N = 1;
  ch.src->P = 3;
  get_tran_wcr("src", ch.src);
  in_word* noun = next_word(ch.src);
  in_word* adj = next_word(noun);
  // The noun part inherits both number and person from the source; the adjective part that follows
  // inherits only the person.
  EXPECT_EQ(noun->N, 1);
  EXPECT_EQ(noun->P, 3);
  EXPECT_EQ(adj->P, 3);
  EXPECT_EQ(adj->N, 0);
  EXPECT_EQ(noun->prevclass, 'N');
  EXPECT_EQ(adj->prevclass, 'A');

  Chain plain('N', "littleNhouses");
  // A source with N and P at 0 passes zeros on.
  get_tran_wcr("src", plain.src);
  EXPECT_EQ(next_word(plain.src)->N, 0);
  EXPECT_EQ(next_word(plain.src)->P, 0);
}

TEST(TargetChain, AllocationFailureKeepsChainSoFar) {
  Chain ch('N', "a b c");
  // Here a later allocation fails, so the call returns 0. The record for "b" already exists,
  // marked with state 255 and linked straight to "next", so "c" gets no record.
  sl::set_failing_allocation(2);
  EXPECT_EQ(get_tran_wcr("src", ch.src), 0);
  sl::set_failing_allocation(0);
  in_word* b = next_word(ch.src);
  EXPECT_STREQ(b->transl, "b");
  EXPECT_EQ(b->state, 255);
  EXPECT_STREQ(next_word(b)->tbuf, "next");
  EXPECT_STREQ(ch.src->transl, "a");
  // Parts are split in place by writing terminators into the source's buffer. The failed parts
  // therefore still sit at offsets 2 and 4 of that buffer.
  EXPECT_STREQ(ch.src->transl + 2, "b");  // the part that failed is left readable
  EXPECT_STREQ(ch.src->transl + 4, "c");

  Chain first('N', "a b");
  // When the first allocation fails, no record is inserted and the source itself is marked with
  // state 255.
  sl::set_failing_allocation(1);
  EXPECT_EQ(get_tran_wcr("src", first.src), 0);
  sl::set_failing_allocation(0);
  EXPECT_EQ(first.src->state, 255);
  EXPECT_STREQ(next_word(first.src)->tbuf, "next");
}

TEST(TargetChain, CyrillicTextAndReuse) {
  // "Nдом" "Aбольшой" "Vстоит": Cyrillic parts end at the Latin class letters.
  Chain ch('N',
           "N\xA4\xAE\xAC"
           "A\xA1\xAE\xAB"
           "V\xE1\xE2");
  EXPECT_EQ(get_tran_wc("src", ch.src), 'N');
  std::vector<Part> want = {{"\xA4\xAE\xAC", 'N'}, {"\xA1\xAE\xAB", 'A'}, {"\xE1\xE2", 'V'}};
  EXPECT_EQ(ch.Parts(), want);
  in_word* second = next_word(ch.src);
  // Chain records are numbered by id in chain order, starting with the source at 1.
  EXPECT_EQ(ch.src->id, 1);
  EXPECT_EQ(second->id, 2);
  EXPECT_EQ(next_word(second)->id, 3);

  // Dirty the second record so the test can see what a second split overwrites.
  second->N = 1;
  second->alts = static_cast<alt_entry*>(sl_misc_calloc(kAltEntries, sizeof(alt_entry)));
  second->alts[0].atext = sl_misc_strdup("old");
  std::snprintf(ch.src->tbuf, sizeof ch.src->tbuf, "%s", "N\xA0&\xA1");
  ch.src->transl = ch.src->tbuf;
  // With a two-part translation, the second call reuses the existing second record, clears its
  // number and writes the new part into its first alternative. It drops the third record, so
  // copysynw counts 5 words.
  EXPECT_EQ(get_tran_wc("src", ch.src), 'N');
  EXPECT_EQ(next_word(ch.src), second);  // reused
  EXPECT_EQ(ch.Parts(), (std::vector<Part>{{"\xA0", 'N'}, {"\xA1", '&'}}));
  EXPECT_EQ(second->N, 0);
  EXPECT_STREQ(second->alts[0].atext, "\xA1");
  ch.s.n = copysynw(&ch.s.q, ch.s.words, ch.s.classes);
  ch.s.ExpectConsistent();
  EXPECT_EQ(ch.s.n, 5);  // the third record was released
}

TEST(TargetChain, CyrillicLeadingClass) {
  struct Case {
    uint8_t cls;
    const char* transl;
    uint8_t result, wclass, N, P;
  } cases[] = {
      {'A', "n\xA4\xAE\xAC", 'N', 'N', 1, 0}, {'E', "D\xA4\xAE\xAC", 'E', 'D', 0, 0},
      {'E', "V\xA4\xAE\xAC", 'E', 'E', 0, 0}, {'N', "#\xA4\xAE\xAC", '#', '#', 0, 3},
      {'N', "\xA4\xAE\xAC", 'N', 'N', 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transl);
    Chain ch(c.cls, c.transl);
    EXPECT_EQ(get_tran_wc("src", ch.src), c.result);
    EXPECT_EQ(ch.src->wclass, c.wclass);
    EXPECT_EQ(ch.src->N, c.N);
    EXPECT_EQ(ch.src->P, c.P);
    EXPECT_STREQ(ch.src->transl, "\xA4\xAE\xAC");
  }
}

TEST(TargetChain, CyrillicPartGrammar) {
  Chain ch('V',
           "V\xA2\xA8\xA4\xA8\xE2 P\x82"
           "\x90"
           " N[P]\xA4\xAE\xAC");
  get_tran_wc("src", ch.src);
  in_word* prep = next_word(next_word(ch.src));
  EXPECT_EQ(prep->wclass, 'P');
  EXPECT_EQ(prep->C, 2);  // the run of case letters, the last one counts
  in_word* noun = next_word(next_word(prep));
  EXPECT_EQ(noun->wclass, 'N');
  // The "[P]" code here lands in rgram rather than egram, since the parts read the other side's
  // grammar.
  EXPECT_EQ(noun->rgram[1], 0x80u);
  EXPECT_STREQ(noun->transl, "\xA4\xAE\xAC");
}

struct ScanCase {
  const char* text;
  long want;  // offset of the result, -1 for null
};

// GetNextPart returns the end of the current part. In these cases it stops at a blank, '#', a
// capital letter or byte 0x80. A brace or bracket group is passed over whole, and an unclosed one
// runs to the end of the text.
TEST(PartScan, NextPart) {
  const ScanCase cases[] = {
      {"big house", 3}, {"big#x", 3},     {"bigHouse", 3},   {"big\x80x", 3},
      {"big", 3},       {"a{b C}d e", 7}, {"a[B c]d", 7},    {"a{B c", 5},
      {"a[B", 3},       {"", 0},          {"\xA0\xA1 x", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string t = c.text;
    // Offsets are measured from a mutable copy, since the scanners take char*.
    EXPECT_EQ(GetNextPart(t.data()) - t.data(), c.want);
  }
}

TEST(PartScan, Equ) {
  struct Case {
    const char* text;
    const char* sep;
    long want;
  } cases[] = {
      {"ab=>cd", "=>", 3},  {"ab=cd", "=>", 2}, {"abCd", "=>", 2}, {"a{C}=b", "=", 5},
      {"a[C=]b", "=>", -1}, {"a[C=]b", "=", 4}, {"abc", "=", -1},  {"a{C", "=", -1},
      {"abc", "", -1},      {"aBc", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.sep);
    std::string t = c.text;
    char* r = get_equ(t.data(), c.sep);
    EXPECT_EQ(r == nullptr ? -1 : r - t.data(), c.want);
  }
}

TEST(PartScan, ExtensionCode) {
  struct Case {
    const char* text;
    long used;
    const char* codestr;
  } cases[] = {
      {"abcdef house", 7, "Nabcdef"},
      {"abcdefg house", 0, "N"},
      {"ab[x]", 2, "Nab"},
      {" house", 1, "N"},
      {"ab\xA0x", 2, "Nab"},
      {"aXW", 0, "N"},
      {"WWx", 3, "NWWx"},
      {"a", 1, "Na"},
      {"", 0, "N"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    in_word* w = enque_word(nullptr, 'N', nullptr);
    // codestr is preset to "Nzz" so that a rewritten code can be told apart from an untouched one,
    // as with "aXW".
    std::snprintf(w->codestr, sizeof w->codestr, "N%s", "zz");
    std::string t = c.text;
    EXPECT_EQ(GetExtSyn(t.data(), w) - t.data(), c.used);
    if (c.used == 0 && std::string(c.text) == "aXW") {
      EXPECT_STREQ(w->codestr, "Nzz");  // unread
    } else {
      EXPECT_STREQ(w->codestr, c.codestr);
    }
    sl_misc_free(w);
  }
}

TEST(PartScan, BaseForm) {
  struct Case {
    const char* text;
    long stop;  // -1: end of text
    const char* buf3;
  } cases[] = {
      {"go]x", 2, "go"},    {"go\\went", 2, "go"}, {"go%S", 2, "go"}, {"goC:x", 2, "go"},
      {"C:go", -1, "C:go"}, {"]x]", 2, "]x"},      {"go", -1, "go"},  {"", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    in_word* w = enque_word(nullptr, 'N', nullptr);
    w->buf3 = sl_misc_strdup("earlier");
    std::string t = c.text;
    char* r = GetInf(t.data(), w);
    EXPECT_EQ(r == nullptr ? -1 : r - t.data(), c.stop);
    ASSERT_NE(w->buf3, nullptr);
    EXPECT_STREQ(w->buf3, c.buf3);
    // free_wrd releases the record's own buffers, buf3 among them, before the record itself is
    // freed.
    free_wrd(w);
    sl_misc_free(w);
  }
  in_word* w = enque_word(nullptr, 'N', nullptr);
  char text[] = "go]";
  sl::set_failing_allocation(1);
  // When the copy can't be allocated, GetInf still returns the stop, but buf3 is left null.
  EXPECT_EQ(GetInf(text, w), text + 2);
  sl::set_failing_allocation(0);
  EXPECT_EQ(w->buf3, nullptr);
  sl_misc_free(w);
}

TEST(PartScan, VerbSynonymClass) {
  // xv_syn maps these verb-like class letters to 'V' and returns every other tested letter
  // unchanged, 0 included.
  for (uint8_t c : {'E', 'G', 'V', 'Z', 'e', 'g', 'v'}) EXPECT_EQ(xv_syn(c), 'V');
  for (uint8_t c : {'N', 'A', 'z', 'F', '\0'}) EXPECT_EQ(xv_syn(c), c);
}

}  // namespace
