// CFinder: construction, opening and closing, the two sentence passes, the small hooks and the
// text helpers strflx and lexcmp.
#include "finder/finder.h"

#include <cstring>
#include <initializer_list>

#include "app/engine.h"
#include "app/settings.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "text/chrclass.h"
#include "text/codepage.h"
#include "text/oemcmp.h"
#include "text/sl_misc.h"
#include "words/wrdque.h"
#include "words/written_form.h"

using namespace sl::finder;

namespace {

// The tokenizer picture of the finder: combination patterns split at blanks and '*'.
constexpr char kFinderPicture[] = " *";

}  // namespace

// The finder's tokenizer gets the picture " *". A null language leaves m_szLanguage all zero, and
// a longer code is cut to its first four characters.
CFinder::CFinder(const char* language) : m_Lex(kFinderPicture) {
  if (language != nullptr) {
    // strncpy writes no terminator when the source fills the count, so the last byte is set to NUL
    // on the next line.
    std::strncpy(m_szLanguage, language, sizeof m_szLanguage - 1);
    m_szLanguage[sizeof m_szLanguage - 1] = 0;
  }
}

CFinder::~CFinder() {
  // Not through the virtual table: a derived part is already gone here.
  CFinder::CloseFinder();
}

int16_t CFinder::OpenFinder(CEngine* engine) {
  // Reopening closes first, so the buffers of the earlier open are released before new ones are
  // allocated.
  if (m_bOpen) CloseFinder();
  bool ok = engine != nullptr;
  if (ok) {
    m_pEngine = engine;
    m_pSettings = engine->GetSettings();
    m_pDicSystem = engine->GetDicSystem();
    m_pEngineQue = &engine->m_Queues[0];
    // WordQueue() reads through m_ppWordQue, so the engine's first queue is the default until
    // FindWords or FindWordsw points it elsewhere for one pass.
    m_ppWordQue = &m_pEngineQue;
    for (char*& buffer : m_pEntry) {
      // After the first failed allocation no more buffers are requested; CloseFinder below
      // releases the ones that were allocated.
      if (!ok) break;
      buffer = static_cast<char*>(sl_misc_calloc(1, kEntryBufferSize));
      ok = buffer != nullptr;
    }
    for (char** buffer : {&m_pKey, &m_pCand, &m_pFound}) {
      if (!ok) break;
      *buffer = static_cast<char*>(sl_misc_calloc(1, kWordBufferSize));
      ok = *buffer != nullptr;
    }
  }
  if (!ok) {
    CloseFinder();
    return 0;
  }
  // The finder is marked open only once all six buffers exist; while it is 0, FindWord steps over
  // every word.
  m_bOpen = 1;
  return 1;
}

void CFinder::CloseFinder() {
  for (char*& buffer : m_pEntry) {
    sl_misc_free(buffer);
    // Each pointer is reset to null, so a second CloseFinder, or the destructor after one, passes
    // only null pointers.
    buffer = nullptr;
  }
  for (char** buffer : {&m_pKey, &m_pCand, &m_pFound}) {
    sl_misc_free(*buffer);
    *buffer = nullptr;
  }
  m_bOpen = 0;
}

int16_t CFinder::IsValidWordBegin(const char* text) { return sl_dict_is_valid_en_word_begin(text); }

int16_t CFinder::stricmp(const char* a, const char* b) { return stroemicmp(a, b); }

int16_t CFinder::SetDicMode() { return 1; }

int16_t CFinder::ContinueSearchAfterMorphAnalys(in_word*) { return 1; }

int16_t CFinder::DefineFindWc(const char*, unsigned char, int16_t) { return 1; }

void CFinder::SetDicQue() {
  m_pDicQue = m_pDicSystem != nullptr ? &m_pDicSystem->class_queue : nullptr;
}

char* CFinder::StrLwr(char* text) { return stroemlwr(text); }

void CFinder::SetAccent(int16_t flag) { m_nAccent = flag; }

int16_t CFinder::GetAccent() { return m_nAccent; }

// The base conversion changes no letters and reports 0, so m_nAccent stays 0 and SelectReading
// cuts off the "|^" reading.
int16_t CFinder::ConvertAccent(const char* in, char* out) {
  if (out == nullptr) return 0;
  if (in == nullptr) {
    out[0] = 0;
    return 0;
  }
  // memmove rather than memcpy: BeginRound passes l.key as both `in` and `out` when the word has
  // no lower form.
  std::memmove(out, in, std::strlen(in) + 1);
  return 0;
}

char* CFinder::ContrAnalys(char*, int16_t, in_word*) { return nullptr; }

// Returning null sends StemStage straight to Step::kPrefix, so the base finder has no stem search.
char* CFinder::MorphAnalys(char*, int16_t, in_word*, char*) { return nullptr; }

void CFinder::MorphMerge(unsigned char, in_word*, in_word*) {}

// The default keeps the class the word already has.
unsigned char CFinder::MorphCorr(unsigned char, unsigned char, in_word* word, char*) {
  return word != nullptr ? word->wclass : 0;
}

void CFinder::MorphCorr1(unsigned char cls, int16_t, in_word* word) {
  // Only class 'A' is touched: a G of 0 becomes 1, and any other G is left alone.
  if (word != nullptr && cls == 'A' && word->G == 0) word->G = 1;
}

unsigned char CFinder::WcMorphCorr(unsigned char segment_class, in_word*, unsigned char,
                                   unsigned char, unsigned char, unsigned char) {
  return segment_class;
}

int16_t CFinder::IsSynMorphOk(unsigned char, unsigned char) { return 1; }

// -1 rejects every stem-search line, so no line is accepted in the base finder.
int16_t CFinder::WordMorphFlexFound(unsigned char, const char*, char*, char*) { return -1; }

void CFinder::PrefAnalysCorr(char*, in_word*) {}

in_word* CFinder::HandleWc(char*, in_word*, in_word**, in_word*, in_word*, int16_t) {
  return nullptr;
}

int16_t CFinder::FindWords(int16_t mode, QUE** const queue) {
  QUE** saved = m_ppWordQue;
  // The caller's queue replaces the finder's for this pass only; the saved pointer is restored
  // before returning.
  if (queue != nullptr) m_ppWordQue = queue;
  QUE* q = WordQueue();
  in_word* previous = nullptr;
  unsigned counter = 0;
  for (in_word* w = q != nullptr ? first_word(q) : nullptr; w != nullptr;) {
    // Ids wrap at 256: the 257th element (counter 256) gets id 0 again.
    w->id = static_cast<int16_t>(counter & 0xFF);
    ++counter;
    // Only words still unclassified ('?') or in state 1, 1 to 39 characters long and with a valid
    // start are looked up; FindWord returns the element to continue with and updates `previous`.
    if (w->kind == 'W' && (w->wclass == '?' || w->state == 1) && w->textlen > 0 &&
        w->textlen < kMaxLookupLength && IsValidWordBegin(w->text)) {
      w = FindWord(mode, w, &previous);
    } else {
      previous = w;
      w = next_word(w);
    }
  }
  m_ppWordQue = saved;
  return 1;
}

int16_t CFinder::FindWordsw(int16_t mode, QUE** const queue) {
  QUE** saved = m_ppWordQue;
  if (queue != nullptr) m_ppWordQue = queue;
  // Unlike FindWords, this pass stores the search mode itself, since FindWordw does not go through
  // FindWord.
  m_nSearchMode = mode;
  QUE* q = WordQueue();
  in_word* previous = nullptr;
  for (in_word* w = q != nullptr ? first_word(q) : nullptr; w != nullptr;) {
    if (w->kind == 'W' && w->marker != 'w' && w->marker != 'W') {
      w = FindWordw(mode, w, &previous);
    } else {
      previous = w;
      w = next_word(w);
    }
  }
  m_ppWordQue = saved;
  return 1;
}

void CFinder::KeepHyphenatedWords() {
  QUE* q = WordQueue();
  in_word* w = q != nullptr ? first_word(q) : nullptr;
  while (w != nullptr) {
    if (w->kind != 'W') {
      w = next_word(w);
      continue;
    }
    // The words joined by hyphens from w on.
    in_word* end = w;
    // For "e - mail" the hyphen after "e" is followed by the word "mail", so end becomes "mail"; a
    // hyphen followed by anything other than a word ends the group.
    for (in_word* d = next_word(end); is_joining_hyphen(d); d = next_word(end)) {
      in_word* part = next_word(d);
      if (part == nullptr || part->kind != 'W') break;
      end = part;
    }
    in_word* after = next_word(end);
    // A single word with no hyphen partner (end == w) is not marked.
    if (end != w) {
      for (in_word* part = w; part != after; part = next_word(part)) {
        if (part->kind == 'W' && part->state >= 2) part->source_form = 1;
      }
    }
    w = after;
  }
}

char* CFinder::strflx(char* a, char* b, char* out) {
  size_t common = 0;
  while (a[common] != 0 && a[common] == b[common]) ++common;
  size_t at = 0;
  for (const char* p = b + common; *p != 0; ++p) out[at++] = *p;
  out[at++] = '*';
  for (const char* p = a + common; *p != 0; ++p) out[at++] = *p;
  out[at] = 0;
  return out;
}

// For text "Haus", pattern "H?u" gives 1: only the pattern has to be used up, while a text shorter
// than the pattern gives 0.
int16_t CFinder::lexcmp(const char* text, const char* pattern, const char* set) {
  const char* language = SourceLanguage();
  auto in_set = [set](unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; };
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  const auto* p = reinterpret_cast<const unsigned char*>(pattern);
  for (; *t != 0 && *p != 0; ++t, ++p) {
    if (*p == '?') continue;
    // With a null set, '&' is compared as a literal character.
    if (*p == '&' && set != nullptr) {
      if (!in_set(*t)) return 0;
      continue;
    }
    if (*t == *p) continue;
    // Two different letters of the set still match when the source language's code table gives
    // them the same base letter.
    if (set != nullptr && in_set(*t) && in_set(*p) &&
        sl_codr_base_member(*t, language) == sl_codr_base_member(*p, language))
      continue;
    return 0;
  }
  return *p == 0 ? 1 : 0;
}

const char* CFinder::SourceLanguage() const {
  return m_pSettings != nullptr ? m_pSettings->GetLanguagePair() : "DE";
}

bool CFinder::TranslitEntries() const {
  return m_pSettings != nullptr && m_pSettings->GetTranslitEntries() != 0;
}

bool CFinder::TextModeOn() const {
  return m_pSettings != nullptr && m_pSettings->GetTextMode() != 0;
}

bool CFinder::CollectUnknown() const {
  return m_pSettings != nullptr && m_pSettings->GetUseLogs() != 0;
}

void CFinder::LinkAfter(in_word* after, in_word* rec) {
  QUE* q = WordQueue();
  if (after == nullptr) {  // in front of the queue's first element
    rec->next = q != nullptr ? q->head : nullptr;
    if (q != nullptr) {
      // Linking into an empty queue makes the new element its tail as well as its head.
      if (q->head == nullptr) q->tail = rec;
      q->head = rec;
    }
    return;
  }
  rec->next = after->next;
  after->next = rec;
  if (q != nullptr && q->tail == after) q->tail = rec;
}

void CFinder::Unlink(in_word* pred, in_word* rec) {
  QUE* q = WordQueue();
  // A null or identical predecessor means rec is the head; if it was also the tail, the tail
  // points back at the queue header, which marks the queue as empty.
  if (pred == nullptr || pred == rec) {
    if (q != nullptr && q->head == rec) {
      q->head = rec->next;
      if (q->tail == rec) q->tail = reinterpret_cast<QueItem*>(q);
    }
  } else {
    pred->next = rec->next;
    if (q != nullptr && q->tail == rec) q->tail = pred;
  }
  // rec's link is cleared so the removed element no longer leads into the queue.
  rec->next = nullptr;
}

in_word* CFinder::PredecessorOf(in_word* rec) {
  QUE* q = WordQueue();
  if (q == nullptr) return nullptr;
  // A linear walk from the head; the head itself and elements that are not queued give null.
  for (in_word* w = first_word(q); w != nullptr; w = next_word(w))
    if (w->next == rec) return w;
  return nullptr;
}

void CFinder::Release(in_word* rec) {
  if (rec == nullptr) return;
  // free_wrd runs first, on the still-valid record, and only then is the record's own block
  // released.
  free_wrd(rec);
  sl_misc_free(rec);
}
