// The line driver: in-text marker lines, paragraphs in the line table, sentences cut out of the
// pending text and handed to the translator, and the translation's output.
#include <cstring>
#include <string>
#include <vector>

#include "driver/kernel.h"
#include "platform/platform.h"
#include "text/out_buffer.h"
#include "text/translit.h"
#include "words/wrdque.h"

namespace {

bool is_line_end(unsigned char c) { return c == '\r' || c == '\n'; }

bool is_blank(unsigned char c) { return c == ' ' || c == '\t'; }

// The end characters of a sentence as they are written after its translation: with a blank in
// front where the source has white space before them ("a ; b", "[file ...]", "Press ? for
// help"), so that usage lines and shell commands keep their form.
std::string end_as_written(const char* end_string, bool white_before) {
  std::string written = end_string;
  if (white_before && !written.empty() && !is_blank(static_cast<unsigned char>(written[0])) &&
      !is_line_end(static_cast<unsigned char>(written[0])))
    written.insert(0, 1, ' ');
  return written;
}

// The line is exactly the marker followed by the tail and a line end.
bool is_marker_line(const char* line, const char* marker, const char* tail) {
  std::size_t m = std::strlen(marker);
  if (m == 0 || std::strncmp(line, marker, m) != 0) return false;
  std::size_t t = std::strlen(tail);
  if (std::strncmp(line + m, tail, t) != 0) return false;
  return is_line_end(static_cast<unsigned char>(line[m + t]));
}

bool tail_matches_ci(const char* line, const char* marker, char a, char b) {
  std::size_t m = std::strlen(marker);
  if (m == 0 || std::strncmp(line, marker, m) != 0 || line[m] != '\\') return false;
  char c = line[m + 1];
  return (c == a || c == b) && is_line_end(static_cast<unsigned char>(line[m + 2]));
}

// Where a text of sentence pieces may be cut: behind the last white space before the limit, so
// that no word is cut; only a word longer than the limit is cut at the limit.
std::size_t piece_end(const std::string& text, std::size_t from, std::size_t limit) {
  if (text.size() - from <= limit) return text.size();
  for (std::size_t i = from + limit; i > from; --i) {
    unsigned char c = static_cast<unsigned char>(text[i - 1]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return i;
  }
  return from + limit;
}

}  // namespace

void CKernel::SetEntryCut(int entry, bool cut) {
  if (entry < 0 || entry >= 32) return;
  const std::uint32_t bit = std::uint32_t{1} << entry;
  m_nEntryCut = cut ? (m_nEntryCut | bit) : (m_nEntryCut & ~bit);
}

bool CKernel::EntryCut(int entry) const {
  return entry >= 0 && entry < 32 && ((m_nEntryCut >> entry) & 1u) != 0;
}

bool CKernel::LineDriverReady() const {
  return m_pLineTable != nullptr && m_pSentenceText != nullptr && m_pOutputSentence != nullptr &&
         m_pEndString != nullptr && m_pLinePrefix != nullptr && m_pSavedPrefix != nullptr &&
         m_pRestBuffer != nullptr && m_nMaxItems > 0;
}

std::int16_t CKernel::LexLine(std::int16_t length, const char* line) {
  sl::LineEntry& entry = m_pLineTable[m_nPendingLines];
  if (is_line_end(static_cast<unsigned char>(line[0]))) return -1;
  const char* token = m_Lex.First(line);
  if (token == nullptr) {
    entry.first = entry.second = 0;
    return -1;
  }
  entry.first = entry.second = static_cast<std::int16_t>(token - line);
  m_bMarker = 0;
  if (length > 80) return 0;

  QUE* queue = &m_Queues[1];
  std::int16_t words = LexSentence(line, queue, '=');
  entry.tokens = queue->head != nullptr ? queue->tail->seq : 0;
  std::int16_t result;
  if (words == 0 && m_bMarker == 0) {
    result = -1;
  } else if (GetTextMode() == 'S' || GetTextMode() == 'M') {
    result = 0;
  } else {
    result = ParseBullets(queue, &entry.second);
    if (entry.second < entry.first || entry.second > length) entry.second = entry.first;
    // A dash glued to an option ("--verbose", "-v,") is no list marker of its own: the item
    // text starts with the whole option, so that the sentence keeps it as written.
    std::string first(token, std::strcspn(token, " \t\f\v\r\n"));
    if (entry.second > entry.first &&
        static_cast<std::size_t>(entry.second - entry.first) < TechnicalLength(first.c_str()))
      entry.second = entry.first;
  }
  clrtrans(queue);
  m_LongTexts.clear();
  return result;
}

std::int16_t CKernel::TranslateText(char* line, std::int16_t length, std::int16_t mode) {
  if (!LineDriverReady()) return 0;
  const char* open = GetMarkOpen2();
  const char* close = GetMarkClose2();

  if (is_marker_line(line, open, "") || is_marker_line(line, open, "=")) {
    m_bVerbatim = m_bVerbatimWord = 1;
    if (is_marker_line(line, open, "=")) m_bTranslitVerbatim = 1;
    return 0;
  }
  if (is_marker_line(line, close, "")) {
    m_bVerbatim = m_bVerbatimWord = m_bTranslitVerbatim = m_bTranslitWord = 0;
    return 0;
  }
  if (tail_matches_ci(line, open, 'n', 'N')) {
    SetNewLineMode(1);
    return 0;
  }
  if (tail_matches_ci(line, open, '.', '.')) {
    SetNewLineMode(0);
    return 0;
  }
  std::size_t open_n = std::strlen(open);
  if (open_n > 0 && std::strncmp(line, open, open_n) == 0 &&
      (line[open_n] == '/' || line[open_n] == '-')) {
    ApplyTextSwitches(line + open_n);
    return 0;
  }
  if (m_bVerbatim != 0) {
    // A piece of a line cut for length goes on without the line feed (and blank) that end it.
    std::string text = line;
    if (m_bLineCut != 0) {
      if (!text.empty() && text.back() == '\n') text.pop_back();
      if (GetLineLayout() == 0 && !text.empty() && text.back() == ' ') text.pop_back();
    }
    if (m_bTranslitVerbatim != 0) {
      xliterate(m_pOutputSentence, text.c_str(), 1, sl::kKernelTextSize);
      OutputText(m_pOutputSentence);
    } else {
      OutputText(text.c_str());
    }
    return 2;
  }

  // A line longer than a line-table entry goes on in pieces, each taken as a line of its own and
  // marked as the pieces of a line read for length are, so that the line is written as one.
  const auto room = static_cast<std::size_t>(m_nParagraphSize) - 1;
  if (std::strlen(line) > room) {
    std::string rest(line);
    std::int16_t result = 0;
    const std::int16_t line_cut = m_bLineCut;
    const std::int16_t line_goes_on = m_bLineGoesOn;
    for (bool first = true; !rest.empty(); first = false) {
      std::size_t cut = rest.size() <= room ? rest.size() : piece_end(rest, 0, room - 1);
      // The white space of the cut goes on with the rest; the piece ends in one blank, so that
      // the words on either side of the cut stay apart.
      std::size_t end = cut;
      while (cut < rest.size() && end > 0 && is_blank(static_cast<unsigned char>(rest[end - 1])))
        --end;
      std::string piece = rest.substr(0, end > 0 ? end : cut);
      rest.erase(0, end > 0 ? end : cut);
      if (!rest.empty() && GetLineLayout() == 0) piece += ' ';
      if (piece.empty() || piece.back() != '\n') piece += '\n';
      m_bLineCut = rest.empty() ? line_cut : 1;
      m_bLineGoesOn = first ? line_goes_on : 1;
      std::vector<char> buffer(piece.begin(), piece.end());
      buffer.push_back(0);
      result = TranslateText(buffer.data(), static_cast<std::int16_t>(piece.size()), mode);
    }
    m_bLineCut = line_cut;
    m_bLineGoesOn = line_goes_on;
    return result;
  }

  std::int16_t result = 0;
  std::int16_t lexed = LexLine(length, line);
  const sl::LineEntry current = m_pLineTable[m_nPendingLines];
  bool flush = lexed != 0 || m_nPendingLines >= m_nMaxItems || GetNewLineMode() != 0;
  // A piece of a line cut for length belongs to that line's paragraph.
  if (!flush && m_bContinuation == 0 && mode != 1 && m_nPendingLines > 0 && m_bLineGoesOn == 0) {
    const sl::LineEntry& previous = m_pLineTable[m_nPendingLines - 1];
    flush =
        previous.length * 2 < length || (GetWordWidth() != 0 && previous.tokens <= GetWordWidth());
  }
  if (flush) {
    if (m_nPendingLines > 0) {
      // A full table that ends in a piece of a line cut for length ends no line: the line goes
      // on in the next piece.
      const bool goes_on = EntryCut(m_nPendingLines - 1) && GetLineLayout() == 0;
      m_nSentenceLines = m_nPendingLines;
      result = TranslateAndWrite(mode, m_nPendingLines, '\n');
      OutputSentence(mode, 0, goes_on ? "" : "\n", m_nPendingLines);
    }
    if (lexed != -1) {
      m_pLineTable[0].first = current.first;
      m_pLineTable[0].second = current.second;
      m_pLineTable[0].tokens = current.tokens;
    }
    m_nPendingLines = 0;
    m_bContinuation = 0;
  }

  if (lexed == -1) {
    OutputText(line);
    return result != 0 ? result : 2;
  }

  sl::LineEntry& entry = m_pLineTable[m_nPendingLines];
  const auto size = static_cast<std::size_t>(m_nParagraphSize);
  if (GetNewLineMode() != 0) {
    m_nPendingLines = 1;
    // Every line is a sentence; a piece of a line cut for length is no line of its own.
    const bool goes_on = m_bLineCut != 0 && GetLineLayout() == 0;
    std::string end = goes_on ? "" : "\n";
    std::size_t n = std::strlen(line);
    if (n >= 2 && line[n - 1] == '\n' && line[n - 2] == '.') {
      end = end_as_written(".", n >= 3 && is_blank(static_cast<unsigned char>(line[n - 3])));
      line[n - 2] = '\n';
      line[n - 1] = 0;
    }
    sl::text::copy_out(entry.text, size, line, std::strlen(line));
    entry.length = static_cast<std::int16_t>(std::strlen(entry.text));
    SetEntryCut(0, m_bLineCut != 0);
    m_nSentenceLines = 1;
    result = TranslateAndWrite(mode, 1, '\n');
    OutputSentence(mode, 1, end.c_str(), 1);
    if (!goes_on && end != "\n") OutputText("\n");
    m_nPendingLines = 0;
    return result;
  }

  sl::text::copy_out(entry.text, size, line, static_cast<std::size_t>(length));
  entry.length = static_cast<std::int16_t>(std::strlen(entry.text));
  SetEntryCut(m_nPendingLines, m_bLineCut != 0);
  return TranslateBuffer(line, mode, result);
}

std::int16_t CKernel::TranslateBuffer(const char*, std::int16_t mode, std::int16_t result) {
  const auto size = static_cast<std::size_t>(m_nParagraphSize);
  for (;;) {
    const int current = m_nPendingLines;
    sl::LineEntry& entry = m_pLineTable[current];
    std::int16_t from = entry.second <= entry.length ? entry.second : 0;
    char* end = FindSentenceEnd(entry.text + from, m_pEndString);
    if (end == nullptr) {
      ++m_nPendingLines;
      return result;
    }
    m_pEndPosition = end;
    // White space before the end character inside the sentence: on its own line, or the line
    // break before it when the end character begins a later line of the sentence.
    const bool white_before = end > entry.text + from
                                  ? is_blank(static_cast<unsigned char>(end[-1]))
                                  : current > 0;
    const std::string end_written = end_as_written(m_pEndString, white_before);
    const char* rest = end + std::strlen(m_pEndString);
    if (rest > entry.text + std::strlen(entry.text)) rest = entry.text + std::strlen(entry.text);
    sl::text::copy_out(m_pRestBuffer, size, rest, std::strlen(rest));
    *end = 0;
    sl::text::copy_out(m_pLinePrefix, sl::kKernelTextSize, entry.text,
                 static_cast<std::size_t>(entry.first));

    m_nSentenceLines = static_cast<std::int16_t>(m_nPendingLines + 1);
    result = TranslateAndWrite(mode, m_nSentenceLines, static_cast<unsigned char>(m_pEndString[0]));
    OutputSentence(mode, 1, end_written.c_str(), m_nSentenceLines);
    m_nPendingLines = 0;

    const char* r = m_pRestBuffer;
    const char* token = m_Lex.First(r);
    const char* close = GetMarkClose2();
    if (r[0] == 0 || is_line_end(static_cast<unsigned char>(r[0])) || token == nullptr ||
        is_marker_line(r, close, "")) {
      m_bContinuation = 0;
      return result;
    }
    sl::LineEntry& first = m_pLineTable[0];
    first.first = first.second = static_cast<std::int16_t>(token - r);
    sl::text::copy_out(first.text, size, r, std::strlen(r));
    first.length = static_cast<std::int16_t>(std::strlen(first.text));
    SetEntryCut(0, EntryCut(current));  // the rest of a cut line is cut where the line was
    sl::text::copy_out(m_pSavedPrefix, sl::kKernelShortSize, m_pLinePrefix, std::strlen(m_pLinePrefix));
    m_bContinuation = 1;
  }
}

void CKernel::TranslatePiece(const char* text, int end_char, std::int16_t mode) {
  sl::text::copy_out(m_pSentenceText, sl::kKernelTextSize, text, std::strlen(text));
  m_pOutputSentence[0] = 0;
  TranslateSentence(m_pSentenceText, &m_Queues[0], end_char, mode);
  auto now = static_cast<std::uint32_t>(sl::platform::now());
  std::uint32_t start = GetSentenceStart();
  if (now > start) SetSentenceTime(GetSentenceTime() + static_cast<double>(now - start));
  SetSentenceStart(now);
}

std::int16_t CKernel::TranslateAndWrite(std::int16_t mode, std::int16_t line_count, int end_char) {
  m_pSentenceText[0] = 0;
  m_bPrefixWritten = 0;
  m_SentenceSpill.clear();
  if (line_count < 1) line_count = 1;
  if (line_count > m_nMaxItems + 1) line_count = static_cast<std::int16_t>(m_nMaxItems + 1);

  // The joined text may be far longer than one piece the engine takes.
  std::string text;
  const sl::LineEntry& first = m_pLineTable[0];
  std::size_t first_len = std::strlen(first.text);
  std::size_t from = first.second >= 0 && static_cast<std::size_t>(first.second) <= first_len
                         ? static_cast<std::size_t>(first.second)
                         : 0;
  // Where a line was cut for length the pieces go on as one line: the LF between them stands
  // for the blank of the cut, so that a word before it is not taken for one broken there.
  auto append = [&](const char* entry_text, int i) {
    const std::size_t at = text.size();
    text.append(entry_text);
    if (EntryCut(i) && text.size() > at && text.back() == '\n') text.back() = ' ';
  };
  append(first.text + from, 0);
  for (int i = 1; i < line_count && m_pLineTable[i].text != nullptr; ++i)
    append(m_pLineTable[i].text, i);

  if (text.size() < 2) {
    sl::text::copy_out(m_pOutputSentence, sl::kKernelTextSize, text.data(), text.size());
    return 2;
  }
  const std::size_t limit = sl::kSentenceTextSize - 1;
  std::size_t at = 0;
  while (text.size() - at > limit) {
    std::size_t cut = piece_end(text, at, limit);
    TranslatePiece(text.substr(at, cut - at).c_str(), '\n', mode);
    SpillOutputSentence(m_pOutputSentence);
    at = cut;
  }
  TranslatePiece(text.c_str() + at, end_char, mode);
  return 2;
}
