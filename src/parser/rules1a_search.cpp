// Cases of the first table that look for a word of one class inside the match and relabel it.
#include "parser/rules1.h"

namespace sl::parser {
namespace {

RuleStep noun_or_adjective_d(const CaseWords& c) {  // 4
  in_word* w = c.first_of('d', c.i);
  const bool last_plain = has_sem(c.last, 8) || (c.last && c.last->prevclass == 'I');
  const bool noun = has_egram(w, 4, 4) && (!has_egram(w, 5, 8) || (has_sem(w, 8) && last_plain));
  to(w, noun ? 'N' : 'A');
  return c.rebuilt();
}

// Words after a number up to a noun that counts: plain nouns are taken as nouns; a number that
// nothing counts is a plain number word.
RuleStep counted_nouns(const CaseWords& c) {  // 9
  bool counted = false;
  for (int k = c.i + 1; k < c.m; ++k) {
    in_word* w = c.at(k);
    if (!w || is(w, '*')) break;
    if (!is(w, 'Z') && !is(w, 'N')) continue;
    if (w->N != 0 || has_sem(w, 31)) {
      counted = true;
      break;
    }
    if (is(w, 'Z')) to(w, 'N');
  }
  if (is(c.first, 'H') && !counted) to(c.first, 'I');
  return c.rebuilt();
}

RuleStep first_z_noun(const CaseWords& c) {  // 27
  to(c.first_of('Z', c.i), 'N');
  return c.rebuilt();
}

// The hyphen or slash between the nouns stays in the sentence, so the last noun takes no "-" in
// front as well.
RuleStep hyphenated_pair(const CaseWords& c) {  // 33
  in_word* w = c.first_of('N', c.i);
  if (has_sem(w, 30) && has_sem(c.last, 30)) {
    to(w, 'a');
    c.last->labelcode = '1';
    c.rebuild();
  }
  return c.at_first_plus(2);
}

uint8_t noun_if_marked(const in_word* w) { return has_egram(w, 4, 4) ? 'N' : 'A'; }

// Acts once a sentence: the scan of its rule stops here.
RuleStep gerund_before_verb(const CaseWords& c) {  // 37
  if (c.m < 7) to(c.penult, noun_if_marked(c.penult));
  if (c.i > 1 && c.i < 10) {
    for (int k = 1; k < c.m; ++k) {
      in_word* w = c.at(k);
      if (!w || is(w, '*')) break;
      if (is(w, 'Z') && !is(c.at(k - 1), 'B')) to(w, noun_if_marked(w));
    }
    c.rebuild();
  }
  return RuleStep::stop_rule();
}

RuleStep conjunction_or_pronoun(const CaseWords& c) {  // 39
  in_word* w = c.first_of('Q', c.i);
  to(w, !c.question() && has_sem(w, 27) ? 'J' : 'L');
  return c.rebuilt();
}

RuleStep pronoun_after_preposition(const CaseWords& c) {  // 54
  if (c.first && c.first->marker == 'w') return c.at_first_plus(1);
  in_word* w = c.first_of('R', c.i);
  if (w && w->P == 1) {
    to(w, '#');
    w->state = 0;
  } else if (has_egram(w, 4, 8)) {
    to(w, 'M');
  }
  return c.rebuilt();
}

RuleStep verb_after_be(const CaseWords& c) {  // 116
  if (c.first && !has_egram(c.first, 2, 7) && c.last) {
    to(c.last, 'V');
    c.last->Tf = 1;
    c.last->T = 2;
    c.rebuild();
  }
  return c.next();
}

constexpr CaseEntry kCases[] = {
    {4, noun_or_adjective_d},        {9, counted_nouns},       {27, first_z_noun},
    {33, hyphenated_pair},           {37, gerund_before_verb}, {39, conjunction_or_pronoun},
    {54, pronoun_after_preposition}, {116, verb_after_be},
};

}  // namespace

CaseList rules1a_search_cases() { return kCases; }

}  // namespace sl::parser
