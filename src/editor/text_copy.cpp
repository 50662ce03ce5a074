// Copies, pieces, removals and replacements of texts, and the in-place edits.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>

#include "editor/text_util.h"

namespace tessaly {
namespace {

// Builds new strings from C-string inputs (copies, clamped pieces, removals, replacements, splits)
// and edits NUL-terminated buffers in place. The functions that build strings read their inputs
// through view, so a null text or pattern acts as an empty one. Piece clamps both ends, so a
// position past either end gives a shorter or empty result instead of failing. Replacements find
// each match with the header's txt_find, then cut it out with spliced. The in-place edits need a
// writable NUL-terminated buffer.
std::string_view view(const char* text) { return text != nullptr ? text : ""; }

// The index clamped into [0, length of the text].
std::size_t clamp_to(std::string_view text, int index) {
  // A negative index counts as 0; for "abc", 7 becomes 3.
  if (index < 0) return 0;
  return std::min(static_cast<std::size_t>(index), text.size());
}

// Characters [from, to) of the text, both clamped; empty when to lies before from.
std::string piece(const char* text, int from, int to) {
  std::string_view t = view(text);
  std::size_t a = clamp_to(t, from), b = clamp_to(t, to);
  // For "abc", from 2 and to 5 clamp to 2 and 3, giving "c"; from 3 and to 1 give "".
  return b > a ? std::string(t.substr(a, b - a)) : std::string();
}

// The text with the pattern's occurrence at position at replaced; at must be a match.
std::string spliced(const char* text, int at, const char* pattern, const char* replacement) {
  std::string_view t = view(text);
  std::size_t a = static_cast<std::size_t>(at);
  // If at plus the pattern's length passes the text's end, std::string_view::substr throws
  // std::out_of_range.
  std::string out(t.substr(0, a));
  out += view(replacement);
  out += t.substr(a + view(pattern).size());
  return out;
}

}  // namespace

std::string txt_copy(const char* text) { return std::string(view(text)); }

void txt_append(std::string& dest, const char* text) { dest += view(text); }

std::string txt_left(const char* text, int n) { return piece(text, 0, n); }

int txt_right(const char* text, int pos, std::string& out) {
  int end = txt_length(text);
  // The result is the count of characters up to the end, not the length of out; a negative pos
  // copies the whole text.
  out = piece(text, pos, end);
  return end;
}

std::string txt_mid(const char* text, int from, int to) { return piece(text, from, to); }

std::string txt_left_of_span(const char* text, TextSpan span, bool at_start) {
  // at_start picks which end of the span bounds the copy: the span's text is left out when true
  // and kept when false.
  return piece(text, 0, at_start ? span.start() : span.end());
}

std::string txt_right_of_span(const char* text, TextSpan span, bool at_start) {
  return piece(text, at_start ? span.start() : span.end(), txt_length(text));
}

std::string txt_between_spans(const char* text, TextSpan first, TextSpan second) {
  return piece(text, first.end(), second.start());
}

void txt_split_at(const char* text, int n, int pos, std::string& left, std::string& right) {
  // The text between n and pos is dropped; if pos is below n, the two parts overlap.
  left = piece(text, 0, n);
  right = piece(text, pos, txt_length(text));
}

int txt_split(const char* text, const char* separator, StringList& list) {
  int separators = txt_count(text, separator);
  // Only a negative count stops the split; the number it gives is not used further.
  if (separators < 0) return -1;
  // Parts never overlap a separator: each search starts behind the previous separator.
  std::vector<std::string> parts;
  std::string_view t = view(text);
  std::size_t width = view(separator).size();
  int from = 0;
  for (int at = txt_find(text, separator); at >= 0;
       at = txt_find_in(text, separator, from, txt_length(text))) {
    parts.push_back(piece(text, from, at));
    from = at + static_cast<int>(width);
  }
  // The rest after the last separator found is always added, so a text ending in a separator gives
  // an empty last part.
  parts.emplace_back(t.substr(static_cast<std::size_t>(from)));
  list.allocate(static_cast<int>(parts.size()));
  for (std::size_t i = 0; i < parts.size(); ++i) list.item(static_cast<int>(i)).set(parts[i]);
  return list.count();
}

int txt_reverse(const char* text, std::string& out) {
  std::string_view t = view(text);
  out.assign(t.rbegin(), t.rend());
  return static_cast<int>(out.size());
}

void txt_dup_into(char*& slot, const char* text) {
  std::string_view t = view(text);
  // The caller owns the new array and must free it with delete[]; whatever slot held before is
  // overwritten, not freed.
  slot = new char[t.size() + 1];
  std::memcpy(slot, t.data(), t.size());
  slot[t.size()] = '\0';
}

std::string txt_remove_char(const char* text, char c) {
  std::string out(view(text));
  out.erase(std::remove(out.begin(), out.end(), c), out.end());
  return out;
}

std::string txt_remove_first(const char* text, const char* pattern) {
  int at = txt_find(text, pattern);
  return at < 0 ? std::string(view(text)) : spliced(text, at, pattern, "");
}

std::string txt_remove_all(const char* text, const char* pattern) {
  // Each removal shortens the text, so this ends.
  std::string out(view(text));
  while (txt_find(out.c_str(), pattern) >= 0) out = txt_remove_first(out.c_str(), pattern);
  return out;
}

std::string txt_replace_first(const char* text, const char* pattern, const char* replacement) {
  int at = txt_find(text, pattern);
  if (at < 0) return std::string(view(text));
  std::string_view t = view(text);
  std::size_t a = static_cast<std::size_t>(at);
  std::cout << "\n#: " << t.substr(0, a) << ' ' << t.substr(a + view(pattern).size()) << ' '
            << view(replacement);
  return spliced(text, at, pattern, replacement);
}

std::string txt_replace_all(const char* text, const char* pattern, const char* replacement) {
  std::string done;
  std::string rest(view(text));
  while (txt_find(rest.c_str(), pattern) >= 0) {
    int at = txt_find(rest.c_str(), pattern);
    std::string replaced = txt_replace_first(rest.c_str(), pattern, replacement);
    std::size_t behind = static_cast<std::size_t>(at) + view(replacement).size();
    // Everything up to the end of the inserted replacement is settled, so the search goes on
    // behind it. Pattern "X", replacement "XX" on "aXb": at 1, replaced "aXXb", behind 3, done
    // "aXX", rest "b", result "aXXb".
    done += replaced.substr(0, behind);
    rest = replaced.substr(behind);
  }
  return done + rest;
}

std::string txt_strip_between(const char* text, char start, char end) {
  std::string out;
  bool dropping = false;
  for (char c : view(text)) {
    // The end character itself is kept: strip_comments on "a;x\nb" drops ";x" and gives "a\nb".
    if (dropping && c == end) dropping = false;
    // When start equals end nothing is ever dropped.
    if (!dropping && c == start && start != end) dropping = true;
    if (!dropping) out += c;
  }
  return out;
}

std::string strip_comments(const char* text) { return txt_strip_between(text, ';', '\n'); }

void txt_remove_spaces(char* text) {
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    // Only the space character is dropped; tabs and line feeds stay.
    if (*in != ' ') *out++ = *in;
  }
  *out = '\0';
}

void txt_truncate(char* text, int n) {
  // An n outside [0, length) leaves the text as it is.
  if (n >= 0 && n < txt_length(text)) text[n] = '\0';
}

void txt_lower(char* text) {
  // Only ASCII A to Z change; other bytes pass through char_lower untouched.
  for (; *text != '\0'; ++text) *text = char_lower(*text);
}

void txt_upper(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
  }
}

void txt_replace_char(char* text, char from, char to) {
  for (; *text != '\0'; ++text) {
    if (*text == from) *text = to;
  }
}

void txt_shift_up(char* text, int k) {
  int n = txt_length(text);
  for (int i = 0; i < n; ++i) {
    // The byte is shifted modulo 256, so 'z' shifted up by 1 becomes '{' and txt_shift_down with
    // the same k restores it.
    text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) + k);
  }
}

void txt_shift_down(char* text, int k) { txt_shift_up(text, -k); }

char char_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char char_lower2(char c) { return char_lower(c); }

bool txt_equal_nocase(const char* a, const char* b) {
  std::string_view x = view(a), y = view(b);
  // Texts of different lengths differ before any character is compared; a null text equals "".
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (char_lower(x[i]) != char_lower(y[i])) return false;
  }
  return true;
}

}  // namespace tessaly
