// Corrupt and truncated list files and word-replacement files: every variant of a valid file,
// cut at every length or with single bytes changed, loads with its code and holds exactly the
// entries its lines say, and the walks, look-ups and rewrites over it stay inside their data
// (the sanitizer build catches an overrun).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "text/chrclass.h"
#include "text/findbuf.h"
#include "text/listfile.h"
#include "text/sl_misc.h"

namespace {

using sl::testing::ScratchFolder;

// Calls `visit` with every variant of `good`, written at `path`: cut at every length, and every
// byte set to 0x00, to 0xFF, to a line feed and inverted.
void for_each_variant(const ScratchFolder& dir, const std::string& name, const std::string& good,
                      const std::function<void(const std::string&, const std::string&)>& visit) {
  for (std::size_t at = 0; at <= good.size() && !testing::Test::HasFatalFailure(); ++at) {
    SCOPED_TRACE("cut at " + std::to_string(at));
    std::string bytes = good.substr(0, at);
    visit(dir.write(name, bytes), bytes);
  }
  for (std::size_t at = 0; at < good.size() && !testing::Test::HasFatalFailure(); ++at) {
    const auto was = static_cast<unsigned char>(good[at]);
    for (unsigned char now :
         {0x00, 0xFF, 0x0A, static_cast<int>(static_cast<unsigned char>(~was))}) {
      if (now == was) continue;
      SCOPED_TRACE("byte " + std::to_string(at) + " was " + std::to_string(was) + " now " +
                   std::to_string(now));
      std::string bytes = good;
      bytes[at] = static_cast<char>(now);
      visit(dir.write(name, bytes), bytes);
      if (testing::Test::HasFatalFailure()) break;
    }
  }
}

struct ListEntry {
  std::string word;
  std::string target;  // "-": none
  bool operator==(const ListEntry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ListEntry& e) {
  return os << "{" << e.word << "," << e.target << "}";
}

// The entries a list file holds: every line that begins with a Latin or Cyrillic OEM letter,
// read up to a NUL byte, its first token the word and its second the target; a word or target of
// 80 characters or more is no entry. `lines` receives the count of entry lines.
std::vector<ListEntry> list_entries(const std::string& bytes, std::size_t* lines) {
  std::vector<ListEntry> entries;
  *lines = 0;
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    from = end + 1;
    auto first = static_cast<unsigned char>(line[0]);
    if (line.empty() || !(isoemalpha(first) || isruoemalpha(first))) continue;
    ++*lines;
    line = line.substr(0, line.find('\0'));
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < line.size();) {
      std::size_t token_end = line.find_first_of(" \t\r\n", at);
      if (token_end == std::string::npos) token_end = line.size();
      if (token_end > at) tokens.push_back(line.substr(at, token_end - at));
      at = token_end + 1;
    }
    if (tokens[0].size() >= 80 || (tokens.size() > 1 && tokens[1].size() >= 80)) continue;
    entries.push_back({tokens[0], tokens.size() > 1 ? tokens[1] : "-"});
  }
  return entries;
}

TEST(ListFileCorruption, EveryVariantHoldsExactlyTheEntriesOfItsLines) {
  ScratchFolder dir;
  const std::string good =
      "* prefixes and words\n"
      "ab\n"
      "zu to\n"
      "un\tnot\r\n"
      "\n"
      "  indented\n"
      "\xE1\xAE\xAD dream\n"
      "\x84pfel apple\n" +
      std::string(79, 'w') + " long\n" + "ver for extra\n" + "last";
  for_each_variant(dir, "variant.pre", good,
                   [&](const std::string& path, const std::string& bytes) {
                     std::size_t lines = 0;
                     const std::vector<ListEntry> want = list_entries(bytes, &lines);
                     CListFile list(0);
                     short code = list.Load(path.c_str());
                     ASSERT_EQ(code, lines == 0 ? sl::kStatusNoMemory : sl::kStatusOk);
                     std::vector<ListEntry> got;
                     char word[kListWordSize];
                     for (const char* w = list.First(word); w != nullptr; w = list.Next(word)) {
                       ASSERT_STREQ(w, word);
                       ASSERT_LE(got.size(), lines);
                       const char* target = list.GetWordTo(nullptr, 0);
                       got.push_back({w, target != nullptr ? target : "-"});
                     }
                     ASSERT_EQ(got, want);
                     for (const ListEntry& e : want) {
                       tagLIST_ITEM* item = list.Find(e.word.c_str(), 1);
                       ASSERT_NE(item, nullptr);
                       ASSERT_NE(item->word, nullptr) << e.word;
                     }
                   });
}

// The text a word-replacement file loads into: CR LF, then the file up to a NUL byte with every
// lone LF made CR LF, trailing white space dropped and one CR LF put back.
std::string buffer_text(const std::string& bytes) {
  std::string file = bytes.substr(0, bytes.find('\0'));
  std::string text = "\r\n";
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r')) text += '\r';
    text += file[i];
  }
  while (text.size() > 2 && _isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  if (text.size() > 2) text += "\r\n";
  return text;
}

// The key of every line of a buffer text: what follows each LF up to '=', CR, LF or the end.
std::vector<std::string> buffer_keys(const std::string& text) {
  std::vector<std::string> keys;
  for (std::size_t lf = text.find('\n'); lf != std::string::npos && lf + 1 < text.size();
       lf = text.find('\n', lf + 1)) {
    std::size_t end = text.find_first_of("=\r\n", lf + 1);
    keys.push_back(text.substr(lf + 1, (end == std::string::npos ? text.size() : end) - lf - 1));
  }
  return keys;
}

TEST(FindBufferCorruption, EveryVariantLoadsItsLinesAndRewritesWithinItsOutput) {
  ScratchFolder dir;
  const std::string good =
      "colour=color\n"
      "honour=honor\r\n"
      "grey\n"
      "\n"
      "centre=center\n"
      "last=line without end";
  const std::string saved = dir.path("saved.cha");
  for_each_variant(dir, "variant.cha", good,
                   [&](const std::string& path, const std::string& bytes) {
                     CFindBuffer b(0);
                     ASSERT_EQ(b.Load(path.c_str()), sl::kStatusOk);
                     const std::string text = buffer_text(bytes);
                     ASSERT_EQ(std::string(b.GetBuffer()), text);
                     std::vector<std::string> keys;
                     char key[32];
                     for (const char* k = b.First(key); k != nullptr; k = b.Next(key)) {
                       ASSERT_LE(keys.size(), text.size());
                       keys.push_back(k);
                     }
                     const std::vector<std::string> want = buffer_keys(text);
                     ASSERT_EQ(keys.size(), want.size());
                     for (std::size_t i = 0; i < want.size(); ++i)
                       ASSERT_EQ(keys[i], want[i].substr(0, sizeof key - 1));
                     for (const std::string& k : want) {
                       if (!k.empty()) {
                         ASSERT_NE(b.Find(k.c_str(), 2), nullptr) << k;
                       }
                     }
                     char out[24];
                     ChangeWord(&b, "the colour grey of the centre", out, sizeof out);
                     ASSERT_LT(strnlen(out, sizeof out), sizeof out);
                     // What was loaded saves from its first non-blank character and loads again as
                     // that.
                     if (b.Save(saved.c_str()) == sl::kStatusOk) {
                       std::size_t first = 0;
                       while (_isspace(static_cast<unsigned char>(text[first]))) ++first;
                       CFindBuffer again(1);
                       ASSERT_EQ(again.Load(saved.c_str()), sl::kStatusOk);
                       ASSERT_EQ(std::string(again.GetBuffer()), buffer_text(text.substr(first)));
                     }
                   });
}

}  // namespace
