// Cases of the second pass's segment table that decide between noun and verb, and those that
// mark commas and clauses. The words are segment heads. Unless a case says otherwise the scan
// goes on after the match.
#include "parser/case_words.h"
#include "parser/later_passes.h"

namespace sl::parser {
namespace {

// Shared ending for the cases that settle a 'Z' or a gerund. They rebuild and then return
// stop_rule instead of resuming after the match.
RuleStep rebuilt_and_stopped(const RuleMatch& m) {
  rebuild(m);
  return RuleStep::stop_rule();
}

// A `Z` word is a verb unless the noun before it agrees with it in number.
unsigned char verb_unless_agreeing(const in_word* noun, const in_word* z) {
  // The noun's group head is compared, not the noun itself. A missing noun or head gives 'V'. A
  // head with N 1 and a 'Z' with N 0 differ, so the result is 'V'. If both are 1, the result is
  // 'N'.
  const in_word* head = noun ? noun->grouphead : nullptr;
  return (!head || head->N != z->N) ? 'V' : 'N';
}

// ---- Nouns and the verb of the clause -----------------------------------------------------------

RuleStep first_z_is_noun(const RuleMatch& m) {
  to(m.word(first_class_or_last(m, m.first, 'Z')), 'N');
  return rebuilt_and_stopped(m);
}

RuleStep first_z_agrees(const RuleMatch& m) {
  in_word* z = m.word(first_class_or_last(m, m.first, 'Z'));
  // The noun compared is the second matched word.
  to(z, verb_unless_agreeing(second_of(m), z));
  return rebuilt_and_stopped(m);
}

RuleStep z_agrees_with_noun_before(const RuleMatch& m) {
  // kz is the first 'Z' from the second word on. kn walks from the second word to the first 'N'
  // before kz. When there is none, kn stops at kz, and the 'Z' is compared through its own group
  // head. The scan then resumes at the second matched word.
  const int kz = first_class_or_last(m, m.first + 1, 'Z');
  int kn = m.first + 1;
  while (kn < kz && !is(m.word(kn), 'N')) ++kn;
  in_word* z = m.word(kz);
  to(z, verb_unless_agreeing(m.word(kn), z));
  rebuild(m);
  return RuleStep::at(m.first + 1);
}

RuleStep verb_if_singular(const RuleMatch& m) {
  in_word* last = last_of(m);
  // The last word becomes a verb when singular (N 0) and a noun when plural.
  to(last, last->N == 0 ? 'V' : 'N');
  return rebuilt_and_stopped(m);
}

// The first `Z` of the match becomes a verb when its number is `number`.
RuleStep z_verb_by_number(const RuleMatch& m, bool plural) {
  // first_class_up_to_last may return no word, hence the test on z. The 'Z' becomes a verb only
  // when its plural flag equals the argument. Case 42 passes false, so a singular 'Z' becomes a
  // verb; case 47 passes true, so a plural one does.
  const int k = first_class_up_to_last(m, m.first, 'Z');
  in_word* z = m.word(k);
  if (z && (z->N != 0) == plural) to(z, 'V');
  return rebuilt_and_stopped(m);
}

RuleStep noun_or_gerund(const RuleMatch& m) {
  // The word before the last becomes a gerund 'g' when the first word has grammar bit 2,3.
  // Otherwise it becomes a noun.
  to(before_last_of(m), has_egram(first_of(m), 2, 3) ? 'g' : 'N');
  return rebuilt_and_stopped(m);
}

RuleStep verb_before_object(const RuleMatch& m) {
  const in_word* last = last_of(m);
  const in_word* head = last->grouphead;
  // The word before the last becomes a verb only when three things hold: the last word has a group
  // head, that head lacks semantic mark 8, and the last word's class2 is 'T' or 'O'.
  if (head && !has_sem(head, 8) && (last->class2 == 'T' || last->class2 == 'O')) {
    to(before_last_of(m), 'V');
  }
  return rebuilt(m);
}

RuleStep object_moves_up(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // Unless the first word has a group head and earlier class 'G', the last word becomes 0x99 when
  // the first word's class2 is 'T', or 'O' otherwise. It is then swapped with the first word. In
  // the other case it only becomes 'M', without moving.
  if (!first->grouphead || first->prevclass != 'G') {
    to(last_of(m), first->class2 == 'T' ? 0x99 : 'O');
    swap_words(m, m.first, m.last);
  } else {
    to(last_of(m), 'M');
  }
  return rebuilt(m);
}

RuleStep preposition_moves_up(const RuleMatch& m) {
  // The word before the last becomes 'P' and is then swapped with the first matched word.
  to(before_last_of(m), 'P');
  swap_words(m, m.first, m.last - 1);
  return rebuilt(m);
}

RuleStep last_gerund_is_noun(const RuleMatch& m) {
  // last_class_back searches backward from the last word to the first. Only a result after the
  // first word is changed, so a 'G' at the first word itself stays.
  const int k = last_class_back(m, m.last, m.first, 'G');
  if (k > m.first) to(m.word(k), 'N');
  return rebuilt(m);
}

RuleStep adjective_or_preposition(const RuleMatch& m) {
  in_word* before = before_last_of(m);
  // Grammar bit 4,6 makes the word before the last 'P'. Without it the word becomes 'A'.
  to(before, has_egram(before, 4, 6) ? 'P' : 'A');
  return rebuilt(m);
}

RuleStep noun_or_adverb(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Bit 4,4 is tested first. A word with both bits becomes a noun and gains bit 4,7; it never
  // becomes an adverb.
  if (has_egram(first, 4, 4)) {
    to(first, 'N');
    set_egram(first, 4, 7);
  } else if (has_egram(first, 4, 5)) {
    to(first, 'D');
  }
  return rebuilt(m);
}

RuleStep pronoun_object(const RuleMatch& m) {
  // The second word becomes 'M' only when the first has grammar bit 4,8.
  if (has_egram(first_of(m), 4, 8)) to(second_of(m), 'M');
  return rebuilt(m);
}

// ---- Commas and clause marks --------------------------------------------------------------------

bool is_comma(const in_word* w) { return is_one_of(w, ",C"); }

RuleStep clause_between_commas(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Grammar bit 2,0 is set on the first word in every match. The commas marked are the word before
  // the last and the word after the first.
  set_egram(first, 2, 0);
  mark_enclosing(before_last_of(m));
  mark_enclosing(after_in_sentence(first));
  // Only a present-tense (T 0) 'X' with a nonzero person becomes a verb.
  if (is(first, 'X') && first->P != 0 && first->T == 0) {
    to(first, 'V');
    set_egram_field(first, 3, 19, 24, 1u << 4);  // bit 23 alone
  }
  return rebuilt(m);
}

RuleStep comma_ends_clause(const RuleMatch& m) {
  int k = m.first + 1;
  while (k < m.last && !is_comma(m.word(k))) ++k;
  to(m.word(k), ';');
  if (is(m.word(k + 1), 'C')) to(m.word(k + 1), ';');
  return rebuilt(m);
}

RuleStep commas_belong(const RuleMatch& m) {
  // Each plain ',' from the second word through the last is marked. 'C' words are not.
  for (int k = m.first + 1; k <= m.last; ++k) {
    if (is(m.word(k), ',')) mark_enclosing(m.word(k));
  }
  return RuleStep::after_last();
}

RuleStep commas_join(const RuleMatch& m) {
  // Starts at the first matched word and stops before the last two words or at the first '*'. A
  // ',' or 'C' becomes '&' unless its subkind is '=' or the word before it is 'V'.
  for (int k = m.first; k < m.last - 1 && !is(m.word(k), '*'); ++k) {
    in_word* w = m.word(k);
    if (is_comma(w) && w->subkind != '=' && !is(m.word(k - 1), 'V')) to(w, '&');
  }
  return RuleStep::after_last();
}

RuleStep commas_join_lists(const RuleMatch& m) {
  // When the first word is 'N' or 'P', scanning starts at the second word; otherwise it starts at
  // the third.
  const int from = is_one_of(first_of(m), "NP") ? m.first + 1 : m.first + 2;
  for (int k = from; k < m.last - 1 && !is(m.word(k), '*'); ++k) {
    in_word* w = m.word(k);
    // A comma is kept in three cases: the word after it is one of "EGFgPpSJ", the word two after
    // is 'E', or the word before is one of "EFVM".
    if (is_comma(w) && w->subkind != '=' && !is_one_of(m.word(k + 1), "EGFgPpSJ") &&
        !is(m.word(k + 2), 'E') && !is_one_of(m.word(k - 1), "EFVM")) {
      to(w, '&');
    }
  }
  // The scan resumes at the last matched word, not after it, so that word can start the next
  // match.
  return RuleStep::at(m.last);
}

RuleStep verb_of_marked_noun(const RuleMatch& m) {
  const in_word* head = first_of(m)->grouphead;
  // Semantic mark 6 passes to the first 'X' from the first word only when the first word's group
  // head is an 'N' with that mark.
  if (is(head, 'N') && has_sem(head, 6)) {
    set_sem(m.word(first_class_or_last(m, m.first, 'X')), 6);
  }
  return RuleStep::after_last();
}

RuleStep past_subject(const RuleMatch& m) {
  // The first word takes past tense (T 1) when the last word has grammar bit 2,2.
  if (has_egram(last_of(m), 2, 2)) first_of(m)->T = 1;
  return RuleStep::after_last();
}

RuleStep drop_object_translation(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // Semantic mark 20 and grammar bit 4,15 on the first word are both needed. The last word then
  // gets an empty translation and grammar bit 3,8.
  if (has_sem(first, 20) && has_egram(first, 4, 15)) {
    set_translation(last_of(m), "");
    set_egram(last_of(m), 3, 8);
  }
  return rebuilt(m);
}

}  // namespace

// Reached from rules2b_case for the numbers it does not list. Any number not listed here either
// gives no_case.
RuleStep rules2b_clause_case(const RuleMatch& m) {
  switch (m.rule.action) {
    case 26:
      return pronoun_object(m);
    case 30:
      return object_moves_up(m);
    case 31:
      return last_gerund_is_noun(m);
    case 37:
      return adjective_or_preposition(m);
    case 38:
      return first_z_is_noun(m);
    case 39:
      return verb_before_object(m);
    case 40:
      return first_z_agrees(m);
    case 41:
      return verb_if_singular(m);
    case 42:
      return z_verb_by_number(m, false);
    case 43:
      return noun_or_adverb(m);
    case 44:
      return z_agrees_with_noun_before(m);
    case 46:
      return preposition_moves_up(m);
    case 47:
      return z_verb_by_number(m, true);
    case 48:
      return noun_or_gerund(m);
    case 49:
      return verb_of_marked_noun(m);
    case 50:
      return clause_between_commas(m);
    case 51:
      return comma_ends_clause(m);
    case 52:
      return commas_belong(m);
    case 55:
      return past_subject(m);
    case 56:
      return drop_object_translation(m);
    case 60:
      return commas_join(m);
    case 61:
      return commas_join_lists(m);
    default:
      return RuleStep::no_case();
  }
}

}  // namespace sl::parser
