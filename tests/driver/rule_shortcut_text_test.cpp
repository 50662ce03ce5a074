// The rule loop's shortcut changes nothing on real text: a license text translated with the
// shipped sample dictionary gives the same bytes with the shortcut and without it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "built_dictionary.h"
#include "dict/dicsys.h"
#include "driver/kernel_fixture.h"
#include "parser/rule_loop.h"

namespace {

using sl::testing::OpenedKernel;

// Lines of the first text found, up to about `words` words, in the internal code page's ASCII.
std::vector<std::string> text_lines(size_t words) {
  const char* const paths[] = {"/usr/share/common-licenses/GPL-3",
                               "/usr/share/common-licenses/Apache-2.0",
                               SL_SOURCE_DIR "/data/sample.txt"};
  std::vector<std::string> lines;
  for (const char* path : paths) {
    std::ifstream in(path);
    if (!in) continue;
    size_t count = 0;
    for (std::string line; std::getline(in, line) && count < words;) {
      for (char& c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) c = ' ';
      }
      std::istringstream split(line);
      for (std::string w; split >> w;) ++count;
      lines.push_back(line);
    }
    break;
  }
  return lines;
}

std::vector<std::string> dictionary_lines() {
  std::ifstream in(SL_SOURCE_DIR "/data/basedeen.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(RuleShortcutText, LicenseTextIsTheSameWithAndWithout) {
  const std::vector<std::string> lines = text_lines(2500);
  ASSERT_FALSE(lines.empty());
  std::string outputs[2];
  for (int with = 0; with < 2; ++with) {
    OpenedKernel k;
    ASSERT_TRUE(k.opened()) << k.messages;
    const std::string dic =
        sl::testing::build_dictionary(k.folder(), "class.dic", dictionary_lines(), "-l DEEN -k C");
    ASSERT_NE(dic_load(k->GetDicSystem(), 1, dic.c_str(), 1), nullptr);
    sl::parser::set_rule_shortcut(with == 1);
    outputs[with] = k.translate(lines);
    sl::parser::set_rule_shortcut(true);
  }
  EXPECT_GT(outputs[0].size(), 1000u);
  EXPECT_EQ(outputs[0], outputs[1]);
}

}  // namespace
