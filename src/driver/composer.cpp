// The output composer: walks a translated sentence queue once and writes the target sentence as
// text, with the source's spacing and capitalisation, untranslated words in their source form and,
// on request, the alternatives of a word between markers.
#include <cstring>
#include <string>

#include "driver/kernel.h"
#include "text/chrclass.h"
#include "text/codepage.h"
#include "text/oemcmp.h"
#include "words/written_form.h"

namespace {

bool is_word(const in_word* w) { return w != nullptr && w->kind == 'W'; }

int count_upper(const char* s) {
  int n = 0;
  for (; *s != 0; ++s) n += isoemupper(static_cast<unsigned char>(*s)) ? 1 : 0;
  return n;
}

bool starts_upper(const char* s) { return isoemupper(static_cast<unsigned char>(s[0])) != 0; }

// Small letters in a word, but for a possessive "'s": "NATO's" is a word in capitals.
bool has_small_letters(const char* s) {
  std::size_t n = std::strlen(s);
  if (n >= 2 && s[n - 2] == '\'' && (s[n - 1] == 's' || s[n - 1] == 'S')) n -= 2;
  for (std::size_t i = 0; i < n; ++i) {
    if (isoemlower(static_cast<unsigned char>(s[i]))) return true;
  }
  return false;
}

// A word spelt with capitals inside it and small letters too ("PostScript", "LaTeX", "APIs",
// "FILEs"): its capitals are its own spelling, not a call for a translation in capitals.
bool mixed_case(const char* s) {
  return count_upper(s[0] != 0 ? s + 1 : s) > 0 && has_small_letters(s);
}

void upper_first(std::string& s, std::size_t at = 0) {
  if (at < s.size()) s[at] = static_cast<char>(tooemupper(static_cast<unsigned char>(s[at])));
}

void upper_all(std::string& s) {
  for (char& c : s) c = static_cast<char>(tooemupper(static_cast<unsigned char>(c)));
}

bool is_class_letter(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// An alternative given in entry notation (a leading class letter W): groups between two '#' and
// between braces are text behind a blank, class letters become blanks, the rest is copied; one
// leading blank is skipped.
std::string clean_alternative(const char* text) {
  std::string out;
  const char* p = text + 1;
  while (*p != 0) {
    const char c = *p;
    if (c == '#' || c == '{') {
      const char close = c == '#' ? '#' : '}';
      const char* end = std::strchr(p + 1, close);
      out += ' ';
      if (end == nullptr) {
        out += p + 1;
        break;
      }
      out.append(p + 1, end);
      p = end + 1;
      continue;
    }
    out += is_class_letter(static_cast<unsigned char>(c)) ? ' ' : c;
    ++p;
  }
  if (!out.empty() && out[0] == ' ') out.erase(0, 1);
  return out;
}

}  // namespace

void CKernel::ComposeAppend(char* output, const char* text) {
  ComposeAppend(output, text, std::strlen(text));
}

void CKernel::ComposeAppend(char* output, const char* text, std::size_t length) {
  std::size_t used = std::strlen(output);
  while (length > 0) {
    std::size_t room = sl::kKernelTextSize - 1 - used;
    if (room == 0) {
      SpillOutputSentence(output);
      used = 0;
      continue;
    }
    std::size_t n = length < room ? length : room;
    std::memcpy(output + used, text, n);
    used += n;
    output[used] = 0;
    text += n;
    length -= n;
  }
}

std::int16_t CKernel::ComposeOutput(QUE* queue, char* output, std::int16_t mode) {
  m_nSentenceFlag = 0;
  bool awaiting_first = true;
  in_word* head = first_word(queue);
  const int sentence_upper = head != nullptr ? head->did : 0;
  const bool show_alternatives = (mode == 0 || GetKeepUnknown() != 0) &&
                                 (GetMarkMode() != 0 || GetMarkAll() != 0 || GetSkipParser() != 0);
  const char* pair = GetLanguagePair();
  int previous_count = 0;  // upper-case count behind the previous word's capitalisation

  in_word* prev = head;
  for (in_word* w = head; w != nullptr; prev = w, w = next_word(w)) {
    if (w->pretext[0] != 0) {
      char before[sl::kKernelShortSize];
      std::size_t n = strnlen(w->pretext, 4);
      std::memcpy(before, w->pretext, n);
      before[n] = 0;
      std::memset(w->pretext, 0, 4);
      ComposeAppend(output, before);
    }

    if (w->kind == 'D') {
      // A delimiter writes its whole text: the finder's double hyphen holds "--".
      const std::size_t length = strnlen(w->text, sizeof w->text);
      if (w->subkind == ' ') {
        ComposeAppend(output, " ");
        ComposeAppend(output, w->text, length);
      } else if (w->subkind != '*' && w->subkind != '^' && w->subkind != '|') {
        ComposeAppend(output, w->text, length);
      }
      in_word* next = next_word(w);
      if (w->marker != 0 && is_word(next)) next->subkind = ' ';
    } else {
      std::string transl = w->transl != nullptr ? w->transl : "";
      std::string outprefix(w->outprefix, strnlen(w->outprefix, sizeof w->outprefix));
      const bool glued = w->subkind != 0;

      if (w->wclass != '?' && (!transl.empty() || !outprefix.empty())) {
        const bool exception =
            (w->marker == '=' || w->marker == '%') &&
            (!starts_upper(w->text) || (!transl.empty() && starts_upper(transl.c_str())));
        const bool continued = (w->marker == 'w' || w->marker == 'W') &&
                               (prev->marker == 'w' || prev->marker == 'W') && prev != w;
        if (mixed_case(w->text) && stroemicmp(transl.c_str(), w->text) == 0) {
          // A word written unchanged keeps its source spelling.
          transl = w->text;
          previous_count = 1;
          if (awaiting_first && sentence_upper != 0) awaiting_first = false;
        } else if (continued) {
          if ((prev->transl != nullptr && starts_upper(prev->transl)) || starts_upper(w->text)) {
            upper_first(transl);
            if (previous_count >= 2) upper_all(transl);
          }
        } else if (awaiting_first && sentence_upper != 0) {
          awaiting_first = false;
          if (!outprefix.empty()) {
            int u = count_upper(w->prefix);
            if ((sentence_upper > u ? sentence_upper : u) < 2) {
              upper_first(outprefix);
            } else {
              upper_all(outprefix);
            }
          }
          int u = count_upper(w->text);
          int n = exception ? 0 : (sentence_upper > u ? sentence_upper : u);
          // Only a word in capitals asks for capitals; the count of the sentence's first token
          // may hold the capitals of a part split off ("Multiple-Licensed").
          if (n > 1 && has_small_letters(w->text)) n = 1;
          if (n < 2) {
            // The capital goes to the first letter written: the prefix's when there is one.
            std::size_t at = 0;
            if (at < transl.size() && transl[at] == ',') ++at;
            if (at < transl.size() && transl[at] == ' ') ++at;
            if (outprefix.empty()) upper_first(transl, at);
          } else {
            upper_all(transl);
          }
          previous_count = n;
        } else {
          if (!outprefix.empty() && !exception) {
            if (starts_upper(w->prefix)) upper_first(outprefix);
            if (count_upper(w->prefix) > 1) upper_all(outprefix);
          }
          int u = exception ? 0 : count_upper(w->text);
          if (u > 1 && has_small_letters(w->text)) u = 1;
          if (starts_upper(w->text)) upper_first(transl);
          if (u > 1) upper_all(transl);
          previous_count = u;
        }
      }

      const bool translated =
          w->state > 1 && !transl.empty() &&
          sl_codr_is_spec_char(static_cast<unsigned char>(transl[0]), pair) == 0;
      // Found, but its translation cannot stand glued to the word's prefix or hyphen.
      const bool source_form = translated && writes_source_form(w, prev != w ? prev : nullptr);
      if (w->state > 1 && transl.empty()) {
        // An empty translation writes nothing and is not counted.
      } else if (translated && !source_form) {
        awaiting_first = false;
        if (!glued && transl[0] != ',' && transl[0] != ':') ComposeAppend(output, " ");
        if (!outprefix.empty()) ComposeAppend(output, outprefix.c_str());
        std::size_t from = 0;
        if (transl[0] == ',' && prev != w && prev->kind == 'D' &&
            (prev->subkind == '*' || prev->text[0] == '(' || prev->text[0] == ',')) {
          from = prev->text[0] == ',' ? 1 : 2;
          if (from > transl.size()) from = transl.size();
        }
        ComposeAppend(output, transl.c_str() + from);

        if (show_alternatives && (w->altchain != nullptr || w->buf2 != nullptr)) {
          m_nSentenceFlag = 1;
          ComposeAppend(output, GetMarkOpen());
          bool first_alt = true;
          for (in_word* alt = w->altchain; alt != nullptr; alt = alt->altchain) {
            std::string text = alt->transl != nullptr ? alt->transl : "";
            if (!text.empty() && text[0] == 'W') text = clean_alternative(text.c_str());
            if (starts_upper(transl.c_str())) {
              upper_first(text);
              if (transl.size() > 1 && isoemupper(static_cast<unsigned char>(transl[1])))
                upper_all(text);
            }
            text.insert(0, outprefix);
            if (!first_alt) ComposeAppend(output, ";");
            ComposeAppend(output, text.c_str());
            first_alt = false;
          }
          ComposeAppend(output, GetMarkClose());
        }
      } else {
        const unsigned char c = w->wclass;
        if (!source_form && w->source_form == 0 && c != 'H' && c != '#' && w->text[0] != '_') {
          SetNotFoundCount(GetNotFoundCount() + 1);
          m_nSentenceFlag = 1;
        }
        if (w->text[0] != 0 || !outprefix.empty()) awaiting_first = false;
        if (!glued) ComposeAppend(output, " ");
        if (c == '#' && outprefix.find('-') != std::string::npos) {
          ComposeAppend(output, outprefix.c_str());
        } else if (w->prefix[0] != 0) {
          // The split-off prefix is part of the source word: never drop it.
          ComposeAppend(output, w->prefix, strnlen(w->prefix, sizeof w->prefix));
        }
        // A token longer than a record holds is written whole.
        const char* whole = LongText(w);
        if (whole != nullptr)
          ComposeAppend(output, whole);
        else
          ComposeAppend(output, w->text, strnlen(w->text, sizeof w->text));
      }
    }

    const char* after = w->pretext + 4;
    if (after[0] != 0) {
      ComposeAppend(output, after, strnlen(after, 4));
      std::memset(w->pretext + 4, 0, 4);
    }
  }
  return 0;
}
