// The dictionary system: every dictionary one engine has open, in priority order, sorted into
// queues by use (class dictionaries, Russian-source dictionaries, the others), with the cursors
// that make the dictionary that answered last the first one asked next time, and the buffers
// that its dictionaries and the finder share.
#pragma once

#include <cstdint>

#include "dict/dicfile.h"
#include "words/que.h"

namespace sl::dict {
inline constexpr int kWorkBufferSize = 3073;
inline constexpr int kReadBufferSize = kBlockSize + 16;
}  // namespace sl::dict

// The dictionary a queue's last search answered in, and the one after it.
struct DicCursor {
  DicHandle* current;
  DicHandle* next;
};

// Fields up to the spare queues in their documented order.
struct DictionarySystem {
  uint8_t buffers_flag;  // non-zero: the system owns the three buffers
  uint8_t sharing_flag;  // non-zero: file-mode dictionaries read through `read_buffer`
  char language_pair[5];
  char* g_buffer;     // 3073-byte work buffer
  char* e_buffer;     // 3073-byte work buffer
  char* read_buffer;  // block size + 16 bytes, shared by the file-mode dictionaries
  DicCursor class_cursor;
  DicCursor other_cursor;
  DicCursor ru_cursor;
  DicHandle* walker;
  int16_t walker_queue;
  QUE all_queue;    // every dictionary, through next2, by priority
  QUE class_queue;  // kind 'C', through next
  QUE ru_queue;     // language beginning with 'R', through next
  QUE other_queue;  // the rest, through next
  QUE spare_queues[2];

  DicHandle* read_buffer_user;  // the dictionary whose lines the read buffer holds now
};

extern "C" {

// A new system (null when memory runs out); a non-zero flag gives it the shared buffers.
DictionarySystem* CreateDictionarySystem(int16_t buffers_flag, const char* language_pair);
void DestroyDictionarySystem(DictionarySystem* system);

// Loads a dictionary at priority `prio` (255: behind the last, numbered one above it). A
// dictionary of the same file name that is loaded and unchanged is returned as it is.
DicHandle* dic_load(DictionarySystem* system, uint8_t prio, const char* path, int16_t mode);
// Unloads the dictionary of the path's file name unless the mode keeps it (non-zero, equal to
// its mode or 6) and the path names the same, unchanged file; returns the handle kept or null.
DicHandle* dic_unload(DictionarySystem* system, const char* path, int16_t mode);

// Looks a word up in one of the system's queues (class, Russian or other), asking the
// dictionary that answered last first. Lines are those of dicfind.
char* dic_find(DictionarySystem* system, QUE* queue, const char* word, int16_t search_mode);
// Looks the word up in the queue's current dictionary and the ones after it.
char* dic_find_rest(DictionarySystem* system, QUE* queue, const char* word, int16_t search_mode);
// Moves the queue's cursor to the next dictionary; null when there is none.
DicHandle* dic_get_next(DictionarySystem* system, QUE* queue);

// Walker: queue 0 all (walk with dic_que_next_back), 1 class, 2 Russian, 3 other.
DicHandle* dic_que_first(DictionarySystem* system, int16_t queue_number);
DicHandle* dic_que_next(DictionarySystem* system);
DicHandle* dic_que_next_back(DictionarySystem* system);

void clr_dic_que(DictionarySystem* system);
// 1 when the system holds no dictionaries afterwards (it was empty, its class dictionary is of
// another language pair, or a file changed), 0 when they stay loaded.
int16_t sl_dict_clr_dic_que(DictionarySystem* system, const char* language_pair);
int16_t is_dic_que1_dirty(DictionarySystem* system, int16_t queue_number);
int16_t is_dic_que_dirty(DictionarySystem* system);

char* lt_dic_get_gbuf(DictionarySystem* system);
char* lt_dic_get_ebuf(DictionarySystem* system);

}  // extern "C"
