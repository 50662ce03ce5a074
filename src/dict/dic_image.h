// The text region of a file-mode dictionary held in memory, with an index of its lines.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sl::dict {

// Owned by the handle (`DicHandle::image`).
struct DicImage {
  char* text;               // the bytes of the text region
  uint32_t offset;          // file offset of text[0]
  uint32_t length;          // bytes of text
  uint32_t buckets;         // a power of two
  uint32_t* bucket_start;   // buckets + 1 entries: where each bucket's LFs begin in line_start
  uint32_t* line_start;     // offsets (in text) of every LF, grouped by the bucket of the two
                            // bytes after it
};

namespace detail {

// Reads `length` bytes at `offset` and indexes their lines. Null when the memory for it is
// missing (code 0: the caller reads from the file instead) or the read comes short (code 202).
DicImage* read_image(int fd, uint32_t offset, uint32_t length, uint16_t* code);
void free_image(DicImage* image);

// Copies the text bytes at file offset `from`; false when they lie outside the image.
bool copy_from_image(const DicImage& image, uint32_t from, char* into, uint32_t count);

inline constexpr uint32_t kNotInImage = 0xFFFFFFFF;

// File offset of the first LF in [start, end) at which the key (a LF and what follows it)
// stands wholly before `end`; kNotInImage when there is none. A key the index cannot look for
// (one byte behind its LF) gives `start`, so that the caller scans the whole range.
uint32_t image_find(const DicImage& image, const char* key, size_t key_length, uint32_t start,
                    uint32_t end);

}  // namespace detail
}  // namespace sl::dict
