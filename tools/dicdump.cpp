// dicdump: prints a dictionary file as text: its header, its letter table and index groups,
// and its lines in file order.
//
//   dicdump [-l] FILE      -l prints the lines only
#include <cstdio>
#include <cstring>

#include "dict/dicfile.h"

namespace {

using namespace sl::dict;

// A fixed header text field, cut at its first NUL.
void print_field(const char* name, const char* field, size_t size) {
  // The %.*s precision, bounded by strnlen, prints a field that fills all its bytes without a NUL
  // and stops at its end.
  std::printf("%s: \"%.*s\"\n", name, static_cast<int>(strnlen(field, size)), field);
}

int print_header(const char* path) {
  unsigned char bytes[kHeaderSize];
  uint32_t time = 0;
  // A nonzero code means the header could not be read; the time stamp output is not used here.
  uint16_t code = dic_open_file_header(path, bytes, &time);
  if (code != 0) {
    std::fprintf(stderr, "dicdump: %s: not a readable dictionary (error %u)\n", path, code);
    return 1;
  }
  DicHeader h;
  decode_header(bytes, &h);
  print_field("magic", h.magic, kMagicSize);
  print_field("tag", h.tag, kTagSize);
  print_field("language", h.language, kLanguageSize);
  print_field("kind", h.kind, kKindSize);
  print_field("description", h.description, kDescriptionSize);
  std::printf("flag: %u\nversion: 0x%04X\ndepth: %d\nalphabet: %d\n", h.flag, h.version, h.depth,
              h.alphabet);
  std::printf("index offset: %lu\ntext offset: %lu\nminimum size: %lu\ntime stamp: %lu\n",
              static_cast<unsigned long>(h.index_offset), static_cast<unsigned long>(h.text_offset),
              static_cast<unsigned long>(h.minimum_size), static_cast<unsigned long>(h.time_stamp));
  std::printf("entries: %lu\nchecksum: 0x%04X (%s)\n", static_cast<unsigned long>(h.entry_count),
              h.checksum, sl_dict_chk_csd(bytes) ? "valid" : "INVALID");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // -l is recognised only as the first of exactly two arguments.
  bool lines_only = argc == 3 && std::strcmp(argv[1], "-l") == 0;
  if (argc != 2 && !lines_only) {
    std::fprintf(stderr, "usage: dicdump [-l] FILE\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  // With -l the header is neither printed nor checked before opening.
  if (!lines_only && print_header(path) != 0) return 1;
  DicHandle* h = dicopen(path, 0);
  if (h == nullptr) {
    std::fprintf(stderr, "dicdump: %s: cannot open (error %u)\n", path, sl_dict_dic_errno());
    return 1;
  }
  if (!lines_only) {
    std::printf("groups:\n");
    PrintAllOffsets(h, 0, stdout);
    std::printf("lines:\n");
  }
  // A null key starts at the first line; dicnext returns null after the last.
  for (char* line = dicfind(h, nullptr, 0); line != nullptr; line = dicnext(h))
    std::printf("%s\n", line);
  // The error code is read before dicclose, so a read failure inside the loop still gives status
  // 1.
  int status = sl_dict_dic_errno() == 0 ? 0 : 1;
  dicclose(h);
  return status;
}
