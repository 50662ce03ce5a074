// The text of a file-mode dictionary held in memory: read once at opening, so that the blocks
// of a lookup are copied from memory, and its lines indexed by their first two bytes, so that
// a key the region does not hold is known without scanning it.
#include <algorithm>
#include <cstring>

#include "dict/dic_image.h"
#include "dict/dic_internal.h"
#include "text/sl_misc.h"

namespace sl::dict::detail {
namespace {

// Bucket of the line that begins behind the LF at `lf`, by its first two bytes (0 past the end).
uint32_t bucket_of(const DicImage& im, uint32_t lf) {
  auto at = [&](uint32_t i) -> uint32_t {
    return i < im.length ? static_cast<unsigned char>(im.text[i]) : 0;
  };
  return (at(lf + 1) * 257 + at(lf + 2)) & (im.buckets - 1);
}

// Calls f(offset) for the offset of every LF of the text, in order; returns their count.
template <typename F>
uint32_t for_each_lf(const DicImage& im, F f) {
  uint32_t lines = 0;
  const char* end = im.text + im.length;
  for (const char* p = im.text; (p = static_cast<const char*>(std::memchr(p, '\n', end - p)));
       ++p, ++lines)
    f(static_cast<uint32_t>(p - im.text));
  return lines;
}

// Fills the line index: the offsets of the LFs that begin lines, grouped by bucket, in text
// order inside each bucket; about two lines a bucket. False when it cannot be allocated.
bool index_lines(DicImage* im) {
  uint32_t lines = for_each_lf(*im, [](uint32_t) {});
  im->buckets = 256;
  while (im->buckets < lines / 2 && im->buckets < (1u << 20)) im->buckets *= 2;
  im->bucket_start = static_cast<uint32_t*>(sl_misc_calloc(im->buckets + 1, sizeof(uint32_t)));
  im->line_start = static_cast<uint32_t*>(sl_misc_malloc((lines + 1) * sizeof(uint32_t)));
  uint32_t* fill = static_cast<uint32_t*>(sl_misc_malloc(im->buckets * sizeof(uint32_t)));
  bool ok = im->bucket_start != nullptr && im->line_start != nullptr && fill != nullptr;
  if (ok) {
    for_each_lf(*im, [im](uint32_t lf) { ++im->bucket_start[bucket_of(*im, lf) + 1]; });
    for (uint32_t b = 0; b < im->buckets; ++b) im->bucket_start[b + 1] += im->bucket_start[b];
    std::memcpy(fill, im->bucket_start, im->buckets * sizeof(uint32_t));
    for_each_lf(*im, [im, fill](uint32_t lf) { im->line_start[fill[bucket_of(*im, lf)]++] = lf; });
  }
  sl_misc_free(fill);
  return ok;
}

}  // namespace

DicImage* read_image(int fd, uint32_t offset, uint32_t length, uint16_t* code) {
  *code = 0;
  auto* im = static_cast<DicImage*>(sl_misc_calloc(1, sizeof(DicImage)));
  if (im == nullptr) return nullptr;
  im->text = static_cast<char*>(sl_misc_malloc(length > 0 ? length : 1));
  if (im->text == nullptr) {
    free_image(im);
    return nullptr;
  }
  long long read = read_at(fd, offset, im->text, length);
  if (read != static_cast<long long>(length)) {
    if (read < 0) note_errno();
    *code = kErrFormat;
    free_image(im);
    return nullptr;
  }
  im->offset = offset;
  im->length = length;
  if (!index_lines(im)) {
    free_image(im);
    return nullptr;
  }
  return im;
}

void free_image(DicImage* im) {
  if (im == nullptr) return;
  sl_misc_free(im->text);
  sl_misc_free(im->bucket_start);
  sl_misc_free(im->line_start);
  sl_misc_free(im);
}

bool copy_from_image(const DicImage& im, uint32_t from, char* into, uint32_t count) {
  if (from < im.offset || from - im.offset > im.length || count > im.length - (from - im.offset))
    return false;
  std::memcpy(into, im.text + (from - im.offset), count);
  return true;
}

uint32_t image_find(const DicImage& im, const char* key, size_t key_length, uint32_t start,
                    uint32_t end) {
  // A key of one byte behind its LF would need every bucket of that byte: it is scanned.
  if (key_length < 3 || key[0] != '\n' || start < im.offset || end <= start) return start;
  const uint32_t first = start - im.offset;
  const uint32_t last = end - im.offset;  // the key must lie wholly before it
  if (last > im.length) return start;
  if (key_length > last - first) return kNotInImage;
  const uint32_t latest = last - static_cast<uint32_t>(key_length);
  const uint32_t b = (static_cast<unsigned char>(key[1]) * 257u +
                      static_cast<unsigned char>(key[2])) & (im.buckets - 1);
  const uint32_t* lines_end = im.line_start + im.bucket_start[b + 1];
  const uint32_t* lines = im.line_start + im.bucket_start[b];
  for (const uint32_t* l = std::lower_bound(lines, lines_end, first);
       l != lines_end && *l <= latest; ++l) {
    if (std::memcmp(im.text + *l, key, key_length) == 0) return im.offset + *l;
  }
  return kNotInImage;
}

}  // namespace sl::dict::detail
