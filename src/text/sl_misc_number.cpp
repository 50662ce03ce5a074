#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/chrclass.h"
#include "text/sl_misc.h"

namespace {

// Only this many characters of a number text are looked at.
constexpr std::size_t kNumberChars = 12;

// Reports every character of text, up to its end or first white space, that fails the digit
// test, with the given message format (one %c).
template <typename IsDigit>
void report_bad_digits(const char* text, IsDigit is_digit, const char* format) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (_isspace(*p)) break;
    if (!is_digit(*p)) {
      char message[64];
      std::snprintf(message, sizeof message, format, *p);
      msg_box(message);
    }
  }
}

// The value of a number text as the runtime's conversions read it ("%x" after "$", else
// decimal), 0 when no digit can be read. Bad digits are reported first.
int64_t parse_number(const char* text) {
  if (text == nullptr) return 0;
  char copy[kNumberChars + 1];
  std::size_t n = strnlen(text, kNumberChars);
  std::memcpy(copy, text, n);
  copy[n] = '\0';
  if (copy[0] == '$') {
    report_bad_digits(copy + 1, _isxdigit, "Error: Invalid hexadecimal digit %c.");
    return static_cast<int64_t>(std::strtoull(copy + 1, nullptr, 16));
  }
  report_bad_digits(copy, _isdigit, "Error: Invalid decimal digit %c.");
  return std::strtoll(copy, nullptr, 10);
}

}  // namespace

extern "C" {

unsigned char hex_to_byte(const char* text) {
  if (text == nullptr) return 0;
  auto value = [](unsigned char c) -> unsigned {
    if (_isdigit(c)) return c - '0';
    return __toupper(c) - 'A' + 10;
  };
  unsigned char hi = static_cast<unsigned char>(text[0]);
  if (!_isxdigit(hi)) return 0;
  unsigned char lo = static_cast<unsigned char>(text[1]);
  if (!_isxdigit(lo)) return 0;
  return static_cast<unsigned char>(value(hi) * 16 + value(lo));
}

short convert_number(const char* text) {
  return static_cast<short>(static_cast<uint16_t>(parse_number(text)));
}

int32_t convert_lnumber(const char* text) {
  return static_cast<int32_t>(static_cast<uint32_t>(parse_number(text)));
}

}  // extern "C"
