// The dictionary reader in both read modes: the input is a dictionary file whose header checksum
// is set right before it is written (so mutations get past it), opened block by block from the
// file and with its text in memory. Its lines are walked, and the headwords found, their prefixes
// and a few fixed words are looked up in every search mode.
#include <cstring>
#include <string>
#include <vector>

#include "dict/dicfile.h"
#include "fuzz_support.h"

namespace {

constexpr int kMostLines = 256;
constexpr int kMostHeadwords = 24;
constexpr int kMostSteps = 64;
const char* const kFixedWords[] = {"a", "ab", "abc", "house", "the", "1st", "x-y", ("\x81" "ber")};
const std::int16_t kSearchModes[] = {0, 1, 2, -1};

void look_up(DicHandle* handle, const std::string& word) {
  for (std::int16_t mode : kSearchModes) {
    int steps = 0;
    for (char* line = dicfind(handle, word.c_str(), mode); line != nullptr && steps < kMostSteps;
         line = dicnext(handle))
      ++steps;
  }
}

void exercise(DicHandle* handle) {
  std::vector<std::string> heads;
  int lines = 0;
  for (char* line = dicfind(handle, nullptr, 0); line != nullptr && lines < kMostLines;
       line = dicnext(handle), ++lines) {
    const char* star = std::strchr(line, '*');
    if (star != nullptr && star != line && heads.size() < kMostHeadwords)
      heads.emplace_back(line, static_cast<std::size_t>(star - line));
  }
  for (const std::string& head : heads) {
    look_up(handle, head);
    look_up(handle, head.substr(0, 2));
  }
  for (const char* word : kFixedWords) look_up(handle, word);
  for (int c = 0; c < 256; ++c) {
    LetterOffsetX(handle, static_cast<unsigned char>(c));
    LetterNumberX(handle, static_cast<unsigned char>(c));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() >= sl::dict::kHeaderSize)
    sl::write_u16le(bytes.data() + sl::dict::kChecksumOffset, sl_dict_set_csd(bytes.data()));
  std::string path = sl::fuzz::write_file("fuzz.dic", bytes.data(), bytes.size());
  for (std::int16_t mode : {0, 1}) {
    DicHandle* handle = dicopen(path.c_str(), mode);
    if (handle == nullptr) continue;
    exercise(handle);
    dicclose(handle);
  }
  return 0;
}
