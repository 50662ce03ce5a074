// The word finder: looks every word of a queued sentence up in the class dictionaries and
// writes what it finds into the word records (class letter, grammar features, translation
// text, word combinations, split-off prefixes, split parts).
//
// CFinder is language-neutral: the lookup loop, the dictionary walk, word combinations and the
// bookkeeping, with hooks that have trivial defaults. CDeFinder overrides the hooks with the
// morphology, accent handling, grammar reading, combination handling and unknown-word rules of
// the German source language. Every call between the operations goes through the virtual
// table, so an override takes effect everywhere.
//
// Strings are single-byte internal text. Every text an operation writes into a record field
// or a work buffer is cut to fit that field or buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/listfile.h"
#include "text/strlex.h"
#include "words/in_word.h"
#include "words/que.h"

class CEngine;
struct DictionarySystem;
struct DicHandle;
struct DicCursor;
namespace sl {
class SettingsBlock;
}

namespace sl::finder {

inline constexpr size_t kEntryBufferSize = 336;  // a dictionary line (335 bytes) and its NUL
inline constexpr size_t kWordBufferSize = 591;   // key, candidate and found-word buffers
inline constexpr size_t kEndingTokenSize = 31;   // the suffix token being tested
inline constexpr int kMaxLookupLength = 40;      // words of this length or more are not looked up
inline constexpr int kMaxRules = 30;             // context rules a word keeps
inline constexpr size_t kModelWorkSize = 256;    // the chosen model text in the second pass
// Redirects ('=' entries) followed for one word before it counts as not found; a chain such
// as a -> b -> a would otherwise never end.
inline constexpr int kMaxRedirects = 8;

// A combination model node on a word's `models` queue: the queued-element header, the kind
// byte (the character after the line's last '*'), then the NUL-terminated line text from the
// first word after the key. One allocation of kModelTextOffset + text length + 1 bytes,
// released by the word record's owner (clrwque).
inline constexpr size_t kModelKindOffset = sizeof(QueItem);
inline constexpr size_t kModelTextOffset = sizeof(QueItem) + 1;
inline uint8_t model_kind(const QueItem* node) {
  return reinterpret_cast<const uint8_t*>(node)[kModelKindOffset];
}
inline const char* model_text(const QueItem* node) {
  return reinterpret_cast<const char*>(node) + kModelTextOffset;
}

}  // namespace sl::finder

class CFinder {
 public:
  // language: the code the finder was made for ("DE"); null or empty for none.
  explicit CFinder(const char* language);
  // Releases whatever work buffers a missing CloseFinder left behind.
  virtual ~CFinder();
  CFinder(const CFinder&) = delete;
  CFinder& operator=(const CFinder&) = delete;

  // Binds the engine (its settings, dictionary system and first word queue) and allocates the
  // six work buffers. 1 on success; 0 (everything released) for a null engine or no memory.
  virtual int16_t OpenFinder(CEngine* engine);
  // Releases the work buffers; the finder is closed.
  virtual void CloseFinder();
  virtual int16_t IsValidWordBegin(const char* text);
  // OEM case-free comparison.
  virtual int16_t stricmp(const char* a, const char* b);
  // Classifies a word that no stage found.
  virtual void DefUnknownWord(in_word* word);
  // Search mode of the stem search.
  virtual int16_t SetDicMode();
  virtual int16_t ContinueSearchAfterMorphAnalys(in_word* word);
  // Asked after every accepted stem-search line; 0 switches word combinations off.
  virtual int16_t DefineFindWc(const char* word, unsigned char entry_class, int16_t result);
  // The dictionary queue becomes the dictionary system's class queue.
  virtual void SetDicQue();
  // OEM lower-casing in place.
  virtual char* StrLwr(char* text);
  // Base-form field of an entry rest (see the sources); `*form` may receive a lower-case form.
  virtual char* GetSource(char* rest, char** form, int16_t keep);
  virtual void SetAccent(int16_t flag);
  virtual int16_t GetAccent();
  // Copies `in` into `out` (which holds strlen(in) + 1 bytes); returns the accented letters
  // converted. A null `in` gives an empty `out`.
  virtual int16_t ConvertAccent(const char* in, char* out);
  virtual char* ContrAnalys(char* key, int16_t length, in_word* word);
  // Cuts a known ending off `word` (a work buffer holding `length` characters); the stem (the
  // same buffer, cut) or null.
  virtual char* MorphAnalys(char* word, int16_t length, in_word* record, char* unused);
  virtual void MorphMerge(unsigned char cls, in_word* a, in_word* b);
  virtual unsigned char MorphCorr(unsigned char entry_class, unsigned char code, in_word* word,
                                  char* entry);
  virtual void MorphCorr1(unsigned char cls, int16_t accent, in_word* word);
  virtual unsigned char WcMorphCorr(unsigned char segment_class, in_word* word,
                                    unsigned char head_class, unsigned char head_n,
                                    unsigned char kept_n, unsigned char kept_t);
  virtual int16_t IsSynMorphOk(unsigned char entry_class, unsigned char code);
  // -1 reject, 0 no ending list and nothing after the stem, 2 empty ending, 3 other ending.
  virtual int16_t WordMorphFlexFound(unsigned char code, const char* entry_rest, char* head_rest,
                                     char* stem);
  virtual void PrefAnalysCorr(char* prefix, in_word* word);
  // Splits a listed prefix off the word; the list's word for it, or null.
  virtual char* PrefAnalys(char* key, in_word* word);
  // Handles a `text` beginning with '='; `out` holds kTbufSize bytes and may overlap `text`.
  virtual void XLiterate(char* text, char* out, char* source);
  // Reads the fields after an entry's class letter into the word; the position after the
  // grammar part.
  virtual char* GetGram(char* rest, in_word* word, int16_t cls, int16_t again);
  // Rewrites a matched combination group with the entry's translation; the element at which
  // the walk continues.
  virtual in_word* HandleWc(char* rest, in_word* first, in_word** previous, in_word* last,
                            in_word* free_word, int16_t again);
  // Longest match among the combination lines beginning with `key`, starting at `line`;
  // null when none matched.
  virtual in_word* FindWordComb(char* line, char* key, int16_t key_length, char* entry,
                                in_word* word, in_word** previous, char* delimiter, int16_t again);
  virtual int16_t GetModel(in_word* word, char* pattern);
  virtual in_word* FindWc(in_word* start, char* pattern, in_word** free_word);
  virtual in_word* FindWcw(in_word* start, char* pattern, in_word** free_word);
  // Looks one word up; the element with which the caller's walk continues.
  virtual in_word* FindWord(int16_t mode, in_word* word, in_word** previous);
  // The sentence pass over the queue (or the finder's own queue when null). Returns 1.
  virtual int16_t FindWords(int16_t mode, QUE** const queue);
  virtual in_word* FindWordw(int16_t mode, in_word* word, in_word** previous);
  // The second pass: stored combination models against base forms. Returns 1.
  virtual int16_t FindWordsw(int16_t mode, QUE** const queue);
  // After both passes: the parts of a hyphenated word that the dictionaries do not know whole
  // are marked to be written as the source has them. With an unknown part it is a name
  // ("dpkg-query", "e-mail"); with known parts the word means more than its parts, and a part's
  // replacement would change it ("cross-examined" is no "cross-checked").
  void KeepHyphenatedWords();
  // Writes the rest of b, '*', the rest of a (after their common beginning) into out.
  virtual char* strflx(char* a, char* b, char* out);
  // 1 when `pattern` matches the start of `text` ('?' any character, '&' any of `set`).
  virtual int16_t lexcmp(const char* text, const char* pattern, const char* set);

  void* GetCurrentDicHandler() { return m_pCurrentDic; }
  void SetCurrentDicHandler(void* handler) { m_pCurrentDic = static_cast<DicHandle*>(handler); }

 protected:
  // Source language for accent-free comparisons (settings field 166; "DE" without settings).
  const char* SourceLanguage() const;
  bool TranslitEntries() const;  // settings field 4756
  bool TextModeOn() const;       // settings field 190
  bool CollectUnknown() const;   // settings field 4740
  QUE* WordQueue() const { return m_ppWordQue != nullptr ? *m_ppWordQue : nullptr; }

  // Queue edits that keep the word queue's tail right.
  void LinkAfter(in_word* after, in_word* rec);
  void Unlink(in_word* pred, in_word* rec);
  in_word* PredecessorOf(in_word* rec);
  // Releases an element that is no longer queued.
  static void Release(in_word* rec);

  // Combinations headed by `head`: the lines beginning with head + " " from the queue's head;
  // the dictionary cursor is restored afterwards. `*handled` tells whether a combination was
  // applied (the result may then be null at the end of the queue).
  in_word* TryCombinations(const char* head, in_word* word, in_word** previous,
                           const char* delimiter, int16_t again, bool* handled);
  // The matcher behind FindWc and FindWcw. `base_forms` selects the second-pass comparison;
  // `store` stores the pattern as a model on a mismatch; `unlink` takes a matched free word out
  // of the queue (m_pFreePrev keeps the element it followed).
  in_word* MatchPattern(in_word* start, char* pattern, in_word** free_word, bool base_forms,
                        bool store, bool unlink);

  // The stages of FindWord (find_word.cpp, find_stem.cpp, find_rest.cpp).
  struct Lookup;
  enum class Step { kRestart, kExact, kMorphology, kPrefix, kUnknown, kDone };
  DicCursor* Cursor();
  static bool ContextFollows(const in_word* word);
  void SetLowerForm(in_word* word, const char* form);
  char* SelectReading(char* rest, in_word* word);
  bool Redirect(Lookup& l, const char* target);
  void BeginRound(Lookup& l);
  Step Finish(Lookup& l, in_word* result);
  in_word* TryHeaded(Lookup& l, const char* head, const char* delimiter, int16_t again,
                     bool* handled);
  Step ExactStage(Lookup& l);
  bool LowerFromBase(Lookup& l, const char* head, const char* base, const char* gram_end,
                     const char* delimiter, char* key);
  Step FoundEntry(Lookup& l, char* head, char* base, const char* gram_end);
  Step StemStage(Lookup& l);
  bool ReadAccepted(Lookup& l, int buffer, unsigned char code, char* key, Step* step);
  // The morphology cut an ending that English puts on a whole word ("s", "'s"): only a head
  // word equal to the stem is a form of it.
  bool CutWholeWordEnding() const;
  Step PrefixStage(Lookup& l);
  Step ShortWord(Lookup& l);
  Step Unknown(Lookup& l);
  void Collect(Lookup& l);
  void SplitWord(Lookup& l);

  CEngine* m_pEngine = nullptr;
  sl::SettingsBlock* m_pSettings = nullptr;
  DictionarySystem* m_pDicSystem = nullptr;
  int16_t m_bOpen = 0;
  QUE** m_ppWordQue = nullptr;  // where the sentence queue pointer lives
  QUE* m_pEngineQue = nullptr;  // the engine's first word queue
  char m_szLanguage[5] = {};
  CStrLex m_Lex;
  DicHandle* m_pCurrentDic = nullptr;
  char* m_pEntry[3] = {};    // kEntryBufferSize each
  char* m_pKey = nullptr;    // kWordBufferSize: the working lower-case key
  char* m_pCand = nullptr;   // kWordBufferSize: candidate head words, combination keys
  char* m_pFound = nullptr;  // kWordBufferSize: the head word a stem search accepted
  QUE* m_pDicQue = nullptr;  // the dictionary system's class queue
  int16_t m_nSearchMode = 0;
  int16_t m_nAccent = 0;
  int16_t m_nStemMode = 0;  // 'E' after a stem rebuild
  int16_t m_nFlexClass = 0;
  const char* m_pCodeDigits = nullptr;
  const char* m_pCodeExtra = nullptr;
  const char* m_pMatchedEnding = nullptr;
  char m_szEndingToken[sl::finder::kEndingTokenSize] = {};
  int16_t m_nEndingLength = 0;
  in_word* m_pFreePrev = nullptr;  // the element a matched free word followed
  bool m_bCombHandled = false;     // FindWordComb applied a combination
};

class CDeFinder : public CFinder {
 public:
  CDeFinder();
  ~CDeFinder() override;

  // Opens the base, then loads "prefde.pre" (bare name, then in the dictionary folder). 0 when
  // either fails (the finder is closed again).
  int16_t OpenFinder(CEngine* engine) override;
  void DefUnknownWord(in_word* word) override;
  int16_t SetDicMode() override;
  int16_t ContinueSearchAfterMorphAnalys(in_word* word) override;
  int16_t ConvertAccent(const char* in, char* out) override;
  char* MorphAnalys(char* word, int16_t length, in_word* record, char* unused) override;
  unsigned char MorphCorr(unsigned char entry_class, unsigned char code, in_word* word,
                          char* entry) override;
  void MorphCorr1(unsigned char cls, int16_t accent, in_word* word) override;
  unsigned char WcMorphCorr(unsigned char segment_class, in_word* word, unsigned char head_class,
                            unsigned char head_n, unsigned char kept_n,
                            unsigned char kept_t) override;
  int16_t IsSynMorphOk(unsigned char entry_class, unsigned char code) override;
  int16_t WordMorphFlexFound(unsigned char code, const char* entry_rest, char* head_rest,
                             char* stem) override;
  void XLiterate(char* text, char* out, char* source) override;
  char* GetGram(char* rest, in_word* word, int16_t cls, int16_t again) override;
  in_word* HandleWc(char* rest, in_word* first, in_word** previous, in_word* last,
                    in_word* free_word, int16_t again) override;

  // Rebuilds a participle stem that begins with "ge" (at least 5 characters) into its
  // infinitive; `stem` has room for 2 more characters. 1 when rebuilt, else 0.
  int16_t RebuildStem(char* stem);
  // The stem's last character when it ends in d, dn, tm, fn, gn, dm or chn; else 0.
  uint16_t NeedsEInsertion(char* stem);
  CListFile* GetPrefList() { return &m_PrefList; }

 private:
  CListFile m_PrefList;
  int16_t m_nPrefLength = 0;
  tagLIST_ITEM* m_pLastPrefItem = nullptr;
};
