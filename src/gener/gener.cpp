// The generator's frame: binding to the engine and the two walks over the sentence queue.
#include "gener/gener.h"

#include <cstring>

#include "app/engine.h"
#include "dict/dicsys.h"
#include "text/sl_misc.h"
#include "words/labels.h"
#include "words/wrdque.h"

namespace {

constexpr unsigned char kUnknownClass = 0x89;

// Ends the translation at its first digit, in the record's own buffer.
void cut_at_first_digit(in_word* w) {
  // The text before the first digit moves into the record's own buffer; memmove because transl may
  // already point into tbuf. A translation without a digit stays as it is.
  if (w->transl == nullptr) return;
  const char* digit = std::strpbrk(w->transl, "0123456789");
  if (digit == nullptr) return;
  size_t n = static_cast<size_t>(digit - w->transl);
  if (n > sizeof w->tbuf - 1) n = sizeof w->tbuf - 1;
  std::memmove(w->tbuf, w->transl, n);
  w->tbuf[n] = 0;
  w->transl = w->tbuf;
}

}  // namespace

CGener::CGener(const char* language) {
  // strncpy stops one byte short, so the last byte keeps the zero of the member initializer and
  // the code stays terminated.
  if (language != nullptr) std::strncpy(language_, language, sizeof language_ - 1);
  // Three bytes with the NUL; later the class letter is written over the first byte, giving for
  // example "V.".
  std::memcpy(class_text_, " .", 3);
  std::memcpy(blank_text_, "  ", 3);
}

CGener::~CGener() = default;

short CGener::OpenGener(CEngine* engine) {
  // Closing clears the flag first, so a null engine then leaves the generator closed and 0 is
  // returned.
  if (open_) CloseGener();
  if (engine != nullptr) {
    Bind(engine, engine->m_pSettings, engine->m_pDicSystem, &engine->m_Queues[0], engine);
  }
  return open_;
}

void CGener::Bind(CEngine* engine, sl::SettingsBlock* settings, DictionarySystem* dicsys,
                  QUE* sentence, WordHost* host) {
  engine_ = engine;
  settings_ = settings;
  dicsys_ = dicsys;
  sentence_ = sentence;
  host_ = host;
  open_ = 1;
}

void CGener::CloseGener() { open_ = 0; }

bool CGener::Qualifies(const in_word* w) {
  if (w->kind != 'W') return false;
  if (w->state < 2 && w->marker != '=') return false;
  if (w->wclass == '?') return false;
  return w->wclass != '#' || w->marker == '=';
}

void CGener::Generate(short mode) {
  if (!open_ || sentence_ == nullptr || settings_ == nullptr) return;
  mode_ = mode;
  if (settings_->GetAuxCount() == 7) {
    settings_->SetAuxCount(0);
    srt_tab(0);
  }

  for (in_word* w = first_word(sentence_); w != nullptr; w = next_word(w)) {
    // A missing translation is pointed at the record's own buffer, so the reads below never see
    // null.
    if (w->transl == nullptr) w->transl = w->tbuf;
    if (w->wclass == kUnknownClass) {
      if (w->prevclass == 'Z' || w->prevclass == 'z') w->prevclass = 'N';
      // State 0 keeps the word out of Qualifies (unless marked '=') and out of TakesWordForm.
      if (w->prevclass == '?' || w->transl[0] == '\0') w->state = 0;
    }
    if (w->scanned == 0) w->transl = skipsems(host_, w->transl, &w->labelmask, 0);
    if (Qualifies(w)) {
      // special_ describes only the word being split: it is set again for each qualifying word
      // before SplitTranslation.
      special_ = std::strpbrk(w->transl, "{;") != nullptr ? 1 : 0;
      SplitTranslation(w, mode);
    }
  }

  // The mask is gathered only after the first walk has split every word, so each choice in the
  // second walk sees the whole sentence.
  uint32_t sentence_mask = 0;
  SetWordLabelMask(sentence_, &sentence_mask);

  // The next searches in these queues start from their heads.
  if (dicsys_ != nullptr) {
    dicsys_->other_cursor.current = nullptr;
    dicsys_->ru_cursor.current = nullptr;
  }

  // Target-word records that the choice links in behind a word are walked in turn.
  for (in_word* w = first_word(sentence_); w != nullptr; w = next_word(w)) {
    if (w->kind != 'W') continue;
    if (w->wclass == 'H') {
      GenerateHWord(w);
    } else if (Qualifies(w)) {
      ChooseTranslation(w, sentence_mask);
    }
  }
}

void CGener::PostGenerate() {
  if (!open_ || sentence_ == nullptr) return;
  in_word* prev = nullptr;
  in_word* w = first_word(sentence_);
  while (w != nullptr) {
    // The next record is read before w may be freed.
    in_word* next = next_word(w);
    // A record that Article blanks during this walk is tested here before its form is made, so
    // only a later PostGenerate drops it.
    if (w->wclass == ' ') {
      // The head has no predecessor, so w itself is passed in its place.
      delque(sentence_, w, prev != nullptr ? prev : w);
      free_wrd(w);
      sl_misc_free(w);
      w = next;
      continue;
    }
    if (TakesWordForm(w)) {
      MakeWordForm(w);
      if (WantAlternatives()) {
        // Alternatives hang off altchain; the base generator answers 0 and skips them.
        for (in_word* alt = w->altchain; alt != nullptr; alt = alt->altchain) MakeWordForm(alt);
      }
    }
    prev = w;
    w = next_word(w);
  }
}

void CGener::DropStoredForms() {
  if (!open_ || sentence_ == nullptr) return;
  for (in_word* w = first_word(sentence_); w != nullptr; w = next_word(w)) {
    if (!TakesWordForm(w)) continue;
    // An article must still fit the word written after it ("an earlier" where "previous" was
    // replaced), so articles take their form here too.
    if (w->wclass == 'T') {
      MakeWordForm(w);
      continue;
    }
    // Unlike PostGenerate, alternatives are cut whatever WantAlternatives answers.
    cut_at_first_digit(w);
    for (in_word* alt = w->altchain; alt != nullptr; alt = alt->altchain) cut_at_first_digit(alt);
  }
}

bool CGener::TakesWordForm(const in_word* w) {
  return w->kind == 'W' && w->state >= 2 && w->wclass != '#' && w->wclass != 'H';
}

void CGener::MakeWordForm(in_word*) {}
void CGener::GenerateHWord(in_word*) {}
short CGener::WantAlternatives() { return 0; }
short CGener::ChooseTranslation(in_word*, uint32_t) { return 0; }
short CGener::SplitTranslation(in_word*, short) { return 0; }

CEnGener::CEnGener() : CGener("EN") {}
CEnGener::~CEnGener() = default;

short CEnGener::WantAlternatives() { return 1; }
