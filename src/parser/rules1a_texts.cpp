// Cases of the first table that write English text: a word's translation, or text the output
// composer puts in front of it.
#include <cstring>

#include "parser/rules1.h"

namespace sl::parser {
namespace {

RuleStep tag_question(const CaseWords& c) {  // 20
  if (c.question()) {
    to(c.first, ';');
    to(c.penult, 'f');
    set_translation(c.penult, "isn't that true");
    c.rebuild();
  }
  return c.next();
}

// "child-like": the words stay as they are. Putting "like" in front of the noun while the
// hyphen and "like" stay would write it twice; taking them out gives "a like child smile".
RuleStep noun_like(const CaseWords& c) {  // 22
  if (c.first) {
    c.first->marker = 'f';
    c.first->C = 2;
  }
  return c.rebuilt();
}

// "half an hour", "half the width": "half" stays where it stands. Putting it in front of the
// noun would make "the half width".
RuleStep half_noun(const CaseWords& c) {  // 23
  if (c.last) {
    c.last->H = 1;
    c.last->C = 2;
  }
  return c.next();
}

// "x-ed" words whose translation holds the particle after a 'p': the particle goes in front of
// the first word.
RuleStep hyphen_participle(const CaseWords& c) {  // 42
  if (is(c.first, 'Z')) to(c.first, 'N');
  const char* p = c.last && c.last->transl ? std::strchr(c.last->transl, 'p') : nullptr;
  if (c.first && has_egram(c.last, 4, 18) && p) {
    prefix_add(c.first, " ");
    prefix_add(c.first, p + 1);
    c.first->marker = 'f';
    c.first->C = 2;
  }
  return c.rebuilt();
}

// A number or unknown word, a hyphen and a word: the last word is the class of the whole. The
// words before it stay in the sentence as they are, and nothing of them is put in front of the
// last word as well: that would write them twice, or lose them where the word is written as in
// the source.
RuleStep number_hyphen_adjective(const CaseWords& c) {  // 45
  to(c.last, 'A');
  return c.rebuilt();
}

RuleStep number_hyphen_noun(const CaseWords& c) {  // 46
  const bool adjective = transl_holds(c.last, 'A') && (is(c.after, 'N') || is(c.after, 'Z'));
  to(c.last, adjective ? 'A' : 'N');
  return c.rebuilt();
}

RuleStep late_person(const CaseWords& c) {  // 91
  if (text_is(c.first, "late") && has_egram(c.last, 1, 10)) set_translation(c.first, "deceased");
  return c.rebuilt();
}

RuleStep career_as_job(const CaseWords& c) {  // 150
  if (text_is(c.last, "career") && (has_egram(c.first, 1, 10) || is(c.first, 'R'))) {
    set_translation(c.last, "job");
  }
  return c.rebuilt();
}

RuleStep caustic_remark(const CaseWords& c) {  // 151
  if (text_is(c.first, "caustic") && has_egram(c.last, 1, 11)) {
    c.last->N = 0;
    set_translation(c.first, "sarcastic");
  }
  return c.rebuilt();
}

RuleStep chase_animal(const CaseWords& c) {  // 152
  if (text_is(c.first, "chase") && has_egram(c.last, 1, 24)) set_translation(c.first, "hunt");
  return c.rebuilt();
}

RuleStep married_to(const CaseWords& c) {  // 173
  if (!has_egram(c.last, 1, 10)) return c.codes();
  set_translation(c.penult, "to");
  return c.rebuilt();
}

bool verb_like(const in_word* w) { return is_one_of(w, "VXxUY"); }

RuleStep relative_whose(const CaseWords& c) {  // 177
  if (!has_egram(c.last, 1, 10)) return c.codes();
  const bool person = has_egram(c.first, 1, 10) ||
                      (egram_field(c.first, 1, 8, 9) == 1 && text_is(c.penult, "which"));
  if (person && is(c.last, 'N')) set_translation(c.penult, "whose");
  return c.rebuilt();
}

RuleStep relative_who(const CaseWords& c) {  // 178
  if (!has_egram(c.first, 1, 10)) return c.codes();
  if (verb_like(c.last)) set_translation(c.penult, "who");
  return c.rebuilt();
}

// "which" becomes "that" only in a clause that defines the noun: after a comma the clause adds
// to it, and "that" cannot stand there.
RuleStep relative_that(const CaseWords& c) {  // 179
  if (has_egram(c.first, 1, 10) && egram_field(c.first, 1, 8, 9) == 1) return c.next();
  const bool after_comma = is(c.at(c.m - 2), ',');
  if (is(c.first, 'N') && text_is(c.penult, "which") && verb_like(c.last) && !after_comma) {
    set_translation(c.penult, "that");
  }
  return c.rebuilt();
}

RuleStep since_years(const CaseWords& c) {  // 180
  if (text_is(c.last, "years") && text_is(c.first, "since") && is_one_of(c.penult, "HI")) {
    set_translation(c.first, "for the past");
  }
  return c.rebuilt();
}

RuleStep since_the_last_years(const CaseWords& c) {  // 181
  static constexpr const char* kSince[] = {"since the last", "since the past"};
  if (text_is(c.last, "years") && text_in(c.first, kSince) && is_one_of(c.penult, "HI")) {
    set_translation(c.first, "for the past");
  }
  return c.rebuilt();
}

bool plural_subject(const in_word* s) { return s->N == 1 || has_egram(s, 1, 7); }

// The form of "be" (or "do") that agrees with the subject. Only a plural subject (or one whose
// grammar marks a free number, g4.28) changes the verb, and only to the same tense: the input
// already agrees, and a singular number is not known for every subject (pronouns carry none).
RuleStep be_agrees(const CaseWords& c) {  // 174
  const in_word* s = c.qnext2;
  in_word* v = c.last;
  if (!s || !v) return c.rebuilt();
  const bool free_number = has_egram(s, 4, 28);
  if ((plural_subject(s) && text_is(v, "is")) || (free_number && text_is(v, "is"))) {
    set_translation(v, "are");
  } else if (free_number && text_is(v, "was")) {
    set_translation(v, "were");
  } else if (free_number && text_is(v, "are") && !plural_subject(s)) {
    set_translation(v, "is");
  }
  return c.rebuilt();
}

// "have" or "has" by the subject, on the same terms as "be".
void have_agrees(const in_word* s, in_word* v) {
  if (!s || !v) return;
  if ((plural_subject(s) || has_egram(s, 4, 28)) && text_is(v, "has")) {
    set_translation(v, "have");
  } else if (has_egram(s, 4, 28) && !plural_subject(s) && text_is(v, "have")) {
    set_translation(v, "has");
  }
}

RuleStep have_agrees_after_article(const CaseWords& c) {  // 182
  have_agrees(c.qnext2, c.last);
  return c.rebuilt();
}

RuleStep have_agrees_after_subject(const CaseWords& c) {  // 190
  have_agrees(c.qnext, c.last);
  return c.rebuilt();
}

constexpr CaseEntry kCases[] = {
    {20, tag_question},
    {22, noun_like},
    {23, half_noun},
    {42, hyphen_participle},
    {45, number_hyphen_adjective},
    {46, number_hyphen_noun},
    {91, late_person},
    {150, career_as_job},
    {151, caustic_remark},
    {152, chase_animal},
    {173, married_to},
    {174, be_agrees},
    {177, relative_whose},
    {178, relative_who},
    {179, relative_that},
    {180, since_years},
    {181, since_the_last_years},
    {182, have_agrees_after_article},
    {190, have_agrees_after_subject},
};

}  // namespace

CaseList rules1a_text_cases() { return kCases; }

}  // namespace sl::parser
