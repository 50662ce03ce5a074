// A stand-in for the application object: label tables, collected-word lists and the few
// settings the word model reads, all plain members a test can set.
#pragma once

#include <cstring>
#include <string>

#include "text/sl_misc.h"
#include "words/word_host.h"

class FakeHost : public WordHost {
 public:
  FakeHost() {
    for (auto& t : tables_) t = label_table{nullptr, 0};
    for (auto& l : lists_) l = collected_list{nullptr, 0, 0};
    std::memset(subjects_, 0, sizeof subjects_);
  }
  ~FakeHost() {
    for (int i = 0; i < 2; ++i) delete[] tables_[i].records;
    for (auto& l : lists_) {
      for (uint32_t i = 0; i < l.count; ++i) sl_misc_free(l.entries[i].word);
      delete[] l.entries;
    }
  }
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // Give table n a fresh array of 33 zeroed records, as the text and sentence resets do.
  void ResetTable(int n) {
    delete[] tables_[n].records;
    tables_[n].records = new label_record[kLabelTableSlots]{};
    tables_[n].count = 0;
  }
  void GiveList(int n, uint32_t capacity) {
    lists_[n].entries = new collected_entry[capacity]{};
    lists_[n].capacity = capacity;
  }
  void SetSubject(int which, int slot, const char* name) {
    std::strncpy(subjects_[which - 1] + slot * kSubjectSlotSize, name, kSubjectSlotSize - 1);
  }

  label_table* LabelTable(int number) override {
    return number == 0 || number == 1 ? &tables_[number] : nullptr;
  }
  collected_list* CollectedList(int number) override {
    return number >= 0 && number < kCollectedLists ? &lists_[number] : nullptr;
  }
  bool UseLabels() override { return use_labels; }
  bool CollectWords() override { return collect_words; }
  const char* CollectSelection() override { return selection.c_str(); }
  const char* CollectLanguagePair() override { return language_pair.c_str(); }
  const char* SubjectList(int which) override {
    return which == 1 || which == 2 ? subjects_[which - 1] : nullptr;
  }

  bool use_labels = true;
  bool collect_words = false;
  std::string selection = "all";
  std::string language_pair = "DEEN";

 private:
  label_table tables_[2];
  collected_list lists_[kCollectedLists];
  char subjects_[2][144];
};
