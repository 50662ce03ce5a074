// List files: fixtures written into a temporary folder, loaded and searched.
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "text/sl_misc.h"

namespace {

using sl::testing::ScratchFolder;

// One record as the tests compare it, copied out of a tagLIST_ITEM; a null target becomes "-" so
// whole vectors can be compared with ==.
struct Entry {
  std::string word;
  short length;
  std::string target;  // "-": none
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << "{" << e.word << "," << e.length << "," << e.target << "}";
}

// Every record up to the end marker.
std::vector<Entry> entries(const CListFile& list) {
  std::vector<Entry> out;
  // The list is an array closed by a record whose word is null; a null list gives an empty vector.
  for (const tagLIST_ITEM* item = list.GetList(); item && item->word; ++item) {
    out.push_back({item->word, item->length, item->target ? item->target : "-"});
  }
  return out;
}

struct LoadCase {
  const char* name;
  std::string text;
  std::vector<Entry> expected;
};

// Each case names what it shows. Lines that begin with '*', a space, a digit or nothing are
// skipped; the first token is the word, the second the target, and later tokens are dropped.
// Worked sizes: "cd" plus 1019 spaces plus "tt" is 1023 characters, 1024 with its line feed, and
// is kept; "ef" with 1020 spaces is one byte more and goes whole.
TEST(ListFile, LoadsEntryLinesOnly) {
  // clang-format off
  const LoadCase cases[] = {
      {"comments and blanks",
       "* prefixes\n\nab\n  indented\n*zu\nver  for\n1st\n", {{"ab", 2, "-"}, {"ver", 3, "for"}}},
      {"CR LF line ends", "ab\r\nver\tfor\r\n\r\n", {{"ab", 2, "-"}, {"ver", 3, "for"}}},
      {"last line without line end", "ab\nlast", {{"ab", 2, "-"}, {"last", 4, "-"}}},
      {"last line of one letter", "ab\nz", {{"ab", 2, "-"}, {"z", 1, "-"}}},
      {"third token ignored", "aus out extra words\n", {{"aus", 3, "out"}}},
      {"OEM letters", "\x81" "ber over\n\xA2\xE1\xA5\n\x8E" "l\n",
       {{"\x81" "ber", 4, "over"}, {"\xA2\xE1\xA5", 3, "-"}, {"\x8E" "l", 2, "-"}}},
      // Read in pieces of 79, the tail of this line would pass for an entry of its own.
      {"long line read whole", "first" + std::string(74, ' ') + "tail\n", {{"first", 5, "tail"}}},
      {"word of 79 kept, of 80 not",
       std::string(79, 'a') + "\n" + std::string(80, 'b') + "\nok\n",
       {{std::string(79, 'a'), 79, "-"}, {"ok", 2, "-"}}},
      // A line longer than any entry can be is skipped whole, however long, and not kept.
      {"line of 1024 bytes kept, of 1025 skipped",
       "cd" + std::string(1019, ' ') + "tt\n" + "ef" + std::string(1020, ' ') + "tt\nok\n",
       {{"cd", 2, "tt"}, {"ok", 2, "-"}}},
      {"endless line skipped", "ab\n" + std::string(3 << 20, 'x') + "\nzu\n",
       {{"ab", 2, "-"}, {"zu", 2, "-"}}},
      {"target of 80 not stored", "w " + std::string(80, 't') + "\nv " + std::string(79, 't') + "\n",
       {{"v", 1, std::string(79, 't')}}},
  };
  // clang-format on
  ScratchFolder dir;
  // Every case rewrites the same file name and loads it into a fresh list, so no case sees
  // another's entries.
  for (const LoadCase& c : cases) {
    std::string path = dir.write("list.pre", c.text);
    CListFile list(0);
    ASSERT_EQ(list.Load(path.c_str()), sl::kStatusOk) << c.name;
    EXPECT_EQ(entries(list), c.expected) << c.name;
  }
}

// Loads that fail leave GetList null; a file with no entry line fails as kStatusNoMemory, like an
// empty one, because there is nothing to allocate.
TEST(ListFile, LoadFailures) {
  ScratchFolder dir;
  dir.write("comments.pre", "* only\n\n*comments\n\n");
  dir.write("empty.pre", "");
  // clang-format off
  struct Case {
    const char* path;
    short code;
  } const cases[] = {
      {"comments.pre", sl::kStatusNoMemory},  // nothing to allocate
      {"empty.pre", sl::kStatusNoMemory},
      {"missing.pre", sl::kStatusFileError},
      {"", sl::kStatusNoMemory},
  };
  // clang-format on
  for (const Case& c : cases) {
    CListFile list(0);
    // An empty name is passed as it stands, not joined to the folder, so Load sees "" rather than
    // the folder's path.
    std::string path = *c.path ? dir.path(c.path) : "";
    EXPECT_EQ(list.Load(path.c_str()), c.code) << c.path;
    EXPECT_EQ(list.GetList(), nullptr);
  }
  CListFile list(0);
  EXPECT_EQ(list.Load(nullptr), sl::kStatusNoMemory);
  EXPECT_EQ(list.Load(dir.folder().c_str()), sl::kStatusFileError);  // a folder cannot be read
  // A list is read twice: a device or pipe, which cannot be, is refused before any read.
  EXPECT_EQ(list.Load("/dev/zero"), sl::kStatusFileError);
}

TEST(ListFile, MoreEntriesThanAListCountsIsRefused) {
  ScratchFolder dir;
  std::string text;
  // Each of the 33000 lines is an entry, past 32767, the largest value a short holds; the load is
  // refused and keeps no list.
  for (int i = 0; i < 33000; ++i) text += "a\n";
  CListFile list(0);
  EXPECT_EQ(list.Load(dir.write("big.pre", text).c_str()), sl::kStatusBadFile);
  EXPECT_EQ(list.GetList(), nullptr);
}

TEST(ListFile, FallsBackToTheFolder) {
  // With the current folder empty, the name can only be found through the folder given as the
  // second argument.
  sl::testing::EmptyCurrentFolder here;  // the name is tried in the current folder first
  ScratchFolder dir;
  dir.write("prefde.pre", "ab\n");
  CListFile list(0);
  EXPECT_EQ(list.Load("prefde.pre", dir.folder().c_str()), sl::kStatusOk);
  EXPECT_EQ(entries(list), (std::vector<Entry>{{"ab", 2, "-"}}));
  CListFile missing(0);
  EXPECT_EQ(missing.Load("absent.pre", dir.folder().c_str()), sl::kStatusFileError);
}

// A load that fails before allocating keeps the list already loaded, while a successful load
// replaces it whole.
TEST(ListFile, EarlierListStaysWhenALoadFailsBeforeAllocating) {
  ScratchFolder dir;
  CListFile list(0);
  ASSERT_EQ(list.Load(dir.write("a.pre", "ab\n").c_str()), sl::kStatusOk);
  EXPECT_EQ(list.Load(dir.path("missing").c_str()), sl::kStatusFileError);
  EXPECT_EQ(entries(list), (std::vector<Entry>{{"ab", 2, "-"}}));
  ASSERT_EQ(list.Load(dir.write("b.pre", "cd\nef\n").c_str()), sl::kStatusOk);
  EXPECT_EQ(entries(list), (std::vector<Entry>{{"cd", 2, "-"}, {"ef", 2, "-"}}));
}

TEST(ListFile, RunningOutOfMemoryFailsCleanly) {
  ScratchFolder dir;
  std::string path = dir.write("a.pre", "ab one\ncd\nef two\n");
  // Fail each allocation of a load in turn; every failure is reported and nothing leaks.
  for (long nth = 1;; ++nth) {
    CListFile list(0);
    sl::set_failing_allocation(nth);
    short code = list.Load(path.c_str());
    // Allocation failure is switched off before any check, so the test framework's own allocations
    // are not the ones that fail.
    sl::set_failing_allocation(0);
    if (code == sl::kStatusOk) {
      EXPECT_EQ(entries(list).size(), 3u);
      break;
    }
    EXPECT_EQ(code, sl::kStatusNoMemory) << nth;
    EXPECT_EQ(list.GetList(), nullptr) << nth;
  }
}

class ListFileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(list_.Load(dir_.write("l.pre", "un\nver for\nZu to\n").c_str()), sl::kStatusOk);
  }
  // dir_ is declared first, so the folder exists when SetUp writes into it and outlives list_.
  ScratchFolder dir_;
  CListFile list_{0};
};

TEST_F(ListFileSearch, FindByPrefixOrWholeWord) {
  // clang-format off
  struct Case {
    const char* word;
    short mode;
    const char* found;  // null: the end marker
  } const cases[] = {
      {"unknown", 0, "un"},  {"unknown", 1, nullptr}, {"un", 1, "un"},  {"UN", 1, "un"},
      {"UN", 0, nullptr},    {"zu", 1, "Zu"},         {"zuerst", 0, nullptr},
      {"Zuerst", 0, "Zu"},   {"u", 0, nullptr},       {"absent", 1, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Mode 0 finds an entry that begins the word, with case kept ("Zuerst" finds "Zu", "zuerst"
    // nothing, "u" is too short for "un"); mode 1 needs the whole word, in any case ("UN" finds
    // "un"). No match gives the end marker, not null.
    tagLIST_ITEM* item = list_.Find(c.word, c.mode);
    ASSERT_NE(item, nullptr) << c.word;
    EXPECT_EQ(list_.GetCurrentItem(), item);
    if (c.found == nullptr) {
      EXPECT_EQ(item->word, nullptr) << c.word;
      EXPECT_EQ(list_.GetWordFor(), nullptr) << c.word;
    } else {
      ASSERT_NE(item->word, nullptr) << c.word;
      EXPECT_STREQ(item->word, c.found) << c.word;
    }
  }
  // Only a null word or an empty one in mode 1 gives null, and then GetWordFor has nothing either.
  EXPECT_EQ(list_.Find(nullptr, 0), nullptr);
  EXPECT_EQ(list_.Find("", 1), nullptr);
  EXPECT_EQ(list_.GetWordFor(), nullptr);
  EXPECT_EQ(sl_comm_find_word_in_list(nullptr, "un", 0), nullptr);
}

TEST_F(ListFileSearch, WalkWordsAndTargets) {
  char word[kListWordSize];
  char target[kListWordSize];
  std::vector<std::string> seen;
  // First and Next copy the word into the buffer and return it; GetWordTo copies the target, or an
  // empty string when there is none, as "un>" shows.
  for (const char* w = list_.First(word); w; w = list_.Next(word)) {
    EXPECT_STREQ(w, word);
    list_.GetWordTo(target);
    seen.push_back(std::string(word) + ">" + target);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"un>", "ver>for", "Zu>to"}));
  // After the last record, Next stays at the end marker.
  EXPECT_EQ(list_.Next(word), nullptr);
  EXPECT_STREQ(word, "");
  EXPECT_EQ(list_.GetCurrentItem()->word, nullptr);
  EXPECT_EQ(list_.Next(word), nullptr);
}

TEST_F(ListFileSearch, CopiesStayInsideTheOutput) {
  // Three bytes hold two characters and the NUL, so copies are cut to "ve" and "fo" while the
  // returned pointer still reads the whole stored word; the second argument of GetWordTo is that
  // size, and 1 leaves room only for the NUL.
  char small[3];
  EXPECT_STREQ(list_.First(small), "un");
  EXPECT_STREQ(list_.Next(small), "ver");
  EXPECT_STREQ(small, "ve");
  EXPECT_STREQ(list_.GetWordTo(small), "for");
  EXPECT_STREQ(small, "fo");
  EXPECT_STREQ(list_.GetWordTo(small, 1), "for");
  EXPECT_STREQ(small, "");
}

TEST(ListFileEmpty, NothingLoadedAnswersNull) {
  // With nothing loaded every call answers null or 0, and First still clears the buffer it was
  // given.
  CListFile list(0);
  char word[kListWordSize] = "x";
  EXPECT_EQ(list.First(word), nullptr);
  EXPECT_STREQ(word, "");
  EXPECT_EQ(list.Next(word), nullptr);
  EXPECT_EQ(list.GetWordTo(word), nullptr);
  EXPECT_EQ(list.Find("a", 0), nullptr);
  EXPECT_EQ(list.AllocateList(), 0);
  EXPECT_EQ(list.GetWord(nullptr), 0);
  char line[] = "word";
  EXPECT_EQ(list.GetWord(line), 0);  // no record to store into
}

}  // namespace
