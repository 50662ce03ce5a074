// Reading a dictionary entry into a word record: the base-form field, the grammar and
// translation fields after the class letter, copied and transliterated translations, and the
// accent conversion of the key.
#include <cstring>

#include "finder/finder.h"
#include "finder/text_util.h"
#include "text/chrclass.h"
#include "text/translit.h"
#include "words/entry.h"

using namespace sl::finder;

// Returns the field after the first '\' of rest, cut off at the second '\', and sets *form (only
// if already non-null) to the text after a doubled '\'. For "abc\def\\ghi" it returns "def" and
// *form is "ghi". With keep set, both backslashes stay in the text.
char* CFinder::GetSource(char* rest, char** form, int16_t keep) {
  if (rest == nullptr) return nullptr;
  char* first = std::strchr(rest, '\\');
  if (first == nullptr) return nullptr;
  if (!keep) *first = 0;
  if (first[1] == '\\') {
    if (form != nullptr && *form != nullptr) *form = first + 2;
    return nullptr;
  }
  if (form != nullptr && *form != nullptr) *form = first + 1;
  if (char* second = std::strchr(first + 1, '\\')) {
    *second = 0;
    if (second[1] == '\\' && form != nullptr && *form != nullptr) *form = second + 2;
    if (keep) *second = '\\';
  }
  return first + 1;
}

// Copies the text after '='; source is not used here.
void CFinder::XLiterate(char* text, char* out, char* source) {
  (void)source;
  if (text == nullptr || out == nullptr || text[0] != '=') return;
  copy_text(out, kTbufSize, text + 1);
}

// Copies the text after '=' unless transliteration is on and that text is empty or starts with a
// character other than a letter or digit. In that case out becomes the transliteration of source,
// or stays empty when source is null.
void CDeFinder::XLiterate(char* text, char* out, char* source) {
  if (text == nullptr || out == nullptr || text[0] != '=') return;
  char after[kTbufSize];
  // Copied first because GetGram passes the same buffer as text and out.
  copy_text(after, sizeof after, text + 1);
  const auto first = static_cast<unsigned char>(after[0]);
  if (!TranslitEntries() || (first != 0 && isruoemalnum(first))) {
    copy_text(out, kTbufSize, after);
    return;
  }
  out[0] = 0;
  if (source != nullptr) {
    char word[kTbufSize];
    copy_text(word, sizeof word, source);
    xliterate(out, word, 1, kTbufSize);
  }
}

// Copies in to out with each byte 0x82 replaced by 'e' and returns how many were replaced; out
// needs room for strlen(in) + 1 bytes.
int16_t CDeFinder::ConvertAccent(const char* in, char* out) {
  if (out == nullptr) return 0;
  if (in == nullptr) {
    out[0] = 0;
    return 0;
  }
  int16_t converted = 0;
  size_t at = 0;
  for (; in[at] != 0; ++at) {
    if (static_cast<unsigned char>(in[at]) == 0x82) {
      out[at] = 'e';
      ++converted;
    } else {
      out[at] = in[at];
    }
  }
  out[at] = 0;
  return converted;
}

// Reads bracketed grammar with er_get_wgram, or else sets word fields from the class letter on a
// first pass. It then maps 'n', 'v' and 'z' to upper case and, outside text mode, takes the
// translation or transliteration from rest.
char* CDeFinder::GetGram(char* rest, in_word* word, int16_t cls_arg, int16_t again) {
  if (rest == nullptr || word == nullptr) return rest;
  auto cls = static_cast<unsigned char>(cls_arg);
  if (!again) rest = GetExtSyn(rest, word);
  if (rest[0] == '[') {
    rest = er_get_wgram(3, rest, word, cls);
    if (m_nAccent != 0 && (word->egram[0] & 0x1) != 0) m_nAccent = 0;
    // With no translation yet, the text after the grammar becomes the translation.
    if (word->transl == nullptr || word->transl[0] == 0) {
      copy_text(word->tbuf, kTbufSize, rest);
      word->transl = word->tbuf;
    }
    if (word->wclass != '?') cls = word->wclass;
    if ((word->wclass == 'V' && word->prevclass == 'v') ||
        (word->wclass == 'Z' && word->prevclass == 'z'))
      word->T = 0;
  } else if (!again) {
    switch (cls) {
      case '#':
        if (rest[0] == '#') ++rest;
        word->P = 3;
        break;
      case 'E':
      case 'F':
      case 'G':
      case 'V':
      case 'Z':
      case 'h':
        word->C = 8;
        if (cls == 'E' || cls == 'F' || cls == 'h' || word->prevclass == 'E') word->T = 1;
        // 'h' is then treated as 'V', and 'F' as 'E' with label code 'n'.
        if (cls == 'h') cls = word->prevclass = word->wclass = 'V';
        if (cls == 'F') {
          cls = word->prevclass = word->wclass = 'E';
          word->labelcode = 'n';
        }
        word->epos = 'V';
        break;
      case 'O':
      case 'S':
        if (word->prevclass == 'd') word->egram[2] &= ~(1u << 23);
        word->P = 3;
        break;
      case 'U':
        word->C = 8;
        word->P = 3;
        break;
      case 'Y':
        word->C = 8;
        break;
      case 'a':
        word->marker = 'a';
        break;
      case 'n':
        word->N = 1;
        break;
      case 'v':
        word->P = 3;
        word->C = 8;
        word->epos = 'V';
        break;
      case 'y':
        word->C = 2;
        break;
      case 'z':
        word->N = 1;
        word->P = 3;
        word->C = 8;
        word->epos = 'V';
        break;
      case 0xEA:
        word->C = 8;
        word->T = 1;
        break;
      default:  // 'X', 'x' and the rest set nothing
        break;
    }
  }
  // A repeated pass rewrites the class only while it is still unknown ('?').
  if (!again || word->wclass == '?') {
    word->wclass = cls == 'n' ? 'N' : cls == 'v' ? 'V' : cls == 'z' ? 'Z' : cls;
    word->codestr[0] = static_cast<char>(word->wclass);
  }
  if (!TextModeOn()) {
    if (rest[0] == '=' || word->tbuf[0] == '=') {
      if (word->marker != 'w') {
        XLiterate(word->tbuf[0] == '=' ? word->tbuf : rest, word->tbuf, word->text);
        word->transl = word->tbuf;
      }
      const bool more = rest[0] == '=' ? rest[1] != 0 : rest[0] != 0;
      // Transliteration sets state 3; otherwise state becomes 0 only when text follows the '='.
      if (more || TranslitEntries()) word->state = TranslitEntries() ? 3 : 0;
      if (rest[0] == '=' && word->marker != '\'') word->marker = '=';
    } else if (rest[0] != 0) {
      if (word->wclass != '#') word->state = 3;
      if (word->tbuf[0] == 0) copy_text(word->tbuf, kTbufSize, rest);
    }
  }
  if (!again) word->codestr[0] = static_cast<char>(word->wclass);
  return rest;
}

namespace {

// End of the first alternative of a translation buffer: from its second character, up to an
// upper-case letter, '#' or '\', stepping over a group from 'W' to the next '/' and over
// groups in braces or brackets.
const char* first_alternative_end(const char* text) {
  if (text[0] == 0) return text;
  const char* p = text + 1;
  while (*p != 0) {
    const auto c = static_cast<unsigned char>(*p);
    // A group from 'W' runs to just past the next '/', or to the end of the text when there is
    // none.
    if (c == 'W') {
      const char* slash = std::strchr(p, '/');
      p = slash != nullptr ? slash + 1 : p + std::strlen(p);
      continue;
    }
    if (c == '{' || c == '[') {
      p = skip_group(p);
      continue;
    }
    if ((c >= 'A' && c <= 'Z') || c == '#' || c == '\\') break;
    ++p;
  }
  return p;
}

}  // namespace

// Bracketed grammar goes through re_get_wgram unless the word already has a state and follows a
// 'Z', in which case the group is skipped. A lower-case class on a word in state 0 gets its
// grammar from re_set_rgram instead. New translation text is appended to an existing buffer only
// when its first alternative ends with ';'.
char* CFinder::GetGram(char* rest, in_word* word, int16_t cls_arg, int16_t again) {
  if (rest == nullptr || word == nullptr) return rest;
  const auto cls = static_cast<unsigned char>(cls_arg);
  if (rest[0] == '[') {
    if (word->state != 0 && word->prevclass == 'Z') {
      rest = const_cast<char*>(skip_group(rest));
    } else {
      rest = re_get_wgram(2, rest, word, cls);
    }
  } else if (word->state == 0 && cls >= 'a' && cls <= 'z') {
    re_set_rgram(word, cls);
  }
  if (!TextModeOn()) {
    if (rest[0] == '=') {
      XLiterate(rest, word->tbuf, word->text);
      word->transl = word->tbuf;
      word->marker = '=';
    } else if (rest[0] != 0) {
      word->state = 3;
      if (cls == '#') word->marker = '=';
      if (word->tbuf[0] == 0) {
        copy_text(word->tbuf, kTbufSize, rest);
      } else {
        const char* end = first_alternative_end(word->tbuf);
        // For a buffer "ab;Cd", the first alternative ends before 'C' and ends with ';', so rest
        // is appended without its leading ';'.
        if (end > word->tbuf && end[-1] == ';') {
          const char* add = rest[0] == ';' ? rest + 1 : rest;
          append_text(word->tbuf, kTbufSize, add);
        }
      }
    }
  }
  if (!again) {
    word->codestr[0] = static_cast<char>(cls);
    // When the two codes after the class are both 'W' or 'w', they are cut off and get_tran_wcr
    // fills the translation.
    if ((word->codestr[1] == 'W' || word->codestr[1] == 'w') &&
        (word->codestr[2] == 'W' || word->codestr[2] == 'w')) {
      word->codestr[1] = 0;
      get_tran_wcr(word->text, word);
    }
  }
  if (cls == 'v' && word->prevclass == 'U') word->wclass = 'U';
  return rest;
}
