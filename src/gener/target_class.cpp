// Target class of one chosen meaning: multi-word translations are expanded into target-word
// records, the grammar code of the translation is read, and verbs whose past or participle is
// needed are looked up in the English dictionary for their stored forms.
//
// English dictionary lines looked up here: "<verb>*<class>[<grammar>]<forms>", for example
// "go*V[i]went2gone3goes4going". The grammar code is optional; the forms are the translation
// that the word forms start from: the past form first, then the stored forms behind their
// digit markers ('2' past participle, '3' third person, '4' form in "ing"). The code letter
// `i` marks the past form as finished, so that no regular ending is added to it.
#include <cstring>

#include "app/settings.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "gener/choice_text.h"
#include "gener/gener.h"
#include "gener/word_form_tables.h"
#include "words/entry.h"
#include "words/labels.h"

using namespace sl::gener;

namespace {

bool has_prepositional_tail(const char* text) {
  for (const char* p : kNounTailPrepositions) {
    if (std::strncmp(text, p, std::strlen(p)) == 0) return true;
  }
  return false;
}

// Appends text to rec's translation within its translation buffer.
void append_translation(in_word* rec, const char* text) {
  char* const begin = rec->tbuf;
  char* const limit = rec->tbuf + kTbufSize - 1;
  if (rec->transl < begin || rec->transl > limit) {
    copy_text(rec->tbuf, kTbufSize, rec->transl);
    rec->transl = rec->tbuf;
  }
  char* end = rec->transl + strnlen(rec->transl, static_cast<size_t>(limit - rec->transl));
  while (*text != '\0' && end < limit) *end++ = *text++;
  *end = '\0';
}

}  // namespace

short CEnGener::SetTargetClass(in_word* w, in_word* rec, short not_found, unsigned char mclass,
                               short w_follows, unsigned char /*label_code*/) {
  if (w == nullptr || rec == nullptr || settings_ == nullptr) return 0;
  if (rec->transl == nullptr) rec->transl = rec->tbuf;
  skipsemr(host_, rec, nullptr, 1);
  auto base_class = [](const in_word* r) {
    return r->wclass == kUnknownClass ? r->prevclass : r->wclass;
  };

  if (rec == w && (rec->transl[0] == 'W' || mclass == 'W' || w_follows)) {
    if (get_tran_wcr(w->text, rec) == 0) return 0;
  }
  unsigned char cls = base_class(rec);
  if (cls != '#') rec->state = 4;

  bool look_up = false;
  switch (cls) {
    case '#':
      if (settings_->GetTranslitEntries() && rec->transl[0] == '\0') rec->state = 0;
      if (rec->G == 0) rec->G = 1;
      rec->P = 3;
      break;
    case 'A':
      if (!holds("EeVG", rec->prevclass) || !not_found) {
        if (holds("#?H", rec->prevclass)) {
          rec->state = 1;
        } else if (rec->prevclass != 'I' && std::strlen(rec->transl) > 2 && !not_found) {
          rec->prevclass = 'A';
        }
      }
      break;
    case 'E':
      look_up = true;
      break;
    case 'V':
      look_up = rec->T == 1;
      break;
    default:
      break;
  }
  bool inflected = holds("AEFGVZevNz", cls);
  unsigned char current = holds("GFEeZv", cls) ? 'V' : cls;
  rec->epos = current;
  class_text_[0] = static_cast<char>(current);

  // A grammar code inside the translation: it is read, and cut out of the text; what follows
  // the code (stored forms) is appended again by the grammar reader.
  if (char* bracket = std::strchr(rec->transl, '[')) {
    char code[kTbufSize];
    copy_text(code, sizeof code, bracket);
    *bracket = '\0';
    rec->state = 5;
    re_get_wgram(1, code, rec, current);
    return 1;
  }
  if (!inflected || rec->hashno == 126) return 1;

  // Only the head word is looked up; the tail of a verb phrase or a noun's prepositional tail
  // is set aside and appended again.
  char tail[kTbufSize] = "";
  if (char* blank = std::strchr(rec->transl, ' ')) {
    if (current == 'V' || (current == 'N' && has_prepositional_tail(blank + 1))) {
      copy_text(tail, sizeof tail, blank);
      *blank = '\0';
    }
  }
  if (look_up && sl_dict_is_valid_en_word_begin(rec->transl)) LookUpEnglish(rec, current);
  if (tail[0] != '\0') append_translation(rec, tail);
  return 1;
}

void CEnGener::LookUpEnglish(in_word* rec, unsigned char cls) {
  if (dicsys_ == nullptr) return;
  char key[kTbufSize + 2];
  size_t n = strnlen(rec->transl, kTbufSize - 1);
  std::memcpy(key, rec->transl, n);
  key[n] = '*';
  key[n + 1] = static_cast<char>(cls);
  key[n + 2] = '\0';
  const char* line = dic_find(dicsys_, &dicsys_->other_queue, key, 1);
  if (line == nullptr) return;
  const char* star = std::strrchr(line, '*');
  if (star == nullptr || star[1] == '\0') return;

  unsigned char found_class = static_cast<unsigned char>(star[1]);
  rec->epos = found_class;
  class_text_[0] = static_cast<char>(found_class);
  // The line lives in the dictionary's read buffer: take a copy before anything else reads.
  char text[kTbufSize];
  copy_text(text, sizeof text, star + 2);
  char* forms = text;
  if (*forms == '[') forms = re_get_wgram(1, text, rec, found_class);
  rec->state = 5;
  copy_text(rec->tbuf, kTbufSize, forms);
  rec->transl = rec->tbuf;
  if (settings_->GetSkipParser()) {
    for (char* p = rec->tbuf; *p != '\0'; ++p) {
      if (is_digit(static_cast<unsigned char>(*p))) *p = ';';
    }
  }
}
