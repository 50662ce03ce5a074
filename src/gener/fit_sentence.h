// The records of a sentence and the word tests that the fit checks of replacements share;
// the checks of names, prepositions and count nouns live in fit_nouns.cpp, the others and the
// pass over the sentence in fit.cpp.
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

// The records of a sentence in order, so that a check can look back from a word.
class Records {
 public:
  explicit Records(QUE* sentence) {
    for (in_word* r = first_word(sentence); r != nullptr; r = next_word(r)) {
      all_.push_back(r);
      small_letters_ = small_letters_ || (text_word(r) && has_small_letter(r));
    }
  }
  size_t size() const { return all_.size(); }
  // The record at i, or null outside the sentence.
  in_word* at(ptrdiff_t i) const {
    return i >= 0 && static_cast<size_t>(i) < all_.size() ? all_[static_cast<size_t>(i)] : nullptr;
  }
  // A word of the sentence's text has a small letter: the sentence is not written in capitals.
  bool small_letters() const { return small_letters_; }

 private:
  std::vector<in_word*> all_;
  bool small_letters_ = false;
};

inline bool is_delimiter(const in_word* r, char c) {
  return r != nullptr && r->kind == 'D' && r->text[0] == c && r->text[1] == '\0';
}

// A name or a label that keeps its word: a word alone between single quotes, a capitalised
// word inside a sentence, a word in capitals in a sentence with small letters.
bool name_or_label(const Records& s, ptrdiff_t i);

// A preposition's replacement has its noun after it, and is no "in" for a "within" of time.
bool preposition_in_place(const Records& s, ptrdiff_t i);

// A replacement that is a count noun for a singular noun without an article or determiner.
bool bare_count_noun(const Records& s, ptrdiff_t i);

// A plural noun before another noun: a name or a term.
bool plural_before_noun(const Records& s, ptrdiff_t i);

}  // namespace sl::gener::fit
