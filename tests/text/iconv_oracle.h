// The C library's own character-set converter, used as an independent oracle for the code pages.
#pragma once

#include <iconv.h>

#include <optional>
#include <string>

namespace sl::test {

// Converts `in` from one character set to another; nullopt when the converter is missing or
// some character has no form in the target.
inline std::optional<std::string> iconv_convert(const char* from, const char* to,
                                                const std::string& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string input = in;
  std::string out(in.size() * 4 + 8, '\0');
  char* inp = input.data();
  size_t inleft = input.size();
  char* outp = out.data();
  size_t outleft = out.size();
  const size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || inleft != 0) return std::nullopt;
  out.resize(out.size() - outleft);
  return out;
}

// UTF-8 form of a Unicode code point.
inline std::string utf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// The single byte that stands for code point cp in code page cp_name; nullopt when it has none.
inline std::optional<unsigned char> encode(const char* cp_name, char32_t cp) {
  const auto out = iconv_convert("UTF-8", cp_name, utf8(cp));
  if (!out || out->size() != 1) return std::nullopt;
  return static_cast<unsigned char>((*out)[0]);
}

// The code point a byte of code page cp_name stands for; nullopt when it stands for none.
inline std::optional<char32_t> decode(const char* cp_name, unsigned char byte) {
  const auto out = iconv_convert(cp_name, "UTF-32LE", std::string(1, static_cast<char>(byte)));
  if (!out || out->size() != 4) return std::nullopt;
  const auto b = [&](int i) {
    return static_cast<char32_t>(static_cast<unsigned char>((*out)[i]));
  };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

}  // namespace sl::test

namespace sl::test {

// A text of Unicode letters in a single-byte code page; every letter must exist there.
inline std::string encode_text(const char* cp_name, const std::u32string& letters) {
  std::string out;
  for (char32_t letter : letters) {
    const auto byte = encode(cp_name, letter);
    if (!byte) return "<no form in " + std::string(cp_name) + ">";
    out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace sl::test
