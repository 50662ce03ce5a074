// The first rule pass of the English parser: its three tables and their hand-written cases.
//
// A case sees the words of one match by name (first, second, last, penult, the word after and
// before the match, and the words that follow first in the sentence queue), tests their grammar
// and semantic bits, texts and features, writes classes straight into the records and answers
// the rule loop with a RuleStep. A case that writes a class rebuilds the array itself (`rebuild`)
// unless it is one of the few that leave that to a later rebuild.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "parser/case_words.h"
#include "parser/parser.h"
#include "parser/rule_loop.h"

extern const parse_rule rules1a[];
extern const parse_rule rules1b[];
extern const parse_rule rules1c[];

inline constexpr int kRules1aRows = 720;
inline constexpr int kRules1bRows = 237;
inline constexpr int kRules1cRows = 103;

namespace sl::parser {

// The words of one match. Names outside the array (a match at its end has no word after it)
// and missing queue successors are null; every helper below takes a null word as failing its
// test and changes nothing on it.
struct CaseWords {
  explicit CaseWords(const RuleMatch& m);

  CParser& p;
  const parse_rule& rule;
  int i;  // entry of the first matched word
  int m;  // entry of the last matched word
  in_word* first;
  in_word* second;
  in_word* third;
  in_word* last;
  in_word* penult;  // entry m - 1
  in_word* after;   // entry m + 1
  in_word* before;  // entry i - 1
  in_word* qnext;   // first's successor in the sentence queue
  in_word* qnext2;  // qnext's successor

  in_word* at(int k) const { return (k >= 0 && k < p.count) ? p.words[k] : nullptr; }
  // W = first word of class c from entry k towards the last word; the last word when none.
  in_word* first_of(uint8_t c, int k) const { return at(first_at(c, k)); }
  // The entry of that word.
  int first_at(uint8_t c, int k) const;
  // Rebuilds the main array from the sentence queue (words of blank class are dropped).
  void rebuild() const { p.BuildMainArray(); }
  bool question() const { return p.mode == '?'; }
  // The parse mode of a sentence that ended at a line end or with nothing (blank).
  bool line_mode() const { return p.mode == 10 || p.mode == 32; }

  RuleStep next() const { return RuleStep::after_last(); }
  RuleStep rebuilt() const {
    rebuild();
    return RuleStep::after_last();
  }
  RuleStep codes() const { return RuleStep::codes(); }
  RuleStep at_first_plus(int k) const { return RuleStep::at(i + k); }
};

// ---- First-pass words -----------------------------------------------------------------------

// The class of unknown words, which the generator passes through untranslated.
inline constexpr uint8_t kUnknownClass = 0x89;
// A capitalised word taken for a name: passed through, nothing found.
inline void mark_name(in_word* w) {
  if (!w) return;
  w->wclass = kUnknownClass;
  w->state = 0;
  w->P = 3;
}
inline uint8_t number_of(const in_word* w) { return w ? w->N : 0; }

// The class the word's translation text offers first: 'A' or 'N', or 0 for neither.
uint8_t offered_class(const in_word* w);
// The word's source text is one of the texts of a list.
bool text_in(const in_word* w, std::span<const char* const> list);
// Character k of the source text is an ASCII capital (or small) letter.
bool upper_at(const in_word* w, int k);
bool lower_at(const in_word* w, int k);
// Character k of the source text is a capital that may mark a name: not in a sentence written in
// capitals throughout (a heading such as "NO IMPLIED WARRANTIES"), where every word has them.
bool name_capital_at(const CaseWords& c, const in_word* w, int k);

// ---- Dispatch -----------------------------------------------------------------------------

using CaseFn = RuleStep (*)(const CaseWords& c);
struct CaseEntry {
  uint8_t number;
  CaseFn run;
};
using CaseList = std::span<const CaseEntry>;

// The cases of the first table, by family.
CaseList rules1a_class_cases();
CaseList rules1a_name_cases();
CaseList rules1a_preposition_cases();
CaseList rules1a_search_cases();
CaseList rules1a_feature_cases();
CaseList rules1a_text_cases();
CaseList rules1a_verb_cases();
CaseList rules1a_move_cases();
// The cases of the second and third tables.
CaseList rules1b_word_cases();
CaseList rules1b_feature_cases();
CaseList rules1c_cases();

// The case switches the rule loop calls: the case of the rule's action number, or no case.
RuleStep rules1a_case(const RuleMatch& m);
RuleStep rules1b_case(const RuleMatch& m);
RuleStep rules1c_case(const RuleMatch& m);

// Whether a table's case switch has a case of that number (for the checks of table shape).
bool rules1a_has_case(uint8_t number);
bool rules1b_has_case(uint8_t number);
bool rules1c_has_case(uint8_t number);

}  // namespace sl::parser
