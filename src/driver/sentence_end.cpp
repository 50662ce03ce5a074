// Sentence splitting: where the first sentence of a text ends, and the four exception tests that
// keep abbreviations, numbers and lower-case continuations inside a sentence.
#include <strings.h>

#include <cstring>

#include "driver/kernel.h"
#include "text/chrclass.h"

namespace {

// Words that end in a full stop without ending the sentence, compared without regard to case.
// clang-format off
constexpr const char* kAbbreviations[] = {
    "mr",
    "ms",
    "mrs",
    "messrs",
    "dr",
    "prof",
    "vs",
    "v",
    "no",
    "st",
    "ft",
};
// clang-format on

bool is_white(unsigned char c) { return _isspace(c) != 0; }
bool is_line_end(unsigned char c) { return c == '\r' || c == '\n'; }

// Stops at the terminator when only white space is left, so callers test *p == 0 to mean that
// nothing follows.
const char* skip_white(const char* p) {
  while (*p != 0 && is_white(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// Appends a line end that starts at p (CR with its LF, or LF) to the end string; returns its
// length.
std::size_t append_line_end(const char* p, std::string& end) {
  // A CR adds two bytes when an LF follows it, otherwise one; anything else adds nothing and
  // returns 0, so a call at a position that is not a line end is harmless.
  if (p[0] == '\r') {
    end += '\r';
    if (p[1] == '\n') {
      end += '\n';
      return 2;
    }
    return 1;
  }
  if (p[0] == '\n') {
    end += '\n';
    return 1;
  }
  return 0;
}

void store_end(const std::string& end, char* end_string) {
  // end_string holds kKernelShortSize bytes, so a longer end is cut to kKernelShortSize - 1
  // characters to leave room for the terminating zero.
  std::size_t n = end.size() < sl::kKernelShortSize ? end.size() : sl::kKernelShortSize - 1;
  std::memcpy(end_string, end.data(), n);
  end_string[n] = 0;
}

}  // namespace

// Returns 1 when the first character after white space could open a new sentence: a capital in
// either alphabet, an opening bracket, a quotation mark, an apostrophe or a digit. Returns 0 for
// lower case or when nothing follows.
std::int16_t CKernel::CheckSentenceEnd1(const char* text) {
  auto c = static_cast<unsigned char>(*skip_white(text));
  if (c == 0) return 0;
  if (IsSrcUpper(c) || IsTrgUpper(c)) return 1;
  if (c == '(' || c == '[' || IsSourceQmark(c) || IsSourceApostrophe(c)) return 1;
  return _isdigit(c) ? 1 : 0;
}

// The inverse test for a full stop: 1 only when something follows and it cannot open a sentence.
// For example, ". and then" gives 1, so the stop is skipped.
std::int16_t CKernel::CheckSentenceEnd2(const char* text) {
  const char* p = skip_white(text);
  if (*p == 0) return 0;
  return CheckSentenceEnd1(p) != 0 ? 0 : 1;
}

// A mark with no space after it ends the sentence only when the next character opens one and the
// character before it is no digit, white space or capital. "3.5" gives 0 through the digit after
// the mark, "U.S" gives 0 through the capital U before it, and "end.Next" gives 1.
std::int16_t CKernel::CheckSentenceEnd3(const char* start, const char* position) {
  if (position <= start) return 0;
  auto next = static_cast<unsigned char>(position[1]);
  if (_isdigit(next) || _iscntrl(next) || next == 0 || IsSourceApostrophe(next)) return 0;
  if (CheckSentenceEnd1(position + 1) == 0) return 0;
  auto before = static_cast<unsigned char>(position[-1]);
  if (_isdigit(before) || is_white(before) || IsSrcUpper(before)) return 0;
  return 1;
}

std::int16_t CKernel::CheckSentenceEnd4(const char* start, const char* position) {
  if (position <= start || !IsSrcAlpha(static_cast<unsigned char>(position[-1]))) return 0;
  const char* word = position;
  // Walks back over letters and full stops, so "e.g" is collected as one word.
  while (word > start) {
    auto c = static_cast<unsigned char>(word[-1]);
    if (!IsSrcAlpha(c) && c != '.') break;
    --word;
  }
  // The word counts only at the start of the text or after white space, so "(Dr." is not taken as
  // an abbreviation.
  if (word > start && !is_white(static_cast<unsigned char>(word[-1]))) return 0;
  auto length = static_cast<std::size_t>(position - word);
  for (const char* abbreviation : kAbbreviations) {
    if (std::strlen(abbreviation) == length && strncasecmp(word, abbreviation, length) == 0)
      return 1;
  }
  return 0;
}

// Returns the ending character, or the start of a configured blank run when one comes first, and
// writes the closing marks into end_string. It returns nullptr when no end is found and leaves
// end_string unchanged in that case.
char* CKernel::FindSentenceEnd(char* text, char* end_string) {
  const bool tab_ends = m_pSettings->GetTabMode() != 0;
  const char* ends = tab_ends ? ".?!:;\t" : ".?!:;";
  const std::int16_t blank_run = GetBlankRunLength();
  const char* blanks = GetBlankRunText();
  std::string end;

  for (char* p = text;;) {
    char* at = std::strpbrk(p, ends);
    if (blank_run > 0 && blanks[0] != 0) {
      char* run = std::strstr(p, blanks);
      if (run != nullptr && (at == nullptr || run < at)) {
        store_end(blanks, end_string);
        return run;
      }
    }
    if (at == nullptr) return nullptr;

    const unsigned char c = static_cast<unsigned char>(*at);
    const unsigned char next = static_cast<unsigned char>(at[1]);
    end.assign(1, static_cast<char>(c));

    if (c == '\t') {
      store_end(end, end_string);
      return at;
    }

    // A colon ends a sentence only before a line end or the end of the text. A semicolon also ends
    // one before white space.
    if (c == ':' || c == ';') {
      if (is_line_end(next) || next == 0) {
        append_line_end(at + 1, end);
        store_end(end, end_string);
        return at;
      }
      if (c == ';' && is_white(next)) {
        store_end(end, end_string);
        return at;
      }
      p = at + 1;
      continue;
    }

    // '.', '?' or '!'.
    if (next != 0 && !is_white(next)) {
      bool closer = next == ')' || next == ']' || next == '.' || IsSourceQmark(next) ||
                    IsSourceApostrophe(next);
      if (closer) {
        const char* after = at + 2;
        auto a = static_cast<unsigned char>(*after);
        // In "done.) Next", next is ')' and a is ' '. CheckSentenceEnd1 accepts "Next", so the end
        // becomes ".)".
        if (a == 0 || is_line_end(a) || a == ')' || a == ']' || a == '.' ||
            CheckSentenceEnd1(after) != 0) {
          end += static_cast<char>(next);
          if (is_line_end(a)) {
            append_line_end(after, end);
          } else if (a == ')' || a == ']' || a == '.') {
            end += static_cast<char>(a);
            append_line_end(after + 1, end);
          }
          store_end(end, end_string);
          return at;
        }
        p = at + 1;
        continue;
      }
      if (CheckSentenceEnd3(text, at) != 0) {
        store_end(end, end_string);
        return at;
      }
      p = at + 1;
      continue;
    }

    // A '?' or '!' followed by white space or by the end of the text always ends the sentence.
    if (c == '?' || c == '!') {
      append_line_end(at + 1, end);
      store_end(end, end_string);
      return at;
    }

    // A full stop before white space or the end of the text.
    if (CheckSentenceEnd2(at + 1) != 0 || CheckSentenceEnd4(text, at) != 0) {
      // A lower-case continuation ("etc. and") or a listed abbreviation ("Mr. Smith") keeps the
      // search going past this stop.
      p = at + 1;
      continue;
    }
    append_line_end(at + 1, end);
    store_end(end, end_string);
    return at;
  }
}
