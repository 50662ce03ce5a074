#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace sl::platform {

namespace {

const char32_t* g_high_half = nullptr;  // code points of bytes 0x80..0xFF; null: no conversion

constexpr unsigned char kUnknown = '?';

// UTF-8 bytes of one internal byte under the current table; returns their count.
std::size_t byte_to_utf8(unsigned char b, unsigned char* out) {
  if (b < 0x80 || g_high_half == nullptr) {
    out[0] = b;
    return 1;
  }
  char32_t cp = g_high_half[b - 0x80];
  if (cp == 0) {
    out[0] = kUnknown;
    return 1;
  }
  return encode_utf8(cp, out);
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Internal byte of a decoded character; '?' when it is not UTF-8 or not in the table.
unsigned char code_point_to_byte(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  for (int i = 0; i < 128 && cp != kNotUtf8; ++i) {
    if (g_high_half[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return kUnknown;
}

// Internal byte of a whole UTF-8 sequence of len bytes (lead included).
unsigned char sequence_to_byte(const unsigned char* s, std::size_t len) {
  char32_t cp = 0;
  if (decode_utf8(s, len, &cp) != len) return kUnknown;
  return code_point_to_byte(cp);
}

bool is_continuation(int byte) { return (byte & 0xC0) == 0x80; }

// Reads one character through next_byte (which returns a byte or EOF): a UTF-8 character read
// whole when conversion is on, else one byte. A sequence ends at the first byte that cannot
// continue it, which goes back through put_back: the blank, letter or line end after a cut
// sequence is the next character. *replaced (when given) tells whether the '?' returned stands
// for a character.
template <typename NextByte, typename PutBack>
int read_character(NextByte next_byte, PutBack put_back, bool* replaced) {
  if (replaced != nullptr) *replaced = false;
  int c = next_byte();
  if (c == EOF || c < 0x80 || g_high_half == nullptr) return c;
  unsigned char seq[4] = {static_cast<unsigned char>(c)};
  const std::size_t len = sequence_length(seq[0]);
  std::size_t have = 1;
  while (have < len) {
    int more = next_byte();
    if (more == EOF) break;
    if (!is_continuation(more)) {
      put_back(more);
      break;
    }
    seq[have++] = static_cast<unsigned char>(more);
  }
  const unsigned char byte = have == len ? sequence_to_byte(seq, len) : kUnknown;
  if (replaced != nullptr) *replaced = byte == kUnknown;
  return byte;
}

int g_pending_key = EOF;  // a byte read_key read too far, the next key's first

}  // namespace

std::size_t encode_utf8(char32_t cp, unsigned char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<unsigned char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
    out[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
    out[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
  out[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
  return 4;
}

std::size_t decode_utf8(const unsigned char* s, std::size_t avail, char32_t* cp) {
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  const std::size_t len = sequence_length(s[0]);
  if (len <= 1) {
    *cp = len == 1 ? s[0] : kNotUtf8;
    return 1;
  }
  char32_t value = s[0] & (0x7F >> len);
  std::size_t have = 1;
  for (; have < len && have < avail && (s[have] & 0xC0) == 0x80; ++have)
    value = (value << 6) | (s[have] & 0x3F);
  const bool bad = have < len || value < kMinimum[len] || value > 0x10FFFF ||
                   (value >= 0xD800 && value <= 0xDFFF);
  *cp = bad ? kNotUtf8 : value;
  return have;
}

bool is_terminal(std::FILE* stream) { return stream != nullptr && ::isatty(::fileno(stream)) == 1; }

void set_terminal_code_page(const char32_t* high_half) { g_high_half = high_half; }

std::size_t oem_to_utf8(const char* text, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return 0;
  std::size_t n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p) {
    unsigned char seq[4];
    std::size_t len = byte_to_utf8(*p, seq);
    if (n + len >= out_size) break;
    for (std::size_t i = 0; i < len; ++i) out[n++] = static_cast<char>(seq[i]);
  }
  out[n] = '\0';
  return n;
}

std::size_t utf8_to_oem(const char* text, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return 0;
  std::size_t n = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (p != nullptr && *p != '\0' && n + 1 < out_size) {
    if (*p < 0x80 || g_high_half == nullptr) {
      out[n++] = static_cast<char>(*p++);
      continue;
    }
    char32_t cp = 0;
    p += decode_utf8(p, std::strlen(reinterpret_cast<const char*>(p)), &cp);
    out[n++] = static_cast<char>(code_point_to_byte(cp));
  }
  out[n] = '\0';
  return n;
}

namespace {

// Standard error: written to directly, held back, shown after a hold, or dropped for good.
enum class ErrorStream : std::uint8_t { kDirect, kHeld, kShown, kDropped };
ErrorStream g_error_stream = ErrorStream::kDirect;
std::string g_held;  // the bytes held back, as they would have been written
// Standard error as it was when held: a regular file and its length, else an empty identity.
struct stat g_error_file_at_hold {};
struct stat g_output_file_at_hold {};  // standard output, the same way

// The bytes of internal text for a terminal under the current table.
std::string terminal_bytes(const char* text) {
  std::string bytes;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    unsigned char seq[4];
    const std::size_t len = byte_to_utf8(*p, seq);
    bytes.append(reinterpret_cast<const char*>(seq), len);
  }
  return bytes;
}

}  // namespace

void hold_error_stream() {
  if (g_error_stream == ErrorStream::kDirect) g_error_stream = ErrorStream::kHeld;
  struct stat st;
  if (::fstat(STDERR_FILENO, &st) == 0 && S_ISREG(st.st_mode)) g_error_file_at_hold = st;
  if (::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode)) g_output_file_at_hold = st;
}

namespace {

// Cuts the stream, when it is still the regular file noted at hold_error_stream, back to the
// length it had then.
void take_back(std::FILE* stream, int fd, const struct stat& at_hold) {
  if (at_hold.st_ino == 0) return;
  // What the stream still buffers goes out first, so that the cut takes it back too.
  std::fflush(stream);
  struct stat now;
  if (::fstat(fd, &now) != 0 || now.st_dev != at_hold.st_dev || now.st_ino != at_hold.st_ino ||
      now.st_size <= at_hold.st_size)
    return;
  if (::ftruncate(fd, at_hold.st_size) != 0) {
    // Nothing better to do: the file keeps what was written.
  }
}

}  // namespace

void take_back_error_stream() { take_back(stderr, STDERR_FILENO, g_error_file_at_hold); }

void take_back_output_stream() { take_back(stdout, STDOUT_FILENO, g_output_file_at_hold); }

void settle_error_stream(bool show) {
  if (g_error_stream == ErrorStream::kDirect || g_error_stream == ErrorStream::kDropped) return;
  if (!show) {
    g_error_stream = ErrorStream::kDropped;
  } else if (g_error_stream == ErrorStream::kHeld) {
    g_error_stream = ErrorStream::kShown;
    std::fwrite(g_held.data(), 1, g_held.size(), stderr);
  }
  g_held.clear();
}

int console_write(std::FILE* stream, const char* text) {
  if (stream == nullptr || text == nullptr) return EOF;
  const bool convert = g_high_half != nullptr && is_terminal(stream);
  if (stream == stderr &&
      (g_error_stream == ErrorStream::kHeld || g_error_stream == ErrorStream::kDropped)) {
    if (g_error_stream == ErrorStream::kHeld) g_held += convert ? terminal_bytes(text) : text;
    return 0;
  }
  if (!convert) return std::fputs(text, stream) < 0 ? EOF : 0;
  const std::string bytes = terminal_bytes(text);
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() ? 0 : EOF;
}

int console_printf(std::FILE* stream, const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  int len = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (len < 0) return EOF;
  if (static_cast<std::size_t>(len) < sizeof small) return console_write(stream, small);
  char* big = static_cast<char*>(std::malloc(static_cast<std::size_t>(len) + 1));
  if (big == nullptr) return EOF;
  va_start(args, format);
  std::vsnprintf(big, static_cast<std::size_t>(len) + 1, format, args);
  va_end(args);
  int result = console_write(stream, big);
  std::free(big);
  return result;
}

int console_read_char(bool* replaced) {
  if (replaced != nullptr) *replaced = false;
  if (!is_terminal(stdin)) return std::getc(stdin);
  return read_character([] { return std::getc(stdin); }, [](int c) { std::ungetc(c, stdin); },
                        replaced);
}

int read_key() {
  if (!is_terminal(stdin)) return EOF;
  std::fflush(stdout);
  std::fflush(stderr);
  termios saved;
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return EOF;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return EOF;
  int key = read_character(
      [] {
        if (int pending = g_pending_key; pending != EOF) {
          g_pending_key = EOF;
          return pending;
        }
        unsigned char b;
        return ::read(STDIN_FILENO, &b, 1) == 1 ? static_cast<int>(b) : EOF;
      },
      [](int c) { g_pending_key = c; }, nullptr);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

}  // namespace sl::platform
