// Cases of the first table that take a capitalised word for a name: class 0x89 (passed through
// untranslated), often with nothing found (`state` 0) and the passed-through feature `P` 3.
#include <cstring>

#include "parser/rules1.h"
#include "text/chrclass.h"

namespace sl::parser {
namespace {

// The letter at `pos` of the entry text is a real grammar mark: not after a 'W' (a multi-word
// target), in an entry text that does not begin with a plain word.
bool entry_mark_at(const char* tbuf, const char* pos) {
  // A tbuf that begins with a letter never has a mark. For example, in "1WA" the A follows W and
  // is not a mark, while in "1NA" it is one.
  const bool after_w = pos > tbuf && pos[-1] == 'W';
  return !after_w && !_isalpha(tbuf[0]);
}

// The last of the letters in the entry text is a mark (null letters: none is there).
bool last_letter_marks(const char* tbuf, const char* letters) {
  // Letters are tried in order, and the first one present decides by its last occurrence. So with
  // "Nn", any N in the text means n is never looked at.
  for (; *letters; ++letters) {
    if (const char* pos = std::strrchr(tbuf, *letters)) return entry_mark_at(tbuf, pos);
  }
  return false;
}

// The entry text (the word's own buffer) offers an adjective: g4.3.
void adjective_entry_mark(in_word* w) {
  // "A." anywhere in the text is enough, wherever it stands.
  if (w && (std::strstr(w->tbuf, "A.") || last_letter_marks(w->tbuf, "A"))) set_egram(w, 4, 3);
}

// The entry text offers a noun: g4.4. A capital N is looked for before a small one.
void noun_entry_mark(in_word* w) {
  if (w && (std::strstr(w->tbuf, "n.") || last_letter_marks(w->tbuf, "Nn"))) set_egram(w, 4, 4);
}

RuleStep capital_before_word(const CaseWords& c) {  // 2
  in_word* f = c.first;
  // A word with no previous class is made unknown at once, with prevclass '?'. The name test comes
  // second, and the entry-text marks only when neither applies.
  if (f && f->prevclass == 0) {
    to(f, kUnknownClass);
    f->prevclass = '?';
    c.rebuild();
  } else if (f && f->N == 0 && !has_sem(f, 8) && (has_sem(f, 14) || has_egram(f, 4, 19)) &&
             name_capital_at(c, f, 0)) {
    to(f, kUnknownClass);
    if (is(c.last, '#')) to(c.last, kUnknownClass);
    c.rebuild();
  } else {
    // A last word marked '#' makes the pair N and w. The entry marks below are still applied after
    // that rebuild. The adjective mark needs number 0, while the noun mark does not.
    if (c.last && c.last->marker == '#') {
      to(f, 'N');
      to(c.last, 'w');
      c.rebuild();
    }
    if (f && f->N == 0) adjective_entry_mark(f);
    noun_entry_mark(f);
  }
  return c.at_first_plus(1);
}

RuleStep capitals_around_name(const CaseWords& c) {  // 65
  // name_capital_at is false throughout a sentence with no small letters, so in all-capitals text
  // nothing here becomes a name. The scan stops at the first missing or '*' word.
  for (int k = c.i; k <= c.m; ++k) {
    in_word* w = c.at(k);
    if (!w || is(w, '*')) break;
    if (name_capital_at(c, w, 0) && !has_egram(w, 3, 26) && !has_sem(w, 8)) to(w, kUnknownClass);
  }
  c.rebuild();
  return c.at_first_plus(1);
}

RuleStep name_after_title(const CaseWords& c) {  // 66
  if (has_egram(c.first, 3, 26) && name_capital_at(c, c.last, 0) && lower_at(c.last, 1)) {
    to(c.last, kUnknownClass);
    c.rebuild();
  }
  return c.at_first_plus(2);
}

RuleStep capitalised_word(const CaseWords& c) {  // 68
  in_word* f = c.first;
  if (has_sem(f, 14) && !has_sem(f, 21) && !has_egram(f, 1, 24) && name_capital_at(c, f, 0) &&
      (has_egram(f, 4, 19) || has_egram(f, 4, 4))) {
    to(f, kUnknownClass);
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep capitals_verb(const CaseWords& c) {  // 69
  // Index 1 is tested, so the second letter must be capital.
  if (name_capital_at(c, c.first, 1) && has_sem(c.first, 14) && c.first->N == 0) {
    mark_name(c.first);
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep title_before_name(const CaseWords& c) {  // 72
  if (has_egram(c.first, 3, 26)) {
    to(c.first, kUnknownClass);
    c.rebuild();
  }
  return c.next();
}

RuleStep capital_verb_before_verb(const CaseWords& c) {  // 73
  if (name_capital_at(c, c.first, 0) && lower_at(c.last, 0) && c.first->N == 0) {
    mark_name(c.first);
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep capital_no(const CaseWords& c) {  // 74
  // i > 1 excludes the first two positions. The word becomes '#' with nothing found.
  if (c.i > 1 && name_capital_at(c, c.first, 0) && lower_at(c.first, 1)) {
    to(c.first, '#');
    c.first->state = 0;
    if (is(c.before, 'Z')) to(c.before, 'N');
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep unknown_word(const CaseWords& c) {  // 86
  if (!c.first) return c.at_first_plus(1);
  // state is cleared for any first word, capitalised or not.
  c.first->state = 0;
  if (name_capital_at(c, c.first, 0)) {
    to(c.first, kUnknownClass);
    c.first->prevclass = '?';
    set_egram(c.first, 4, 19);
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep two_capitals(const CaseWords& c) {  // 88
  if (has_egram(c.first, 4, 19) && name_capital_at(c, c.first, 0) &&
      name_capital_at(c, c.last, 0)) {
    to(c.last, kUnknownClass);
    to(c.first, kUnknownClass);
    // prevclass is also set to kUnknownClass, not '?' as in cases 2 and 86.
    c.first->prevclass = kUnknownClass;
    c.last->state = 0;
    set_egram(c.first, 4, 19);
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep capital_number_pair(const CaseWords& c) {  // 89
  if (name_capital_at(c, c.first, 0) && name_capital_at(c, c.last, 0)) {
    to(c.first, kUnknownClass);
    to(c.last, kUnknownClass);
    c.last->state = 0;
    c.rebuild();
  }
  return c.next();
}

RuleStep capital_noun(const CaseWords& c) {  // 90
  in_word* f = c.first;
  if (!f) return c.at_first_plus(1);
  // The first branch only sets labelcode 0x88, with no class change and no rebuild. The last
  // branch removes semantic bit 14 and may add the adjective mark.
  if (has_egram(f, 4, 19) && has_egram(f, 3, 10) && name_capital_at(c, f, 0)) {
    f->labelcode = 0x88;
  } else if (has_sem(f, 14) && f->N == 0 && name_capital_at(c, f, 1)) {
    to(f, kUnknownClass);
    f->state = 0;
    c.rebuild();
  } else {
    clear_sem(f, 14);
    if (f->N == 0 && f->prevclass != 'd') adjective_entry_mark(f);
  }
  return c.at_first_plus(1);
}

RuleStep names_between_commas(const CaseWords& c) {  // 93
  if (name_capital_at(c, c.second, 0) && name_capital_at(c, c.penult, 0) &&
      !has_egram(c.second, 4, 19) && !has_sem(c.second, 8) && !has_sem(c.second, 21)) {
    to(c.penult, kUnknownClass);
    to(c.second, kUnknownClass);
    c.penult->state = 0;
    c.second->state = 0;
    c.rebuild();
  }
  return c.next();
}

RuleStep capital_verb(const CaseWords& c) {  // 99
  in_word* w = c.first_of('V', c.i);
  // upper_at tests for a null word, so a null w fails here and nothing is written through it.
  if (name_capital_at(c, w, 0)) {
    to(w, kUnknownClass);
    w->state = 0;
    c.rebuild();
  }
  return c.next();
}

RuleStep capitals_t(const CaseWords& c) {  // 100
  if (name_capital_at(c, c.first, 1)) {
    to(c.first, kUnknownClass);
    c.rebuild();
  }
  return c.next();
}

RuleStep name_after_t(const CaseWords& c) {  // 102
  // The first word must have a nonzero G, and the last must start with a capital followed by a
  // small letter.
  if (c.first && c.first->G != 0 && name_capital_at(c, c.last, 0) && lower_at(c.last, 1)) {
    to(c.last, kUnknownClass);
    if (!has_egram(c.last, 4, 19)) c.last->state = 0;
    c.rebuild();
  }
  return c.at_first_plus(1);
}

RuleStep capital_participle(const CaseWords& c) {  // 103
  if (!c.first) return c.at_first_plus(1);
  // Positions 0 and 1 never become names here. Every other path makes the word E, and both paths
  // rebuild.
  if (name_capital_at(c, c.first, 0) && has_sem(c.first, 14) && c.i > 1) {
    to(c.first, kUnknownClass);
    set_egram(c.first, 4, 19);
    c.first->state = 0;
  } else {
    to(c.first, 'E');
  }
  c.rebuild();
  return c.at_first_plus(1);
}

constexpr CaseEntry kCases[] = {
    {2, capital_before_word},
    {65, capitals_around_name},
    {66, name_after_title},
    {68, capitalised_word},
    {69, capitals_verb},
    {72, title_before_name},
    {73, capital_verb_before_verb},
    {74, capital_no},
    {86, unknown_word},
    {88, two_capitals},
    {89, capital_number_pair},
    {90, capital_noun},
    {93, names_between_commas},
    {99, capital_verb},
    {100, capitals_t},
    {102, name_after_t},
    {103, capital_participle},
};

}  // namespace

CaseList rules1a_name_cases() { return kCases; }

}  // namespace sl::parser
