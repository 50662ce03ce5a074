// Looking words up in one dictionary and walking the lines after a hit.
//
// File mode reads the text in blocks into the handle's buffer: buffer[0..fill) holds the text
// bytes from file offset `buffer_pos` on, with a NUL behind them. The blocks are copied from
// the image of the text that the opening read, so a lookup costs no call to the system. A lookup scans only the
// key's group; the walk after a hit reads on up to the end of the text region, never into the
// index. A line that does not fit in one block cannot be held: the walk drops it and goes on.
// In-memory mode holds the whole text and ends the current line by replacing its LF with a NUL
// that is put back before the next step.
#include <cstring>

#include "dict/dic_image.h"
#include "dict/dic_internal.h"
#include "dict/dicfile.h"
#include "text/sl_misc.h"

using namespace sl::dict;
using namespace sl::dict::detail;

namespace {

enum class Take { kLine, kEnd, kError, kTooLong };

uint32_t data_end(const DicHandle* h) { return h->buffer_pos + h->buffer_fill; }

void note_remaining(DicHandle* h) {
  h->remaining = static_cast<int32_t>(h->index_offset - data_end(h));
}

// Appends `count` text bytes at the end of the data, from the image of the text when the
// handle holds one. False on a read error or a short read (the file shrank since it was
// opened).
bool read_more(DicHandle* h, uint32_t count) {
  if (h->image != nullptr) {
    if (!copy_from_image(*h->image, data_end(h), h->buffer + h->buffer_fill, count)) return false;
  } else {
    long long got = read_at(h->file, data_end(h), h->buffer + h->buffer_fill, count);
    if (got != static_cast<long long>(count)) {
      if (got < 0) note_errno();
      return false;
    }
  }
  h->buffer_fill += count;
  h->buffer[h->buffer_fill] = 0;
  return true;
}

// Drops the data before `keep`; the rest moves to the front.
void drop_before(DicHandle* h, char* keep) {
  uint32_t shift = static_cast<uint32_t>(keep - h->buffer);
  if (shift == 0) return;
  std::memmove(h->buffer, keep, h->buffer_fill - shift);
  h->buffer_pos += shift;
  h->buffer_fill -= shift;
  h->buffer[h->buffer_fill] = 0;
}

// Drops the data before `keep`, then reads on behind the rest, up to a full block or the end
// of the text.
bool refill(DicHandle* h, char* keep) {
  drop_before(h, keep);
  uint32_t room = static_cast<uint32_t>(h->block_size) - h->buffer_fill;
  uint32_t left = h->index_offset - data_end(h);
  return read_more(h, room < left ? room : left);
}

// The buffer holds a full block with no LF after its first byte: reads on to the LF that ends
// this line and keeps the data from that LF on, at the front.
Take skip_long_line(DicHandle* h) {
  for (;;) {
    h->buffer_pos += h->buffer_fill;
    h->buffer_fill = 0;
    if (h->buffer_pos >= h->index_offset) return Take::kEnd;
    if (!refill(h, h->buffer)) return Take::kError;
    auto* lf = static_cast<char*>(std::memchr(h->buffer, '\n', h->buffer_fill));
    if (lf != nullptr) {
      drop_before(h, lf);
      return Take::kLine;
    }
  }
}

// Makes the line that begins at `start` (inside the data or at its end) the current line,
// reading on as needed. An empty line or the end of the text ends the walk (kEnd). A line
// longer than a block is dropped when `drop_long`, else reported as kTooLong.
Take take_line(DicHandle* h, char* start, bool drop_long) {
  for (;;) {
    if (start == h->buffer + h->buffer_fill) {
      if (data_end(h) >= h->index_offset) return Take::kEnd;
      if (!refill(h, start)) return Take::kError;
      start = h->buffer;
      continue;
    }
    if (*start == '\n') return Take::kEnd;
    size_t rest = static_cast<size_t>(h->buffer + h->buffer_fill - start);
    auto* lf = static_cast<char*>(std::memchr(start, '\n', rest));
    if (lf != nullptr) {
      *lf = 0;
      h->line = start;
      h->next_line = lf + 1;
      return Take::kLine;
    }
    if (data_end(h) >= h->index_offset) {  // the text's last line, ended by the NUL behind it
      h->line = start;
      h->next_line = nullptr;
      return Take::kLine;
    }
    if (start > h->buffer || h->buffer_fill < static_cast<uint32_t>(h->block_size)) {
      if (!refill(h, start)) return Take::kError;
      start = h->buffer;
      continue;
    }
    if (!drop_long) return Take::kTooLong;
    Take skipped = skip_long_line(h);
    if (skipped != Take::kLine) return skipped;
    start = h->buffer + 1;
  }
}

void end_walk(DicHandle* h) { h->line = h->next_line = nullptr; }

char* read_failed(DicHandle* h) {
  end_walk(h);
  set_error(kErrOpen);
  return nullptr;
}

// In memory: the line at `start` becomes current; its LF is replaced and remembered.
char* take_memory_line(DicHandle* h, char* start) {
  char* end = h->buffer + h->text_length;
  if (start >= end || *start == '\n') {
    end_walk(h);
    return nullptr;
  }
  auto* lf = static_cast<char*>(std::memchr(start, '\n', static_cast<size_t>(end - start)));
  if (lf != nullptr) {
    *lf = 0;
    h->restore = lf;
    h->next_line = lf + 1;
  } else {
    h->next_line = nullptr;
  }
  h->line = start;
  return start;
}

void put_back(DicHandle* h) {
  if (h->restore != nullptr) *h->restore = '\n';
  h->restore = nullptr;
}

// File mode: where a lookup starts and how many bytes its region holds; false when the key's
// group is empty.
bool find_region(DicHandle* h, const unsigned char letters[3], int16_t search_mode, uint32_t* start,
                 uint32_t* length) {
  int16_t i, j, k;
  int32_t at = OffsetX(h, letters[0], letters[1], letters[2], &i, &j, &k);
  int16_t n = h->alphabet;
  bool two_letter_prefix = h->depth == 3 && search_mode == 2 && letters[2] == 0;
  bool one_letter = h->depth == 3 && j == n && k == n;
  if (at < 0 && i < n && search_mode != 0 && (two_letter_prefix || one_letter)) {
    // The region covers more than the key's own cell: it starts at the first line of the
    // wider group, even when no headword is exactly the key.
    uint32_t from = index_order_place(n, 3, i, j, k);
    uint32_t to = one_letter ? index_order_place(n, 3, static_cast<int16_t>(i + 1), n, n)
                             : from + 1 + static_cast<uint32_t>(n);
    for (uint32_t place = from; place < to && at < 0; ++place) {
      int16_t a, b, c;
      index_order_cell(n, 3, place, &a, &b, &c);
      uint32_t v = GetDataX3(h, a, b, c);
      if (v != kNoCell) at = static_cast<int32_t>(v);
    }
  }
  if (at < 0) return false;
  *start = static_cast<uint32_t>(at);
  int32_t len;
  if (search_mode == -1)
    len = static_cast<int32_t>(h->index_offset - *start);
  else
    len = ArtLenX(h, i, j, two_letter_prefix ? static_cast<int16_t>(-1) : k, *start);
  if (len < 1) len = h->block_size;
  *length = static_cast<uint32_t>(len);
  return true;
}

// File mode: scans the region for the key; the line it begins becomes current.
char* find_in_file(DicHandle* h, const char* key, size_t key_length, uint32_t start,
                   uint32_t length) {
  uint32_t region_end = start + length;
  if (region_end > h->index_offset || region_end < start) region_end = h->index_offset;
  // The image's line index tells where the first line holding the key begins, or that none
  // does; the blocks are read from there, so the lines and the walk after them are what a scan
  // of the whole region gives.
  if (h->image != nullptr) {
    uint32_t at = image_find(*h->image, key, key_length, start, region_end);
    if (at == kNotInImage) {
      h->buffer_pos = region_end;
      end_walk(h);
      note_remaining(h);
      return nullptr;
    }
    h->buffer_pos = at;
  }
  const uint32_t block = static_cast<uint32_t>(h->block_size);
  bool need_read = true;
  for (;;) {
    if (need_read) {
      if (data_end(h) >= region_end) break;
      uint32_t room = block - h->buffer_fill;
      uint32_t left = region_end - data_end(h);
      if (!read_more(h, room < left ? room : left)) return read_failed(h);
    }
    need_read = true;
    auto* hit = static_cast<char*>(memmem(h->buffer, h->buffer_fill, key, key_length));
    if (hit != nullptr && h->buffer_pos + static_cast<uint32_t>(hit - h->buffer) < region_end) {
      switch (take_line(h, hit + 1, false)) {
        case Take::kLine:
          note_remaining(h);
          return h->line;
        case Take::kError:
          return read_failed(h);
        case Take::kEnd:
          end_walk(h);
          return nullptr;
        case Take::kTooLong:
          // The hit's line cannot be held; look on behind it.
          switch (skip_long_line(h)) {
            case Take::kLine:
              need_read = false;
              continue;
            case Take::kError:
              return read_failed(h);
            default:
              end_walk(h);
              return nullptr;
          }
      }
    }
    if (hit != nullptr) break;  // the first hit lies behind the region
    // Keep the last, unfinished line: a key may begin there.
    auto* last = static_cast<char*>(memrchr(h->buffer, '\n', h->buffer_fill));
    if (last != nullptr && last > h->buffer) {
      drop_before(h, last);
    } else if (last == nullptr || h->buffer_fill == block) {
      // No line start, or one line filling the whole block: too long to begin with the key.
      drop_before(h, h->buffer + h->buffer_fill);
    }
  }
  end_walk(h);
  note_remaining(h);
  return nullptr;
}

}  // namespace

extern "C" {

char* dicfind(DicHandle* h, const char* word, int16_t search_mode) {
  if (h == nullptr) {
    set_error(kErrMemory);
    return nullptr;
  }
  unsigned char letters[3] = {0, 0, 0};
  size_t word_length = 0;
  if (word != nullptr) {
    if (word[0] == 0) return nullptr;
    word_length = strnlen(word, kMaxKeyWord + 1);
    // No line that a block can hold begins with a longer word; a key never spans lines.
    if (word_length > kMaxKeyWord || std::memchr(word, '\n', word_length) != nullptr)
      return nullptr;
    if (!key_letters(word, h->language, h->depth, letters)) return nullptr;
  }
  char key[kMaxKeyWord + 3];
  size_t key_length = 0;
  if (word != nullptr) {
    key[key_length++] = '\n';
    std::memcpy(key + key_length, word, word_length);
    key_length += word_length;
    if (search_mode == 0) key[key_length++] = '*';
  }

  if (h->in_memory) {
    put_back(h);
    set_error(0);
    end_walk(h);
    if (word == nullptr) return take_memory_line(h, h->buffer + 1);
    auto* hit = static_cast<char*>(memmem(h->buffer, h->text_length, key, key_length));
    return hit != nullptr ? take_memory_line(h, hit + 1) : nullptr;
  }

  uint32_t start = h->text_offset;
  uint32_t length = h->index_offset - h->text_offset;
  if (word != nullptr && !find_region(h, letters, search_mode, &start, &length)) return nullptr;
  if (length < 1) length = static_cast<uint32_t>(h->block_size);
  if (h->buffer == nullptr) {
    h->buffer = static_cast<char*>(sl_misc_malloc(static_cast<size_t>(h->block_size) + 2));
    if (h->buffer == nullptr) {
      end_walk(h);
      set_error(kErrMemory);
      return nullptr;
    }
    h->owns_buffer = 1;
  }
  if (h->buffer_user != nullptr) *h->buffer_user = h;
  set_error(0);
  end_walk(h);
  h->buffer_pos = start;
  h->buffer_fill = 0;
  h->buffer[0] = 0;
  if (word != nullptr) return find_in_file(h, key, key_length, start, length);

  if (start >= h->index_offset) return nullptr;
  if (!refill(h, h->buffer)) return read_failed(h);
  switch (take_line(h, h->buffer + 1, true)) {
    case Take::kLine:
      note_remaining(h);
      return h->line;
    case Take::kError:
      return read_failed(h);
    default:
      end_walk(h);
      return nullptr;
  }
}

char* dicnext(DicHandle* h) {
  set_error(0);
  if (h == nullptr || h->line == nullptr) return nullptr;
  if (h->next_line == nullptr) {
    end_walk(h);
    return nullptr;
  }
  if (h->in_memory) {
    put_back(h);
    return take_memory_line(h, h->next_line);
  }
  if (h->buffer == nullptr) {
    end_walk(h);
    return nullptr;
  }
  char* start = h->next_line;
  if (h->buffer_user != nullptr && *h->buffer_user != h) {
    // Another dictionary read into the shared buffer: read this walk's text again from the
    // offset of its next line.
    h->buffer_pos += static_cast<uint32_t>(start - h->buffer);
    h->buffer_fill = 0;
    h->buffer[0] = 0;
    *h->buffer_user = h;
    start = h->buffer;
  }
  switch (take_line(h, start, true)) {
    case Take::kLine:
      note_remaining(h);
      return h->line;
    case Take::kError:
      if (h->owns_buffer) {
        sl_misc_free(h->buffer);
        h->buffer = nullptr;
        h->owns_buffer = 0;
      }
      return read_failed(h);
    default:
      end_walk(h);
      return nullptr;
  }
}

}  // extern "C"
