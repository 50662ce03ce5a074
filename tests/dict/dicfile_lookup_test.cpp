// Lookups and walks in one dictionary, in file mode and in memory.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "dict_fixture.h"
#include "text/sl_misc.h"

using namespace dict_test;
using namespace sl::dict;

namespace {

const std::vector<std::string> kLines = {"zzz*n sleep", "cat food*n food",   "a*article",
                                         "abc*y",       "catalog*n catalog", "c*letter c",
                                         "cd*n cd",     "dog*n dog",         "3d*a three-d",
                                         "cat*n cat",   "zz top*n band"};

// File order: by first letter, then the one-letter group, then by second (and third) letter.
const std::vector<std::string> kSorted = {"a*article",         "abc*y",      "3d*a three-d",
                                          "c*letter c",        "cat*n cat",  "cat food*n food",
                                          "catalog*n catalog", "cd*n cd",    "dog*n dog",
                                          "zz top*n band",     "zzz*n sleep"};

const char* const kFileOnly = "(as in file mode)";

struct Lookup {
  const char* word;
  int16_t mode;
  const char* depth2;  // file mode, two-letter index
  const char* depth3;  // file mode, three-letter index
  const char* memory = kFileOnly;
};

const Lookup kLookups[] = {
    {"cat", 0, "cat*n cat", "cat*n cat"},
    {"catalog", 0, "catalog*n catalog", "catalog*n catalog"},
    {"catalogue", 0, nullptr, nullptr},
    {"ca", 0, nullptr, nullptr},
    {"cat ", 1, "cat food*n food", "cat food*n food"},
    {"catal", 1, "catalog*n catalog", "catalog*n catalog"},
    // "ab" has no line of its own: an exact lookup misses "abc", a prefix lookup finds it
    // where its region reaches the [a][b] lines.
    {"ab", 0, nullptr, nullptr},
    {"ab", 1, "abc*y", nullptr, "abc*y"},
    {"ab", 2, "abc*y", "abc*y"},
    {"ab", -1, "abc*y", nullptr, "abc*y"},
    // One-letter keys: a two-letter index covers only the one-letter group, a three-letter
    // index the whole first letter.
    {"c", 0, "c*letter c", "c*letter c"},
    {"c", 1, "c*letter c", "c*letter c"},
    {"d", 0, nullptr, nullptr},
    {"d", 1, nullptr, "dog*n dog", "dog*n dog"},
    {"d", 2, nullptr, "dog*n dog", "dog*n dog"},
    // Digit-initial headwords are filed under the first row with a one-letter group.
    {"3d", 0, "3d*a three-d", "3d*a three-d"},
    // First and last line of the text.
    {"a", 0, "a*article", "a*article"},
    {"zzz", 0, "zzz*n sleep", "zzz*n sleep"},
    {"zz", 1, "zz top*n band", "zz top*n band"},
    // Keys that no headword can begin with.
    {"Cat", 0, nullptr, nullptr},
    {"#x", 1, nullptr, nullptr},
    {"c\x01", 1, nullptr, nullptr},
    {"", 1, nullptr, nullptr},
};

// File mode copies its blocks from the image of the text read at opening, or reads them from
// the file when the image cannot be held; memory mode holds the text whole.
enum class Variant { kImage, kFile, kMemory };

DicHandle* open_variant(const std::string& path, Variant variant) {
  if (variant == Variant::kMemory) return dicopen(path.c_str(), 1);
  if (variant == Variant::kImage) {
    DicHandle* d = dicopen(path.c_str(), 0);
    EXPECT_TRUE(d == nullptr || d->image != nullptr);
    return d;
  }
  for (long nth = 1; nth < 12; ++nth) {  // fail each allocation until the image's
    sl::set_failing_allocation(nth);
    DicHandle* d = dicopen(path.c_str(), 0);
    sl::set_failing_allocation(0);
    if (d != nullptr && d->image == nullptr) return d;
    dicclose(d);
  }
  ADD_FAILURE() << "no allocation failure leaves the dictionary without its image";
  return nullptr;
}

constexpr Variant kVariants[] = {Variant::kImage, Variant::kFile, Variant::kMemory};

TEST(DictLookup, TableOfLookupsInEveryModeAndDepth) {
  TempDir dir;
  for (int depth : {2, 3}) {
    std::string path = build_dic(dir, "t.dic", kLines, "-d " + std::to_string(depth));
    for (Variant variant : kVariants) {
      DicHandle* d = open_variant(path, variant);
      ASSERT_NE(d, nullptr);
      for (const Lookup& c : kLookups) {
        SCOPED_TRACE(testing::Message() << "depth " << depth << " variant "
                                        << static_cast<int>(variant) << " word \"" << c.word
                                        << "\" search mode " << c.mode);
        const char* expected = depth == 2 ? c.depth2 : c.depth3;
        if (variant == Variant::kMemory && c.memory != kFileOnly) expected = c.memory;
        EXPECT_EQ(str(dicfind(d, c.word, c.mode)), str(expected));
      }
      EXPECT_EQ(walk(d, nullptr, 0), kSorted);
      EXPECT_EQ(walk(d, "cat", 0), std::vector<std::string>(kSorted.begin() + 4, kSorted.end()));
      EXPECT_EQ(walk(d, "zzz", 0), std::vector<std::string>{"zzz*n sleep"});
      EXPECT_EQ(dicnext(d), nullptr);  // a finished walk stays finished
      dicclose(d);
    }
  }
}

TEST(DictLookup, WalkStopsAtAnEmptyLine) {
  TempDir dir;
  std::string path = build_dic(dir, "e.dic", kLines);
  insert_text(path, line_offset(path, "catalog*"), "\n");
  for (int16_t open_mode : {0, 1}) {
    SCOPED_TRACE(open_mode);
    DicHandle* d = dicopen(path.c_str(), open_mode);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(walk(d, "cat", 0), (std::vector<std::string>{"cat*n cat", "cat food*n food"}));
    EXPECT_STREQ(dicfind(d, "catalog", 0), "catalog*n catalog");
    EXPECT_STREQ(dicnext(d), "cd*n cd");
    dicclose(d);
  }
}

// Lines "baa0000*xxx" that fill exactly `bytes` bytes of text (LFs included).
std::vector<std::string> fillers(uint32_t bytes) {
  std::vector<std::string> lines;
  for (uint32_t left = bytes; left > 0;) {
    uint32_t take = left >= 602 ? 301 : left > 336 ? left / 2 : left;
    char head[16];
    std::snprintf(head, sizeof head, "baa%04zu*", lines.size());
    std::string line = head;
    line.resize(take - 1, 'x');
    lines.push_back(line);
    left -= take;
  }
  return lines;
}

// The line "bab*..." begins at a chosen distance from its group's start, so that the block
// boundary (2048 bytes on) cuts its key, its LF or its end.
TEST(DictLookup, LinesCutByTheBlockBoundary) {
  const std::string target = "bab*the target line, forty bytes long..";
  TempDir dir;
  for (uint32_t at : {2000u, 2030u, 2040u, 2044u, 2046u, 2047u, 2048u, 2049u, 4090u, 4096u}) {
    SCOPED_TRACE(at);
    std::vector<std::string> lines = fillers(at);
    lines.push_back(target);
    lines.push_back("bac*after");
    std::string path = build_dic(dir, "b.dic", lines);
    ASSERT_EQ(line_offset(path, "bab*"), kHeaderSize + at);
    for (Variant variant : kVariants) {
      SCOPED_TRACE(static_cast<int>(variant));
      DicHandle* d = open_variant(path, variant);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(str(dicfind(d, "bab", 0)), target);
      EXPECT_STREQ(dicnext(d), "bac*after");
      EXPECT_EQ(str(dicfind(d, "bab", 1)), target);
      EXPECT_EQ(walk(d, "baa0000", 0).size(), lines.size());
      EXPECT_EQ(walk(d, nullptr, 0), lines);
      dicclose(d);
    }
  }
}

// A line that no block can hold is dropped by file mode; the walk and later lookups go on.
TEST(DictLookup, OverlongLinesNeverHang) {
  struct Case {
    size_t length;
    bool last;  // the long line ends the text
  };
  const Case cases[] = {{2046, false}, {2047, false}, {2048, false}, {2049, false},
                        {5000, false}, {2047, true},  {2048, true},  {9000, true}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << (c.last ? " last" : ""));
    std::vector<std::string> lines = {"baa*short", "bab*x"};
    if (!c.last) {
      lines.push_back("bac*after");
      lines.push_back("bad*end");
    }
    std::string path = build_dic(dir, "l.dic", lines);
    uint32_t end_of_bab = line_offset(path, "bab*x") + 6;
    std::string tail(c.length - 5, 'y');
    insert_text(path, end_of_bab, tail);
    std::string long_line = "bab*x" + tail;
    std::vector<std::string> all = lines;
    all[1] = long_line;
    std::vector<std::string> without = lines;
    without.erase(without.begin() + 1);
    // The text's last line needs no LF behind it, so one byte more of it fits in a block.
    bool held = c.length < 2048 || (c.last && c.length == 2048);
    for (Variant variant : kVariants) {
      SCOPED_TRACE(static_cast<int>(variant));
      DicHandle* d = open_variant(path, variant);
      ASSERT_NE(d, nullptr);
      bool memory = variant == Variant::kMemory;
      EXPECT_EQ(str(dicfind(d, "bab", 0)), held || memory ? long_line : "(null)");
      EXPECT_EQ(walk(d, nullptr, 0), held || memory ? all : without);
      EXPECT_EQ(walk(d, "baa", 0), held || memory ? all : without);
      if (!c.last) {
        EXPECT_STREQ(dicfind(d, "bad", 0), "bad*end");
      }
      dicclose(d);
    }
  }
}

// File mode copies its blocks from the text read at opening: a file that shrinks afterwards
// changes no result (the dictionary system notices the change by its time stamp). A handle
// that could not hold the text reads its blocks from the file and reports the failed read.
TEST(DictLookup, FileModeAnswersFromTheTextReadAtOpening) {
  TempDir dir;
  std::vector<std::string> lines = fillers(6000);
  lines.push_back("bab*last");
  std::string path = build_dic(dir, "s.dic", lines);
  DicHandle* file = open_variant(path, Variant::kImage);
  DicHandle* from_file = open_variant(path, Variant::kFile);
  ASSERT_NE(file, nullptr);
  ASSERT_NE(from_file, nullptr);
  const std::vector<std::string> all = walk(file, "baa0000", 0);
  EXPECT_EQ(walk(from_file, "baa0000", 0), all);

  ASSERT_NE(dicfind(file, "baa0000", 0), nullptr);
  ASSERT_NE(dicfind(from_file, "baa0000", 0), nullptr);
  ASSERT_EQ(truncate(path.c_str(), kHeaderSize + 3000), 0);
  EXPECT_EQ(walk(file, "baa0000", 0), all);
  EXPECT_STREQ(dicfind(file, "bab", 0), "bab*last");

  char* line = nullptr;
  for (int steps = 0; steps < 100 && (line = dicnext(from_file)) != nullptr; ++steps) {
  }
  EXPECT_EQ(line, nullptr);
  EXPECT_EQ(sl_dict_dic_errno(), 195);
  EXPECT_EQ(dicnext(from_file), nullptr);
  EXPECT_EQ(dicfind(from_file, "bab", 0), nullptr);
  EXPECT_EQ(sl_dict_dic_errno(), 195);
  dicclose(file);
  dicclose(from_file);
}

TEST(DictLookup, BufferAllocationFailureIsReported) {
  TempDir dir;
  std::string path = build_dic(dir, "a.dic", kLines);
  DicHandle* d = dicopen(path.c_str(), 0);
  ASSERT_NE(d, nullptr);
  sl::set_failing_allocation(1);
  EXPECT_EQ(dicfind(d, "cat", 0), nullptr);
  sl::set_failing_allocation(0);
  EXPECT_EQ(sl_dict_dic_errno(), 196);
  EXPECT_STREQ(dicfind(d, "cat", 0), "cat*n cat");
  dicclose(d);
}

TEST(DictLookup, OtherScriptsAndAlphabets) {
  struct Case {
    const char* options;
    std::vector<std::string> lines;
    const char* word;
    int16_t mode;
    const char* expected;
  };
  const Case cases[] = {
      // 43 letters: umlaut and accent initials have rows of their own.
      {"-l DEEN -a 43 -d 2",
       {"\x84pfel*n apple", "apfel*x", "\x94l*n oil", "zug*n train"},
       "\x84pfel",
       0,
       "\x84pfel*n apple"},
      {"-l DEEN -a 43 -d 3",
       {"\x84pfel*n apple", "apfel*x", "\x94l*n oil",
        "stra\xE1"
        "e*n street"},
       "stra\xE1"
       "e",
       0,
       "stra\xE1"
       "e*n street"},
      {"-l DEEN -a 43 -d 3",
       {"\x84pfel*n apple", "\x84rger*n anger", "\x94l*n oil"},
       "\x84r",
       2,
       "\x84rger*n anger"},
      {"-l FREN -a 43 -d 3", {"\x82t\x82*n summer", "et*c and"}, "\x82t", 2, "\x82t\x82*n summer"},
      // 32 letters, code page 866.
      {"-l RUEN -a 32 -d 2",
       {"\xA4\xAE\xAC*n house", "\xE1\xAE\xAD*n dream", "\xEF*p I"},
       "\xE1\xAE\xAD",
       0,
       "\xE1\xAE\xAD*n dream"},
      {"-l RUEN -a 32 -d 3",
       {"\xA4\xAE\xAC*n house", "\xE1\xAE\xAD*n dream", "\xEF*p I"},
       "\xEF",
       0,
       "\xEF*p I"},
      {"-l RUEN -a 32 -d 3", {"\xA4\xAE\xAC*n house", "\xE1\xAE\xAD*n dream"}, "cat", 0, nullptr},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.options << " " << c.word);
    std::string path = build_dic(dir, "s.dic", c.lines, c.options);
    for (int16_t open_mode : {0, 1}) {
      DicHandle* d = dicopen(path.c_str(), open_mode);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(str(dicfind(d, c.word, c.mode)), str(c.expected));
      std::vector<std::string> all = walk(d, nullptr, 0);
      EXPECT_EQ(std::multiset<std::string>(all.begin(), all.end()),
                std::multiset<std::string>(c.lines.begin(), c.lines.end()));
      dicclose(d);
    }
  }
}

// Deterministic words over an alphabet, with some multi-word lines.
std::vector<std::string> generated_lines(int16_t n, unsigned seed, size_t count) {
  std::set<std::string> heads;
  unsigned state = seed;
  auto next = [&state](unsigned bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % bound;
  };
  while (heads.size() < count) {
    std::string w;
    size_t len = 1 + next(6);
    for (size_t i = 0; i < len; ++i) {
      // Skew towards a few letters so that groups share prefixes.
      unsigned at = next(3) == 0 ? next(static_cast<unsigned>(n)) : next(4);
      w += static_cast<char>(alphabet_letter(n, static_cast<int16_t>(at)));
    }
    heads.insert(w);
    if (next(4) == 0) heads.insert(w + " " + w);
  }
  std::vector<std::string> lines;
  for (const std::string& h : heads) lines.push_back(h + "*e" + std::to_string(lines.size()));
  return lines;
}

// The same file opened in blocks and in memory gives the same answers.
TEST(DictLookup, FileAndMemoryModesAgree) {
  struct Case {
    const char* options;
    int16_t n;
  };
  const Case cases[] = {{"-l EN -a 26 -d 2", 26}, {"-l EN -a 26 -d 3", 26},
                        {"-l DE -a 43 -d 2", 43}, {"-l DE -a 43 -d 3", 43},
                        {"-l RU -a 32 -d 2", 32}, {"-l RU -a 32 -d 3", 32}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    std::vector<std::string> lines = generated_lines(c.n, 7u + static_cast<unsigned>(c.n), 700);
    std::string path = build_dic(dir, "g.dic", lines, c.options);
    DicHandle* file = open_variant(path, Variant::kImage);
    DicHandle* reads = open_variant(path, Variant::kFile);  // blocks read from the file
    DicHandle* memory = open_variant(path, Variant::kMemory);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(reads, nullptr);
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(memory->mode, 1);
    std::vector<std::string> all = walk(file, nullptr, 0);
    EXPECT_EQ(all.size(), lines.size());
    EXPECT_EQ(walk(memory, nullptr, 0), all);
    EXPECT_EQ(walk(reads, nullptr, 0), all);

    std::set<std::string> keys;
    for (const std::string& line : lines) {
      std::string head = line.substr(0, line.find('*'));
      for (size_t len = 1; len <= 4 && len <= head.size(); ++len) keys.insert(head.substr(0, len));
      keys.insert(head);
      keys.insert(head + static_cast<char>(alphabet_letter(c.n, 1)));
    }
    for (const std::string& key : keys) {
      for (int16_t mode : {0, 1, 2, -1}) {
        SCOPED_TRACE(testing::Message() << "key \"" << key << "\" mode " << mode);
        std::vector<std::string> from_file = walk(file, key.c_str(), mode, 4);
        std::vector<std::string> from_memory = walk(memory, key.c_str(), mode, 4);
        EXPECT_EQ(walk(reads, key.c_str(), mode, 4), from_file);
        if (!from_file.empty() || from_memory.empty()) {
          EXPECT_EQ(from_file, from_memory);
          continue;
        }
        // Only a prefix lookup confined to the key's own, empty group may miss in file mode:
        // search modes 1 and -1, and a one-letter key in a two-letter index.
        int16_t i, j, k;
        unsigned char letters[3];
        ASSERT_TRUE(key_letters(key.c_str(), file->language, file->depth, letters));
        EXPECT_TRUE(mode == 1 || mode == -1 || (file->depth == 2 && key.size() == 1));
        EXPECT_EQ(OffsetX(file, letters[0], letters[1], letters[2], &i, &j, &k), -1);
      }
    }
    dicclose(file);
    dicclose(reads);
    dicclose(memory);
  }
}

TEST(DictLookup, IndexAccessorsAgreeWithTheText) {
  TempDir dir;
  std::string path = build_dic(dir, "i.dic", kLines, "-d 3");
  DicHandle* d = dicopen(path.c_str(), 0);
  ASSERT_NE(d, nullptr);
  int16_t i, j, k;
  EXPECT_EQ(OffsetX(d, 'c', 'a', 't', &i, &j, &k), static_cast<int32_t>(line_offset(path, "cat*")));
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 0);
  EXPECT_EQ(k, 19);
  EXPECT_EQ(ArtLenX(d, i, j, k, static_cast<uint32_t>(OffsetX(d, 'c', 'a', 't', &i, &j, &k))),
            static_cast<int32_t>(line_offset(path, "cd*") - line_offset(path, "cat*")));
  // A one-letter key covers the whole first letter.
  EXPECT_EQ(ArtLenX(d, 2, 26, 26, line_offset(path, "c*")),
            static_cast<int32_t>(line_offset(path, "dog*") - line_offset(path, "c*")));
  EXPECT_EQ(OffsetX(d, 'q', 0, 0, &i, &j, &k), -1);
  EXPECT_EQ(OffsetX(d, '7', 'd', 0, &i, &j, &k), static_cast<int32_t>(line_offset(path, "3d*")));
  EXPECT_EQ(LetterOffsetX(d, 'c'), static_cast<int32_t>(line_offset(path, "c*")));
  EXPECT_EQ(LetterNumberX(d, 'c'), 5);
  EXPECT_EQ(LetterNumberX(d, 'q'), 0);
  EXPECT_EQ(LetterNumberX(d, '#'), -1);
  EXPECT_EQ(GetDataX3(d, 26, 0, 0), kNoCell);
  EXPECT_EQ(GetDataX2(d, 0, 0), GetDataX2(d, 0, 0));
  dicclose(d);
}

TEST(DictLookup, PrintAllOffsetsListsLettersAndGroups) {
  TempDir dir;
  std::string path = build_dic(dir, "p.dic", {"cat*n", "cd*n", "dog*n"}, "-d 2");
  DicHandle* d = dicopen(path.c_str(), 0);
  ASSERT_NE(d, nullptr);
  std::string out_path = dir.file("offsets.txt");
  FILE* out = std::fopen(out_path.c_str(), "w");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(PrintAllOffsets(d, 0, out), 0);
  std::fclose(out);
  EXPECT_EQ(read_file(out_path),
            "OffsetLetter c 141      N 2      \n"
            "OffsetLetter d 152      N 1      \n"
            "*141     'ca ' 6      \n"
            "*147     'cd ' 5      \n"
            "*152     'do ' 6      \n");
  dicclose(d);
}

TEST(DictLookup, KeyCharacterClasses) {
  std::string inside;
  for (int c = 1; c < 256; ++c)
    if (sl_dict_is_valid_char(static_cast<unsigned char>(c)) && !(c >= '0' && c <= '9'))
      inside += static_cast<char>(c);
  EXPECT_EQ(inside, " \"#$%&'()+,-./:;<=>@[]~");
  EXPECT_TRUE(sl_dict_is_valid_char1('0'));
  EXPECT_FALSE(sl_dict_is_valid_char1('a'));
  EXPECT_TRUE(IsValidWordBegin("a*"));
  EXPECT_TRUE(IsValidWordBegin("\xA0\xA1"));
  EXPECT_FALSE(IsValidWordBegin("a"));
  EXPECT_FALSE(IsValidWordBegin("Ab"));
  EXPECT_TRUE(
      sl_dict_is_valid_en_word_begin("\x8E"
                                     "rger"));
  EXPECT_FALSE(sl_dict_is_valid_en_word_begin("-x"));
  EXPECT_TRUE(sl_dict_is_valid_ru_word_begin("\x80"));
  EXPECT_FALSE(sl_dict_is_valid_ru_word_begin("a"));
  EXPECT_EQ(Index1(nullptr, '*', "EN", 26), 26);
  EXPECT_EQ(Index1(nullptr, 'b', "EN", 26), 1);
  EXPECT_EQ(Index0(nullptr, 0xE1, "DE", 43), 32);
  EXPECT_EQ(Index0(nullptr, 0xE0, "RU", 32), 16);
  EXPECT_EQ(IsValidLetterForIndex1(nullptr, ' '), 0);
  EXPECT_EQ(IsValidLetterForIndex1(nullptr, 'x'), 1);
}

TEST(DictLookup, IndexBuildersKeepToTheIndex) {
  DicHandle h{};
  std::vector<uint32_t> cells(index_size(26, 3) / 4, 0);
  h.build_index = cells.data();
  h.alphabet = 26;
  h.depth = 3;
  SetDataXMem(&h, 2, 0, 19, 777);
  EXPECT_EQ(cells[(2 * 27 + 0) * 27 + 19], 777u);
  EXPECT_EQ(GetDataXMem(&h, 2, 0, 19), 777u);
  SetDataXMem(&h, 26, 26, 26, 5);  // outside: not stored
  EXPECT_EQ(GetDataX3Mem(&h, 26, 0, 0), 0u);
  h.depth = 2;
  SetDataXMem(&h, 1, 3, 0, 9);
  EXPECT_EQ(cells[1 * 27 + 3], 9u);
  h.alphabet = 30;
  EXPECT_EQ(GetDataX2Mem(&h, 1, 3), 0u);
}

}  // namespace
