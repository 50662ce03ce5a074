// Cases of the second table of the first pass that settle classes: verbs, nouns and adjectives
// by grammar bits, words found by class inside the match, and the few that reorder words.
#include <cstring>

#include "parser/rules1.h"
#include "words/wrdque.h"

namespace sl::parser {
namespace {

// Maps case numbers of the second first-pass table to handlers that change the class letters of
// words in a match, reached through CaseWords (first, second, third, penult, last, after, qnext
// and the positions i through m). Most handlers test grammar codes with has_egram or semantic
// marks with has_sem and reclass a word with to(). They then either call rebuild() and return
// next(), or return rebuilt(). A few steer the scan instead with at_first_plus, stop_rule or
// end_pass. Three handlers rearrange the word queue through change_wrd or move_seg. kCases pairs
// every number with its handler, and rules1b_word_cases hands out that table.
RuleStep adjective_before_nouns(const CaseWords& c) {  // 5
  if (has_egram(c.penult, 4, 3)) {
    to(c.penult, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep adjective_first_noun(const CaseWords& c) {  // 8
  // All three tests must hold: a first word, an N of 0 and semantic mark 22; the null check comes
  // first so that N is never read through a null pointer.
  if (c.first && c.first->N == 0 && has_sem(c.first, 22)) {
    to(c.first, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep adjective_penult_noun(const CaseWords& c) {  // 9
  if (c.penult && c.penult->N == 0 && has_sem(c.penult, 22)) {
    to(c.penult, 'A');
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_before_number(const CaseWords& c) {  // 13
  if (has_egram(c.second, 4, 9)) {
    to(c.second, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep preposition_between_nouns(const CaseWords& c) {  // 15
  // Only an equal G on the second and last word makes the second a 'P'; Tf is set on it after the
  // class change.
  if (c.second && c.last && c.second->G == c.last->G) {
    to(c.second, 'P');
    c.second->Tf = 1;
    c.rebuild();
  }
  return c.next();
}

// The participle nearest the end becomes a plain verb.
RuleStep participle_to_verb(const CaseWords& c) {  // 18
  // w starts at c.first, so with no 'e' or 'u' word in the span the first word is changed; the
  // loop stops above i, so position i itself is never tested.
  in_word* w = c.first;
  // Scans from m downward. With i=2, m=5 and 'e' words at 4 and 5, it stops at 5.
  for (int k = c.m; k > c.i; --k) {
    if (is_one_of(c.at(k), "eu")) {
      w = c.at(k);
      break;
    }
  }
  if (w) {
    to(w, 'V');
    // T is cleared for the reclassed word, as in the other cases that make a plain 'V'.
    w->T = 0;
  }
  // rebuilt() is returned whether or not a word changed.
  return c.rebuilt();
}

RuleStep quoted_verb(const CaseWords& c) {  // 20
  if (c.second && c.second->marker == '\'') {
    to(c.second, 'Y');
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_after_colon(const CaseWords& c) {  // 23
  if (c.last && c.last->V == 0) {
    to(c.last, 'V');
    c.last->T = 0;
    c.rebuild();
  }
  return c.next();
}

RuleStep determiner_after_pronoun(const CaseWords& c) {  // 30
  // The subject test passes on grammar code 2,31 or on an earlier class of 's'; the determiner
  // test passes on any of the three codes 4,5, 4,14 or 4,13 on the last word.
  const bool subject = has_egram(c.first, 2, 31) || (c.first && c.first->prevclass == 's');
  const bool det = has_egram(c.last, 4, 5) || has_egram(c.last, 4, 14) || has_egram(c.last, 4, 13);
  if (subject && det) {
    empty_translation(c.first);
    c.first->G = 0;
    to(c.last, 'D');
    set_egram(c.second, 4, 7);
    // The second word loses its translation only when its T is 0.
    if (c.second && c.second->T == 0) empty_translation(c.second);
    // A 'B' right after the match becomes 'b'.
    if (is(c.after, 'B')) to(c.after, 'b');
    c.rebuild();
  }
  return c.next();
}

RuleStep participle_alone(const CaseWords& c) {  // 32
  // Takes no test: every match of case 32 makes the first word 'E', with prevclass 'e' and T set
  // to 1.
  to(c.first, 'E');
  if (c.first) {
    c.first->prevclass = 'e';
    c.first->T = 1;
  }
  c.rebuild();
  // Resumes through at_first_plus(2) rather than next().
  return c.at_first_plus(2);
}

RuleStep adjective_between_nouns(const CaseWords& c) {  // 34
  if (has_egram(c.second, 4, 3)) {
    to(c.second, 'A');
    c.rebuild();
  }
  return c.at_first_plus(2);
}

RuleStep determiner_or_offered(const CaseWords& c) {  // 38
  if (has_egram(c.last, 4, 5)) {
    to(c.last, 'd');
  } else if (const uint8_t k = offered_class(c.last)) {
    to(c.last, k);
  }
  return c.rebuilt();
}

RuleStep gerund_offered(const CaseWords& c) {  // 39
  in_word* w = c.first_of('G', c.i);
  if (const uint8_t k = offered_class(w)) {
    to(w, k);
    c.rebuild();
  }
  return c.next();
}

// Acts once a sentence: the scan of its rule stops here.
RuleStep first_z_by_number(const CaseWords& c) {  // 40
  // The search starts at i+1, so a 'Z' at position i itself is skipped. An N of 2 gives 'V'; an N
  // of 0 with code 4,3 gives 'A'; any other word gives 'N'.
  in_word* w = c.first_of('Z', c.i + 1);
  if (w) to(w, w->N != 0 ? 'V' : has_egram(w, 4, 3) ? 'A' : 'N');
  // rebuild() and stop_rule() run even when no 'Z' is found.
  c.rebuild();
  return RuleStep::stop_rule();
}

RuleStep it_is_participle(const CaseWords& c) {  // 41
  in_word* v = c.penult;
  // Without code 4,14 or 4,13 on the penult, nothing in the match changes.
  if (!has_egram(v, 4, 14) && !has_egram(v, 4, 13)) return c.next();
  if (c.first) {
    c.first->G = 0;
    empty_translation(c.first);
  }
  set_egram(v, 2, 31);
  // Code 4,2 picks 'l' over 'V'; the fields set after it apply to both classes.
  to(v, has_egram(v, 4, 2) ? 'l' : 'V');
  v->P = 3;
  v->N = 1;
  v->T = 0;
  v->Tf = 0;
  v->G = 1;
  // The last word becomes 'J' whenever the penult test passed.
  to(c.last, 'J');
  return c.rebuilt();
}

// A ", that" word would go with it, but would join no queue: none is made.
RuleStep subject_after_start(const CaseWords& c) {  // 42
  // No rebuild() follows this change; labelcode is set only when a second word exists.
  to(c.second, 'S');
  if (c.second) c.second->labelcode = 0xA8;
  return c.next();
}

RuleStep participle_noun(const CaseWords& c) {  // 43
  in_word* w = c.first_of('e', c.i);
  // The first 'e' word from i becomes 'N' only with code 4,4, yet rebuilt() is returned either
  // way.
  if (has_egram(w, 4, 4)) to(w, 'N');
  return c.rebuilt();
}

RuleStep verb_after_determiner(const CaseWords& c) {  // 45
  if (has_egram(c.first, 4, 7) && c.last && c.last->V == 0) {
    to(c.last, 'V');
    c.last->T = 0;
    c.rebuild();
  }
  return c.next();
}

RuleStep gerund_after_article(const CaseWords& c) {  // 46
  if (c.penult) {
    const uint8_t k = offered_class(c.penult);
    // The penult takes the offered class when there is one, else 'A'. For example, an offered
    // class of 0 gives 'A'.
    to(c.penult, k ? k : 'A');
  }
  // A trailing 'Z' becomes 'N' only when its N is 0.
  if (is(c.last, 'Z') && c.last->N == 0) to(c.last, 'N');
  return c.rebuilt();
}

RuleStep bracketed_participle(const CaseWords& c) {  // 47
  // Either a one-letter 'N' or the text "n." in the translation counts as a noun.
  const bool noun = transl_holds(c.second, 'N') || transl_holds(c.second, "n.");
  to(c.second, noun ? 'N' : 'A');
  return c.rebuilt();
}

// Shared by cases 49 and 50: `when` is always true for 49 and comes from the first word's code
// 4,15 for 50. Both codes 1,24 and 1,1 are also needed on the first 'O' word.
RuleStep object_pronoun(const CaseWords& c, bool when) {
  in_word* w = c.first_of('O', c.i);
  if (when && has_egram(w, 1, 24) && has_egram(w, 1, 1)) {
    to(w, 'M');
    c.rebuild();
  }
  return c.next();
}

RuleStep pronoun_before_verb(const CaseWords& c) {  // 49
  return object_pronoun(c, true);
}
RuleStep pronoun_after_verb(const CaseWords& c) {  // 50
  return object_pronoun(c, has_egram(c.first, 4, 15));
}

RuleStep gerund_after_verb(const CaseWords& c) {  // 51
  in_word* f = c.first;
  // A first word with V or M already set leaves the whole match as it is.
  if (!f || f->V != 0 || f->M != 0) return c.next();
  if (has_egram(f, 3, 13)) {
    // When code 4,17 is also present, the 'V' set here is replaced by 'v' further down, along with
    // P=3.
    if (is(f, 'Z')) to(f, 'V');
    if (is(c.penult, 'O')) to(c.penult, 'M');
    if (is(c.penult, 'B')) to(c.penult, 'b');
    if (has_egram(f, 4, 17)) {
      to(f, 'v');
      f->P = 3;
    }
    f->labelcode = 0xA3;
    // Tf follows T only when T is 1; a T of 0 leaves Tf as it was.
    if (f->T == 1) f->Tf = 1;
    // The last word becomes 'V' in every match that passed code 3,13.
    to(c.last, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_before_conjunction(const CaseWords& c) {  // 52
  if (has_egram(c.first, 4, 14) || has_egram(c.first, 4, 13)) {
    to(c.first, 'V');
    to(c.second, 'J');
    c.rebuild();
  }
  return c.next();
}

RuleStep names_in_row(const CaseWords& c) {  // 55
  // Needs the first letter of the first, penult and last words in upper case, and the second
  // letter of the first word in lower case.
  const bool capitals =
      upper_at(c.first, 0) && upper_at(c.penult, 0) && upper_at(c.last, 0) && lower_at(c.first, 1);
  const bool known = has_sem(c.first, 14) || has_sem(c.penult, 14) || has_sem(c.last, 14);
  // Besides the capitals, one of the three words needs semantic mark 14, and the penult needs an N
  // of 0.
  if (capitals && known && c.penult->N == 0) {
    to(c.first, kUnknownClass);
    c.first->P = 3;
    c.rebuild();
  }
  // Resumes one word past the first, not two as in cases 32 and 34.
  return c.at_first_plus(1);
}

RuleStep number_with_marks(const CaseWords& c) {  // 57
  const in_word* f = c.first;
  // Marked when the text holds ':', '-' or '/', or has four characters beginning "19". For
  // example, "1984" and "12/5" pass, and "2001" does not.
  const bool marked = f && (std::strpbrk(f->text, ":-/") ||
                            (std::strlen(f->text) == 4 && std::strncmp(f->text, "19", 2) == 0));
  if (marked) {
    to(c.first, 'h');
    c.rebuild();
  }
  return c.at_first_plus(2);
}

RuleStep conjunction_before_that(const CaseWords& c) {  // 58
  // There is no test and no rebuild(): the last word always becomes 'j'.
  to(c.last, 'j');
  return c.next();
}

RuleStep verb_between_nouns(const CaseWords& c) {  // 66
  // Needs a second word with a nonzero N and a penult with an N of 0.
  if (c.second && c.penult && c.second->N != 0 && c.penult->N == 0) {
    to(c.penult, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep conjunction_and_verb(const CaseWords& c) {  // 68
  // Either code 3,13 on the first word or 4,14 on the last is enough. Otherwise only the last word
  // changes, to 'N'.
  if (has_egram(c.first, 3, 13) || has_egram(c.last, 4, 14)) {
    to(c.first, 'J');
    to(c.last, 'V');
    c.last->Tf = 1;
    set_egram(c.last, 2, 0);
  } else {
    to(c.last, 'N');
  }
  return c.rebuilt();
}

RuleStep adjective_after_noun(const CaseWords& c) {  // 69
  to(c.last, 'A');
  if (is(c.first, 'Z')) to(c.first, 'N');
  // change_wrd receives the whole span i..m after both reclassings.
  change_wrd(c.p.queue, c.p.words, c.p.classes, static_cast<int16_t>(c.i),
             static_cast<int16_t>(c.m));
  return c.rebuilt();
}

RuleStep verb_before_brace(const CaseWords& c) {  // 73
  // 'V' needs both an N of 0 on the penult and a Tf of 1 on the last word; any other match makes
  // the penult 'N'.
  const bool verb = c.penult && c.last && c.penult->N == 0 && c.last->Tf == 1;
  to(c.penult, verb ? 'V' : 'N');
  return c.rebuilt();
}

RuleStep verb_after_name(const CaseWords& c) {  // 76
  // The third word becomes 'V' when its N is nonzero, else 'N'.
  if (c.third) to(c.third, c.third->N != 0 ? 'V' : 'N');
  return c.rebuilt();
}

RuleStep pronoun_kind(const CaseWords& c) {  // 78
  // Code 2,14 on the last word picks 'm'; without it the first word becomes 'r'.
  to(c.first, has_egram(c.last, 2, 14) ? 'm' : 'r');
  return c.rebuilt();
}

// A verb and one word between the frame marks, in a line of its own: a heading, passed through;
// parsing of the sentence ends after this pass.
RuleStep heading(const CaseWords& c) {  // 79
  // Outside line mode the case does nothing.
  if (!c.line_mode()) return c.next();
  // A penult that is already 'V' keeps its class.
  if (!is(c.penult, 'V')) to(c.penult, 'N');
  if (c.qnext) {
    to(c.qnext, '#');
    c.qnext->state = 0;
    c.qnext->P = 3;
  }
  c.rebuild();
  // Ends the pass with code 0 after the rebuild.
  return RuleStep::end_pass(0);
}

RuleStep relative_pronoun(const CaseWords& c) {  // 80
  if (has_sem(c.first, 26)) {
    to(c.first, 'L');
    // Tf is set only on a relative pronoun whose P is nonzero.
    if (c.first->P != 0) c.first->Tf = 1;
    c.rebuild();
  }
  return c.next();
}

RuleStep number_range(const CaseWords& c) {  // 82
  // No test: the penult always becomes 'C' with "-" as its translation.
  to(c.penult, 'C');
  set_translation(c.penult, "-");
  c.rebuild();
  return c.at_first_plus(2);
}

RuleStep participle_at_start(const CaseWords& c) {  // 84
  // Searches from i+1; this case also sets labelcode, which case 85 does not.
  in_word* w = c.first_of('E', c.i + 1);
  if (w) {
    to(w, 'e');
    w->Tf = 1;
    w->V = 1;
    w->labelcode = 0x84;
  }
  return c.rebuilt();
}

RuleStep participle_gerund(const CaseWords& c) {  // 85
  // The same search as case 84, but the word becomes 'g'.
  in_word* w = c.first_of('E', c.i + 1);
  if (w) {
    to(w, 'g');
    w->Tf = 1;
    w->V = 1;
  }
  return c.rebuilt();
}

RuleStep verb_and_participle(const CaseWords& c) {  // 86
  // Needs both code 4,14 and code 4,9 on the first word; a first word that is not 'Z' keeps its
  // class.
  if (has_egram(c.first, 4, 14) && has_egram(c.first, 4, 9)) {
    if (is(c.first, 'Z')) to(c.first, 'V');
    to(c.last, 'V');
    c.rebuild();
  }
  return c.next();
}

RuleStep verb_passed_through(const CaseWords& c) {  // 87
  // The first 'V' from i is taken out as '#', with state 0 and marker '='.
  in_word* w = c.first_of('V', c.i);
  if (w) {
    to(w, '#');
    w->state = 0;
    w->marker = '=';
  }
  return c.rebuilt();
}

RuleStep noun_or_verb_before_preposition(const CaseWords& c) {  // 90
  // Code 4,4 gives 'N', and its absence gives 'V'.
  to(c.first, has_egram(c.first, 4, 4) ? 'N' : 'V');
  return c.rebuilt();
}

RuleStep gerunds_to_nouns(const CaseWords& c) {  // 91
  // Walks i..m and stops at a null or '*' word. For example, with G,G,*,G only the first two
  // become 'N'.
  for (int k = c.i; k <= c.m; ++k) {
    in_word* w = c.at(k);
    if (!w || is(w, '*')) break;
    if (is(w, 'G')) to(w, 'N');
  }
  return c.rebuilt();
}

RuleStep swap_name_and_participle(const CaseWords& c) {  // 94
  // change_wrd gets i+1..m-1, which leaves the two end words of the match out.
  change_wrd(c.p.queue, c.p.words, c.p.classes, static_cast<int16_t>(c.i + 1),
             static_cast<int16_t>(c.m - 1));
  return c.rebuilt();
}

RuleStep participle_before_noun(const CaseWords& c) {  // 95
  in_word* l = c.last;
  if (!l) return c.next();
  to(l, 'A');
  l->prevclass = 'G';
  // T, Tf and H are all cleared, and V is set, before the segment is moved.
  l->T = l->Tf = l->H = 0;
  clear_egram(l, 2, 1);
  clear_egram(l, 2, 5);
  l->V = 1;
  // move_seg returns the new word count, which replaces c.p.count; next() follows without a
  // rebuild().
  c.p.count = move_seg(c.p.queue, c.p.words, c.p.classes, static_cast<int16_t>(c.i + 1),
                       static_cast<int16_t>(c.m), 1);
  return c.next();
}

RuleStep noun_after_start(const CaseWords& c) {  // 110
  // The third word changes only when the last word's P is nonzero.
  if (c.last && c.last->P != 0) {
    to(c.third, 'N');
    c.rebuild();
  }
  return c.next();
}

RuleStep noun_before_verb(const CaseWords& c) {  // 111
  // The first word stays as it is only when it has code 4,8 and the last word's P is 0.
  if (!has_egram(c.first, 4, 8) || (c.last && c.last->P != 0)) {
    to(c.first, 'N');
    c.rebuild();
  }
  return c.next();
}

RuleStep object_after_subject(const CaseWords& c) {  // 114
  // Needs an earlier class other than 's' and a nonzero N.
  if (c.first && c.first->prevclass != 's' && c.first->N != 0) {
    to(c.first, 'O');
    c.rebuild();
  }
  return c.next();
}

RuleStep determiner_by_grammar(const CaseWords& c) {  // 120
  if (has_egram(c.first, 5, 7)) {
    to(c.first, 'D');
    c.rebuild();
  }
  return c.next();
}

RuleStep determiner_before_end(const CaseWords& c) {  // 122
  if (has_egram(c.penult, 4, 5)) {
    to(c.penult, 'D');
    c.rebuild();
  }
  return c.next();
}

// Keys run in ascending order; a number absent from this list has no handler in this table.
constexpr CaseEntry kCases[] = {
    {5, adjective_before_nouns},
    {8, adjective_first_noun},
    {9, adjective_penult_noun},
    {13, verb_before_number},
    {15, preposition_between_nouns},
    {18, participle_to_verb},
    {20, quoted_verb},
    {23, verb_after_colon},
    {30, determiner_after_pronoun},
    {32, participle_alone},
    {34, adjective_between_nouns},
    {38, determiner_or_offered},
    {39, gerund_offered},
    {40, first_z_by_number},
    {41, it_is_participle},
    {42, subject_after_start},
    {43, participle_noun},
    {45, verb_after_determiner},
    {46, gerund_after_article},
    {47, bracketed_participle},
    {49, pronoun_before_verb},
    {50, pronoun_after_verb},
    {51, gerund_after_verb},
    {52, verb_before_conjunction},
    {55, names_in_row},
    {57, number_with_marks},
    {58, conjunction_before_that},
    {66, verb_between_nouns},
    {68, conjunction_and_verb},
    {69, adjective_after_noun},
    {73, verb_before_brace},
    {76, verb_after_name},
    {78, pronoun_kind},
    {79, heading},
    {80, relative_pronoun},
    {82, number_range},
    {84, participle_at_start},
    {85, participle_gerund},
    {86, verb_and_participle},
    {87, verb_passed_through},
    {90, noun_or_verb_before_preposition},
    {91, gerunds_to_nouns},
    {94, swap_name_and_participle},
    {95, participle_before_noun},
    {110, noun_after_start},
    {111, noun_before_verb},
    {114, object_after_subject},
    {120, determiner_by_grammar},
    {122, determiner_before_end},
};

}  // namespace

CaseList rules1b_word_cases() { return kCases; }

}  // namespace sl::parser
