// What the word model reads from the application object: the two semantic label tables,
// the collected-word lists and the few settings fields they depend on. The application
// object implements this interface; tests use a small fake.
#pragma once

#include <cstdint>

// One label of a label table.
struct label_record {
  uint8_t isnew;      // 1 when the record was added
  uint8_t labelid;    // label number, 1-based order of addition
  uint32_t labelbit;  // the label's mask bit
  uint32_t uses;      // use count
  char labelname[9];  // the name, NUL-terminated, at most 8 characters
};

inline constexpr int kLabelTableSlots = 33;  // records allocated per table
inline constexpr int kLabelTableMax = 32;    // labels a table holds at most

// A label table: table 0 gathers the labels of the whole text, table 1 those of the sentence.
// Without an array (`records` null) every operation treats the table as empty.
struct label_table {
  label_record* records;  // kLabelTableSlots records, or null
  uint16_t count;
};

// One entry of a collected-word list.
struct collected_entry {
  uint8_t mark;  // 1 once the entry is filled
  char* word;    // owned copy of the collected text
};

inline constexpr int kCollectedLists = 5;

// A collected-word list. The owner allocates `entries` for `capacity` records; without an
// array nothing is collected.
struct collected_list {
  collected_entry* entries;
  uint32_t capacity;
  uint32_t count;
};

inline constexpr int kSubjectSlots = 15;    // names per subject list
inline constexpr int kSubjectSlotSize = 9;  // bytes per name slot (8 characters + NUL)

class WordHost {
 public:
  // Label table 0 or 1; any other number gives null.
  virtual label_table* LabelTable(int number) = 0;
  // Collected-word list 0 to 4; any other number gives null.
  virtual collected_list* CollectedList(int number) = 0;
  // Settings field 4746 (`AltMarks`): labels are turned into masks only while it is set.
  virtual bool UseLabels() = 0;
  // Settings field 282 (`KeepUnknown`): collect new words.
  virtual bool CollectWords() = 0;
  // Settings field 5481 (`Selection`): class letters to collect, "all" or empty for every one.
  virtual const char* CollectSelection() = 0;
  // Settings field 166: the language pair ("DEEN", "ENRU", ...).
  virtual const char* CollectLanguagePair() = 0;
  // Subject list 1 (settings field 4838) or 2 (5126): kSubjectSlots slots of
  // kSubjectSlotSize bytes, each a NUL-terminated name or empty.
  virtual const char* SubjectList(int which) = 0;

 protected:
  ~WordHost() = default;
};

// The current application object: the label functions that take no engine argument use it.
// Published by the application when its kernel opens; null until then.
WordHost* current_word_host();
void set_current_word_host(WordHost* host);
