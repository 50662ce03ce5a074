/*
 * Maintains the host's collected-word lists. list_of checks the list number and fetches the list.
 * add_collected removes duplicates by exact text and appends a heap copy with mark 1.
 * save_collected adds checks for empty text and a full list in front of it. save_entry, save_new
 * and save_rus filter by host settings and build the stored text for lists 0, 1 and 2.
 * free_collected releases the copies and leaves the array in place.
 */
#include "words/collect.h"

#include <cstring>
#include <string>

#include "text/sl_misc.h"

namespace {

collected_list* list_of(WordHost* engine, int16_t list) {
  if (engine == nullptr || list < 0 || list >= kCollectedLists) return nullptr;
  return engine->CollectedList(list);
}

}  // namespace

extern "C" {

int16_t save_collected(WordHost* engine, int16_t list, const char* text) {
  collected_list* l = list_of(engine, list);
  // The full-list check runs before the duplicate search. A full list therefore returns 0 even for
  // a text it already holds.
  if (l == nullptr || l->entries == nullptr || text == nullptr || text[0] == '\0') return 0;
  if (l->count >= l->capacity) return 0;
  return add_collected(engine, list, text);
}

int16_t add_collected(WordHost* engine, int16_t list, const char* text) {
  collected_list* l = list_of(engine, list);
  if (l == nullptr || l->entries == nullptr || text == nullptr) return 0;
  // The key wraps the text only so cmp_collected can compare it; the text is only read.
  collected_entry key{1, const_cast<char*>(text)};
  for (uint32_t i = 0; i < l->count; ++i) {
    // Entries with a null word are skipped. A text already present returns 1 without making a
    // copy.
    if (l->entries[i].word != nullptr && cmp_collected(&l->entries[i], &key) == 0) return 1;
  }
  if (l->count >= l->capacity) return 0;
  // The list owns the copy until free_collected releases it.
  char* copy = sl_misc_strdup(text);
  if (copy == nullptr) return 0;
  l->entries[l->count].mark = 1;
  l->entries[l->count].word = copy;
  ++l->count;
  return 1;
}

int cmp_collected(const void* a, const void* b) {
  return std::strcmp(static_cast<const collected_entry*>(a)->word,
                     static_cast<const collected_entry*>(b)->word);
}

int16_t save_entry(WordHost* engine, const char* text, uint8_t category) {
  if (engine == nullptr) return 0;
  // With category 'N' and selection "VA", nothing is stored. An empty or "all" selection accepts
  // every category.
  if (category != 0 && category != 'W' && category != 'w') {
    const char* selection = engine->CollectSelection();
    if (selection != nullptr && selection[0] != '\0' && std::strcmp(selection, "all") != 0 &&
        std::strchr(selection, category) == nullptr) {
      return 0;
    }
  }
  return save_collected(engine, 0, text);
}

int16_t save_new(WordHost* engine, const char* text) {
  if (engine == nullptr || text == nullptr || !engine->CollectWords()) return 0;
  std::string line = std::string(text) + '*';
  save_collected(engine, 1, line.c_str());
  return 0;
}

int16_t save_rus(WordHost* engine, const char* text, uint8_t category) {
  if (engine == nullptr || text == nullptr || !engine->CollectWords()) return 0;
  const char* pair = engine->CollectLanguagePair();
  if (pair != nullptr && pair[0] == 'R') return 0;
  std::string line = std::string(text) + '*' + static_cast<char>(category);
  // Category 0 appended a NUL byte. pop_back removes it, so the stored text ends with '*'. For
  // example, "дом" with 'N' gives "дом*N".
  if (category == 0) line.pop_back();  // "%c" of 0 ends the text there
  save_collected(engine, 2, line.c_str());
  return 0;
}

void free_collected(collected_list* list) {
  if (list == nullptr || list->entries == nullptr) return;
  for (uint32_t i = 0; i < list->count; ++i) {
    sl_misc_free(list->entries[i].word);
    // Zeroing the entry leaves no pointer to freed text behind.
    list->entries[i] = collected_entry{};
  }
  list->count = 0;
}

}  // extern "C"
