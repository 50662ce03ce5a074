/*
 * Tests how the engine's settings block gets its defaults. The expected block is built from zero:
 * each table entry's bytes are written at its offset, and the values that start-up writes (host
 * kind, console names, folders and the clock) are added on top. That block is then compared byte
 * for byte with what an engine opened without switches holds. Further tests call SetDefaults and
 * RefreshPointers on an opened engine and check which fields are reset, which are kept, and where
 * the name pointers point.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <variant>

#include "app/engine.h"
#include "app_fixture.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;

// The defaults of the settings table, written out independently of the field list: offset and
// value of every field whose default is not zero. Bytes not named here must be zero.
struct Default {
  // Byte offset into the settings block.
  std::size_t offset;
  // The alternative held sets the width written: 2 or 4 little-endian bytes for the integers, 1
  // byte for uint8_t, the 4 raw bytes of a float, or a string's characters without its terminator.
  std::variant<std::int16_t, std::int32_t, std::uint8_t, float, const char*> value;
};
const Default kDefaults[] = {
    {166, "DEEN"},
    {550, "prefdeen.pre"},
    {810, "words.not"},
    {1850, std::uint8_t{'F'}},
    {3931, "unkndeen.unw"},
    {4191, "unknen.ung"},
    {4451, "changes.cha"},
    {4711, std::int16_t{1}},
    {4717, std::uint8_t{'A'}},
    {4718, std::int16_t{1}},
    {4738, std::int16_t{1}},
    {4744, std::int16_t{1}},
    {4746, std::int16_t{1}},
    {4750, std::int16_t{72}},
    {4752, std::int16_t{1}},
    {4762, std::int16_t{3072}},
    {4774, std::int16_t{1}},
    {4780, std::int16_t{1}},
    {4788, std::int16_t{20}},
    {4790, std::int16_t{3073}},
    {4796, "      "},
    {4812, std::int32_t{-1}},
    {4816, std::int32_t{-1}},
    {4836, std::int16_t{1}},
    {5414, std::int16_t{1}},
    {5416, "VN"},
    {5481, "all"},
    {5546, "{~"},
    {5549, "~}"},
    {5552, "{"},
    {5555, "}"},
    {5630, std::int16_t{1}},
    {5632, std::int16_t{1}},
    {5634, std::int16_t{1}},
    {5636, std::int16_t{1}},
    {5638, std::int16_t{1}},
    {5640, std::int16_t{1}},
    {5644, 0.1f},
    {5648, ".10"},
    {5741, std::int16_t{1}},
    {5745, std::int16_t{1}},
    {5747, std::int16_t{1}},
    {5749, std::int16_t{1}},
    {5751, "spell_de.cha"},
};

// Writes the low n bytes of v, lowest byte first. For example, v=72 and n=2 give 0x48 then 0x00,
// and int32 -1 cast to uint32 gives four 0xFF bytes.
void put_le(unsigned char* p, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Each variant holds one alternative, so exactly one branch writes.
void put_value(unsigned char* block, const Default& d) {
  unsigned char* p = block + d.offset;
  // No NUL is copied, so the string ends only because the block was zeroed beforehand.
  if (auto* s = std::get_if<const char*>(&d.value)) std::memcpy(p, *s, std::strlen(*s));
  if (auto* v = std::get_if<std::int16_t>(&d.value)) put_le(p, static_cast<std::uint16_t>(*v), 2);
  if (auto* v = std::get_if<std::int32_t>(&d.value)) put_le(p, static_cast<std::uint32_t>(*v), 4);
  if (auto* v = std::get_if<std::uint8_t>(&d.value)) p[0] = *v;
  if (auto* v = std::get_if<float>(&d.value)) {
    std::uint32_t bits;
    std::memcpy(&bits, v, 4);
    put_le(p, bits, 4);
  }
}

// Copies the text without its NUL; the zeroed block terminates it.
void put_text(unsigned char* block, std::size_t offset, const std::string& text) {
  std::memcpy(block + offset, text.c_str(), text.size());
}

TEST(SettingsDefaults, OpenWithoutSwitchesLeavesExactlyTheDefaults) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened()) << engine.messages;

  // Zero-initialised, because every byte that no entry names must stay zero.
  unsigned char want[sl::kSettingsSize] = {};
  for (const auto& d : kDefaults) put_value(want, d);
  // Written by start-up: host kind, the console names, the folders and the clock.
  put_le(want + 192, 2, 2);
  put_text(want, 1851, "CON");
  put_text(want, 2111, "CON");
  char cwd[512];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The start folder with a trailing slash, which is expected at both offsets 3411 and 3671.
  const std::string start = std::string(cwd) + "/";
  put_text(want, 2371, folder.path("common.pro"));
  put_text(want, 2631, folder.dir().folder());
  put_text(want, 2891, folder.dir().folder());
  put_text(want, 3151, folder.path("zorvieng.hlp"));
  put_text(want, 3411, start);
  put_text(want, 3671, start);
  put_text(want, 5736, "DEEN");
  std::memcpy(want + 5606, engine->GetSettings()->bytes + 5606, 8);  // reset and sentence times

  const unsigned char* got = engine->GetSettings()->bytes;
  // Compares one byte at a time so that a failure names the first differing offset.
  for (std::size_t i = 0; i < sl::kSettingsSize; ++i)
    ASSERT_EQ(got[i], want[i]) << "settings byte " << i;
  EXPECT_NE(engine->GetResetTime(), 0u);
}

TEST(SettingsDefaults, SetDefaultsKeepsAGivenPairAndFillsAnEmptyOne) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened());
  engine->GetSettings()->SetLanguagePair("ENRU");
  engine->SetDefaults();
  EXPECT_STREQ(engine->GetLanguagePair(), "ENRU");
  EXPECT_STREQ(engine->GetTextLanguage(), "ENRU");
  // An empty pair is not kept: SetDefaults replaces it with the default "DEEN".
  engine->GetSettings()->SetLanguagePair("");
  engine->SetDefaults();
  EXPECT_STREQ(engine->GetLanguagePair(), "DEEN");
}

TEST(SettingsDefaults, DefaultsResetSwitchedFieldsButNotStartUpWords) {
  AppFolder folder;
  OpenedEngine engine(folder, {"-R:100", "-Q", "-SL", "med"});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_EQ(engine->GetLineWidth(), 100);
  engine->SetDefaults();
  // 72 is the default at offset 4750, so the width of 100 set by the switch is undone.
  EXPECT_EQ(engine->GetLineWidth(), 72);
  EXPECT_EQ(engine->GetQuiet(), 0);
  EXPECT_STREQ(engine->GetSettings()->GetSubjectList1(), "");
  // Host kind and the log name are written at start-up and survive SetDefaults.
  EXPECT_EQ(engine->GetHostKind(), 2);
  EXPECT_STREQ(engine->GetLog1Name(), "unkndeen.unw");
}

TEST(SettingsDefaults, RefreshPointersPointsIntoTheBlockAndRestoresLogNames) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened());
  engine->SetLog1Name("x.unw");
  // RefreshPointers puts the log name back to the block's default, so the earlier SetLog1Name does
  // not survive.
  engine->RefreshPointers();
  EXPECT_STREQ(engine->GetLog1Name(), "unkndeen.unw");
  auto* block = reinterpret_cast<char*>(engine->GetSettings()->bytes);
  // Compares addresses, so each pointer must point into the live block rather than at a copy of
  // it.
  EXPECT_EQ(engine->m_pWordList1Name, block + 810);
  EXPECT_EQ(engine->m_pPrefixListName, block + 550);
  EXPECT_EQ(engine->m_pUserDicName, block + 290);
  EXPECT_EQ(engine->m_pSubjectList1, block + 4838);
  EXPECT_EQ(engine->m_pSubjectList2, block + 5126);
  EXPECT_EQ(engine->GetInputNamePtr(), block + 1851);
  EXPECT_EQ(engine->GetOutputNamePtr(), block + 2111);
}

}  // namespace
