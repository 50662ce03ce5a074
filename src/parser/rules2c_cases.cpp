// Cases of the second pass's closing table: prepositional cases, labels from semantic masks,
// adjective and adverb classes and a few reorderings. Unless a case says otherwise the scan goes
// on after the match.
#include "parser/case_words.h"
#include "parser/later_passes.h"
#include "parser/preposition_case.h"

namespace sl::parser {
namespace {

// ---- Prepositional case -------------------------------------------------------------------------

RuleStep preposition_of_case(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // A last word marked 'w' ends the case before any test, so neither the class change nor the Tf
  // flag below can happen for it.
  if (last->marker == 'w') return RuleStep::after_last();
  if (in_prepositional_case(first, last)) {
    if (is(first, 'd')) {
      to(first, 'A');
      // The class is written both on the word and at m.parser.classes[m.first], so the two read
      // 'A' together; changing only the word would leave the old 'd' in the array.
      m.parser.classes[m.first] = 'A';
    }
    // When mark_preposition fails the case returns here and skips the Tf check below. When it
    // succeeds, or the pair is not in prepositional case, the check still runs.
    if (!mark_preposition(first, last)) return RuleStep::after_last();
  }
  // Tf is set only when the first word is a noun and the last is marked 'P', as row 70, "N<w>P",
  // can match.
  if (is(first, 'N') && last->marker == 'P') last->Tf = 1;
  return RuleStep::after_last();
}

// ---- Labels from semantic masks -----------------------------------------------------------------

RuleStep label_of_pair(const RuleMatch& m) {
  // Both words need has_egram(…, 1, 24); if only one has it, the label stays as it was.
  if (has_egram(first_of(m), 1, 24) && has_egram(last_of(m), 1, 24)) last_of(m)->labelcode = 0x80;
  return RuleStep::after_last();
}

// True when case_value of the word equals either a or b.
bool case_value_is(const in_word* w, unsigned a, unsigned b) {
  return case_value(w) == a || case_value(w) == b;
}

RuleStep label_by_case(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only a first word whose case_value is 0xA8 or 0xE4 gets the label, and the same word then also
  // gets set_egram(…, 2, 0).
  if (case_value_is(first, 0xA8, 0xE4)) {
    first->labelcode = 0x8C;
    set_egram(first, 2, 0);
  }
  return RuleStep::after_last();
}

RuleStep label_with(const RuleMatch& m) {
  first_of(m)->labelcode = 0x92;
  return RuleStep::after_last();
}

RuleStep case_of_person(const RuleMatch& m) {
  // The last word must carry both sem 8 and sem 26, but the case value is written on the first
  // word.
  if (has_sem(last_of(m), 8) && has_sem(last_of(m), 26)) first_of(m)->C = 8;
  return RuleStep::after_last();
}

RuleStep label_by_masks(const RuleMatch& m) {
  in_word* first = first_of(m);
  const in_word* last = last_of(m);
  // The branches are tried in order and only the first that holds writes anything, so a pair
  // sharing sem 8 and sem 12 gets 0x92 with T = 1, not '1'. The 'w' test blocks only this first
  // branch, so a 'w' word can still fall to the later ones.
  if (has_sem(first, 8) && has_sem(last, 8) && first->marker != 'w') {
    first->labelcode = 0x92;
    first->T = 1;
  } else if (has_sem(first, 12) && has_sem(last, 12)) {
    first->labelcode = '1';
  } else if ((case_value_is(first, 0xA8, 0xA3) && (has_sem(last, 19) || has_sem(last, 31))) ||
             (case_value(first) == 0xA7 && has_sem(last, 19))) {
    // Reached when case_value is 0xA8 or 0xA3 and the last word has sem 19 or 31, or when
    // case_value is 0xA7 and the last word has sem 19.
    first->labelcode = 0x8C;
  }
  return RuleStep::after_last();
}

// Shared test of cases 46 to 48: the last word has sem 8 or its prevclass is 'I'.
bool before_person(const in_word* last) { return has_sem(last, 8) || last->prevclass == 'I'; }

RuleStep person_mark(const RuleMatch& m) {
  if (before_person(last_of(m))) {
    // Unlike person_label, there is no 'w' test here; the first word gets sem 8, and its marker is
    // overwritten with '%' whatever it held.
    set_sem(first_of(m), 8);
    first_of(m)->marker = '%';
  }
  return RuleStep::after_last();
}

RuleStep person_label(const RuleMatch& m) {
  if (before_person(last_of(m)) && first_of(m)->marker != 'w') first_of(m)->labelcode = 0x92;
  return RuleStep::after_last();
}

RuleStep person_drops_translation(const RuleMatch& m) {
  // Only the translation is emptied; the word keeps its place and class.
  if (before_person(last_of(m))) set_translation(first_of(m), "");
  return RuleStep::after_last();
}

RuleStep label_of_place(const RuleMatch& m) {
  in_word* first = first_of(m);
  const bool place = has_sem(last_of(m), 30);
  // A first word with sem 11 takes the label and skips the other branch, even when its prevclass
  // is 'B'.
  if (has_sem(first, 11) && place) {
    first->labelcode = 0x9F;
  } else if (first->prevclass == 'B' && place) {
    // In place of a label, a first word whose prevclass is 'B' gets C = 8, marker 'l' and Tf = 1.
    first->C = 8;
    first->marker = 'l';
    first->Tf = 1;
  }
  return RuleStep::after_last();
}

RuleStep label_of_second(const RuleMatch& m) {
  in_word* second = second_of(m);
  // second_of can yield null, which the first test guards; a 'w' marker also blocks the label.
  if (second && second->marker != 'w') second->labelcode = 0x8D;
  return RuleStep::after_last();
}

RuleStep label_of_last(const RuleMatch& m) {
  // Unconditional: every match sets the egram and the label on the last word.
  set_egram(last_of(m), 4, 13);
  last_of(m)->labelcode = 0xA3;
  return RuleStep::after_last();
}

// ---- Classes ------------------------------------------------------------------------------------

RuleStep conjunction_after(const RuleMatch& m) {
  // Whether or not the egram holds, the case ends with rebuilt(m) rather than after_last.
  if (has_egram(first_of(m), 4, 7)) {
    to(last_of(m), 'b');
    first_of(m)->labelcode = 0xA1;
  }
  return rebuilt(m);
}

RuleStep number_of_noun(const RuleMatch& m) {
  in_word* first = first_of(m);
  const in_word* last = last_of(m);
  // All four tests must hold. Then the last two words both become 'w' and the first takes label
  // '1'.
  if (has_egram(first, 3, 26) && has_egram(last, 2, 17) && has_egram(last, 4, 19) &&
      has_sem(last, 21)) {
    to(before_last_of(m), 'w');
    to(last_of(m), 'w');
    first->labelcode = '1';
  }
  // rebuild runs on every path, but the scan then resumes at m.first + 2 rather than after the
  // match, which can fall inside a longer match.
  rebuild(m);
  return RuleStep::at(m.first + 2);
}

RuleStep before_last_if(const RuleMatch& m, int k, int bit, unsigned char c) {
  // Shared by cases 21, 26 and 33 and by adverb_after_marked. For example, case 21 turns the word
  // before the last into 'D' only when has_egram(…, 5, 7) holds.
  if (has_egram(before_last_of(m), k, bit)) to(before_last_of(m), c);
  return rebuilt(m);
}

RuleStep participle_before_last(const RuleMatch& m) {
  in_word* before = before_last_of(m);
  // Unconditional: the word before the last becomes 'F' with Tf and T cleared and V = 1.
  to(before, 'F');
  before->Tf = 0;
  before->T = 0;
  before->V = 1;
  return rebuilt(m);
}

RuleStep back_to_entry_class(const RuleMatch& m) {
  back_to_prevclass(first_of(m));
  return rebuilt(m);
}

RuleStep particle_preposition(const RuleMatch& m) {
  // The search starts one word after the first. The word it returns is rechecked with is(w, 'P'),
  // so nothing changes unless that word really is a 'P'.
  in_word* w = m.word(first_class_or_last(m, m.first + 1, 'P'));
  if (is(w, 'P')) {
    to(w, 'p');
    w->Tf = 1;
  }
  return rebuilt(m);
}

RuleStep noun_or_adjective(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Egram (4, 4) is tested first and wins when the word has both it and (5, 8).
  if (has_egram(first, 4, 4)) {
    to(first, 'N');
  } else if (has_egram(first, 5, 8)) {
    to(first, 'A');
  }
  return rebuilt(m);
}

RuleStep adverb_after_marked(const RuleMatch& m) {
  // With egram (4, 30) on the first word, this applies case 33's test through before_last_if;
  // otherwise it only rebuilds.
  if (has_egram(first_of(m), 4, 30)) return before_last_if(m, 4, 5, 'D');
  return rebuilt(m);
}

// The first noun of the match is an adjective when it is singular and marked as one.
RuleStep noun_as_adjective(const RuleMatch& m, bool unless_gerund) {
  // The search starts at m.first itself, and the condition checks noun for null before reading it.
  in_word* noun = m.word(first_class_or_last(m, m.first, 'N'));
  // The word must have N == 0 and either egram (4, 3) or sem 22. Case 53 passes unless_gerund, so
  // a word whose prevclass is 'G' keeps its class there, while case 52 converts it anyway.
  if (noun && noun->N == 0 && (has_egram(noun, 4, 3) || has_sem(noun, 22)) &&
      !(unless_gerund && noun->prevclass == 'G')) {
    to(noun, 'A');
  }
  return rebuilt(m);
}

RuleStep plural_article(const RuleMatch& m) {
  // The first word becomes 'i' only when it has sem 31 and the last word has a nonzero N.
  if (has_sem(first_of(m), 31) && last_of(m)->N != 0) to(first_of(m), 'i');
  return rebuilt(m);
}

RuleStep article_for_name(const RuleMatch& m) {
  const in_word* last = last_of(m);
  // Uses the same two tests as named_person, but applies them to the last word.
  if (has_egram(last, 4, 19) && has_sem(last, 8)) {
    to(first_of(m), 'T');
    set_translation(first_of(m), "");
  }
  return rebuilt(m);
}

// ---- Features -----------------------------------------------------------------------------------

RuleStep last_present(const RuleMatch& m) {
  last_of(m)->Tf = 1;
  return RuleStep::after_last();
}

RuleStep last_marked_k(const RuleMatch& m) {
  last_of(m)->marker = 'K';
  return RuleStep::after_last();
}

RuleStep plural_adjectives(const RuleMatch& m) {
  // A last word with N == 0 leaves the adjectives untouched.
  if (last_of(m)->N == 0) return RuleStep::after_last();
  // The walk stops before m.last, or earlier at the first '*' word; each 'A' on the way gets egram
  // (1, 6).
  for (int k = m.first; k < m.last && !is(m.word(k), '*'); ++k) {
    if (is(m.word(k), 'A')) set_egram(m.word(k), 1, 6);
  }
  return RuleStep::after_last();
}

RuleStep last_clause_mark(const RuleMatch& m) {
  set_egram(last_of(m), 2, 0);
  return RuleStep::after_last();
}

RuleStep clear_marker(const RuleMatch& m) {
  if (has_egram(first_of(m), 4, 31)) first_of(m)->marker = 0;
  return RuleStep::after_last();
}

// A word that was meant to go into the sentence is not placed: the sentence stays as it is.
RuleStep unplaced_word(const RuleMatch&) { return RuleStep::after_last(); }

// ---- Conditional codes --------------------------------------------------------------------------

RuleStep codes_for_marked_verb(const RuleMatch& m) {
  in_word* last = last_of(m);
  // The last word is set up with V = 1, T = 0 and egram (3, 29), then RuleStep::codes() is
  // returned. Row 47 pairs action 7 with its codes string.
  set_egram(last, 3, 29);
  last->V = 1;
  last->T = 0;
  return RuleStep::codes();
}

RuleStep codes_for_participle(const RuleMatch& m) {
  in_word* before = before_last_of(m);
  // A 'w' marker on the word before the last skips both the flag writes and codes().
  if (before->marker == 'w') return RuleStep::after_last();
  before->Tf = before->T = before->H = before->V = 1;
  return RuleStep::codes();
}

// ---- Word order ---------------------------------------------------------------------------------

RuleStep three_words_move_up(const RuleMatch& m) {
  // Nothing moves when the last word is marked 'w'. The positions are counted from both ends of
  // the match, as in row 49 for case 35.
  if (last_of(m)->marker != 'w') move_words(m, m.first + 1, m.last - 3, 3);
  return RuleStep::after_last();
}

RuleStep last_moves_first(const RuleMatch& m) {
  // The '%' marker is set on every match, and move_words then runs with the match's two ends.
  last_of(m)->marker = '%';
  move_words(m, m.first, m.last, 1);
  return RuleStep::after_last();
}

// Shared by cases 57 and 58: the word has egram (4, 19) and sem 8.
bool named_person(const in_word* w) { return has_egram(w, 4, 19) && has_sem(w, 8); }

RuleStep name_moves_back(const RuleMatch& m) {
  if (named_person(first_of(m))) move_words(m, m.first, m.last - 2, 3);
  return RuleStep::after_last();
}

RuleStep name_changes_place(const RuleMatch& m) {
  if (named_person(first_of(m))) swap_words(m, m.first, m.last - 1);
  return RuleStep::after_last();
}

}  // namespace

RuleStep rules2c_case(const RuleMatch& m) {
  // Action numbers without a case, including 0 and the 22 and 19 used by rows 1 and 20, return
  // RuleStep::no_case().
  switch (m.rule.action) {
    case 1:
      return last_present(m);
    case 2:
      return conjunction_after(m);
    case 3:
      return number_of_noun(m);
    case 4:
      // Cases 4 and 5 end in the same routine, which changes nothing.
      return unplaced_word(m);
    case 5:
      return unplaced_word(m);
    case 7:
      return codes_for_marked_verb(m);
    case 9:
      return label_of_second(m);
    case 12:
      return label_of_last(m);
    case 13:
      return codes_for_participle(m);
    case 14:
      return label_of_pair(m);
    case 17:
      // Cases 17, 18, 54, 61 and 66 need no routine: each passes its single test straight to
      // codes_if.
      return codes_if(first_of(m)->C != 0);
    case 18:
      return codes_if(!has_egram(before_last_of(m), 3, 25));
    case 21:
      return before_last_if(m, 5, 7, 'D');
    case 24:
      return preposition_of_case(m);
    case 26:
      return before_last_if(m, 2, 16, 'A');
    case 27:
      return last_marked_k(m);
    case 28:
      return participle_before_last(m);
    case 29:
      return back_to_entry_class(m);
    case 30:
      return particle_preposition(m);
    case 31:
      return noun_or_adjective(m);
    case 32:
      return adverb_after_marked(m);
    case 33:
      return before_last_if(m, 4, 5, 'D');
    case 35:
      return three_words_move_up(m);
    case 37:
      return last_moves_first(m);
    case 40:
      return label_by_case(m);
    case 43:
      return label_with(m);
    case 44:
      return case_of_person(m);
    case 45:
      return label_by_masks(m);
    case 46:
      return person_mark(m);
    case 47:
      return person_label(m);
    case 48:
      return person_drops_translation(m);
    case 50:
      return label_of_place(m);
    case 52:
      return noun_as_adjective(m, false);
    case 53:
      return noun_as_adjective(m, true);
    case 54:
      return codes_if(before_last_of(m)->prevclass != 'N');
    case 55:
      return plural_article(m);
    case 57:
      return name_moves_back(m);
    case 58:
      return name_changes_place(m);
    case 60:
      return article_for_name(m);
    case 61:
      return codes_if(has_egram(last_of(m), 2, 16));
    case 62:
      return plural_adjectives(m);
    case 64:
      return last_clause_mark(m);
    case 65:
      return clear_marker(m);
    case 66:
      return codes_if(last_of(m)->N == 0);
    default:
      return RuleStep::no_case();
  }
}

}  // namespace sl::parser
