// CStrLex: cuts a read-only text into tokens separated by runs of delimiter characters.
//
// The object never writes into the text it scans; it keeps pointers into it between calls, so
// the text must outlive the scan. It does not own the delimiter set either.
//
// Typical use:
//   CStrLex lex;                       // default delimiters: blank, CR, LF, tab, FF, VT
//   char word[80];
//   for (const char* p = lex.First(text, word); p; p = lex.Next(word)) { ... }
//
// Copies into an output buffer are bounded by its size: a longer token is cut to fit and
// NUL-terminated, while LastLen still gives the token's full length so callers can refuse it.
// An output that is an array gives its size itself; a pointer needs the size passed with it.
#pragma once

#include <cstddef>

class CStrLex {
 public:
  // The default delimiter set: blank, CR, LF, tab, form feed, vertical tab.
  static const char kDefaultDelimiters[];

  explicit CStrLex(const char* delimiters = nullptr);
  virtual ~CStrLex();

  // Replaces the delimiter set (null = the default set); the position is kept.
  void SetPic(const char* delimiters);

  // Finds the next token: in text when text is not null (restarting the scan), else from
  // where the last token ended. The output, when given, receives the token and a NUL, cut to
  // out_size - 1 characters; it is emptied first in every case. Returns the token's first
  // character inside the text, or null when there is none.
  const char* Get(const char* text, char* out, size_t out_size);
  template <size_t N>
  const char* Get(const char* text, char (&out)[N]) {
    return Get(text, out, N);
  }
  const char* Get(const char* text, std::nullptr_t = nullptr) { return Get(text, nullptr, 0); }

  // Get on a text. A null text returns null (emptying the output) and leaves the scan as it was.
  const char* First(const char* text, char* out, size_t out_size);
  template <size_t N>
  const char* First(const char* text, char (&out)[N]) {
    return First(text, out, N);
  }
  const char* First(const char* text, std::nullptr_t = nullptr) { return First(text, nullptr, 0); }

  // Get continuing from where the last token ended.
  const char* Next(char* out, size_t out_size) { return Get(nullptr, out, out_size); }
  template <size_t N>
  const char* Next(char (&out)[N]) {
    return Get(nullptr, out, N);
  }
  const char* Next(std::nullptr_t = nullptr) { return Get(nullptr, nullptr, 0); }

  // Start of the last token found; null when the last call found none.
  const char* LastBegin() const { return last_begin_; }
  // The delimiter that ended the last token; null when the token ran to the end of the text
  // or no token was found.
  const char* LastEnd() const { return cursor_; }
  // Full length of the last token, whatever was copied (held to 32767 at most).
  short LastLen() const { return last_len_; }

 private:
  const char* last_begin_ = nullptr;
  const char* cursor_ = nullptr;
  short last_len_ = 0;
  const char* delimiters_;
};
