// Cases of the third table of the first pass. Its words are segment heads: a head stands for its
// segment, its class is the segment's and `class2` keeps the head's own class.
#include <cstring>

#include "parser/rules1.h"
#include "words/wrdque.h"

namespace sl::parser {
namespace {

// Handles the cases of the third first-pass table, where each word in CaseWords is a segment head
// and class2 holds the head's own class. head_class_is tests class2 against a string of letters
// and is false for a null word or a class2 of 0. Handlers reclass heads with to(), set fields,
// turn commas into ';' or pass head positions to change_wrd. They return next() after an optional
// rebuild(), or rebuilt() or codes(); cases 23 and 71 return stop_rule and end_pass. Some numbers
// share a handler, and the gerund and semicolon cases share helpers that take a class, a flag or
// the words to use.
bool head_class_is(const in_word* w, const char* codes) {
  return w && w->class2 != 0 && std::strchr(codes, w->class2) != nullptr;
}

// Cases 1, 2, 3, 48 and 51 change nothing and move straight on.
RuleStep nothing(const CaseWords& c) {  // 1, 2, 3, 48, 51
  return c.next();
}

RuleStep codes_only(const CaseWords& c) {  // 4, 37
  return c.codes();
}

RuleStep listed_word(const CaseWords& c) {  // 7
  // The second head becomes 'A' when its translation holds 'A', else 'N'.
  to(c.second, transl_holds(c.second, 'A') ? 'A' : 'N');
  return c.rebuilt();
}

// The first 'G' segment inside the match takes the class `cls`.
RuleStep gerund_segment(const CaseWords& c, uint8_t cls, bool when_noun_mark) {
  in_word* w = c.first_of('G', c.i);
  // The is() test keeps a word that is not 'G' unchanged. Only case 16 passes when_noun_mark,
  // which also needs code 4,4.
  if (is(w, 'G') && (!when_noun_mark || has_egram(w, 4, 4))) {
    to(w, cls);
    c.rebuild();
  }
  return c.next();
}

RuleStep gerund_as_g(const CaseWords& c) {  // 8
  return gerund_segment(c, 'g', false);
}
RuleStep gerund_as_f(const CaseWords& c) {  // 9
  return gerund_segment(c, 'F', false);
}
RuleStep gerund_as_noun(const CaseWords& c) {  // 16
  return gerund_segment(c, 'N', true);
}

RuleStep verb_by_number(const CaseWords& c) {  // 10
  if (c.penult && c.penult->N != 0) {
    to(c.penult, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep object_or_verb(const CaseWords& c) {  // 11
  // 'V' needs code 4,7 or 4,8 on the first head and an N of 0 on the last; every other match makes
  // the last head 'N'.
  const bool verb =
      (has_egram(c.first, 4, 7) || has_egram(c.first, 4, 8)) && c.last && c.last->N == 0;
  to(c.last, verb ? 'V' : 'N');
  return c.rebuilt();
}

RuleStep z_as_offered(const CaseWords& c) {  // 13
  in_word* w = c.first_of('Z', c.i);
  const uint8_t k = offered_class(w);
  // The offered class is used only when it is nonzero and N is 0; every other word becomes 'N'.
  to(w, k && w->N == 0 ? k : 'N');
  return c.rebuilt();
}

RuleStep z_as_noun(const CaseWords& c) {  // 14
  to(c.first_of('Z', c.i), 'N');
  return c.rebuilt();
}

RuleStep verb_agreeing(const CaseWords& c) {  // 19
  // Equal N values on the first and last heads make the last head 'V'.
  if (c.first && c.last && c.first->N == c.last->N) {
    to(c.last, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep question_order(const CaseWords& c) {  // 20
  // Needs bit 2 of the penult's M clear and a question. Then positions m-1 and m go to change_wrd.
  if (c.penult && (c.penult->M & (1u << 2)) == 0 && c.question()) {
    change_wrd(c.p.queue, c.p.words, c.p.classes, static_cast<int16_t>(c.m - 1),
               static_cast<int16_t>(c.m));
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_of_other_number(const CaseWords& c) {  // 22
  // Compares only whether N is zero. For example, N=2 against N=0 passes, and N=1 against N=2 does
  // not.
  if (c.second && c.last && (c.second->N != 0) != (c.last->N != 0)) {
    to(c.last, 'V');
    c.rebuild();
  }
  return c.next();
}

// Acts once a sentence: the scan of its rule stops here.
RuleStep z_after_name(const CaseWords& c) {  // 23
  in_word* w = c.first_of('Z', c.i);
  // Unlike case 40 of the second table, this search starts at i and tests only N. rebuild() and
  // stop_rule() follow even when no 'Z' is found.
  if (w) to(w, w->N == 0 ? 'N' : 'V');
  c.rebuild();
  return RuleStep::stop_rule();
}

RuleStep verb_before_article(const CaseWords& c) {  // 24
  // The last head's own class must be 'T' or 'O'. Tf is then set on the new verb only when its
  // earlier class was 'e'.
  if (head_class_is(c.last, "TO") && c.penult) {
    to(c.penult, 'V');
    if (c.penult->prevclass == 'e') c.penult->Tf = 1;
    c.rebuild();
  }
  return c.next();
}

RuleStep label_by_grammar(const CaseWords& c) {  // 26
  if (has_egram(c.first, 0, 3)) {
    c.first->labelcode = 0xAE;
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_form_after_pronoun(const CaseWords& c) {  // 28
  in_word* s = c.second;
  if (s) {
    // The translation is emptied only when T is 0. N, code 4,17, the field set through
    // set_egram_field and C are set in every case.
    if (s->T == 0) empty_translation(s);
    s->N = 0;
    set_egram(s, 4, 17);
    set_egram_field(s, 2, 24, 29, 4);
    s->C = 4;
  }
  // codes() is returned even when there is no second head.
  return c.codes();
}

RuleStep object_pronoun(const CaseWords& c) {  // 29
  const in_word* r = c.penult;
  // The penult counts as an object with code 2,31, or with a nonzero N together with a P of 2.
  const bool object = has_egram(r, 2, 31) || (r && r->N != 0 && r->P == 2);
  if (!has_egram(c.first, 4, 13) && !has_egram(c.first, 4, 14) && object) {
    to(c.penult, 'M');
    c.rebuild();
  }
  return c.next();
}

RuleStep determiner_after_verb(const CaseWords& c) {  // 30
  // Only the word after the match is tested. When it becomes 'D', the penult loses its
  // translation.
  if (has_egram(c.qnext, 4, 5)) {
    to(c.qnext, 'D');
    empty_translation(c.penult);
    c.rebuild();
  }
  return c.next();
}

RuleStep determiner_segment(const CaseWords& c) {  // 31
  if (has_egram(c.first, 4, 5)) {
    to(c.first, 'D');
    c.first->P = 3;
    c.rebuild();
  }
  return c.next();
}

// A ", that" word would go with it when the second head is not 's', but it would join no
// queue: none is made.
RuleStep verb_and_object(const CaseWords& c) {  // 33
  // Needs code 4,13 or 4,14, and also code 4,0. The class changes below happen even when no
  // rebuild() follows.
  if ((has_egram(c.first, 4, 13) || has_egram(c.first, 4, 14)) && has_egram(c.first, 4, 0)) {
    to(c.first, 'V');
    if (is(c.last, 'Z')) to(c.last, 'V');
    if (is(c.penult, 'M')) to(c.penult, 'R');
    if (is(c.second, 's')) c.rebuild();
  }
  return c.next();
}

RuleStep participle_with_object(const CaseWords& c) {  // 34
  // labelcode and Tf are set whenever both codes are present, but only a 'Z' third head triggers a
  // reclass and a rebuild().
  if (has_egram(c.first, 4, 15) && has_egram(c.first, 4, 8)) {
    c.first->labelcode = 0xA1;
    c.first->Tf = 1;
    if (is(c.third, 'Z')) {
      to(c.third, 'V');
      c.rebuild();
    }
  }
  return c.next();
}

RuleStep participle_as_verb(const CaseWords& c) {  // 35
  // Searches from i+1. V is cleared on the new verb.
  in_word* w = c.first_of('E', c.i + 1);
  if (has_egram(w, 4, 7)) {
    to(w, 'V');
    w->V = 0;
    c.rebuild();
  }
  return c.next();
}

RuleStep pronoun_as_object(const CaseWords& c) {  // 40
  // A head whose marker is 'w' is never turned into 'M'.
  if (c.first && c.first->marker != 'w' && has_egram(c.first, 2, 31)) {
    to(c.first, 'M');
    c.rebuild();
  }
  return c.next();
}

RuleStep quoted_heads(const CaseWords& c) {  // 50
  // The penult is marked before the first head; the result comes from codes().
  mark_enclosing(c.penult);
  mark_enclosing(c.first);
  return c.codes();
}

// `segment` is the head whose class2 is tested, and `comma` is the word that becomes ';'.
RuleStep semicolon_before(const CaseWords& c, const in_word* segment, in_word* comma) {
  if (head_class_is(segment, "TO")) {
    to(comma, ';');
    c.rebuild();
  }
  return c.next();
}

RuleStep clause_after_gerund(const CaseWords& c) {  // 54
  return semicolon_before(c, c.last, c.penult);
}
RuleStep clause_in_list(const CaseWords& c) {  // 55
  // The comma is taken two positions before the end, the word before the penult.
  return semicolon_before(c, c.penult, c.at(c.m - 2));
}

RuleStep comma_to_semicolon(const CaseWords& c) {  // 56
  // Only the first ',' from i changes; a later comma stays.
  in_word* w = c.first_of(',', c.i);
  if (is(w, ',')) {
    to(w, ';');
    c.rebuild();
  }
  return c.next();
}

RuleStep codes_unless_article(const CaseWords& c) {  // 59
  // A last head of own class 'T' skips codes().
  return head_class_is(c.last, "T") ? c.next() : c.codes();
}

// A sentence of a noun phrase and one more: the word after the frame settles the sentence, and
// the pass ends (ungrouped) with or without the later passes.
RuleStep short_sentence(const CaseWords& c) {  // 71
  to(c.penult, 'N');
  const bool adjective =
      transl_holds(c.second, 'A') && c.second->N == 0 && !has_egram(c.penult, 4, 16);
  if (adjective) {
    to(c.qnext, 'A');
  } else {
    to(c.qnext, has_egram(c.qnext, 2, 0) ? 'V' : 'N');
  }
  c.rebuild();
  // Segments are unfolded after the rebuild. The pass then ends with code 0 for the adjective
  // reading and code 1 otherwise.
  c.p.UnfoldSegments();
  return RuleStep::end_pass(adjective ? 0 : 1);
}

// The rows of cases 73-77 begin with a '*': the sentence's opening mark, or an asterisk written
// in the sentence ("testdata/testinput*"). The cases count from the word after that '*', so that
// no word in front of the match changes.

// In a line of its own: the gerunds, z words and participles of the line are nouns and
// participles.
RuleStep heading_words(const CaseWords& c) {  // 73
  if (!c.line_mode()) return c.next();
  // Walks from the word after the '*' up to m, and stops at a null word or the next '*'.
  for (int k = c.i + 1; k <= c.m; ++k) {
    in_word* w = c.at(k);
    if (!w || is(w, '*')) break;
    if (is(w, 'G')) {
      to(w, 'N');
      // Only the gerund directly after the '*' also loses code 4,3.
      if (k == c.i + 1) clear_egram(w, 4, 3);
    } else if (is(w, 'Z')) {
      to(w, 'N');
    } else if (is(w, 'E')) {
      to(w, 'e');
    }
  }
  return c.rebuilt();
}

RuleStep plural_z_verb_before_b(const CaseWords& c) {  // 74
  in_word* w = c.first_of('Z', c.i + 1);
  if (w && w->N != 0) {
    to(w, 'V');
    w->P = 0;
    // No rebuild() follows, unlike in cases 75 and 76; the word after the match becomes 'b'.
    to(c.qnext, 'b');
  }
  return c.next();
}

RuleStep plural_z_verb(const CaseWords& c) {  // 75
  in_word* w = c.first_of('Z', c.i + 1);
  // Same search as case 74, but it rebuilds and leaves the following word alone.
  if (w && w->N != 0) {
    to(w, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep singular_z_verb(const CaseWords& c) {  // 76
  in_word* w = c.first_of('Z', c.i + 1);
  // The mirror of case 75: only an N of 0 makes the 'Z' a verb.
  if (w && w->N == 0) {
    to(w, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep two_z_verbs(const CaseWords& c) {  // 77
  // The word right after the first 'Z' need not be 'Z'. For example, with a 'Z' at i+2 and any
  // word at i+3, both become 'V' when both N values are 0.
  const int k = c.first_at('Z', c.i + 1);
  in_word* w = c.at(k);
  in_word* next = c.at(k + 1);
  if (w && next && w->N == 0 && next->N == 0) {
    to(w, 'V');
    to(next, 'V');
    c.rebuild();
  }
  return c.next();
}

// Numbers 4 and 37 share codes_only, and 1, 2, 3, 48 and 51 share nothing; the keys run in
// ascending order.
constexpr CaseEntry kCases[] = {
    {1, nothing},
    {2, nothing},
    {3, nothing},
    {4, codes_only},
    {7, listed_word},
    {8, gerund_as_g},
    {9, gerund_as_f},
    {10, verb_by_number},
    {11, object_or_verb},
    {13, z_as_offered},
    {14, z_as_noun},
    {16, gerund_as_noun},
    {19, verb_agreeing},
    {20, question_order},
    {22, verb_of_other_number},
    {23, z_after_name},
    {24, verb_before_article},
    {26, label_by_grammar},
    {28, verb_form_after_pronoun},
    {29, object_pronoun},
    {30, determiner_after_verb},
    {31, determiner_segment},
    {33, verb_and_object},
    {34, participle_with_object},
    {35, participle_as_verb},
    {37, codes_only},
    {40, pronoun_as_object},
    {48, nothing},
    {50, quoted_heads},
    {51, nothing},
    {54, clause_after_gerund},
    {55, clause_in_list},
    {56, comma_to_semicolon},
    {59, codes_unless_article},
    {71, short_sentence},
    {73, heading_words},
    {74, plural_z_verb_before_b},
    {75, plural_z_verb},
    {76, singular_z_verb},
    {77, two_z_verbs},
};

}  // namespace

CaseList rules1c_cases() { return kCases; }

}  // namespace sl::parser
