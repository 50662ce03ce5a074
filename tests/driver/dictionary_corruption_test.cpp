// Translation with corrupt dictionaries: every variant of the class dictionary and of the verb-form
// dictionary that the dictionary system still loads (a changed text region, a cut text, an index
// cell pointing anywhere in the text) is looked up, interpreted and generated from while sentences
// that use its words are translated, in block mode or in memory; the run goes through and writes
// every sentence. The sanitizer build catches an overrun in any stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "built_dictionary.h"
#include "dict/dicfile.h"
#include "dict/dicsys.h"
#include "driver/kernel_fixture.h"

namespace {

using sl::testing::OpenedKernel;
using sl::testing::ScratchFolder;

const std::vector<std::string> kClassLines = {
    "approximately*D about",
    "assist*V help",
    "children*N kids",
    "commence*V begin",
    "commences*V begins",
    "committee*N group",
    "examines*V checks",
    "frequently*D often",
    "meeting*G meeting",
    "must*V have to",
    "nine o'clock*N nine",
    "paper*N paper",
    "paper work*WN[]paperN[]work",
    "physician*N doctor",
    "physicians*=physician",
    "purchase*V buy",
    "sufficient*A enough",
    "the meeting*N the session",
    "went*V went\\go\\",
};

const std::vector<std::string> kFormLines = {
    "begin*Vbegin2begun3begins4beginning",
    "buy*Vbuy2bought3buys4buying",
    "check*Vcheck2checked3checks4checking",
    "go*Vgo2gone3goes4going",
};

const std::vector<std::string> kSentences = {
    "The committee will commence the meeting at approximately nine o'clock.",
    "We must purchase sufficient paper before the meeting.",
    "The physician frequently examines the children, and physicians assist.",
    "Paper work went on.",
};

void put(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Calls `visit` with every variant of a dictionary that keeps its header sound: every byte of
// the text region set to 0x00, to 0xFF, to a line feed and inverted; the text cut at every length
// (the index moved up behind it); and the first live index cell pointed at every text offset.
void for_each_variant(const std::string& good, const std::string& path,
                      const std::function<void(const std::string&)>& visit) {
  using namespace sl::dict;
  DicHeader h;
  decode_header(reinterpret_cast<const unsigned char*>(good.data()), &h);
  for (std::size_t at = h.text_offset; at < h.index_offset; ++at) {
    const auto was = static_cast<unsigned char>(good[at]);
    for (unsigned char now :
         {0x00, 0xFF, 0x0A, static_cast<int>(static_cast<unsigned char>(~was))}) {
      if (now == was) continue;
      std::string bytes = good;
      bytes[at] = static_cast<char>(now);
      put(path, bytes);
      visit("byte " + std::to_string(at) + " now " + std::to_string(now));
      if (testing::Test::HasFatalFailure()) return;
    }
  }
  // A text cut short: the index and letter table follow the shorter text, their cells beyond it
  // emptied.
  const std::string tail = good.substr(h.index_offset);
  for (uint32_t end = h.text_offset; end < h.index_offset; ++end) {
    std::string bytes = good.substr(0, end) + tail;
    auto* b = reinterpret_cast<unsigned char*>(bytes.data());
    const std::size_t letters = end + index_size(h.alphabet, h.depth);
    for (std::size_t at = end; at + 4 <= bytes.size(); at += 4) {
      bool offset = at < letters || (at - letters) % 8 == 0;  // not a letter-table count
      uint32_t v = read_u32le(b + at);
      if (offset && v != kNoCell && v >= end) write_u32le(b + at, kNoCell);
    }
    DicHeader cut = h;
    cut.index_offset = end;
    cut.minimum_size = static_cast<uint32_t>(bytes.size());
    encode_header(cut, b);
    put(path, bytes);
    visit("text cut at " + std::to_string(end));
    if (testing::Test::HasFatalFailure()) return;
  }
  std::size_t cell = h.index_offset;
  while (read_u32le(reinterpret_cast<const unsigned char*>(good.data()) + cell) == kNoCell)
    cell += 4;
  for (uint32_t to = h.text_offset; to < h.index_offset; ++to) {
    std::string bytes = good;
    write_u32le(reinterpret_cast<unsigned char*>(bytes.data()) + cell, to);
    put(path, bytes);
    visit("first cell now " + std::to_string(to));
    if (testing::Test::HasFatalFailure()) return;
  }
}

struct Target {
  const char* name;
  const std::vector<std::string>* lines;
  const char* options;
  std::uint8_t priority;
};

const Target kTargets[] = {
    {"class.dic", &kClassLines, "-l DEEN -k C", 1},
    {"forms.dig", &kFormLines, "-l EN", 2},
};

TEST(DictionaryCorruption, TranslationRunsWithEveryLoadableVariant) {
  OpenedKernel k;
  ASSERT_TRUE(k.opened()) << k.messages;
  DictionarySystem* system = k->GetDicSystem();
  ASSERT_NE(system, nullptr);
  for (const Target& t : kTargets)
    sl::testing::build_dictionary(k.folder(), t.name, *t.lines, t.options);
  for (const Target& t : kTargets)
    ASSERT_NE(dic_load(system, t.priority, k.folder().path(t.name).c_str(), 1), nullptr);
  const std::string sound = k.translate(kSentences);
  ASSERT_NE(sound.find("begin"), std::string::npos) << sound;

  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    const std::string path = k.folder().path(t.name);
    const std::string good = ScratchFolder::read(path);
    // The variants take block mode and memory mode in turn.
    std::int16_t mode = 0;
    for_each_variant(good, path, [&](const std::string& what) {
      mode = static_cast<std::int16_t>(1 - mode);
      SCOPED_TRACE(what + ", open mode " + std::to_string(mode));
      dic_unload(system, path.c_str(), 0);
      if (dic_load(system, t.priority, path.c_str(), mode) == nullptr) {
        ASSERT_EQ(sl_dict_dic_errno(), 202);
        return;
      }
      std::string out = k.translate(kSentences);
      // Every sentence is written: as many sentence ends as were given.
      ASSERT_GE(std::count(out.begin(), out.end(), '.'), 4) << out;
    });
    dic_unload(system, path.c_str(), 0);
    put(path, good);
    ASSERT_NE(dic_load(system, t.priority, path.c_str(), 1), nullptr);
  }
}

}  // namespace
