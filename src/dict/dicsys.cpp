/*
 * Keeps the dictionaries one engine has open, loads and unloads them by file name, looks words up
 * and walks the queues. Each handle sits in two lists at once: the all queue, linked through
 * next2, and one home queue (class, Russian or other), linked through next. Loading, unloading and
 * clearing keep both lists in step. Before a handle is closed, every cursor and the walker that
 * point at it are cleared. Per-queue cursors remember the dictionary that answered last, so that
 * the next lookup asks it first.
 */
#include "dict/dicsys.h"

#include <cstring>
#include <initializer_list>

#include "dict/dic_internal.h"
#include "text/sl_misc.h"

using namespace sl::dict;

namespace {

// The home queues link handles through next and the all queue through next2, so these helpers pick
// the link for the list being walked.
DicHandle* as_handle(QueItem* e) { return static_cast<DicHandle*>(e); }
DicHandle* next_of(const DicHandle* h) { return as_handle(h->next); }
DicHandle* next2_of(const DicHandle* h) { return as_handle(h->next2); }

// The file name of a path: what follows its last '/' or '\'.
const char* file_name(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != 0; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

// Folds only ASCII A–Z, so "Eng.DIC" equals "eng.dic". It is true only when both strings end at
// the same point.
bool same_ignoring_case(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
    if (x == 0) return true;
  }
}

// The class, Russian or other queue that holds (or will hold) a dictionary.
QUE* home_queue(DictionarySystem* s, const DicHandle* h) {
  // Kind is tested before language, so a class dictionary of a language beginning with 'R' still
  // goes to the class queue.
  if (h->kind[0] == 'C') return &s->class_queue;
  if (h->language[0] == 'R') return &s->ru_queue;
  return &s->other_queue;
}

// Any queue that is not the other or Russian queue, the all queue included, shares the class
// cursor.
DicCursor* cursor_of(DictionarySystem* s, const QUE* queue) {
  if (queue == &s->other_queue) return &s->other_cursor;
  if (queue == &s->ru_queue) return &s->ru_cursor;
  return &s->class_cursor;
}

// The dictionary's file is gone, or is another or a changed file than the one opened.
bool changed_on_disk(const DicHandle* h, const char* path) {
  detail::FileStatus st;
  // A path that cannot be examined counts as changed.
  if (!detail::stat_path(path, &st)) return true;
  return st.modification_time != h->modification_time || st.device != h->device ||
         st.inode != h->inode;
}

void unlink_all_queue(DictionarySystem* s, DicHandle* h) {
  QUE* q = &s->all_queue;
  DicHandle* prev = nullptr;
  // The all queue links through next2, so the queue helper that works on next cannot unlink from
  // it.
  for (DicHandle* at = as_handle(q->head); at != nullptr; prev = at, at = next2_of(at)) {
    if (at != h) continue;
    if (prev == nullptr)
      q->head = h->next2;
    else
      prev->next2 = h->next2;
    // When the last item is removed, the tail moves back to its predecessor; when the list
    // empties, the tail points at the queue header itself.
    if (as_handle(q->tail) == h) q->tail = prev != nullptr ? prev : reinterpret_cast<QueItem*>(q);
    return;
  }
}

void unlink_home_queue(DictionarySystem* s, DicHandle* h) {
  QUE* q = home_queue(s, h);
  // For the head, prev equals h itself and is passed to delque as it is.
  DicHandle* prev = as_handle(q->head);
  for (DicHandle* at = prev; at != nullptr; prev = at, at = next_of(at)) {
    if (at == h) {
      delque(q, h, prev);
      return;
    }
  }
}

// Runs before dicclose, so no cursor or walker is left pointing at a closed handle.
void forget(DictionarySystem* s, const DicHandle* h) {
  for (DicCursor* c : {&s->class_cursor, &s->other_cursor, &s->ru_cursor}) {
    if (c->current == h) c->current = nullptr;
    if (c->next == h) c->next = nullptr;
  }
  if (s->walker == h) s->walker = nullptr;
}

// Asks the dictionaries from `h` on, passing over `skip`; the cursor moves to the one that
// answers, or is cleared when none does.
char* find_from(DicCursor* c, DicHandle* h, DicHandle* skip, const char* word, int16_t search_mode) {
  for (; h != nullptr; h = next_of(h)) {
    if (h == skip) continue;
    if (char* line = dicfind(h, word, search_mode)) {
      c->current = h;
      c->next = next_of(h);
      return line;
    }
  }
  // With both cleared, the next dic_find starts again from the queue's head.
  c->current = c->next = nullptr;
  return nullptr;
}

}  // namespace

extern "C" {

DictionarySystem* CreateDictionarySystem(int16_t buffers_flag, const char* language_pair) {
  auto* s = static_cast<DictionarySystem*>(sl_misc_calloc(1, sizeof(DictionarySystem)));
  if (s == nullptr) return nullptr;
  for (QUE* q : {&s->all_queue, &s->class_queue, &s->ru_queue, &s->other_queue, &s->spare_queues[0],
                 &s->spare_queues[1]})
    initque(q);
  // Both flags take the same value.
  s->buffers_flag = s->sharing_flag = static_cast<uint8_t>(buffers_flag);
  // Copies at most sizeof - 1 bytes; calloc zeroed the rest, so the name stays terminated.
  if (language_pair != nullptr)
    std::memcpy(s->language_pair, language_pair,
                strnlen(language_pair, sizeof s->language_pair - 1));
  if (buffers_flag == 0) return s;
  s->read_buffer = static_cast<char*>(sl_misc_calloc(1, kReadBufferSize));
  // Each buffer is allocated only if the one before it was, so the single check below catches a
  // failure at any step.
  s->g_buffer = s->read_buffer ? static_cast<char*>(sl_misc_calloc(1, kWorkBufferSize)) : nullptr;
  s->e_buffer = s->g_buffer ? static_cast<char*>(sl_misc_calloc(1, kWorkBufferSize)) : nullptr;
  if (s->e_buffer == nullptr) {
    sl_misc_free(s->g_buffer);
    sl_misc_free(s->read_buffer);
    sl_misc_free(s);
    return nullptr;
  }
  return s;
}

void DestroyDictionarySystem(DictionarySystem* s) {
  if (s == nullptr) return;
  // Dictionaries are closed before the buffers they may read through are freed.
  clr_dic_que(s);
  sl_misc_free(s->read_buffer);
  sl_misc_free(s->g_buffer);
  sl_misc_free(s->e_buffer);
  sl_misc_free(s);
}

DicHandle* dic_load(DictionarySystem* s, uint8_t prio, const char* path, int16_t mode) {
  if (s == nullptr || path == nullptr) return nullptr;
  // A kept handle is returned unchanged. Otherwise any dictionary of the same file name is already
  // closed, so opening again cannot leave a duplicate.
  if (DicHandle* loaded = dic_unload(s, path, mode)) return loaded;
  DicHandle* h = dicopensys(s, path, mode);
  if (h == nullptr) return nullptr;
  h->id = prio;
  h->prio = prio;
  enque_prio(home_queue(s, h), h);
  enque_prio_back(&s->all_queue, h);
  return h;
}

DicHandle* dic_unload(DictionarySystem* s, const char* path, int16_t mode) {
  if (s == nullptr || path == nullptr) return nullptr;
  const char* name = file_name(path);
  DicHandle* h = as_handle(s->all_queue.head);
  while (h != nullptr && !same_ignoring_case(file_name(h->path), name)) h = next2_of(h);
  if (h == nullptr) return nullptr;
  // Mode 0 always unloads and mode 6 keeps any mode. The new path is compared with the device,
  // inode and time stored for the old file.
  if (mode != 0 && (mode == h->mode || mode == 6) && !changed_on_disk(h, path)) return h;
  unlink_all_queue(s, h);
  unlink_home_queue(s, h);
  forget(s, h);
  dicclose(h);
  return nullptr;
}

char* dic_find(DictionarySystem* s, QUE* queue, const char* word, int16_t search_mode) {
  if (s == nullptr || queue == nullptr) return nullptr;
  DicCursor* c = cursor_of(s, queue);
  // On a hit only next is refreshed, so the cursor stays on the dictionary that answered.
  if (c->current != nullptr) {
    if (char* line = dicfind(c->current, word, search_mode)) {
      c->next = next_of(c->current);
      return line;
    }
  }
  // Starts from the head but skips the current dictionary, which has just failed; when current is
  // null nothing is skipped.
  return find_from(c, as_handle(queue->head), c->current, word, search_mode);
}

char* dic_find_rest(DictionarySystem* s, QUE* queue, const char* word, int16_t search_mode) {
  if (s == nullptr || queue == nullptr) return nullptr;
  DicCursor* c = cursor_of(s, queue);
  // Searching starts at current itself. With no current, nothing is asked and null is returned.
  return find_from(c, c->current, nullptr, word, search_mode);
}

DicHandle* dic_get_next(DictionarySystem* s, QUE* queue) {
  if (s == nullptr || queue == nullptr) return nullptr;
  DicCursor* c = cursor_of(s, queue);
  if (c->current == nullptr || c->next == nullptr) return nullptr;
  c->current = c->next;
  c->next = next_of(c->current);
  return c->current;
}

DicHandle* dic_que_first(DictionarySystem* s, int16_t queue_number) {
  if (s == nullptr) return nullptr;
  // Stored even when out of range; the walker is then null.
  s->walker_queue = queue_number;
  QUE* queues[] = {&s->all_queue, &s->class_queue, &s->ru_queue, &s->other_queue};
  s->walker =
      (queue_number >= 0 && queue_number <= 3) ? as_handle(queues[queue_number]->head) : nullptr;
  return s->walker;
}

DicHandle* dic_que_next(DictionarySystem* s) {
  if (s == nullptr || s->walker == nullptr) return nullptr;
  // Follows next, which does not link the all queue (queue 0).
  s->walker = next_of(s->walker);
  return s->walker;
}

DicHandle* dic_que_next_back(DictionarySystem* s) {
  if (s == nullptr || s->walker == nullptr) return nullptr;
  s->walker = next2_of(s->walker);
  return s->walker;
}

void clr_dic_que(DictionarySystem* s) {
  if (s == nullptr) return;
  // Every loaded handle is in the all queue exactly once, so walking it closes each one once. The
  // link is read before the handle is closed.
  for (DicHandle* h = as_handle(s->all_queue.head); h != nullptr;) {
    DicHandle* after = next2_of(h);
    dicclose(h);
    h = after;
  }
  for (QUE* q : {&s->class_queue, &s->ru_queue, &s->other_queue, &s->all_queue}) initque(q);
  s->class_cursor = s->other_cursor = s->ru_cursor = DicCursor{nullptr, nullptr};
  s->walker = nullptr;
}

// Uses the shared walker, so it cuts short any walk a caller has in progress.
int16_t is_dic_que1_dirty(DictionarySystem* s, int16_t queue_number) {
  if (s == nullptr) return 0;
  // The all queue links through next2; the others through next.
  for (DicHandle* h = dic_que_first(s, queue_number); h != nullptr;
       h = queue_number == 0 ? dic_que_next_back(s) : dic_que_next(s)) {
    if (changed_on_disk(h, h->path)) return 1;
  }
  return 0;
}

int16_t is_dic_que_dirty(DictionarySystem* s) {
  // Every dictionary lies in one of queues 1–3, so the all queue need not be checked again.
  for (int16_t q = 1; q <= 3; ++q)
    if (is_dic_que1_dirty(s, q)) return 1;
  return 0;
}

int16_t sl_dict_clr_dic_que(DictionarySystem* s, const char* language_pair) {
  if (s == nullptr || s->all_queue.head == nullptr) return 1;
  DicHandle* first_class = as_handle(s->class_queue.head);
  // Only the first class dictionary's language is compared, case-insensitively; a null pair is
  // compared as an empty string.
  if (first_class != nullptr &&
      !same_ignoring_case(first_class->language, language_pair != nullptr ? language_pair : "")) {
    clr_dic_que(s);
    return 1;
  }
  if (is_dic_que_dirty(s)) {
    clr_dic_que(s);
    return 1;
  }
  return 0;
}

// Null when the system was made with a zero buffers flag.
char* lt_dic_get_gbuf(DictionarySystem* s) { return s != nullptr ? s->g_buffer : nullptr; }
char* lt_dic_get_ebuf(DictionarySystem* s) { return s != nullptr ? s->e_buffer : nullptr; }

}  // extern "C"
