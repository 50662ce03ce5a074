// The list loaders: the input is loaded as a list file (prefix lists such as prefdeen.pre) and as
// a word-replacement list (words.not, changes.cha); every entry is then looked up and walked,
// and a text is rewritten through the replacement list.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "text/findbuf.h"
#include "text/listfile.h"

namespace {

const char kText[] = "The colour of the unhappy committee was grey; re-open it, Quelmar.";
constexpr int kMostLookups = 64;

void exercise_list_file(const char* path) {
  CListFile list(0);
  if (list.Load(path) != 0) return;
  std::vector<std::string> words;
  char word[kListWordSize];
  for (const char* w = list.First(word); w != nullptr && words.size() < kMostLookups;
       w = list.Next(word)) {
    words.push_back(word);
    list.GetWordTo(word);
  }
  words.push_back("unhappy");
  for (const std::string& w : words) {
    list.Find(w.c_str(), 0);
    list.Find(w.c_str(), 1);
    list.GetWordTo(word);
  }
}

void exercise_find_buffer(const char* path) {
  CFindBuffer buffer(0);
  if (buffer.Load(path) != 0) return;
  std::vector<std::string> keys;
  char key[256];
  for (const char* k = buffer.First(key, sizeof key); k != nullptr && keys.size() < kMostLookups;
       k = buffer.Next(key, sizeof key))
    keys.push_back(key);
  char replacement[256];
  for (const std::string& k : keys) {
    buffer.Find(k.c_str(), 0);
    buffer.Find(k.c_str(), 1);
    buffer.Find(k.c_str());
    buffer.Replace(k.c_str(), replacement, sizeof replacement);
  }
  char out[512];
  ChangeWord(&buffer, kText, out, sizeof out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = sl::fuzz::write_file("list.pre", data, size);
  exercise_list_file(path.c_str());
  exercise_find_buffer(path.c_str());
  return 0;
}
