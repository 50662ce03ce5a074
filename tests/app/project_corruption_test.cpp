// Corrupt and truncated project files: every variant of a saved project, cut at every length or
// with single bytes changed, is either refused with its code (202 short or foreign, 205 another
// version) leaving the settings as they were, or loads into settings that the engine can work
// with: every text field ends within its field, the line table lays out, and the project saves
// and loads again to the same settings. The sanitizer build catches an overrun.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/project.h"
#include "app_fixture.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;
using sl::testing::ScratchFolder;
using sl::testing::StreamCapture;

constexpr std::size_t kHeader = 176;
constexpr std::size_t kBlockStart = kHeader + sl::kBodySettingsOffset;
constexpr std::size_t kBodyStart = kHeader;

// Settings bytes that a load sets itself rather than restoring them as saved: field 204, the
// pointer slots, field 274 and the log names (renamed after the project).
bool set_by_load(std::size_t i) {
  auto in = [&](std::size_t off, std::size_t width) { return i >= off && i < off + width; };
  return in(204, 2) || in(246, 8) || in(274, 4) || in(3931, 260) || in(4191, 260);
}

struct Variant {
  std::string what;
  int expected;  // the load's code; -1 when it depends on what the changed byte means
};

// The settings bytes worth changing: every byte of a number, and of a text field its first byte,
// the NUL that ends its text and its last byte; every 97th byte of the rest.
std::vector<bool> picked_settings_bytes(const unsigned char* block) {
  std::vector<bool> pick(sl::kSettingsSize, false);
  for (std::size_t i = 0; i < sl::kSettingsSize; i += 97) pick[i] = true;
  for (const sl::SettingsField& f : sl::kSettingsFields) {
    if (f.kind != sl::FieldKind::TEXT && f.kind != sl::FieldKind::DIR) {
      for (std::size_t k = 0; k < f.width; ++k) pick[f.offset + k] = true;
      continue;
    }
    const char* text = reinterpret_cast<const char*>(block + f.offset);
    pick[f.offset] = pick[f.offset + strnlen(text, f.width - 1)] = pick[f.offset + f.width - 1] =
        true;
  }
  return pick;
}

// Writes every variant of the saved project at `path` in turn and calls `visit` for each: cut at
// every length; every header byte, the body's fixed fields, the picked settings bytes and every
// byte of the texts behind the block set to 0x00, to 0xFF and inverted.
void for_each_variant(const std::string& good, const std::string& path,
                      const std::function<void(const Variant&)>& visit) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(good.data(), static_cast<std::streamsize>(good.size()));
  }
  const std::size_t size = good.size();
  const std::size_t least = kBlockStart + sl::kSettingsSize;  // header, fixed body fields, block
  // A change inside the dictionary list may leave a priority read half, which refuses the
  // project (202), or not.
  const std::size_t list_from = good.find("-C", least);
  const std::size_t list_to =
      list_from == std::string::npos ? list_from : good.find('\0', list_from);
  auto in_list = [&](std::size_t at) { return at > list_from && at <= list_to; };
  for (std::size_t at = size + 1; at-- > 0;) {
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(at)), 0);
    visit({"cut at " + std::to_string(at), at < least ? 202 : in_list(at) ? -1 : 0});
    if (testing::Test::HasFatalFailure()) return;
  }
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(good.data(), static_cast<std::streamsize>(good.size()));
  }

  std::vector<bool> pick(size, true);
  std::vector<bool> settings =
      picked_settings_bytes(reinterpret_cast<const unsigned char*>(good.data() + kBlockStart));
  for (std::size_t i = 0; i < sl::kSettingsSize; ++i) pick[kBlockStart + i] = settings[i];

  int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  for (std::size_t at = 0; at < size && !testing::Test::HasFatalFailure(); ++at) {
    if (!pick[at]) continue;
    const auto was = static_cast<unsigned char>(good[at]);
    int expected = at < sl::kProjectMagicLength                                             ? 202
                   : at == sl::kProjectVersionOffset || at == sl::kProjectVersionOffset + 1 ? 205
                   : in_list(at)                                                            ? -1
                                                                                            : 0;
    for (unsigned char now : {0x00, 0xFF, static_cast<int>(static_cast<unsigned char>(~was))}) {
      if (now == was) continue;
      ASSERT_EQ(pwrite(fd, &now, 1, static_cast<off_t>(at)), 1);
      visit({"byte " + std::to_string(at) + " was " + std::to_string(was) + " now " +
                 std::to_string(now),
             expected});
      ASSERT_EQ(pwrite(fd, &was, 1, static_cast<off_t>(at)), 1);
      if (testing::Test::HasFatalFailure()) break;
    }
  }
  close(fd);
}

// The first text or folder field whose text runs to the end of its field, or "".
std::string unterminated_text_field(const sl::SettingsBlock& s) {
  for (const sl::SettingsField& f : sl::kSettingsFields) {
    if (f.kind != sl::FieldKind::TEXT && f.kind != sl::FieldKind::DIR) continue;
    if (std::memchr(s.bytes + f.offset, 0, f.width) == nullptr) return f.name;
  }
  return "";
}

TEST(ProjectCorruption, EveryVariantIsRefusedWithItsCodeOrLoadsSoundSettings) {
  AppFolder folder;
  std::string good;
  {
    OpenedEngine a(folder, {"-R:77", "-SL", "med", "-CDEEN", "x.dic:2;y.dic", "-$.42"});
    ASSERT_TRUE(a.opened()) << a.messages;
    std::strcpy(a->m_szProjectTitle, "Corrupt me");
    a->SetSaveLine(1);
    a->m_nFilePosition = 1234;
    std::strcpy(a->m_pLineBuffer, "Der Hund schlaeft.\n");
    a->SetProjectName(folder.path("variant.pro").c_str());
    ASSERT_EQ(a->SaveProject(1, 0x12345678, folder.path("good.pro").c_str()), 0);
    good = ScratchFolder::read(folder.path("good.pro"));
  }
  ASSERT_GT(good.size(), kBlockStart + sl::kSettingsSize);

  OpenedEngine e(folder, {});
  ASSERT_TRUE(e.opened()) << e.messages;
  const std::string path = folder.path("variant.pro");
  const std::string again = folder.path("again.pro");
  e->SetProjectName(path.c_str());
  const sl::SettingsBlock start = *e->GetSettings();
  StreamCapture quiet(stderr);  // dictionaries named by changed lists are reported missing

  for_each_variant(good, path, [&](const Variant& v) {
    SCOPED_TRACE(v.what);
    *e->GetSettings() = start;
    e->RefreshPointers();
    e->m_nDicListCount = 0;
    const std::int16_t code = e->OpenProject(path.c_str());
    if (v.expected >= 0) {
      ASSERT_EQ(code, v.expected);
    }
    if (code != 0) {
      ASSERT_TRUE(code == 202 || code == 205) << code;
      ASSERT_EQ(e->m_nProjectError, code);
      ASSERT_EQ(std::memcmp(e->GetSettings()->bytes, start.bytes, sl::kSettingsSize), 0)
          << "a refused project changed the settings";
      return;
    }
    ASSERT_EQ(unterminated_text_field(*e->GetSettings()), "");
    ASSERT_TRUE(e->ResetText());
    // What was loaded saves and loads again to the same settings.
    const sl::SettingsBlock loaded = *e->GetSettings();
    ASSERT_EQ(e->SaveProject(1, 0, again.c_str()), 0);
    ASSERT_EQ(e->LoadProject(again.c_str()), 0);
    for (std::size_t i = 0; i < sl::kSettingsSize; ++i) {
      if (set_by_load(i)) continue;
      ASSERT_EQ(e->GetSettings()->bytes[i], loaded.bytes[i]) << "settings byte " << i;
    }
  });
}

}  // namespace
