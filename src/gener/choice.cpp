// Translation choice: a dictionary translation is cut into up to ten alternatives, each opened
// by a class letter ("Nhouse/Vlive"), the alternative of the word's class is taken, and its
// meanings are narrowed by label codes, pairing letters and subject names. Every meaning then
// goes to SetTargetClass.
#include <cstring>

#include "app/settings.h"
#include "gener/choice_text.h"
#include "gener/gener.h"
#include "text/chrclass.h"
#include "text/sl_misc.h"
#include "words/labels.h"
#include "words/wrdque.h"

using namespace sl::gener;

namespace {

// The class a word is chosen by: the entry class of an unknown word; the verb-like classes
// count as verbs.
unsigned char choice_class(const in_word* w) {
  unsigned char c = w->wclass == kUnknownClass ? w->prevclass : w->wclass;
  if (c == 'G' || c == 'F' || c == 'E' || c == 'e' || (c == 'A' && w->prevclass == 'F')) {
    return 'V';
  }
  return c;
}

// End of one alternative's text: the next '#', '\' or capital letter, brace and bracket groups
// stepped over. After a W marker the text is a whole multi-word translation with class letters
// inside; it runs to the next '/' (taken into the text) or '\'.
char* alternative_end(char* p, bool whole) {
  while (*p != '\0' && *p != '\\') {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '{' || c == '[') {
      p = skip_group(p);
      continue;
    }
    if (whole) {
      if (c == '/') return p + 1;
    } else if (is_class_letter(c)) {
      break;
    }
    ++p;
  }
  return p;
}

void clear_entry(alt_entry& e) {
  sl_misc_free(e.atext);
  e = alt_entry{};
}

// Appends rec at the end of w's chain of alternative records.
void hang_on_chain(in_word* w, in_word* rec) {
  in_word* last = w;
  while (last->altchain != nullptr) last = last->altchain;
  last->altchain = rec;
}

}  // namespace

short CEnGener::SplitTranslation(in_word* w, short /*mode*/) {
  if (w == nullptr) return 0;
  if (w->transl == nullptr) w->transl = w->tbuf;

  if (w->wclass == kUnknownClass && w->prevclass == 'N') {
    if ((w->egram[4] & 0x80000) && (w->egram[3] & 0x400)) {
      w->labelcode = 0x88;
    } else if ((w->semmask[0] & 0x4000) && (w->egram[3] & 0x400)) {
      w->prevclass = 'N';
      w->labelcode = 0x88;
    }
  }
  if (w->wclass == 'V' && w->prevclass == 'z') w->N = 0;

  unsigned char cls = w->wclass == kUnknownClass ? w->prevclass : w->wclass;
  if (cls == 'G' || cls == 'F') {
    if (char* at = std::strchr(w->transl, cls)) {
      w->transl = at;
    } else {
      cls = 'V';
    }
  }
  if (cls == 'E' || cls == 'e' || (cls == 'A' && w->prevclass == 'F')) cls = 'V';
  class_text_[0] = static_cast<char>(cls);

  if (w->alts == nullptr) {
    w->alts = static_cast<alt_entry*>(sl_misc_calloc(kAltEntries, sizeof(alt_entry)));
  }
  if (w->alts == nullptr) {
    SplitInPlace(w);
    return 1;
  }

  char* p = w->transl;
  int filled = 0;
  while (filled < kAltEntriesUsed && *p != '\0') {
    alt_entry& e = w->alts[filled];
    sl_misc_free(e.atext);
    e = alt_entry{};
    if (is_class_letter(static_cast<unsigned char>(*p))) {
      if (*p == 'W') {
        e.follow = 2;
        ++p;
      }
      if (*p != '\0') e.aclass = static_cast<uint8_t>(*p++);
      if (*p == '.') ++p;
    }
    // Labels of the first alternative may enter the label tables. Those of the others may too
    // while the translation has one meaning; with several ('{' or ';') they are only looked up.
    p = skipsemsr(host_, p, &e.amask, filled == 0 ? 0 : special_);
    char* end = alternative_end(p, e.follow == 2);
    size_t len = static_cast<size_t>(end - p);
    if (len > 0 && (p[len - 1] == ';' || p[len - 1] == '+' || p[len - 1] == '/')) --len;
    e.atext = static_cast<char*>(sl_misc_malloc(len + 1));
    if (e.atext != nullptr) {
      std::memcpy(e.atext, p, len);
      e.atext[len] = '\0';
      e.used = 1;
    }
    ++filled;
    p = end;
    if (*p == '\\') break;
  }
  for (int i = filled; i < kAltEntriesUsed; ++i) clear_entry(w->alts[i]);

  int chosen = -1;
  for (int i = 0; i < kAltEntriesUsed; ++i) {
    if (w->alts[i].used && w->alts[i].aclass == cls) {
      chosen = i;
      break;
    }
  }
  if (chosen < 0) {
    chosen = 0;
    w->alts[0].aclass = cls;
    w->xflag |= 0x1;
  }
  const alt_entry& e = w->alts[chosen];
  w->altindex = static_cast<uint8_t>(chosen);
  copy_text(w->tbuf, sizeof w->tbuf, e.atext);
  w->transl = w->tbuf;
  w->labelmask = e.amask;
  w->xflag |= e.follow;

  // The labels of the further meanings count for the word too.
  if (settings_ != nullptr && settings_->GetAltMarks() && std::strpbrk(w->transl, "{;")) {
    char* q = w->transl;
    while (*q != '\0') {
      if (*q == '{') {
        q = skip_group(q);
      } else if (*q == ';') {
        w->maskflag = 1;
        q = skipsemsr(host_, q + 1, &w->labelmask, special_);
      } else {
        ++q;
      }
    }
  }
  return 1;
}

// Without an alternatives array the translation is cut in place: the part behind the class's
// search text ("V.") up to the next '#', '\' or capital letter.
void CEnGener::SplitInPlace(in_word* w) {
  char* t = w->transl;
  char* start = t;
  char* hit = std::strstr(t, class_text_);
  if (hit != nullptr) {
    start = hit + 2;
    if (hit > t && hit[-1] == 'W') w->xflag |= 0x2;
  } else {
    w->xflag |= 0x1;
  }
  if (*start == 'W') {
    w->xflag |= 0x2;
    ++start;
  }
  start = skipsemsr(host_, start, &w->labelmask, special_);
  char* end = start;
  while (*end != '\0' && *end != '\\' && !is_class_letter(static_cast<unsigned char>(*end))) ++end;
  *end = '\0';
  w->transl = start;
}

// Moves the translation to a found meaning: directly when meanings are not merged or the
// meaning comes first, else the found meaning is put in front of the others.
void CEnGener::TakeMeaning(in_word* w, char* found) {
  if (settings_->GetMarkMode() == 0 || found == w->transl) {
    w->transl = found;
  } else {
    get_sem1r(host_, found, w);
  }
}

bool CEnGener::PassesClassFilter(unsigned char cls) const {
  const char* select = settings_->GetSelectText();
  bool listed = holds(select, cls);
  if (settings_->GetSelectOn()) return select[0] == '\0' || listed;
  return select[0] != '\0' && !listed;
}

short CEnGener::ChooseTranslation(in_word* w, uint32_t /*sentence_mask*/) {
  if (w == nullptr || settings_ == nullptr) return 0;
  if (w->transl == nullptr) w->transl = w->tbuf;
  short not_found = (w->xflag & 0x1) ? 1 : 0;
  short w_follows = (w->xflag & 0x2) ? 1 : 0;
  if (w->alts != nullptr && w->altindex < kAltEntriesUsed && w->alts[w->altindex].atext) {
    copy_text(w->tbuf, sizeof w->tbuf, w->alts[w->altindex].atext);
    w->transl = w->tbuf;
  }

  bool found = false;
  unsigned char code = 0;

  // Pairing letter: the meaning marked with the letter and digit of the word's partner.
  if (isruoemalpha(w->scanned) && is_digit(w->pairval) && (w->semmask[1] & 0x1)) {
    const char key[4] = {static_cast<char>(toruoemlower(w->scanned)), static_cast<char>(w->pairval),
                         ')', '\0'};
    if (char* at = std::strstr(w->transl, key)) {
      w->transl = at;
      w->semmask[1] &= ~uint32_t{0x1};
      w->scanned = 0;
      found = true;
    }
  }

  // Label code: the meaning behind "<code>)".
  if (_isalpha(w->labelcode) || isruoemalpha(w->labelcode)) {
    const char key[3] = {static_cast<char>(w->labelcode), ')', '\0'};
    if (char* at = std::strstr(w->transl, key)) {
      TakeMeaning(w, at);
      found = true;
    } else if (!(w->rgram[3] & 0x20000)) {
      w->labelcode = 0;
    }
    code = w->labelcode;
  }
  if (w->marker == 0xA8) {
    const char key[3] = {static_cast<char>(0xA8), ')', '\0'};
    if (!found) {
      if (char* at = std::strstr(w->transl, key)) {
        TakeMeaning(w, at);
        found = true;
      }
    }
    code = 0xA8;
  }

  if (!found && w->scanned == 0 && settings_->GetAltMarks() && holds("VEFGNA", w->wclass)) {
    w->transl = sem_parse(w->transl);
  }

  // Subject names of the engine's first list, tried in order.
  if (!found && w->marker != 'w' && !settings_->GetAltMarks()) {
    const char* list = settings_->GetSubjectList1();
    for (size_t slot = 0; slot < sl::kSubjectSlots && !found; ++slot) {
      const char* name = list + slot * sl::kSubjectSlotSize;
      size_t n = strnlen(name, sl::kSubjectSlotSize - 1);
      if (n == 0) continue;
      char key[sl::kSubjectSlotSize + 1];
      std::memcpy(key, name, n);
      key[n] = ')';
      key[n + 1] = '\0';
      if (char* at = std::strstr(w->transl, key)) {
        TakeMeaning(w, at);
        found = true;
      }
    }
  }

  skipsemr(host_, w, nullptr, 1);
  unsigned char mclass = 0;
  char* t = w->transl;
  if (*t == '.') {
    mclass = '.';
    ++t;
  } else if (is_class_letter(static_cast<unsigned char>(*t))) {
    mclass = static_cast<unsigned char>(*t++);
    if (*t == '.') ++t;
    if (mclass == 'W') w_follows = 1;
  }
  w->transl = t;

  MeaningArgs args{not_found, mclass, w_follows, code};
  if (std::strpbrk(w->transl, "{;") == nullptr) {
    SetTargetClass(w, w, not_found, mclass, w_follows, code);
  } else {
    WalkMeanings(w, w, args);
  }

  // Further alternatives become alternative records, for the output to list them.
  unsigned char cls = choice_class(w);
  if ((settings_->GetMarkAll() || settings_->GetSkipParser()) && w->alts != nullptr &&
      PassesClassFilter(cls) && cls != 'w' && w->marker != 'w' && w->marker != 'W') {
    for (int j = 0; j < kAltEntriesUsed; ++j) {
      const alt_entry& e = w->alts[j];
      if (j == w->altindex || !e.used || e.atext == nullptr || !PassesClassFilter(e.aclass)) {
        continue;
      }
      char* text = e.atext;
      while (isruoemupper(static_cast<unsigned char>(*text))) ++text;
      for (int k = 0; k < 3 && is_digit(static_cast<unsigned char>(*text)); ++k) ++text;
      if (*text == ',') ++text;
      if (*text == ' ') ++text;
      if (*text == '[') text = skip_group(text);
      in_word* rec = enque_word2r(host_, w, text, static_cast<int16_t>(j));
      if (rec == nullptr) break;
      ++w->meaningno;
      rec->id = w->meaningno;
      hang_on_chain(w, rec);
      MeaningArgs alt_args{not_found, e.aclass, static_cast<short>(e.follow ? 1 : 0), code};
      WalkMeanings(w, rec, alt_args);
    }
  }
  return 1;
}

// Walks the meanings of rec's translation: '/' (and ';' when a label code was chosen) ends
// the text, brace groups are cut out, and each ';' starts a new meaning. With meanings merged
// (settings field 284) each further meaning goes into an alternative record of its own.
void CEnGener::WalkMeanings(in_word* w, in_word* rec, const MeaningArgs& args) {
  in_word* cur = rec;
  char* p = cur->transl;
  while (*p != '\0') {
    if (*p == '{') {
      char* end = skip_group(p);
      std::memmove(p, end, std::strlen(end) + 1);
      continue;
    }
    if (*p == '/') {
      *p = '\0';
      break;
    }
    if (*p != ';') {
      ++p;
      continue;
    }
    if (args.code != 0) {
      *p = '\0';
      break;
    }
    ++w->meaningno;
    if (!settings_->GetMarkMode()) {
      ++p;
      continue;
    }
    in_word* copy = enque_word2r(host_, w, p + 1, w->altindex);
    *p = '\0';
    if (copy != nullptr) {
      copy->id = w->meaningno;
      copy->altchain = cur->altchain;
      cur->altchain = copy;
    }
    SetTargetClass(w, cur, args.not_found, args.mclass, args.w_follows, args.code);
    if (copy == nullptr) return;
    cur = copy;
    p = cur->transl;
  }
  SetTargetClass(w, cur, args.not_found, args.mclass, args.w_follows, args.code);
}
