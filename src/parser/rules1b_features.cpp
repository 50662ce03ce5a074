// Cases of the second table of the first pass that set the features of verbs and their helpers
// (tense, person, number, form letters, flag bits), write translation texts and output
// prefixes, and mostly fall through to the row's codes, which then set the classes.
#include <cstring>

#include "parser/rules1.h"
#include "text/chrclass.h"

namespace sl::parser {
namespace {

// The tense, person and number of a verb form copied from the word that governs it.
void copy_person(const in_word* from, in_word* to_word) {
  // A null on either side is a no-op. Only T and P are copied; N stays as the target had it.
  if (!from || !to_word) return;
  to_word->T = from->T;
  to_word->P = from->P;
}

// A verb made of "have" or "be" and a form: grammar word 2 bits 24-29 hold the kind of form.
void mark_verb_form(in_word* w) {
  // Bit 4.17 set here is the same bit form_before_verb tests on c.first, so a word marked by one
  // case qualifies for that case later.
  set_egram(w, 4, 17);
  set_egram_field(w, 2, 24, 29, 4);
}

RuleStep have_and_participle(const CaseWords& c) {  // 1
  // Three things are needed: a nonzero tense on the first word, and both grammar bits 5.9 and 5.8
  // on the second. Otherwise nothing changes.
  if (c.first && c.first->T != 0 && has_egram(c.second, 5, 9) && has_egram(c.second, 5, 8)) {
    to(c.second, 'v');
    mark_verb_form(c.second);
    if (is(c.last, 'Z')) to(c.last, 'V');
    c.rebuild();
  }
  // Both branches go to next(), so this row's codes are never applied.
  return c.next();
}

RuleStep form_before_verb(const CaseWords& c) {  // 2
  if (has_egram(c.first, 4, 17)) {
    to(c.first, 'v');
    mark_verb_form(c.first);
    if (is(c.last, 'Z')) to(c.last, 'V');
    // After the last word is made a verb, bit 0 of its grammar word 2 is set, which
    // have_and_participle does not do.
    set_egram(c.last, 2, 0);
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_pronoun_object(const CaseWords& c) {  // 3
  const bool f = has_egram(c.first, 4, 13) || has_egram(c.first, 4, 14);
  const bool s = has_egram(c.second, 4, 13) || has_egram(c.second, 4, 14);
  if (f && s) {
    c.second->prevclass = 's';
    to(c.second, 's');
    to(c.penult, 'R');
    // The last word becomes Y when it is already of class 0xE9, and V otherwise.
    to(c.last, is(c.last, 0xE9) ? 'Y' : 'V');
    c.rebuild();
  }
  return c.next();
}

// The preposition "of" after a word whose entry asks for another preposition: the pair is
// marked, and "of" stays "of", as the source has it.
RuleStep of_after_governing_word(const CaseWords& c) {  // 4
  in_word* f = c.first;
  in_word* l = c.last;
  // Any missing word, a first word of another grammar class, a last word marked 'w', or a first
  // word with sem bit 8 leaves everything as it is.
  if (!f || !l || egram_class(f) != 0xA5 || l->marker == 'w' || has_sem(f, 8)) return c.next();
  l->Tf = 0;
  set_egram(l, 4, 6);
  // Bit 5.25 is tested before 5.29, so a word with both takes only the first branch. With neither
  // bit, only Tf and bit 4.6 of the last word change.
  if (has_egram(f, 5, 25)) {
    f->labelcode = 0x90;
    l->marker = 'P';
  } else if (has_egram(f, 5, 29)) {
    f->labelcode = 0x8F;
    l->C = ' ';
    l->marker = 'P';
  }
  return c.next();
}

RuleStep same_gender(const CaseWords& c) {  // 6
  // Gender is copied only when both bits 1.0 and 1.1 of the first word are set; a null last word
  // skips the copy.
  if (has_egram(c.first, 1, 0) && has_egram(c.first, 1, 1) && c.last) c.first->G = c.last->G;
  return c.next();
}

RuleStep codes_when_plural(const CaseWords& c) {  // 7
  // Any nonzero N on the last word applies the codes. A zero N or a missing word moves to the next
  // case.
  return c.last && c.last->N != 0 ? c.codes() : c.next();
}

RuleStep it_is_said(const CaseWords& c) {  // 10
  if (c.last) {
    c.last->M |= 1u << 0;
    c.last->T = 0;
    c.last->P = 3;
    c.last->marker = 'J';
  }
  return c.codes();
}

RuleStep months_or_years(const CaseWords& c) {  // 11
  if (transl_holds(c.last, 'A')) {
    if (c.qnext) c.qnext->N = 1;
    to(c.last, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep present_after_to(const CaseWords& c) {  // 12
  if (c.last) c.last->T = 0;
  return c.codes();
}

RuleStep have_form(const CaseWords& c) {  // 21
  in_word* l = c.last;
  if (!l) return c.codes();
  // This branch is tested before any feature is written, so a first word turned into 'U' leaves
  // the last word untouched.
  if (has_egram(c.first, 4, 10) && is(c.before, 'N') && !is(l, 'G')) {
    to(c.first, 'U');
    return c.rebuilt();
  }
  l->formcode = 'F';
  l->P = 3;
  // With bit 3.28, T becomes 0 and bits 0 and 3 of M are set. Otherwise Tf, H and V are all set to
  // 1 and T is left as it was.
  if (has_egram(l, 3, 28)) {
    l->T = 0;
    l->M |= (1u << 0) | (1u << 3);
  } else {
    l->Tf = l->H = l->V = 1;
  }
  return c.codes();
}

RuleStep like_after_verb(const CaseWords& c) {  // 22
  // The flags go on c.penult only when the first word has bit 2.7. The codes apply either way.
  if (has_egram(c.first, 2, 7) && c.penult) {
    c.penult->labelcode = 0xE5;
    c.penult->T = 1;
    c.penult->M |= 1u << 1;
    set_egram(c.penult, 4, 7);
    set_egram(c.penult, 4, 0);
    set_egram(c.penult, 4, 13);
  }
  return c.codes();
}

RuleStep perfect_form(const CaseWords& c) {  // 24
  if (c.last) {
    c.last->formcode = 'X';
    c.last->Tf = c.last->H = c.last->V = 1;
    c.last->M |= 1u << 1;
  }
  return c.codes();
}

RuleStep past_form(const CaseWords& c) {  // 25
  if (c.last) c.last->T = 1;
  // set_egram runs even when c.last is null; the T assignment above is the only step guarded here.
  set_egram(c.last, 3, 28);
  return c.codes();
}

RuleStep perfect_after_have(const CaseWords& c) {  // 26
  in_word* l = c.last;
  if (!l || !c.first) return c.codes();
  // The three branches are tried in order and each returns, so a word marked 4.17 never reaches
  // the 3.30 test.
  if (has_egram(l, 4, 17) && !is(next_word(l), 'P')) {
    to(l, 'v');
    l->Tf = l->T = l->N = 1;
    l->P = 3;
    c.rebuild();
    // This path skips the row's codes and moves one word on from the first.
    return c.at_first_plus(1);
  }
  if (has_egram(l, 3, 30)) {
    l->Tf = l->T = 1;
    l->P = c.first->P;
    return c.codes();
  }
  // Formcode 'X' depends on the first word's tense. The features set below apply whether T is 0 or
  // not.
  if (c.first->T != 0) l->formcode = 'X';
  l->Tf = l->H = l->V = 1;
  l->P = c.first->P;
  set_egram(l, 2, 3);
  set_egram(l, 2, 1);
  return c.codes();
}

RuleStep person_from_auxiliary(const CaseWords& c) {  // 27
  copy_person(c.first, c.last);
  return c.codes();
}

RuleStep person_across_pronoun(const CaseWords& c) {  // 28
  copy_person(c.first, c.last);
  return c.rebuilt();
}

RuleStep be_and_participle(const CaseWords& c) {  // 29
  if (c.last) {
    c.last->M |= (1u << 0) | (1u << 2);
    c.last->T = 0;
  }
  return c.codes();
}

RuleStep participle_after_comma(const CaseWords& c) {  // 31
  if (c.last) c.last->Tf = 1;
  return c.codes();
}

RuleStep of_unless_governed(const CaseWords& c) {  // 33
  return has_egram(c.first, 3, 25) ? c.next() : c.codes();
}

RuleStep third_person_verb(const CaseWords& c) {  // 35
  if (c.first) c.first->P = 3;
  if (c.last) c.last->Tf = 1;
  return c.codes();
}

RuleStep like_as_verb(const CaseWords& c) {  // 37
  if (c.last) c.last->C = 8;
  return c.codes();
}

RuleStep relative_object(const CaseWords& c) {  // 44
  if (c.last && c.last->marker == 'w') c.last->Tf = 1;
  return c.next();
}

RuleStep passive_form(const CaseWords& c) {  // 48
  in_word* l = c.last;
  if (!l) return c.codes();
  if (!has_egram(l, 2, 21)) {
    l->M |= 1u << 0;
    l->T = 0;
  } else {
    l->Tf = l->V = l->H = 1;
  }
  return c.codes();
}

RuleStep modal_after_pronoun(const CaseWords& c) {  // 53
  // A first word of class 'x' with bit 4.2 skips both updates below.
  if (is(c.first, 'x') && has_egram(c.first, 4, 2)) return c.next();
  if (c.last && is(c.first, 'x')) {
    c.last->T = 2;
    c.last->Tf = 1;
  }
  // Unlike the tense update, this needs a word before the match that is not 'Q'. It does not
  // depend on the first word's class.
  if (c.before && !is(c.before, 'Q') && c.last) {
    c.last->M |= 1u << 4;
    set_egram(c.last, 3, 26);
  }
  return c.rebuilt();
}

RuleStep codes_only(const CaseWords& c) {  // 54, 81, 112
  return c.codes();
}

RuleStep badly(const CaseWords& c) {  // 61
  if (c.first) c.first->labelcode = '1';
  return c.next();
}

// The lead buffer has the size of a translation buffer, so a lead cut from a translation always
// fits.
constexpr size_t kCutRoom = kTbufSize;

// The part of a translation before its first ASCII letter or ';' (a number or sign that the
// entry puts before its words).
void lead_of(const char* t, char (&out)[kCutRoom]) {
  size_t n = 0;
  while (t && t[n] && n + 1 < kCutRoom && !_isalpha(t[n]) && t[n] != ';') ++n;
  // A null translation copies nothing and gives an empty lead.
  std::memcpy(out, t ? t : "", n);
  out[n] = '\0';
}

// The lead of a word's translation, cut in the word itself, goes in front of `to_word`. A
// translation that begins with a letter has no lead: cutting it would lose the word, so it is
// left as it is. Returns whether there was a lead.
bool lead_in_front(in_word* from, in_word* to_word) {
  char lead[kCutRoom];
  lead_of(from->transl, lead);
  if (!lead[0]) return false;
  // The word's translation is cut to its lead first. So what is passed to prefix_add below is the
  // cut text, after a separating space.
  set_translation(from, lead);
  prefix_add(to_word, " ");
  prefix_add(to_word, from->transl);
  return true;
}

RuleStep determiner_sign(const CaseWords& c) {  // 62
  in_word* d = c.penult;
  if (!d || !c.last || d->prevclass == 'A' || has_egram(d, 4, 3) || d->labelcode != 0) {
    return c.next();
  }
  // The translation pointer is saved, then moved past the first 'D' so the lead is read from the
  // text after it.
  char* const transl = d->transl;
  if (d->transl) {
    if (char* at = std::strchr(d->transl, 'D')) d->transl = at + 1;
  }
  if (!lead_in_front(d, c.last)) {
    // With no lead, the saved pointer is restored so the word keeps its full translation.
    d->transl = transl;
    return c.next();
  }
  return c.rebuilt();
}

RuleStep prepositions_joined(const CaseWords& c) {  // 63
  if (!c.first || !c.penult || !c.last || c.first->prevclass == 'B') return c.next();
  // The penult's lead is taken before the || below. Otherwise a lead found on the first word would
  // short-circuit the call, and the penult would never be cut.
  const bool moved = lead_in_front(c.penult, c.last);
  if (lead_in_front(c.first, c.last) || moved) c.rebuild();
  return c.next();
}

RuleStep codes_after_pronoun(const CaseWords& c) {  // 71
  // Decided only by bit 4.2 of the word at c.m - 2.
  return has_egram(c.at(c.m - 2), 4, 2) ? c.codes() : c.next();
}

RuleStep passive_after_be(const CaseWords& c) {  // 72
  in_word* f = c.first;
  // A first word with T, P and N all zero, or a second word without bit 4.2, makes no change.
  if (!f || !c.last || (f->T == 0 && f->P == 0 && f->N == 0) || !has_egram(c.second, 4, 2)) {
    return c.next();
  }
  if (f->T == 1) {
    if (in_word* w = c.at(c.m - 2)) w->labelcode = 0xAF;
  }
  c.last->T = 2;
  c.last->Tf = 1;
  c.last->P = f->P;
  c.last->N = f->N;
  // Bit 4.13 on the second word also overrides the T of 2 set above with 1.
  if (has_egram(c.second, 4, 13)) {
    set_translation(c.penult, ", that");
    c.last->T = 1;
  }
  return c.codes();
}

RuleStep verb_between_modals(const CaseWords& c) {  // 77
  if (c.last && c.first) {
    c.last->T = c.first->T;
    c.last->P = 3;
  }
  to(c.last, 'V');
  return c.rebuilt();
}

RuleStep participle_features(const CaseWords& c) {  // 96
  in_word* l = c.last;
  in_word* f = c.first;
  // A 'B' before the match, or a missing first or last word, skips everything.
  if (is(c.before, 'B') || !l || !f) return c.next();
  l->N = f->N;
  l->P = f->P;
  const bool plain = !has_egram(l, 2, 21) && !has_egram(l, 2, 5) && !has_egram(l, 2, 1);
  const bool finite = has_egram(l, 2, 20) || has_egram(l, 3, 28) || has_egram(l, 4, 5) ||
                      is_one_of(c.after, ";)BJsP");
  // A "plain" last word lacks grammar bits 2.21, 2.5 and 2.1. When it is also finite by its own
  // bits or by the class of the next word, it takes the first word's tense. Otherwise it becomes a
  // form with Tf, V and H set.
  if (plain && finite) {
    l->M |= 1u << 0;
    l->T = f->T;
    l->Tf = 0;
    l->V = 0;
  } else {
    l->Tf = l->V = l->H = 1;
    if (f->T != 0) l->formcode = 'X';
    // A first word with T, P and N all zero forces 'X' and also sets bit 3 of M.
    if (f->T == 0 && f->P == 0 && f->N == 0) {
      l->formcode = 'X';
      l->M |= 1u << 3;
    }
  }
  return c.rebuilt();
}

RuleStep comma_before_if(const CaseWords& c) {  // 97
  return is(c.last, 'j') ? c.next() : c.codes();
}

RuleStep with_dropped(const CaseWords& c) {  // 98
  empty_translation(c.last);
  return c.next();
}

RuleStep it_dropped(const CaseWords& c) {  // 99
  empty_translation(c.first);
  // The marker is the number 1, not a letter like the markers set elsewhere.
  if (c.last) c.last->marker = 1;
  return c.next();
}

RuleStep verb_after_participle(const CaseWords& c) {  // 108
  if (c.first && c.first->prevclass == 'E' && c.last) {
    c.last->formcode = 0;
    to(c.last, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep auxiliary_dropped(const CaseWords& c) {  // 109
  if (c.first && c.first->prevclass == 'E') empty_translation(c.last);
  return c.next();
}

RuleStep label_before_end(const CaseWords& c) {  // 121
  if (c.penult) c.penult->labelcode = 0xA8;
  return c.codes();
}

// Rows 54, 81 and 112 share codes_only. Every other row has its own handler.
constexpr CaseEntry kCases[] = {
    {1, have_and_participle},
    {2, form_before_verb},
    {3, verb_pronoun_object},
    {4, of_after_governing_word},
    {6, same_gender},
    {7, codes_when_plural},
    {10, it_is_said},
    {11, months_or_years},
    {12, present_after_to},
    {21, have_form},
    {22, like_after_verb},
    {24, perfect_form},
    {25, past_form},
    {26, perfect_after_have},
    {27, person_from_auxiliary},
    {28, person_across_pronoun},
    {29, be_and_participle},
    {31, participle_after_comma},
    {33, of_unless_governed},
    {35, third_person_verb},
    {37, like_as_verb},
    {44, relative_object},
    {48, passive_form},
    {53, modal_after_pronoun},
    {54, codes_only},
    {61, badly},
    {62, determiner_sign},
    {63, prepositions_joined},
    {71, codes_after_pronoun},
    {72, passive_after_be},
    {77, verb_between_modals},
    {81, codes_only},
    {96, participle_features},
    {97, comma_before_if},
    {98, with_dropped},
    {99, it_dropped},
    {108, verb_after_participle},
    {109, auxiliary_dropped},
    {112, codes_only},
    {121, label_before_end},
};

}  // namespace

CaseList rules1b_feature_cases() { return kCases; }

}  // namespace sl::parser
