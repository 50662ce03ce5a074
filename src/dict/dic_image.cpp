// The text of a file-mode dictionary held in memory: read once at opening, so that the blocks
// of a lookup are copied from memory, and indexed by the first two bytes of every line, so
// that a key the region does not hold is known without scanning it.
#include <algorithm>
#include <cstring>

#include "dict/dic_image.h"
#include "dict/dic_internal.h"
#include "text/sl_misc.h"

namespace sl::dict::detail {
namespace {

constexpr size_t kBuckets = 256 * 256;

// Bucket of the line that begins behind the LF at `lf`: its first two bytes (0 past the end).
size_t bucket_of(const DicImage& im, uint32_t lf) {
  auto at = [&](uint32_t i) -> unsigned char {
    return i < im.length ? static_cast<unsigned char>(im.text[i]) : 0;
  };
  return static_cast<size_t>(at(lf + 1)) << 8 | at(lf + 2);
}

// Fills the line index: the offsets of the LFs that begin lines, grouped by bucket, in text
// order inside each bucket. False when it cannot be allocated.
bool index_lines(DicImage* im) {
  im->bucket_start = static_cast<uint32_t*>(sl_misc_calloc(kBuckets + 1, sizeof(uint32_t)));
  if (im->bucket_start == nullptr) return false;
  uint32_t lines = 0;
  for (const char* p = im->text; (p = static_cast<const char*>(std::memchr(
                                      p, '\n', im->text + im->length - p))) != nullptr;
       ++p) {
    ++im->bucket_start[bucket_of(*im, static_cast<uint32_t>(p - im->text)) + 1];
    ++lines;
  }
  for (size_t b = 0; b < kBuckets; ++b) im->bucket_start[b + 1] += im->bucket_start[b];
  im->line_start = static_cast<uint32_t*>(sl_misc_malloc((lines + 1) * sizeof(uint32_t)));
  uint32_t* fill = static_cast<uint32_t*>(sl_misc_malloc(kBuckets * sizeof(uint32_t)));
  if (im->line_start == nullptr || fill == nullptr) {
    sl_misc_free(fill);
    return false;
  }
  std::memcpy(fill, im->bucket_start, kBuckets * sizeof(uint32_t));
  for (const char* p = im->text; (p = static_cast<const char*>(std::memchr(
                                      p, '\n', im->text + im->length - p))) != nullptr;
       ++p) {
    uint32_t lf = static_cast<uint32_t>(p - im->text);
    im->line_start[fill[bucket_of(*im, lf)]++] = lf;
  }
  sl_misc_free(fill);
  return true;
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
  if (key_length < 2 || key[0] != '\n' || start < im.offset || end <= start) return start;
  const uint32_t first = start - im.offset;
  const uint32_t last = end - im.offset;  // the key must lie wholly before it
  if (last > im.length) return start;
  if (key_length > last - first) return kNotInImage;
  const uint32_t latest = last - static_cast<uint32_t>(key_length);
  // The key's bucket: its first two bytes behind the LF; a key of one byte spans 256 buckets,
  // whose first hits are compared.
  const auto b0 = static_cast<unsigned char>(key[1]);
  const size_t from = key_length > 2 ? (size_t{b0} << 8 | static_cast<unsigned char>(key[2]))
                                     : size_t{b0} << 8;
  const size_t to = key_length > 2 ? from + 1 : from + 256;
  uint32_t best = kNotInImage;
  for (size_t b = from; b < to; ++b) {
    const uint32_t* lines = im.line_start + im.bucket_start[b];
    const uint32_t* lines_end = im.line_start + im.bucket_start[b + 1];
    for (const uint32_t* l = std::lower_bound(lines, lines_end, first);
         l != lines_end && *l <= latest && *l < best; ++l) {
      if (std::memcmp(im.text + *l, key, key_length) == 0) {
        best = *l;
        break;
      }
    }
  }
  return best == kNotInImage ? kNotInImage : im.offset + best;
}

}  // namespace sl::dict::detail
