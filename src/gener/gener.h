// The generator: the last stage of a sentence's translation. `Generate` picks one translation
// per word; `PostGenerate`, after the segments have been reordered, turns every translated word
// into its English form. `CGener` walks the sentence and calls per-word hooks that do nothing;
// `CEnGener`, the English generator, overrides them.
#pragma once

#include <cstdint>

#include "app/settings.h"
#include "words/in_word.h"
#include "words/que.h"

class CEngine;
class WordHost;
struct DictionarySystem;

class CGener {
 public:
  // language: the generator's language code (null gives an empty code).
  explicit CGener(const char* language);
  virtual ~CGener();

  // Binds the generator to an engine: its settings, dictionary system and sentence queue.
  // Closes first when already open. Returns the open flag: 1, or 0 for a null engine.
  virtual short OpenGener(CEngine* engine);
  // Unbinds; nothing is freed.
  virtual void CloseGener();
  // Translation choice over the sentence queue (first and second walk).
  virtual void Generate(short mode);
  // Drops blank-class records and builds the word forms of every translated word.
  virtual void PostGenerate();
  // In place of the word forms when they are not built (parsing switched off): every
  // translation they would have seen ends at its first digit, so that no stored form behind a
  // digit is written; articles take the form that fits the word written after them.
  void DropStoredForms();

  // Per-word hooks; here they do nothing (or answer 0).
  virtual void MakeWordForm(in_word* w);
  virtual void GenerateHWord(in_word* w);
  virtual short WantAlternatives();
  virtual short ChooseTranslation(in_word* w, uint32_t sentence_mask);
  virtual short SplitTranslation(in_word* w, short mode);

  short IsOpen() const { return open_; }
  const char* Language() const { return language_; }

 protected:
  // A word takes part in the translation choice when it has a translation (state 2 or more)
  // or was transliterated (marker '='), was looked up (class not '?'), and is no
  // passed-through token ('#') unless transliterated.
  static bool Qualifies(const in_word* w);
  // A word gets its English form when it has a translation and is no number or
  // passed-through token.
  static bool TakesWordForm(const in_word* w);

  // What OpenGener keeps of the engine: its settings block, dictionary system, sentence queue
  // and the label tables it offers to the word model. Sets the open flag.
  void Bind(CEngine* engine, sl::SettingsBlock* settings, DictionarySystem* dicsys, QUE* sentence,
            WordHost* host);

  CEngine* engine_ = nullptr;
  sl::SettingsBlock* settings_ = nullptr;
  DictionarySystem* dicsys_ = nullptr;
  WordHost* host_ = nullptr;
  short open_ = 0;
  QUE* sentence_ = nullptr;
  char language_[5] = {};
  short mode_ = 0;           // mode of the last Generate
  char scratch_[40] = {};    // work text; DoubleConsonant leaves its letter here
  short special_ = 0;        // 1 when the current translation holds '{' or ';'
  char class_text_[5] = {};  // current class letter followed by '.': the fallback search text
  char blank_text_[3] = {};  // two blanks
};

class CEnGener : public CGener {
 public:
  CEnGener();
  ~CEnGener() override;

  // The translation choice, then the check of every replacement against its neighbours: where
  // English would not take it, the source word stays (see fit.cpp).
  void Generate(short mode) override;

  // Turns the chosen base-form translation into the English form the sentence needs.
  void MakeWordForm(in_word* w) override;
  short WantAlternatives() override;
  short ChooseTranslation(in_word* w, uint32_t sentence_mask) override;
  short SplitTranslation(in_word* w, short mode) override;

  // Settles the target class of one meaning of word w held by rec (w itself or one of its
  // alternative records), expands a multi-word translation of w, reads the grammar code and
  // looks a verb up in the English dictionary for its stored forms.
  virtual short SetTargetClass(in_word* w, in_word* rec, short not_found, unsigned char mclass,
                               short w_follows, unsigned char label_code);
  // Appends a copy of the last letter of word (length characters, NUL-terminated, in a buffer
  // of size bytes) when the word asks for doubling before an ending. The letter is appended
  // only when it fits. Returns 1 when it doubled, else 0.
  virtual short DoubleConsonant(char* word, short length, short size);

 private:
  // What a meaning hands to SetTargetClass besides the records.
  struct MeaningArgs {
    short not_found;       // no alternative of the word's class existed
    unsigned char mclass;  // class letter in front of the meaning
    short w_follows;       // a W marker follows: a multi-word translation
    unsigned char code;    // label code chosen, or 0
  };

  void FitReplacements();
  void SplitInPlace(in_word* w);
  void TakeMeaning(in_word* w, char* found);
  bool PassesClassFilter(unsigned char cls) const;
  void WalkMeanings(in_word* w, in_word* rec, const MeaningArgs& args);
  // Looks the head word of rec's translation up in the English dictionary under class cls;
  // a hit supplies the target class, its grammar and the stored forms.
  void LookUpEnglish(in_word* rec, unsigned char cls);
};
