// FindWord: the frame of one word's lookup and its exact stage. The later stages are in
// find_stem.cpp (morphology) and find_rest.cpp (prefixes, splits, unknown words).
//
// The stages hand over to each other through Step values:
//   kRestart     the restart point: a fresh key from the word's text (after a prefix split or
//                a split at '-' or '/')
//   kExact       the exact lookup of the current key (also after a redirect)
//   kMorphology  the suffix cut and stem search
//   kPrefix      prefix split, split at '-' or '/'
//   kUnknown     the word is not found
//   kDone        the lookup is over; the result is in the Lookup
#include <cstring>

#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "finder/lookup.h"
#include "finder/text_util.h"
#include "text/sl_misc.h"

using namespace sl::finder;

DicCursor* CFinder::Cursor() {
  if (m_pDicSystem == nullptr || m_pDicQue == nullptr) return nullptr;
  if (m_pDicQue == &m_pDicSystem->other_queue) return &m_pDicSystem->other_cursor;
  if (m_pDicQue == &m_pDicSystem->ru_queue) return &m_pDicSystem->ru_cursor;
  return &m_pDicSystem->class_cursor;
}

bool CFinder::ContextFollows(const in_word* word) {
  const in_word* next = next_word(word);
  return next != nullptr && next->subkind != '*';
}

void CFinder::SetLowerForm(in_word* word, const char* form) {
  sl_misc_free(word->lower);
  word->lower = sl_misc_strdup(form != nullptr ? form : "");
}

char* CFinder::SelectReading(char* rest, in_word* word) {
  char* accented = std::strstr(rest, "|^");
  if (m_nAccent == 0) {
    if (accented != nullptr) *accented = 0;
  } else if (accented == nullptr) {
    word->labelcode = '^';
  } else {
    rest = accented + 2;
  }
  return rest;
}

bool CFinder::Redirect(Lookup& l, const char* target) {
  in_word* word = l.word;
  if (l.redirects == 0) {
    copy_text(l.original, sizeof l.original, word->text);
    l.original_length = word->textlen;
  }
  if (++l.redirects > kMaxRedirects) {
    // A chain that does not end: the word is unknown as it was written.
    copy_text(word->text, kTextSize, l.original);
    word->textlen = l.original_length;
    return false;
  }
  copy_text(word->text, kTextSize, target);
  word->textlen = static_cast<int16_t>(std::strlen(word->text));
  copy_text(l.key, sizeof l.key, word->text);
  copy_text(m_pKey, kWordBufferSize, l.key);
  l.last_class = 0;
  l.allow_wc = true;
  return true;
}

void CFinder::BeginRound(Lookup& l) {
  in_word* word = l.word;
  l.last_class = 0;
  l.allow_wc = true;
  l.contr_tried = false;
  if (DicCursor* c = Cursor()) *c = DicCursor{nullptr, nullptr};
  copy_text(l.key, sizeof l.key, word->text);
  StrLwr(l.key);
  SetLowerForm(word, l.key);
  m_nAccent = ConvertAccent(word->lower != nullptr ? word->lower : l.key, l.key);
  copy_text(m_pKey, kWordBufferSize, l.key);
  if (word->textlen >= 0 && static_cast<size_t>(word->textlen) < std::strlen(l.key))
    l.key[word->textlen] = 0;
}

in_word* CFinder::FindWord(int16_t mode, in_word* word, in_word** previous) {
  if (word == nullptr) return nullptr;
  in_word* ignored = nullptr;
  if (previous == nullptr) previous = &ignored;
  if (!m_bOpen) {  // a closed finder has no buffers: the word is stepped over
    *previous = word;
    return next_word(word);
  }
  m_nSearchMode = mode;
  SetDicQue();
  Lookup l;
  l.mode = mode;
  l.word = word;
  l.previous = previous;
  Step step = Step::kRestart;
  for (;;) {
    switch (step) {
      case Step::kRestart:
        BeginRound(l);
        step = Step::kExact;
        break;
      case Step::kExact:
        step = ExactStage(l);
        break;
      case Step::kMorphology:
        step = StemStage(l);
        break;
      case Step::kPrefix:
        step = PrefixStage(l);
        break;
      case Step::kUnknown:
        step = Unknown(l);
        break;
      case Step::kDone:
        return l.result;
    }
  }
}

in_word* CFinder::TryHeaded(Lookup& l, const char* head, const char* delimiter, int16_t again,
                            bool* handled) {
  // The same head against the same queue gives the same answer; asking again would only
  // store its models a second time.
  if (std::strcmp(l.tried, head) == 0) {
    *handled = false;
    return nullptr;
  }
  copy_text(l.tried, sizeof l.tried, head);
  return TryCombinations(head, l.word, l.previous, delimiter, again, handled);
}

CFinder::Step CFinder::Finish(Lookup& l, in_word* result) {
  *l.previous = l.word;
  l.result = result;
  return Step::kDone;
}

CFinder::Step CFinder::ExactStage(Lookup& l) {
  in_word* word = l.word;
  char* entry = m_pEntry[2];
  char* line = dic_find(m_pDicSystem, m_pDicQue, l.key, 0);
  for (;;) {
    while (line != nullptr) {
      DicCursor here = *Cursor();
      m_pCurrentDic = here.current;
      copy_text(entry, kEntryBufferSize, line);
      char* star = std::strchr(entry, '*');
      char* rest = star != nullptr ? star + 1 : entry + std::strlen(entry);
      if (rest[0] == '=') {
        if (!Redirect(l, rest + 1)) return Step::kUnknown;
        line = dic_find(m_pDicSystem, m_pDicQue, l.key, 0);
        continue;
      }
      if (star != nullptr) *star = 0;
      char* head = entry;
      char* base = nullptr;
      const char* gram_end = nullptr;
      if (rest[0] != 0) {
        rest = SelectReading(rest, word);
        const auto cls = static_cast<unsigned char>(rest[0]);
        if (cls != 0) word->wclass = word->prevclass = word->epos = cls;
        if (cls == ':' || (cls != 0 && rest[1] == ':')) {
          if (l.last_class == ':')
            l.allow_wc = false;
          else
            l.last_class = ':';
        } else if (cls != 0) {
          base = GetSource(rest + 1, &head, 0);
          gram_end = GetGram(rest + 1, word, word->prevclass, 0);
          l.last_class = word->wclass;
        }
      }
      if (l.allow_wc && ContextFollows(word)) {
        bool handled = false;
        in_word* r = TryHeaded(l, l.key, "!", 0, &handled);
        if (handled) {
          l.result = r;
          return Step::kDone;
        }
      }
      if (l.last_class != ':') return FoundEntry(l, head, base, gram_end);
      // An entry that only heads word combinations: the word's own entry may stand in a later
      // dictionary. Only the dictionaries after this one are asked, so that the walk ends.
      *Cursor() = here;
      if (dic_get_next(m_pDicSystem, m_pDicQue) == nullptr) return Step::kMorphology;
      line = dic_find_rest(m_pDicSystem, m_pDicQue, l.key, 0);
    }
    if (l.allow_wc && ContextFollows(word)) {
      bool handled = false;
      in_word* r = TryHeaded(l, l.key, ":", 0, &handled);
      if (handled) {
        l.result = r;
        return Step::kDone;
      }
    }
    if (l.contr_tried) return Step::kMorphology;
    l.contr_tried = true;
    char* form = ContrAnalys(m_pKey, word->textlen, word);
    if (form == nullptr) return Step::kMorphology;
    copy_text(l.key, sizeof l.key, form);
    line = dic_find(m_pDicSystem, m_pDicQue, l.key, 0);
  }
}

bool CFinder::LowerFromBase(Lookup& l, const char* head, const char* base, const char* gram_end,
                            const char* delimiter, char* key) {
  in_word* word = l.word;
  if (base == nullptr || base[0] == 0) {
    SetLowerForm(word, head);
    return false;
  }
  char converted[kEntryBufferSize];
  ConvertAccent(base, converted);
  if (std::strcmp(converted, key) == 0) {
    SetLowerForm(word, base);
    return false;
  }
  char* line = dic_find(m_pDicSystem, m_pDicQue, converted, 0);
  if (line == nullptr) {
    SetLowerForm(word, base);
    return false;
  }
  char entry[kEntryBufferSize];
  copy_text(entry, sizeof entry, line);
  char* star = std::strchr(entry, '*');
  char* rest = star != nullptr ? star + 1 : entry + std::strlen(entry);
  if (star != nullptr) *star = 0;
  char* own_head = entry;
  const auto cls = static_cast<unsigned char>(rest[0]);
  l.last_class = cls;
  if (gram_end != nullptr && gram_end[0] == 0) word->prevclass = cls;
  copy_text(key, kWordBufferSize, converted);
  char* own_base = cls != 0 ? GetSource(rest + 1, &own_head, 0) : nullptr;
  SetLowerForm(word, own_base != nullptr && own_base[0] != 0 ? own_base : base);
  if (cls != 0) GetGram(rest + 1, word, word->wclass, 0);
  if (l.allow_wc && ContextFollows(word)) {
    bool handled = false;
    in_word* r = TryHeaded(l, key, delimiter, 1, &handled);
    if (handled) {
      l.result = r;
      return true;
    }
  }
  return false;
}

CFinder::Step CFinder::FoundEntry(Lookup& l, char* head, char* base, const char* gram_end) {
  if (LowerFromBase(l, head, base, gram_end, "!", l.key)) return Step::kDone;
  MorphCorr1(l.word->wclass, m_nAccent, l.word);
  return Finish(l, next_word(l.word));
}
