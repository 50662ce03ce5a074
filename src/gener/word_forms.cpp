// English word forms: the chosen base-form translation of a word becomes the form its sentence
// needs (plurals, verb endings, participles, "ing" forms, comparison, "I", "a"/"an").
//
// The ending rules are heuristics on purpose: a translation may carry its irregular forms
// behind digit markers ('2' past participle, '3' third person or plural, '4' "ing" form), and
// where a stored form exists no ending is built. Results such as "prefered" or "visitted" are
// what the rules give for words without stored forms; they are kept as they are.
#include <cstring>

#include "gener/form_text.h"
#include "gener/gener.h"
#include "gener/word_form_tables.h"
#include "text/chrclass.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

namespace sl::gener {
namespace {

bool in_set(const char* set, unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; }

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

template <size_t N>
bool ends_with_any(const FormText& s, const char* const (&list)[N]) {
  for (const char* e : list) {
    if (s.ends_with(e)) return true;
  }
  return false;
}

// A final y after a letter outside keep: city, try (not day, key, boy).
bool consonant_y(const FormText& s, const char* keep = kKeepYLetters) {
  return s.last() == 'y' && s.length() >= 2 && !in_set(keep, s.last(2));
}

enum class Sibilant { kNoun, kVerb };

bool sibilant_ending(const FormText& s, Sibilant kind) {
  return ends_with_any(s, kSibilantEndings) ||
         s.ends_with(kind == Sibilant::kNoun ? kNounSibilantExtra : kVerbSibilantExtra);
}

void add_s(FormText& s, Sibilant kind) { s.append(sibilant_ending(s, kind) ? "es" : "s"); }

// Consonant-y takes "ies" in place of the y; otherwise "es" or "s".
void add_ies_es_s(FormText& s, Sibilant kind) {
  if (consonant_y(s)) {
    s.drop_last(1);
    s.append("ies");
  } else {
    add_s(s, kind);
  }
}

// Replaces the text by the stored form behind the marker digit; up to extra_digits further
// digits behind the marker are stepped over. False when the marker is absent.
bool take_stored_form(FormText& s, char marker, int extra_digits = 0) {
  size_t pos = s.find(marker);
  if (pos == FormText::npos) return false;
  ++pos;
  for (int i = 0; i < extra_digits && is_digit(s.c_str()[pos]); ++i) ++pos;
  s.keep_from(pos);
  return true;
}

template <size_t N>
bool starts_with_any(const char* text, const char* const (&list)[N]) {
  for (const char* p : list) {
    if (std::strncmp(text, p, std::strlen(p)) == 0) return true;
  }
  return false;
}

bool starts_upper(const char* text) { return isoemupper(static_cast<unsigned char>(text[0])); }

// Every byte in lower case, as a table: the word forms compare endings of every word.
struct LowerTable {
  unsigned char to[256];
  LowerTable() {
    for (int c = 0; c < 256; ++c) to[c] = tooemlower(static_cast<unsigned char>(c));
  }
};

// Texts equal but for the case of their letters.
bool same_letters(const char* a, const char* b) {
  static const LowerTable lower;
  for (; *a != 0 && *b != 0; ++a, ++b) {
    if (lower.to[static_cast<unsigned char>(*a)] != lower.to[static_cast<unsigned char>(*b)])
      return false;
  }
  return *a == *b;
}

bool is_apostrophe_delimiter(const in_word* w) {
  return w != nullptr && w->kind == 'D' && w->text[0] == '\'' && w->text[1] == 0;
}

// Delimiters that may stand between an article and its word: "an (old) man", "a 'new' car".
bool opens_a_phrase(const in_word* d) {
  return d->kind == 'D' && d->subkind != '*' &&
         (d->wclass == '"' || d->wclass == '\'' || std::strchr("([{", d->text[0]) != nullptr);
}

// The source's own article when it is "a" or "an" (any case), in lower case; else null.
const char* own_article(const in_word* w) {
  if (same_letters(w->text, "a")) return "a";
  if (same_letters(w->text, "an")) return "an";
  return nullptr;
}

// Inflects one word record.
class FormBuilder {
 public:
  // `prev` is the record before w in the sentence (null when unknown); only articles read it.
  FormBuilder(CEnGener& gener, in_word* w, const in_word* prev)
      : g_(gener), w_(w), prev_(prev), s_(w->transl) {}

  void Run() {
    SetTailAside();
    switch (w_->wclass) {
      case 'A':
      case 'a':
        Adjective();
        break;
      case 'E':
      case 'e':
      case 'h':
        Participle();
        break;
      case 'G':
      case 'g':
        IngForm();
        break;
      case 'N':
      case 'n':
        Noun();
        break;
      case 'R':
        Pronoun();
        break;
      case 'T':
        Article();
        break;
      case 'V':
      case 'v':
        Verb();
        break;
      default:
        break;
    }
    s_.cut_at_first_digit();
    if (w_->epos == 'V' || w_->epos == 'N') AppendTail();
    KeepPluralPossessive();
    std::memcpy(w_->tbuf, s_.c_str(), s_.length() + 1);
    w_->transl = w_->tbuf;
  }

 private:
  // Only the first word of a verb phrase, or the head of a noun with a prepositional tail,
  // is inflected: "take part" -> "takes part", "piece of cake" -> "pieces of cake".
  void SetTailAside() {
    size_t blank = s_.find(' ');
    if (blank == FormText::npos) return;
    bool cut = w_->epos == 'V' ||
               (w_->epos == 'N' && starts_with_any(s_.c_str() + blank + 1, kNounTailPrepositions));
    if (!cut) return;
    tail_.assign(s_.c_str() + blank);
    s_.truncate(blank);
  }

  // The tail goes back once, at the first place that appends it.
  void AppendTail() {
    s_.append(tail_.c_str());
    tail_.truncate(0);
  }

  void PrepareStem() {
    if (s_.last() == 'e' && s_.last(2) != 'e' && s_.last(2) != 'o') {
      s_.drop_last(1);
    } else if (s_.last() == '-') {
      s_.drop_last(1);
    } else {
      g_.DoubleConsonant(s_.data(), static_cast<short>(s_.length()),
                         static_cast<short>(FormText::size()));
      s_.sync();
    }
  }

  void AddIng() {
    PrepareStem();
    s_.append("ing");
  }

  // Regular past ending after the keep tests of the caller: e takes d, consonant-y ied,
  // anything else the prepared stem and ed.
  void AddEd() {
    if (s_.last() == 'e') {
      s_.append("d");
    } else if (consonant_y(s_)) {
      s_.drop_last(1);
      s_.append("ied");
    } else {
      PrepareStem();
      s_.append("ed");
    }
  }

  // Compared without regard to case: "WRITING" ends in "ing" as "writing" does.
  bool SourceEndsWith(const char* ending) const {
    size_t n = strnlen(w_->text, sizeof w_->text);
    size_t m = std::strlen(ending);
    return m <= n && same_letters(w_->text + n - m, ending);
  }

  // A word written back as it stands in the source, with its split prefix and without the
  // prefix's translation.
  void KeepSource() {
    s_.assign(w_->prefix);
    s_.append(w_->text, sizeof w_->text);
    if (w_->prefix[0] != 0) w_->outprefix[0] = '\0';
  }

  // A plural possessive ("employees' desks") keeps its s in front of the apostrophe; a form
  // that lost it would read as a singular ("Other'"), so the source word stands instead.
  void KeepPluralPossessive() {
    if (!SourceEndsWith("s") || !is_apostrophe_delimiter(next_word(w_))) return;
    if (s_.last() == 's' || s_.last() == 'S') return;
    KeepSource();
  }

  // The "'s" of a possessive source goes back on, unless the translation already carries it.
  void AddPossessive() {
    if (!s_.ends_with("'s") && !s_.ends_with("'S")) s_.append("'s");
  }

  bool ThirdPersonSingular() const { return w_->T == 0 && w_->N == 0 && w_->Tf == 0 && w_->P == 3; }

  void Adjective() {
    if (SourceEndsWith("'s")) AddPossessive();
    if (w_->prevclass == 'V' || w_->prevclass == 'v') {
      s_.cut_at_first_digit();
      AddIng();
    } else if (w_->rgram[5] & 0x10) {
      if (w_->T == 1) s_.append("er");
      if (w_->T == 2) s_.append("est");
    }
  }

  void Participle() {
    unsigned char pc = w_->prevclass;
    if (!starts_upper(w_->text) &&
        (pc == 'V' || pc == 'G' || pc == 'v' || pc == 'e' || w_->wclass == 'E')) {
      if (!take_stored_form(s_, kStoredParticiple, 2)) {
        s_.cut_at_first_digit();
        if (s_.ends_with("ed") || s_.ends_with("one") || s_.last() == 'd' || s_.last() == 't' ||
            s_.last() == 'n') {
          // already a participle form
        } else {
          AddEd();
        }
      }
    }
    if ((w_->rgram[3] & 0x2000) && w_->Tf == 1 && w_->V == 0) SetOutprefix("having ");
  }

  void IngForm() {
    if (SourceEndsWith("ing") || w_->prevclass == 'P' || w_->prevclass == 0xA4) return;
    if (take_stored_form(s_, kStoredIng)) return;
    if (w_->wclass == 'V' || w_->prevclass == 'V' || w_->prevclass == 'G') {
      if (!(w_->egram[3] & 0x8000) && w_->T != 1) AddIng();
    } else if (!s_.equals("be")) {
      // Word of a "be" form built on something other than a verb: it takes the regular
      // ending too ("be" itself stays).
      AddIng();
    }
  }

  void Noun() {
    if (w_->egram[3] & 0x10000) w_->text[0] = static_cast<char>(tooemupper(w_->text[0]));
    // The ending 's marks a possessive: the word stays singular and takes it back.
    const bool possessive = SourceEndsWith("'s");
    if (w_->N != 0 && !possessive && !(w_->rgram[4] & 0x10000000) && !(w_->rgram[3] & 0x2000)) {
      if (!take_stored_form(s_, kStoredThird)) {
        s_.cut_at_first_digit();
        // A noun that is plural by itself (or marked to stay) skips the rest of the rule.
        if ((w_->egram[4] & 0x10000000) || (w_->egram[1] & 0x80)) return;
        if (consonant_y(s_)) {
          s_.drop_last(1);
          s_.append("ies");
        } else if (w_->N == 1 && !(w_->egram[1] & 0x40) && !(w_->egram[3] & 0x10000) &&
                   !(w_->egram[3] & 0x4000) && w_->T != 1) {
          add_s(s_, Sibilant::kNoun);
        } else if (w_->N == 1) {
          if (in_word* next = next_word(w_)) next->P = 1;
        } else {
          add_s(s_, Sibilant::kNoun);
        }
      }
    }
    AppendTail();
    if (possessive) AddPossessive();
    if (w_->labelcode == 0xA1) {
      s_.append(w_->outprefix, sizeof w_->outprefix);
      w_->outprefix[0] = '\0';
    }
    // `M` 1 on a noun is the segment grouping's mark of a coordination ("A and B"), not a call
    // for a blank: the composer writes the blanks between words, so a blank here would stand
    // doubled or before a comma.
    if (w_->M == 3) s_.append(" to");
    if (w_->Tf == 2) SetOutprefix("the ");
  }

  // English writes the pronoun as a capital; a source "i" in small letters is a letter (an option
  // "-i", an item "i)"), and stays as written.
  void Pronoun() {
    if (s_.equals("i") && std::strcmp(w_->text, "i") != 0) s_.assign("I");
    w_->N = s_.equals("they") ? 1 : 0;
  }

  // The article takes its form from the text written next; the record is then blanked for the
  // parser's views, and the next word becomes singular. A word written as in the source keeps
  // the source's own article ("an hour", "a university", "an MIT").
  void Article() {
    if (s_.c_str()[0] == 't') return;
    if (!StandsAsArticle()) return;
    in_word* next = next_word(w_);
    const in_word* before = w_;
    const in_word* word = next;
    while (word != nullptr && opens_a_phrase(word)) {
      before = word;
      word = next_word(word);
    }
    const char* own = own_article(w_);
    if (word != nullptr && word->kind == 'W') {
      FormText written;
      const bool translated = word->state > 1 && word->transl != nullptr && word->transl[0] != 0 &&
                              !writes_source_form(word, before);
      if (translated) {
        written.assign(word->outprefix);
        written.append(word->transl);
      }
      FormText source(word->prefix);
      source.append(word->text, sizeof word->text);
      if (own != nullptr && (!translated || same_letters(written.c_str(), source.c_str()))) {
        s_.assign(own);
      } else {
        const unsigned char first = translated ? written.c_str()[0] : source.c_str()[0];
        s_.assign(in_set(kArticleVowels, first) ? "an" : "a");
      }
    } else if (own != nullptr) {
      s_.assign(own);
    } else {
      s_.assign("a");
    }
    w_->wclass = ' ';
    if (next != nullptr) next->N = 0;
  }

  // A letter glued behind a hyphen, slash or the like ("-a", "x/a") is a token, not an article;
  // an opening bracket or quotation mark in front of it leaves it an article.
  bool StandsAsArticle() const {
    if (prev_ == nullptr || prev_->kind != 'D' || prev_->marker == 0) return true;
    return opens_a_phrase(prev_);
  }

  void Verb() {
    if (!starts_upper(w_->text) && w_->prevclass == 'X') return;
    unsigned char pc = w_->prevclass;
    if (w_->wclass == 'V' || (w_->wclass == 'G' && w_->N != 1)) {
      s_.cut_at_first_digit();
      if (s_.last() == 'a') {
        s_.drop_last(1);
      } else if (ThirdPersonSingular()) {
        if (consonant_y(s_, kKeepYLettersVerb3)) {
          s_.drop_last(1);
          s_.append("ies");
        } else if (s_.ends_with("is")) {
          // "is" and its kin stay
        } else {
          add_s(s_, Sibilant::kVerb);
        }
      } else if (w_->T == 1 && w_->hashno != -1) {
        // Past form: forms that are past already stay, the others take the regular ending.
        if (s_.ends_with("ed") || s_.ends_with("ht") || (w_->egram[3] & 0x4000)) return;
        AddEd();
      }
    } else if (pc == 'V' || pc == 'v' || w_->ingflag == 1) {
      s_.cut_at_first_digit();
      AddIng();
    } else if ((pc == 'N' || pc == 'n') && (w_->rgram[3] & 0x2000)) {
      s_.drop_last(3);
    } else if (!(w_->rgram[2] & 0x10)) {
      if (w_->T == 1 && w_->hashno != -1) {
        unsigned char first = s_.c_str()[0];
        if ((first == '\\' || first == '1') && w_->V == 0) {
          s_.keep_from(1);
        } else {
          s_.cut_at_first_digit();
          if (!s_.ends_with("ed")) AddEd();
        }
      }
      if (ThirdPersonSingular() && !take_stored_form(s_, kStoredThird)) {
        s_.cut_at_first_digit();
        add_ies_es_s(s_, Sibilant::kVerb);
      }
    }
  }

  void SetOutprefix(const char* text) {
    std::strncpy(w_->outprefix, text, sizeof w_->outprefix - 1);
    w_->outprefix[sizeof w_->outprefix - 1] = '\0';
  }

  CEnGener& g_;
  in_word* w_;
  const in_word* prev_;
  FormText s_;
  FormText tail_;
};

}  // namespace
}  // namespace sl::gener

void CEnGener::MakeWordForm(in_word* w) {
  if (w == nullptr) return;
  // Only an article looks at the record before it; alternatives are in no sentence.
  const in_word* prev = nullptr;
  if (w->wclass == 'T' && sentence_ != nullptr) {
    for (const in_word* r = first_word(sentence_); r != nullptr && r != w; r = next_word(r))
      if (next_word(r) == w) prev = r;
  }
  sl::gener::FormBuilder(*this, w, prev).Run();
}

short CEnGener::DoubleConsonant(char* word, short length, short size) {
  using namespace sl::gener;
  if (word == nullptr || length <= 0 || size <= 0) return 0;
  size_t n = strnlen(word, static_cast<size_t>(size));
  if (n > static_cast<size_t>(length)) n = static_cast<size_t>(length);
  if (n == 0) return 0;
  auto ends_with = [&](const char* e) {
    size_t m = std::strlen(e);
    return m <= n && std::memcmp(word + n - m, e, m) == 0;
  };
  for (const char* e : kNoDoublingEndings) {
    if (ends_with(e)) return 0;
  }
  unsigned char last = static_cast<unsigned char>(word[n - 1]);
  // A final l always doubles (travel -> travelled); other letters only after a single vowel.
  if (last != 'l') {
    if (!in_set(kDoublingLetters, last) || n < 3 ||
        !isvowel(static_cast<unsigned char>(word[n - 2]))) {
      return 0;
    }
    for (const char* pair : kBlockingVowelPairs) {
      if (word[n - 3] == pair[0] && word[n - 2] == pair[1]) return 0;
    }
  }
  if (n + 2 > static_cast<size_t>(size)) return 0;  // no room for the letter and the NUL
  scratch_[0] = static_cast<char>(last);
  scratch_[1] = '\0';
  word[n] = scratch_[0];
  word[n + 1] = '\0';
  return 1;
}
