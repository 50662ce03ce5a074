// Reading entries into a word: the base-form field, the grammar and translation fields after
// the class letter, copied and transliterated translations, and the accent conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "finder_fixture.h"
#include "text/sl_misc.h"
#include "text/translit.h"

namespace {

using finder_test::FinderEnv;

// A free-standing word record, released at the end of the scope.
struct Record {
  // The record is made outside any list, and the destructor releases its contents and then the
  // record itself. Copying is deleted so that the record is freed only once.
  explicit Record(const char* text = "word") : w(enque_word(nullptr, '?', text)) {}
  ~Record() {
    free_wrd(w);
    sl_misc_free(w);
  }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  in_word* operator->() const { return w; }
  in_word* w;
};

// With keep 0, the base form between single backslashes is returned, set as the form and cut from
// the rest. A double backslash then sets only the form ("ging"), and with no backslash the form
// stays "head". With keep 1 the rest is left whole, and both results point past the first
// backslash.
TEST(FinderEntry, GetSource) {
  struct Case {
    const char* rest;
    int16_t keep;
    const char* result;  // null: none
    const char* form;
    const char* rest_after;
  } cases[] = {
      {" went\\gehen\\", 0, "gehen", "gehen", " went"},
      {" like\\\\moegen", 0, nullptr, "moegen", " like"},
      {" went\\gehen\\\\ging", 0, "gehen", "ging", " went"},
      {" went", 0, nullptr, "head", " went"},
      {" went\\gehen\\x", 1, "gehen\\x", "gehen\\x", " went\\gehen\\x"},
  };
  CDeFinder finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    std::string rest = c.rest;
    char head[] = "head";
    char* form = head;
    char* result = finder.GetSource(rest.data(), &form, c.keep);
    if (c.result == nullptr) {
      EXPECT_EQ(result, nullptr);
    } else {
      ASSERT_NE(result, nullptr);
      EXPECT_STREQ(result, c.result);
    }
    EXPECT_STREQ(form, c.form);
    EXPECT_STREQ(rest.c_str(), c.rest_after);
  }
}

// CDeFinder replaces the accented bytes and returns how many it replaced: two in the second case.
// The language-neutral CFinder copies unchanged and returns 0.
TEST(FinderEntry, ConvertAccent) {
  CDeFinder de;
  CFinder base(nullptr);
  struct Case {
    const char* in;
    const char* de_out;
    int16_t de_count;
  } cases[] = {
      {"caf\x82", "cafe", 1},
      {"\x82t\x82", "ete", 2},
      {"", "", 0},
      {"plain", "plain", 0},
  };
  for (const Case& c : cases) {
    char out[32];
    EXPECT_EQ(de.ConvertAccent(c.in, out), c.de_count) << c.in;
    EXPECT_STREQ(out, c.de_out);
    EXPECT_EQ(base.ConvertAccent(c.in, out), 0);
    EXPECT_STREQ(out, c.in);
  }
  char out[4] = "x";
  // A null input gives empty output.
  EXPECT_EQ(base.ConvertAccent(nullptr, out), 0);
  EXPECT_STREQ(out, "");
}

// With transliteration off, the text after '=' is copied. With it on, text starting with a
// non-Latin byte or a digit is still copied. Other text is replaced by the source word
// transliterated, so "=Foo" yields "Boris" transliterated rather than "Foo".
TEST(FinderEntry, XLiterate) {
  struct Case {
    const char* text;
    bool on;
    const char* out;  // null: the source transliterated
  } cases[] = {
      {"=Foo", false, "Foo"},
      {"=", false, ""},
      {"=\xAC\xA8\xE0", true, "\xAC\xA8\xE0"},  // Russian text is copied
      {"=7up", true, "7up"},
      {"=Foo", true, nullptr},
      {"=", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FinderEnv env;
    env.settings()->SetTranslitEntries(c.on ? 1 : 0);
    ASSERT_TRUE(env.Open());
    std::string text = c.text;
    char source[] = "Boris";
    char out[kTbufSize] = "unchanged";
    env.finder.XLiterate(text.data(), out, source);
    if (c.out != nullptr) {
      EXPECT_STREQ(out, c.out);
    } else {
      char expected[kTbufSize] = "";
      // The expected text is built with the same xliterate call and the same buffer size.
      xliterate(expected, source, 1, sizeof expected);
      EXPECT_STREQ(out, expected);
      EXPECT_GT(std::strlen(out), 0u);
    }
  }
  CDeFinder finder;
  char not_handled[] = "Foo";
  char out[kTbufSize] = "unchanged";
  // Text that has no '=' leaves the output untouched.
  finder.XLiterate(not_handled, out, not_handled);
  EXPECT_STREQ(out, "unchanged");
  // The language-neutral finder always copies.
  CFinder base(nullptr);
  char text[] = "=Foo";
  base.XLiterate(text, out, text);
  EXPECT_STREQ(out, "Foo");
}

// The class letter sets the class, the first code byte and the features. For example, 'F' becomes
// 'E' with labelcode 'n', 'h' and 'v' become 'V', 'n' becomes 'N' with N = 1, and 'z' becomes 'Z'.
// T is 1 for 'V' only after an 'E'. Reading some text sets state 3. Empty text leaves state 0, and
// so does "=Foo", which sets marker '='.
TEST(FinderEntry, ClassLetterSetsFeatures) {
  struct Case {
    unsigned char cls;
    unsigned char prevclass;
    const char* rest;
    unsigned char wclass;
    uint8_t C, T, P, N;
    unsigned char epos;
    uint8_t marker, labelcode, state;
    const char* tbuf;
  } cases[] = {
      {'#', 0, " #lit", '#', 0, 0, 3, 0, 0, 0, 0, 0, "lit"},
      {'E', 0, " x", 'E', 8, 1, 0, 0, 'V', 0, 0, 3, "x"},
      {'F', 0, " x", 'E', 8, 1, 0, 0, 'V', 0, 'n', 3, "x"},
      {'h', 0, " x", 'V', 8, 1, 0, 0, 'V', 0, 0, 3, "x"},
      {'V', 'E', " x", 'V', 8, 1, 0, 0, 'V', 0, 0, 3, "x"},
      {'V', 0, " x", 'V', 8, 0, 0, 0, 'V', 0, 0, 3, "x"},
      {'S', 0, " x", 'S', 0, 0, 3, 0, 0, 0, 0, 3, "x"},
      {'U', 0, " x", 'U', 8, 0, 3, 0, 0, 0, 0, 3, "x"},
      {'X', 0, " x", 'X', 0, 0, 0, 0, 0, 0, 0, 3, "x"},
      {'Y', 0, " x", 'Y', 8, 0, 0, 0, 0, 0, 0, 3, "x"},
      {'a', 0, " x", 'a', 0, 0, 0, 0, 0, 'a', 0, 3, "x"},
      {'n', 0, " x", 'N', 0, 0, 0, 1, 0, 0, 0, 3, "x"},
      {'v', 0, " x", 'V', 8, 0, 3, 0, 'V', 0, 0, 3, "x"},
      {'y', 0, " x", 'y', 2, 0, 0, 0, 0, 0, 0, 3, "x"},
      {'z', 0, " x", 'Z', 8, 0, 3, 1, 'V', 0, 0, 3, "x"},
      {0xEA, 0, " x", 0xEA, 8, 1, 0, 0, 0, 0, 0, 3, "x"},
      {'N', 0, "", 'N', 0, 0, 0, 0, 0, 0, 0, 0, ""},
      {'N', 0, "=Foo", 'N', 0, 0, 0, 0, 0, '=', 0, 0, "Foo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.cls)) + c.rest);
    CDeFinder finder;
    Record w;
    w->prevclass = c.prevclass;
    std::string rest = c.rest;
    finder.GetGram(rest.data(), w.w, c.cls, 0);
    EXPECT_EQ(w->wclass, c.wclass);
    EXPECT_EQ(static_cast<unsigned char>(w->codestr[0]), c.wclass);
    EXPECT_EQ(w->C, c.C);
    EXPECT_EQ(w->T, c.T);
    EXPECT_EQ(w->P, c.P);
    EXPECT_EQ(w->N, c.N);
    EXPECT_EQ(w->epos, c.epos);
    EXPECT_EQ(w->marker, c.marker);
    EXPECT_EQ(w->labelcode, c.labelcode);
    EXPECT_EQ(w->state, c.state);
    EXPECT_STREQ(w->tbuf, c.tbuf);
  }
}

TEST(FinderEntry, GrammarCodesAndRepeatedReading) {
  CDeFinder finder;
  {
    Record w;
    std::string rest = "[M]man";
    // A bracketed code sets bit 0x1 of egram[1], and GetGram returns the text after it.
    char* after = finder.GetGram(rest.data(), w.w, 'N', 0);
    EXPECT_STREQ(after, "man");
    EXPECT_EQ(w->egram[1] & 0x1, 0x1u);
    EXPECT_STREQ(w->tbuf, "man");
    EXPECT_EQ(w->wclass, 'N');
    EXPECT_EQ(w->state, 3);
  }
  {
    // Reading again changes neither class nor the features of the class letter.
    Record w;
    w->wclass = 'A';
    std::string rest = " x";
    finder.GetGram(rest.data(), w.w, 'V', 1);
    EXPECT_EQ(w->wclass, 'A');
    EXPECT_EQ(w->C, 0);
    EXPECT_STREQ(w->tbuf, " x");  // no extension code is read on the second reading
  }
  {
    // A translation from a combination keeps its marker; transliteration is left to it.
    Record w;
    w->marker = 'w';
    std::string rest = "=Foo";
    finder.GetGram(rest.data(), w.w, 'N', 0);
    // The marker 'w' is replaced by '=', and tbuf stays empty with state 0.
    EXPECT_EQ(w->marker, '=');
    EXPECT_STREQ(w->tbuf, "");
    EXPECT_EQ(w->state, 0);
  }
  {
    Record w;
    w->marker = '\'';
    std::string rest = "=Foo";
    finder.GetGram(rest.data(), w.w, 'N', 0);
    // A marker of '\'' is kept as it is.
    EXPECT_EQ(w->marker, '\'');
  }
}

// When reading again, the rest is appended only if tbuf is empty or holds a ';', with one leading
// ';' of the rest dropped. So "a" + "b" stays "a", while "a;" + ";b" gives "a;b".
TEST(FinderEntry, LanguageNeutralGrammarAppendsAfterASemicolon) {
  CFinder finder(nullptr);
  struct Case {
    const char* tbuf;
    const char* rest;
    const char* after;
  } cases[] = {
      {"", " x", " x"}, {"a;", "b", "a;b"},           {"a;", ";b", "a;b"},
      {"a", "b", "a"},  {"aW/b;Nc", "d", "aW/b;Ncd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tbuf);
    Record w;
    w->state = 3;
    std::strcpy(w->tbuf, c.tbuf);
    std::string rest = c.rest;
    finder.GetGram(rest.data(), w.w, 'N', 1);
    EXPECT_STREQ(w->tbuf, c.after);
  }
  Record w;
  w->prevclass = 'U';
  std::string rest = "=x";
  finder.GetGram(rest.data(), w.w, 'v', 1);
  // With a previous 'U', the class letter 'v' yields class 'U'.
  EXPECT_EQ(w->wclass, 'U');
  EXPECT_EQ(w->marker, '=');
  EXPECT_STREQ(w->tbuf, "x");
}

}  // namespace
