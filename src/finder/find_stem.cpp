// The morphology stage of FindWord: cut a known ending off the key, walk the head words that
// begin with the stem, accept the one whose class and ending fit, and read its entry.
#include <cstring>

#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "finder/lookup.h"
#include "finder/morph_tables.h"
#include "finder/text_util.h"
#include "text/oemcmp.h"

using namespace sl::finder;

namespace {

// True when the translation is `word`, in any case. Its text ends at a stored form's digit and
// where the next alternative or meaning begins.
bool translates_to(const char* transl, const char* word) {
  if (transl == nullptr || word == nullptr) return false;
  char first[kWordBufferSize];
  size_t n = 0;
  for (; n + 1 < sizeof first && transl[n] != 0; ++n) {
    const auto c = static_cast<unsigned char>(transl[n]);
    if (std::strchr(";#\\|/{[", c) != nullptr || (c >= '0' && c <= '9')) break;
    if (n > 0 && c >= 'A' && c <= 'Z') break;
    first[n] = transl[n];
  }
  first[n] = 0;
  return n > 0 && stroemicmp(first, word) == 0;
}

}  // namespace

CFinder::Step CFinder::StemStage(Lookup& l) {
  in_word* word = l.word;
  const size_t key_length = std::strlen(l.key);
  const bool splits = std::strpbrk(l.key, "-/") != nullptr;
  if (std::strchr(l.key, '.') != nullptr || (key_length <= 2 && !splits)) return ShortWord(l);

  char* stem = nullptr;
  copy_text(m_pCand, kWordBufferSize, l.key);
  if (key_length >= 3 && l.key[0] != l.key[1])
    stem = MorphAnalys(m_pCand, static_cast<int16_t>(std::strlen(m_pCand)), word, nullptr);
  if (!ContinueSearchAfterMorphAnalys(word)) return Finish(l, next_word(word));
  if (stem == nullptr) return Step::kPrefix;

  const auto code = static_cast<unsigned char>(word->wclass);
  char stem_text[kWordBufferSize];
  copy_text(stem_text, sizeof stem_text, stem);
  const size_t stem_length = std::strlen(stem_text);
  int16_t mode = SetDicMode();
  if (mode == 1 && stem_length == 2) mode = 2;
  const char* language = SourceLanguage();

  int accepted = -1;                 // entry buffer (0 or 2) holding the accepted single-word line
  unsigned char accepted_class = 0;  // that line's class letter
  char morph_key[kWordBufferSize];
  copy_text(morph_key, sizeof morph_key, stem_text);
  char candidate[kEntryBufferSize];

  char* line = dic_find(m_pDicSystem, m_pDicQue, stem_text, mode);
  for (;;) {
    DicHandle* dic = Cursor() != nullptr ? Cursor()->current : nullptr;
    int index = 0;  // lines of this dictionary's walk before `line`
    while (line != nullptr && dic != nullptr) {
      if (stroemancmp(line, stem_text, stem_length, language) != 0) break;
      copy_text(candidate, sizeof candidate, line);
      char* star = std::strrchr(candidate, '*');
      int16_t result = -1;
      bool multi = false;
      char* head = candidate;
      char* rest = candidate + std::strlen(candidate);
      if (star != nullptr) {
        *star = 0;
        rest = star + 1;
        if (char* blank = std::strchr(head, ' ')) {  // a combination head: its first word
          multi = true;
          *blank = 0;
        }
        const size_t head_length = std::strlen(head);
        char* head_rest = head + (head_length < stem_length ? head_length : stem_length);
        if (multi)
          result = WordMorphFlexFound(code, rest, head_rest, stem_text);
        else if (IsSynMorphOk(static_cast<unsigned char>(rest[0]), code))
          result = WordMorphFlexFound(code, rest, head_rest, stem_text);
        if (result != -1 && head_rest[0] != 0 && CutWholeWordEnding()) result = -1;
      }
      if (result != -1) {
        if (!multi) {
          accepted = result == 0 ? 0 : 2;
          accepted_class = static_cast<unsigned char>(rest[0]);
          copy_text(m_pEntry[accepted], kEntryBufferSize, line);
          copy_text(morph_key, sizeof morph_key, head);
        }
        copy_text(m_pFound, kWordBufferSize, head);
        if (rest[0] == '=') {
          if (!Redirect(l, rest + 1)) return Step::kUnknown;
          return Step::kExact;
        }
        if (!DefineFindWc(m_pFound, static_cast<unsigned char>(rest[0]), result))
          l.allow_wc = false;
        if (l.allow_wc && ContextFollows(word) && std::strcmp(l.tried, m_pFound) != 0) {
          bool handled = false;
          in_word* r = TryHeaded(l, m_pFound, "@", 1, &handled);
          if (handled) {
            SetLowerForm(word, m_pFound);
            // The class is corrected against the accepted entry, as after the walk.
            const unsigned char entry = accepted >= 0 ? accepted_class : word->prevclass;
            word->wclass = MorphCorr(entry, code, word, m_pFound);
            l.result = r;
            return Step::kDone;
          }
          // The combination search read other lines: walk this dictionary to the line again.
          line = dicfind(dic, stem_text, mode);
          for (int i = 0; i < index && line != nullptr; ++i) line = dicnext(dic);
          if (line == nullptr) break;
        }
        if (!multi && result == 3) break;
      }
      line = dicnext(dic);
      ++index;
    }
    if (accepted >= 0) {
      Step step;
      if (ReadAccepted(l, accepted, code, morph_key, &step)) return step;
    }
    if (dic_get_next(m_pDicSystem, m_pDicQue) == nullptr) return Step::kPrefix;
    if (accepted < 0) {
      line = dic_find_rest(m_pDicSystem, m_pDicQue, stem_text, mode);
    } else {
      line = dicfind(Cursor()->current, morph_key, l.allow_wc ? 1 : 0);
    }
  }
}

bool CFinder::CutWholeWordEnding() const {
  if (m_nEndingLength <= 0) return false;
  for (const char* ending : kWholeWordEndings) {
    if (std::strcmp(m_szEndingToken, ending) == 0) return true;
  }
  return false;
}

bool CFinder::ReadAccepted(Lookup& l, int buffer, unsigned char code, char* key, Step* step) {
  in_word* word = l.word;
  char entry[kEntryBufferSize];
  copy_text(entry, sizeof entry, m_pEntry[buffer]);
  char* star = std::strrchr(entry, '*');
  char* rest = star != nullptr ? star + 1 : entry + std::strlen(entry);
  if (star != nullptr) *star = 0;
  char* head = entry;
  if (rest[0] != 0) {
    rest = SelectReading(rest, word);
    const auto cls = static_cast<unsigned char>(rest[0]);
    if (cls != 0) {
      word->prevclass = word->epos = cls;
      if (cls == '#') word->wclass = '#';
      if (cls == ':' || rest[1] == ':') return false;
    }
  }
  char* base = rest[0] != 0 ? GetSource(rest + 1, &head, 0) : nullptr;
  word->tbuf[0] = 0;
  word->transl = word->tbuf;
  word->wclass = MorphCorr(word->prevclass, code, word, m_pEntry[buffer]);
  const char* gram_end = rest[0] != 0 ? GetGram(rest + 1, word, word->wclass, 0) : nullptr;
  if (l.split && word->wclass == 'Z') word->wclass = 'N';
  // The head word translates to itself: the derived form is the source's own word, which no
  // reading of the head's entry would spell back ("archiver" through "archive").
  if (word->state >= 2 && translates_to(word->transl, key)) word->source_form = 1;
  if (LowerFromBase(l, head, base, gram_end, "@", key)) {
    *step = Step::kDone;
  } else {
    *step = Finish(l, next_word(word));
  }
  return true;
}
