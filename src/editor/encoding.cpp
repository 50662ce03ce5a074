// UTF-8 checks and the Windows Latin conversions.
#include "editor/encoding.h"

#include "editor/windows_latin_table.h"

namespace tessaly {
namespace {

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Bytes 0x80 to 0x9F are looked up in the 32-entry table at b - 0x80. Every other byte stands for
// the code point of the same number.
char32_t windows_latin_char(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? kWindowsLatinHigh[b - 0x80] : b;
}

// Decodes the character at bytes[i] and advances i; -1 for a malformed sequence (i unchanged).
long decode_utf8(std::string_view bytes, std::size_t& i) {
  unsigned char b = static_cast<unsigned char>(bytes[i]);
  int extra;
  char32_t c, least;
  if (b < 0x80) {
    ++i;
    return b;
  } else if (b >= 0xC2 && b <= 0xDF) {
    // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
    extra = 1, c = b & 0x1F, least = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    extra = 2, c = b & 0x0F, least = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    extra = 3, c = b & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  // The lead byte needs `extra` more bytes after it. For example, a three-byte lead at the last
  // two positions leaves size - i == 2, so it returns -1.
  if (bytes.size() - i <= static_cast<std::size_t>(extra)) return -1;
  for (int k = 1; k <= extra; ++k) {
    unsigned char t = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
    if ((t & 0xC0) != 0x80) return -1;
    c = (c << 6) | (t & 0x3F);
  }
  // Overlong forms are rejected. For example, E0 80 80 decodes to 0, which is below least 0x800.
  // Values above U+10FFFF and surrogates are rejected too.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  i += static_cast<std::size_t>(extra) + 1;
  return static_cast<long>(c);
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (decode_utf8(bytes, i) < 0) return false;
  }
  return true;
}

std::string windows_latin_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char b : bytes) append_utf8(out, windows_latin_char(static_cast<unsigned char>(b)));
  return out;
}

std::string utf8_or_windows_latin(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t start = i;
    if (decode_utf8(bytes, i) >= 0) {
      out.append(bytes.substr(start, i - start));
    } else {
      append_utf8(out, windows_latin_char(static_cast<unsigned char>(bytes[i])));
      ++i;
    }
  }
  return out;
}

bool utf8_to_windows_latin(std::string_view utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    long c = decode_utf8(utf8, i);
    if (c < 0) return false;
    int byte = -1;
    // Code points 0x80 to 0x9F are not copied straight across. They count only when the table maps
    // some byte to them.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      byte = static_cast<int>(c);
    } else {
      // All 32 entries are scanned, so if a code point appears twice, the highest byte wins.
      for (int k = 0; k < 32; ++k) {
        if (kWindowsLatinHigh[k] == static_cast<char32_t>(c)) byte = 0x80 + k;
      }
    }
    if (byte < 0) return false;
    out += static_cast<char>(byte);
  }
  return true;
}

Encoding detect_encoding(std::string_view bytes) {
  return is_valid_utf8(bytes) ? Encoding::kUtf8 : Encoding::kWindowsLatin;
}

}  // namespace tessaly
