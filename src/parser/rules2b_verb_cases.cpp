// Cases of the second pass's segment table: conditional codes and the verbs with their particles
// and auxiliaries. The words are segment heads. Unless a case says otherwise the scan goes on
// after the match; a rebuild that a case needs comes after all its changes.
#include "parser/case_words.h"
#include "parser/later_passes.h"

namespace sl::parser {
namespace {

// Either grammar bit 4,13 or 4,14 is enough. Many cases below branch on it.
bool has_complement_bit(const in_word* w) { return has_egram(w, 4, 13) || has_egram(w, 4, 14); }

// ---- Conditional codes --------------------------------------------------------------------------

RuleStep codes_after_marked_subject(const RuleMatch& m) {
  // Grammar bit 2,3 is set on the first word, and the codes apply without a rebuild.
  set_egram(first_of(m), 2, 3);
  return RuleStep::codes();
}

RuleStep codes_taking_person(const RuleMatch& m) {
  // The last word takes the first word's person and number before the codes apply.
  last_of(m)->P = first_of(m)->P;
  last_of(m)->N = first_of(m)->N;
  return RuleStep::codes();
}

RuleStep codes_with_participle(const RuleMatch& m) {
  last_of(m)->T = 2;
  return RuleStep::codes();
}

RuleStep codes_for_case_phrase(const RuleMatch& m) {
  in_word* first = first_of(m);
  // The codes are skipped when C is 0, when H is set, or when the match has two words or fewer.
  // For example, first 4 and last 5 give 5 - 4 + 1 = 2 words, so the codes are skipped.
  if (first->C == 0 || first->H != 0 || m.last - m.first + 1 <= 2) return RuleStep::after_last();
  // When both end words carry semantic mark 8, the first word's label code is set to 0x92 before
  // the codes apply.
  if (has_sem(first, 8) && has_sem(last_of(m), 8)) first->labelcode = 0x92;
  return RuleStep::codes();
}

// Changes nothing itself; it passes 2 to RuleStep::codes.
RuleStep codes_stepping_back(const RuleMatch&) { return RuleStep::codes(2); }

RuleStep verb_after_conjunction(const RuleMatch& m) {
  in_word* first = first_of(m);
  // A 'Z' last word becomes a verb, and the first word's label code is set to 0xA1 in every case.
  // With grammar bit 4,7 the codes then apply; otherwise the match is rebuilt.
  if (is(last_of(m), 'Z')) to(last_of(m), 'V');
  first->labelcode = 0xA1;
  if (has_egram(first, 4, 7)) return RuleStep::codes();
  return rebuilt(m);
}

// ---- Verbs with particles and auxiliaries -------------------------------------------------------

RuleStep complement_particle(const RuleMatch& m) {
  in_word* second = second_of(m);
  // The second word becomes 'F' with grammar bit 3,29 only when it has one of the two complement
  // bits.
  if (has_complement_bit(second)) {
    set_egram(second, 3, 29);
    to(second, 'F');
  }
  return rebuilt(m);
}

RuleStep verb_before_object(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  in_word* before = before_last_of(m);
  bool changed = false;
  // Grammar bit 4,7 or 4,8 with a singular last word sets label 0xA1 and turns a 'Z' last word
  // into a verb.
  if ((has_egram(first, 4, 7) || has_egram(first, 4, 8)) && last->N == 0) {
    if (is(last, 'Z')) {
      to(last, 'V');
      changed = true;
    }
    first->labelcode = 0xA1;
  }
  // Bit 4,8 alone does more: it sets Tf on a past-tense first word, turns an 'R' before the last
  // into 'M', and gives the last word M 8.
  if (has_egram(first, 4, 8) && last->N == 0) {
    if (first->T == 1) first->Tf = 1;
    if (is(before, 'R')) {
      to(before, 'M');
      changed = true;
    }
    last->M = 8;
  }
  // The rebuild runs only after a class change. Field changes alone resume after the match without
  // one.
  if (changed) rebuild(m);
  return RuleStep::after_last();
}

// The relative word before the last head moves behind the first; `verb` makes the first a verb.
RuleStep relative_moves_up(const RuleMatch& m, bool verb) {
  in_word* first = first_of(m);
  in_word* second = second_of(m);
  if (verb) {
    // The verb form needs grammar bit 4,0 and a complement bit on the first word, which then
    // becomes 'V'. The other form needs bit 4,14 and keeps the first word's class.
    if (!has_egram(first, 4, 0) || !has_complement_bit(first)) return RuleStep::after_last();
    to(first, 'V');
  } else if (!has_egram(first, 4, 14)) {
    return RuleStep::after_last();
  }
  // A last 'X' gets an empty translation, and the word before the last becomes 's' before the
  // words are moved.
  if (is(last_of(m), 'X')) set_translation(last_of(m), "");
  to(before_last_of(m), 's');
  // The second word is reclassed before move_words. With verb true, 'M' or 0xAC becomes 'R'; with
  // verb false, 'O' becomes 'S'. No rebuild follows the move.
  if (verb && (is(second, 'M') || is(second, 0xAC))) to(second, 'R');
  if (!verb && is(second, 'O')) to(second, 'S');
  move_words(m, m.first + 1, m.last - 1, 1);
  return RuleStep::after_last();
}

RuleStep verb_with_clause(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only a first word with a complement bit becomes a verb. It then gets grammar bit 2,0 and V 0,
  // and the last word becomes 'J'.
  if (has_complement_bit(first)) {
    to(first, 'V');
    set_egram(first, 2, 0);
    first->V = 0;
    to(last_of(m), 'J');
  }
  return rebuilt(m);
}

RuleStep object_of_plain_verb(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // The second word becomes 'O', and a 'Z' last word a noun, only when three things hold: the
  // first word lacks both complement bits, it lacks bit 4,0, and the last word's class2 is not
  // 'T'.
  if (!has_complement_bit(first) && !has_egram(first, 4, 0) && last_of(m)->class2 != 'T') {
    to(second_of(m), 'O');
    if (is(last_of(m), 'Z')) to(last_of(m), 'N');
  }
  return rebuilt(m);
}

RuleStep verb_after_conjunction_head(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // An 'X' last word followed by an 'E' ends the case at once with no change.
  if (is(last, 'X') && is(after_last_of(m), 'E')) return RuleStep::after_last();
  if (is(last, 'Z')) to(last, 'V');
  if (has_egram(first, 4, 7)) {
    // k walks back from the word before the last to the nearest 'B', or stops at the first word
    // when there is none. That word becomes 'b'.
    int k = m.last - 1;
    while (k > m.first && !is(m.word(k), 'B')) --k;
    to(m.word(k), 'b');
    first->labelcode = 0xA1;
  }
  rebuild(m);
  // The scan resumes at the last word, so it can start the next match.
  return RuleStep::at(m.last);
}

RuleStep relative_or_clause(const RuleMatch& m) {
  in_word* first = first_of(m);
  // The 's' is searched from the second word up to the last. If none is found, only the rebuild
  // runs.
  const int k = first_class_up_to_last(m, m.first + 1, 's');
  if (k >= 0) {
    // A first word with neither a complement bit nor grammar bit 2,3 makes the 's' an 'L' and puts
    // bit 2,0 on the last word. Otherwise the 's' becomes 'J' and the first word takes bit 2,0.
    if (!has_complement_bit(first) && !has_egram(first, 2, 3)) {
      to(m.word(k), 'L');
      set_egram(last_of(m), 2, 0);
    } else {
      to(m.word(k), 'J');
      set_egram(first, 2, 0);
    }
  }
  return rebuilt(m);
}

RuleStep verb_taking_person(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // Semantic mark 20 with grammar bit 4,15 skips the case. After that, bit 4,2 is tried before the
  // pair 4,0 and 4,14, so a word with both gives the 'l' result. A word matching neither test is
  // left unchanged.
  if (has_sem(first, 20) && has_egram(first, 4, 15)) return RuleStep::after_last();
  if (has_egram(first, 4, 2)) {
    last->P = first->P;
    to(first, 'l');
    return rebuilt(m);
  }
  if (has_egram(first, 4, 0) && has_egram(first, 4, 14)) {
    to(before_last_of(m), 's');
    last->T = 2;
    last->Tf = 1;
    return rebuilt(m);
  }
  return RuleStep::after_last();
}

RuleStep clause_after_complement(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // The complement bit gives bit 2,0 to the first word, whatever happens to the rest of the match.
  if (has_complement_bit(first)) set_egram(first, 2, 0);
  // When the word before the last has grammar bit 2,7, the first 's' from the second word on
  // becomes 'J', and the last word gets tense 2 with Tf 1.
  if (has_egram(before_last_of(m), 2, 7)) {
    const int k = first_class_up_to_last(m, m.first + 1, 's');
    if (k >= 0) to(m.word(k), 'J');
    last->T = 2;
    last->Tf = 1;
  }
  return rebuilt(m);
}

RuleStep clause_of_group(const RuleMatch& m) {
  in_word* head = first_of(m)->grouphead;
  // Only a group head with a complement bit gets label 0xA9 and makes the second word 'J'. Bit
  // 4,13 also gives the second word the translation ", that" and makes the last word past (T 1).
  if (head && has_complement_bit(head)) {
    head->labelcode = 0xA9;
    to(second_of(m), 'J');
    if (has_egram(head, 4, 13)) {
      set_translation(second_of(m), ", that");
      last_of(m)->T = 1;
    }
  }
  return rebuilt(m);
}

RuleStep relative_or_clause_of_group(const RuleMatch& m) {
  in_word* head = first_of(m)->grouphead;
  // A head without either complement bit makes the word before the last 'L'. A missing head, or
  // one with a complement bit, makes it 'J', and the label is set only when the head exists. No
  // rebuild follows.
  if (head && !has_complement_bit(head)) {
    to(before_last_of(m), 'L');
  } else {
    to(before_last_of(m), 'J');
    if (head) head->labelcode = 0xA9;
  }
  return RuleStep::after_last();
}

RuleStep present_after_auxiliary(const RuleMatch& m) {
  const in_word* first = first_of(m);
  in_word* last = last_of(m);
  // Tf is set only when three things hold: the last word's earlier class is not 'G', no 'b' comes
  // before it, and the first word has bit 2 of M or grammar bit 4,0 or 4,7.
  if (last->prevclass != 'G' && !is(before_last_of(m), 'b') &&
      ((first->M & 2) != 0 || has_egram(first, 4, 0) || has_egram(first, 4, 7))) {
    last->Tf = 1;
  }
  // The tense is cleared on every match.
  last->T = 0;
  return RuleStep::after_last();
}

RuleStep verb_takes_tense(const RuleMatch& m) {
  in_word* last = last_of(m);
  // The last word takes the first word's tense, person 3 and class 'V'.
  last->T = first_of(m)->T;
  last->P = 3;
  to(last, 'V');
  return rebuilt(m);
}

RuleStep verb_or_infinitive(const RuleMatch& m) {
  in_word* first = first_of(m);
  // The infinitive 'v' needs all of these: grammar bit 4,17, a nonzero person, no grammar bit
  // 2,17, and no 'P' after the word. Failing any one of them gives a plain 'V'.
  if (!has_egram(first, 4, 17) || first->P == 0 || has_egram(first, 2, 17) ||
      is(after_in_sentence(first), 'P')) {
    to(first, 'V');
  } else {
    to(first, 'v');
    first->Tf = 1;
    first->N = 1;
    first->V = 0;
    first->M = 0;
    // With a nonzero form code the chained assignment clears formcode, Tf and H. So Tf, set to 1
    // two lines above, ends as 0.
    if (first->formcode != 0) first->formcode = first->Tf = first->H = 0;
  }
  // Bit 3,30 clears bit 2,3 and resets form code, Tf, H, V and M.
  if (has_egram(first, 3, 30)) {
    clear_egram(first, 2, 3);
    first->formcode = first->Tf = first->H = first->V = first->M = 0;
  }
  // Bit 2,3 is then set on every match, including one where it was just cleared.
  set_egram(first, 2, 3);
  return rebuilt(m);
}

// Used by infinitive. verb_or_infinitive and infinitive_before_verb set the same fields inline.
void make_infinitive(in_word* w) {
  to(w, 'v');
  w->Tf = 1;
  w->N = 1;
  w->V = 0;
  w->M = 0;
}

RuleStep infinitive(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only a first word with grammar bit 4,17 becomes an infinitive, with person 3.
  if (has_egram(first, 4, 17)) {
    make_infinitive(first);
    first->P = 3;
  }
  return rebuilt(m);
}

RuleStep infinitive_before_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // The test is on the last word's grammar bit 4,17, but the first word is the one that becomes
  // the infinitive. The last word becomes a present verb with V 0 and M 8.
  if (has_egram(last, 4, 17)) {
    to(first, 'v');
    set_egram_field(first, 2, 24, 29, 2);  // bit 25 alone
    set_egram(first, 4, 17);
    first->N = 1;
    to(last, 'V');
    last->T = 0;
    last->V = 0;
    last->M = 8;
    // A nonzero form code on the last word clears formcode, Tf and H together.
    if (last->formcode != 0) last->formcode = last->Tf = last->H = 0;
  }
  return rebuilt(m);
}

RuleStep two_verbs(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  const in_word* next = after_in_sentence(last);
  to(first, 'V');
  // The last word becomes 0x87 when nothing follows it or a 'C' or ',' does. Otherwise it becomes
  // 'V'.
  to(last, (!next || is_one_of(next, "C,")) ? 0x87 : 'V');
  set_egram(first, 2, 3);
  set_egram(last, 2, 3);
  // The last word copies the first word's number and tense. After the rebuild the scan resumes at
  // the third matched word.
  last->N = first->N;
  last->T = first->T;
  rebuild(m);
  return RuleStep::at(m.first + 2);
}

RuleStep verb_moves_up(const RuleMatch& m) {
  in_word* last = last_of(m);
  // The last word becomes a past verb with Tf 1 and V 0 before move_words, which gets the range
  // from the second word to the last and 1. No rebuild follows.
  to(last, 'V');
  last->V = 0;
  last->T = 1;
  last->Tf = 1;
  move_words(m, m.first + 1, m.last, 1);
  return RuleStep::after_last();
}

RuleStep auxiliary_moves_back(const RuleMatch& m) {
  in_word* next = after_in_sentence(first_of(m));
  // The word after the first becomes 'U' only when it has grammar bit 4,10.
  if (has_egram(next, 4, 10)) to(next, 'U');
  // The count passed is m.last - m.first - 2. For a match from word 0 to word 4 that is 2.
  move_words(m, m.first + 1, m.first + 2, m.last - m.first - 2);
  return RuleStep::after_last();
}

RuleStep verb_moves_back(const RuleMatch& m) {
  // The verb is the first 'V' from the second word on. It is moved only when it has grammar bit
  // 2,0 and lacks 2,3, with the count m.last - k.
  const int k = first_class_or_last(m, m.first + 1, 'V');
  const in_word* verb = m.word(k);
  if (has_egram(verb, 2, 0) && !has_egram(verb, 2, 3)) move_words(m, k, k + 1, m.last - k);
  return RuleStep::after_last();
}

RuleStep clause_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Nothing changes when H is set. Otherwise the first word becomes 'J', and the participle is
  // searched from the first word.
  if (first->H == 0) {
    to(first, 'J');
    in_word* e = m.word(first_class_or_last(m, m.first, 'E'));
    to(e, 'V');
    if (e) {
      // The participle becomes a third-person verb with G 0 and M 1.
      e->G = 0;
      e->M = 1;
      e->P = 3;
    }
  }
  return rebuilt(m);
}

RuleStep participle_or_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // An earlier class 'e' on the first word is turned into 'E' before the comparison, so a last
  // word of class 'E' then matches it.
  if (first->prevclass == 'e') first->prevclass = 'E';
  // Even on a match, the last word stays as it is when a 'B' follows it, or when the first word's
  // M is 1 and the last word is not 'E'.
  if (last->wclass == first->prevclass && !is(after_last_of(m), 'B') &&
      !(first->M == 1 && !is(last, 'E'))) {
    to(last, 'V');
    last->V = 0;
  }
  return rebuilt(m);
}

RuleStep verb_of_same_person(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // The last word becomes a verb when the persons are equal or the first word's marker is 'p'. The
  // first word's earlier class must also be neither 'E' nor 'G'.
  if ((first->P == last_of(m)->P || first->marker == 'p') && first->prevclass != 'E' &&
      first->prevclass != 'G') {
    to(last_of(m), 'V');
  }
  return rebuilt(m);
}

RuleStep participle_is_verb(const RuleMatch& m) {
  // The search starts at the second word, so a first word of class 'E' is never changed.
  const int k = first_class_up_to_last(m, m.first + 1, 'E');
  if (k >= 0) {
    to(m.word(k), 'V');
    m.word(k)->V = 0;
  }
  return rebuilt(m);
}

RuleStep participle_of_origin(const RuleMatch& m) {
  // The participle becomes 'e'. Its label code is set to 'n' only when its earlier class was 'e'.
  in_word* e = m.word(first_class_or_last(m, m.first, 'E'));
  to(e, 'e');
  if (e && e->prevclass == 'e') e->labelcode = 'n';
  return rebuilt(m);
}

RuleStep conjunction_without_case(const RuleMatch& m) {
  // Only a first word with C 0 becomes 'J'.
  if (first_of(m)->C == 0) to(first_of(m), 'J');
  return rebuilt(m);
}

RuleStep verb_after_get(const RuleMatch& m) {
  in_word* first = first_of(m);
  const in_word* second = second_of(m);
  const in_word* head = second ? second->grouphead : nullptr;
  // A noun second word whose group head lacks both grammar bits 4,19 and 3,26 ends the case with
  // no change.
  if (is(second, 'N') && head && !has_egram(head, 4, 19) && !has_egram(head, 3, 26)) {
    return RuleStep::after_last();
  }
  if (is(first, 'Y')) to(first, 'V');
  if (is(before_last_of(m), 'B')) to(before_last_of(m), 'b');
  // The label 0xE5 is set on every remaining match. Tf is set only when the tense is nonzero.
  first->labelcode = 0xE5;
  if (first->T != 0) first->Tf = 1;
  return rebuilt(m);
}

}  // namespace

// The noun and comma cases are in rules2b_clause_cases.cpp.
RuleStep rules2b_clause_case(const RuleMatch& m);

// Dispatches on the row's action number. Cases 7, 12, 54, 67 and 70 are single tests given to
// codes_if. Unlisted numbers go on to rules2b_clause_case.
RuleStep rules2b_case(const RuleMatch& m) {
  switch (m.rule.action) {
    case 1:
      return complement_particle(m);
    case 2:
      return verb_before_object(m);
    case 3:
      return relative_moves_up(m, true);
    case 4:
      return verb_with_clause(m);
    case 5:
      return object_of_plain_verb(m);
    case 6:
      return verb_after_conjunction_head(m);
    case 7:
      return codes_if(has_egram(first_of(m), 4, 7));
    case 8:
      return verb_after_conjunction(m);
    case 9:
      return relative_or_clause(m);
    case 10:
      return verb_taking_person(m);
    case 11:
      return clause_after_complement(m);
    case 12:
      return codes_if(has_complement_bit(first_of(m)));
    case 13:
      return clause_of_group(m);
    case 14:
      return present_after_auxiliary(m);
    case 15:
      return verb_takes_tense(m);
    case 16:
      return codes_after_marked_subject(m);
    case 17:
      return verb_or_infinitive(m);
    case 18:
      return infinitive(m);
    case 19:
      return auxiliary_moves_back(m);
    case 23:
      return codes_taking_person(m);
    case 24:
      return codes_for_case_phrase(m);
    case 25:
      return clause_verb(m);
    case 27:
      return relative_moves_up(m, false);
    case 32:
      return codes_stepping_back(m);
    case 33:
      return participle_or_verb(m);
    case 34:
      return verb_of_same_person(m);
    case 35:
      return participle_is_verb(m);
    case 36:
      return codes_with_participle(m);
    case 53:
      return verb_moves_back(m);
    case 54:
      return codes_if(before_last_of(m)->class2 != 'T');
    case 57:
      return infinitive_before_verb(m);
    case 58:
      return two_verbs(m);
    case 63:
      return participle_of_origin(m);
    case 64:
      return conjunction_without_case(m);
    case 65:
      return verb_moves_up(m);
    case 66:
      return verb_after_get(m);
    case 67:
      // A missing third word passes the test, so the codes_if condition holds.
      return codes_if(!third_of(m) || third_of(m)->class2 != 'T');
    case 69:
      return relative_or_clause_of_group(m);
    case 70:
      return codes_if(last_of(m)->class2 != 'T');
    default:
      return rules2b_clause_case(m);
  }
}

}  // namespace sl::parser
