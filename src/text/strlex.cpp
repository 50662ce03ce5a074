#include "text/strlex.h"

#include <climits>
#include <cstring>

#include "text/out_buffer.h"

const char CStrLex::kDefaultDelimiters[] = " \r\n\t\f\v";

namespace {

using sl::text::clear_out;
using sl::text::copy_out;

// True when c is one of the delimiters; the NUL ending a text never is one.
bool is_delimiter(const char* delimiters, char c) {
  return c != '\0' && std::strchr(delimiters, c) != nullptr;
}

short clamp_length(size_t len) { return len > SHRT_MAX ? SHRT_MAX : static_cast<short>(len); }

}  // namespace

CStrLex::CStrLex(const char* delimiters)
    : delimiters_(delimiters != nullptr ? delimiters : kDefaultDelimiters) {}

CStrLex::~CStrLex() = default;

void CStrLex::SetPic(const char* delimiters) {
  delimiters_ = delimiters != nullptr ? delimiters : kDefaultDelimiters;
}

const char* CStrLex::Get(const char* text, char* out, size_t out_size) {
  clear_out(out, out_size);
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
  copy_out(out, out_size, p, len);
  return last_begin_;
}

const char* CStrLex::First(const char* text, char* out, size_t out_size) {
  if (text == nullptr) {
    // Restarting on no text is a caller's slip, not a request to continue the old scan.
    clear_out(out, out_size);
    return nullptr;
  }
  return Get(text, out, out_size);
}
