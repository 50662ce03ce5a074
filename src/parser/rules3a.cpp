// The final pass's word table and its cases. Every case resumes after the match.
#include "parser/case_words.h"
#include "parser/later_passes.h"

// clang-format off
const parse_rule rules3a[] = {
    {"[ZGA][VXUxY][VEeu]", nullptr, 3},  // 0
    {"H<A>N~N", nullptr, 4},  // 1
    {"AA", nullptr, 5},  // 2
    {"[JD]\x81", nullptr, 11},  // 3
    {"DB[YV]", nullptr, 12},  // 4
    {"X<K>B", nullptr, 7},  // 5
    {"XdBV", " DU", 6},  // 6
    {"~MX<KD>B[VXY]", "@ $U", 0},  // 7
    {"&A[,C]E", nullptr, 8},  // 8
    {"A&N", nullptr, 9},  // 9
    {"&O", nullptr, 10},  // 10
    {"*[eE]", nullptr, 13},  // 11
    {"PV", nullptr, 14},  // 12
    {"AbV", nullptr, 15},  // 13
    {"[XA]`one`[;Jj,Pp*]", nullptr, 16},  // 14
    {"*`one`U", nullptr, 17},  // 15
    {"N", nullptr, 18},  // 16
    {"NEN", "@A", 20},  // 17
    {"[AdD]s", nullptr, 24},  // 18
    {"\x81<dD>O", nullptr, 25},  // 19
    {"\x83<dD>O", nullptr, 26},  // 20
    {"R<dDx>Y[TAOSHIN]", nullptr, 27},  // 21
    {"rDy", nullptr, 28},  // 22
    {"rDx", nullptr, 29},  // 23
    {"V<bV>D", nullptr, 38},  // 24
    {"D<R>V", nullptr, 39},  // 25
    {"[P*]N&NN*", nullptr, 30},  // 26
    {"~NNH[AN]N~[AN]", nullptr, 31},  // 27
    {"VP<wP>,D,", nullptr, 32},  // 28
    {"X<dDK>`present`", nullptr, 34},  // 29
    {"[NA]-[N?]N", nullptr, 36},  // 30
    {"NNT<AO>N", nullptr, 41},  // 31
    {"x<KD>X", nullptr, 21},  // 32
    {"Q[RS\x89]V<$>\x8F", "q", 0},  // 33
    {"x<KkDd,>V", nullptr, 45},  // 34
    {nullptr, nullptr, 0},
};
// clang-format on

namespace sl::parser {
namespace {

RuleStep noun_from_z(const RuleMatch& m) {
  in_word* first = first_of(m);
  // The first word becomes 'N' when its prevclass was 'Z', or when it is 'Z' now and its
  // translation holds "N".
  if (first->prevclass == 'Z' || (is(first, 'Z') && transl_holds(first, "N"))) to(first, 'N');
  return rebuilt(m);
}

RuleStep adjective_before_singular(const RuleMatch& m) {
  const in_word* before = before_last_of(m);
  // The test reads the word before the last, but the conversion applies to the first word.
  if (before->N == 0 && !has_sem(before, 8) && !has_sem(before, 31)) {
    to(first_of(m), 'A');
  }
  return rebuilt(m);
}

RuleStep adverbial_adjective(const RuleMatch& m) {
  // Both ends of the match need sem 30.
  if (has_sem(first_of(m), 30) && has_sem(last_of(m), 30)) to(first_of(m), 'a');
  return rebuilt(m);
}

RuleStep codes_for_person(const RuleMatch& m) {
  const in_word* first = first_of(m);
  const in_word* second = second_of(m);
  // Codes run only if the first word has a nonzero P or N and a nonempty translation, and the
  // second word has neither egram (4, 13) nor (4, 14). Otherwise the scan passes the match and row
  // 6's codes string is not reached.
  if ((first->P != 0 || first->N != 0) && !has_egram(second, 4, 13) && !has_egram(second, 4, 14) &&
      !transl_empty(first)) {
    return RuleStep::codes();
  }
  return RuleStep::after_last();
}

RuleStep that_after_saying(const RuleMatch& m) {
  // Without sem 6 on the first word, the last word keeps its class and translation.
  if (has_sem(first_of(m), 6)) {
    to(last_of(m), 'b');
    set_translation(last_of(m), "that");
  }
  return rebuilt(m);
}

RuleStep first_back_to_entry_class(const RuleMatch& m) {
  back_to_prevclass(first_of(m));
  return rebuilt(m);
}

RuleStep next_back_to_entry_class(const RuleMatch& m) {
  // Restores the class of the word that follows the first in the sentence, not of the first
  // itself.
  back_to_prevclass(after_in_sentence(first_of(m)));
  return rebuilt(m);
}

RuleStep repeated_class_is_conjunction(const RuleMatch& m) {
  in_word* first = first_of(m);
  // A word whose current class equals its prevclass becomes 'C'.
  if (first->wclass == first->prevclass) to(first, 'C');
  return rebuilt(m);
}

RuleStep negation_of_last(const RuleMatch& m) {
  in_word* first = first_of(m);
  const bool dropped = has_egram(first, 2, 15);
  if (has_egram(first, 5, 19) || dropped) {
    // Either egram sets bit 0x10 in the last word's M; only the (2, 15) case also empties the
    // first word's translation.
    last_of(m)->M |= 0x10;
    if (dropped) set_translation(first, "");
  }
  return rebuilt(m);
}

RuleStep conjunction_before_verb(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Needs egram (4, 10) without (4, 7). Three words change at once: the first becomes 'J', the one
  // before the last becomes 'b', and the last gets M bit 0x10.
  if (has_egram(first, 4, 10) && !has_egram(first, 4, 7)) {
    to(first, 'J');
    to(before_last_of(m), 'b');
    last_of(m)->M |= 0x10;
  }
  return rebuilt(m);
}

RuleStep participle_of_verb(const RuleMatch& m) {
  in_word* last = last_of(m);
  if (has_egram(last, 3, 28)) {
    to(last, 'F');
    // A last word with egram (3, 28) becomes 'F', and T, V and H are all cleared.
    last->T = last->V = last->H = 0;
  }
  return rebuilt(m);
}

RuleStep verb_after_conjunction(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Only a first word whose prevclass is 'B' changes, and it always returns to that class. Before
  // that, a last word with prevclass 'Z' becomes 'N'; otherwise the first word's translation
  // becomes ", that".
  if (first->prevclass == 'B') {
    if (last_of(m)->prevclass == 'Z') {
      to(last_of(m), 'N');
    } else {
      set_translation(first, ", that");
    }
    back_to_prevclass(first);
  }
  return rebuilt(m);
}

RuleStep last_present(const RuleMatch& m) {
  last_of(m)->Tf = 1;
  return RuleStep::after_last();
}

RuleStep drop_one(const RuleMatch& m) {
  in_word* before = before_last_of(m);
  // A word marked 'w' keeps its translation.
  if (before->marker != 'w') set_translation(before, "");
  return RuleStep::after_last();
}

RuleStep last_marked(const RuleMatch& m) {
  last_of(m)->H = 1;
  return rebuilt(m);
}

RuleStep nothing(const RuleMatch&) { return RuleStep::after_last(); }

RuleStep codes_after_gerund(const RuleMatch& m) {
  // Codes run only when the first word's prevclass is 'G'.
  return first_of(m)->prevclass == 'G' ? RuleStep::codes() : RuleStep::after_last();
}

RuleStep auxiliary(const RuleMatch& m) {
  // Both egrams (4, 10) and (4, 2) are needed for the change to 'U'.
  if (has_egram(first_of(m), 4, 10) && has_egram(first_of(m), 4, 2)) to(first_of(m), 'U');
  return rebuilt(m);
}

RuleStep label_after(const RuleMatch& m) {
  if (has_egram(first_of(m), 4, 13)) last_of(m)->labelcode = 0xA9;
  return RuleStep::after_last();
}

RuleStep negated_adverb(const RuleMatch& m) {
  in_word* first = first_of(m);
  // Both words must carry their egram; the first then becomes 'f' with C = 2.
  if (has_egram(last_of(m), 2, 23) && has_egram(first, 2, 16)) {
    to(first, 'f');
    first->C = 2;
  }
  return rebuilt(m);
}

RuleStep no_before(const RuleMatch& m) {
  // "no " is prefixed to the first word only when the last word has egram (2, 23).
  if (has_egram(last_of(m), 2, 23)) prefix_add(first_of(m), "no ");
  return RuleStep::after_last();
}

RuleStep relative_clause(const RuleMatch& m) {
  const in_word* second = second_of(m);
  // When the second word is an 'x' without egram (2, 7), the word before the last becomes 'x' with
  // T = 2 and P = 3, and the first word becomes 'r'.
  if (is(second, 'x') && !has_egram(second, 2, 7)) {
    in_word* before = before_last_of(m);
    before->T = 2;
    before->P = 3;
    to(before, 'x');
    to(first_of(m), 'r');
  }
  return rebuilt(m);
}

// Shared by cases 28 and 29: the word before the last has egram (2, 23) or its prevclass is 'K'.
bool negated_before(const RuleMatch& m) {
  const in_word* before = before_last_of(m);
  return has_egram(before, 2, 23) || before->prevclass == 'K';
}

RuleStep adverb_after_negation(const RuleMatch& m) {
  if (negated_before(m)) to(last_of(m), 'f');
  return rebuilt(m);
}

RuleStep mark_after_negation(const RuleMatch& m) {
  if (negated_before(m)) set_egram(last_of(m), 2, 31);
  return RuleStep::after_last();
}

RuleStep plural_noun_moves_up(const RuleMatch& m) {
  in_word* before = before_last_of(m);
  // Only a word with a nonzero N is marked and moved; with N == 0 the order stays.
  if (before->N != 0) {
    before->marker = '%';
    move_words(m, m.first + 1, m.last - 1, 1);
  }
  return RuleStep::after_last();
}

RuleStep two_nouns_move_up(const RuleMatch& m) {
  second_of(m)->marker = '%';
  move_words(m, m.first + 1, m.last - 2, 2);
  return RuleStep::after_last();
}

RuleStep three_words_move_up(const RuleMatch& m) {
  // This routine shares its name with one in rules2c_cases.cpp but uses different positions and
  // has no 'w' test. Each sits in its own file's anonymous namespace, so the two are distinct
  // functions.
  move_words(m, m.first + 1, m.last - 2, 3);
  return RuleStep::after_last();
}

RuleStep verb_present(const RuleMatch& m) {
  const in_word* first = first_of(m);
  in_word* last = last_of(m);
  // The last word becomes a verb and copies number, tense and person from the first word; egram
  // (4, 15) is cleared.
  to(last, 'V');
  last->N = first->N;
  last->T = first->T;
  last->P = first->P;
  clear_egram(last, 4, 15);
  return rebuilt(m);
}

RuleStep noun_moves_first(const RuleMatch& m) {
  // '%' is set on every match, but the move happens only when the first word is 'A'.
  last_of(m)->marker = '%';
  if (is(first_of(m), 'A')) move_words(m, m.first, m.last, 1);
  return RuleStep::after_last();
}

RuleStep tense_from_last(const RuleMatch& m) {
  const in_word* last = last_of(m);
  // Egram (5, 0) wins over (3, 28); with neither, the first word's Tf is left as it was.
  if (has_egram(last, 5, 0)) {
    first_of(m)->Tf = 1;
  } else if (has_egram(last, 3, 28)) {
    first_of(m)->Tf = 0;
  }
  return RuleStep::after_last();
}

RuleStep tense_from_first(const RuleMatch& m) {
  const in_word* first = first_of(m);
  in_word* last = last_of(m);
  if (has_egram(first, 5, 0)) {
    last->Tf = 1;
  } else if (has_egram(first, 3, 28)) {
    // Unlike tense_from_last, this branch also copies egram (3, 28) onto the last word.
    last->Tf = 0;
    set_egram(last, 3, 28);
  }
  return RuleStep::after_last();
}

RuleStep cases_of_pair(const RuleMatch& m) {
  // Without sem 24 on the first word, neither word is touched.
  if (!has_sem(first_of(m), 24)) return RuleStep::after_last();
  // second_of may be null; the last word is updated either way.
  if (in_word* second = second_of(m)) {
    second->C = 4;
    second->H = 1;
  }
  last_of(m)->C = 2;
  last_of(m)->H = 1;
  return RuleStep::after_last();
}

RuleStep verb_after_relative(const RuleMatch& m) {
  in_word* first = first_of(m);
  in_word* last = last_of(m);
  // Three paths. With egram (4, 10) but not (4, 2), and a second word of class 'K', the first word
  // becomes a verb. Without (4, 10), the last word is adjusted. Any other case turns the first
  // word into 'U'.
  if (has_egram(first, 4, 10) && !has_egram(first, 4, 2) && is(second_of(m), 'K')) {
    to(first, 'V');
    first->T = 1;
    clear_egram(first, 4, 10);
    clear_egram(first, 2, 7);
  } else if (!has_egram(first, 4, 10)) {
    last->P = 3;
    const in_word* after = after_last_of(m);
    // The tense path needs formcode 0, a prevclass other than 'E', and a following word that is
    // neither 'C' nor ','. Otherwise the last word gets formcode 'F' and M bit 8.
    if (last->formcode == 0 && last->prevclass != 'E' && !is_one_of(after, "C,")) {
      last->T = 2;
      last->Tf = 1;
    } else {
      last->formcode = 'F';
      last->M |= 8;
    }
  } else {
    to(first, 'U');
  }
  return rebuilt(m);
}

}  // namespace

RuleStep rules3a_case(const RuleMatch& m) {
  // Action numbers without a case return RuleStep::no_case(); the row carrying 0 with codes "q" is
  // among them.
  switch (m.rule.action) {
    case 3:
      return noun_from_z(m);
    case 4:
      return adjective_before_singular(m);
    case 5:
      return adverbial_adjective(m);
    case 6:
      return codes_for_person(m);
    case 7:
      return that_after_saying(m);
    case 8:
      return first_back_to_entry_class(m);
    case 9:
      return next_back_to_entry_class(m);
    case 10:
      return repeated_class_is_conjunction(m);
    case 11:
      return negation_of_last(m);
    case 12:
      return conjunction_before_verb(m);
    case 13:
      return participle_of_verb(m);
    case 14:
      return verb_after_conjunction(m);
    case 15:
      return last_present(m);
    case 16:
      return drop_one(m);
    case 17:
      return last_marked(m);
    case 18:
      return nothing(m);
    case 20:
      return codes_after_gerund(m);
    case 21:
      return auxiliary(m);
    case 24:
      return label_after(m);
    case 25:
      return negated_adverb(m);
    case 26:
      return no_before(m);
    case 27:
      return relative_clause(m);
    case 28:
      return adverb_after_negation(m);
    case 29:
      return mark_after_negation(m);
    case 30:
      return plural_noun_moves_up(m);
    case 31:
      return two_nouns_move_up(m);
    case 32:
      return three_words_move_up(m);
    case 34:
      return verb_present(m);
    case 36:
      return noun_moves_first(m);
    case 38:
      return tense_from_last(m);
    case 39:
      return tense_from_first(m);
    case 41:
      return cases_of_pair(m);
    case 45:
      return verb_after_relative(m);
    default:
      return RuleStep::no_case();
  }
}

}  // namespace sl::parser
