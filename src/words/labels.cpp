/*
 * Keeps label tables that give each label name an id and a bit, and reads "name)" label runs at
 * the front of translation text. Tables 0 (text) and 1 (sentence) come from the WordHost.
 * GetLabMask registers a name in table 0 and copies its bit into table 1, so both tables agree on
 * the bit for that name. skip_labels walks a label run, collects bits through GetLabMask and can
 * move a word's transl past the labels. sem_parse finds a table label in text and counts its use,
 * and srt_tab orders a table by those use counts.
 */
#include "words/labels.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "words/letters.h"

namespace {

using namespace words_detail;

constexpr size_t kNameMax = 8;  // characters of a label name

// The table's records in use, or an empty range without an array.
size_t used(const label_table* t) {
  // The count is capped at kLabelTableSlots, so loops over a table stay inside its array.
  if (t == nullptr || t->records == nullptr) return 0;
  return std::min<size_t>(t->count, kLabelTableSlots);
}

label_table* table_of(WordHost* engine, int16_t number) {
  return engine == nullptr ? nullptr : engine->LabelTable(number);
}

// The name cut to the width of a label record's name.
void cut_name(const char* name, char (&key)[kNameMax + 1]) {
  // Names longer than 8 characters are cut, so two names that agree in their first 8 characters
  // share one record.
  size_t n = strnlen(name, kNameMax);
  std::memcpy(key, name, n);
  key[n] = '\0';
}

label_record* find_record(label_table* t, const char* name) {
  char key[kNameMax + 1];
  cut_name(name, key);
  for (size_t i = 0; i < used(t); ++i) {
    if (std::strcmp(t->records[i].labelname, key) == 0) return &t->records[i];
  }
  return nullptr;
}

// add_tab on a table: the record of the name afterwards, or null.
label_record* find_or_add(label_table* t, const char* name, uint32_t mask, bool lookup_only) {
  if (t == nullptr || t->records == nullptr) return nullptr;
  if (label_record* r = find_record(t, name)) {
    // Every hit counts one more use. A nonzero mask replaces the stored bit, and zero keeps it.
    ++r->uses;
    if (mask != 0) r->labelbit = mask;
    return r;
  }
  if (lookup_only || t->count >= kLabelTableMax) return nullptr;
  label_record* r = &t->records[t->count++];
  *r = label_record{};
  r->isnew = 1;
  r->uses = 1;
  // The id is the 1-based slot, so the third record gets id 3 and, with no mask given, bit 1 << 2
  // = 0x4.
  r->labelid = static_cast<uint8_t>(t->count);
  r->labelbit = mask != 0 ? mask : uint32_t{1} << (r->labelid - 1);
  char key[kNameMax + 1];
  cut_name(name, key);
  std::memcpy(r->labelname, key, sizeof key);
  return r;
}

bool is_label_char(unsigned char c, bool latin) {
  return is_digit(c) || (latin ? is_latin(c) : is_cyr(c));
}

// The label scan shared by skipsem and its kin. `word`, when given, has its transl moved
// along with the position.
char* skip_labels(WordHost* engine, char* text, in_word* word, uint32_t* mask, int16_t lookup_only,
                  bool latin) {
  if (text == nullptr) return nullptr;
  // Without a mask pointer, an engine or UseLabels(), the scan still moves the position but
  // collects no bits.
  const bool use_masks = mask != nullptr && engine != nullptr && engine->UseLabels();
  uint32_t collected = 0;
  char* start = text;
  char name[kNameMax + 1];
  size_t len = 0;
  for (char* p = text;; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\0' || c == ';') break;
    if (c == ')') {
      // An empty name such as the ")" in ")x" stops the scan.
      if (len == 0) break;  // a label has at least one character
      name[len] = '\0';
      if (use_masks) collected |= GetLabMask(engine, name, lookup_only);
      // The position only moves past complete labels: "ab)cd" returns a pointer to "cd".
      start = p + 1;
      if (word != nullptr) word->transl = start;
      len = 0;
      continue;
    }
    // A character outside the label set, or a ninth character, ends the scan and drops the partial
    // name. "abcdefghi)" returns the text unchanged.
    if (!is_label_char(c, latin) || len == kNameMax) break;
    name[len++] = static_cast<char>(c);
  }
  // Bits are ORed in, so bits already in the caller's mask are kept.
  if (mask != nullptr) *mask |= collected;
  return start;
}

// Position of "name)" in text, or null.
char* find_label(char* text, const char* name) {
  if (name[0] == '\0') return nullptr;
  char needle[kNameMax + 2];
  size_t n = strnlen(name, kNameMax);
  std::memcpy(needle, name, n);
  // The trailing ')' keeps a name from matching a longer label: "ab)" is found in "ab)x" but not
  // in "abc)x".
  needle[n] = ')';
  needle[n + 1] = '\0';
  return std::strstr(text, needle);
}

bool list_holds(const char* list, const char* name, bool* empty) {
  *empty = true;
  if (list == nullptr) return false;
  for (int i = 0; i < kSubjectSlots; ++i) {
    const char* slot = list + i * kSubjectSlotSize;
    if (slot[0] == '\0') continue;
    *empty = false;
    // At most slot-size-minus-one characters are compared, and the name must also fit in a slot.
    if (strncmp(slot, name, kSubjectSlotSize - 1) == 0 && strlen(name) < kSubjectSlotSize) {
      return true;
    }
  }
  return false;
}

int16_t get_sem1_any(WordHost* engine, char* found, in_word* word, bool latin) {
  if (word == nullptr || found == nullptr || word->transl == nullptr) return 0;
  char* transl = word->transl;
  size_t tlen = std::strlen(transl);
  // `found` may point anywhere in transl up to and including its NUL.
  if (found < transl || found > transl + tlen) return 0;  // not a position of the translation

  std::string copy(found);
  size_t semi = copy.rfind(';');
  size_t part = semi == std::string::npos ? 0 : semi + 1;
  // A W marker counts only after the last ';', either right at the start of that part or right
  // after a ')'.
  bool w_marker = semi != std::string::npos && part < copy.size() && copy[part] == 'W';
  for (size_t k = part; k + 1 < copy.size() && !w_marker; ++k) {
    if (copy[k] == ')' && copy[k + 1] == 'W') w_marker = true;
  }
  // For example, "x;Wy" becomes "x;Wy/;": the '/' goes before the closing ';'.
  if (w_marker && copy.back() != '/' && copy.back() != ';') copy += '/';
  if (copy.empty() || copy.back() != ';') copy += ';';

  // The text before `found`, without a leading '.' and its labels, is appended after the chosen
  // part, so that part moves to the front.
  std::string head(transl, static_cast<size_t>(found - transl));
  char* rest = head.data();
  if (*rest == '.') ++rest;
  rest = skip_labels(engine, rest, nullptr, nullptr, 1, latin);
  copy += rest;

  // Cut to tbuf's 254 characters; transl then points at tbuf.
  size_t n = std::min(copy.size(), kTbufSize - 1);
  std::memcpy(word->tbuf, copy.data(), n);
  word->tbuf[n] = '\0';
  word->transl = word->tbuf;
  return 0;
}

}  // namespace

extern "C" {

int16_t add_tab(WordHost* engine, int16_t table, const char* name, uint32_t mask,
                int16_t lookup_only) {
  if (name == nullptr) return 0;
  label_record* r = find_or_add(table_of(engine, table), name, mask, lookup_only != 0);
  return r == nullptr ? 0 : r->labelid;
}

uint32_t GetLabMask(WordHost* engine, const char* name, int16_t lookup_only) {
  // Names shorter than two characters never get a bit.
  if (engine == nullptr || name == nullptr || strnlen(name, 2) < 2) return 0;
  label_table* t0 = engine->LabelTable(0);
  uint32_t mask = 0;
  if (label_record* r = find_or_add(t0, name, 0, lookup_only != 0)) {
    mask = r->labelbit;
  } else if (t0 != nullptr && t0->records != nullptr) {
    // No bit in the text table (full, or looked up only): a bit made up by the sentence
    // table could collide with a text-table label.
    return 0;
  }
  label_table* t1 = engine->LabelTable(1);
  if (t1 == nullptr || t1->records == nullptr) return mask;
  // The sentence record takes the text-table bit. When table 0 has no array, mask is 0 and the
  // record keeps its own positional bit.
  label_record* r1 = find_or_add(t1, name, mask, lookup_only != 0);
  return r1 == nullptr ? 0 : r1->labelbit;
}

int16_t get_tab_id(WordHost* engine, int16_t table, const char* name) {
  if (name == nullptr || strnlen(name, 2) < 2) return 0;
  return add_tab(engine, table, name, 0, 1);
}

int16_t find_tab_mask(WordHost* engine, int16_t table, int16_t start, uint32_t mask) {
  label_table* t = table_of(engine, table);
  // `start` is a 1-based id: start 3 begins at index 2, and 0 or 1 begins at the first record.
  for (size_t i = start > 1 ? static_cast<size_t>(start - 1) : 0; i < used(t); ++i) {
    if ((t->records[i].labelbit & mask) != 0) return t->records[i].labelid;
  }
  return 0;
}

int16_t is_subject_label(WordHost* engine, const char* name) {
  if (engine == nullptr || name == nullptr) return 0;
  bool empty = true;
  if (list_holds(engine->SubjectList(1), name, &empty)) return 1;
  // A name in list 1 gives 1. A name in list 2 gives 0, and so does a list 2 with every slot
  // empty. Any other name gives 1.
  if (list_holds(engine->SubjectList(2), name, &empty) || empty) return 0;
  return 1;
}

int16_t print_tab(int16_t table) {
  // Returns the number of records in use.
  return static_cast<int16_t>(used(table_of(current_word_host(), table)));
}

int16_t srt_tab(int16_t table) {
  label_table* t = table_of(current_word_host(), table);
  size_t n = used(t);
  if (n > 1) {
    // The stable sort keeps the current order among records with equal use counts, and higher
    // counts come first.
    std::stable_sort(t->records, t->records + n, [](const label_record& a, const label_record& b) {
      return cmp_tab_count(&a, &b) < 0;
    });
  }
  return static_cast<int16_t>(n);
}

char* skipsem(WordHost* engine, in_word* word, uint32_t* mask, int16_t lookup_only) {
  if (word == nullptr) return nullptr;
  // The r variants scan Latin letters; these scan Cyrillic letters.
  return skip_labels(engine, word->transl, word, mask, lookup_only, false);
}

char* skipsems(WordHost* engine, char* text, uint32_t* mask, int16_t lookup_only) {
  return skip_labels(engine, text, nullptr, mask, lookup_only, false);
}

char* skipsemr(WordHost* engine, in_word* word, uint32_t* mask, int16_t lookup_only) {
  if (word == nullptr) return nullptr;
  return skip_labels(engine, word->transl, word, mask, lookup_only, true);
}

char* skipsemsr(WordHost* engine, char* text, uint32_t* mask, int16_t lookup_only) {
  return skip_labels(engine, text, nullptr, mask, lookup_only, true);
}

char* sem_parse(char* text) {
  WordHost* engine = current_word_host();
  if (engine == nullptr || text == nullptr) return text;
  label_table* t0 = engine->LabelTable(0);
  label_table* t1 = engine->LabelTable(1);
  // When the sentence table has records, only it is searched; otherwise the text table is
  // searched.
  if (used(t1) > 0) {
    for (size_t i = 0; i < used(t1); ++i) {
      // The first record in table order whose "name)" occurs wins, not the label nearest the start
      // of the text.
      if (char* hit = find_label(text, t1->records[i].labelname)) {
        // The sentence table's positions need not match the text table's: count the use
        // on the text table's record of the same name.
        if (label_record* r0 = find_record(t0, t1->records[i].labelname)) ++r0->uses;
        return hit;
      }
    }
  } else {
    for (size_t i = 0; i < used(t0); ++i) {
      if (char* hit = find_label(text, t0->records[i].labelname)) {
        ++t0->records[i].uses;
        // A hit on any record after the first takes one use away from the first record, when it
        // has one.
        if (i != 0 && t0->records[0].uses > 0) --t0->records[0].uses;
        return hit;
      }
    }
  }
  // With no hit, the text comes back unchanged.
  return text;
}

int16_t get_sem1(WordHost* engine, char* found, in_word* word) {
  return get_sem1_any(engine, found, word, false);
}

int16_t get_sem1r(WordHost* engine, char* found, in_word* word) {
  return get_sem1_any(engine, found, word, true);
}

void SetWordLabelMask(QUE* sentence, uint32_t* mask) {
  if (sentence == nullptr || mask == nullptr) return;
  // Counts only translated words (state 2 or more, or marker '='), not '?'-class, with a nonzero
  // labelmask.
  auto labelled = [](const in_word* w) {
    return w->kind == 'W' && (w->state >= 2 || w->marker == '=') && w->wclass != '?' &&
           w->labelmask != 0;
  };
  int single = 0;
  int several = 0;
  for (in_word* w = first_word(sentence); w != nullptr; w = next_word(w)) {
    if (!labelled(w)) continue;
    if (w->maskflag != 0) {
      ++several;
    } else {
      ++single;
    }
  }
  // Masks are merged when there is at least one single-meaning word, or at least two labelled
  // words in total. A lone word whose labelmask holds several meanings adds nothing.
  if (single == 0 && single + several < 2) return;
  for (in_word* w = first_word(sentence); w != nullptr; w = next_word(w)) {
    if (labelled(w)) *mask |= w->labelmask;
  }
}

int cmp_tab_name(const void* a, const void* b) {
  return std::strcmp(static_cast<const label_record*>(a)->labelname,
                     static_cast<const label_record*>(b)->labelname);
}

int cmp_tab_count(const void* a, const void* b) {
  uint32_t ua = static_cast<const label_record*>(a)->uses;
  uint32_t ub = static_cast<const label_record*>(b)->uses;
  // A record with more uses sorts first.
  return ua > ub ? -1 : (ua < ub ? 1 : 0);
}

int cmp_tab_mask(const void* a, const void* b) {
  uint32_t ma = static_cast<const label_record*>(a)->labelbit;
  uint32_t mb = static_cast<const label_record*>(b)->labelbit;
  // Returns 0 when the two records share any bit, and 1 otherwise.
  return (ma & mb) != 0 ? 0 : 1;
}

}  // extern "C"
