// Cases of the second pass's first table that set number, person and other features, and those
// that change translations or the order of words. Each ends with a rebuild unless it says
// otherwise.
#include "parser/case_words.h"
#include "parser/later_passes.h"

namespace sl::parser {
namespace {

// ---- Number and person --------------------------------------------------------------------------

// The verb after a pronoun takes the pronoun's person and number; the scan goes on at the verb.
RuleStep person_after_pronoun(const RuleMatch& m, uint8_t person, uint8_t number) {
  // Person is set before number. After the rebuild the scan resumes at the second matched word,
  // not after the match, so the verb can start the next match. Case 24 gives person 1 singular,
  // case 25 person 3 singular, and case 30 person 1 plural.
  last_of(m)->P = person;
  last_of(m)->N = number;
  rebuild(m);
  return RuleStep::at(m.first + 1);
}

// Takes number before person, the reverse of person_after_pronoun's parameters. Case 48 passes (0,
// 1), that is singular first person.
RuleStep number_and_person(const RuleMatch& m, uint8_t number, uint8_t person) {
  last_of(m)->N = number;
  last_of(m)->P = person;
  return rebuilt(m);
}

RuleStep plural_verb(const RuleMatch& m) {
  last_of(m)->N = 1;
  return rebuilt(m);
}

RuleStep plural_before_plural(const RuleMatch& m) {
  in_word* last = last_of(m);
  const in_word* next = after_in_sentence(last);
  // The last word becomes plural only if looks_plural accepts it and the word after it exists and
  // is plural (N 1). With no next word it keeps its number.
  if (looks_plural(last) && next && next->N == 1) last->N = 1;
  return rebuilt(m);
}

RuleStep plural_before_last(const RuleMatch& m) {
  in_word* before = before_last_of(m);
  if (looks_plural(before)) before->N = 1;
  return rebuilt(m);
}

// Only a noun that shows its plural takes it: the others keep the number the dictionary gave.
RuleStep plural_follows_plural(const RuleMatch& m) {
  // The number spreads only from a plural first word (N 1). The last word must also pass
  // looks_plural.
  if (first_of(m)->N == 1 && looks_plural(last_of(m))) last_of(m)->N = 1;
  return rebuilt(m);
}

RuleStep mark_singular(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Only nmark is set, to 1, on a singular last word without grammar bit 1,1. N itself stays 0.
  if (last->N == 0 && !has_egram(last, 1, 1)) last->nmark = 1;
  return rebuilt(m);
}

RuleStep person_follows(const RuleMatch& m) {
  const uint8_t person = first_of(m)->P;
  // Only persons 1 and 3 are copied. A first word with person 0 or 2 leaves the last word's person
  // as it was.
  if (person == 1 || person == 3) last_of(m)->P = person;
  return rebuilt(m);
}

RuleStep singular_follows_singular(const RuleMatch& m) {
  if (first_of(m)->N == 0) last_of(m)->N = 0;
  return rebuilt(m);
}

RuleStep singular_after_plural(const RuleMatch& m) {
  // A plural first word (N 1) makes the last word singular, the reverse of
  // singular_follows_singular. A singular first word leaves it unchanged.
  if (first_of(m)->N == 1) last_of(m)->N = 0;
  return rebuilt(m);
}

RuleStep plural_spreads(const RuleMatch& m) {
  const in_word* next = after_in_sentence(first_of(m));
  in_word* after = after_in_sentence(next);
  // Both following words must exist, and the nearer one must be plural or carry grammar bit 1,7.
  // Otherwise the scan skips on with no rebuild.
  if (!next || !(next->N == 1 || has_egram(next, 1, 7)) || !after) return RuleStep::after_last();
  after->N = 1;
  return rebuilt(m);
}

RuleStep adverb_before_participle(const RuleMatch& m) {
  // The adverb is taken by its place, two words before the last, not searched for by class.
  in_word* adverb = m.word(m.last - 2);
  // Both grammar bits 4,10 and 4,7 are needed. The last word then gets tense 2 with Tf 1, the
  // first word's number, and the first word's person, or 3 when that is 0. So a first word with P
  // 0 and N 1 gives the last word P 3, N 1.
  if (has_egram(adverb, 4, 10) && has_egram(adverb, 4, 7)) {
    const in_word* first = first_of(m);
    in_word* last = last_of(m);
    to(adverb, 'D');
    last->T = 2;
    last->Tf = 1;
    last->P = first->P != 0 ? first->P : 3;
    last->N = first->N;
  }
  return rebuilt(m);
}

// ---- Other flags --------------------------------------------------------------------------------

RuleStep semantic_mark_follows(const RuleMatch& m) {
  // Copies semantic mark 6 from the first word to the last. There is no rebuild, since no class
  // changes.
  if (has_sem(first_of(m), 6)) set_sem(last_of(m), 6);
  return RuleStep::after_last();
}

RuleStep mark_before_last(const RuleMatch& m) {
  // Sets H on the word before the last for every match. No class changes, so there is no rebuild.
  before_last_of(m)->H = 1;
  return RuleStep::after_last();
}

RuleStep participle_after_particle(const RuleMatch& m) {
  in_word* first = first_of(m);
  if (is(first, 'p')) first->H = 1;
  // The search starts at the second matched word, so the first word, which may be 'p', is never
  // taken as the participle.
  in_word* e = m.word(first_class_or_last(m, m.first + 1, 'E'));
  // Without grammar bit 3,28 the word becomes 'e' with Tf, V and H set. With it, the word becomes
  // a present-tense, third-person verb with M 1.
  if (e && !has_egram(e, 3, 28)) {
    e->Tf = 1;
    e->V = 1;
    e->H = 1;
    to(e, 'e');
  } else if (e) {
    to(e, 'V');
    e->T = 0;
    e->M = 1;
    e->P = 3;
  }
  return rebuilt(m);
}

RuleStep have_before_participle(const RuleMatch& m) {
  in_word* second = second_of(m);
  // A match with no second word only rebuilds.
  if (!second) return rebuilt(m);
  // Without semantic mark 6, the second word becomes the auxiliary 'U' translated as "have". It
  // also takes bit 2 of M when the first word has grammar bit 2,7. With the mark, only its tense
  // is set to 2.
  if (!has_sem(second, 6)) {
    to(second, 'U');
    set_translation(second, "have");
    if (has_egram(first_of(m), 2, 7)) second->M |= 2;
  } else {
    second->T = 2;
  }
  return rebuilt(m);
}

// ---- Translations and word order ---------------------------------------------------------------

RuleStep definite_before_plural(const RuleMatch& m) {
  // The article "a" is translated as "the" only before a plural last word. Any other first word is
  // left as it is.
  if (text_is(first_of(m), "a") && last_of(m)->N != 0) set_translation(first_of(m), "the");
  return rebuilt(m);
}

RuleStep verb_moves_forward(const RuleMatch& m) {
  const in_word* second = second_of(m);
  // A change happens only when the second word exists and has person 0. The last word then becomes
  // a present verb with earlier class 'E' and grammar bit 2,4. It is then swapped with the third
  // matched word, at m.first + 2.
  if (second && second->P == 0) {
    in_word* last = last_of(m);
    last->T = 0;
    to(last, 'V');
    last->prevclass = 'E';
    set_egram(last, 2, 4);
    swap_words(m, m.first + 2, m.last);
  }
  return rebuilt(m);
}

}  // namespace

// rules2a_case calls this for the numbers it does not handle. A number listed in neither switch
// gives no_case.
RuleStep rules2a_feature_case(const RuleMatch& m) {
  switch (m.rule.action) {
    case 6:
      return definite_before_plural(m);
    case 16:
      return semantic_mark_follows(m);
    case 18:
      return adverb_before_participle(m);
    case 24:
      return person_after_pronoun(m, 1, 0);
    case 25:
      return person_after_pronoun(m, 3, 0);
    case 26:
      return verb_moves_forward(m);
    case 27:
      return plural_before_plural(m);
    case 29:
      return plural_before_last(m);
    case 30:
      return person_after_pronoun(m, 1, 1);
    case 33:
      return participle_after_particle(m);
    case 34:
      return mark_before_last(m);
    case 44:
      return plural_follows_plural(m);
    case 47:
      return have_before_participle(m);
    case 48:
      return number_and_person(m, 0, 1);
    case 49:
      return number_and_person(m, 0, 3);
    case 50:
      return plural_verb(m);
    case 56:
      return mark_singular(m);
    case 58:
      return person_follows(m);
    case 60:
      return singular_follows_singular(m);
    case 64:
      return singular_after_plural(m);
    case 70:
      return plural_spreads(m);
    default:
      return RuleStep::no_case();
  }
}

}  // namespace sl::parser
