// Header, index geometry and the checks made when a dictionary is opened.
#include <cstring>

#include "dict_fixture.h"
#include "text/sl_misc.h"

using namespace dict_test;
using namespace sl::dict;

namespace {

const std::vector<std::string> kSmall = {"cat*n cat", "catalog*n catalog", "cat food*n food",
                                         "dog*n dog", "zebra*n zebra"};

// sl_dict_set_csd returns the byte sum of the header, yet the header still fails sl_dict_chk_csd
// until the test itself stores that sum, as 16-bit little-endian, at kChecksumOffset.
TEST(DictFormat, ChecksumOfMagicOnlyHeaderIsSumOfMagic) {
  unsigned char header[kHeaderSize] = {};
  std::memcpy(header, kMagic, kMagicLength);
  unsigned sum = 0;
  // The cast makes bytes above 0x7F add as 128..255 rather than as negative values.
  for (size_t i = 0; i < kMagicLength; ++i) sum += static_cast<unsigned char>(kMagic[i]);
  EXPECT_EQ(sl_dict_set_csd(header), sum);
  EXPECT_EQ(sl_dict_chk_csd(header), 0);
  write_u16le(header + kChecksumOffset, static_cast<uint16_t>(sum));
  EXPECT_EQ(sl_dict_chk_csd(header), 1);
  // Flipping the low bit of the byte just below the checksum field breaks the check again, so that
  // byte is part of the summed range.
  header[kChecksumOffset - 1] ^= 1;
  EXPECT_EQ(sl_dict_chk_csd(header), 0);
}

TEST(DictFormat, MagicHasItsFixedWords) {
  std::string magic = kMagic;
  EXPECT_EQ(magic.substr(2, 17), " Dictionary 2.10 ");
  EXPECT_EQ(magic.substr(38), " Dic. ");
}

// The index that the builder writes has the documented size, and the letter table follows it
// from version 2.11 on.
TEST(DictFormat, IndexSizesByAlphabetDepthAndVersion) {
  // Each case holds the letter count, the index depth, a -v option in hex or dotted form, the
  // expected index size in bytes, and whether a letter table follows the index.
  struct Case {
    int alphabet, depth;
    const char* version;
    uint32_t index_bytes;
    bool letter_table;
  };
  // Each index cell is 4 bytes, and every row has one column more than the alphabet: 26 letters at
  // depth 2 give 26*27*4 = 2808, and at depth 3 they give 26*27*27*4 = 75816. Versions 0x0210 and
  // 2.10 add no letter table; 0x0211 and 2.11 add one.
  const Case cases[] = {
      {26, 2, "0x0210", 2808, false}, {26, 3, "0x0211", 75816, true},
      {32, 2, "0x0211", 4224, true},  {32, 3, "2.10", 139392, false},
      {43, 2, "2.11", 7568, true},    {43, 3, "0x0211", 332992, true},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alphabet << "/" << c.depth << "/" << c.version);
    std::string opts = "-l XX -a " + std::to_string(c.alphabet) + " -d " + std::to_string(c.depth) +
                       " -v " + c.version;
    // The only headword is the alphabet's first letter, so the file holds one entry, and it lies
    // in row 0.
    std::string first(1, static_cast<char>(alphabet_letter(static_cast<int16_t>(c.alphabet), 0)));
    std::string path = build_dic(dir, "f.dic", {first + "*x"}, opts);
    Bytes b = read_bytes(path);
    DicHeader h;
    decode_header(b.data(), &h);
    // The letter table takes 8 bytes per letter, so 26 letters add 208 bytes.
    uint32_t tail = c.letter_table ? static_cast<uint32_t>(c.alphabet) * 8 : 0;
    // The file is the header and text up to index_offset, then the index, then the optional table,
    // and nothing else.
    EXPECT_EQ(b.size(), h.index_offset + c.index_bytes + tail);
    EXPECT_EQ(h.minimum_size, b.size());
    EXPECT_EQ(h.text_offset, kHeaderSize);
    EXPECT_EQ(sl_dict_chk_csd(b.data()), 1);
    DicHandle* d = dicopen(path.c_str(), 0);
    ASSERT_NE(d, nullptr) << sl_dict_dic_errno();
    EXPECT_EQ(d->letters != nullptr, c.letter_table);
    EXPECT_EQ(LetterNumberX(d, 0), 1);  // the entry count, with or without a letter table
    // 141 is where the only line starts, at text_offset just behind the header; without a letter
    // table the accessor answers -1.
    EXPECT_EQ(LetterOffsetX(d, static_cast<unsigned char>(first[0])), c.letter_table ? 141 : -1);
    dicclose(d);
  }
}

// The builder's -l, -k, -d and -a options land in header fields that dicopen copies into the
// handle.
TEST(DictFormat, HeaderFieldsFromBuilderOptions) {
  TempDir dir;
  std::string path = build_dic(dir, "c.dic", kSmall, "-l ENRU -k C -d 3 -a 26");
  unsigned char header[kHeaderSize];
  uint32_t time = 0;
  // The call returns 0 on success and fills both the raw header and the file's time stamp.
  ASSERT_EQ(dic_open_file_header(path.c_str(), header, &time), 0);
  EXPECT_NE(time, 0u);
  DicHandle* d = dicopen(path.c_str(), 0);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->language, "ENRU");
  EXPECT_STREQ(d->kind, "C");
  EXPECT_EQ(d->depth, 3);
  EXPECT_EQ(d->alphabet, 26);
  EXPECT_EQ(d->entry_count, kSmall.size());
  EXPECT_EQ(d->text_offset, kHeaderSize);
  dicclose(d);
}

// One header or index corruption and what opening the file, and checking its header, say.
struct Corruption {
  // A label that SCOPED_TRACE prints, so a failure names the case.
  const char* name;
  // Receives the decoded header of the good file, so offsets such as index_offset refer to the
  // unchanged layout.
  void (*apply)(Bytes& b, const DicHeader& h);
  uint16_t open_code;    // dicopen's error code, 0 when it opens
  uint16_t header_code;  // dic_open_file_header's result
};

// dic_open_file_header checks less than dicopen: bad text offsets, index cells and alphabets pass
// it (code 0) but fail the open, a changed magic fails only the header check, and a wrong checksum
// passes both.
const Corruption kCorruptions[] = {
    {"empty file", [](Bytes& b, const DicHeader&) { b.clear(); }, 202, 202},
    {"header cut at 140", [](Bytes& b, const DicHeader&) { b.resize(140); }, 202, 202},
    {"index offset 1", [](Bytes& b, const DicHeader&) { set_u32(b, kIndexOffsetOffset, 1); }, 202,
     202},
    {"index offset 140", [](Bytes& b, const DicHeader&) { set_u32(b, kIndexOffsetOffset, 140); },
     202, 202},
    // An index offset of 0 passes the size rules, but leaves no text region to look up.
    {"index offset 0", [](Bytes& b, const DicHeader&) { set_u32(b, kIndexOffsetOffset, 0); }, 202,
     0},
    {"index offset past the end",
     [](Bytes& b, const DicHeader&) {
       // One byte past the end, so the index cannot start inside the file.
       set_u32(b, kIndexOffsetOffset, static_cast<uint32_t>(b.size() + 1));
     },
     202, 202},
    {"minimum size past the end",
     [](Bytes& b, const DicHeader&) {
       set_u32(b, kMinimumSizeOffset, static_cast<uint32_t>(b.size() + 1));
     },
     202, 202},
    {"index cut short",
     [](Bytes& b, const DicHeader& h) {
       // Clearing the minimum size keeps the size rule from refusing the file first, so the short
       // index itself must be caught.
       set_u32(b, kMinimumSizeOffset, 0);
       // Keeps 100 bytes of index, far fewer than the 2808 that a 26-letter, depth-2 index needs.
       b.resize(h.index_offset + 100);
     },
     202, 0},
    {"text offset inside the header",
     [](Bytes& b, const DicHeader&) { set_u32(b, kTextOffsetOffset, 140); }, 202, 0},
    {"text offset behind the index",
     [](Bytes& b, const DicHeader& h) { set_u32(b, kTextOffsetOffset, h.index_offset + 1); }, 202,
     0},
    {"alphabet 30", [](Bytes& b, const DicHeader&) { set_u16(b, kAlphabetOffset, 30); }, 202, 0},
    {"index cell behind the text",
     [](Bytes& b, const DicHeader& h) { set_u32(b, h.index_offset + 4 * 2, h.index_offset); }, 202,
     0},
    {"index cell inside the header",
     [](Bytes& b, const DicHeader& h) { set_u32(b, h.index_offset + 4 * 2, 100); }, 202, 0},
    {"magic changed", [](Bytes& b, const DicHeader&) { b[0] = 'X'; }, 0, 202},
    {"checksum wrong", [](Bytes& b, const DicHeader&) { b[kChecksumOffset] ^= 0xFF; }, 0, 0},
    {"letter table cut",
     [](Bytes& b, const DicHeader&) {
       // As with the cut index, the minimum size is cleared; dropping the last 4 bytes still lets
       // both calls succeed.
       set_u32(b, kMinimumSizeOffset, 0);
       b.resize(b.size() - 4);
     },
     0, 0},
};

TEST(DictFormat, CorruptHeadersAreRefusedWithTheirCode) {
  TempDir dir;
  // The good file is built and decoded only once; each case then changes a fresh copy of its
  // bytes.
  std::string good = build_dic(dir, "good.dic", kSmall, "-a 26 -d 2");
  Bytes original = read_bytes(good);
  DicHeader h;
  decode_header(original.data(), &h);
  for (const Corruption& c : kCorruptions) {
    SCOPED_TRACE(c.name);
    // The copy keeps corruptions from piling up from one case to the next.
    Bytes b = original;
    c.apply(b, h);
    std::string path = dir.file("bad.dic");
    write_bytes(path, b);
    DicHandle* d = dicopen(path.c_str(), 0);
    // The error code is read even when the open succeeds; the expected 0 then shows that success
    // leaves the code at 0.
    EXPECT_EQ(sl_dict_dic_errno(), c.open_code);
    EXPECT_EQ(d != nullptr, c.open_code == 0);
    if (d != nullptr) {
      // A file that opens despite a changed magic or checksum must still answer lookups.
      EXPECT_STREQ(dicfind(d, "dog", 0), "dog*n dog");
    }
    // dicclose is also called with the null handle from a failed open.
    dicclose(d);
    unsigned char header[kHeaderSize];
    EXPECT_EQ(dic_open_file_header(path.c_str(), header, nullptr), c.header_code);
  }
}

// A missing file gives 195 from both dicopen and dic_open_file_header. The lower-level
// sl_dict_errno is set as well, and the header function accepts null for both out parameters.
TEST(DictFormat, MissingFileIsAnOpenError) {
  TempDir dir;
  EXPECT_EQ(dicopen(dir.file("none.dic").c_str(), 1), nullptr);
  EXPECT_EQ(sl_dict_dic_errno(), 195);
  EXPECT_NE(sl_dict_errno(), 0);
  EXPECT_EQ(dic_open_file_header(dir.file("none.dic").c_str(), nullptr, nullptr), 195);
  std::string path = build_dic(dir, "ok.dic", kSmall);
  EXPECT_EQ(dic_open_file_header(path.c_str(), nullptr, nullptr), 0);
}

TEST(DictFormat, DepthOtherThanThreeIsTwoLetterIndex) {
  TempDir dir;
  std::string path = build_dic(dir, "d2.dic", kSmall, "-d 2");
  // A depth field of 0, 2, 7 or 0xFFFF is read as a two-letter index, so the file built with -d 2
  // still answers.
  for (uint16_t depth : {0, 2, 7, 0xFFFF}) {
    SCOPED_TRACE(depth);
    Bytes b = read_bytes(path);
    set_u16(b, kDepthOffset, depth);
    write_bytes(dir.file("depth.dic"), b);
    DicHandle* d = dicopen(dir.file("depth.dic").c_str(), 0);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(dicfind(d, "catalog", 0), "catalog*n catalog");
    dicclose(d);
  }
}

TEST(DictFormat, LanguageFieldWithoutNulIsCut) {
  TempDir dir;
  Bytes b = read_bytes(build_dic(dir, "l.dic", kSmall, "-l ENRU"));
  // Byte 4 of the language field would otherwise end the name; overwriting it with 'X' shows that
  // dicopen still copies only four characters.
  b[kLanguageOffset + 4] = 'X';
  write_bytes(dir.file("l.dic"), b);
  DicHandle* d = dicopen(dir.file("l.dic").c_str(), 0);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->language, "ENRU");
  dicclose(d);
}

// Mode 6 holds a text in memory when the index offset lies less than 65533 bytes above the
// header; mode 1 falls back to file mode for a larger text.
TEST(DictFormat, ModeSixAndMemoryLimit) {
  struct Case {
    uint32_t text_bytes;
    int16_t asked;
    uint8_t mode;
  };
  // Asking for mode 6 holds 65532 bytes of text in memory (mode 1) but gives mode 2 at 65533.
  // Asking for mode 1 at 65533 falls back to mode 0, and asking for 0 stays 0.
  const Case cases[] = {{65532, 6, 1}, {65533, 6, 2}, {65532, 1, 1}, {65533, 1, 0}, {100, 0, 0}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text_bytes << " mode " << c.asked);
    // Lines "a00000*xxx..." whose lengths add up to exactly text_bytes.
    std::vector<std::string> lines;
    for (uint32_t left = c.text_bytes; left > 0;) {
      // Lines are 301 bytes while at least 602 remain, then the rest is split in two or taken
      // whole. For example, 65532 gives 216 lines of 301 bytes, then 258 and 258.
      uint32_t take = left >= 602 ? 301 : left > 336 ? left / 2 : left;  // LF included
      char head[16];
      // A five-digit running number keeps the headwords unique and in ascending order.
      std::snprintf(head, sizeof head, "a%05zu*", lines.size());
      std::string line = head;
      // take - 1 characters plus the LF that the builder adds make exactly take bytes.
      line.resize(take - 1, 'x');
      lines.push_back(line);
      left -= take;
    }
    std::string path = build_dic(dir, "m.dic", lines);
    DicHandle* d = dicopen(path.c_str(), c.asked);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->index_offset - d->text_offset, c.text_bytes);
    EXPECT_EQ(d->mode, c.mode);
    EXPECT_EQ(d->in_memory, c.mode == 1);
    EXPECT_EQ(d->index == nullptr, c.mode == 1);  // a freed index leaves no pointer behind
    EXPECT_EQ(str(dicfind(d, "a00000", 1)).substr(0, 7), "a00000*");
    dicclose(d);
  }
}

// The nth allocation fails for n = 1, 2, ... until n passes the number that dicopen makes; only
// then does the open succeed and the loop break.
TEST(DictFormat, FailedAllocationsInOpenLeaveNothing) {
  TempDir dir;
  std::string path = build_dic(dir, "m.dic", kSmall, "-d 3");
  for (int16_t mode : {0, 1}) {
    for (long nth = 1;; ++nth) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " allocation " << nth);
      sl::set_failing_allocation(nth);
      DicHandle* d = dicopen(path.c_str(), mode);
      // Failures are switched off at once, so the checks that follow can allocate.
      sl::set_failing_allocation(0);
      if (d != nullptr) {
        EXPECT_STREQ(dicfind(d, "cat", 0), "cat*n cat");
        dicclose(d);
        break;
      }
      // A missing letter table is no failure; everything else is.
      EXPECT_EQ(sl_dict_dic_errno(), 196);
    }
  }
}

TEST(DictFormat, PropertiesRewriteTagDescriptionAndFlag) {
  TempDir dir;
  std::string path = build_dic(dir, "p.dic", kSmall);
  // The description is cut to its 40-byte field, the tag to its 8 bytes, and the flag 0x1207 keeps
  // only its low byte 0x07; the checksum is recomputed, so the header still passes the check.
  ASSERT_EQ(sl_word_set_dic_properties(path.c_str(), "A description longer than forty characters!",
                                       "TAGTAGTAGTAG", 0x1207, nullptr),
            0);
  unsigned char header[kHeaderSize];
  ASSERT_EQ(dic_open_file_header(path.c_str(), header, nullptr), 0);
  DicHeader h;
  decode_header(header, &h);
  EXPECT_EQ(std::string(h.description, kDescriptionSize),
            "A description longer than forty characte");
  EXPECT_EQ(std::string(h.tag, kTagSize), "TAGTAGTA");
  EXPECT_EQ(h.flag, 0x07);
  EXPECT_EQ(sl_dict_chk_csd(header), 1);
  // A zero flag and null texts change nothing.
  ASSERT_EQ(sl_word_set_dic_properties(path.c_str(), nullptr, "t", 0, nullptr), 0);
  ASSERT_EQ(dic_open_file_header(path.c_str(), header, nullptr), 0);
  decode_header(header, &h);
  EXPECT_EQ(h.flag, 0x07);
  // A tag shorter than the field replaces the whole old tag and is padded with zero bytes.
  EXPECT_EQ(std::string(h.tag, kTagSize), std::string("t\0\0\0\0\0\0\0", 8));
  EXPECT_EQ(h.description[0], 'A');
  // A missing file gives the same 195 as dicopen.
  EXPECT_EQ(sl_word_set_dic_properties(dir.file("none.dic").c_str(), "d", nullptr, 0, nullptr),
            195);
}

}  // namespace
