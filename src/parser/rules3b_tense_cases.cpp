// Cases of the final segment table that settle tense, person and mood of verbs, and the
// prepositional case of a word pair. The words are segment heads. Unless a case says otherwise
// the scan goes on after the match; "the scan ends" stops the rule.
#include "parser/case_words.h"
#include "parser/later_passes.h"
#include "parser/preposition_case.h"

namespace sl::parser {

// Applies the rule's codes as this table's codes path does, then ends the rule's scan.
RuleStep codes_then_stop(const RuleMatch& m) {
  // Runs the parser's general action with the row's pattern and codes over the matched span. The
  // main array is rebuilt only if that set changed, and then the scan ends.
  CParser& p = m.parser;
  p.ApplyAction(p.words, p.classes, m.first, m.last, m.rule.pattern, m.rule.codes);
  if (p.changed) p.BuildMainArray();
  return RuleStep::stop_rule();
}

namespace {

// ---- Prepositional case of a word pair ----------------------------------------------------------

bool takes_no_preposition_mark(const RuleMatch& m, const in_word* first) {
  // Used by preposition_of_pair to decide whether the first word takes the 0xA8 code. Every test
  // must pass, including that the word before the last is neither M nor N.
  return first->marker != 'w' && !has_egram(first, 2, 0) && !has_egram(first, 2, 3) &&
         !has_egram(first, 3, 29) && first->H == 0 && !is_one_of(first, "eE") &&
         !is_one_of(before_last_of(m), "MN");
}

RuleStep preposition_of_pair(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  const in_word* before = before_last_of(m);
  // A P word before the last that already carries marker 'P' ends the case at once, with no
  // change.
  if (is(before, 'P') && before->marker == 'P') return RuleStep::after_last();
  // The preposition is marked only for a last word that has neither marker 'w' nor a label, and
  // only when in_prepositional_case accepts the pair.
  if (last->marker != 'w' && last->labelcode == 0 && in_prepositional_case(first, last)) {
    mark_preposition(first, last);
  }
  // A clause mark on the last word passes to the first.
  if (has_egram(last, 2, 0)) set_egram(first, 2, 0);
  // A last word with marker 'P' sends 0xA8 to the first word's marker, and any other to its
  // labelcode. Egram (4,30) on the first word blocks both.
  if (takes_no_preposition_mark(m, first) && !has_egram(first, 4, 30)) {
    if (last->marker == 'P') {
      first->marker = 0xA8;
    } else {
      first->labelcode = 0xA8;
    }
  }
  const in_word* after = after_last_of(m);
  // A marked preposition followed by an M word with egram (4,31) loses its translation.
  if (last->marker == 'P' && is(after, 'M') && has_egram(after, 4, 31)) set_translation(last, "");
  return RuleStep::after_last();
}

// ---- Tense and verb features --------------------------------------------------------------------

RuleStep past_then_codes(const RuleMatch& m) {
  // Tf and T of the last word are set to 1 before the row's codes are applied.
  last_of(m)->Tf = 1;
  last_of(m)->T = 1;
  return codes_then_stop(m);
}

RuleStep tense_of_second(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Bit 8 of the last word's M is set. Tf is copied from the second word only when there is one,
  // and the scan ends.
  last->M |= 8;
  if (const in_word* second = second_of(m)) last->Tf = second->Tf;
  return RuleStep::stop_rule();
}

// The marks of the first verb pass to the last one of the coordination. Its tense does not: an
// English verb has its own form already, and taking over the first one's would make "keep" into
// "kept". The scan goes on after the match, so a verb inside it never passes its marks on to the
// same last verb a second time.
RuleStep tense_from_verb(const RuleMatch& m) {
  const in_word* verb = m.word(first_class_or_last(m, m.first, 'V'));
  in_word* last = last_of(m);
  // With bit 4 of the verb's M clear, there are two paths. T of 2 with bit 8 set copies bit 8
  // only. Otherwise egram (2,3) plus a last word of prevclass E copies (2,3), V and H and sets Tf
  // to 1. With bit 4 set, the whole M is copied.
  if ((verb->M & 4) == 0) {
    if (verb->T == 2 && (verb->M & 8) != 0) {
      last->M |= 8;
    } else if (verb->T != 2 && has_egram(verb, 2, 3) && last->prevclass == 'E') {
      set_egram(last, 2, 3);
      last->Tf = 1;
      last->V = verb->V;
      last->H = verb->H;
    }
  } else {
    last->M = verb->M;
  }
  return RuleStep::after_last();
}

RuleStep verb_after_marked(const RuleMatch& m) {
  // The last word becomes V with T zero only after a first word with egram (4,7). The scan ends
  // either way.
  if (has_egram(first_of(m), 4, 7)) {
    to(last_of(m), 'V');
    last_of(m)->T = 0;
  }
  return RuleStep::stop_rule();
}

RuleStep perfect_after(const RuleMatch& m) {
  const in_word* second = second_of(m);
  // The second word needs egrams (4,8) and (2,4) with P zero. Any miss leaves the sentence as it
  // is and the scan goes on. A hit sets Tf 1, P 1, N 1 and T 2 on the last word and returns the
  // codes step instead of a scan position.
  if (!(has_egram(second, 4, 8) && has_egram(second, 2, 4) && second->P == 0)) {
    return RuleStep::after_last();
  }
  in_word* last = last_of(m);
  last->Tf = 1;
  last->P = 1;
  last->N = 1;
  last->T = 2;
  return RuleStep::codes();
}

RuleStep present_of_verb(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Tf is set only for a last word of prevclass V, when neither word has egram (3,28) and the last
  // is not already labelled 0xA8, the unmarked-verb code of the flag cases.
  if (last->prevclass == 'V' && !has_egram(first_of(m), 3, 28) && !has_egram(last, 3, 28) &&
      last->labelcode != 0xA8) {
    last->Tf = 1;
  }
  return RuleStep::after_last();
}

RuleStep verb_after_participle(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // Only a first word of prevclass E with a zero V makes the last word a V. The last word then
  // takes V in both class fields, with V cleared.
  if (first->prevclass == 'E' && first->V == 0) {
    in_word* last = last_of(m);
    to(last, 'V');
    last->class2 = 'V';
    last->V = 0;
  }
  return RuleStep::after_last();
}

// The present tense of a verb with a mood mark, unless a participle or a `K` word stands in the
// way (`before_k`).
void present_with_mood(const RuleMatch& m, in_word* last, bool before_k) {
  // The K test applies only when before_k is true, and egram (3,28) or (2,19) on the last word
  // also blocks Tf. Bit 4 of M is set in every case.
  if (!(before_k && is(before_last_of(m), 'K')) && !has_egram(last, 3, 28) &&
      !has_egram(last, 2, 19)) {
    last->Tf = 1;
  }
  last->M |= 4;
}

RuleStep person_of_verb(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Bits 8 and 9 of egram[1] give a value from 0 to 3; for example, egram[1] = 0x200 gives 2. If P
  // is still zero, it takes a nonzero value. Otherwise a zero value with zero P outside prevclass
  // E, or egram (2,4), sets the present with mood, honouring a K word before the last.
  const uint8_t person = static_cast<uint8_t>((last->egram[1] >> 8) & 3u);
  if (last->P == 0 && person != 0) {
    last->P = person;
  } else if ((last->prevclass != 'E' && last->P == 0 && person == 0) || has_egram(last, 2, 4)) {
    present_with_mood(m, last, true);
  }
  return RuleStep::after_last();
}

RuleStep mood_from_first(const RuleMatch& m) {
  if (has_egram(first_of(m), 2, 4)) present_with_mood(m, last_of(m), false);
  return RuleStep::after_last();
}

RuleStep case_of_verb(const RuleMatch& m) {
  const in_word* last = last_of(m);
  // Only with egram (4,17) on the last word: bits 24 to 29 of its egram[2] become the first word's
  // C, a value up to 63. The codes are applied and the scan ends in both cases.
  if (has_egram(last, 4, 17)) first_of(m)->C = static_cast<uint8_t>((last->egram[2] >> 24) & 0x3Fu);
  return codes_then_stop(m);
}

RuleStep present_after_marked(const RuleMatch& m) {
  // Needs egram (5,23) on the first word, and the scan ends either way.
  if (has_egram(first_of(m), 5, 23)) last_of(m)->Tf = 1;
  return RuleStep::stop_rule();
}

RuleStep past_after_label(const RuleMatch& m) {
  // Reads the 0xA9 label that clause_with_that (case 44) puts on its first word.
  if (first_of(m)->labelcode == 0xA9) last_of(m)->T = 1;
  return RuleStep::after_last();
}

RuleStep third_person(const RuleMatch& m) {
  in_word* last = last_of(m);
  // P becomes 3 in every match. A noun group head with N of 2 and a last word with N zero both get
  // N = 1.
  last->P = 3;
  in_word* head = first_of(m)->grouphead;
  if (is(head, 'N') && head->N == 2 && last->N == 0) head->N = last->N = 1;
  return RuleStep::after_last();
}

RuleStep clause_with_that(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* second = second_of(m);
  in_word* last = last_of(m);
  // The first word is labelled 0xA9 in every case, and past_after_label tests for it. Both the
  // (4,13) and (4,16) blocks can run; when both do, "as" replaces ", that" and T stays 1.
  first->labelcode = 0xA9;
  if (has_egram(first, 4, 13)) {
    set_translation(second, ", that");
    last->T = 1;
  }
  if (has_egram(first, 4, 16)) {
    set_translation(second, "as");
    last->T = 1;
  }
  // This block is skipped whenever (4,16) is set. An X last word or a nonzero T also keeps the
  // last word's tense as it was.
  if (has_egram(first, 4, 0) && has_egram(first, 4, 14) && !has_egram(first, 4, 16) &&
      !is(last, 'X') && last->T == 0) {
    last->T = 2;
    last->Tf = 1;
  }
  return RuleStep::stop_rule();
}

RuleStep clause_mark_follows(const RuleMatch& m) {
  const in_word* first = first_of(m);
  in_word* last = last_of(m);
  // A clause mark on the first word passes to the last, and egram (2,16) sets Tf. P is cleared in
  // every match.
  if (has_egram(first, 2, 0)) set_egram(last, 2, 0);
  if (has_egram(first, 2, 16)) last->Tf = 1;
  last->P = 0;
  return RuleStep::after_last();
}

RuleStep plain_after_conjunction(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only a b word with a nonzero C and a prevclass other than p loses its translation. P, N and T
  // of the last word are zeroed regardless.
  if (is(first, 'b') && first->C != 0 && first->prevclass != 'p') set_translation(first, "");
  in_word* last = last_of(m);
  last->P = last->N = last->T = 0;
  return RuleStep::after_last();
}

RuleStep conditional(const RuleMatch& m) {
  in_word* first = first_of(m);
  // The first word gets egram (2,7) and M of exactly 2, replacing any bits M had. N and P of the
  // last word are cleared.
  set_egram(first, 2, 7);
  first->M = 2;
  last_of(m)->N = 0;
  last_of(m)->P = 0;
  return RuleStep::after_last();
}

void set_all_classes(in_word* w, unsigned char c) {
  w->prevclass = c;
  w->wclass = c;
  w->class2 = c;
}

RuleStep participle_or_adjective(const RuleMatch& m) {
  in_word* first = first_of(m);
  // A word with both sem 22 and sem 28 becomes an adjective. That branch rebuilds and resumes the
  // scan at position 4, not at a position relative to the match.
  if (has_sem(first, 22) && has_sem(first, 28)) {
    to(first, 'A');
    rebuild(m);
    return RuleStep::at(4);
  }
  const in_word* next = after_in_sentence(first);
  // When an N or W word follows, the word loses Tf, V and egrams (2,5) and (2,1), and takes F in
  // all three class fields. Otherwise V and Tf become 1.
  if (is_one_of(next, "NW")) {
    first->Tf = 0;
    first->V = 0;
    clear_egram(first, 2, 5);
    clear_egram(first, 2, 1);
    set_all_classes(first, 'F');
  } else {
    first->V = 1;
    first->Tf = 1;
  }
  // A word still of class e afterwards gets E in all three fields. The scan resumes two words past
  // the match start.
  if (is(first, 'e')) set_all_classes(first, 'E');
  rebuild(m);
  return RuleStep::at(m.first + 2);
}

RuleStep tense_of_participle(const RuleMatch& m) {
  in_word* first = first_of(m);
  const in_word* last = last_of(m);
  // Only an E prevclass word with V and M zero changes. Egram (3,28) on the last word clears Tf;
  // failing that, (5,0) sets it; with neither, Tf stays. The rebuild needs (3,26) on the first
  // word and (5,19) on the last.
  if (first->prevclass == 'E' && first->V == 0 && first->M == 0) {
    if (has_egram(last, 3, 28)) {
      first->Tf = 0;
    } else if (has_egram(last, 5, 0)) {
      first->Tf = 1;
    }
  }
  if (has_egram(first, 3, 26) && has_egram(last, 5, 19)) rebuild(m);
  return RuleStep::after_last();
}

RuleStep mark_participle(const RuleMatch& m) {
  set_egram(first_of(m), 3, 28);
  return RuleStep::after_last();
}

RuleStep tense_of_second_participle(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Only a last word of prevclass e takes T from the second word, and only when there is one.
  if (last->prevclass == 'e') {
    if (const in_word* second = second_of(m)) last->T = second->T;
  }
  return RuleStep::after_last();
}

RuleStep be_in_condition(const RuleMatch& m) {
  in_word* second = second_of(m);
  // Without a second word nothing changes. A last word with T 1 passes it on, and the second
  // word's translation becomes "be" whenever that word exists.
  if (!second) return RuleStep::after_last();
  if (last_of(m)->T == 1) second->T = 1;
  set_translation(second, "be");
  return RuleStep::after_last();
}

RuleStep tense_follows(const RuleMatch& m) {
  const in_word* second = second_of(m);
  in_word* last = last_of(m);
  // T and Tf pass from the second word only when its T is set and the last word's is still zero,
  // so a tense already set is never overwritten.
  if (second && second->T != 0 && last->T == 0) {
    last->T = second->T;
    last->Tf = second->Tf;
  }
  return RuleStep::after_last();
}

RuleStep present_after_past(const RuleMatch& m) {
  if (has_egram(first_of(m), 2, 2) && last_of(m)->T == 1) last_of(m)->Tf = 1;
  return RuleStep::after_last();
}

// The verb of a clause after its conjunction.
RuleStep clause_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // From position 6 on, a first word with the clause mark (2,0) is only labelled '1'. The case
  // ends there and also skips the T == 2 block.
  if (has_egram(first, 2, 0) && m.first >= 6) {
    first->labelcode = '1';
    return RuleStep::after_last();
  }
  // The branches form one chain, and only the first whose test holds runs. For example, sem 8 with
  // (2,2) and a last word of T 0 gives T 2 and Tf 1. The same word with a last T of 1 changes
  // nothing and does not fall through to later branches.
  if (first->prevclass == 's') {
    back_to_prevclass(first);
  } else if (has_sem(first, 8) && has_egram(first, 2, 2)) {
    if (last->T == 0) {
      last->T = 2;
      last->Tf = 1;
    }
  } else if (has_egram(first, 4, 13) && has_egram(first, 2, 2)) {
    if (is(last, 'V')) {
      last->T = 1;
    } else if (is(last, 'x')) {
      to(last, 'X');
      last->T = 1;
    }
  } else if (last->T == 1) {
    last->M &= static_cast<uint8_t>(~2u);
  } else if (has_egram(first, 2, 23)) {
    prefix_add(last, "no ");
  } else if (has_egram(first, 3, 26) && first->T != 2) {
    prefix_add(last, "nor ");
    last->T = 1;
    last->Tf = 1;
  } else if (has_egram(first, 2, 15) && !is(last, 'X')) {
    last->M |= 0x10;
    set_translation(first, "");
  }
  // Runs after the chain, whichever branch was taken. A first word with T 2 gives the last word T
  // 2, Tf 1 and formcode 'F', and a y last word becomes x.
  if (first->T == 2) {
    last->T = 2;
    last->Tf = 1;
    last->formcode = 'F';
    if (is(last, 'y')) to(last, 'x');
  }
  return RuleStep::after_last();
}

RuleStep no_before_last(const RuleMatch& m) {
  if (has_egram(first_of(m), 2, 23)) prefix_add(last_of(m), "no ");
  return RuleStep::after_last();
}

RuleStep negated(in_word* w) {
  prefix_add(w, "no ");
  // Cases 53 and 54 share this, on the last and the first word. A word with T 1 also loses its Tf.
  if (w->T == 1) w->Tf = 0;
  return RuleStep::after_last();
}

}  // namespace

// Flags, classes, word order and the cases that change nothing are in rules3b_flag_cases.cpp.
RuleStep rules3b_flag_case(const RuleMatch& m);

RuleStep rules3b_case(const RuleMatch& m) {
  // Entry for this table's actions. Tense, person, mood and case actions are handled here, and
  // every other action goes to rules3b_flag_case, which returns no_case for an unknown number.
  switch (m.rule.action) {
    case 3:
      return past_then_codes(m);
    case 4:
      return preposition_of_pair(m);
    case 5:
      return tense_of_second(m);
    case 7:
      return tense_from_verb(m);
    case 15:
      return verb_after_marked(m);
    case 26:
      return perfect_after(m);
    case 27:
      return present_of_verb(m);
    case 28:
      return verb_after_participle(m);
    case 29:
      return person_of_verb(m);
    case 30:
      return mood_from_first(m);
    case 31:
      return case_of_verb(m);
    case 32:
      return present_after_marked(m);
    case 35:
      return past_after_label(m);
    case 40:
      return third_person(m);
    case 44:
      return clause_with_that(m);
    case 45:
      return clause_mark_follows(m);
    case 53:
      return negated(last_of(m));
    case 54:
      return negated(first_of(m));
    case 56:
      return plain_after_conjunction(m);
    case 61:
      return conditional(m);
    case 64:
      return participle_or_adjective(m);
    case 67:
      return tense_of_participle(m);
    case 69:
      return mark_participle(m);
    case 77:
      return tense_of_second_participle(m);
    case 80:
      return be_in_condition(m);
    case 81:
      return tense_follows(m);
    case 82:
      return present_after_past(m);
    case 87:
      return clause_verb(m);
    case 88:
      return no_before_last(m);
    default:
      return rules3b_flag_case(m);
  }
}

}  // namespace sl::parser
