// A set of class codes, one bit per byte value.
#pragma once

#include <bit>
#include <cstdint>

namespace sl::parser {

struct CodeMask {
  uint64_t bits[4] = {};

  constexpr CodeMask() = default;
  // The codes of a text (its NUL is none).
  constexpr explicit CodeMask(const char* codes) { add_all(codes); }

  constexpr void add(unsigned char c) { bits[c >> 6] |= uint64_t{1} << (c & 63); }
  constexpr void add_all(const char* codes) {
    for (; *codes; ++codes) add(static_cast<unsigned char>(*codes));
  }
  constexpr bool has(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
  CodeMask operator&(const CodeMask& o) const {
    CodeMask m;
    for (int w = 0; w < 4; ++w) m.bits[w] = bits[w] & o.bits[w];
    return m;
  }
  bool operator==(const CodeMask& o) const {
    return bits[0] == o.bits[0] && bits[1] == o.bits[1] && bits[2] == o.bits[2] &&
           bits[3] == o.bits[3];
  }
  // Calls f with every code of the set.
  template <class F>
  void each(F f) const {
    for (int w = 0; w < 4; ++w) {
      for (uint64_t b = bits[w]; b; b &= b - 1) {
        f(static_cast<unsigned char>(w * 64 + std::countr_zero(b)));
      }
    }
  }
  // Every code of `o` is in this set.
  bool holds_all(const CodeMask& o) const {
    return ((o.bits[0] & ~bits[0]) | (o.bits[1] & ~bits[1]) | (o.bits[2] & ~bits[2]) |
            (o.bits[3] & ~bits[3])) == 0;
  }
  bool meets(const CodeMask& o) const {
    return ((bits[0] & o.bits[0]) | (bits[1] & o.bits[1]) | (bits[2] & o.bits[2]) |
            (bits[3] & o.bits[3])) != 0;
  }
};

}  // namespace sl::parser
