// Fit checks of terms and mentions: a word that names a thing of a field, a part of a text or
// a word itself keeps its word, since its replacement would name something else:
//   - a noun before a number, a letter or a title names a part by its label ("section 3", "part
//     B", "the section "Options"");
//   - a noun next to another noun makes a compound, which in a field is a term ("modification
//     time", "notification channel", "Debian component");
//   - a word of a fixed phrase keeps the phrase ("cross section", "frequently asked questions");
//   - a word in quotation marks is quoted or mentioned ("To "modify" a work");
//   - a word that the sentence also writes with a capital inside it is its defined term ("these
//     sections ... Secondary Sections");
//   - a title, a heading or verse keeps its words, and so does the label before a colon
//     ("Velocity:", "Open new tabs adjacent to current tab:");
//   - an item of a list of bare words names a command or an operation ("add, create, delete"),
//     and a word alone between semicolons is a synonym of a gloss ("change; alteration;");
//   - a word defined or named as a word ("To permit is more negative", "antonyms for optimal");
//   - the first part of a hyphenated word is no word of its own ("initial-value problem");
//   - a comparison that its replacement ends ("more difficult" -> "harder") also governs the
//     words joined to it ("more difficult and important").
#include <cstddef>
#include <cstring>

#include "gener/choice_text.h"
#include "gener/fit_sentence.h"
#include "gener/sense_tables.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

namespace sl::gener::fit {
namespace {

// clang-format off

// Words at most before a colon that make a label of them.
constexpr int kLabelWords = 8;

// Verbs that say what a word means: "To permit is ...", "A regulation means ...".
constexpr const char* kDefiningVerbs[] = {
    "is",
    "are",
    "means",
    "denotes",
    "signifies",
    "implies",
    "refers",
};

// Words that open a definition's subject.
constexpr const char* kDefinitionOpeners[] = {
    "to",
    "a",
    "an",
};

// clang-format on

bool quote_mark(const in_word* r) { return mark_of(r, "\"'`") && r->text[1] == '\0'; }

// A mark in front of a word: the tokenizer gives the marks before a word their place in the line
// and a blank marker, those after it neither.
bool front_mark(const in_word* r) { return r->marker == ' ' || r->textpos != 0; }

// "section 3", "part B", "chapter IV", "the section "Options"", "the section Additional Terms".
bool labelled_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (!noun_read(w) || translates_verb(w)) return false;
  const in_word* next = s.at(i + 1);
  if (next == nullptr) return false;
  if (next->kind == 'D') return quote_mark(next) && front_mark(next) && !s.quoted(i);
  if (!sentence_word(next)) return false;
  if (number_word(next)) return true;
  const auto first = static_cast<unsigned char>(next->text[0]);
  // A letter or a numeral in capitals, not a word in capitals ("part B", "chapter IV").
  if (isoemupper(first) && next->text[1] == '\0') return true;
  if (in_capitals(next) && std::strspn(next->text, "IVXLC") == std::strlen(next->text)) return true;
  return title_case(next) && !title_case(w);
}

// A noun beside another noun: "modification time", "the notification channel", "Debian
// component". A possessive is no part of a compound ("the user's modifications").
bool compound_noun(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  const in_word* next = s.at(i + 1);
  const in_word* before = s.at(i - 1);
  bool noun_before = noun_read(before) && !possessive(before);
  // Whether a word of noun and verb translated as its verb stands as a noun its restriction
  // tells: "to purchase milk", "this device permits detection" are no compounds.
  if (translates_verb(w)) return false;
  // A word of noun and verb between two nouns is a noun of the compound ("period purchase
  // records"), whatever the parser read.
  if (entry_class(w) == 'Z' && noun_before && noun_read(next)) return true;
  if (!noun_read(w) || possessive(w)) return false;
  // A word the dictionaries do not know after the noun is a term of the field more often than
  // not ("modification timestamps").
  bool unknown_after = text_word(next) && next->state < 2;
  // A word of noun and verb after the noun, with a verb after it, is the compound's noun,
  // whatever the parser read ("the notification list gives").
  const in_word* after = s.at(i + 2);
  bool noun_of_verb_after = is_word(next) && entry_class(next) == 'Z' && next->wclass != 'N' &&
                            is_word(after) && after->wclass == 'V' && !possessive(next);
  return noun_read(next) || unknown_after || noun_before || noun_of_verb_after;
}

// The word at i and its neighbours make a phrase of the dictionary of fixed phrases.
bool in_fixed_phrase(const Records& s, ptrdiff_t i) {
  for (ptrdiff_t first = i - 2; first <= i; ++first) {
    for (ptrdiff_t last = i; last <= first + 2; ++last) {
      if (last == first) continue;
      char phrase[3 * kTextSize];
      phrase[0] = '\0';
      bool words = true;
      for (ptrdiff_t k = first; k <= last && words; ++k) {
        const in_word* r = s.at(k);
        words = sentence_word(r);
        if (!words) break;
        if (k > first) std::strcat(phrase, " ");
        std::strncat(phrase, r->text, kTextSize);
      }
      if (words && fixed_phrase(phrase)) return true;
    }
  }
  return false;
}

// What stands between the items of a list: a comma, a colon or a bracket (or the sentence's
// edge), and an "and" or "or" after it.
bool list_mark(const in_word* r) { return r == nullptr || !is_word(r) || coordinator(r); }

// The item of a list beside the word at i, one step in the direction: the separator next to
// it is a comma (with an "and" or "or" after it) and the item is one word with a list mark
// beyond it ("add, create, delete").
bool bare_item_beside(const Records& s, ptrdiff_t i, int direction) {
  ptrdiff_t p = i + direction;
  if (!mark_of(s.at(p), ",")) return false;
  p += direction;
  if (coordinator(s.at(p))) p += direction;
  return sentence_word(s.at(p)) && !coordinator(s.at(p)) && list_mark(s.at(p + direction));
}

// A word alone between the separators of a list of bare words: "operations: add, create,
// delete", "files created, modified, or deleted".
bool list_item(const Records& s, ptrdiff_t i) {
  if (!list_mark(s.at(i - 1)) || !list_mark(s.at(i + 1))) return false;
  return bare_item_beside(s, i, -1) || bare_item_beside(s, i, 1);
}

// A sentence ends at a semicolon, so a gloss's list of synonyms comes as sentences of one word
// each ("Haste; precipitation; swiftness.", "To commence; to begin."): a word alone in its
// sentence, or alone after "to", with nothing beside it but the sentence's frame, is an item of
// that list when a small letter or "to" comes first (no sentence starts so).
bool lone_list_item(const Records& s, ptrdiff_t i) {
  const in_word* before = s.at(i - 1);
  bool infinitive = word_text(before, "to");
  for (ptrdiff_t k = 0; k < static_cast<ptrdiff_t>(s.size()); ++k) {
    const in_word* r = s.at(k);
    if (k == i || (infinitive && k == i - 1)) continue;
    if (r->subkind != '*' && !mark_of(r, ";")) return false;
  }
  return infinitive || isoemlower(static_cast<unsigned char>(s.at(i)->text[0]));
}

// The subject of a definition: "To permit is more negative", "A regulation is a limited law".
bool defined_word(const Records& s, ptrdiff_t i) {
  const in_word* next = s.at(i + 1);
  if (!is_word(next) || !listed(kDefiningVerbs, next->text)) return false;
  const in_word* opener = s.at(i - 1);
  if (!is_word(opener) || !listed(kDefinitionOpeners, opener->text)) return false;
  return !sentence_word(s.at(i - 2));
}

// A word named by a noun of language before it: "the word optimal", "antonyms for optimal",
// "the verb create".
bool named_as_word(const Records& s, ptrdiff_t i) {
  ptrdiff_t p = i - 1;
  const in_word* r = s.at(p);
  if (word_text(r, "for") || word_text(r, "of")) r = s.at(--p);
  return noun_read(r) && language_noun(r->text);
}

// "initial-value problem": a word before a joining hyphen is a part of the word it makes.
bool before_hyphen(const Records& s, ptrdiff_t i) { return is_joining_hyphen(s.at(i + 1)); }

// "more difficult and important" is no "harder and important".
bool comparison_over_several(const Records& s, ptrdiff_t i) {
  const in_word* w = s.at(i);
  if (stroemnicmp(w->text, "more ", 5) != 0 && stroemnicmp(w->text, "most ", 5) != 0) return false;
  return coordinator(s.at(i + 1));
}

// The same word, or its plural or singular, ignoring case: "section", "Sections".
bool same_word(const char* a, const char* b) {
  size_t n = std::strlen(a);
  size_t m = std::strlen(b);
  if (n == m) return stroemicmp(a, b) == 0;
  if (n + 1 == m) return b[n] == 's' && stroemnicmp(a, b, n) == 0;
  if (m + 1 == n) return a[m] == 's' && stroemnicmp(a, b, m) == 0;
  return false;
}

}  // namespace

// A quotation mark in front of a word opens a quotation ("said, "We"), one behind a word closes
// it ("world."", "'create'"); a closing mark with no quotation open is an apostrophe ("the
// users' files"). A quotation not closed in the sentence runs to its end.
void Records::mark_quotations() {
  quoted_.assign(all_.size(), false);
  char open = 0;
  for (size_t k = 0; k < all_.size(); ++k) {
    const in_word* r = all_[k];
    if (!quote_mark(r)) {
      quoted_[k] = open != 0;
    } else if (open == 0) {
      if (front_mark(r)) open = r->text[0] == '"' ? '"' : '\'';
    } else if (!front_mark(r) && (r->text[0] == '"') == (open == '"')) {
      open = 0;
    } else {
      quoted_[k] = true;
    }
  }
}

// The few words that open the sentence before a colon are the label of what follows
// ("Velocity: the speed of the brush", "Open new tabs adjacent to current tab: If selected").
void Records::find_label() {
  int words = 0;
  for (size_t k = 0; k < all_.size(); ++k) {
    const in_word* r = all_[k];
    if (is_delimiter(r, ':')) {
      label_end_ = static_cast<ptrdiff_t>(k);
      return;
    }
    if (mark_of(r, ".;!?")) return;
    if (text_word(r) && ++words > kLabelWords) return;
  }
}

// Verse: a sentence whose lines go on with a capital, which shows as two words at least that a
// capital opens after a word in small letters where no name would stand: "sense In calling that
// a year Which does no more than just commence Before the end is near?". Its words make its
// rhyme and metre.
void Records::find_verse() {
  int lines = 0;
  for (size_t k = 1; k < all_.size(); ++k) {
    const in_word* r = all_[k];
    const in_word* before = all_[k - 1];
    if (text_word(r) && r->state >= 2 && title_case(r) && holds("PpCJQRTSMOUX", entry_class(r)) &&
        running_text(before) && !title_case(before)) {
      ++lines;
    }
  }
  verse_ = lines >= 2;
}

// A title or a heading: at least two words of the dictionary of four letters or more, two
// thirds of them capitalised ("Creating a Package Repository for APT"). The first word of the
// sentence or after a colon has its capital from its place, and names do not count: a
// sentence that names people is no heading.
void Records::find_title() {
  int long_words = 0;
  int capitalised = 0;
  bool first = true;
  for (const in_word* r : all_) {
    if (is_delimiter(r, ':')) first = true;
    if (!text_word(r)) continue;
    bool opening = first;
    first = false;
    if (opening || r->state < 2 || strnlen(r->text, sizeof r->text) < 4) continue;
    ++long_words;
    if (title_case(r)) ++capitalised;
  }
  title_ = long_words >= 2 && 3 * capitalised >= 2 * long_words;
}

// The capitalised words inside the sentence, after a word of running text: the names and
// defined terms it uses ("Secondary Sections", "Invariant Sections").
void Records::find_named_terms() {
  for (size_t k = 1; k < all_.size(); ++k) {
    if (title_case(all_[k]) && running_text(all_[k - 1])) named_.push_back(all_[k]);
  }
}

bool Records::named_term(const in_word* w) const {
  if (title_case(w)) return false;
  for (const in_word* r : named_) {
    if (same_word(r->text, w->text)) return true;
  }
  return false;
}

bool term_or_mention(const Records& s, ptrdiff_t i) {
  return s.quoted(i) || s.title() || s.verse() || s.named_term(s.at(i)) || labelled_noun(s, i) ||
         compound_noun(s, i) || in_fixed_phrase(s, i) || s.in_label(i) || list_item(s, i) ||
         lone_list_item(s, i) || defined_word(s, i) || named_as_word(s, i) || before_hyphen(s, i) ||
         comparison_over_several(s, i);
}

}  // namespace sl::gener::fit
