// Project files: the settings block, the dictionary list and optionally the place reached in the
// input, saved whole. The members are declared with CEngine (engine.h).
//
// File layout (integers little-endian):
//   header, 176 bytes:
//     0   20  magic "SL Project 2.50 " and four NULs
//     20  30  title (NUL-terminated)
//     50  30  Russian title (code page 866)
//     80  1   0x1A
//     81  1   save kind
//     82  2   version 0x0250
//     84  4   save word
//     88  81  banner text (NUL-terminated, zero-filled behind it)
//     169 1   NUL
//     170 4   file length (0 until the file is complete)
//     174 2   checksum: sum of bytes 0-169 modulo 65536
//   body:
//     0   2   body mark 0xCACE
//     2   2   text length: bytes of the texts behind the block, their NULs included
//     4   4   input position when the current line is saved, else 0
//     8   6271 settings block (pointer slots 246 and 250 stored as 0)
//     6279 n  dictionary list text (NUL-terminated switch text "\n-C<pair> <path>:<n>;...")
//     ...  m  current line (NUL-terminated), only when saved
//     ...  2  zero
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/settings.h"

namespace sl {

inline constexpr char kProjectMagic[] = "SL Project 2.50 ";  // 16 characters
inline constexpr std::size_t kProjectMagicLength = 16;
inline constexpr std::uint16_t kProjectVersion = 0x0250;
inline constexpr std::uint16_t kProjectBodyMark = 0xCACE;
inline constexpr std::size_t kProjectTitleOffset = 20;
inline constexpr std::size_t kProjectTitleRuOffset = 50;
inline constexpr std::size_t kProjectTitleField = 30;
inline constexpr std::size_t kProjectEofOffset = 80;
inline constexpr std::size_t kProjectKindOffset = 81;
inline constexpr std::size_t kProjectVersionOffset = 82;
inline constexpr std::size_t kProjectWordOffset = 84;
inline constexpr std::size_t kProjectBannerOffset = 88;
inline constexpr std::size_t kProjectBannerField = 81;
inline constexpr std::size_t kProjectLengthOffset = 170;
inline constexpr std::size_t kProjectChecksumOffset = 174;
inline constexpr std::size_t kProjectChecksummed = 170;  // bytes 0-169
inline constexpr std::size_t kBodyTextLengthOffset = 2;
inline constexpr std::size_t kBodyPositionOffset = 4;
inline constexpr std::size_t kBodySettingsOffset = 8;
inline constexpr std::size_t kBodyFixedSize = kBodySettingsOffset + kSettingsSize + 2;  // 6281
// The banner text a project carries (eight leading blanks, 60 characters in all).
inline constexpr char kProjectBanner[] =
    "        MERVADON \nType/paste a few sentences and press Enter";
static_assert(sizeof(kProjectBanner) - 1 == 60);

// True when the text after the path's last '.' is "PRO" in any case.
bool is_project_path(const char* path);

// The settings block stored at `bytes` (kSettingsSize of them), with every text field ended
// inside its width: a text saved without its NUL must not run into the next field.
SettingsBlock read_stored_settings(const unsigned char* bytes);

// Save kind and word of the first project loaded (while the stored word is 0), and the banner
// text it carried (empty when none); the banner printer reads them.
extern std::uint8_t g_project_save_kind;
extern std::uint32_t g_project_save_word;
extern char g_project_banner[kProjectBannerField];

}  // namespace sl
