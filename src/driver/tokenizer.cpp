// The sentence tokenizer: cuts one sentence into word and delimiter records of the sentence queue
// (or, in line mode, of the line queue for list-marker analysis), runs the composed engine over
// them, composes the translation and counts the sentence.
#include <cstring>
#include <string>

#include "driver/deen_link.h"
#include "driver/kernel.h"
#include "platform/platform.h"
#include "text/chrclass.h"
#include "text/codepage.h"
#include "text/findbuf.h"
#include "text/strlex.h"
#include "text/translit.h"
#include "words/wrdque.h"

namespace {

constexpr std::size_t kTokenSize = sl::kSentenceTextSize;
constexpr std::size_t kNormaliseLimit = 80;  // tokens of 1 to 79 characters are normalised
constexpr unsigned char kControlByte = 0x1F;

bool starts_with(const char* s, const char* prefix, std::size_t n) {
  return n > 0 && std::strncmp(s, prefix, n) == 0;
}

bool ends_with(const char* s, std::size_t length, const char* suffix, std::size_t n) {
  return n > 0 && length >= n && std::memcmp(s + length - n, suffix, n) == 0;
}

void drop_front(char* s, std::size_t n) { std::memmove(s, s + n, std::strlen(s + n) + 1); }

bool only_punctuation(const char* s) {
  for (; *s != 0; ++s) {
    if (IsSourcePunct(static_cast<unsigned char>(*s)) == 0) return false;
  }
  return true;
}

// An option: "-" or "--", a letter or digit, then letters, digits, "-", "=", "," and ".", and
// the brackets of an optional argument ("--color[=WHEN]"); it ends at its last letter or digit
// ("-v", "--format=long", "-exec"). "-5" is a number, not an option. 0 when s does not start
// with one or more than punctuation follows it.
std::size_t option_length(const char* s) {
  std::size_t i = 0;
  while (i < 2 && s[i] == '-') ++i;
  if (i == 0 || isoemalnum(static_cast<unsigned char>(s[i])) == 0) return 0;
  std::size_t end = i;
  bool number = true;
  for (std::size_t j = i; s[j] != 0; ++j) {
    auto c = static_cast<unsigned char>(s[j]);
    if (isoemalnum(c) != 0) {
      end = j + 1;
      if (_isdigit(c) == 0) number = false;
    } else if (std::strchr("-=,.[]", c) == nullptr || c == 0) {
      break;
    }
  }
  if (number) return 0;
  return only_punctuation(s + end) ? end : 0;
}

// A manual reference: a name directly followed by "(", a digit, letters and ")" ("locate(1)",
// "ls(1p)"). 0 when s does not start with one or more than punctuation follows it.
std::size_t manual_reference_length(const char* s) {
  if (isoemalnum(static_cast<unsigned char>(s[0])) == 0) return 0;
  const std::size_t name = std::strcspn(s, "()");
  const char* p = s + name;
  if (*p != '(' || _isdigit(static_cast<unsigned char>(p[1])) == 0) return 0;
  p += 2;
  while (isoemalpha(static_cast<unsigned char>(*p)) != 0) ++p;
  if (*p != ')') return 0;
  ++p;
  return only_punctuation(p) ? static_cast<std::size_t>(p - s) : 0;
}

}  // namespace

std::size_t CKernel::TechnicalLength(const char* token) {
  std::size_t n = option_length(token);
  return n != 0 ? n : manual_reference_length(token);
}

bool CKernel::TakeControlByte(unsigned char c) {
  if (c != kControlByte || GetInputCodePage() != 1) return false;
  std::size_t waiting = std::strlen(m_szPendingControls);
  if (waiting < 3) {
    m_szPendingControls[waiting] = static_cast<char>(c);
    m_szPendingControls[waiting + 1] = 0;
    return true;
  }
  // Three already wait: the byte is written after the last record queued.
  if (m_pLastQueued != nullptr) {
    char* after = m_pLastQueued->pretext + 4;
    std::size_t n = strnlen(after, 4);
    if (n < 3) {
      after[n] = static_cast<char>(c);
      after[n + 1] = 0;
    }
  }
  return true;
}

void CKernel::GiveControlBytes(in_word* record) {
  m_pLastQueued = record;
  if (record == nullptr || m_szPendingControls[0] == 0) return;
  std::memcpy(record->pretext, m_szPendingControls, 4);
  record->pretext[3] = 0;
  m_szPendingControls[0] = 0;
}

in_word* CKernel::QueueWord(QUE* queue, unsigned char category, const char* text) {
  in_word* w = enque_word(queue, category, text);
  // A passed-through token stays one after the parser has given it a class of its own: it is
  // no word the dictionaries failed to find.
  if (w != nullptr && category == '#') w->source_form = 1;
  if (w != nullptr && std::strlen(text) >= sizeof w->text - 1) m_LongTexts.emplace_back(w, text);
  return w;
}

const char* CKernel::LongText(const in_word* w) const {
  // A record holds its text cut at a fixed length; an entry whose start no longer matches the
  // record's text belongs to a record the engine has rewritten or released.
  const std::size_t cut = sizeof w->text - 1;
  for (const auto& [record, text] : m_LongTexts) {
    if (record == w && strnlen(w->text, sizeof w->text) == cut &&
        text.compare(0, cut, w->text, cut) == 0)
      return text.c_str();
  }
  return nullptr;
}

in_word* CKernel::QueueDelimiter(QUE* queue, unsigned char ch, std::uint8_t subkind) {
  in_word* d = enque_dlm(queue, ch, subkind);
  GiveControlBytes(d);
  return d;
}

std::int16_t CKernel::IsSplitPunct(const char* token) {
  auto c = static_cast<unsigned char>(token[0]);
  if (c == 0 || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return 0;
  if ((c == '#' || c == '/') && IsSrcAlpha(static_cast<unsigned char>(token[1]))) return 0;
  return 1;
}

std::int16_t CKernel::IsPunctAfter(const char* position) {
  auto next = static_cast<unsigned char>(position[1]);
  if (next == 0) return 0;
  if (next == '.') return IsSrcAlpha(static_cast<unsigned char>(position[0])) ? 0 : 1;
  return (IsSourcePunct(next) && next != '_') ? 1 : 0;
}

in_word* CKernel::QueuePassThrough(QUE* queue, const char* token) {
  in_word* w = QueueWord(queue, token[0] == '_' ? '?' : '#', token);
  if (w != nullptr) {
    w->G = 1;
    w->P = 3;
  }
  GiveControlBytes(w);
  return w;
}

in_word* CKernel::EnqueueToken(QUE* queue, const char* token, std::int16_t* counter,
                               std::int16_t position) {
  auto c0 = static_cast<unsigned char>(token[0]);
  if (c0 == 0) return nullptr;

  // A number: digits with '.' and ','.
  if (_isdigit(c0) && std::strspn(token, "0123456789.,") == std::strlen(token)) {
    in_word* w = QueueWord(queue, 'H', token);
    GiveControlBytes(w);
    return w;
  }

  // Passed through untranslated.
  if (c0 == '.' || c0 == '#' || c0 == '_' || c0 == '?' || IsWordInBuffer(token) != 0)
    return QueuePassThrough(queue, token);

  struct Counts {
    int letters = 0, upper = 0, digits = 0, cyrillic = 0, other = 0;
    bool only_letters() const { return digits == 0 && cyrillic == 0 && other == 0; }
  };
  auto category = [this](const Counts& n) -> unsigned char {
    if (n.cyrillic == 0 && n.other == 0 && !(n.letters > 0 && n.digits > 0)) {
      if (GetTokenChar() != 0 && n.upper >= 2) return '#';
      if (n.digits > 0 && n.letters == 0) return 'H';
      return '?';
    }
    return '#';
  };

  // A part before a splitter counts through the split itself; the last part counts only as a
  // word to look up.
  in_word* last = nullptr;
  auto queue_part = [&](const char* text, const Counts& n, std::int16_t pos, bool counted) {
    unsigned char cls = category(n);
    in_word* w = QueueWord(queue, cls, text);
    if (w == nullptr) return false;
    w->textpos = pos;
    if (cls == '?') {
      w->did = static_cast<std::int16_t>(n.upper & 0xFF);
      // The opening mark carries the upper-case count of the sentence's first word.
      if (*counter == 0 && queue->head != nullptr) static_cast<in_word*>(queue->head)->did = w->did;
      if (counted) ++*counter;
    } else if (cls == '#') {
      w->G = 1;
      w->P = 3;
    }
    GiveControlBytes(w);
    last = w;
    return true;
  };

  const std::size_t length = std::strlen(token);
  std::string part;
  Counts n;
  std::int16_t pos = position;
  for (std::size_t i = 0; i < length; ++i) {
    auto c = static_cast<unsigned char>(token[i]);
    auto next = static_cast<unsigned char>(token[i + 1]);
    bool splitter = i > 0 && (IsSourceDash(c) || c == '(' || c == '[' || c == '/' ||
                              (IsSourceComma(c) && !_isdigit(next)));
    if (splitter && (IsSourceDash(c) || c == '/') && !part.empty() && n.only_letters() &&
        category(n) == '?') {
      splitter = false;  // a hyphenated word stays one token
      part += static_cast<char>(c);
      continue;
    }
    if (splitter) {
      if (!part.empty()) {
        if (!queue_part(part.c_str(), n, pos, false)) return nullptr;
        pos = static_cast<std::int16_t>(pos + last->textlen);
      }
      in_word* d = QueueDelimiter(queue, c, 0);
      if (d == nullptr) return nullptr;
      d->marker = ' ';
      d->textpos = pos;
      if (IsSourceDash(c)) d->wclass = '-';
      if (IsSourceComma(c)) d->wclass = ',';
      ++pos;
      ++*counter;
      part.clear();
      n = Counts{};
      continue;
    }
    part += static_cast<char>(c);
    if (c == 0x02 || c == kControlByte || c == '.' || IsSourceApostrophe(c)) continue;
    if (isoemalpha(c)) {
      ++n.letters;
      if (isoemupper(c)) ++n.upper;
    } else if (_isdigit(c)) {
      ++n.digits;
    } else if (isruoemalpha(c)) {
      ++n.cyrillic;
    } else {
      ++n.other;
    }
  }
  if (!part.empty() && !queue_part(part.c_str(), n, pos, true)) return nullptr;
  return last;
}

std::int16_t CKernel::LexSentence(const char* text, QUE* queue, int mode_char) {
  const bool line_mode = mode_char == '=';
  const char* open = GetMarkOpen2();
  const char* close = GetMarkClose2();
  const std::size_t open_n = std::strlen(open);
  const std::size_t close_n = std::strlen(close);
  const char* language = GetLanguagePair();

  CStrLex lex;
  std::int16_t counter = 0;
  char token[kTokenSize];
  char changed[kTokenSize];
  std::string held;  // a word broken at a line end, with its dash
  std::int16_t held_pos = 0;
  m_pLastQueued = nullptr;
  // Options and manual references stay whole in sentences; the list-marker analysis of a line
  // goes on seeing the tokens it always saw (LexLine keeps an option whole after its marker).
  auto technical = [line_mode](const char* s) { return line_mode ? 0 : TechnicalLength(s); };

  for (const char* p = lex.First(text, token); p != nullptr; p = lex.Next(token)) {
    const auto token_pos = static_cast<std::int16_t>(p - text);
    std::size_t length = std::strlen(token);

    // In-text markers.
    bool verbatim = false;
    if (line_mode) {
      if (starts_with(token, open, open_n)) {
        drop_front(token, open_n);
        m_bMarker = 1;
      }
      length = std::strlen(token);
      if (ends_with(token, length, close, close_n)) {
        token[length - close_n] = 0;
        m_bMarker = 1;
      }
      if (starts_with(token, close, close_n)) {
        drop_front(token, close_n);
        m_bMarker = 1;
      }
    } else {
      if (starts_with(token, open, open_n)) {
        m_bVerbatimWord = 1;
        drop_front(token, open_n);
        if (token[0] == '=') {
          drop_front(token, 1);
          m_bTranslitWord = 1;
        }
      }
      length = std::strlen(token);
      if (m_bVerbatimWord == 0) {
        if (starts_with(token, close, close_n)) {
          drop_front(token, close_n);
          m_bTranslitWord = 0;
        } else if (ends_with(token, length, close, close_n)) {
          verbatim = true;
        }
      } else {
        verbatim = true;
      }
    }
    if (verbatim) {
      length = std::strlen(token);
      if (ends_with(token, length, close, close_n)) {
        token[length - close_n] = 0;
        m_bVerbatimWord = 0;
        if (m_bTranslitWord == 1) m_bTranslitWord = 2;
      }
      if (token[0] != 0) {
        in_word* w = QueueWord(queue, '#', token);
        if (w == nullptr) return counter;
        w->G = 1;
        w->P = 3;
        if (m_bTranslitWord != 0) {
          xliterate(w->tbuf, token, 1, sizeof w->tbuf);
          w->state = 3;
          w->marker = '=';
        }
        GiveControlBytes(w);
      }
      if (m_bTranslitWord == 2) m_bTranslitWord = 0;
      continue;
    }

    // Normalisation; an option or manual reference behind its opening punctuation keeps its
    // spelling ("--colour").
    length = std::strlen(token);
    const char* body = token;
    while (*body != 0 && *body != '-' && IsSourcePunct(static_cast<unsigned char>(*body)) != 0)
      ++body;
    if (length > 0 && length < kNormaliseLimit && technical(body) == 0) {
      if (GetParagraphs() != 0) sl_codr_create_spec_chars(token, token, language);
      CFindBuffer* changes = GetFindBuffer1();
      const char* pairs = changes != nullptr ? changes->GetBuffer() : nullptr;
      if (pairs != nullptr && pairs[0] != 0) {
        ChangeWord(changes, token, changed, sizeof changed);
        std::strcpy(token, changed);
      }
    }

    // Front punctuation, each character a delimiter of its own.
    char* word = token;
    in_word* last_front = nullptr;
    if (technical(word) == 0 && IsSplitPunct(word) != 0) {
      bool first = true;
      while (*word != 0) {
        auto c = static_cast<unsigned char>(*word);
        if (!first && (!IsSourcePunct(c) || c == '_' || technical(word) != 0)) break;
        if (!TakeControlByte(c)) {
          in_word* d = QueueDelimiter(queue, c, first ? ' ' : 0);
          if (d == nullptr) return counter;
          d->textpos = static_cast<std::int16_t>(token_pos + (word - token));
          if (IsSourceQmark(c)) d->wclass = '"';
          if (IsSourceApostrophe(c)) d->wclass = '\'';
          if (!first && c == '.') d->wclass = '#';
          last_front = d;
        }
        first = false;
        ++word;
      }
    }
    std::size_t rest = std::strlen(word);
    if (rest == 0) continue;
    std::size_t word_end = rest;
    std::size_t held_back = 0;
    if (rest >= 2 && IsSourceApostrophe(static_cast<unsigned char>(word[0])) &&
        IsSourceApostrophe(static_cast<unsigned char>(word[rest - 1]))) {
      held_back = 1;
      --word_end;
    }
    if (last_front != nullptr) last_front->marker = ' ';

    // Trailing punctuation.
    const std::size_t kept = technical(word);
    if (kept != 0) {
      if (kept < word_end) word_end = kept;
    } else {
      while (word_end > 1 && IsPunctAfter(word + word_end - 2) != 0) --word_end;
    }
    std::string trailing(word + word_end, rest - word_end);
    std::string part(word, word_end);
    const auto word_pos = static_cast<std::int16_t>(token_pos + (word - token));

    // A word broken at a line end: hold it with its dash and join the next token to it.
    const char* after = lex.LastEnd();
    const bool line_end_follows = after != nullptr && (*after == '\r' || *after == '\n');
    const bool token_follows = after != nullptr && after[std::strspn(after, " \t\r\n\f\v")] != 0;
    if (!line_mode && held.empty() && trailing.size() == 1 &&
        IsSourceDash(static_cast<unsigned char>(trailing[0])) && line_end_follows &&
        token_follows) {
      held = part + trailing;
      held_pos = word_pos;
      continue;
    }
    std::int16_t enqueue_pos = word_pos;
    if (!held.empty()) {
      part = JoinBrokenWord(held, part);
      enqueue_pos = held_pos;
      held.clear();
    }

    if (!part.empty()) {
      in_word* queued = technical(part.c_str()) == part.size()
                            ? QueuePassThrough(queue, part.c_str())
                            : EnqueueToken(queue, part.c_str(), &counter, enqueue_pos);
      if (queued == nullptr) return counter;
    }

    // Trailing delimiters, the held-back apostrophe last.
    if (held_back != 0) trailing += word[rest - 1];
    for (std::size_t i = 0; i < trailing.size(); ++i) {
      auto c = static_cast<unsigned char>(trailing[i]);
      if (TakeControlByte(c)) continue;
      in_word* d = QueueDelimiter(queue, c, 0);
      if (d == nullptr) return counter;
      if (c == '.') d->wclass = '#';
      if (i + 1 == trailing.size()) {
        if (IsSourceQmark(c)) d->wclass = '"';
        if (IsSourceApostrophe(c)) d->wclass = '\'';
      }
    }
  }
  // A dash at the very end of the text stays with its word.
  if (!held.empty() && EnqueueToken(queue, held.c_str(), &counter, held_pos) == nullptr)
    return counter;
  return counter;
}

std::int16_t CKernel::TranslateSentence(const char* text, QUE* queue, int end_char,
                                        std::int16_t mode) {
  if (enque_dlm(queue, '*', '*') == nullptr) {
    // Without an opening mark nothing else would fit either: the sentence is left out of the
    // translation but its source text is kept.
    ComposeAppend(m_pOutputSentence, text);
    return 2;
  }
  std::int16_t words = LexSentence(text, queue, end_char);
  if (enque_dlm(queue, '*', '*') == nullptr) {
    auto* tail = static_cast<in_word*>(queue->tail);
    tail->wclass = '*';
    tail->subkind = '*';
    tail->kind = 'D';
  }
  if (words != 0) {
    SetWordCount(GetWordCount() + static_cast<std::uint32_t>(words));
    ResetAuxTable(1);
    sl::driver::translate_sentence(end_char);
  }
  m_pOutputSentence[0] = 0;
  ComposeOutput(queue, m_pOutputSentence, mode);
  SetSentenceCount(GetSentenceCount() + 1);
  if (m_nSentenceFlag != 0) SetFlaggedSentenceCount(GetFlaggedSentenceCount() + 1);
  clrtrans(queue);
  m_LongTexts.clear();
  m_pLastQueued = nullptr;
  return 2;
}
