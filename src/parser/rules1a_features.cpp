// Cases of the first table that copy or set the feature bytes of words (number, tense and the
// other features the English word forms read) and mostly fall through to the row's codes.

#include "parser/rules1.h"

namespace sl::parser {
namespace {

// Only a plural is taken from the ending: a word without it keeps the number the dictionary
// gave it ("media", "children").
RuleStep number_after_adjective(const CaseWords& c) {  // 48
  if (looks_plural(c.last)) c.last->N = 1;
  return c.rebuilt();
}

RuleStep hyphen_accent(const CaseWords& c) {  // 56
  // Any one of these keeps the match: a last word marked '/', a first word classed '#' not marked
  // 'w', or a following H or '#' word. A kept match skips to two past the first word, while any
  // other goes to the row's codes.
  const bool keep = (c.last && c.last->marker == '/') ||
                    (is(c.first, '#') && c.first->marker != 'w') || is(c.after, 'H') ||
                    is(c.after, '#');
  return keep ? c.at_first_plus(2) : c.codes();
}

RuleStep pass_through_word(const CaseWords& c) {  // 60
  // A missing first word, or one marked 'w', skips the codes and goes on with next().
  if (!c.first || c.first->marker == 'w') return c.next();
  c.first->state = 0;
  return c.codes();
}

RuleStep pass_through_middle(const CaseWords& c) {  // 61
  if (c.penult) c.penult->state = 0;
  return c.codes();
}

RuleStep pass_through_last(const CaseWords& c) {  // 62
  if (c.last) {
    c.last->state = 0;
    c.last->marker = '=';
  }
  return c.codes();
}

RuleStep plural_after_noun(const CaseWords& c) {  // 76
  if (looks_plural(c.last)) c.last->N = 1;
  return c.rebuilt();
}

RuleStep plural_pair(const CaseWords& c) {  // 101
  // Both words are made plural unconditionally, whatever their endings.
  if (c.last) c.last->N = 1;
  if (c.first) c.first->N = 1;
  return c.codes();
}

RuleStep label_after_general(const CaseWords& c) {  // 105
  if (c.qnext) c.qnext->labelcode = 0x84;
  return c.next();
}

// Endings of past participles that look like other words.
bool past_participle_ending(const in_word* w) {
  static constexpr const char* kEndings[] = {"kt", "et", "sht", "tet", "rt", "gt", "nt"};
  for (const char* e : kEndings) {
    if (text_ends(w, e)) return true;
  }
  // For example, a word ending in "lt" counts as a participle unless it carries both g3.14 and
  // g3.15.
  return text_ends(w, "lt") && !(has_egram(w, 3, 14) && has_egram(w, 3, 15));
}

RuleStep participle_by_ending(const CaseWords& c) {  // 106
  if (past_participle_ending(c.last)) c.last->T = 1;
  return c.rebuilt();
}

RuleStep plural_before_are(const CaseWords& c) {  // 107
  if (looks_plural(c.first)) c.first->N = 1;
  return c.rebuilt();
}

RuleStep plural_object(const CaseWords& c) {  // 112
  if (c.first && c.last && (c.first->N == 1 || has_egram(c.first, 1, 7))) {
    c.last->N = 1;
    c.rebuild();
  }
  return c.next();
}

RuleStep be_before_participle(const CaseWords& c) {  // 115
  in_word* l = c.last;
  if (!l || !c.first) return c.next();
  // Two paths. After a noun, with a last word not G and a first word with g4.10, the words become
  // U and V with Tf set. Otherwise the last word takes T=2 and the auxiliary's person, then either
  // Tf (when not G and with g2.1) or M bit 3 with formcode F.
  if (is(c.before, 'N') && !is(l, 'G') && has_egram(c.first, 4, 10)) {
    to(c.first, 'U');
    to(l, 'V');
    l->Tf = 1;
    return c.rebuilt();
  }
  l->T = 2;
  l->P = c.first->P;
  if (!is(l, 'G') && has_egram(l, 2, 1)) {
    l->Tf = 1;
  } else {
    l->M |= 1u << 3;
    l->formcode = 'F';
  }
  return c.codes();
}

RuleStep features_of_auxiliary(const CaseWords& c) {  // 117
  if (!c.first || !c.last) return c.codes();
  // Bit 0 of M is set, and number, tense and person are copied from the auxiliary.
  c.last->M |= 1u << 0;
  c.last->N = c.first->N;
  c.last->T = c.first->T;
  c.last->P = c.first->P;
  return c.codes();
}

RuleStep verb_after_auxiliary(const CaseWords& c) {  // 118
  if (!c.first || !c.last) return c.next();
  to(c.last, 'V');
  // With semantic bit 6 on the first word, only Tf is set. No features are copied, and no rebuild
  // follows.
  if (has_sem(c.first, 6)) {
    c.last->Tf = 1;
    return c.next();
  }
  c.last->N = c.first->N;
  c.last->T = c.first->T;
  c.last->P = c.first->P;
  set_egram(c.last, 3, 28);
  return c.rebuilt();
}

RuleStep verb_after_modal(const CaseWords& c) {  // 120
  in_word* l = c.last;
  // Only a last word with number 0 is changed. A word classed P gets C=8 before becoming V, and
  // the marker is set to 'p' only when the copied person is nonzero.
  if (l && c.first && l->N == 0) {
    l->T = c.first->T;
    l->P = c.first->P;
    if (is(l, 'P')) l->C = 8;
    to(l, 'V');
    if (l->P != 0) l->marker = 'p';
    c.rebuild();
  }
  return c.next();
}

RuleStep possessive_word(const CaseWords& c) {  // 123
  // Only the word after the first, through next_word, is tested for the "'s" ending.
  if (text_ends(c.qnext, "'s")) to(c.qnext, 'A');
  return c.rebuilt();
}

constexpr CaseEntry kCases[] = {
    {48, number_after_adjective}, {56, hyphen_accent},         {60, pass_through_word},
    {61, pass_through_middle},    {62, pass_through_last},     {76, plural_after_noun},
    {101, plural_pair},           {105, label_after_general},  {106, participle_by_ending},
    {107, plural_before_are},     {112, plural_object},        {115, be_before_participle},
    {117, features_of_auxiliary}, {118, verb_after_auxiliary}, {120, verb_after_modal},
    {123, possessive_word},
};

}  // namespace

CaseList rules1a_feature_cases() { return kCases; }

}  // namespace sl::parser
