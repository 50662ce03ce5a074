#include "text/strlex.h"

#include <climits>
#include <cstring>

const char CStrLex::kDefaultDelimiters[] = " \r\n\t\f\v";

namespace {

// True when c is one of the delimiters; the NUL ending a text never is one.
bool is_delimiter(const char* delimiters, char c) {
  return c != '\0' && std::strchr(delimiters, c) != nullptr;
}

short clamp_length(size_t len) { return len > SHRT_MAX ? SHRT_MAX : static_cast<short>(len); }

// Copies len characters of token and a NUL into out, cut to fit out_size.
void copy_token(char* out, size_t out_size, const char* token, size_t len) {
  if (out == nullptr || out_size == 0) return;
  if (len > out_size - 1) len = out_size - 1;
  std::memcpy(out, token, len);
  out[len] = '\0';
}

}  // namespace

CStrLex::CStrLex(const char* delimiters)
    : delimiters_(delimiters != nullptr ? delimiters : kDefaultDelimiters) {}

CStrLex::~CStrLex() = default;

void CStrLex::SetPic(const char* delimiters) {
  delimiters_ = delimiters != nullptr ? delimiters : kDefaultDelimiters;
}

const char* CStrLex::Get(const char* text, char* out, size_t out_size) {
  if (out != nullptr && out_size > 0) out[0] = '\0';
  const char* p = text;
  if (p == nullptr) {
    p = cursor_;
    last_begin_ = nullptr;
  }
  if (p == nullptr) return nullptr;

  while (is_delimiter(delimiters_, *p)) ++p;
  if (*p == '\0') {
    last_begin_ = nullptr;
    cursor_ = nullptr;
    return nullptr;
  }

  last_begin_ = p;
  cursor_ = std::strpbrk(p + 1, delimiters_);
  const size_t len = cursor_ != nullptr ? static_cast<size_t>(cursor_ - p) : std::strlen(p);
  last_len_ = clamp_length(len);
  copy_token(out, out_size, p, len);
  return last_begin_;
}

const char* CStrLex::First(const char* text, char* out, size_t out_size) {
  if (text == nullptr) {
    // Restarting on no text is a caller's slip, not a request to continue the old scan.
    if (out != nullptr && out_size > 0) out[0] = '\0';
    return nullptr;
  }
  return Get(text, out, out_size);
}
