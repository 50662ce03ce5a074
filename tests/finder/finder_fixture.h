// Test fixture for the finder: an application object with a dictionary system whose class
// dictionaries are built with the project's builder at test time, the two prefix lists, and a
// sentence queue of words framed by two sentence marks.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/engine.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "support/scratch_folder.h"
#include "text/listfile.h"
#include "words/collect.h"
#include "words/wrdque.h"

namespace finder_test {

inline std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

class FinderEnv {
 public:
  FinderEnv() : engine_(std::make_unique<CEngine>(0, nullptr)) {
    sl::SettingsBlock* s = engine_->GetSettings();
    s->Clear();
    s->ApplyListedDefaults();
    s->SetLanguagePair("DEEN");
    s->SetDictionaryDir(dir_.folder().c_str());
    engine_->m_pDicSystem = CreateDictionarySystem(1, "DEEN");
    dir_.write("prefde.pre", "an\nauf\n");
  }
  ~FinderEnv() {
    clrtrans(&engine_->m_Queues[0]);
    finder.CloseFinder();
    for (collected_list& list : engine_->m_CollectedLists) {
      free_collected(&list);
      delete[] list.entries;
      list.entries = nullptr;
    }
    engine_.reset();
  }
  FinderEnv(const FinderEnv&) = delete;
  FinderEnv& operator=(const FinderEnv&) = delete;

  CEngine* engine() { return engine_.get(); }
  sl::SettingsBlock* settings() { return engine_->GetSettings(); }
  const sl::testing::ScratchFolder& dir() const { return dir_; }
  QUE* queue() { return &engine_->m_Queues[0]; }

  // Builds a class dictionary from entry lines and loads it at the given priority.
  void AddDictionary(const std::string& name, const std::vector<std::string>& lines,
                     uint8_t prio = 1, const std::string& options = "") {
    std::string path = Build(name, lines, options);
    ASSERT_NE(dic_load(engine_->GetDicSystem(), prio, path.c_str(), 1), nullptr) << name;
  }

  // Builds a dictionary file without loading it; returns its path.
  std::string Build(const std::string& name, const std::vector<std::string>& lines,
                    const std::string& options = "") {
    std::string in = dir_.write(name + ".txt", join_lines(lines));
    std::string out = dir_.path(name);
    std::string errors = dir_.path(name + ".err");
    std::string command = "'" + std::string(SL_TOOLS_DIR) + "/mkdic' -l DEEN -k C " + options +
                          " '" + in + "' '" + out + "' 2>'" + errors + "'";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << sl::testing::ScratchFolder::read(errors);
    return out;
  }

  // The engine's prefix list: lines "prefix text-to-emit".
  void SetPrefixList(const std::string& text) {
    std::string path = dir_.write("prefdeen.pre", text);
    delete engine_->m_pListFile;
    engine_->m_pListFile = new CListFile(0);
    ASSERT_EQ(engine_->m_pListFile->Load(path.c_str()), 0);
  }

  // Room for collected words in list 1, which the finder fills through save_new.
  void EnableCollection(uint32_t capacity = 16) {
    collected_list& list = engine_->m_CollectedLists[1];
    list.entries = new collected_entry[capacity]();
    list.capacity = capacity;
    list.count = 0;
    settings()->SetKeepUnknown(1);
    settings()->SetUseLogs(1);
  }
  std::vector<std::string> Collected() const {
    std::vector<std::string> out;
    const collected_list& list = engine_->m_CollectedLists[1];
    for (uint32_t i = 0; i < list.count; ++i) out.push_back(list.entries[i].word);
    return out;
  }

  bool Open() { return finder.OpenFinder(engine_.get()) == 1; }

  // Replaces the sentence: an opening mark, the words, a closing mark. Words are numbered
  // from textpos 0, one blank apart.
  void SetSentence(const std::vector<std::string>& words) {
    clrtrans(queue());
    initque(queue());
    enque_dlm(queue(), '*', '*');
    int16_t pos = 0;
    for (const std::string& w : words) {
      in_word* rec = enque_word(queue(), '?', w.c_str());
      rec->textpos = pos;
      pos = static_cast<int16_t>(pos + w.size() + 1);
    }
    enque_dlm(queue(), '*', '*');
  }

  // Both passes over the sentence.
  void Run(int16_t mode = 0) {
    finder.FindWords(mode, nullptr);
    finder.FindWordsw(mode, nullptr);
  }

  // The sentence's records between the two marks.
  std::vector<in_word*> Words() {
    std::vector<in_word*> out;
    for (in_word* w = first_word(queue()); w != nullptr; w = next_word(w))
      if (w->subkind != '*') out.push_back(w);
    return out;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (in_word* w : Words()) out.push_back(w->text);
    return out;
  }
  in_word* Word(size_t i) {
    std::vector<in_word*> all = Words();
    return i < all.size() ? all[i] : nullptr;
  }

  // The queue's tail is its last record.
  void ExpectTailConsistent() {
    in_word* last = nullptr;
    for (in_word* w = first_word(queue()); w != nullptr; w = next_word(w)) last = w;
    EXPECT_EQ(queue()->tail, last);
  }

  CDeFinder finder;

 private:
  sl::testing::ScratchFolder dir_;
  std::unique_ptr<CEngine> engine_;
};

inline std::string model_texts(const in_word* w) {
  std::string out;
  for (const QueItem* node = w->models.head; node != nullptr; node = node->next) {
    if (!out.empty()) out += "|";
    out += sl::finder::model_text(node);
  }
  return out;
}

}  // namespace finder_test
