/*
 * Checks how ParseDicRules applies the context rules that a dictionary word carries. add_rules
 * hangs (pattern, text) pairs on word 1 of a built sentence, and ParseDicRules matches each
 * pattern starting at the word that follows it. The tests then read the word's class, translation,
 * markers and labels. As these tests write it, a rule text is a class byte, a translation up to
 * the first backslash, context codes up to the second, a selector byte, and after another
 * backslash a dictionary word. After every run, no word may still hold rules. The last tests load
 * a small class dictionary so that a named word can supply its translation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dict/dicsys.h"
#include "dict/dict_fixture.h"
#include "parser/parser.h"
#include "parser/sentence_builder.h"

namespace {

// Gives word w context rules: (pattern, rule text) pairs.
void add_rules(in_word* w, const std::vector<std::pair<std::string, std::string>>& rules) {
  // Room for 30 rules, zeroed first. strncpy below copies at most size-1 bytes, so a pattern or
  // text that is cut short still ends in a zero. Callers pass at most 30 pairs. The block goes to
  // the word, and expect_no_rules checks that ParseDicRules leaves the pointer null.
  w->rules = static_cast<context_rule*>(sl_misc_calloc(30, sizeof(context_rule)));
  for (const auto& [pattern, text] : rules) {
    context_rule& r = w->rules[w->nrules++];
    std::strncpy(r.pattern, pattern.c_str(), sizeof r.pattern - 1);
    std::strncpy(r.text, text.c_str(), sizeof r.text - 1);
  }
}

// Every word of the sentence is rid of its rules.
void expect_no_rules(const TestSentence& s) {
  for (in_word* w = first_word(&s.q); w; w = next_word(w)) {
    // This is checked after every run, including runs where no rule applied or where the word
    // tried no rules at all.
    EXPECT_EQ(w->rules, nullptr);
    EXPECT_EQ(w->nrules, 0);
  }
}

TEST(ParseDicRules, EarliestEndingRuleWins) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rules;
    uint8_t want;
  };
  // Patterns start at word 2, the A after the key. In the first case "AB" ends at word 3 and
  // "ABCD" at word 5, so Y wins though it is listed second. In the second case both end at B, so
  // the first listed wins. The C++ "X\\\\" is the text X\\: class X with empty translation and
  // codes.
  const Case cases[] = {
      {"the shorter match", {{"ABCD", "X\\\\"}, {"AB", "Y\\\\"}}, 'Y'},
      {"the first on ties", {{"AB", "X\\\\"}, {"A<$>B", "Y\\\\"}}, 'X'},
      {"a rule that does not match", {{"AZ", "X\\\\"}, {"ABC", "Y\\\\"}}, 'Y'},
      {"no rule matches", {{"AZ", "X\\\\"}}, 'N'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h("* N:key A B C D E *");
    add_rules(h.s.word(1), c.rules);
    h.p.ParseDicRules();
    EXPECT_EQ(h.s.word(1)->wclass, c.want);
    // The main class array must follow the word's new class, not only the word itself.
    EXPECT_EQ(static_cast<uint8_t>(h.p.classes[1]), c.want);
    expect_no_rules(h.s);
  }
}

struct SelectorCase {
  const char* name;
  const char* sentence;  // the dictionary word is word 1; the rule's pattern is "[NP]"
  char selector;
  bool applies;
};

TEST(ParseDicRules, Selectors) {
  const SelectorCase cases[] = {
      {"2: a plural last word", "* N:key N:dogs=n *", '2', true},
      {"2: a singular one", "* N:key N:dog *", '2', false},
      {"3: a J word", "* J:key N:dog *", '3', true},
      {"3: another", "* N:key N:dog *", '3', false},
      {"a: a preposition last", "* N:key P:to *", 'a', true},
      {"a: a noun last", "* N:key N:dog *", 'a', false},
      {"b: a noun last", "* N:key N:dog *", 'b', true},
      {"b: a preposition last", "* N:key P:to *", 'b', false},
      {"e: the sentence ends there", "* N:key N:dog *", 'e', true},
      {"e: it goes on", "* N:key N:dog V *", 'e', false},
      {"t: a noun last", "* N:key N:dog *", 't', true},
      {"t: a preposition last", "* N:key P:to *", 't', false},
      {"s: a preposition last", "* N:key P:to *", 's', true},
      {"s: a noun last", "* N:key N:dog *", 's', false},
      {"w: plain words", "* N:key N:dog *", 'w', true},
      {"other selectors set no condition", "* N:key N:dog *", 'x', true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h(c.sentence);
    in_word* last = h.s.word(2);
    // The "=n" of "dogs=n" lands in tbuf; here it is turned into the plural bit N, which selector
    // 2 reads.
    if (std::strcmp(last->tbuf, "n") == 0) last->N = 1;
    // For selector 'e' this builds X\\e\: class X, empty translation and codes, then the selector
    // byte.
    const std::string text = std::string("X\\\\") + c.selector + "\\";
    add_rules(h.s.word(1), {{"[NP]", text}});
    // A selector that turns the rule down leaves the class the key already had.
    const uint8_t before = h.s.word(1)->wclass;
    h.p.ParseDicRules();
    EXPECT_EQ(h.s.word(1)->wclass, c.applies ? 'X' : before);
    expect_no_rules(h.s);
  }
}

TEST(ParseDicRules, SelectorSideEffects) {
  {
    ParserOn<CDeEnParser> h("* N:key P:to *");
    // With the preposition last, selector s on a rule of class ? gives the key class A and label
    // 0xAF.
    add_rules(h.s.word(1), {{"[NP]", "?\\\\s"}});
    h.p.ParseDicRules();
    EXPECT_EQ(h.s.word(1)->wclass, 'A');
    EXPECT_EQ(h.s.word(1)->labelcode, 0xAF);
  }
  {
    ParserOn<CDeEnParser> h("* N:key N:dog N:cat *");
    in_word* key = h.s.word(1);
    key->state = 3;
    // "N" ends at word 2 and "NN" at word 3, so the N rule with selector c wins and M becomes 2.
    // The f of the losing rule would reset state, as the next block shows, so state staying 3
    // proves it did not run.
    add_rules(key, {{"N", "?\\\\c"}, {"NN", "?\\\\f"}});
    h.p.ParseDicRules();
    EXPECT_EQ(key->M, 0x2);
    EXPECT_EQ(key->state, 3);  // only the winning rule's selector acts
  }
  {
    ParserOn<CDeEnParser> h("* N:key N:dog *");
    in_word* key = h.s.word(1);
    key->state = 3;
    // Selector f clears state: 3 becomes 0.
    add_rules(key, {{"N", "?\\\\f"}});
    h.p.ParseDicRules();
    EXPECT_EQ(key->state, 0);
  }
  const struct {
    uint8_t last_N;
    uint8_t marker;
    uint8_t want;
  } labels[] = {{0, 0, 0x8D}, {1, 0, 0x8A}, {1, 'x', 0x8A}, {0, 'w', 0}};
  for (const auto& l : labels) {
    ParserOn<CDeEnParser> h("* N:key N:dog *");
    h.s.word(2)->N = l.last_N;
    h.s.word(1)->marker = l.marker;
    add_rules(h.s.word(1), {{"N", "?\\\\n"}});
    h.p.ParseDicRules();
    EXPECT_EQ(h.s.word(1)->labelcode, l.want);
  }
}

TEST(ParseDicRules, WSelectorLooksAtTranslationMarkers) {
  const struct {
    uint8_t word_marker, last_marker;
    bool bit6;
    bool applies;
  } cases[] = {
      {'w', 0, false, false}, {0, 'w', false, false}, {0, 'w', true, true}, {0, 0, false, true}};
  for (const auto& c : cases) {
    ParserOn<CDeEnParser> h("* N:key N:dog *");
    h.s.word(1)->marker = c.word_marker;
    h.s.word(2)->marker = c.last_marker;
    if (c.bit6) h.s.word(2)->egram[4] |= 1u << 6;
    add_rules(h.s.word(1), {{"N", "X\\\\w"}});
    h.p.ParseDicRules();
    EXPECT_EQ(h.s.word(1)->wclass, c.applies ? 'X' : 'N');
  }
}

TEST(ParseDicRules, ClassTranslationContextCodesAndMarkers) {
  ParserOn<CDeEnParser> h("* V:take P:in N:care *");
  in_word* take = h.s.word(1);
  add_rules(take, {{"[P]", "Vlook after\\ \\"}});
  EXPECT_EQ(h.p.ParseDicRules(), 1);  // the context codes blanked the preposition
  EXPECT_EQ(take->wclass, 'V');
  // Both class and prevclass take the rule's class V.
  EXPECT_EQ(take->prevclass, 'V');
  EXPECT_STREQ(take->transl, "look after");
  EXPECT_EQ(h.p.changed, 1);
  // The preposition ends a pattern that closes with ']': it is marked as taken, and so gets
  // no translation marker.
  EXPECT_TRUE(h.s.word(2)->egram[4] & (1u << 6));
  EXPECT_EQ(h.s.word(2)->marker, 0);
  // After the rebuild the blanked preposition is gone: *VPN* becomes *VN*.
  h.p.BuildMainArray();
  EXPECT_EQ(h.s.classes(), "*VN*");
}

TEST(ParseDicRules, PrepositionsGetTheTranslationMarker) {
  {
    ParserOn<CDeEnParser> h("* N:key P:to *");
    add_rules(h.s.word(1), {{"P", "?\\\\"}});
    h.p.ParseDicRules();
    // A rule whose pattern ends on a P marks that preposition w.
    EXPECT_EQ(h.s.word(2)->marker, 'w');
  }
  {
    ParserOn<CDeEnParser> h("* N:key N:dog *");
    add_rules(h.s.word(1), {{"N", "P\\\\"}});
    h.p.ParseDicRules();
    // A rule that gives the key class P marks the key itself w.
    EXPECT_EQ(h.s.word(1)->marker, 'w');
  }
}

TEST(ParseDicRules, BlankClassDropsTheWord) {
  ParserOn<CDeEnParser> h("* N:key N:dog *");
  // A blank class byte blanks the key. ParseDicRules returns 1, and after the rebuild *NN* reads
  // *N*.
  add_rules(h.s.word(1), {{"N", " \\\\"}});
  EXPECT_EQ(h.p.ParseDicRules(), 1);
  h.p.BuildMainArray();
  EXPECT_EQ(h.s.classes(), "*N*");
}

TEST(ParseDicRules, WordsThatTryNoRules) {
  const struct {
    const char* name;
    void (*setup)(in_word*);
  } cases[] = {
      {"a delimiter", [](in_word* w) { w->kind = 'D'; }},
      {"a combined word", [](in_word* w) { w->marker = 'W'; }},
      {"a word of class g", [](in_word* w) { w->wclass = 'g'; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParserOn<CDeEnParser> h("* N:key N:dog *");
    in_word* key = h.s.word(1);
    add_rules(key, {{"N", "X\\\\"}});
    // The setup runs after the rules are added and before the array is rebuilt, so the main array
    // sees class g in the third case.
    c.setup(key);
    h.p.BuildMainArray();
    const uint8_t before = key->wclass;
    // None of these words tries its rules, yet the rules are still taken away from each of them.
    EXPECT_EQ(h.p.ParseDicRules(), 0);
    EXPECT_EQ(key->wclass, before);
    expect_no_rules(h.s);
  }
}

TEST(ParseDicRules, MalformedRuleTexts) {
  const struct {
    const char* text;
    uint8_t want;
  } cases[] = {{"X", 'X'}, {"X\\", 'X'}, {"", 'N'}, {"X\\\\2", 'N'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ParserOn<CDeEnParser> h("* N:key N:dog *");
    add_rules(h.s.word(1), {{"N", c.text}});
    h.p.ParseDicRules();
    EXPECT_EQ(h.s.word(1)->wclass, c.want);
  }
}

// A rule that names a dictionary word takes the translation from the class dictionaries.
class DicRulesWithDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    // The boat entry has a bracketed part before its translation; the vessel entry has none.
    const std::string path =
        dict_test::build_dic(dir_, "cls.dic", {"boat*N[M]ship", "vessel*Nhull"}, "-k C");
    // Each test below hands this system to the parser through dicsys.
    system_ = CreateDictionarySystem(1, "ENRU");
    ASSERT_NE(system_, nullptr);
    ASSERT_NE(dic_load(system_, 1, path.c_str(), 0), nullptr);
  }
  void TearDown() override { DestroyDictionarySystem(system_); }

  dict_test::TempDir dir_;
  DictionarySystem* system_ = nullptr;
};

TEST_F(DicRulesWithDictionary, GrammarLineGivesTheTranslation) {
  ParserOn<CDeEnParser> h("* N:craft=old V *");
  h.p.dicsys = system_;
  in_word* w = h.s.word(1);
  add_rules(w, {{"V", "N\\\\ \\boat"}});
  h.p.ParseDicRules();
  EXPECT_EQ(w->wclass, 'N');
  EXPECT_STREQ(w->lower, "boat");
  // The translation is copied into the word's own buffer, and transl points at it.
  EXPECT_EQ(w->transl, w->tbuf);
  EXPECT_STREQ(w->transl, "ship");
}

TEST_F(DicRulesWithDictionary, PlainLineLeavesTheTranslationEmpty) {
  ParserOn<CDeEnParser> h("* N:craft=old V *");
  h.p.dicsys = system_;
  in_word* w = h.s.word(1);
  add_rules(w, {{"V", "N\\\\ \\vessel"}});
  h.p.ParseDicRules();
  // The vessel entry has no bracketed part, so transl ends up empty rather than keeping "old".
  EXPECT_STREQ(w->transl, "");
}

TEST_F(DicRulesWithDictionary, TextInTheCodesWinsOverTheLine) {
  ParserOn<CDeEnParser> h("* N:craft=old V *");
  h.p.dicsys = system_;
  in_word* w = h.s.word(1);
  add_rules(w, {{"V", "Nraft\\\\ \\boat"}});
  h.p.ParseDicRules();
  // A translation written in the rule text is used before the dictionary's "ship".
  EXPECT_STREQ(w->transl, "raft");
}

TEST_F(DicRulesWithDictionary, UnknownWordKeepsTheTranslation) {
  ParserOn<CDeEnParser> h("* N:craft=old V *");
  h.p.dicsys = system_;
  in_word* w = h.s.word(1);
  add_rules(w, {{"V", "N\\\\ \\canoe"}});
  h.p.ParseDicRules();
  // The word takes the new lower form even though the dictionary does not know it, while transl
  // keeps "old" from the sentence.
  EXPECT_STREQ(w->lower, "canoe");
  EXPECT_STREQ(w->transl, "old");
}

}  // namespace
