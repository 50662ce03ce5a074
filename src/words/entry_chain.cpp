// Translation parts: target-word chains, part ends, base forms, extension codes.
#include <cstring>

#include "text/sl_misc.h"
#include "words/entry.h"
#include "words/letters.h"
#include "words/wrdque.h"

namespace {

using namespace words_detail;
using uchar = unsigned char;

// Behind a brace or bracket group starting at p; at the end of the text when it is not closed.
char* skip_group(char* p) {
  char close = *p == '{' ? '}' : ']';
  char* q = std::strchr(p + 1, close);
  return q != nullptr ? q + 1 : p + std::strlen(p);
}

bool is_capital(uchar c) { return is_latin_upper(c) || is_cyr_upper(c); }

// The first character outside brace and bracket groups for which stop holds, or the text's
// ending NUL; stop never sees the NUL.
template <class Stop>
char* find_outside_groups(char* p, Stop stop) {
  while (*p != '\0') {
    uchar c = static_cast<uchar>(*p);
    if (c == '{' || c == '[') {
      p = skip_group(p);
      continue;
    }
    if (stop(c)) return p;
    ++p;
  }
  return p;
}

// End of a '#'-delimited part: the next '#', or the end of the text.
char* hash_end(char* p) {
  char* q = std::strchr(p, '#');
  return q != nullptr ? q : p + std::strlen(p);
}

// End of a part of Cyrillic target text: the next Latin letter, blank, '#' or '&'.
char* cyr_part_end(char* p) {
  return find_outside_groups(
      p, [](uchar c) { return is_latin(c) || c == ' ' || c == '#' || c == '&'; });
}

enum class Target { kEnglish, kCyrillic };

char* part_end(char* p, uint8_t cls, Target target) {
  if (cls == '#') return hash_end(p);
  return target == Target::kEnglish ? GetNextPart(p) : cyr_part_end(p);
}

// Rules every target record follows, whether new or reused.
void take_over(in_word* rec, const in_word* src, const in_word* before, uint8_t cls) {
  rec->state = 3;
  rec->marker = 'w';
  if (cls == 'V') {
    if (src->wclass == 'G' || src->wclass == 'E') rec->wclass = src->wclass;
  } else if (before->P == 3) {
    rec->P = 3;
  }
  if (cls == 'N' && before->N == 1) rec->N = 1;
  rec->prevclass = cls == 'n' ? 'N' : cls;
}

void link_behind(in_word* before, in_word* rec) {
  rec->next = before->next;
  before->next = rec;
}

// A record of an earlier expansion standing behind `before` with number `id`, or null.
in_word* earlier_record(in_word* before, int16_t id) {
  in_word* cand = next_word(before);
  return cand != nullptr && cand->marker == 'w' && cand->id == id ? cand : nullptr;
}

// Give a reused record its new part. False when memory is short.
bool reuse_record(in_word* rec, const char* part, uint8_t cls) {
  size_t n = strnlen(part, kTbufSize - 1);
  std::memmove(rec->tbuf, part, n);
  rec->tbuf[n] = '\0';
  rec->transl = rec->tbuf;
  rec->wclass = cls;
  rec->N = rec->C = rec->T = rec->M = 0;
  if (rec->alts != nullptr && rec->altindex < kAltEntriesUsed) {
    char* copy = sl_misc_strdup(part);
    if (copy == nullptr) return false;
    sl_misc_free(rec->alts[rec->altindex].atext);
    rec->alts[rec->altindex].atext = copy;
  }
  return true;
}

uint8_t expand(in_word* w, Target target) {
  if (w == nullptr || w->transl == nullptr) return 0;
  char* p = w->transl;
  if (*p == 'W') ++p;
  uint8_t result = 0;
  uchar lead = static_cast<uchar>(*p);
  if (target == Target::kEnglish) {
    if (lead == '#' || is_latin_upper(lead)) {
      if (w->wclass == 'V') w->prevclass = w->wclass = lead;
      ++p;
    }
  } else if (lead == '#' || is_latin(lead)) {
    if (lead == 'n') {
      lead = 'N';
      w->N = 1;
    }
    if (lead == 'D' && w->wclass == 'E') result = 'E';
    if (lead != 'G' && lead != 'V' && lead != 'E') w->wclass = w->prevclass = lead;
    if (lead == '#') w->P = 3;
    ++p;
  }
  w->transl = p;
  if (char* slash = std::strchr(p, '/')) *slash = '\0';
  w->marker = 'w';
  if (target == Target::kCyrillic) w->id = 1;

  int16_t number = 1;
  in_word* before = w;
  char* end = part_end(p, w->wclass, target);
  while (*end != '\0') {
    uchar found = static_cast<uchar>(*end);
    uint8_t cls = found == ' ' ? 'w' : found;
    *end = '\0';
    char* part = end + 1;
    char* part_stop = part_end(part, cls, target);
    uchar cut = static_cast<uchar>(*part_stop);
    *part_stop = '\0';
    ++number;

    in_word* rec = target == Target::kCyrillic ? earlier_record(before, number) : nullptr;
    bool made = false;
    if (rec != nullptr) {
      made = reuse_record(rec, part, cls);
    } else {
      rec = enque_word(nullptr, cls, part);
      made = rec != nullptr;
      if (made) {
        if (target == Target::kCyrillic) rec->id = number;
        link_behind(before, rec);
      }
    }
    if (!made) {
      *part_stop = static_cast<char>(cut);
      before->state = 255;
      return 0;
    }
    take_over(rec, w, before, cls);
    if (target == Target::kEnglish) {
      rec->transl = re_get_egram_gt(rec->transl, rec);
    } else {
      if (cls == '#') rec->P = 3;
      rec->transl = er_get_rgram_gt(rec->transl, rec);
    }
    *part_stop = static_cast<char>(cut);
    before = rec;
    end = part_stop;
  }
  if (target == Target::kCyrillic) {
    // Records of a longer earlier expansion are left over: release them.
    while (in_word* left = earlier_record(before, ++number)) {
      before->next = left->next;
      free_wrd(left);
      sl_misc_free(left);
    }
  }
  return result != 0 ? result : w->wclass;
}

}  // namespace

extern "C" {

char* GetNextPart(char* text) {
  return find_outside_groups(text, [](uchar c) { return c == ' ' || c == '#' || is_capital(c); });
}

char* GetInf(char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return nullptr;
  char* p = text[0] != '\0' ? text + 1 : text;
  while (*p != '\0' && *p != ']' && *p != '\\' && *p != '%' && !(p[0] == 'C' && p[1] == ':')) ++p;
  size_t n = static_cast<size_t>(p - text);
  char* copy = static_cast<char*>(sl_misc_malloc(n + 1));
  if (copy != nullptr) {
    std::memcpy(copy, text, n);
    copy[n] = '\0';
  }
  sl_misc_free(w->buf3);
  w->buf3 = copy;
  return *p != '\0' ? p : nullptr;
}

char* GetExtSyn(char* text, in_word* w) {
  if (text == nullptr || w == nullptr) return text;
  if (text[0] != '\0' && text[1] != '\0' && text[1] != 'W' && text[2] == 'W') return text;
  constexpr size_t kMaxCode = 6;  // codestr: class letter, code, NUL
  static_assert(1 + kMaxCode + 1 <= kCodestrSize);
  auto stops = [](uchar c) {
    return c == '\0' || c == '[' || c == '{' || c == ']' || c == '=' || c == '%' || c == ' ' ||
           c == '\\' || is_cyr_lower(c);
  };
  size_t n = 0;
  while (n <= kMaxCode && !stops(static_cast<uchar>(text[n]))) ++n;
  if (n > kMaxCode) {
    w->codestr[1] = '\0';
    return text;
  }
  std::memcpy(w->codestr + 1, text, n);
  w->codestr[1 + n] = '\0';
  char* p = text + n;
  if (*p == ' ') ++p;
  return p;
}

char* get_equ(char* text, const char* sep) {
  if (text == nullptr || sep == nullptr) return nullptr;
  if (sep[0] != '\0') {
    if (char* hit = std::strstr(text, sep)) return hit + 1;
  }
  char* p = find_outside_groups(text, [sep](uchar c) {
    return (sep[0] != '\0' && c == static_cast<uchar>(sep[0])) || is_capital(c);
  });
  return *p != '\0' ? p : nullptr;
}

uint8_t xv_syn(uint8_t cls) {
  return cls != 0 && std::strchr("EGVZegv", cls) != nullptr ? 'V' : cls;
}

uint8_t get_tran_wcr(const char* /*word*/, in_word* w) { return expand(w, Target::kEnglish); }

uint8_t get_tran_wc(const char* /*word*/, in_word* w) { return expand(w, Target::kCyrillic); }

}  // extern "C"
