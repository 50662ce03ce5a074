// Numbers as text, hexadecimal digits and random characters.
#include <cstdlib>

#include "editor/text_util.h"

namespace tessaly {

// Turns longs into text in radix 2..36, reads decimal and hexadecimal digits back, and makes
// random characters from std::rand. Every hexadecimal test goes through hex_char_value. The random
// routines share the state of std::rand, so a seed given to std::srand repeats their output.
std::string txt_from_int(long value, int radix) {
  if (radix < 2 || radix > 36) return std::string();
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  // Work on the magnitude as unsigned, so the most negative value converts too.
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string reversed;
  // The do-while gives zero its one digit. For -10 in radix 16 the loop yields "a", which becomes
  // "-a" once the sign is added and the text reversed.
  do {
    reversed += kDigits[magnitude % static_cast<unsigned long>(radix)];
    magnitude /= static_cast<unsigned long>(radix);
  } while (magnitude != 0);
  if (value < 0) reversed += '-';
  return std::string(reversed.rbegin(), reversed.rend());
}

long txt_to_int(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  unsigned long value = 0;
  // Digits stop at the first other byte, so "  -12x" gives -12.
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10 + static_cast<unsigned long>(*p - '0');
  return static_cast<long>(negative ? 0UL - value : value);
}

bool is_hex_char(char c) { return hex_char_value(c) >= 0; }

bool is_hex_text(const char* text) {
  for (; text != nullptr && *text != '\0'; ++text) {
    if (!is_hex_char(*text)) return false;
  }
  return true;
}

int hex_char_value(char c) {
  char l = char_lower2(c);
  if (l >= '0' && l <= '9') return l - '0';
  if (l >= 'a' && l <= 'f') return l - 'a' + 10;
  return -1;
}

unsigned long hex_to_int(const char* text) {
  unsigned long value = 0;
  for (; text != nullptr && is_hex_char(*text); ++text) {
    value = value * 16 + static_cast<unsigned long>(hex_char_value(*text));
  }
  return value;
}

char random_below(int n) { return n > 0 ? static_cast<char>(std::rand() % n) : '\0'; }

char random_from(char base, int n) {
  return static_cast<char>(static_cast<unsigned char>(base) + random_below(n));
}

void random_fill(char* out, int n, int range) {
  for (int i = 0; i < n; ++i) {
    // With range 5, the first branch gives codes 0-4; the second, a base of 0-9 plus 0-4, gives
    // codes 0-13.
    out[i] = std::rand() % 2 == 1 ? random_below(range)
                                  : random_from(static_cast<char>(std::rand() % 10), range);
  }
  // For n <= 0 only out[0] is written, as the terminator.
  out[n > 0 ? n : 0] = '\0';
}

}  // namespace tessaly
