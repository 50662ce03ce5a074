// Cyrillic-to-Latin transcription, look-alike letters and keyboard layouts.
#include <cstring>

#include "text/chrclass.h"
#include "text/translit.h"
#include "text/translit_tables.h"

namespace {

using sl::translit::LookAlike;

// Searches kTranscriptions row by row. A null result tells strlatx to drop the character. strlatx
// raises small Cyrillic letters before the lookup, so only capital rows are needed for letters.
const char* transcription_of(unsigned char c) {
  for (const auto& row : sl::translit::kTranscriptions)
    if (row.from == c) return row.to;
  return nullptr;
}

// Returns the first row whose Cyrillic byte is c, or null. The template takes the array size, so
// the small and capital tables share this search.
template <size_t N>
const LookAlike* find_cyrillic(const LookAlike (&table)[N], unsigned char c) {
  for (const auto& row : table)
    if (row.cyrillic == c) return &row;
  return nullptr;
}

template <size_t N>
const LookAlike* find_latin(const LookAlike (&table)[N], unsigned char c) {
  for (const auto& row : table)
    if (static_cast<unsigned char>(row.latin) == c) return &row;
  return nullptr;
}

// Walks text up to its NUL or the first stop character, replacing each byte by replace(byte).
template <typename Replace>
char* walk(char* text, char stop, Replace replace) {
  // A null text returns null without touching anything.
  if (text == nullptr) return nullptr;
  char* p = text;
  // A stop of '\0' means only the NUL ends the walk. Otherwise the stop character is left
  // unchanged, and the returned pointer points at it.
  for (; *p != '\0' && (stop == '\0' || *p != stop); ++p)
    *p = static_cast<char>(replace(static_cast<unsigned char>(*p)));
  return p;
}

// Each byte found in `from` becomes the byte at the same position of `to`.
char* swap_keys(char* text, const char* from, const char* to) {
  // walk never passes the NUL to this lambda, so strchr cannot match the key table's own
  // terminator. Both key tables have kKeyCount keys, so `at - from` is always a valid index into
  // `to`.
  return walk(text, '\0', [from, to](unsigned char c) {
    const char* at = std::strchr(from, static_cast<char>(c));
    return at == nullptr ? c : static_cast<unsigned char>(to[at - from]);
  });
}

}  // namespace

extern "C" {

char* strlatx(const char* src, char* dst, size_t dst_size) {
  if (dst == nullptr || dst_size == 0) return dst;
  char* out = dst;
  // room counts only visible bytes; the last byte of dst is kept for the NUL.
  size_t room = dst_size - 1;  // the NUL always fits
  for (const char* p = src == nullptr ? "" : src; *p != '\0'; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    // An ASCII letter is copied as itself. Other characters go through the table: for "Щи", Щ
    // gives "SC" and и is raised to И, giving "I", so the result is "SCI".
    char self[2] = {static_cast<char>(c), '\0'};
    const char* to = self;
    if (!_isalpha(c)) {
      if (isruoemlower(c)) c = toruoemupper(c);
      to = transcription_of(c);
      if (to == nullptr) continue;  // dropped
    }
    const size_t n = std::strlen(to);
    // The walk stops at the first transcription that does not fit, even if later ones are shorter.
    // With dst_size 3, "ЩЧ" gives "SC": room is 0 when "CH" comes.
    if (n > room) break;
    std::memcpy(out, to, n);
    out += n;
    room -= n;
  }
  *out = '\0';
  return out;
}

char* strlat(char* text, char stop) {
  return walk(text, stop, [](unsigned char c) {
    // The small or capital table is chosen by case. A letter missing from the chosen table, such
    // as т, stays Cyrillic.
    const LookAlike* row = isruoemlower(c) ? find_cyrillic(sl::translit::kSmallLookAlikes, c)
                                           : find_cyrillic(sl::translit::kCapitalLookAlikes, c);
    return row == nullptr ? c : static_cast<unsigned char>(row->latin);
  });
}

char* strrus(char* text, char stop) {
  return walk(text, stop, [](unsigned char c) {
    const LookAlike* row = nullptr;
    // A Latin letter with no look-alike keeps its byte. For example, 'n' becomes п and 'u' becomes
    // и.
    if (_islower(c)) row = find_latin(sl::translit::kSmallLookAlikes, c);
    if (_isupper(c)) row = find_latin(sl::translit::kCapitalLookAlikes, c);
    return row == nullptr ? c : row->cyrillic;
  });
}

char* strlatcase(char* text) {
  return swap_keys(text, sl::translit::kCyrillicKeys, sl::translit::kLatinKeys);
}

char* strruscase(char* text) {
  return swap_keys(text, sl::translit::kLatinKeys, sl::translit::kCyrillicKeys);
}

}  // extern "C"
