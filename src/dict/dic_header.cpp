// Header decoding and encoding, the checksum, and the header tools.
#include <cstring>

#include "dict/dic_internal.h"
#include "dict/dicfile.h"

namespace sl::dict {
namespace {

// Adds every byte before the checksum field and keeps the low 16 bits, so the stored checksum and
// anything after it never affect the sum.
uint16_t byte_sum(const unsigned char* header) {
  uint32_t sum = 0;
  for (size_t at = 0; at < kChecksumOffset; ++at) sum += header[at];
  return static_cast<uint16_t>(sum);
}

// Copies text into a fixed field: at most `size` bytes, NUL-padded.
void put_text(unsigned char* field, size_t size, const char* text) {
  // strnlen caps the length at size, so a text of size bytes or more fills the field with no
  // terminating NUL.
  size_t len = text != nullptr ? strnlen(text, size) : 0;
  std::memset(field, 0, size);
  if (len > 0) std::memcpy(field, text, len);
}

}  // namespace

// Each field is read from its fixed offset, multi-byte values little-endian; depth and alphabet
// are stored unsigned and reinterpreted as int16_t.
void decode_header(const unsigned char* b, DicHeader* h) {
  std::memcpy(h->magic, b + kMagicOffset, kMagicSize);
  std::memcpy(h->tag, b + kTagOffset, kTagSize);
  std::memcpy(h->language, b + kLanguageOffset, kLanguageSize);
  std::memcpy(h->kind, b + kKindOffset, kKindSize);
  std::memcpy(h->description, b + kDescriptionOffset, kDescriptionSize);
  h->unnamed = b[kUnnamedOffset];
  h->reserved[0] = read_u32le(b + kReservedOffset);
  h->reserved[1] = read_u32le(b + kReservedOffset + 4);
  h->flag = b[kFlagOffset];
  h->version = read_u16le(b + kVersionOffset);
  h->depth = static_cast<int16_t>(read_u16le(b + kDepthOffset));
  h->alphabet = static_cast<int16_t>(read_u16le(b + kAlphabetOffset));
  h->index_offset = read_u32le(b + kIndexOffsetOffset);
  h->text_offset = read_u32le(b + kTextOffsetOffset);
  h->minimum_size = read_u32le(b + kMinimumSizeOffset);
  h->time_stamp = read_u32le(b + kTimeStampOffset);
  h->entry_count = read_u32le(b + kEntryCountOffset);
  h->checksum = read_u16le(b + kChecksumOffset);
}

// Writes every field at its fixed offset and then the checksum; the checksum comes last because it
// sums the bytes just encoded.
void encode_header(const DicHeader& h, unsigned char* b) {
  std::memcpy(b + kMagicOffset, h.magic, kMagicSize);
  std::memcpy(b + kTagOffset, h.tag, kTagSize);
  std::memcpy(b + kLanguageOffset, h.language, kLanguageSize);
  std::memcpy(b + kKindOffset, h.kind, kKindSize);
  std::memcpy(b + kDescriptionOffset, h.description, kDescriptionSize);
  b[kUnnamedOffset] = h.unnamed;
  write_u32le(b + kReservedOffset, h.reserved[0]);
  write_u32le(b + kReservedOffset + 4, h.reserved[1]);
  b[kFlagOffset] = h.flag;
  write_u16le(b + kVersionOffset, h.version);
  write_u16le(b + kDepthOffset, static_cast<uint16_t>(h.depth));
  write_u16le(b + kAlphabetOffset, static_cast<uint16_t>(h.alphabet));
  write_u32le(b + kIndexOffsetOffset, h.index_offset);
  write_u32le(b + kTextOffsetOffset, h.text_offset);
  write_u32le(b + kMinimumSizeOffset, h.minimum_size);
  write_u32le(b + kTimeStampOffset, h.time_stamp);
  write_u32le(b + kEntryCountOffset, h.entry_count);
  write_u16le(b + kChecksumOffset, sl_dict_set_csd(b));
}

}  // namespace sl::dict

using namespace sl::dict;
using namespace sl::dict::detail;

extern "C" {

uint16_t sl_dict_set_csd(unsigned char* header) {
  if (header == nullptr) return 0;
  return byte_sum(header);
}

int16_t sl_dict_chk_csd(const unsigned char* header) {
  if (header == nullptr) return 0;
  // Gives 1 when the stored checksum equals the sum of the preceding bytes and 0 otherwise,
  // including for a null header.
  return byte_sum(header) == read_u16le(header + kChecksumOffset);
}

// Returns 0, kErrMemory for a null path, kErrOpen when the file cannot be opened, or kErrFormat
// for a bad header; the same code is also kept as the dictionary error. With a null header buffer
// only the open is tested. With a buffer, the header is read into it and checked against the file
// size and the magic.
uint16_t dic_open_file_header(const char* path, unsigned char* header, uint32_t* time) {
  clear_errors();
  if (path == nullptr) {
    set_error(kErrMemory);
    return kErrMemory;
  }
  int fd = open_read(path);
  if (fd < 0) {
    note_errno();
    set_error(kErrOpen);
    return kErrOpen;
  }
  uint16_t code = 0;
  unsigned char local[kHeaderSize];
  unsigned char* bytes = header != nullptr ? header : local;
  bool have_header = false;
  if (header != nullptr) {
    long long size = file_size(fd);
    long long got = read_at(fd, 0, bytes, kHeaderSize);
    if (got < 0) note_errno();
    // A format error is assumed until every check passes, so a short read or a failed size lookup
    // leaves it set.
    code = kErrFormat;
    if (size >= 0 && got == static_cast<long long>(kHeaderSize)) {
      DicHeader h;
      decode_header(bytes, &h);
      // An index offset is accepted only as 0 or at or past the end of the header. The magic
      // comparison takes kMagicLength + 1 bytes, so the byte after the magic text must match as
      // well.
      if (h.minimum_size <= size && h.index_offset <= size &&
          (h.index_offset == 0 || h.index_offset >= kHeaderSize) &&
          std::memcmp(h.magic, kMagic, kMagicLength + 1) == 0) {
        code = 0;
        have_header = true;
      }
    }
  }
  // The time reported is the file's modification time; when fstat fails it falls back to the
  // header's stored time stamp, or 0 without a header.
  if (code == 0 && time != nullptr) {
    FileStatus st;
    if (stat_file(fd, &st))
      *time = st.modification_time;
    else
      *time = have_header ? read_u32le(bytes + kTimeStampOffset) : 0;
  }
  close_file(fd);
  set_error(code);
  return code;
}

void SetDicPw(void*, void*) {}

// Validates the header first, then rewrites only the given fields in place: a zero flag and null
// texts leave their fields as they were. It returns the same error codes as the header check.
uint16_t sl_word_set_dic_properties(const char* path, const char* description, const char* tag,
                                    int16_t flag, void* reserved) {
  unsigned char header[kHeaderSize];
  uint16_t code = dic_open_file_header(path, header, nullptr);
  if (code != 0) return code;
  int fd = open_read_write(path);
  if (fd < 0) {
    note_errno();
    set_error(kErrOpen);
    return kErrOpen;
  }
  // Only the low byte of flag is stored.
  if (flag != 0) header[kFlagOffset] = static_cast<unsigned char>(flag);
  if (description != nullptr) put_text(header + kDescriptionOffset, kDescriptionSize, description);
  if (tag != nullptr) put_text(header + kTagOffset, kTagSize, tag);
  SetDicPw(header + kReservedOffset, reserved);
  // The header keeps a valid checksum after the edit.
  write_u16le(header + kChecksumOffset, sl_dict_set_csd(header));
  // A failed write is reported as kErrOpen, with its errno saved.
  if (!write_at(fd, 0, header, kHeaderSize)) {
    note_errno();
    code = kErrOpen;
  }
  close_file(fd);
  set_error(code);
  return code;
}

}  // extern "C"
