// The records of a sentence and the word tests that the fit checks of replacements share;
// the checks of names, prepositions and count nouns live in fit_nouns.cpp, those of terms and
// mentions in fit_terms.cpp, those of meaning in fit_meaning.cpp, the others and the pass over
// the sentence in fit.cpp.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "gener/choice_text.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "words/in_word.h"

namespace sl::gener::fit {

// clang-format off

// Words besides the articles and possessives that open a noun phrase and never stand before a
// verb. ("all", "both", "each" may float before a verb: "they all received it".)
inline constexpr const char* kDeterminers[] = {
    "another",
    "any",
    "every",
    "no",
    "other",
    "own",
    "same",
    "such",
};

// clang-format on

template <size_t N>
bool listed(const char* const (&list)[N], const char* text) {
  for (const char* item : list) {
    if (stroemicmp(item, text) == 0) return true;
  }
  return false;
}

inline bool is_word(const in_word* r) { return r != nullptr && r->kind == 'W'; }

// The word is the text, in any case.
inline bool word_text(const in_word* r, const char* text) {
  return is_word(r) && stroemicmp(r->text, text) == 0;
}

// The class the dictionary gave the word, which the parser's relabelling leaves alone; a group
// of words translated as one ("provided that") has its group's class.
inline unsigned char entry_class(const in_word* w) {
  if (w->marker == 'w' && w->epos != 0) return w->epos;
  return w->prevclass != 0 ? w->prevclass : w->wclass;
}

inline bool source_ends_with(const in_word* w, const char* ending) {
  size_t n = strnlen(w->text, sizeof w->text);
  size_t m = std::strlen(ending);
  return m <= n && stroemicmp(w->text + n - m, ending) == 0;
}

// A participle or "ing" form: the forms that stand before a noun as adjectives.
inline bool participle_form(const in_word* w) {
  unsigned char c = entry_class(w);
  return c == 'E' || c == 'G' || w->T == 1 || source_ends_with(w, "ed");
}

// A possessive: "the user's", "the users'".
inline bool possessive(const in_word* w) {
  return source_ends_with(w, "'s") || source_ends_with(w, "s'");
}

// A noun the parser read as a noun.
inline bool noun_read(const in_word* w) {
  return is_word(w) && holds("NnZ", entry_class(w)) && w->wclass == 'N';
}

// A noun, or a word of noun and verb that the parser did not read as a verb.
inline bool nominal(const in_word* w) {
  return is_word(w) && holds("NnZ", entry_class(w)) && w->wclass != 'V';
}

// A number, in digits or in words.
inline bool number_word(const in_word* w) {
  return is_word(w) && (entry_class(w) == 'I' || is_digit(static_cast<unsigned char>(w->text[0])));
}

// A word of the sentence proper: a bullet letter ("o") that opens a list item is none.
inline bool sentence_word(const in_word* r) { return is_word(r) && r->wclass != ';'; }

// A word of the sentence's text: an option or a mark in front of the text ("--verify",
// "1.") is none.
inline bool text_word(const in_word* r) {
  return sentence_word(r) && isoemalpha(static_cast<unsigned char>(r->text[0]));
}

inline bool has_small_letter(const in_word* w) {
  for (const char* p = w->text; *p != '\0'; ++p) {
    if (isoemlower(static_cast<unsigned char>(*p))) return true;
  }
  return false;
}

// A delimiter that is one of the marks in set.
inline bool mark_of(const in_word* r, const char* set) {
  return r != nullptr && r->kind == 'D' && r->text[0] != '\0' &&
         std::strchr(set, r->text[0]) != nullptr;
}

// Written with a capital and small letters after it: "Component", not "COMPONENT".
inline bool title_case(const in_word* w) {
  const auto first = static_cast<unsigned char>(w->text[0]);
  if (!isoemupper(first)) return false;
  for (const char* p = w->text + 1; *p != '\0'; ++p) {
    if (isoemlower(static_cast<unsigned char>(*p))) return true;
  }
  return false;
}

// A word of running text: letters, the first of them alone a capital or none ("the", "Free"),
// not a label or an identifier ("NAME", "R_DUP", "HashKnownHosts").
inline bool running_text(const in_word* w) {
  if (!text_word(w)) return false;
  for (const char* p = w->text + 1; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (isoemupper(c) || !(isoemalpha(c) || c == '\'' || c == '-')) return false;
  }
  return true;
}

// Written in capitals, two letters or more and no small one: "NATO", "ALTER".
inline bool in_capitals(const in_word* w) {
  int capitals = 0;
  for (const char* p = w->text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (isoemlower(c)) return false;
    if (isoemupper(c)) ++capitals;
  }
  return capitals >= 2;
}

// The records of a sentence in order, so that a check can look back from a word.
class Records {
 public:
  explicit Records(QUE* sentence) {
    for (in_word* r = first_word(sentence); r != nullptr; r = next_word(r)) {
      all_.push_back(r);
      small_letters_ = small_letters_ || (text_word(r) && has_small_letter(r));
    }
    mark_quotations();
    find_title();
    find_label();
    find_verse();
    find_named_terms();
  }
  size_t size() const { return all_.size(); }
  // The record at i, or null outside the sentence.
  in_word* at(ptrdiff_t i) const {
    return i >= 0 && static_cast<size_t>(i) < all_.size() ? all_[static_cast<size_t>(i)] : nullptr;
  }
  // A word of the sentence's text has small letters: the sentence is not written in capitals.
  bool small_letters() const { return small_letters_; }
  // Most words of the sentence begin with a capital: a title or a heading.
  bool title() const { return title_; }
  // The record at i stands in the label that opens the sentence before a colon.
  bool in_label(ptrdiff_t i) const { return i < label_end_; }
  // The sentence runs over lines that begin with a capital: verse.
  bool verse() const { return verse_; }
  // The sentence writes the word (or its plural or singular) with a capital inside it, as a
  // name or a defined term: "these sections ... Secondary Sections".
  bool named_term(const in_word* w) const;
  // The record at i stands inside quotation marks.
  bool quoted(ptrdiff_t i) const {
    return i >= 0 && static_cast<size_t>(i) < quoted_.size() && quoted_[static_cast<size_t>(i)];
  }

 private:
  void mark_quotations();
  void find_title();
  void find_label();
  void find_verse();
  void find_named_terms();

  std::vector<in_word*> all_;
  std::vector<bool> quoted_;
  bool small_letters_ = false;
  bool title_ = false;
  ptrdiff_t label_end_ = 0;  // the colon after the label, 0 when there is none
  bool verse_ = false;
  std::vector<const in_word*> named_;  // capitalised words inside the sentence
};

// "and" or "or".
inline bool coordinator(const in_word* r) { return word_text(r, "and") || word_text(r, "or"); }

inline bool is_delimiter(const in_word* r, char c) {
  return r != nullptr && r->kind == 'D' && r->text[0] == c && r->text[1] == '\0';
}

// A name or a label that keeps its word: a word alone between single quotes, a capitalised
// word inside a sentence, a word in capitals in a sentence with small letters.
bool name_or_label(const Records& s, ptrdiff_t i);

// A word used as a term, a label or a title, or mentioned as a word, keeps it: a noun before a
// number, a letter or a title ("section 3"), a noun of a compound ("modification time"), a part
// of a fixed phrase, a word in quotation marks, a title or verse, the label before a colon
// ("Velocity: ..."), an item of a list of bare words ("add, create, delete"), a word defined or
// named as a word ("To permit is ...", "the word optimal").
bool term_or_mention(const Records& s, ptrdiff_t i);

// A replacement whose sense holds beside the words around it: a restricted one in its context
// ("within a folder"), a verb with the complement the source has, no word beside it repeated.
bool fits_meaning(const Records& s, ptrdiff_t i);

// A verb form that stands where English reads a noun or an adjective: after an article, a
// determiner or a possessive ("Eve's purchase of tomatoes"), or a preposition.
bool read_as_noun(const Records& s, ptrdiff_t i);

// A word of noun and verb whose translation is its verb's ("purchase*Z buy"): where it stands as
// a noun the restriction keeps its word, so no test of nouns applies to it.
bool translates_verb(const in_word* w);

// A preposition's replacement has its noun after it.
bool preposition_in_place(const Records& s, ptrdiff_t i);

// A replacement that is a count noun for a singular noun without an article or determiner.
bool bare_count_noun(const Records& s, ptrdiff_t i);

// A plural noun before another noun: a name or a term.
bool plural_before_noun(const Records& s, ptrdiff_t i);

}  // namespace sl::gener::fit
