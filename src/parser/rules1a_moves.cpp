// Cases of the first table that reorder words or turn words into brackets.
#include "parser/rules1.h"
#include "words/wrdque.h"

namespace sl::parser {
namespace {

// Queue edits keep the queue, the array and the class string together; those that rebuild the
// views give the new word count.
void move_words(const CaseWords& c, int destination, int start, int length) {
  c.p.count = move_seg(c.p.queue, c.p.words, c.p.classes, static_cast<int16_t>(destination),
                       static_cast<int16_t>(start), static_cast<int16_t>(length));
}

void swap_words(const CaseWords& c, int a, int b) {
  change_wrd(c.p.queue, c.p.words, c.p.classes, static_cast<int16_t>(a), static_cast<int16_t>(b));
}

// A noun and "speaking" change places. A first word without g4.5 would call for a new "on" that
// joins no queue: the sentence does not change, so none is made.
RuleStep speaking(const CaseWords& c) {  // 18
  if (has_sem(c.first, 21) && has_sem(c.first, 30) && c.last) {
    to(c.last, 'N');
    c.last->labelcode = '1';
    c.first->labelcode = '1';
    swap_words(c, c.i, c.m);
    if (has_egram(c.first, 4, 5)) to(c.first, 'D');
    c.rebuild();
  }
  return c.next();
}

// "salt-free": "free" is the adjective of the whole. The words stay where they are: moving
// "free" in front of the noun ("free salt") would turn the meaning round, and putting "free" in
// front of the noun as well would write it twice.
RuleStep free_of(const CaseWords& c) {  // 24
  if (!c.first || !c.last) return c.next();
  to(c.last, 'A');
  c.first->Tf = 1;
  c.first->marker = 'f';
  c.first->C = 2;
  return c.rebuilt();
}

RuleStep adjective_phrase_first(const CaseWords& c) {  // 55
  to(c.last, 'N');
  to(c.first, 'w');
  move_words(c, c.i, c.i + 1, c.m - c.i);
  return c.next();
}

// The last word moves in front of the second; `adjective` becomes an adjective.
RuleStep number_word_forward(const CaseWords& c, in_word* adjective) {
  if (!c.last) return c.next();
  c.last->T = 0;
  c.last->marker = 'w';
  to(adjective, 'A');
  move_words(c, c.i + 1, c.m, 1);
  return c.next();
}

RuleStep measure_after_article(const CaseWords& c) {  // 108
  return number_word_forward(c, c.second);
}
RuleStep measure_after_adjective(const CaseWords& c) {  // 109
  return number_word_forward(c, c.penult);
}

RuleStep determiner_before_preposition(const CaseWords& c) {  // 110
  to(c.last, 'D');
  swap_words(c, c.i, c.m);
  return c.rebuilt();
}

RuleStep underscored_name(const CaseWords& c) {  // 71
  if (c.second) {
    to(c.second, kUnknownClass);
    c.second->state = 0;
  }
  to(c.first, '{');
  to(c.last, '}');
  if (c.first) c.first->Tf = 1;
  return c.rebuilt();
}

// "(s)" after a noun marks a plural made optional; anything else between brackets is passed
// through.
RuleStep bracketed(const CaseWords& c) {  // 85
  const bool optional_plural = text_is(c.penult, "s") && c.i > 1 && c.before && c.before->N == 0 &&
                               is_one_of(c.before, "NZ");
  if (optional_plural) {
    to(c.before, 'N');
    c.before->Tf = 1;
    to(c.penult, '=');
    c.penult->state = 3;
  } else {
    to(c.penult, kUnknownClass);
  }
  to(c.first, '{');
  to(c.last, '}');
  return c.rebuilt();
}

constexpr CaseEntry kCases[] = {
    {18, speaking},
    {24, free_of},
    {55, adjective_phrase_first},
    {71, underscored_name},
    {85, bracketed},
    {108, measure_after_article},
    {109, measure_after_adjective},
    {110, determiner_before_preposition},
};

}  // namespace

CaseList rules1a_move_cases() { return kCases; }

}  // namespace sl::parser
