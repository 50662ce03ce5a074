/*
 * Answers the fit checks from sorted static tables: each lookup lowers the letters of its text
 * into a 96-byte key and searches with strcmp. The rows from sense_tables.inc must be in ascending
 * strcmp order of their key field, or lower_bound and binary_search miss. noun_classes and
 * verb_frames return one row's answer, restrictions_of the run of rows sharing a word, and
 * fixed_phrase a yes or no.
 */
#include "gener/sense_tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "gener/choice_text.h"
#include "text/chrclass.h"

namespace sl::gener::fit {
namespace {

struct NounSenses {
  const char* noun;
  uint32_t classes;
};

#include "gener/sense_tables.inc"

constexpr size_t kKeySize = 96;

// The text in small letters, or false when it does not fit the key.
bool small_letters(const char* text, char (&key)[kKeySize]) {
  size_t n = std::strlen(text);
  // A text of 96 bytes or more leaves no room for its NUL and misses every table; the loop below
  // copies the NUL too.
  if (n >= kKeySize) return false;
  for (size_t k = 0; k <= n; ++k)
    key[k] = static_cast<char>(tooemlower(static_cast<unsigned char>(text[k])));
  return true;
}

template <class Row, size_t N>
const Row* find(const Row (&rows)[N], const char* key, const char* Row::*field) {
  auto less = [field](const Row& row, const char* k) { return std::strcmp(row.*field, k) < 0; };
  const Row* at = std::lower_bound(std::begin(rows), std::end(rows), key, less);
  // lower_bound gives the first row not below the key; only an equal one counts as a hit.
  return at != std::end(rows) && std::strcmp(at->*field, key) == 0 ? at : nullptr;
}

}  // namespace

uint32_t noun_classes(const char* noun) {
  char key[kKeySize];
  if (!small_letters(noun, key)) return 0;
  const NounSenses* row = find(kNounSenses, key, &NounSenses::noun);
  return row != nullptr ? row->classes : 0;
}

const VerbFrames* verb_frames(const char* verb) {
  char key[kKeySize];
  if (!small_letters(verb, key)) return nullptr;
  return find(kVerbFrames, key, &VerbFrames::verb);
}

const Restriction* restrictions_of(const char* word, size_t* count) {
  *count = 0;
  char key[kKeySize];
  if (!small_letters(word, key)) return nullptr;
  auto less = [](const Restriction& row, const char* k) { return std::strcmp(row.word, k) < 0; };
  const Restriction* first =
      std::lower_bound(std::begin(kRestrictions), std::end(kRestrictions), key, less);
  const Restriction* last = first;
  while (last != std::end(kRestrictions) && std::strcmp(last->word, key) == 0) ++last;
  *count = static_cast<size_t>(last - first);
  return first;
}

bool fixed_phrase(const char* phrase) {
  char key[kKeySize];
  if (!small_letters(phrase, key)) return false;
  return std::binary_search(std::begin(kFixedPhrases), std::end(kFixedPhrases), key,
                            [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

}  // namespace sl::gener::fit
