// Fit checks of names and of the noun side of a sentence, which the pass over the sentence in
// fit.cpp runs on each replacement:
//   - a word alone between single quotes is a name and stays ("'locate'");
//   - a word written with a capital inside a sentence is part of a name or title and stays
//     ("the Free Component Library"); the first word of a sentence, of a clause after a colon
//     or of a list item is no name on that ground;
//   - a word in capitals inside a sentence that has small letters is a name, an acronym or a
//     label and stays ("ALTER AGGREGATE changes ..."); a sentence in capitals is plain text;
//   - a preposition's replacement needs its noun after it ("These objections notwithstanding",
//     "Trouble lies within.");
//   - a replacement that is a count noun takes no place where the source noun stands without
//     an article ("receive notification when", not "receive message");
//   - a plural noun before another noun is a name or a term ("the sections command").
#include <cstddef>
#include <cstring>

#include "gener/choice_text.h"
#include "gener/fit_sentence.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

namespace sl::gener::fit {
namespace {

// clang-format off

// Words that open a singular noun phrase besides the articles, possessives, demonstratives
// and numbers.
constexpr const char* kSingularDeterminers[] = {
    "each",
    "either",
    "neither",
    "some",
    "per",
    "next",
    "previous",
    "first",
    "last",
};

// Replacements that are count nouns: in the singular they need an article or another
// determiner, which a mass noun of the source ("receive notification") does without.
constexpr const char* kCountNouns[] = {
    "amount",
    "answer",
    "area",
    "bush",
    "city",
    "co-worker",
    "curtain",
    "doctor",
    "due date",
    "end",
    "fellow",
    "hall",
    "job",
    "lawyer",
    "matter",
    "message",
    "method",
    "owner",
    "part",
    "partner",
    "piece of clothing",
    "plan",
    "product",
    "purse",
    "question",
    "receiver",
    "result",
    "rule",
    "snake",
    "start",
    "steeple",
    "teacher",
    "town",
    "travel plan",
    "worker",
};

// clang-format on

bool is_single_quote(const in_word* d) {
  return d != nullptr && d->kind == 'D' && (d->text[0] == '\'' || d->text[0] == '`') &&
         d->text[1] == '\0';
}

// A word alone between single quotes is a name: "'locate'" names a program. (Between double
// quotes a word is often a term being defined, which the text goes on to use unquoted.)
bool quoted_alone(const Records& s, ptrdiff_t i) {
  return is_single_quote(s.at(i - 1)) && is_single_quote(s.at(i + 1));
}

bool opens_quote_or_bracket(const in_word* r) { return mark_of(r, "\"'`([") && r->text[1] == '\0'; }

// A capitalised word after a word of running text in its sentence, or after a comma, is part
// of a name or a title ("the Free Component Library", "the section Additional Terms"). After
// the start of a sentence, a colon, a list item's mark or a quotation opened there the capital
// is the sentence's own; so it is after the label of a manual page's item ("R_DUP Permit
// duplicate keys", "DEFAULT STARTUP PROCEDURE Initially, ..."), whose words in capitals are
// stepped over.
bool in_name(const Records& s, ptrdiff_t i) {
  if (!title_case(s.at(i))) return false;
  ptrdiff_t p = i - 1;
  while (text_word(s.at(p)) && !running_text(s.at(p))) --p;
  bool quoted = false;
  bool bracketed = false;
  for (; opens_quote_or_bracket(s.at(p)); --p) {
    (mark_of(s.at(p), "([") ? bracketed : quoted) = true;
  }
  while (text_word(s.at(p)) && !running_text(s.at(p))) --p;  // "the JPEG FAQ (Frequently"
  const in_word* before = s.at(p);
  // A bracket opens a remark of its own ("(Currently: ...)") unless a run of capitals follows:
  // "(Frequently Asked Questions)".
  if (bracketed && !(is_word(s.at(i + 1)) && title_case(s.at(i + 1)))) return false;
  if (running_text(before)) return true;
  return !quoted && !bracketed && is_delimiter(before, ',');
}

// A word in capitals, alone or in a run, inside a sentence with small letters is a name, an
// acronym or a label ("ALTER AGGREGATE changes the definition", "via ALTER SYSTEM", "DEFAULT
// STARTUP PROCEDURE Initially, ..."); in a sentence written in capitals it is plain text
// ("THE PROGRAM WAS MODIFIED."), whose replacement is written in capitals too.
bool capitals_label(const Records& s, ptrdiff_t i) {
  return in_capitals(s.at(i)) && s.small_letters();
}

// A preposition takes a noun phrase after it; without one ("Trouble lies within.", "These
// objections notwithstanding,") the word is an adverb or follows its noun, and its
// replacement reads wrong. A participle before a noun opens the phrase ("via compiled code").
bool has_object(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  // Punctuation that closes the phrase: nothing follows the word. Any other mark opens the
  // object ("via $HOME", "within "quotes"").
  if (next == nullptr || mark_of(next, ",.;:!?)]*")) return false;
  if (next->kind == 'D') return true;
  if (!sentence_word(next)) return false;
  // A token the dictionary does not hold is a name or a code: an object ("via foo(3)").
  if (next->state < 2) return true;
  // So is a name in capitals ("via ALTER SYSTEM").
  if (!running_text(next) || title_case(next)) return true;
  if (holds("XYUJCPp", entry_class(next))) return false;  // "a buried via at the end"
  // A participle before its noun is an adjective of the object: "via compiled code".
  if (next->wclass == 'V') {
    const in_word* noun = s.at(i + 2);
    return participle_form(next) && is_word(noun) && holds("NnZ", entry_class(noun));
  }
  return true;
}

bool opens_noun_phrase(const in_word* w) {
  return is_word(w) && (holds("TOSIQ", entry_class(w)) || listed(kDeterminers, w->text) ||
                        listed(kSingularDeterminers, w->text));
}

// A singular noun without an article or other determiner before it (adjectives and nouns in
// front of it stepped over), not itself in front of a noun: "receive notification when".
bool bare_noun(const Records& s, ptrdiff_t i) {
  // In front of a noun it is part of a compound, in front of a number a label ("Section 4").
  const in_word* next = s.at(i + 1);
  if (nominal(next) || number_word(next)) return false;
  // Adjectives, participles and nouns in front are stepped over, the parts of a hyphenated
  // one too ("a front-matter section", "any existing section").
  ptrdiff_t p = i - 1;
  for (;; --p) {
    const in_word* w = s.at(p);
    if (is_joining_hyphen(w) && is_word(s.at(p - 1))) continue;
    if (!is_word(w) || listed(kDeterminers, w->text) || listed(kSingularDeterminers, w->text))
      break;
    // A name in front is a modifier: "the dirname component", "the ADDRESS FORMATS section".
    if (w->state < 2 || (text_word(w) && !running_text(w))) continue;
    // A participle the parser read as a verb is an adjective after an article: "The
    // disheartened instructor".
    if (w->wclass == 'V' && participle_form(w) && opens_noun_phrase(s.at(p - 1))) continue;
    if (!holds("ADdNnZGE", entry_class(w)) || w->wclass == 'V') break;
  }
  const in_word* before = s.at(p);
  // A quoted or bracketed name in front modifies it: "the 'SEE ALSO' section".
  if (mark_of(before, "\"')]")) return false;
  if (!is_word(before)) return true;
  if (opens_noun_phrase(before)) return false;
  // The second of two nouns joined by "and" or "or" shares the article of the first: "a
  // shuttered belfry and spire".
  const in_word* first = s.at(p - 1);
  if (holds("C", entry_class(before)) && noun_read(first)) return bare_noun(s, p - 1);
  return !possessive(before);
}

}  // namespace

bool preposition_in_place(const Records& s, ptrdiff_t i) { return has_object(s, i); }

// "the sections command", "the parts list": a plural noun before another noun is a name or a
// term, since English puts the singular there; a word of another sense does not fit it. A
// word in "s" after it is its verb ("Modifications means").
bool plural_before_noun(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  return is_word(next) && holds("NZ", entry_class(next)) && !source_ends_with(next, "s");
}

bool name_or_label(const Records& s, ptrdiff_t i) {
  return quoted_alone(s, i) || in_name(s, i) || capitals_label(s, i);
}

bool bare_count_noun(const Records& s, ptrdiff_t i) {
  return listed(kCountNouns, s.at(i)->transl) && bare_noun(s, i);
}

}  // namespace sl::gener::fit
