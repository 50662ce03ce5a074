// Searching texts for patterns and characters.
#include <string_view>

#include "editor/text_util.h"

namespace tessaly {
namespace {

// Searches texts through two scanners: first_match walks starts forward over [from, to) and
// last_match walks back over (lower, upper]. Each tests a start with matches_at, which rejects the
// empty pattern. The public finders, counters and spans call them with bounds taken from the
// text's length, and view turns a null text into the empty one before a scan. Character searches
// wrap the character in a two-byte pattern.
std::string_view view(const char* text) { return text != nullptr ? text : ""; }

// True when the non-empty pattern lies wholly inside the text from position i on.
bool matches_at(std::string_view text, std::string_view pattern, int i) {
  if (pattern.empty() || i < 0) return false;
  std::size_t at = static_cast<std::size_t>(i);
  // The length check comes first, so a pattern running past the text's end never matches.
  return at + pattern.size() <= text.size() && text.compare(at, pattern.size(), pattern) == 0;
}

// First start in [from, to) where the pattern matches; -1 if none.
int first_match(const char* text, const char* pattern, int from, int to) {
  std::string_view t = view(text), p = view(pattern);
  if (from < 0) from = 0;
  // Clamped: for "abc" with from -3 and to 10, starts 0 to 2 are tried.
  if (to > static_cast<int>(t.size())) to = static_cast<int>(t.size());
  for (int i = from; i < to; ++i) {
    if (matches_at(t, p, i)) return i;
  }
  return -1;
}

// Last start in (lower, upper] where the pattern matches, scanning back; -1 if none.
int last_match(const char* text, const char* pattern, int upper, int lower) {
  std::string_view t = view(text), p = view(pattern);
  // For "abab" and "ab" with upper 9, upper drops to 3; start 3 fails the length check and 2 is
  // returned.
  if (upper >= static_cast<int>(t.size())) upper = static_cast<int>(t.size()) - 1;
  if (lower < -1) lower = -1;
  for (int i = upper; i > lower; --i) {
    if (matches_at(t, p, i)) return i;
  }
  return -1;
}

// A one-character pattern for the character searches; NUL gives the empty pattern.
struct CharPattern {
  explicit CharPattern(char c) : text{c, '\0'} {}
  char text[2];
};

void fill(MatchList& list, const char* text, const char* pattern, bool backwards) {
  list.set_text(text != nullptr ? text : "");
  list.set_pattern(pattern != nullptr ? pattern : "");
  // txt_count gives -1 for no match, so the count is clamped before it sizes the list.
  int n = txt_count(text, pattern);
  list.allocate(n > 0 ? n : 0);
  if (n > 0) {
    int at = -1;
    for (int k = 0; k < n; ++k) {
      // Chained from -1, the first search starts at 0; backwards fills from the end, so "aaa" with
      // "aa" stores 0, 1 forward or 1, 0 backwards.
      at = txt_find_next(text, pattern, at);
      list.position(backwards ? n - 1 - k : k) = at;
    }
  }
  list.set_found(n > 0);
}

TextSpan span_at(int start, const char* pattern) {
  TextSpan span;
  // Without a match the span keeps its 0, 0.
  if (start >= 0) span.set(start, start + txt_length(pattern));
  return span;
}

}  // namespace

int txt_length(const char* text) { return static_cast<int>(view(text).size()); }

int txt_find(const char* text, const char* pattern) {
  return first_match(text, pattern, 0, txt_length(text));
}

bool txt_equal(const char* a, const char* b) { return view(a) == view(b); }

int txt_find_next(const char* text, const char* pattern, int pos) {
  // Starting at pos + 1 skips a match at pos but still finds overlapping ones: "aaa" with "aa" and
  // pos 0 gives 1.
  return first_match(text, pattern, pos + 1, txt_length(text));
}

int txt_find_last(const char* text, const char* pattern) {
  return last_match(text, pattern, txt_length(text) - 1, -1);
}

int txt_find_prev(const char* text, const char* pattern, int pos) {
  // Scanning from pos - 1 keeps only starts before pos.
  return last_match(text, pattern, pos - 1, -1);
}

int txt_find_in(const char* text, const char* pattern, int from, int to) {
  return first_match(text, pattern, from, to);
}

int txt_find_back_in(const char* text, const char* pattern, int pos, int lower) {
  return last_match(text, pattern, pos, lower);
}

int txt_count(const char* text, const char* pattern) {
  int n = 0;
  // Counts overlapping matches: "aaaa" with "aa" gives 3.
  for (int at = txt_find(text, pattern); at >= 0; at = txt_find_next(text, pattern, at)) ++n;
  return n > 0 ? n : -1;
}

bool txt_contains(const char* text, const char* pattern) { return txt_find(text, pattern) != -1; }

bool txt_contains_nocase(const char* text, const char* pattern) {
  // Lowered copies leave the caller's texts unchanged.
  std::string t(view(text)), p(view(pattern));
  txt_lower(t.data());
  txt_lower(p.data());
  return txt_find(t.c_str(), p.c_str()) != -1;
}

bool txt_find_all(const char* text, const char* pattern, MatchList& list) {
  fill(list, text, pattern, false);
  return list.found();
}

bool txt_find_all2(const char* text, const char* pattern, MatchList& list) {
  return txt_find_all(text, pattern, list);
}

bool txt_find_all_back(const char* text, const char* pattern, MatchList& list) {
  fill(list, text, pattern, true);
  return list.found();
}

TextSpan txt_find_span(const char* text, const char* pattern) {
  return span_at(txt_find(text, pattern), pattern);
}

TextSpan txt_find_next_span(const char* text, const char* pattern, int pos) {
  return span_at(txt_find_next(text, pattern, pos), pattern);
}

int txt_find_char(const char* text, char c) { return txt_find(text, CharPattern(c).text); }

int txt_find_next_char(const char* text, char c, int pos) {
  return txt_find_next(text, CharPattern(c).text, pos);
}

int txt_find_last_char(const char* text, char c) {
  return txt_find_last(text, CharPattern(c).text);
}

int txt_find_prev_char(const char* text, char c, int pos) {
  return txt_find_prev(text, CharPattern(c).text, pos);
}

int txt_find_char_in(const char* text, char c, int from, int to) {
  return txt_find_in(text, CharPattern(c).text, from, to);
}

int txt_find_char_back_in(const char* text, char c, int pos, int lower) {
  return txt_find_back_in(text, CharPattern(c).text, pos, lower);
}

int txt_first_non_blank(const char* text) {
  std::string_view t = view(text);
  // Only a space counts as blank: a leading tab is returned as the first non-blank.
  std::size_t at = t.find_first_not_of(' ');
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int count_lines(const char* text) {
  int n = 0;
  // Each line feed adds 1: "a\nb\n" gives 2.
  for (char c : view(text)) n += c == '\n';
  return n > 0 ? n : -1;
}

}  // namespace tessaly
