// Cases of the second pass's first table. Unless a case says otherwise the scan goes on after
// the match.
#include "parser/case_words.h"
#include "parser/later_passes.h"
#include "text/chrclass.h"

namespace sl::parser {
namespace {

// ---- Marks on commas ----------------------------------------------------------------------------

// ",N,[TP]": the two commas around a noun of that kind belong to it.
RuleStep commas_around_noun(const RuleMatch& m) {
  // The noun is the word that after_in_sentence gives for the first matched word, the opening
  // comma. It is not found by its class.
  const in_word* noun = after_in_sentence(first_of(m));
  // Both grammar bit 4,19 and semantic mark 21 are needed. With only one of them neither comma is
  // marked. Either way the step resumes after the match with no rebuild, since no class changes.
  if (has_egram(noun, 4, 19) && has_sem(noun, 21)) {
    // The opening comma is the first matched word. The closing comma is the word before the last,
    // because the pattern ends with the [TP] word after it.
    mark_enclosing(first_of(m));
    mark_enclosing(before_last_of(m));
  }
  return RuleStep::after_last();
}

// "~[ ],D,": the two commas around an adverb.
RuleStep commas_around_adverb(const RuleMatch& m) {
  // The pattern's last word is the closing comma, and the word after the first is the opening one.
  // The first matched word only gives context and gets no mark.
  mark_enclosing(last_of(m));
  mark_enclosing(after_in_sentence(first_of(m)));
  return RuleStep::after_last();
}

// ---- Conditional codes --------------------------------------------------------------------------

RuleStep codes_unless_marked_verb(const RuleMatch& m) {
  const in_word* f = first_of(m);
  // A first word of class 'V' with grammar bit 3,29 or 4,7 skips the row's codes. Any other first
  // word, including one that is not a verb, lets the codes apply.
  if (is(f, 'V') && (has_egram(f, 3, 29) || has_egram(f, 4, 7))) return RuleStep::after_last();
  return RuleStep::codes();
}

RuleStep codes_unless_last_was_s(const RuleMatch& m) {
  // The codes are skipped only when the last word's earlier class was 's'. Its current class plays
  // no part.
  return last_of(m)->prevclass == 's' ? RuleStep::after_last() : RuleStep::codes();
}

RuleStep codes_for_singular_then_plural(const RuleMatch& m) {
  const in_word* next = after_in_sentence(first_of(m));
  // The codes apply only when the word after the first exists and is singular (N 0) and the last
  // word is not singular. A missing next word skips them.
  return (next && next->N == 0 && last_of(m)->N != 0) ? RuleStep::codes() : RuleStep::after_last();
}

RuleStep codes_or_participle(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Without grammar bit 3,15 on the last word, the codes apply. With it the codes are skipped, and
  // only a past form (T 1) has its earlier class set to 'F'.
  if (!has_egram(last, 3, 15)) return RuleStep::codes();
  if (last->T == 1) last->prevclass = 'F';
  return RuleStep::after_last();
}

RuleStep codes_marking_have(const RuleMatch& m) {
  // The OR keeps the other bits of M, so an M of 1 becomes 3. The codes apply whether or not the
  // first word has grammar bit 2,7.
  if (has_egram(first_of(m), 2, 7)) last_of(m)->M |= 2;
  return RuleStep::codes();
}

RuleStep codes_or_plural_noun(const RuleMatch& m) {
  in_word* last = last_of(m);
  // Any one of these grammar bits, or text ending in "ism", keeps the row's codes. The word then
  // takes no plural from this case.
  if (has_egram(last, 1, 6) || has_egram(last, 1, 7) || has_egram(last, 4, 19) ||
      has_egram(last, 4, 23) || has_egram(last, 4, 27) || has_egram(last, 4, 28) ||
      text_ends(last, "ism")) {
    return RuleStep::codes();
  }
  // A noun after a number takes the plural only where it shows one: "one year" stays singular,
  // and a translation already in the plural takes no second ending.
  if (looks_plural(last)) last->N = 1;
  // The codes are not applied on this path. The rebuild runs whether or not N changed.
  return rebuilt(m);
}

RuleStep codes_or_drop_auxiliary(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only "be", "can" and "do" keep the row's codes. Any other first word is blanked to class ' '
  // and the match is rebuilt without the codes.
  if (text_is(first, "be") || text_is(first, "can") || text_is(first, "do")) {
    return RuleStep::codes();
  }
  to(first, ' ');
  return rebuilt(m);
}

RuleStep codes_or_plural_subject(const RuleMatch& m) {
  const in_word* last = last_of(m);
  // Grammar bit 1,6 or 4,23 on the last word lets the codes apply. Otherwise a plural last word (N
  // 1) makes the first word plural, and a singular one leaves the first word's number as it was.
  if (has_egram(last, 1, 6) || has_egram(last, 4, 23)) return RuleStep::codes();
  if (last->N == 1) first_of(m)->N = 1;
  return rebuilt(m);
}

// Case 20 matches and changes nothing. It only moves the scan past the match, which keeps later
// rows from matching these words there.
RuleStep nothing(const RuleMatch&) { return RuleStep::after_last(); }

// ---- Class changes by grammar bits --------------------------------------------------------------

RuleStep settle_gerund(const RuleMatch& m) {
  // The gerund is the word that first_class_or_last gives for class 'G', searching from the first
  // matched word.
  const int k = first_class_or_last(m, m.first, 'G');
  in_word* g = m.word(k);
  // A gerund with grammar bit 4,3 that is not followed by '*' becomes an adjective. In every other
  // case it becomes a noun, unless it carries grammar bit 3,25; then it keeps class 'G'.
  if (!has_egram(g, 4, 3) || is(m.word(k + 1), '*')) {
    if (!has_egram(g, 3, 25)) to(g, 'N');
  } else {
    to(g, 'A');
  }
  return rebuilt(m);
}

RuleStep past_form_is_participle(const RuleMatch& m) {
  // Only a past form (T 1) becomes the participle 'E'. Other words keep their class, but the match
  // is still rebuilt.
  if (first_of(m)->T == 1) to(first_of(m), 'E');
  return rebuilt(m);
}

RuleStep verb_or_noun_after(const RuleMatch& m) {
  in_word* last = last_of(m);
  // A singular last word (N 0) becomes a verb. A plural one becomes a noun and turns the first
  // word into 'P'.
  if (last->N == 0) {
    to(last, 'V');
  } else {
    to(last, 'N');
    to(first_of(m), 'P');
  }
  return rebuilt(m);
}

RuleStep auxiliary_drops_particle(const RuleMatch& m) {
  to(first_of(m), 'U');
  to(last_of(m), ' ');
  return rebuilt(m);
}

RuleStep after_preposition(const RuleMatch& m) {
  const in_word* first = first_of(m);
  // Either the current class or the earlier class 'P' counts. A word that an earlier row moved
  // away from 'P' still sets the last word's earlier class to 'K'.
  if (first->wclass == 'P' || first->prevclass == 'P') last_of(m)->prevclass = 'K';
  return rebuilt(m);
}

RuleStep pronoun_with_relative(const RuleMatch& m) {
  in_word* second = second_of(m);
  // Without grammar bit 4,10 on the second word, nothing changes and no rebuild happens.
  if (!has_egram(second, 4, 10)) return RuleStep::after_last();
  to(second, 'l');
  to(before_last_of(m), 's');
  return rebuilt(m);
}

RuleStep relative_pair(const RuleMatch& m) {
  to(first_of(m), 'r');
  to(before_last_of(m), 'x');
  return rebuilt(m);
}

RuleStep participle_by_origin(const RuleMatch& m) {
  in_word* first = first_of(m);
  // One of three signs is enough: earlier class 'e', label code 'n', or grammar bit 2,3. A word
  // with none of them is left alone and not rebuilt.
  if (first->prevclass != 'e' && first->labelcode != 'n' && !has_egram(first, 2, 3)) {
    return RuleStep::after_last();
  }
  to(first, 'e');
  return rebuilt(m);
}

RuleStep first_participle(const RuleMatch& m) {
  to(m.word(first_class_or_last(m, m.first, 'E')), 'e');
  return rebuilt(m);
}

RuleStep gerund_after_marked_verb(const RuleMatch& m) {
  if (!has_egram(first_of(m), 3, 29)) return RuleStep::after_last();
  to(last_of(m), 'g');
  return rebuilt(m);
}

RuleStep proper_noun(const RuleMatch& m) {
  in_word* first = first_of(m);
  if (has_egram(first, 4, 19) || has_egram(first, 1, 10)) {
    // The first byte is cast to unsigned char before tooemupper and cast back to char after it.
    // The word becomes a noun only when it has grammar bit 4,19 or 1,10.
    first->text[0] = static_cast<char>(tooemupper(static_cast<unsigned char>(first->text[0])));
    to(first, 'N');
  }
  return rebuilt(m);
}

RuleStep gerund_after_marked_word(const RuleMatch& m) {
  const in_word* before = before_last_of(m);
  // The word before the last needs both grammar bits 4,21 and 3,17, or bit 4,4 alone. Otherwise
  // the scan skips on with no change and no rebuild.
  if (!((has_egram(before, 4, 21) && has_egram(before, 3, 17)) || has_egram(before, 4, 4))) {
    return RuleStep::after_last();
  }
  to(last_of(m), 'g');
  return rebuilt(m);
}

RuleStep adjective_by_translation(const RuleMatch& m) {
  // The first word becomes an adjective only when transl_holds accepts it with "A". The rebuild
  // runs in both cases.
  if (transl_holds(first_of(m), "A")) to(first_of(m), 'A');
  return rebuilt(m);
}

RuleStep drop_comparison_word(const RuleMatch& m) {
  in_word* first = first_of(m);
  // "more" is always blanked. "most" is blanked only when the last word has grammar bit 1,21.
  // Other first words are left as they are.
  if (text_is(first, "more") || (text_is(first, "most") && has_egram(last_of(m), 1, 21))) {
    to(first, ' ');
  }
  return rebuilt(m);
}

RuleStep participle_after_h(const RuleMatch& m) {
  // The last word becomes 'F' only after a first word of class 'h'.
  if (is(first_of(m), 'h')) to(last_of(m), 'F');
  return rebuilt(m);
}

}  // namespace

// The features and the remaining families are in rules2a_features.cpp.
RuleStep rules2a_feature_case(const RuleMatch& m);

// Dispatches on the row's action number. Any number not listed here goes to rules2a_feature_case,
// which returns no_case for numbers it does not list either.
RuleStep rules2a_case(const RuleMatch& m) {
  switch (m.rule.action) {
    case 1:
      return commas_around_noun(m);
    case 2:
      return settle_gerund(m);
    case 3:
      return codes_unless_marked_verb(m);
    case 4:
      return commas_around_adverb(m);
    case 5:
      return codes_unless_last_was_s(m);
    case 7:
      return past_form_is_participle(m);
    case 8:
      return verb_or_noun_after(m);
    case 9:
      return auxiliary_drops_particle(m);
    case 10:
      return after_preposition(m);
    case 13:
      return codes_for_singular_then_plural(m);
    case 15:
      return pronoun_with_relative(m);
    case 17:
      return codes_or_participle(m);
    case 20:
      return nothing(m);
    case 28:
      return relative_pair(m);
    case 32:
      return participle_by_origin(m);
    case 35:
      return first_participle(m);
    case 37:
      return codes_marking_have(m);
    case 39:
      return gerund_after_marked_verb(m);
    case 41:
      return codes_or_plural_noun(m);
    case 42:
      return proper_noun(m);
    case 43:
      return gerund_after_marked_word(m);
    case 51:
      return codes_or_drop_auxiliary(m);
    case 57:
      return adjective_by_translation(m);
    case 59:
      return drop_comparison_word(m);
    case 61:
      return codes_or_plural_subject(m);
    case 63:
      return participle_after_h(m);
    default:
      return rules2a_feature_case(m);
  }
}

}  // namespace sl::parser
