// Cases of the first table that set classes from grammar and semantic bits. Each tests bits of
// the matched words, writes one or more classes and, unless said otherwise, rebuilds and goes on
// after the match.
#include "parser/rules1.h"

namespace sl::parser {
namespace {

// The first word becomes B with an empty translation. The last word becomes V with its Tf, T and V
// features zeroed. Only the feature write checks for a missing last word.
RuleStep participle_after_pronoun(const CaseWords& c) {  // 1
  to(c.first, 'B');
  empty_translation(c.first);
  to(c.last, 'V');
  if (c.last) c.last->Tf = c.last->T = c.last->V = 0;
  return c.rebuilt();
}

RuleStep adjective_by_grammar(const CaseWords& c) {  // 5
  // Either grammar bit is enough: g5.8 or g2.2 on the first word makes it an adjective.
  if (has_egram(c.first, 5, 8) || has_egram(c.first, 2, 2)) {
    to(c.first, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep determiner_noun(const CaseWords& c) {  // 6
  if (has_egram(c.last, 4, 5) && has_sem(c.last, 8) && has_sem(c.last, 26)) {
    to(c.last, 'D');
    c.rebuild();
  }
  return c.next();
}

RuleStep paired_articles(const CaseWords& c) {  // 10
  // All four bits must hold. The first word and the penult carry g4.30, and the second and last
  // words carry g5.23. They are then marked J, D, j and D in that order.
  if (has_egram(c.first, 4, 30) && has_egram(c.penult, 4, 30) && has_egram(c.second, 5, 23) &&
      has_egram(c.last, 5, 23)) {
    to(c.first, 'J');
    to(c.second, 'D');
    to(c.penult, 'j');
    to(c.last, 'D');
    c.rebuild();
  }
  return c.next();
}

RuleStep noun_before_verb(const CaseWords& c) {  // 11
  if (has_egram(c.penult, 4, 4)) {
    to(c.penult, 'N');
    to(c.second, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep passed_token(const CaseWords& c) {  // 12
  // Only both tests together give N. A one-letter word fails upper_at at index 1, because its
  // length is not above 1, so it becomes A.
  to(c.first, upper_at(c.first, 1) && text_ends(c.first, "k") ? 'N' : 'A');
  return c.rebuilt();
}

RuleStep adjective_or_noun(const CaseWords& c) {  // 14
  to(c.last, has_egram(c.last, 2, 17) ? 'A' : 'N');
  return c.rebuilt();
}

RuleStep determiner_after_speak(const CaseWords& c) {  // 15
  if (has_sem(c.last, 21) && has_sem(c.last, 20) && has_egram(c.last, 4, 5)) {
    to(c.last, 'D');
    c.rebuild();
  }
  return c.next();
}

// No rebuild. A last word without g4.5 would call for a new "on" that joins no queue: the
// sentence does not change, so none is made.
RuleStep determiner_no_rebuild(const CaseWords& c) {  // 16, 17
  if (has_sem(c.last, 21) && has_sem(c.last, 20) && has_egram(c.last, 4, 5)) to(c.last, 'D');
  return c.next();
}

RuleStep verb_at_clause_start(const CaseWords& c) {  // 19
  // A missing penult leaves the match unchanged, because the pointer is tested before its Tf is
  // read.
  if (c.second && c.second->N == 0 && !is(c.penult, 'w') && c.penult && c.penult->Tf == 0) {
    to(c.second, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep adjective_after_verb(const CaseWords& c) {  // 21
  // A first word already classed V without g3.8 ends the case at once, with no class written and
  // no rebuild.
  if (is(c.first, 'V') && !has_egram(c.first, 3, 8)) return c.next();
  if (c.last && c.last->N == 0 && has_sem(c.last, 22)) {
    to(c.last, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep noun_before_preposition(const CaseWords& c) {  // 25
  if (has_egram(c.penult, 2, 0)) {
    to(c.penult, 'N');
    c.rebuild();
  }
  return c.next();
}

RuleStep pronoun_by_number(const CaseWords& c) {  // 26
  // The first branch looks past the match. When both the first word and the word after the match
  // have a nonzero number, only the first becomes O. For example, with first N=1, after N=0 and
  // last N=1, the second branch makes the first O and the last N. With no branch taken, nothing is
  // written, but the result is still rebuilt.
  if (c.first && c.after && c.first->N != 0 && c.after->N != 0) {
    to(c.first, 'O');
  } else if (c.first && c.last && c.first->N == c.last->N) {
    to(c.first, 'O');
    to(c.last, 'N');
  }
  return c.rebuilt();
}

RuleStep adjectives_in_row(const CaseWords& c) {  // 29
  // Unlike most cases here, this one resumes two words past the first word rather than with
  // next().
  to(c.second, '&');
  to(c.penult, 'A');
  c.rebuild();
  return c.at_first_plus(2);
}

RuleStep noun_after_article(const CaseWords& c) {  // 30
  if (has_egram(c.last, 4, 4)) {
    to(c.last, 'N');
    c.rebuild();
  }
  return c.next();
}

// Copies bit b of grammar word 5 from one word to another.
void copy_egram5(const in_word* from, in_word* to_word, int b) {
  // Clearing as well as setting leaves the target with exactly the source's bit, not an OR of the
  // two.
  if (has_egram(from, 5, b)) {
    set_egram(to_word, 5, b);
  } else {
    clear_egram(to_word, 5, b);
  }
}

RuleStep adjective_after_a(const CaseWords& c) {  // 31
  // There are three exclusive branches. When the first word has g5.24 only and the last is G, the
  // last gets g5.23 cleared, g5.24 set, marker 'a', class A and g4.3. A last word that is not G
  // but has number 0 and g4.3 gets only g5.24 set, while its g5.23 is left as it was. Otherwise, a
  // plural last word or one with g4.23 turns the first word into 'i'.
  const bool g23 = has_egram(c.first, 5, 23);
  const bool g24 = has_egram(c.first, 5, 24);
  if ((g24 || g23) && is(c.last, 'G')) {
    copy_egram5(c.first, c.last, 23);
    copy_egram5(c.first, c.last, 24);
    c.last->marker = 'a';
    to(c.last, 'A');
    set_egram(c.last, 4, 3);
  } else if (g24 && c.last && c.last->N == 0 && has_egram(c.last, 4, 3)) {
    set_egram(c.last, 5, 24);
    c.last->marker = 'a';
    to(c.last, 'A');
  } else if ((g23 || g24) && c.last && (c.last->N != 0 || has_egram(c.last, 4, 23))) {
    to(c.first, 'i');
  }
  return c.rebuilt();
}

RuleStep adjective_in_list(const CaseWords& c) {  // 32
  if (has_egram(c.penult, 4, 3) && c.penult->N == 0) {
    to(c.penult, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep paired_nouns(const CaseWords& c) {  // 34
  if (has_sem(c.first, 30) && has_sem(c.first, 21) && has_sem(c.last, 30) && has_sem(c.last, 21)) {
    // Both nouns are labelled '1' and joined through the penult as '&'. The case resumes two past
    // the first word whether or not the test held.
    c.first->labelcode = '1';
    c.last->labelcode = '1';
    to(c.penult, '&');
    c.rebuild();
  }
  return c.at_first_plus(2);
}

RuleStep nouns_joined_by_preposition(const CaseWords& c) {  // 35
  if (has_sem(c.first, 30) && has_sem(c.last, 30) && has_sem(c.last, 21)) {
    c.first->labelcode = '1';
    c.last->labelcode = '1';
    to(c.second, 'P');
    c.rebuild();
  }
  return c.at_first_plus(2);
}

RuleStep adjectives_joined(const CaseWords& c) {  // 36
  if (has_sem(c.first, 21) && has_sem(c.penult, 21)) {
    to(c.penult, 'A');
    to(c.first, 'A');
    to(c.second, '&');
    c.rebuild();
  }
  return c.next();
}

RuleStep question_word(const CaseWords& c) {  // 38
  // Only outside a question. g3.27 takes priority over semantic bit 27, so a word with both
  // becomes S.
  if (!c.question()) {
    if (has_egram(c.first, 3, 27)) {
      to(c.first, 'S');
      c.rebuild();
    } else if (has_sem(c.first, 27)) {
      to(c.first, 'J');
      c.rebuild();
    }
  }
  return c.at_first_plus(2);
}

RuleStep adjective_before_noun(const CaseWords& c) {  // 40
  // A last word with semantic bit 8, or one classed 'I' before, makes the first word an adjective.
  if (has_sem(c.last, 8) || (c.last && c.last->prevclass == 'I')) {
    to(c.first, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep gerund_pair(const CaseWords& c) {  // 41
  // The penult becomes A only with g4.3, otherwise N. The last word always becomes N.
  to(c.penult, has_egram(c.penult, 4, 3) ? 'A' : 'N');
  to(c.last, 'N');
  return c.rebuilt();
}

RuleStep adjective_before_comma(const CaseWords& c) {  // 43
  // Class 'd' goes together with g5.8 set on the same word.
  to(c.first, 'd');
  set_egram(c.first, 5, 8);
  return c.rebuilt();
}

RuleStep adjective_and(const CaseWords& c) {  // 44
  if (c.last && c.last->N == 0 && (has_egram(c.last, 4, 3) || has_sem(c.last, 22))) {
    to(c.last, 'A');
    to(c.penult, '&');
    c.rebuild();
  }
  return c.next();
}

RuleStep noun_after_quoted_number(const CaseWords& c) {  // 49
  if (is(c.last, 'Z')) to(c.last, 'N');
  // Z on the last word becomes N in every case, but the rebuild happens only when the penult is
  // classed C.
  if (is(c.penult, 'C')) c.rebuild();
  return c.next();
}

RuleStep noun_after_closing_bracket(const CaseWords& c) {  // 50
  if (is(c.last, 'Z')) to(c.last, 'N');
  return c.rebuilt();
}

RuleStep acute(const CaseWords& c) {  // 51
  // The tests are checked in order: a nonzero egram_field(last, 1, 8, 9) gives F, otherwise g1.25
  // gives Q, and otherwise A.
  if (egram_field(c.last, 1, 8, 9) != 0) {
    to(c.first, 'F');
  } else if (has_egram(c.last, 1, 25)) {
    to(c.first, 'Q');
  } else {
    to(c.first, 'A');
  }
  return c.rebuilt();
}

RuleStep noun_after_genitive(const CaseWords& c) {  // 52
  to(c.last, 'N');
  // The last word is first made N, then reset to kUnknownClass unless the first word was
  // previously N or the last word's translation holds N. Setting prevclass to 'N' afterwards lets
  // a later match led by this word take the first path.
  if (c.first && c.first->prevclass != 'N' && !transl_holds(c.last, 'N')) {
    to(c.last, kUnknownClass);
  }
  if (c.last) c.last->prevclass = 'N';
  return c.rebuilt();
}

RuleStep genitive_apostrophe(const CaseWords& c) {  // 53
  if (c.first && c.first->N != 0) {
    // Only a word with a nonzero number is changed. A previous class 'n' is raised to 'N', and the
    // marker becomes an apostrophe.
    to(c.first, 0x94);
    if (c.first->prevclass == 'n') c.first->prevclass = 'N';
    c.first->marker = '\'';
    c.rebuild();
  }
  return c.next();
}

RuleStep genitive_word(const CaseWords& c) {  // 63
  // g4.3, or a translation holding A, gives formcode and class A. Otherwise the word is N. Both
  // paths rebuild and resume one past the first word.
  if (has_egram(c.first, 4, 3) || transl_holds(c.first, 'A')) {
    c.first->formcode = 'A';
    to(c.first, 'A');
  } else {
    to(c.first, 'N');
  }
  c.rebuild();
  return c.at_first_plus(1);
}

RuleStep comma_in_question(const CaseWords& c) {  // 64
  if (c.question()) {
    to(c.first, ';');
    c.rebuild();
  }
  return c.next();
}

// A noun-or-verb before "do" or "does" is the noun. The "do" stays: in a sentence that is right
// as it stands ("the license does not ...") taking it out would lose the negation.
RuleStep drop_do(const CaseWords& c) {  // 67
  // Only the first word's class changes. The last word keeps its class and stays in the sentence.
  if (text_is(c.last, "do") || text_is(c.last, "does")) to(c.first, 'N');
  return c.rebuilt();
}

RuleStep noun_or_verb_before_name(const CaseWords& c) {  // 70
  // A plural penult makes the penult N and the first word P. Otherwise only the penult changes, to
  // V.
  if (c.penult && c.penult->N != 0) {
    to(c.penult, 'N');
    to(c.first, 'P');
  } else {
    to(c.penult, 'V');
  }
  return c.rebuilt();
}

RuleStep number_before_capital(const CaseWords& c) {  // 77
  // Only matches starting at positions 0 to 4 qualify. For example, with i=3 and a capitalised
  // last word, the penult becomes ';'. With i=5 nothing changes.
  if (upper_at(c.last, 0) && c.i < 5) {
    to(c.penult, ';');
    c.rebuild();
  }
  return c.next();
}

RuleStep noun_or_verb_after_x(const CaseWords& c) {  // 79
  // The last word is N only when the first word is marked 'w' and carries g2.16. Every other case
  // gives V.
  const bool noun = c.first && c.first->marker == 'w' && has_egram(c.first, 2, 16);
  to(c.last, noun ? 'N' : 'V');
  return c.rebuilt();
}

RuleStep verb_with_particle(const CaseWords& c) {  // 80
  // The first word needs g3.13, and both the first word and the penult must report egram_class
  // 0xA4.
  if (has_egram(c.first, 3, 13) && egram_class(c.first) == 0xA4 && egram_class(c.penult) == 0xA4) {
    c.first->labelcode = 0xA1;
    to(c.penult, 'b');
    to(c.last, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep to_before_verb(const CaseWords& c) {  // 82
  // Unlike case 98 below, this case does not require the first word to be classed P. A last word
  // with g4.4 falls to N.
  if (egram_class(c.first) == 0xA4 && !has_egram(c.last, 4, 4)) {
    to(c.first, 'B');
    to(c.last, 'V');
  } else {
    to(c.last, 'N');
  }
  return c.rebuilt();
}

RuleStep to_adverb_verb(const CaseWords& c) {  // 83
  to(c.first, 'B');
  to(c.last, 'V');
  return c.rebuilt();
}

RuleStep determiner_or_noun(const CaseWords& c) {  // 84
  // g4.5 decides D over N. The case resumes two past the first word.
  to(c.first, has_egram(c.first, 4, 5) ? 'D' : 'N');
  c.rebuild();
  return c.at_first_plus(2);
}

RuleStep and_between_braces(const CaseWords& c) {  // 92
  to(c.second, '&');
  c.rebuild();
  return c.at_first_plus(2);
}

RuleStep verb_form_after_number(const CaseWords& c) {  // 94
  // All three must hold: g3.14, number 0, and a translation holding F.
  if (has_egram(c.last, 3, 14) && c.last->N == 0 && transl_holds(c.last, 'F')) to(c.last, 'F');
  return c.rebuilt();
}

RuleStep all_as_adjective(const CaseWords& c) {  // 95
  if (has_egram(c.last, 1, 12)) to(c.first, 'A');
  return c.rebuilt();
}

RuleStep verb_after_of(const CaseWords& c) {  // 97
  if (has_egram(c.first, 3, 13) || has_egram(c.first, 4, 7)) {
    to(c.last, 'V');
    to(c.second, 'b');
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_after_to(const CaseWords& c) {  // 98
  // This case adds two tests to case 82: the first word must be classed P and report egram_class
  // 0xA3.
  if (is(c.first, 'P') && egram_class(c.first) == 0xA3 && !has_egram(c.last, 4, 4)) {
    to(c.first, 'B');
    to(c.last, 'V');
  } else {
    to(c.last, 'N');
  }
  return c.rebuilt();
}

RuleStep to_as_preposition(const CaseWords& c) {  // 104
  if (has_sem(c.last, 21)) {
    to(c.first, 'P');
    c.rebuild();
  }
  // Resumes one past the first word whether or not it became P.
  return c.at_first_plus(1);
}

RuleStep miss_or_mister(const CaseWords& c) {  // 111
  // Both g1.24 and g1.1 are needed for A. Otherwise the last word's class is left alone and only
  // its previous class becomes 'T'.
  if (has_egram(c.first, 1, 24) && has_egram(c.first, 1, 1)) {
    to(c.last, 'A');
  } else if (c.last) {
    c.last->prevclass = 'T';
  }
  return c.rebuilt();
}

RuleStep determiner_after_verb(const CaseWords& c) {  // 130
  if (egram_class(c.last) == 0xA8) to(c.last, 'D');
  return c.rebuilt();
}

RuleStep attractive(const CaseWords& c) {  // 140
  to(c.first, egram_field(c.last, 1, 8, 9) != 0 ? 'F' : 'A');
  return c.rebuilt();
}

RuleStep baste_person(const CaseWords& c) {  // 141
  if (egram_field(c.last, 1, 8, 9) != 0) to(c.first, 'M');
  return c.rebuilt();
}

RuleStep baste_food(const CaseWords& c) {  // 142
  if (has_egram(c.last, 1, 28) || has_egram(c.last, 1, 26)) to(c.first, 'F');
  return c.rebuilt();
}

RuleStep bear_person(const CaseWords& c) {  // 144
  if (has_egram(c.last, 1, 10)) to(c.first, 'M');
  return c.rebuilt();
}

// When the first word has the sense bit, a listed last word takes the class; otherwise codes.
RuleStep sense_of_last(const CaseWords& c, bool sense, const char* word, uint8_t cls) {
  // Without the sense bit, the case returns codes() with no class written and no rebuild. For
  // bloated, the sense holds only when the field read is exactly 1.
  if (!sense) return c.codes();
  if (text_is(c.last, word)) to(c.last, cls);
  return c.rebuilt();
}

RuleStep bloated(const CaseWords& c) {  // 147
  return sense_of_last(c, egram_field(c.first, 1, 2, 3) == 1, "bloated", 'C');
}
RuleStep purl(const CaseWords& c) {  // 154
  return sense_of_last(c, has_egram(c.first, 1, 16), "purl", 'M');
}
RuleStep pansy(const CaseWords& c) {  // 168
  return sense_of_last(c, has_egram(c.first, 1, 10), "pansy", 'M');
}
RuleStep tope(const CaseWords& c) {  // 172
  return sense_of_last(c, has_egram(c.first, 1, 10), "tope", 'C');
}

RuleStep verb_form_after_auxiliary(const CaseWords& c) {  // 176
  static constexpr const char* kDo[] = {"did", "do", "does", "done"};
  // A do-form as the first word, or a last word without g3.15, leaves the match to its codes.
  if (text_in(c.first, kDo) || !has_egram(c.last, 3, 15)) return c.codes();
  to(c.last, 'F');
  return c.rebuilt();
}

RuleStep like_as_conjunction(const CaseWords& c) {  // 189
  // qnext is the word found by next_word from the first word, which is not necessarily the second
  // word of the match.
  to(c.qnext, 'J');
  return c.rebuilt();
}

// Order here does not matter: CaseSwitch indexes by number. Cases 16 and 17 share one function.
constexpr CaseEntry kCases[] = {
    {1, participle_after_pronoun},
    {5, adjective_by_grammar},
    {6, determiner_noun},
    {10, paired_articles},
    {11, noun_before_verb},
    {12, passed_token},
    {14, adjective_or_noun},
    {15, determiner_after_speak},
    {16, determiner_no_rebuild},
    {17, determiner_no_rebuild},
    {19, verb_at_clause_start},
    {21, adjective_after_verb},
    {25, noun_before_preposition},
    {26, pronoun_by_number},
    {29, adjectives_in_row},
    {30, noun_after_article},
    {31, adjective_after_a},
    {32, adjective_in_list},
    {34, paired_nouns},
    {35, nouns_joined_by_preposition},
    {36, adjectives_joined},
    {38, question_word},
    {40, adjective_before_noun},
    {41, gerund_pair},
    {43, adjective_before_comma},
    {44, adjective_and},
    {49, noun_after_quoted_number},
    {50, noun_after_closing_bracket},
    {51, acute},
    {52, noun_after_genitive},
    {53, genitive_apostrophe},
    {63, genitive_word},
    {64, comma_in_question},
    {67, drop_do},
    {70, noun_or_verb_before_name},
    {77, number_before_capital},
    {79, noun_or_verb_after_x},
    {80, verb_with_particle},
    {82, to_before_verb},
    {83, to_adverb_verb},
    {84, determiner_or_noun},
    {92, and_between_braces},
    {94, verb_form_after_number},
    {95, all_as_adjective},
    {97, verb_after_of},
    {98, verb_after_to},
    {104, to_as_preposition},
    {111, miss_or_mister},
    {130, determiner_after_verb},
    {140, attractive},
    {141, baste_person},
    {142, baste_food},
    {144, bear_person},
    {147, bloated},
    {154, purl},
    {168, pansy},
    {172, tope},
    {176, verb_form_after_auxiliary},
    {189, like_as_conjunction},
};

}  // namespace

// kCases has static storage, so the list stays valid for as long as the switch holds its
// functions.
CaseList rules1a_class_cases() { return kCases; }

}  // namespace sl::parser
