// Cases of the final segment table that set flags for the generator, settle classes and move
// words, and those that leave the sentence as it is. The words are segment heads. Unless a case
// says otherwise the scan goes on after the match; "the scan ends" stops the rule.
#include "parser/case_words.h"
#include "parser/later_passes.h"

namespace sl::parser {

// Declared here and defined with the tense cases. It applies the row's codes and ends the scan,
// and several cases below fall back to it.
RuleStep codes_then_stop(const RuleMatch& m);

namespace {

constexpr uint8_t kUnmarkedVerb = 0xA8;  // label code: a verb the generator takes as it stands

// ---- Flags for the generator --------------------------------------------------------------------

RuleStep plain_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  // The first word gets the unmarked-verb label only with neither egram (3,29) nor (2,0) and a
  // zero V. plain_verb_before_verb and present_of_verb both test for this label later.
  if (!has_egram(first, 3, 29) && !has_egram(first, 2, 0) && first->V == 0) {
    first->labelcode = kUnmarkedVerb;
  }
  return RuleStep::after_last();
}

RuleStep plain_participle(const RuleMatch& m, bool unless_own_translation) {
  in_word* first = first_of(m);
  // Case 14 passes true, so a first word with marker 'w' keeps its label. Case 25 passes false and
  // ignores the marker. Either way the word needs egram (3,28) or (3,25), and V and H must be
  // zero.
  if ((has_egram(first, 3, 28) || has_egram(first, 3, 25)) &&
      !(unless_own_translation && first->marker == 'w') && first->V == 0 && first->H == 0) {
    first->labelcode = kUnmarkedVerb;
  }
  return RuleStep::after_last();
}

RuleStep plain_verb_before(const RuleMatch& m) {
  in_word* first = first_of(m);
  const in_word* last = last_of(m);
  // `mood` holds when M is zero or has any of bits 2, 4 or 8. For example, M = 1 fails, while M =
  // 3 or M = 12 passes.
  const bool mood = first->M == 0 || (first->M & (8 | 4 | 2)) != 0;
  // Every test must hold. The egram (4,15) test is waived when (4,6) is also set, so a word with
  // both still gets the label.
  if (!has_egram(first, 2, 0) && !has_egram(first, 2, 3) && !has_egram(last, 4, 10) &&
      !has_egram(last, 5, 19) && !has_egram(last, 2, 0) && !has_egram(first, 3, 29) &&
      (!has_egram(first, 4, 15) || has_egram(first, 4, 6)) && mood && first->marker != 'w') {
    first->labelcode = kUnmarkedVerb;
  }
  return RuleStep::after_last();
}

RuleStep plain_verb_before_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  const in_word* last = last_of(m);
  // Bit 1 of M must be clear. The last word counts as a verb if its V is nonzero or if an earlier
  // case already gave it the unmarked-verb label.
  if ((first->M & 1) == 0 && first->V == 0 && !has_egram(first, 2, 21) && !has_egram(first, 2, 0) &&
      !has_egram(first, 4, 15) && !has_egram(first, 4, 1) && !has_egram(first, 3, 29) &&
      (last->V != 0 || last->labelcode == kUnmarkedVerb)) {
    first->labelcode = kUnmarkedVerb;
  }
  return RuleStep::after_last();
}

RuleStep clause_mark_then_stop(const RuleMatch& m) {
  // Turns egram (4,15) into the clause mark (2,0) on the first word. The scan ends whether or not
  // it was set.
  if (has_egram(first_of(m), 4, 15)) set_egram(first_of(m), 2, 0);
  return RuleStep::stop_rule();
}

RuleStep last_verb_of_question(const RuleMatch& m) {
  const int16_t mode = m.parser.mode;
  // This only runs in the parser's '?' or ':' mode. The search runs backward from the last word to
  // the first for a V word; a negative index means none was found and nothing changes.
  if (mode == '?' || mode == ':') {
    const int k = last_class_back(m, m.last, m.first, 'V');
    if (k >= 0) set_egram(m.word(k), 2, 0);
  }
  return RuleStep::after_last();
}

RuleStep clause_mark_unless_relative(const RuleMatch& m) {
  // The clause mark goes on the last word unless the first is an L word directly after a p word.
  // The m.first > 1 test guards the look at the preceding word.
  if (!(is(first_of(m), 'L') && m.first > 1 && is(m.word(m.first - 1), 'p'))) {
    set_egram(last_of(m), 2, 0);
  }
  return RuleStep::after_last();
}

RuleStep clause_mark_after_adverb(const RuleMatch& m) {
  if (first_of(m)->prevclass == 'd') set_egram(last_of(m), 2, 0);
  return RuleStep::after_last();
}

RuleStep relative_segment(const RuleMatch& m) {
  // The 'R' segment type is read back by codes_in_relative_or_question in cases 39 and 41.
  last_of(m)->segtype = 'R';
  return RuleStep::stop_rule();
}

RuleStep clause_mark_after_question(const RuleMatch& m) {
  const in_word* second = second_of(m);
  // second_of may give no word, so that is checked first. The scan ends either way.
  if (second && second->class2 == 'Q') set_egram(last_of(m), 2, 0);
  return RuleStep::stop_rule();
}

RuleStep label_of_pair(const RuleMatch& m) {
  const in_word* first = first_of(m);
  in_word* last = last_of(m);
  // The four pairs are tried in order, and only the first pair both words share sets the label. So
  // a pair carrying both sem 11 and egram (1,24) gets 0xA4. A d last word then becomes D whatever
  // label was chosen.
  if (has_sem(first, 11) && has_sem(last, 11)) {
    last->labelcode = 0xA4;
  } else if (has_egram(first, 1, 24) && has_egram(last, 1, 24)) {
    last->labelcode = 0x80;
  } else if (has_sem(first, 26) && has_sem(last, 26)) {
    last->labelcode = '1';
  } else if (has_sem(first, 27) && has_sem(last, 27)) {
    last->labelcode = '2';
  }
  if (is(last, 'd')) to(last, 'D');
  return RuleStep::after_last();
}

RuleStep label_of_quantity(const RuleMatch& m) {
  if (has_sem(last_of(m), 9)) last_of(m)->labelcode = 0xAD;
  return RuleStep::after_last();
}

RuleStep from_to(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // Both words must be unmarked and unlabelled, so an earlier case's choice is never overwritten.
  // Both then take C = 2, marker 'P' and the translations "from" and "to".
  if (first->marker == 0 && first->labelcode == 0 && last->marker == 0 && last->labelcode == 0 &&
      case_value(first) == 0xA4 && case_value(last) == 0xA0) {
    first->C = last->C = 2;
    first->marker = last->marker = 'P';
    set_translation(first, "from");
    set_translation(last, "to");
  }
  return RuleStep::after_last();
}

// ---- Classes ------------------------------------------------------------------------------------

RuleStep conjunction_last(const RuleMatch& m) {
  to(last_of(m), 'b');
  return RuleStep::after_last();
}

RuleStep conjunction_unless_question(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // The last word becomes b unless the first is a class2 Q word without egram (4,7). A Q word that
  // has (4,7) still lets it through.
  if (!(first->class2 == 'Q' && !has_egram(first, 4, 7))) to(last_of(m), 'b');
  return RuleStep::after_last();
}

RuleStep conjunction_in_noun_group(const RuleMatch& m) {
  const in_word* second = second_of(m);
  const in_word* head = second ? second->grouphead : nullptr;
  // The second word's group head decides. A noun head with egram (4,7) turns the word before the
  // last into b and the scan goes on. Otherwise the row's codes are applied and the scan ends,
  // also when there is no second word.
  if (is(head, 'N') && has_egram(head, 4, 7)) {
    to(before_last_of(m), 'b');
    return RuleStep::after_last();
  }
  return codes_then_stop(m);
}

RuleStep noun_after(const RuleMatch& m) {
  // Only when the last word's P is nonzero does the word after the first become N.
  if (last_of(m)->P != 0) to(after_in_sentence(first_of(m)), 'N');
  return RuleStep::after_last();
}

RuleStep participle_of_origin(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Both tests run, so a word that meets both ends up V, the later one. The scan resumes two words
  // past the match start, whatever the match's length.
  if (first->labelcode == 'n' || has_sem(first, 20)) to(first, 'e');
  if (has_egram(first, 2, 2)) to(first, 'V');
  return RuleStep::at(m.first + 2);
}

RuleStep auxiliary_first(const RuleMatch& m) {
  if (has_egram(first_of(m), 4, 10)) to(first_of(m), 'U');
  return RuleStep::after_last();
}

RuleStep auxiliary_last(const RuleMatch& m) {
  if (has_egram(last_of(m), 4, 10)) to(last_of(m), 'U');
  return RuleStep::after_last();
}

RuleStep codes_after_participle(const RuleMatch& m) {
  // Only a first word of class E or e has the row's codes applied. Either way the scan ends.
  return is_one_of(first_of(m), "Ee") ? codes_then_stop(m) : RuleStep::stop_rule();
}

RuleStep verb_after_first(const RuleMatch& m) {
  in_word* next = after_in_sentence(first_of(m));
  // A following word with T zero becomes V. Its rgram[2] bits 24 to 29 are cleared and bit 28 set,
  // so that six-bit field reads 16 whatever it held; rgram (3,8) is also set. The rebuild below
  // runs even when nothing changed.
  if (next && next->T == 0) {
    to(next, 'V');
    next->rgram[2] = (next->rgram[2] & ~(0x3Fu << 24)) | (1u << 28);
    set_rgram(next, 3, 8);
  }
  rebuild(m);
  return RuleStep::after_last();
}

RuleStep participle_is_past(const RuleMatch& m) {
  // Searches from the second word up to the last for an E word. That word becomes V in both class
  // fields, with V cleared and T set to 1.
  const int k = first_class_up_to_last(m, m.first + 1, 'E');
  if (k >= 0) {
    in_word* e = m.word(k);
    to(e, 'V');
    e->class2 = 'V';
    e->V = 0;
    e->T = 1;
  }
  return RuleStep::after_last();
}

RuleStep adverb_before_complement(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // Only when the last word has egram (4,5), (4,14) or (4,13): the first word's translation is
  // emptied and its G cleared, the last becomes D, and a B word right after the match becomes b.
  if (has_egram(last, 4, 5) || has_egram(last, 4, 14) || has_egram(last, 4, 13)) {
    set_translation(first, "");
    first->G = 0;
    to(last, 'D');
    in_word* after = after_last_of(m);
    if (is(after, 'B')) to(after, 'b');
  }
  return RuleStep::after_last();
}

RuleStep adjective_last(const RuleMatch& m) {
  if (has_egram(last_of(m), 5, 8)) to(last_of(m), 'A');
  return RuleStep::after_last();
}

RuleStep conjunction_with_negation(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only with egram (5,19) on the first word: it becomes J, the last word's M gains bit 0x10, and
  // a B second word becomes b. The rebuild runs either way.
  if (has_egram(first, 5, 19)) {
    to(first, 'J');
    last_of(m)->M |= 0x10;
    if (is(second_of(m), 'B')) to(second_of(m), 'b');
  }
  rebuild(m);
  return RuleStep::after_last();
}

RuleStep adverb_before_last(const RuleMatch& m) {
  to(before_last_of(m), 'D');
  rebuild(m);
  return RuleStep::after_last();
}

// A comma or C word qualifies unless its subkind is '='.
bool joinable_comma(const in_word* w) { return is_one_of(w, ",C") && w->subkind != '='; }

RuleStep comma_joins(const RuleMatch& m) {
  // The search stops at the first '*' word or at the word before the last. With first = 3 and last
  // = 7, k reaches 6 at most, so the last word itself is never tested.
  int k = m.first;
  while (k < m.last - 1 && !is(m.word(k), '*')) ++k;
  if (joinable_comma(m.word(k))) to(m.word(k), '&');
  return RuleStep::after_last();
}

RuleStep participles_up_to_mark(const RuleMatch& m) {
  // From the second word to the one before the last, every E word becomes e. A word of class 0xA3
  // ends the walk early.
  for (int k = m.first + 1; k < m.last && !is(m.word(k), 0xA3); ++k) {
    if (is(m.word(k), 'E')) to(m.word(k), 'e');
  }
  return RuleStep::after_last();
}

RuleStep participles_from_third(const RuleMatch& m) {
  // The walk starts at the third word, so the first two keep their class even if they are E. The
  // last word is also left out.
  for (int k = m.first + 2; k < m.last; ++k) {
    if (is(m.word(k), 'E')) to(m.word(k), 'e');
  }
  rebuild(m);
  return RuleStep::after_last();
}

// ---- Word order ---------------------------------------------------------------------------------

RuleStep relative_moves_first(const RuleMatch& m) {
  // Finds the first l word from the match start. With first = 2, last = 6 and an l word at 4,
  // move_words gets (2, 4, 3): a count of 6 - 4 + 1 = 3 words, from the l word through the last. A
  // match whose l word is the last one is left as it is.
  const int k = first_class_up_to_last(m, m.first, 'l');
  if (k >= 0 && k < m.last) move_words(m, m.first, k, m.last - k + 1);
  return RuleStep::after_last();
}

RuleStep present_verb_moves_first(const RuleMatch& m) {
  // Only a last word with nonzero Tf is moved, and the scan ends either way.
  if (last_of(m)->Tf != 0) move_words(m, m.first, m.last, 1);
  return RuleStep::stop_rule();
}

RuleStep preposition_moves_first(const RuleMatch& m) {
  // The first word becomes M and the last P before the move, and the move is made in every match.
  to(first_of(m), 'M');
  to(last_of(m), 'P');
  move_words(m, m.first, m.last, 1);
  return RuleStep::stop_rule();
}

// ---- No change to the sentence ------------------------------------------------------------------

// A word that was meant to go into the sentence is not placed: the sentence stays as it is.
RuleStep unplaced_word(const RuleMatch&) { return RuleStep::after_last(); }
// Works like unplaced_word but ends the scan. Cases 22, 38, 43, 66 and 75 share it.
RuleStep unplaced_word_then_stop(const RuleMatch&) { return RuleStep::stop_rule(); }

RuleStep codes_in_relative_or_question(const RuleMatch& m) {
  const in_word* second = second_of(m);
  // The row's codes are applied in three cases: a relative segment set by case 36, the parser's
  // '?' mode, or a class2 Q second word. Otherwise the scan just ends.
  if (last_of(m)->segtype == 'R' || m.parser.mode == '?' || (second && second->class2 == 'Q')) {
    return codes_then_stop(m);
  }
  return RuleStep::stop_rule();
}

// Cases 68 and 71 both land here: nothing changes and the scan goes on.
RuleStep nothing(const RuleMatch&) { return RuleStep::after_last(); }

}  // namespace

// Dispatches on the row's action number. rules3b_case sends every action it does not handle here,
// and an action missing from both switches yields RuleStep::no_case().
RuleStep rules3b_flag_case(const RuleMatch& m) {
  switch (m.rule.action) {
    case 1:
      return conjunction_last(m);
    case 2:
      return conjunction_unless_question(m);
    case 6:
      return conjunction_in_noun_group(m);
    case 9:
      return noun_after(m);
    case 10:
      return participle_of_origin(m);
    case 11:
      return auxiliary_first(m);
    case 12:
      return relative_moves_first(m);
    case 13:
      return plain_verb(m);
    case 14:
      return plain_participle(m, true);
    case 17:
      return auxiliary_last(m);
    case 19:
      return codes_after_participle(m);
    case 20:
      return verb_after_first(m);
    case 21:
      return participle_is_past(m);
    case 22:
      return unplaced_word_then_stop(m);
    case 23:
      return clause_mark_then_stop(m);
    case 24:
      return adverb_before_complement(m);
    case 25:
      return plain_participle(m, false);
    case 36:
      return relative_segment(m);
    case 37:
      return present_verb_moves_first(m);
    case 38:
      return unplaced_word_then_stop(m);
    case 39:
      return codes_in_relative_or_question(m);
    case 41:
      return codes_in_relative_or_question(m);
    case 42:
      return clause_mark_after_question(m);
    case 43:
      return unplaced_word_then_stop(m);
    case 46:
      return last_verb_of_question(m);
    case 49:
      return clause_mark_unless_relative(m);
    case 50:
      return plain_verb_before(m);
    case 51:
      return plain_verb_before_verb(m);
    case 55:
      return adjective_last(m);
    case 58:
      return clause_mark_after_adverb(m);
    case 59:
      return conjunction_with_negation(m);
    case 65:
      return adverb_before_last(m);
    case 66:
      return unplaced_word_then_stop(m);
    case 68:
      return nothing(m);
    case 70:
      return comma_joins(m);
    case 71:
      return nothing(m);
    case 72:
      return unplaced_word(m);
    case 73:
      return participles_up_to_mark(m);
    case 74:
      return participles_from_third(m);
    case 75:
      return unplaced_word_then_stop(m);
    case 78:
      return from_to(m);
    case 90:
      return label_of_pair(m);
    case 91:
      return label_of_quantity(m);
    case 95:
      return preposition_moves_first(m);
    default:
      return RuleStep::no_case();
  }
}

}  // namespace sl::parser
