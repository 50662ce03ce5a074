// Dictionary files: their byte layout, and access to one open dictionary (open, look up by
// exact headword or prefix, walk the lines that follow a hit), with the header tools and index
// accessors that a dictionary builder uses.
//
// File layout, all integers little-endian, text in the internal OEM code pages:
//   header (141 bytes, below) | text region | index (u32 cells) | letter table (versions > 2.10)
// The text region is a sequence of lines, each stored as LF followed by the line; a line is a
// headword, '*', and the rest of the entry. Lines are sorted by headword in index order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "text/endian.h"
#include "words/que.h"

struct DictionarySystem;

namespace sl::dict {

// The fixed 44-character text that begins every dictionary file (NUL-padded to 48 bytes):
// two initials, " Dictionary 2.10 ", a 19-character notice, " Dic. ".
inline constexpr char kMagic[] = "BR Dictionary 2.10 (c) brantel authors Dic. ";
inline constexpr size_t kMagicLength = 44;
static_assert(sizeof(kMagic) - 1 == kMagicLength);

// Header fields: offset and size in bytes.
inline constexpr size_t kMagicOffset = 0, kMagicSize = 48;
inline constexpr size_t kTagOffset = 48, kTagSize = 8;            // text, NUL-padded
inline constexpr size_t kLanguageOffset = 56, kLanguageSize = 5;  // "ENRU", NUL-terminated
inline constexpr size_t kKindOffset = 61, kKindSize = 2;          // 'C' class dictionary
inline constexpr size_t kDescriptionOffset = 63, kDescriptionSize = 40;
inline constexpr size_t kUnnamedOffset = 103;      // u8, not interpreted
inline constexpr size_t kReservedOffset = 104;     // 2 x u32, copied only
inline constexpr size_t kFlagOffset = 112;         // u8
inline constexpr size_t kVersionOffset = 113;      // u16, 0x0210 is 2.10
inline constexpr size_t kDepthOffset = 115;        // i16, 3 or two-letter
inline constexpr size_t kAlphabetOffset = 117;     // i16, 26, 32 or 43
inline constexpr size_t kIndexOffsetOffset = 119;  // u32, end of the text
inline constexpr size_t kTextOffsetOffset = 123;   // u32
inline constexpr size_t kMinimumSizeOffset = 127;  // u32
inline constexpr size_t kTimeStampOffset = 131;    // u32, seconds since 1970
inline constexpr size_t kEntryCountOffset = 135;   // u32
inline constexpr size_t kChecksumOffset = 139;     // u16, sum of bytes 0..138
inline constexpr size_t kHeaderSize = kMagicSize + kTagSize + kLanguageSize + kKindSize +
                                      kDescriptionSize + 1 + 8 + 1 + 2 + 2 + 2 + 4 + 4 + 4 + 4 + 4 +
                                      2;
static_assert(kHeaderSize == 141);
static_assert(kChecksumOffset + 2 == kHeaderSize);

inline constexpr uint32_t kNoCell = 0xFFFFFFFF;      // empty index cell or letter-table entry
inline constexpr int32_t kBlockSize = 2048;          // file-mode read block
inline constexpr uint32_t kMemoryTextLimit = 65533;  // texts below this may be held in memory
inline constexpr uint16_t kFirstLetterTableVersion = 0x0211;
inline constexpr size_t kLetterEntrySize = 8;  // u32 first line offset, u32 entry count
// The longest word a lookup accepts: its key (LF, word, '*') must fit in one read block.
inline constexpr size_t kMaxKeyWord = kBlockSize - 3;

using sl::read_u16le;
using sl::read_u32le;
using sl::write_u16le;
using sl::write_u32le;

// Size in bytes of the index for an alphabet of n letters at a depth (3, else two letters);
// 0 when n has no index layout (only 26, 32 and 43 have one).
uint32_t index_size(int16_t n, int16_t depth);

// The letter at alphabet index `index` (0..n-1) of an n-letter alphabet; 0 outside it.
unsigned char alphabet_letter(int16_t n, int16_t index);

// Cells in index order (first letter, then second, then third; "no letter" before the
// letters). `index_order_count` is how many cells the order visits; `index_order_cell` gives
// the cell at a place in it, `index_order_place` the place of a cell (row start for cells that
// the order never visits).
uint32_t index_order_count(int16_t n, int16_t depth);
void index_order_cell(int16_t n, int16_t depth, uint32_t place, int16_t* i, int16_t* j, int16_t* k);
uint32_t index_order_place(int16_t n, int16_t depth, int16_t i, int16_t j, int16_t k);

// The key letters of a word as a lookup takes them: `letters` receives the first three key
// letters, 0 for none. Returns false when the word cannot be looked up (empty, or a character
// that may not stand at its place for the language's letter test).
bool key_letters(const char* word, const char* language, int16_t depth, unsigned char letters[3]);

// Cell indices of key letters, as the index lookup takes them; i = n when the first letter is
// none or outside the alphabet (the lookup then takes the first row with a one-letter group).
void key_cell(const char* language, int16_t n, int16_t depth, const unsigned char letters[3],
              int16_t* i, int16_t* j, int16_t* k);

// Decoded header fields, read field by field.
struct DicHeader {
  char magic[kMagicSize];
  char tag[kTagSize];
  char language[kLanguageSize];
  char kind[kKindSize];
  char description[kDescriptionSize];
  uint8_t unnamed;
  uint32_t reserved[2];
  uint8_t flag;
  uint16_t version;
  int16_t depth;
  int16_t alphabet;
  uint32_t index_offset;
  uint32_t text_offset;
  uint32_t minimum_size;
  uint32_t time_stamp;
  uint32_t entry_count;
  uint16_t checksum;
};

void decode_header(const unsigned char* bytes, DicHeader* header);
// Writes all 141 bytes, with the checksum computed over bytes 0..138.
void encode_header(const DicHeader& header, unsigned char* bytes);

}  // namespace sl::dict

namespace sl::dict {
struct DicImage;
}

// One open dictionary, queued by the dictionary system: `next` links its class queue, `next2`
// the all-dictionaries queue, `id` and `prio` hold its load slot. Fields up to `reserved` in
// their documented order; the ones after it keep the block reader's position.
struct DicHandle : QueItem {
  uint8_t owns_buffer;  // 1: buffer allocated here and freed with the handle
  char* path;           // as given to dicopen, owned
  uint8_t mode;         // 0 or 2 file mode, 1 text in memory
  uint8_t flag;         // header byte 112
  uint16_t version;
  uint32_t change_time;        // file status-change time at opening
  uint32_t modification_time;  // file modification time at opening
  char language[5];
  char kind[2];
  int16_t depth;
  int16_t alphabet;       // n
  int32_t remaining;      // bytes of the text before its end not yet read
  uint32_t index_offset;  // end of the text region
  uint32_t text_offset;
  int32_t file;  // descriptor, -1 when closed (in-memory mode)
  int32_t block_size;
  char* buffer;           // block buffer (block size + 2) or the whole text + 2 NULs
  char* line;             // line returned last, NUL-terminated inside the buffer
  char* next_line;        // where the following line begins, null at the end
  char* restore;          // in memory: the LF replaced by the NUL ending `line`
  uint32_t* index;        // index cells as read; null in memory mode
  uint32_t* build_index;  // cells of the in-memory index builders
  uint32_t* letters;      // n pairs {first line offset, entry count}; versions > 2.10, null
                          // when the table is short or points outside the text
  uint8_t in_memory;
  uint32_t entry_count;
  uint32_t reserved[2];  // header bytes 104..111

  uint64_t device;  // identity of the file at opening
  uint64_t inode;
  uint32_t buffer_pos;      // file mode: file offset of buffer[0]
  uint32_t buffer_fill;     // file mode: bytes of data in the buffer
  uint32_t text_length;     // in memory: bytes of text in the buffer
  DicHandle** buffer_user;  // shared buffer: the system's slot naming the handle using it
  sl::dict::DicImage* image;  // file mode: the text as read at opening, owned; the blocks
                              // are copied from it (read from the file when null)
};

extern "C" {

// Process-wide dictionary error code: 0, 195 (open/read/write), 196 (memory, argument),
// 202 (malformed, short or oversized file).
uint16_t sl_dict_dic_errno(void);
// The runtime's error number of the last failure, as a 16-bit value.
int16_t sl_dict_errno(void);

// Opens a dictionary for lookup, read-only. mode 0 or 2: file mode; 1: the text in memory
// when it is below 65533 bytes (else file mode 0); 6: 1 for a small file, else 2.
// Returns null with the error code set; a failed open leaves nothing allocated.
DicHandle* dicopen(const char* path, int16_t mode);
// As dicopen; a file-mode dictionary of a system with shared buffers reads through the
// system's read buffer. Null when the system is null.
DicHandle* dicopensys(DictionarySystem* system, const char* path, int16_t mode);
void dicclose(DicHandle* handle);

// Starts a lookup. Search modes: 0 exact headword; 2 prefix over the key's two-letter group;
// -1 prefix from the key's group to the end of the text; others prefix in the key's cell group.
// A null word returns the first line of the text. Returns the line (NUL-terminated, without
// its LF, valid until the next lookup or step on this handle or one sharing its buffer) or null.
char* dicfind(DicHandle* handle, const char* word, int16_t search_mode);
// The line after the last one returned; null at an empty line, at the end of the text, or on a
// read failure (195).
char* dicnext(DicHandle* handle);

int16_t sl_dict_is_valid_char1(unsigned char c);
int16_t sl_dict_is_valid_char(unsigned char c);
int16_t sl_dict_is_valid_en_word_begin(const char* text);
int16_t sl_dict_is_valid_ru_word_begin(const char* text);
int16_t IsValidWordBegin(const char* text);

// Index level. The handle may be null for the first three, which do not read it.
int16_t Index0(DicHandle* handle, unsigned char letter, const char* language, int16_t n);
int16_t Index1(DicHandle* handle, unsigned char letter, const char* language, int16_t n);
int16_t IsValidLetterForIndex1(DicHandle* handle, unsigned char letter);
// Cells of the file index; kNoCell outside the index or without one.
uint32_t GetDataX2(DicHandle* handle, int16_t i, int16_t j);
uint32_t GetDataX3(DicHandle* handle, int16_t i, int16_t j, int16_t k);
uint32_t GetDataXFile(DicHandle* handle, int16_t i, int16_t j, int16_t k);
// Cell of the key letters (0 for none); -1 when its group is empty.
int32_t OffsetX(DicHandle* handle, unsigned char l1, unsigned char l2, unsigned char l3, int16_t* i,
                int16_t* j, int16_t* k);
// Length in bytes of the group beginning at `offset` whose cell is [i][j][k]; never below 0.
int32_t ArtLenX(DicHandle* handle, int16_t i, int16_t j, int16_t k, uint32_t offset);
int32_t LetterOffsetX(DicHandle* handle, unsigned char letter);
int32_t LetterNumberX(DicHandle* handle, unsigned char letter);
// Prints the letter table and every non-empty cell; to `out` when given and flag is 0, else
// to standard output. Returns 0.
int16_t PrintAllOffsets(DicHandle* handle, int16_t flag, FILE* out);

// In-memory index builders over `build_index` (n x (n+1) or n x (n+1)^2 cells). Cells outside
// the index, or of an alphabet without a layout, are not stored and read as 0.
void SetDataX2Mem(DicHandle* handle, int16_t i, int16_t j, uint32_t value);
void SetDataX3Mem(DicHandle* handle, int16_t i, int16_t j, int16_t k, uint32_t value);
void SetDataXMem(DicHandle* handle, int16_t i, int16_t j, int16_t k, uint32_t value);
uint32_t GetDataX2Mem(DicHandle* handle, int16_t i, int16_t j);
uint32_t GetDataX3Mem(DicHandle* handle, int16_t i, int16_t j, int16_t k);
uint32_t GetDataXMem(DicHandle* handle, int16_t i, int16_t j, int16_t k);

// Header tools. dic_open_file_header checks that the file opens and, with a buffer, reads and
// validates its header (sizes and magic text); `time` receives the file's modification time,
// or the header's time stamp when the file cannot be examined. Returns 0, 195 or 202.
uint16_t dic_open_file_header(const char* path, unsigned char* header, uint32_t* time);
// Rewrites the flag (when non-zero), description and tag of a dictionary's header.
uint16_t sl_word_set_dic_properties(const char* path, const char* description, const char* tag,
                                    int16_t flag, void* reserved);
void SetDicPw(void* reserved_words, void* reserved);
// The checksum of a 141-byte header: the sum of its bytes 0..138, modulo 65536.
uint16_t sl_dict_set_csd(unsigned char* header);
// 1 when the checksum at offset 139 matches the header's bytes, else 0.
int16_t sl_dict_chk_csd(const unsigned char* header);

}  // extern "C"
