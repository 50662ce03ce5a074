// Translation with corrupt run-time lists: every variant of the finder's prefix list, the
// engine's prefix list and the word-replacement list, cut at every length or with single bytes
// changed, is loaded into its place while sentences that use its entries are translated; the run
// goes through and writes every sentence. The sanitizer build catches an overrun in any stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "built_dictionary.h"
#include "dict/dicsys.h"
#include "driver/deen.h"
#include "driver/kernel_fixture.h"
#include "text/findbuf.h"
#include "text/listfile.h"

namespace {

using sl::testing::OpenedKernel;

const std::vector<std::string> kSentences = {
    "The unhappy committee reopened the abfahren case.",
    "Its colour was grey, said Quelmar.",
};

// One list and how a variant of it is put in place.
struct List {
  const char* name;
  const char* good;
  std::function<void(CKernel&, const std::string&)> load;
};

TEST(ListCorruption, TranslationRunsWithEveryVariantOfTheRunTimeLists) {
  OpenedKernel k;
  ASSERT_TRUE(k.opened()) << k.messages;
  ASSERT_NE(g_pDeEnEngine, nullptr);
  ASSERT_NE(k->m_pListFile, nullptr);
  ASSERT_NE(k->GetFindBuffer1(), nullptr);
  // Words for the finder to split and look up.
  std::string dic = sl::testing::build_dictionary(
      k.folder(), "class.dic", {"case*N case", "fahren*V drive", "happy*A glad", "open*V open"},
      "-l DEEN -k C");
  ASSERT_NE(dic_load(k->GetDicSystem(), 1, dic.c_str(), 1), nullptr);
  const List lists[] = {
      {"prefde.pre", "* prefixes\nab\nan\nauf\nzu\n",
       [](CKernel&, const std::string& path) { g_pDeEnEngine->GetPrefList()->Load(path.c_str()); }},
      {"prefdeen.pre", "* prefixes and their text\nun un\nre re\n",
       [](CKernel& e, const std::string& path) { e.m_pListFile->Load(path.c_str()); }},
      {"changes.cha", "colour=color\r\ngrey=gray\nQuelmar\n",
       [](CKernel& e, const std::string& path) { e.GetFindBuffer1()->Load(path.c_str()); }},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.name);
    const std::string good = list.good;
    const std::string path = k.folder().path(std::string("variant-") + list.name);
    auto run = [&](const std::string& bytes) {
      k.folder().write(std::string("variant-") + list.name, bytes);
      list.load(*k, path);
      std::string out = k.translate(kSentences);
      ASSERT_GE(std::count(out.begin(), out.end(), '.'), 2) << out;
    };
    for (std::size_t at = 0; at <= good.size() && !HasFatalFailure(); ++at) {
      SCOPED_TRACE("cut at " + std::to_string(at));
      run(good.substr(0, at));
    }
    for (std::size_t at = 0; at < good.size() && !HasFatalFailure(); ++at) {
      const auto was = static_cast<unsigned char>(good[at]);
      for (unsigned char now :
           {0x00, 0xFF, 0x0A, static_cast<int>(static_cast<unsigned char>(~was))}) {
        if (now == was) continue;
        SCOPED_TRACE("byte " + std::to_string(at) + " now " + std::to_string(now));
        std::string bytes = good;
        bytes[at] = static_cast<char>(now);
        run(bytes);
        if (HasFatalFailure()) break;
      }
    }
    list.load(*k, k.folder().write(std::string("variant-") + list.name, good));
  }
}

}  // namespace
