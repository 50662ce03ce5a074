// Opening and closing one dictionary.
#include <climits>
#include <cstring>

#include "dict/dic_image.h"
#include "dict/dic_internal.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "text/sl_misc.h"

using namespace sl::dict;
using namespace sl::dict::detail;

namespace {

// Frees everything a handle owns, the handle included.
void discard(DicHandle* h) {
  close_file(h->file);
  sl_misc_free(h->index);
  sl_misc_free(h->build_index);
  sl_misc_free(h->letters);
  sl_misc_free(h->path);
  free_image(h->image);
  if (h->owns_buffer) sl_misc_free(h->buffer);
  if (h->buffer_user != nullptr && *h->buffer_user == h) *h->buffer_user = nullptr;
  sl_misc_free(h);
}

DicHandle* fail(DicHandle* h, uint16_t code) {
  discard(h);
  set_error(code);
  return nullptr;
}

// Reads `cells` u32 values at `offset` into `into`. Returns 0 or the error code.
uint16_t read_cells(int fd, uint32_t offset, uint32_t* into, size_t cells) {
  unsigned char* bytes = reinterpret_cast<unsigned char*>(into);
  long long got = read_at(fd, offset, bytes, cells * 4);
  if (got < 0) {
    note_errno();
    return kErrOpen;
  }
  if (static_cast<size_t>(got) != cells * 4) return kErrFormat;
  // In place: each value is read before its own four bytes are written.
  for (size_t at = 0; at < cells; ++at) into[at] = read_u32le(bytes + 4 * at);
  return 0;
}

// Every offset, `count` of them `stride` cells apart, is empty or lies in the text region.
bool offsets_in_text(const DicHandle* h, const uint32_t* cells, size_t count, size_t stride) {
  for (size_t at = 0; at < count; ++at) {
    uint32_t v = cells[at * stride];
    if (v != kNoCell && (v < h->text_offset || v >= h->index_offset)) return false;
  }
  return true;
}

// File mode: the text region is read once, so that a lookup copies its blocks from memory
// instead of asking the file. Without the memory for it the blocks are read from the file.
// Returns 0 or the error code of a failed read.
uint16_t read_text_image(DicHandle* h) {
  uint16_t code = 0;
  h->image = read_image(h->file, h->text_offset, h->index_offset - h->text_offset, &code);
  return code;
}

}  // namespace

extern "C" {

DicHandle* dicopen(const char* path, int16_t mode) {
  clear_errors();
  if (path == nullptr) {
    set_error(kErrMemory);
    return nullptr;
  }
  auto* h = static_cast<DicHandle*>(sl_misc_calloc(1, sizeof(DicHandle)));
  if (h == nullptr) {
    set_error(kErrMemory);
    return nullptr;
  }
  h->file = open_read(path);
  if (h->file < 0) {
    note_errno();
    return fail(h, kErrOpen);
  }
  long long size = file_size(h->file);
  if (size < 0) {
    note_errno();
    return fail(h, kErrOpen);
  }
  unsigned char bytes[kHeaderSize];
  long long got = read_at(h->file, 0, bytes, kHeaderSize);
  if (got < 0) {
    note_errno();
    return fail(h, kErrOpen);
  }
  if (got != static_cast<long long>(kHeaderSize)) return fail(h, kErrFormat);
  DicHeader hd;
  decode_header(bytes, &hd);
  if (size < hd.minimum_size || size < hd.index_offset ||
      (hd.index_offset != 0 && hd.index_offset < kHeaderSize))
    return fail(h, kErrFormat);
  // The text region must lie between the header and the index.
  if (hd.text_offset < kHeaderSize || hd.text_offset > hd.index_offset ||
      hd.index_offset > static_cast<uint32_t>(INT32_MAX))
    return fail(h, kErrFormat);

  FileStatus st;
  if (stat_file(h->file, &st)) {
    h->change_time = st.change_time;
    h->modification_time = st.modification_time;
    h->device = st.device;
    h->inode = st.inode;
  }
  if (mode == 6)
    mode = (hd.index_offset - static_cast<uint32_t>(kHeaderSize)) < kMemoryTextLimit ? 1 : 2;

  h->path = sl_misc_strdup(path);
  if (h->path == nullptr) return fail(h, kErrMemory);
  h->version = hd.version;
  h->flag = hd.flag;
  h->reserved[0] = hd.reserved[0];
  h->reserved[1] = hd.reserved[1];
  std::memcpy(h->language, hd.language, sizeof h->language - 1);  // a field without NUL is cut
  h->language[sizeof h->language - 1] = 0;
  h->kind[0] = hd.kind[0];
  h->kind[1] = 0;
  h->depth = hd.depth;
  h->alphabet = hd.alphabet;
  h->index_offset = hd.index_offset;
  h->entry_count = hd.entry_count;
  h->text_offset = hd.text_offset;

  uint32_t isize = index_size(hd.alphabet, hd.depth);
  if (isize == 0) return fail(h, kErrFormat);
  size_t cells = isize / 4;
  h->index = static_cast<uint32_t*>(sl_misc_malloc(isize + 4));
  if (h->index == nullptr) return fail(h, kErrMemory);
  if (uint16_t code = read_cells(h->file, hd.index_offset, h->index, cells)) return fail(h, code);
  if (!offsets_in_text(h, h->index, cells, 1)) return fail(h, kErrFormat);

  if (hd.version > 0x0210) {
    size_t entries = 2 * static_cast<size_t>(hd.alphabet);
    h->letters = static_cast<uint32_t*>(sl_misc_malloc(entries * 4));
    // A table that cannot be read whole, or that points outside the text, is ignored.
    if (h->letters != nullptr &&
        (read_cells(h->file, hd.index_offset + isize, h->letters, entries) != 0 ||
         !offsets_in_text(h, h->letters, static_cast<size_t>(hd.alphabet), 2))) {
      sl_misc_free(h->letters);
      h->letters = nullptr;
    }
  }
  h->block_size = kBlockSize;

  if (mode == 1) {
    uint32_t length = hd.index_offset - hd.text_offset;
    char* text =
        length < kMemoryTextLimit ? static_cast<char*>(sl_misc_malloc(length + 2)) : nullptr;
    if (text != nullptr) {
      long long read = read_at(h->file, hd.text_offset, text, length);
      if (read != static_cast<long long>(length)) {
        if (read < 0) note_errno();
        sl_misc_free(text);
        return fail(h, kErrFormat);
      }
      close_file(h->file);
      h->file = -1;
      h->buffer = text;
      h->owns_buffer = 1;
      h->in_memory = 1;
      text[length] = text[length + 1] = 0;
      h->text_length = length;
      sl_misc_free(h->index);
      h->index = nullptr;
    } else {
      mode = 0;
    }
  }
  if (!h->in_memory) {
    if (uint16_t code = read_text_image(h)) return fail(h, code);
  }
  h->mode = static_cast<uint8_t>(mode);
  return h;
}

DicHandle* dicopensys(DictionarySystem* system, const char* path, int16_t mode) {
  if (system == nullptr) {
    set_error(kErrMemory);
    return nullptr;
  }
  DicHandle* h = dicopen(path, mode);
  if (h != nullptr && !h->in_memory && system->sharing_flag && system->read_buffer != nullptr) {
    h->buffer = system->read_buffer;
    h->owns_buffer = 0;
    h->buffer_user = &system->read_buffer_user;
  }
  return h;
}

void dicclose(DicHandle* handle) {
  set_error(0);
  if (handle != nullptr) discard(handle);
}

}  // extern "C"
