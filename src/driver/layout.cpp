// Line layout of a translation: the sentence is laid out over the source lines it came from, each
// keeping its own indentation and list marker, wrapped at the line width; what does not fit the
// source lines goes on below them with a hanging indent.
#include <cstring>
#include <string>

#include "driver/kernel.h"

namespace {

constexpr std::int16_t kMinWidth = 25;
constexpr std::int16_t kMaxWidth = 3072;

// Copies the next line's worth of the sentence at *s into out (room bytes at most), starting at
// column col: while the column is below limit, then the current word while it is below width.
// A word that does not end there moves to the next line; a word that fills the line alone is
// taken whole, past the width, since cutting it would change it, unless the line goes on from
// text already written (`fresh` clear): then the line ends before it. At least one word is
// taken when `force` is set and nothing else would be. Returns the bytes written; *s and col
// advance.
std::size_t fill_line(const char*& s, char* out, std::size_t room, int& col, int limit, int width,
                      bool force, bool fresh = true) {
  std::size_t n = 0;
  while (*s != 0 && col < limit && n < room) {
    out[n++] = *s++;
    ++col;
  }
  while (*s != 0 && *s != ' ' && col < width && n < room) {
    out[n++] = *s++;
    ++col;
  }
  if (*s != 0 && *s != ' ' && n > 0) {
    // Step back to the last blank so the unfinished word starts the next line.
    std::size_t back = n;
    while (back > 0 && out[back - 1] != ' ') --back;
    if (back > 0) {
      col -= static_cast<int>(n - back + 1);
      s -= n - back;
      n = back - 1;  // the blank is not left at the line's end
    } else if (fresh) {
      while (*s != 0 && *s != ' ' && n < room) {
        out[n++] = *s++;
        ++col;
      }
    } else {
      s -= n;
      col -= static_cast<int>(n);
      n = 0;
    }
  }
  if (n == 0 && force) {
    while (*s != 0 && *s != ' ' && n < room) {
      out[n++] = *s++;
      ++col;
    }
  }
  return n;
}

}  // namespace

std::int16_t CKernel::PutOutputText(const char* sentence, const char* end_string,
                                    std::int16_t line_count) {
  m_LayoutRest.clear();
  int width = GetLineWidth();
  if (width < kMinWidth) width = kMinWidth;
  if (width > kMaxWidth) width = kMaxWidth;
  const auto entry_size = static_cast<std::size_t>(m_nParagraphSize);
  const int count = line_count < 1 ? 1 : (line_count > m_nMaxItems ? m_nMaxItems : line_count);
  const bool ends_line = std::strcmp(end_string, "\n") == 0;
  const char* s = sentence;

  auto second_of = [&](const sl::LineEntry& e) {
    std::size_t second = e.second > 0 ? static_cast<std::size_t>(e.second) : 0;
    std::size_t len = std::strlen(e.text);
    return second < len ? second : len;
  };

  if (*s == 0) {
    sl::LineEntry& e = m_pLineTable[0];
    std::size_t at = second_of(e);
    std::string tail = ends_line ? std::string("\n") : std::string(end_string);
    if (at + tail.size() + 1 <= entry_size) {
      std::memcpy(e.text + at, tail.c_str(), tail.size() + 1);
    } else {
      e.text[at] = 0;
      m_LayoutRest = tail;
    }
    return 1;
  }

  // The indent of the lines below the source lines, taken before the source texts are replaced.
  std::string indent;
  if (m_bContinuation != 0) {
    indent = m_pSavedPrefix;
  } else {
    const sl::LineEntry& last = m_pLineTable[count - 1];
    std::size_t first = last.first > 0 ? static_cast<std::size_t>(last.first) : 0;
    indent.assign(last.text, strnlen(last.text, first));
    std::size_t second = second_of(last);
    if (indent.size() < second) indent.append(second - indent.size(), ' ');
  }
  if (indent.size() + 2 >= entry_size) indent.resize(entry_size > 2 ? entry_size / 2 : 0);

  // The column each source line reaches: a carried rest starts where the sentence before it
  // ended on that line.
  const int carried = m_bContinuation != 0 ? m_nOutputColumn + 1 : 0;
  auto source_width = [&](int i) { return m_pLineTable[i].length + (i == 0 ? carried : 0); };

  int lines = 0;
  for (int i = 0; i < count && *s != 0; ++i) {
    sl::LineEntry& e = m_pLineTable[i];
    if (*s == ' ') ++s;
    std::size_t at = second_of(e);
    if (at + 2 > entry_size) at = entry_size - 2;
    int col = static_cast<int>(at);
    if (i == 0 && m_bContinuation != 0) col = m_nOutputColumn + static_cast<int>(at) + 1;
    // Across several source lines each line keeps about its source width; the last one, cut
    // at the sentence end, takes the width of the line before it.
    int limit = width;
    if (count > 1) {
      int bound = i == count - 1 ? source_width(i - 1) : source_width(i);
      if (bound < limit) limit = bound;
    }
    std::size_t room = entry_size - 2 - at;
    const bool fresh = !(i == 0 && m_bContinuation != 0);
    std::size_t n = fill_line(s, e.text + at, room, col, limit, width, false, fresh);
    if (n == 0 && !fresh) at = 0;  // the line ends after the sentence before, without a blank
    e.text[at + n] = '\n';
    e.text[at + n + 1] = 0;
    m_nOutputColumn = static_cast<std::int16_t>(col);
    ++lines;
  }

  const int bound = count > 1 ? source_width(count - 2) : width;
  std::string wrapped;  // one line beyond the line table
  bool beyond = false;  // once below the table, every further line goes there too
  while (*s != 0) {
    if (*s == ' ') ++s;
    if (*s == 0) break;
    int col = static_cast<int>(indent.size());
    int limit = bound < width ? bound : width;
    const std::size_t word = std::strcspn(s, " ");
    if (lines >= m_nMaxItems || word + indent.size() + 2 > entry_size) beyond = true;
    if (!beyond) {
      sl::LineEntry& e = m_pLineTable[lines];
      std::memcpy(e.text, indent.data(), indent.size());
      std::size_t room = entry_size - 2 - indent.size();
      std::size_t n = fill_line(s, e.text + indent.size(), room, col, limit, width, true);
      e.text[indent.size() + n] = '\n';
      e.text[indent.size() + n + 1] = 0;
      e.length = static_cast<std::int16_t>(indent.size() + n + 1);
      ++lines;
    } else {
      // Beyond the line table: wrapped alike and written below the table's lines, never dropped.
      if (wrapped.empty()) wrapped.assign(std::strlen(s) + 1, '\0');
      std::size_t n = fill_line(s, wrapped.data(), wrapped.size() - 1, col, limit, width, true);
      m_LayoutRest += indent;
      m_LayoutRest.append(wrapped.data(), n);
      m_LayoutRest += '\n';
    }
    m_nOutputColumn = static_cast<std::int16_t>(col);
  }
  if (lines == 0) lines = 1;

  if (!ends_line) {
    if (!m_LayoutRest.empty()) {
      m_LayoutRest.pop_back();
      m_LayoutRest += end_string;
    } else {
      sl::LineEntry& e = m_pLineTable[lines - 1];
      std::size_t len = std::strlen(e.text);
      if (len > 0 && e.text[len - 1] == '\n') --len;
      std::size_t end_len = std::strlen(end_string);
      if (len + end_len + 1 <= entry_size) {
        std::memcpy(e.text + len, end_string, end_len + 1);
      } else {
        e.text[len] = 0;
        m_LayoutRest = end_string;
      }
    }
  }
  return static_cast<std::int16_t>(lines);
}
