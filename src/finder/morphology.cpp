// The German morphology of CDeFinder: the "zu" split, the suffix cut, the vetting of stem
// candidates by flexion code and ending, and the class corrections.
#include <cstring>

#include "finder/finder.h"
#include "finder/morph_tables.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"
#include "words/wrdque.h"

using namespace sl::finder;

namespace {

// A row with kAnyFlexClass fits every flexion class; any other row fits only its own class.
bool fits_class(int16_t row_class, int16_t flex_class) {
  return row_class == kAnyFlexClass || row_class == flex_class;
}

// A zero character is refused before strchr, which would otherwise match the set's terminator and
// report a hit.
bool one_of(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Copies the next blank-separated token of `list` (from *at) into `out` (size bytes); false
// at the end of the list.
bool next_token(const char*& at, char* out, size_t size) {
  while (*at == ' ') ++at;
  // Leading blanks have already been skipped, so false here means only blanks or nothing were
  // left.
  if (*at == 0) return false;
  size_t n = 0;
  while (at[n] != 0 && at[n] != ' ') ++n;
  // A token longer than `size - 1` is truncated in `out`, but `at` still moves past the whole
  // token, so the next call starts at the following blank.
  size_t copy = n < size ? n : size - 1;
  std::memcpy(out, at, copy);
  out[copy] = 0;
  at += n;
  return true;
}

}  // namespace

// Returns 0 only after MorphAnalys rebuilt a participle stem and set m_nStemMode to 'E'; otherwise
// 1.
int16_t CDeFinder::SetDicMode() { return m_nStemMode == 'E' ? 0 : 1; }

// Returns 0 for a word of class 'b', such as the "zu" record MorphAnalys splits off, so the search
// does not continue with it; any other word, or null, gives 1.
int16_t CDeFinder::ContinueSearchAfterMorphAnalys(in_word* word) {
  return word != nullptr && word->wclass == 'b' ? 0 : 1;
}

char* CDeFinder::MorphAnalys(char* word, int16_t length, in_word* record, char*) {
  if (word == nullptr || record == nullptr) return nullptr;
  bool prefix_hit = false;
  // The prefix lookup and the "zu" split run only for a record whose state is still 0.
  if (record->state == 0) {
    tagLIST_ITEM* item = m_PrefList.Find(word, 0);
    prefix_hit = item != nullptr && item->word != nullptr;
    m_pLastPrefItem = prefix_hit ? item : nullptr;
    m_nPrefLength = prefix_hit ? item->length : 0;
    const int16_t at = m_nPrefLength;
    // With a prefix of length 3, "aufzumachen" passes: word[3] and word[4] are "zu", and 3 + 4 <
    // 11. The verb record then gets "aufmachen".
    if (prefix_hit && at + 4 < record->textlen && std::strlen(word) > static_cast<size_t>(at) + 1 &&
        word[at] == 'z' && word[at + 1] == 'u' &&
        std::strlen(record->text) > static_cast<size_t>(at) + 1) {
      // The infinitive with "zu" inside a separable verb: the word becomes "zu" and the verb
      // without it follows as a word of its own. The record is made first, so that a failed
      // allocation leaves the word as it was.
      char rest[kTextSize];
      std::memcpy(rest, record->text, at);
      std::strcpy(rest + at, record->text + at + 2);
      in_word* verb = enque_word(nullptr, '?', rest);
      if (verb == nullptr) {
        record->state = 0xFF;
        return nullptr;
      }
      // The lookup buffer drops "zu" too, so it matches the new verb record and not the record
      // that now reads "zu".
      std::memmove(word + at, word + at + 2, std::strlen(word + at + 2) + 1);
      verb->state = 1;
      verb->M |= 8;
      verb->textpos = record->textpos;
      LinkAfter(record, verb);
      std::strcpy(record->text, "zu");
      record->textlen = 2;
      record->wclass = 'b';
      record->state = 1;
      return nullptr;
    }
  }

  // These members carry the result of the suffix cut to MorphCorr, IsSynMorphOk and
  // WordMorphFlexFound, so they are cleared first; no stale values from an earlier word stay when
  // nothing is cut.
  m_nEndingLength = 0;
  m_pCodeDigits = nullptr;
  m_pCodeExtra = nullptr;
  m_nStemMode = 0;
  m_nFlexClass = 0;
  // The first ending that isflex reports with a positive cut ends the search, because every path
  // after a cut returns.
  for (size_t r = 0; r < kSuffixRows; ++r) {
    const SuffixRow& row = kSuffixTable[r];
    const char* at = row.ending;
    while (next_token(at, m_szEndingToken, sizeof m_szEndingToken)) {
      int16_t cut = isflex(word, length, m_szEndingToken);
      if (cut <= 0) continue;
      // The code's digits, e.g. "2" of "d2", are kept for MorphCorr's digits rule; the letter
      // becomes the record's class.
      m_pCodeDigits = row.code + 1;
      record->wclass = static_cast<uint8_t>(row.code[0]);
      length = static_cast<int16_t>(length - cut);
      word[length] = 0;
      m_nEndingLength = cut;
      m_nFlexClass = row.flex_class;
      if (m_nFlexClass == 20 || m_nFlexClass == 21 || m_nFlexClass == 24) {
        // The rebuild is tried first on the part after a known prefix, then on the whole word.
        bool rebuilt = prefix_hit && m_nPrefLength < length && RebuildStem(word + m_nPrefLength);
        if (!rebuilt) rebuilt = RebuildStem(word) != 0;
        if (rebuilt) {
          record->T = 1;
          m_nStemMode = 'E';
          return word;
        }
      }
      // A stem of one character or none gives nullptr, and the record's state is not set to 1.
      if (length > 1) {
        record->state = 1;
        return word;
      }
      return nullptr;
    }
  }
  // No ending fitted: the word is returned uncut with class '?'.
  record->wclass = '?';
  return word;
}

// The first row with this code and a fitting flexion class decides. Code 'z' with flexion class 2
// stops at "IVZeh" and refuses 'A'; with class 5 it falls through to the general 'z' row, which
// accepts 'A'. A code with no row gives 0.
int16_t CDeFinder::IsSynMorphOk(unsigned char entry_class, unsigned char code) {
  for (const SynRow& row : kSynTable) {
    if (row.code != code || !fits_class(row.flex_class, m_nFlexClass)) continue;
    if (row.classes == kAnyEntryClass) return 1;
    return one_of(entry_class, row.classes) ? 1 : 0;
  }
  return 0;
}

int16_t CDeFinder::WordMorphFlexFound(unsigned char code, const char* entry_rest, char* head_rest,
                                      char*) {
  if (entry_rest != nullptr && entry_rest[0] == '$') return -1;
  if (head_rest == nullptr) return -1;
  const EndingListRow* list = nullptr;
  for (const EndingListRow& row : kEndingLists) {
    if (row.code == code && fits_class(row.flex_class, m_nFlexClass)) {
      list = &row;
      break;
    }
  }
  // With no ending list, or the {'N', any} row that has none, only a head with nothing after the
  // stem passes (0).
  if (list == nullptr || list->endings == nullptr) return head_rest[0] == 0 ? 0 : -1;
  const size_t rest_length = std::strlen(head_rest);
  for (size_t i = 0; i < list->count; ++i) {
    const char* ending = list->endings[i];
    // The head's rest must compare equal by lexcmp and have the same length as the listed ending.
    // The match is kept in m_pMatchedEnding for MorphCorr; 3 means a non-empty ending, 2 the empty
    // one.
    if (lexcmp(head_rest, ending, GetDeVowel()) && rest_length == std::strlen(ending)) {
      m_pMatchedEnding = ending;
      return ending[0] != 0 ? 3 : 2;
    }
  }
  return -1;
}

unsigned char CDeFinder::MorphCorr(unsigned char entry, unsigned char code, in_word* word, char*) {
  if (word == nullptr) return 0;
  const int16_t fc = m_nFlexClass;
  const bool accent = m_nAccent != 0;
  const char* ending = m_pMatchedEnding != nullptr ? m_pMatchedEnding : "";
  // Up to three digits of the suffix row's code go to T, N and C in that order.
  auto digits_rule = [&] {
    uint8_t* targets[] = {&word->T, &word->N, &word->C};
    const char* d = m_pCodeDigits != nullptr ? m_pCodeDigits : "";
    for (int i = 0; i < 3 && d[i] >= '0' && d[i] <= '9'; ++i)
      *targets[i] = static_cast<uint8_t>(d[i] - '0');
  };
  uint8_t& cls = word->wclass;
  switch (code) {
    case 'd':
    case 'a':
      digits_rule();
      // With flexion class 2, a noun entry turns an adjective-coded form into a noun with N = 1.
      // Otherwise an adjectival entry gives 'A', marked 'a' when T was set and the entry is not
      // 'd'.
      if (fc == 2 && one_of(entry, "NZ")) {
        cls = 'N';
        word->N = 1;
      } else if (one_of(entry, "AdEeG")) {
        cls = 'A';
        if (entry != 'd' && word->T != 0) word->marker = 'a';
      }
      break;
    case 'A':
      if (one_of(entry, "VZEeI")) {
        cls = 'A';
        word->T = 1;
        if (fc == 24) word->C = 4;
      }
      break;
    case 'G':
      cls = (fc == 2 && !one_of(entry, "VzZdAev")) ? entry : 'A';
      break;
    case 'g':
      if (!one_of(entry, "VZe")) cls = entry;
      break;
    case 'E':
      if (one_of(entry, "VZeh")) {
        // A stem rebuilt from a "ge-" participle keeps class 'E'; any other form is read as a
        // verb.
        if (m_nStemMode == 'E') {
          cls = 'E';
        } else {
          cls = 'V';
          if (entry == 'h' || std::strcmp(m_szEndingToken, "etet") == 0) {
            word->T = 1;
            word->P = 2;
            word->N = 1;
          } else {
            word->P = 3;
          }
        }
      }
      break;
    case 'Z':
      if (entry == 'N') {
        cls = 'N';
      } else if (one_of(entry, "VZh")) {
        cls = 'V';
        // The ending that WordMorphFlexFound matched decides the person: an empty ending or one
        // starting with 'd' gives P = 1, any other gives T = 1 and P = 3.
        if (ending[0] == 0 || ending[0] == 'd') {
          word->P = 1;
        } else {
          word->T = 1;
          word->P = 3;
        }
        size_t token_length = std::strlen(m_szEndingToken);
        if (token_length > 0 && m_szEndingToken[token_length - 1] == 'n') word->N = 1;
      } else if (one_of(entry, "EeAd")) {
        cls = 'A';
      }
      break;
    case 'n':
    case 'N':
      if (fc == 2 && one_of(entry, "NZ")) {
        digits_rule();
        cls = 'N';
      } else if (one_of(entry, "EeGAd")) {
        cls = 'A';
      }
      break;
    case 'z':
      if (fc == 2 || fc == 3 || fc == 4) {
        if (fc == 2 && entry == 'I') {
          cls = 'A';
        } else if (fc == 3 && one_of(entry, "Ad")) {
          cls = 'A';
          word->T = 2;
          word->marker = 'a';
        } else {
          cls = 'V';
          word->P = 2;
          if (one_of(entry, "VZeh")) {
            if (fc == 4 && ending[0] != 'd') {
              word->T = 1;
              if (accent) word->M |= 2;
            }
            if (fc == 3) {
              if (entry == 'h' && accent) {
                word->M |= 2;
              } else {
                // The text is lower-cased in a copy of at most kTextSize - 1 characters. When it
                // ends in "en", that ending is stripped, and M gets bit 2 only if the remaining
                // stem is not one that takes an inserted 'e'.
                char lower[kTextSize];
                std::strncpy(lower, word->text, sizeof lower - 1);
                lower[sizeof lower - 1] = 0;
                StrLwr(lower);
                size_t n = std::strlen(lower);
                if (isflex(lower, static_cast<int16_t>(n), "en") > 0) {
                  lower[n - 2] = 0;
                  if (NeedsEInsertion(lower) == 0) word->M |= 2;
                }
              }
            }
            if (entry == 'h') word->T = 1;
          }
        }
      } else if (one_of(entry, "AdGEeI")) {
        cls = 'A';
      } else if ((fc == 13 || fc == 11 || fc == 14) && one_of(entry, "NZ")) {
        cls = 'N';
        word->C = 2;
      } else if (entry == 'h') {
        cls = 'V';
        if (accent) word->M |= 2;
        if (fc == 12) word->N = 1;
        word->P = 3;
        word->T = 1;
      } else if (entry == 'N' || (entry == 'Z' && ending[0] == 0)) {
        cls = 'N';
      } else if (one_of(entry, "VZ")) {
        cls = 'V';
        if (fc == 10) word->P = 1;
        if (fc == 12) word->M |= 4;
      }
      break;
    default:
      break;
  }
  return cls;
}

void CDeFinder::MorphCorr1(unsigned char cls, int16_t accent, in_word* word) {
  // Nothing changes unless an accent is given.
  if (word == nullptr || accent == 0) return;
  if (cls == 'N' || cls == 'Z') word->wclass = 'N';
  if (one_of(cls, "hVvUXY")) word->M |= 2;
}

unsigned char CDeFinder::WcMorphCorr(unsigned char segment_class, in_word* word,
                                     unsigned char head_class, unsigned char, unsigned char,
                                     unsigned char) {
  // A segment of class 'n' becomes a noun with N = 1.
  if (segment_class == 'n') {
    if (word != nullptr) word->N = 1;
    return 'N';
  }
  // A 'V' segment under a head of a class other than 'V', 'X' or 'z' takes the head's class.
  if (segment_class == 'V' && !one_of(head_class, "VXz")) return head_class;
  return segment_class;
}

int16_t CDeFinder::RebuildStem(char* stem) {
  if (stem == nullptr) return 0;
  size_t n = std::strlen(stem);
  // The stem needs at least five characters and must begin with "ge". Its buffer must hold two
  // more characters, because the infinitive ending is written past the current end.
  if (n < 5 || stem[0] != 'g' || stem[1] != 'e') return 0;
  // Stems in -er and -el take "n" (gesammel -> sammeln), all others "en" (gemach -> machen).
  bool short_ending = (stem[n - 2] == 'e' && (stem[n - 1] == 'r' || stem[n - 1] == 'l'));
  std::strcpy(stem + n, short_ending ? "n" : "en");
  // The shift includes the terminator, so "ge" is dropped and the string stays closed.
  std::memmove(stem, stem + 2, std::strlen(stem + 2) + 1);
  return 1;
}

uint16_t CDeFinder::NeedsEInsertion(char* stem) {
  if (stem == nullptr) return 0;
  size_t n = std::strlen(stem);
  // The first end that fits decides. The stem's last character is returned, which is never zero
  // (e.g. 'n' for a stem ending in "chn"); 0 means no 'e' is inserted.
  for (const char* end : kEInsertionEnds) {
    if (isflex(stem, static_cast<int16_t>(n), end) > 0)
      return static_cast<unsigned char>(stem[n - 1]);
  }
  return 0;
}
