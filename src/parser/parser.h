// The parser: rewrites the word classes of a looked-up sentence by rule passes written over the
// string of class codes, groups words into segments and back, reorders segments, detects list
// markers at the start of a line and applies the context rules that dictionary entries carry.
//
// CParser holds the data and every mechanism; CDeParser changes how classes are set and how
// segments are formed; CDeEnParser supplies the rule passes and the segment reordering. The word
// arrays never own the words: the records belong to the sentence queue.
#pragma once

#include <cstdint>

#include "text/strlex.h"
#include "words/in_word.h"
#include "words/que.h"

class CEngine;
struct DictionarySystem;
namespace sl {
class SettingsBlock;
}

inline constexpr int kMaxParseWords = 512;    // words an array takes; the rest stays unparsed
inline constexpr int kWordSlots = 515;        // word-array slots: 512 words, null, spare
inline constexpr int kClassStringSize = 517;  // class-string bytes
inline constexpr int kParserNameSize = 5;     // name given to the constructor, NUL included
inline constexpr int kMaxQualifiers = 10;     // qualifiers of one set or gap
inline constexpr int kQualifierSize = 40;     // one qualifier: 39 characters and a NUL

// One rule of a rule table: a pattern, a codes string (null when the rule has none) and an
// action (0: apply the codes; N > 0: hand-written case N of the pass that owns the table, or
// the codes when the pass has no such case). A table ends with an all-zero record.
struct parse_rule {
  const char* pattern;
  const char* codes;
  uint8_t action;
};

// A rule of the segment reorderer or of the list-marker detector: pattern and action number.
struct segment_rule {
  const char* pattern;
  int16_t action;
};
struct bullet_rule {
  const char* pattern;
  int16_t action;
};

// A qualifier of a set or gap: a literal word text, or a label that ends in ')'.
struct rule_qualifier {
  char text[kQualifierSize];
};

class CParser {
 public:
  explicit CParser(const char* parser_name = nullptr);
  virtual ~CParser();
  CParser(const CParser&) = delete;
  CParser& operator=(const CParser&) = delete;

  // Closes first when open. A null engine reports success and leaves the parser closed.
  // Otherwise takes the engine's settings, dictionary system and sentence queue and allocates
  // both class strings; 0 when an allocation fails (the parser stays closed), else 1.
  int16_t OpenParser(CEngine* owner);
  // Frees the class strings; the parser is closed afterwards.
  void CloseParser();

  // ---- Passes (slots 1-10) ---------------------------------------------------------------------
  // Runs the first rule pass and, only when it returns 1, the second pass, the dictionary
  // context rules and the final pass. `parse_mode` is the character that ended the sentence.
  virtual void Parse(int16_t parse_mode, int16_t spare_arg);
  virtual int16_t ParseRules1();
  virtual int16_t ParseQuestion();
  virtual int16_t ParseRules2();
  virtual int16_t ParseRules3();
  virtual int16_t ParseDicRules();
  virtual int16_t SparePass1();
  virtual int16_t SparePass2();
  virtual int16_t SpareCheck(int16_t a, int16_t b);
  virtual void SpareHook();

  // ---- Brackets, segments, list markers (slots 11-21) ------------------------------------------
  // Words 1 .. count - 2 of class '[', ']', '<' or '>' get class 0xA9 (word and class string).
  virtual void HideBrackets();
  virtual void ReorderSegments();
  // Matches the list-marker table at the first word of the line queue. Returns the index of
  // the marker's last word and stores the offset of the item text in *offset; -1 for a marker
  // whose rule says so (no offset); 0 when the line has no marker or fewer than 3 words.
  virtual int16_t ParseBullets(QUE* line, int16_t* offset);
  virtual int16_t SplitSegmentsAltSecond();
  virtual int16_t SplitSegmentsAlt(QUE* q, in_word** array, char* class_string);
  virtual int16_t LoadWordsIntoSecond();
  virtual int16_t LoadWordsInto(QUE* q, in_word** array, char* class_string);
  virtual int16_t SplitSegmentsSecond();
  virtual int16_t SplitSegments(QUE* q, in_word** array, char* class_string);
  virtual void UnfoldSegments();
  virtual void UnfoldSegmentsOf(QUE* q);

  // ---- Word tests and class setting (slots 22-26) ----------------------------------------------
  // 1 when `t` equals the word's text without regard to case, or equals its `lower` exactly.
  virtual int16_t IsWordText(const in_word* w, const char* t);
  // 1 when the first character of `t` is an OEM Cyrillic letter.
  virtual int16_t IsLetter(const char* t);
  // Class setting addresses main-array word i and reads the class from *code. The class
  // string is left to the caller. An index outside the main array changes nothing.
  virtual void SetWordClass(int16_t i, const char* code);
  virtual void AfterSetClass(int16_t i, const char* code);
  virtual void SetWordClassEx(int16_t i, const char* code);

  // ---- Rule language (slots 27, 28, 33-35) ------------------------------------------------------
  // Tries `pattern` on the words from `start`; the index of the last word matched, or 0 when
  // the pattern does not match (a match ending at word 0 also gives 0).
  virtual int16_t MatchPattern(in_word** array, char* class_string, int16_t start, int16_t n,
                               const char* pattern);
  // Applies `codes` to the matched words first .. last; returns the changed flag, which it
  // clears first and sets when it blanks a word. A null codes string changes nothing.
  virtual int16_t ApplyAction(in_word** array, char* class_string, int16_t first, int16_t last,
                              const char* pattern, const char* codes);
  virtual int16_t MatchPatternMain(int16_t start, const char* pattern);
  virtual int16_t MatchPatternSecond(int16_t start, const char* pattern);
  virtual int16_t ApplyActionMain(int16_t first, int16_t last, const char* pattern,
                                  const char* codes);

  // ---- Set and qualifier tests (slots 29-32) ---------------------------------------------------
  // 1 when every character of `codes` occurs in `set` (1 for empty codes).
  virtual int16_t AllCharsIn(const char* set, const char* codes);
  // 1 when some character of `codes` occurs in `set` (0 for empty codes).
  virtual int16_t AnyCharIn(const char* set, const char* codes);
  // Qualifier test on the last main-array word of the span start .. start + length - 1.
  virtual int16_t SpanMatchesList(int16_t start, int16_t length, const rule_qualifier* quals,
                                  int16_t n);
  // Qualifier test on main-array word i (its group head when it has one).
  virtual int16_t WordMatchesList(int16_t i, const rule_qualifier* quals, int16_t n);

  // ---- Arrays and edits (slots 36-46) ----------------------------------------------------------
  virtual void NormaliseClass(in_word* w);
  // Fills `array` and `class_string` from the queue, dropping (and freeing) words of blank
  // class; at most 512 words. Clears the changed flag. The count goes to `count` when the array
  // is the main one, to `count2` when it is the second one. Returns the count.
  virtual int16_t BuildWordArray(QUE* q, in_word** array, char* class_string);
  virtual int16_t BuildMainArray();
  virtual void ChangeSecond(int16_t i, int16_t j, int16_t length);
  virtual void ChangeMain(int16_t i, int16_t j, int16_t length);
  virtual void InsertMain(in_word* record, int16_t position);
  virtual void InsertSecond(in_word* record, int16_t position);
  virtual void MoveSecond(int16_t destination, int16_t start, int16_t length);
  virtual void MoveMain(int16_t destination, int16_t start, int16_t length);
  virtual void MoveSecond2(int16_t destination, int16_t start, int16_t length);
  virtual void MoveMain2(int16_t destination, int16_t start, int16_t length);

  // ---- State -----------------------------------------------------------------------------------
  CEngine* engine = nullptr;
  sl::SettingsBlock* settings = nullptr;
  DictionarySystem* dicsys = nullptr;
  int16_t opened = 0;
  QUE* queue = nullptr;              // the engine's sentence queue
  in_word* words[kWordSlots] = {};   // main array; null after the last word
  in_word* words2[kWordSlots] = {};  // second array: segment heads or a second word list
  int16_t changed = 0;               // a word was blanked since the last rebuild / codes run
  char name[kParserNameSize] = {};
  CStrLex lexer;  // cuts runs of plain codes out of patterns
  int16_t count = 0;
  int16_t count2 = 0;
  char* classes = nullptr;   // kClassStringSize bytes, parallel to `words`
  char* classes2 = nullptr;  // kClassStringSize bytes, parallel to `words2`
  int16_t mode = 0;          // the sentence's end character: '?', ':', '\n', ' ' ...
  int16_t spare = 0;         // second argument of Parse; stored, never read

 protected:
  // Words of the main array, or null outside it.
  in_word* main_word(int i) const { return (i >= 0 && i < count) ? words[i] : nullptr; }
  // After an array build of n words: clears the changed flag, sets the array's count, returns n.
  int16_t ArrayBuilt(const in_word* const* array, int n);
};

class CDeParser : public CParser {
 public:
  CDeParser();
  ~CDeParser() override;

  // '[' and ']' of words 1 .. count - 2 get class 0xA9; angle brackets and passed-through
  // words beginning with '_' keep their classes.
  void HideBrackets() override;
  int16_t SplitSegmentsAlt(QUE* q, in_word** array, char* class_string) override;
  int16_t SplitSegments(QUE* q, in_word** array, char* class_string) override;
  void SetWordClass(int16_t i, const char* code) override;
  void AfterSetClass(int16_t i, const char* code) override;
  void NormaliseClass(in_word* w) override;
  int16_t BuildWordArray(QUE* q, in_word** array, char* class_string) override;
};

class CDeEnParser : public CDeParser {
 public:
  CDeEnParser();
  ~CDeEnParser() override;

  // The first rule pass: settles the word classes of the sentence. 1 lets the later passes run;
  // 0 when a case ended the pass early and parsing of the sentence stops here.
  int16_t ParseRules1() override;
  int16_t ParseQuestion() override;
  int16_t ParseDicRules() override;
  // The second pass: returns 1. The final pass: returns the changed flag, which its closing
  // rebuild clears.
  int16_t ParseRules2() override;
  int16_t ParseRules3() override;
  void ReorderSegments() override;
  // The reordering by the given rows (ReorderSegments runs the translator's rows).
  void ReorderSegmentsBy(const segment_rule* rules);
};

// Puts the members of every segment head back into the queue right after their head, gives
// the head its saved class and clears the grouping marks. The queue's tail stays right.
void unfold_wrd_groups(QUE* q);

// Tables of the parser, ended by their all-zero records.
extern const segment_rule segment_rules[];
extern const bullet_rule bullet_rules[];
extern const parse_rule question_rules[];
