/*
 * Check the settings block layout. Its fields and documented reserved stretches must cover every
 * byte without overlap, and the offsets other parts use by number must stay fixed. Numbers must be
 * stored little-endian at their offsets, and text and folder setters must refuse values that would
 * not fit with their NUL.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/engine.h"
#include "app/settings.h"

namespace {

using sl::SettingsBlock;

// Reserved stretches of the block as the layout documents them; everything else must be a field.
struct Stretch {
  std::size_t offset, width;
};
constexpr Stretch kReserved[] = {{0, 162}, {186, 2}, {200, 2},   {220, 26},
                                 {254, 4}, {278, 2}, {1330, 520}};

// Bytes are marked 'r' for reserved and 'f' for fields. A field landing on a marked byte is an
// overlap, and any '.' left after both passes is a byte nobody owns.
TEST(SettingsBlock, FieldsAndReservedStretchesTileTheBlock) {
  std::string owner(sl::kSettingsSize, '.');
  for (const auto& r : kReserved)
    for (std::size_t i = 0; i < r.width; ++i) owner[r.offset + i] = 'r';
  for (const auto& f : sl::kSettingsFields)
    for (std::size_t i = 0; i < f.width; ++i) {
      ASSERT_EQ(owner[f.offset + i], '.') << f.name << " overlaps at " << f.offset + i;
      owner[f.offset + i] = 'f';
    }
  EXPECT_EQ(owner.find('.'), std::string::npos) << "unowned byte at " << owner.find('.');
}

TEST(SettingsBlock, OffsetsOfFieldsOtherPartsNameByNumber) {
  EXPECT_EQ(SettingsBlock::kLanguagePairOffset, 166u);
  EXPECT_EQ(SettingsBlock::kInputNameOffset, 1851u);
  EXPECT_EQ(SettingsBlock::kSkipParserOffset, 4778u);
  EXPECT_EQ(SettingsBlock::kAltMarksOffset, 4746u);
  EXPECT_EQ(SettingsBlock::kSelectionOffset, 5481u);
  EXPECT_EQ(SettingsBlock::kAuxCountOffset, 5728u);
  // The last field ends at 6271, where the block ends.
  EXPECT_EQ(SettingsBlock::kSpellList2NameOffset + SettingsBlock::kSpellList2NameSize, 6271u);
}

TEST(SettingsBlock, NumbersAreLittleEndianAtTheirOffsets) {
  SettingsBlock b;
  b.Clear();
  b.SetLineWidth(0x1234);
  EXPECT_EQ(b.bytes[4750], 0x34);
  EXPECT_EQ(b.bytes[4751], 0x12);
  b.SetStartOffset(-1);
  // -1 in a four-byte signed field has all bits set, so each byte is 0xFF.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.bytes[4812 + i], 0xFF);
  b.SetLineCount(0x01020304u);
  EXPECT_EQ(b.bytes[5578], 0x04);
  EXPECT_EQ(b.bytes[5581], 0x01);
  b.SetChargePerWord(0.1f);
  EXPECT_FLOAT_EQ(b.GetChargePerWord(), 0.1f);
  b.SetElapsedTime(2.5);
  EXPECT_DOUBLE_EQ(b.GetElapsedTime(), 2.5);
  EXPECT_EQ(b.bytes[5622 + 7], 0x40);  // 2.5 = 0x4004000000000000
}

TEST(SettingsBlock, TextSettersRefuseWhatDoesNotFit) {
  SettingsBlock b;
  b.Clear();
  EXPECT_TRUE(b.SetMarkOpen2("<<"));
  EXPECT_FALSE(b.SetMarkOpen2("<<<"));
  EXPECT_STREQ(b.GetMarkOpen2(), "<<");
  EXPECT_EQ(b.bytes[5549], 0);  // the neighbour is untouched
  std::string longest(259, 'a');
  EXPECT_TRUE(b.SetInputName(longest.c_str()));
  EXPECT_FALSE(b.SetInputName((longest + "a").c_str()));
  EXPECT_EQ(std::string(b.GetInputName()), longest);
}

// Folder setters add a separator when one is missing and keep one already there, whether '/' or
// '\'; an empty folder stays empty. A refused set returns null and keeps the earlier value.
TEST(SettingsBlock, FolderSettersEndInASeparatorWithinTheField) {
  struct Case {
    std::string in;
    const char* want;  // null: refused
  };
  const std::string fits(258, 'd');
  const Case cases[] = {
      {"/tmp/x", "/tmp/x/"},
      {"/tmp/x/", "/tmp/x/"},
      {"c:\\dir\\", "c:\\dir\\"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SettingsBlock b;
    b.Clear();
    ASSERT_NE(b.SetDictionaryDir(c.in.c_str()), nullptr) << c.in;
    EXPECT_STREQ(b.GetDictionaryDir(), c.want) << c.in;
  }
  SettingsBlock b;
  b.Clear();
  EXPECT_NE(b.SetTempDir(fits.c_str()), nullptr);  // 258 + '/' + NUL = 260
  EXPECT_EQ(std::strlen(b.GetTempDir()), 259u);
  EXPECT_EQ(b.SetTempDir((fits + "d").c_str()), nullptr);  // 259 + '/' would need 261
  EXPECT_EQ(std::strlen(b.GetTempDir()), 259u);
}

}  // namespace
