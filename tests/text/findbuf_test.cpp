// Word-replacement buffers: loading, saving, editing and searching.
#include "text/findbuf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "text/sl_misc.h"

namespace {

using sl::testing::ScratchFolder;

// GetBuffer hands out the text with its leading CR LF. On a buffer with no storage yet it also
// creates that storage, which is why SaveFailures calls it to turn the "no storage" answer 1 into
// kStatusNoMemory.
std::string text_of(CFindBuffer& b) { return b.GetBuffer(); }

// First walks keys from the line after the leading CR LF, so a buffer of nothing but that line end
// has no key and answers null.
TEST(FindBuffer, FreshBufferHoldsOnlyALineEnd) {
  CFindBuffer b(1);
  EXPECT_EQ(text_of(b), "\r\n");
  EXPECT_EQ(b.First(), nullptr);
}

// Load turns LF and CR LF line ends into CR LF and puts one CR LF in front. It drops trailing
// blanks, tabs and line ends, then closes the text with exactly one CR LF. Blank lines in front
// survive, and an empty or white-space file leaves just the leading CR LF.
TEST(FindBuffer, LoadEndsTheTextWithOneCrLf) {
  // clang-format off
  struct Case {
    const char* name;
    std::string file;
    std::string text;
  } const cases[] = {
      {"CR LF", "colour=color\r\nfoo\r\n", "\r\ncolour=color\r\nfoo\r\n"},
      {"LF only", "colour=color\nfoo\n", "\r\ncolour=color\r\nfoo\r\n"},
      {"mixed", "a\r\nb\nc", "\r\na\r\nb\r\nc\r\n"},
      {"last line without line end", "a=b\r\nc", "\r\na=b\r\nc\r\n"},
      {"trailing blanks and line ends", "a=b\r\n  \r\n\n \t", "\r\na=b\r\n"},
      {"blank lines in front kept", "\n\na", "\r\n\r\n\r\na\r\n"},
      {"empty file", "", "\r\n"},
      {"white space only", "\n \r\n\t", "\r\n"},
  };
  // clang-format on
  ScratchFolder dir;
  for (const Case& c : cases) {
    CFindBuffer b(0);
    b.SetModified(1);
    EXPECT_EQ(b.Load(dir.write("w.lst", c.file).c_str()), sl::kStatusOk) << c.name;
    EXPECT_EQ(text_of(b), c.text) << c.name;
    // A successful Load clears the modified flag that was set just before it.
    EXPECT_EQ(b.GetModified(), 0);
  }
}

// A file of CR LF lines (or LF lines) of the given total size.
std::string list_file(size_t size, const char* line_end) {
  std::string text;
  std::string end = line_end;
  while (text.size() + 10 + end.size() <= size) text += "abcdefghij" + end;
  // Example: for 15,999 bytes with CR LF, 1,333 lines fill 15,996 bytes and a 1,334th would reach
  // 16,008, so three 'x' bytes pad to the exact size.
  text += std::string(size - text.size(), 'x');  // the last line without a line end
  return text;
}

// The limit is on the text as loaded, with CR LF counted. 15,999 bytes load, while 16,000 are
// refused with kStatusBadFile and leave only the leading CR LF. Both LF files are 15,000 bytes on
// disk: 999 doubled line ends plus 14,001 letters make 15,999, and 1,000 doubled plus 14,000 make
// 16,000.
TEST(FindBuffer, LoadSizeLimits) {
  // clang-format off
  struct Case {
    const char* name;
    std::string file;
    short code;
  } const cases[] = {
      {"15,999 bytes", list_file(15999, "\r\n"), sl::kStatusOk},
      {"16,000 bytes", list_file(16000, "\r\n"), sl::kStatusBadFile},
      // LF-only lines count as the CR LF text they load as.
      {"LF lines, 15,999 as CR LF", std::string(999, '\n') + std::string(14001, 'y'),
       sl::kStatusOk},
      {"LF lines, 16,000 as CR LF", std::string(1000, '\n') + std::string(14000, 'y'),
       sl::kStatusBadFile},
  };
  // clang-format on
  ScratchFolder dir;
  for (const Case& c : cases) {
    CFindBuffer b(0);
    std::string path = dir.write("w.lst", c.file);
    EXPECT_EQ(b.Load(path.c_str()), c.code) << c.name;
    if (c.code == sl::kStatusOk) {
      EXPECT_EQ(text_of(b).substr(0, 2), "\r\n");
      // The leading CR LF plus at least the 15,999 bytes of text; Load may add a closing CR LF on
      // top.
      EXPECT_GE(text_of(b).size(), 2 + 15999u) << c.name;
    } else {
      EXPECT_EQ(text_of(b), "\r\n") << c.name;
    }
  }
}

// Allocate sets the storage that Load measures against, so the 24-byte file cannot fit in 20 bytes
// and is refused. In 23 bytes, "abcdefg\nabcdefg\n" is 16 bytes on disk but 18 as CR LF text, so
// it loads. One more letter makes 19, which is refused, so the check counts the doubled line ends
// rather than the file size.
TEST(FindBuffer, LoadIntoSmallStorageIsRefusedNotOverrun) {
  ScratchFolder dir;
  std::string path = dir.write("w.lst", "abcdefghij\r\nabcdefghij\r\n");
  CFindBuffer b(0);
  ASSERT_EQ(b.Allocate(20), 1);
  EXPECT_EQ(b.Load(path.c_str()), sl::kStatusBadFile);
  EXPECT_EQ(text_of(b), "\r\n");
  CFindBuffer lf(0);
  ASSERT_EQ(lf.Allocate(2 + 18 + 3), 1);  // room for 18 bytes as CR LF text, a CR LF, the NUL
  EXPECT_EQ(lf.Load(dir.write("lf.lst", "abcdefg\nabcdefg\n").c_str()), sl::kStatusOk);
  EXPECT_EQ(text_of(lf), "\r\nabcdefg\r\nabcdefg\r\n");
  EXPECT_EQ(lf.Load(dir.write("lf2.lst", "abcdefgh\nabcdefg\n").c_str()), sl::kStatusBadFile);
}

// A failed open still discards the old text, leaving only the leading CR LF. A null path answers
// kStatusNoMemory rather than a file error.
TEST(FindBuffer, LoadFailures) {
  ScratchFolder dir;
  CFindBuffer b(0);
  ASSERT_EQ(b.SetBuffer("kept=no"), 1);
  EXPECT_EQ(b.Load(dir.path("missing").c_str()), sl::kStatusFileError);
  EXPECT_EQ(text_of(b), "\r\n");
  EXPECT_EQ(b.Load(nullptr), sl::kStatusNoMemory);
  // A device or a pipe is no list: refused without a read that could wait or never end.
  EXPECT_EQ(b.Load("/dev/zero"), sl::kStatusFileError);
  EXPECT_EQ(text_of(b), "\r\n");
  ASSERT_EQ(::mkfifo(dir.path("pipe").c_str(), 0600), 0);
  EXPECT_EQ(b.Load(dir.path("pipe").c_str()), sl::kStatusFileError);
  CFindBuffer no_memory(0);
  // With failing allocation switched on, Load cannot get its storage and answers kStatusNoMemory.
  // It is switched off again so that later allocations succeed.
  sl::set_failing_allocation(1);
  EXPECT_EQ(no_memory.Load(dir.write("w.lst", "a\n").c_str()), sl::kStatusNoMemory);
  sl::set_failing_allocation(0);
  char dest[8];
  // _LoadBuffer needs the file size plus two NULs. 7 + 2 exceeds the 8-byte destination, while 6 +
  // 2 fills it exactly, and both trailing bytes come back as NUL.
  EXPECT_EQ(_LoadBuffer(dir.write("big", std::string(7, 'x')).c_str(), dest, sizeof dest),
            sl::kStatusBadFile);  // no room for the two NULs
  EXPECT_EQ(_LoadBuffer(dir.write("fits", std::string(6, 'x')).c_str(), dest, sizeof dest),
            sl::kStatusOk);
  EXPECT_EQ(std::string(dest, 8), std::string(6, 'x') + std::string(2, '\0'));
}

// Save writes from the first word, so the leading CR LF is not on disk, and it clears the modified
// flag. Loading that file rebuilds the identical text, leading CR LF included.
TEST(FindBuffer, SaveWritesFromTheFirstWordAndReloads) {
  ScratchFolder dir;
  CFindBuffer b(0);
  ASSERT_EQ(b.Load(dir.write("in.lst", "colour=color\nfoo\n").c_str()), sl::kStatusOk);
  b.SetModified(1);
  EXPECT_EQ(b.Save(dir.path("out.lst").c_str()), sl::kStatusOk);
  EXPECT_EQ(b.GetModified(), 0);
  EXPECT_EQ(ScratchFolder::read(dir.path("out.lst")), "colour=color\r\nfoo\r\n");
  CFindBuffer again(0);
  ASSERT_EQ(again.Load(dir.path("out.lst").c_str()), sl::kStatusOk);
  EXPECT_EQ(text_of(again), text_of(b));
}

// There are three different answers. Save gives 1 when no storage exists and kStatusNoMemory when
// the storage holds only the leading CR LF or the path is null. It gives kStatusFileError when the
// file cannot be created, and a failed save leaves the modified flag set.
TEST(FindBuffer, SaveFailures) {
  ScratchFolder dir;
  CFindBuffer none(0);
  EXPECT_EQ(none.Save(dir.path("x").c_str()), 1);  // no storage
  CFindBuffer empty(0);
  empty.GetBuffer();
  EXPECT_EQ(empty.Save(dir.path("x").c_str()), sl::kStatusNoMemory);  // nothing to save
  EXPECT_EQ(sl_misc_not_empty_file(dir.path("x").c_str()), -1);
  CFindBuffer b(0);
  ASSERT_EQ(b.SetBuffer("a=b\r\n"), 1);
  EXPECT_EQ(b.Save(nullptr), sl::kStatusNoMemory);
  EXPECT_EQ(b.Save(dir.path("no/such/folder").c_str()), sl::kStatusFileError);
  EXPECT_EQ(b.GetModified(), 1);  // still unsaved
}

// SetBuffer adds CR LF in front only when the text does not already start with it, and adds none
// at the end. The modified flag follows the result. 15,999 bytes of text fit, while 16,000 are
// refused and leave just the leading CR LF.
TEST(FindBuffer, SetBuffer) {
  // clang-format off
  struct Case {
    std::string text;
    short result;
    std::string buffer;  // afterwards
  } const cases[] = {
      {"a=b\r\n", 1, "\r\na=b\r\n"},
      {"\r\nx\r\n", 1, "\r\nx\r\n"},
      {"", 1, "\r\n"},
      {std::string(15999, 'w'), 1, "\r\n" + std::string(15999, 'w')},
      {std::string(16000, 'w'), 0, "\r\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    CFindBuffer b(0);
    EXPECT_EQ(b.SetBuffer(c.text.c_str()), c.result) << c.text.size();
    EXPECT_EQ(text_of(b), c.buffer);
    EXPECT_EQ(b.GetModified(), c.result);
  }
  // With Allocate(8), "abcde" needs 2 + 5 + NUL = 8 bytes and fits. A refused text keeps the
  // previous contents rather than clearing them.
  CFindBuffer small(0);
  ASSERT_EQ(small.Allocate(8), 1);
  EXPECT_EQ(small.SetBuffer("abcde"), 1);
  EXPECT_EQ(small.SetBuffer("abcdef"), 0);  // 2 + 6 + NUL do not fit
  EXPECT_EQ(text_of(small), "\r\nabcde");
  EXPECT_EQ(small.SetBuffer(nullptr), 0);
}

// Add appends the word and a CR LF. A word already present as a key-only line is not added again
// yet still answers 1, while a pair line with the same key does not count. Empty and blank-only
// words answer 0, and 254 letters is the longest word accepted.
TEST(FindBuffer, AddWords) {
  CFindBuffer b(0);
  ASSERT_EQ(b.SetBuffer("x=y\r\n"), 1);
  // clang-format off
  struct Step {
    std::string word;
    short result;
  } const steps[] = {
      {"colour", 1},
      {"colour", 1},  // already there: nothing added
      {"x", 1},       // a pair line does not block a key-only line
      {"", 0},
      {" \t", 0},
      {std::string(255, 'l'), 0},
      {std::string(254, 'k'), 1},
  };
  // clang-format on
  for (const Step& s : steps) EXPECT_EQ(b.Add(s.word.c_str()), s.result) << s.word;
  EXPECT_EQ(b.Add(nullptr), 0);
  EXPECT_EQ(text_of(b), "\r\nx=y\r\ncolour\r\nx\r\n" + std::string(254, 'k') + "\r\n");
}

// A buffer that was never allocated gets its storage on the first Add, and a pair is written as
// key=replacement. Once colour stands as a key-only line, Add("colour", "hue") answers 1 but
// writes nothing.
TEST(FindBuffer, AddPairs) {
  CFindBuffer b(0);
  EXPECT_EQ(b.Add("colour", "color"), 1);
  EXPECT_EQ(b.Add("grey", "gray"), 1);
  EXPECT_EQ(b.Add("colour"), 1);
  EXPECT_EQ(b.Add("colour", "hue"), 1);  // the key-only line blocks it
  EXPECT_EQ(b.Add("", "x"), 0);
  EXPECT_EQ(b.Add("w", nullptr), 0);
  EXPECT_EQ(text_of(b), "\r\ncolour=color\r\ngrey=gray\r\ncolour\r\n");
}

// Each append is measured as the whole new line plus the NUL, against the storage actually
// allocated rather than a fixed limit.
TEST(FindBuffer, AppendsCountTheWholeLineAgainstTheRealCapacity) {
  CFindBuffer tiny(0);
  ASSERT_EQ(tiny.Allocate(20), 1);
  EXPECT_EQ(tiny.Add("abcdefghijklmno"), 1);  // 2 + 15 + CR LF + NUL = 20
  EXPECT_EQ(tiny.Add("a"), 0);
  EXPECT_EQ(text_of(tiny), "\r\nabcdefghijklmno\r\n");

  CFindBuffer pairs(0);
  ASSERT_EQ(pairs.Allocate(16), 1);
  EXPECT_EQ(pairs.Add("ab", "cdefghij"), 1);  // 2 + 2 + 1 + 8 + 2 + NUL = 16
  EXPECT_EQ(pairs.Add("c", "d"), 0);
  EXPECT_EQ(pairs.Concat("z"), 0);

  // Near the limit a long replacement must not pass on the key's length alone.
  CFindBuffer full(0);
  // The text is 2 + 15,990 = 15,992 bytes with no closing CR LF, so an added word continues that
  // last line. A six-letter word would reach 2 + 15,990 + 6 + 2 = 16,000, one past the 15,999 that
  // is allowed.
  ASSERT_EQ(full.SetBuffer(std::string(15990, 'f').c_str()), 1);
  std::string before = text_of(full);
  EXPECT_EQ(full.Add("abcde", std::string(200, 'r').c_str()), 0);
  EXPECT_EQ(full.Add("abcdef"), 0);
  EXPECT_EQ(full.Add("abcde"), 1);  // 2 + 15990 + 5 + 2 = 15999
  EXPECT_EQ(text_of(full), before + "abcde\r\n");
}

// Concat appends text as it is, without a line end. Empty text answers 0, and 511 bytes is the
// most one call takes, with 512 refused.
TEST(FindBuffer, Concat) {
  CFindBuffer b(0);
  // clang-format off
  struct Step {
    std::string text;
    short result;
  } const steps[] = {
      {"x=y\r\n", 1}, {"", 0}, {std::string(512, 'c'), 0}, {std::string(511, 'c'), 1},
  };
  // clang-format on
  for (const Step& s : steps) EXPECT_EQ(b.Concat(s.text.c_str()), s.result) << s.text.size();
  EXPECT_EQ(b.Concat(nullptr), 0);
  EXPECT_EQ(text_of(b), "\r\nx=y\r\n" + std::string(511, 'c'));
}

// Each edit gets its own failing allocation. Add and Concat report it as -1, while SetBuffer
// answers 0 as it does for any refusal.
TEST(FindBuffer, WithoutMemoryEditsAnswerMinusOne) {
  CFindBuffer b(0);
  sl::set_failing_allocation(1);
  EXPECT_EQ(b.Add("a"), -1);
  sl::set_failing_allocation(1);
  EXPECT_EQ(b.Add("a", "b"), -1);
  sl::set_failing_allocation(1);
  EXPECT_EQ(b.Concat("a"), -1);
  sl::set_failing_allocation(1);
  EXPECT_EQ(b.SetBuffer("a"), 0);
  sl::set_failing_allocation(0);
  EXPECT_EQ(b.Allocate(2), 0);  // cannot even hold its CR LF
}

// Offsets in the fixture text: the leading CR LF at 0, "ab" at 2, "ab=cd" at 6, "abc=x" at 13, an
// empty line at 20 and the last line "z", without a line end, at 22.
class FindBufferLines : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(b_.SetBuffer("\r\nab\r\nab=cd\r\nabc=x\r\n\r\nz"), 1); }
  CFindBuffer b_{0};
};

// Going by these cases, mode 0 finds a key-only line ending in CR LF, so it finds neither the pair
// abc=x nor the unended z. Mode 1 finds a line whose key is followed by '=', and mode 2 a line
// that merely begins with the word. Replacements are never matched, and the pointer returned is
// the start of the line.
TEST_F(FindBufferLines, FindByMode) {
  const char* text = b_.GetBuffer();
  // clang-format off
  struct Case {
    const char* word;
    short mode;
    long offset;  // of the line found, -1: none
  } const cases[] = {
      {"ab", 0, 2},  {"ab", 1, 6},   {"abc", 1, 13}, {"abc", 0, -1}, {"a", 2, 2},
      {"b", 2, -1},  {"cd", 1, -1},  {"z", 0, -1},   {"z", 2, 22},   {"", 0, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    char* line = b_.Find(c.word, c.mode);
    EXPECT_EQ(line == nullptr ? -1 : line - text, c.offset) << c.word << " " << c.mode;
  }
  // The one-argument Find answers 1 or 0 and agrees with mode 0 here: ab has a key-only line,
  // while abc has only a pair line.
  EXPECT_EQ(b_.Find("ab"), 1);
  EXPECT_EQ(b_.Find("abc"), 0);
  EXPECT_EQ(b_.Find(nullptr, 0), nullptr);
  EXPECT_EQ(sl_comm_find_word_in_buffer(nullptr, "ab", 0), nullptr);
}

// Replace looks only at pair lines, so for ab it takes "ab=cd" past the key-only "ab". It copies
// the replacement out, returns a pointer to it inside the buffer and adds one to the corrected
// count. A miss returns null, empties the output and leaves the count alone.
TEST_F(FindBufferLines, ReplaceCountsEachFoundPair) {
  char out[16];
  EXPECT_STREQ(b_.Replace("ab", out), "cd\r\nabc=x\r\n\r\nz");
  EXPECT_STREQ(out, "cd");
  EXPECT_EQ(b_.GetCorrected(), 1);
  EXPECT_STREQ(b_.Replace("abc", out), "x\r\n\r\nz");
  EXPECT_STREQ(out, "x");
  EXPECT_EQ(b_.GetCorrected(), 2);
  std::strcpy(out, "old");
  EXPECT_EQ(b_.Replace("zz", out), nullptr);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(b_.GetCorrected(), 2);
  // A two-byte output receives one letter and its NUL.
  char one[2];
  EXPECT_NE(b_.Replace("ab", one), nullptr);
  EXPECT_STREQ(one, "c");
  b_.SetCorrected(0);
  EXPECT_EQ(b_.GetCorrected(), 0);
}

// First and Next fill the caller's array and return it, giving each line's key in order: the part
// before '=', including the empty line's empty key and the unended last line. Past the end, Next
// answers null and empties the array.
TEST_F(FindBufferLines, WalkTheKeys) {
  char key[8];
  std::vector<std::string> keys;
  for (const char* k = b_.First(key); k != nullptr; k = b_.Next(key)) {
    EXPECT_EQ(k, key);
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"ab", "ab", "abc", "", "z"}));
  EXPECT_EQ(b_.Next(key), nullptr);
  EXPECT_STREQ(key, "");
}

// A line pointer may start on the line end before the line, as in the first case. The key stops at
// '=' or the line end, and a line without '=' has no replacement. Where nothing is found, the
// output is emptied.
TEST(FindBufferLine, KeyAndReplacementOfALine) {
  CFindBuffer b(0);
  // clang-format off
  struct Case {
    const char* line;
    const char* key;          // null: none
    const char* replacement;  // null: none
  } const cases[] = {
      {"\nkey=val\r\nnext=x", "key", "val"},
      {"key=val", "key", "val"},
      {"key\r\nnext=x", "key", nullptr},  // '=' on the next line does not count
      {"key=\r\n", "key", ""},
      {"=val\r\n", "", "val"},
      {"", nullptr, nullptr},
      {nullptr, nullptr, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    char key[16] = "old";
    char replacement[16] = "old";
    const char* k = b.GetWordFor(c.line, key);
    const char* r = b.GetWordTo(c.line, replacement);
    if (c.key == nullptr) {
      EXPECT_EQ(k, nullptr);
      EXPECT_STREQ(key, "");
    } else {
      EXPECT_EQ(k, key);
      EXPECT_STREQ(key, c.key);
    }
    if (c.replacement == nullptr) {
      EXPECT_EQ(r, nullptr);
      EXPECT_STREQ(replacement, "");
    } else {
      ASSERT_NE(r, nullptr);
      EXPECT_STREQ(replacement, c.replacement);
    }
  }
  // Copies are cut to the array, so four bytes hold "lon" and its NUL. GetWordTo still returns the
  // full replacement inside the line.
  char small[4];
  b.GetWordFor("longkey=longvalue", small);
  EXPECT_STREQ(small, "lon");
  EXPECT_STREQ(b.GetWordTo("longkey=longvalue", small), "longvalue");
  EXPECT_STREQ(small, "lon");
}

// Free returns 0 and resets what SetBuffer and Replace touched: the modified flag and the
// corrected count. After it, walking and searching find nothing and the text is back to the
// leading CR LF, which Clear also returns.
TEST(FindBuffer, FreeForgetsEverything) {
  CFindBuffer b(0);
  ASSERT_EQ(b.SetBuffer("a=b"), 1);
  b.Replace("a");
  EXPECT_EQ(b.Free(), 0);
  EXPECT_EQ(b.GetModified(), 0);
  EXPECT_EQ(b.GetCorrected(), 0);
  EXPECT_EQ(b.First(), nullptr);
  EXPECT_EQ(b.Find("a", 1), nullptr);
  EXPECT_EQ(text_of(b), "\r\n");
  EXPECT_STREQ(b.Clear(), "\r\n");
}

struct ChangeCase {
  const char* name;
  const char* lines;
  const char* source;
  const char* result;
};

// ChangeWord tries the lines in buffer order at each source position. A pair line's key is
// replaced wherever it occurs, even inside a word, and the first matching line wins. A key-only
// line drops its key and lets only the later lines try at the new position; then one character is
// copied. In "abab", ab is dropped, a is copied unchecked and b is copied. Empty keys never match.
TEST(ChangeWord, RewritesThroughTheLines) {
  // clang-format off
  const ChangeCase cases[] = {
      {"pair everywhere", "colour=color", "The colour of colours", "The color of colors"},
      {"key-only drops", "um", "um, yes", ", yes"},
      {"longer key first", "colours=hues\r\ncolour=color", "colours colour", "hues color"},
      {"shorter key first wins", "colour=color\r\ncolours=hues", "colours", "colors"},
      {"key-only at the end of the source", "ab", "xab", "x"},
      {"key-only then pair at the advanced position", "ab\r\ncd=X", "abcd", "X"},
      // The character behind a dropped key is copied without a look at the lines.
      {"dropped keys in a row", "ab", "abab", "ab"},
      {"empty replacement", "ab=", "xaby", "xy"},
      {"empty keys skipped", "=x\r\n\r\nab=c", "zab", "zc"},
      {"nothing matches", "q=r", "plain text", "plain text"},
      {"empty source", "a=b", "", ""},
  };
  // clang-format on
  for (const ChangeCase& c : cases) {
    CFindBuffer b(0);
    ASSERT_EQ(b.SetBuffer(c.lines), 1);
    char out[64];
    EXPECT_EQ(ChangeWord(&b, c.source, out, sizeof out), out);
    EXPECT_STREQ(out, c.result) << c.name;
  }
}

// A line starting with '*' is loaded and applied like any other line. The LF file loads as CR LF
// lines before ChangeWord reads them.
TEST(ChangeWord, LongListWithLfFileLoadsAndApplies) {
  ScratchFolder dir;
  CFindBuffer b(0);
  ASSERT_EQ(b.Load(dir.write("br.lst", "* not a comment\ncolour=color\ngrey=gray\n").c_str()),
            sl::kStatusOk);
  char out[64];
  ChangeWord(&b, "grey colour", out, sizeof out);
  EXPECT_STREQ(out, "gray color");
}

// The size counts the NUL, so a replacement is cut mid-way. With size 6, "xa" becomes x and four
// R's; with size 50, "aa" gives the 40-letter replacement and 9 letters of the second. The byte at
// out[size] must still be '#'.
TEST(ChangeWord, NeverWritesPastItsOutput) {
  CFindBuffer b(0);
  std::string lines = "a=" + std::string(40, 'R');
  ASSERT_EQ(b.SetBuffer(lines.c_str()), 1);
  // clang-format off
  struct Case {
    const char* source;
    size_t size;
    std::string result;
  } const cases[] = {
      {"xa", 6, "xRRRR"},
      {"a", 1, ""},
      {"xyz", 3, "xy"},
      {"aa", 50, std::string(40, 'R') + std::string(9, 'R')},
  };
  // clang-format on
  for (const Case& c : cases) {
    char out[64];
    std::memset(out, '#', sizeof out);
    ChangeWord(&b, c.source, out, c.size);
    EXPECT_EQ(std::string(out), c.result) << c.source;
    EXPECT_EQ(out[c.size], '#');
  }
}

// With no lines, or no buffer at all, the source is copied unchanged, and a null source yields an
// empty string.
TEST(ChangeWord, WithoutLinesCopiesTheSource) {
  char out[16];
  CFindBuffer empty(0);
  EXPECT_STREQ(ChangeWord(&empty, "same", out, sizeof out), "same");
  EXPECT_STREQ(ChangeWord(nullptr, "same", out, sizeof out), "same");
  EXPECT_STREQ(ChangeWord(&empty, nullptr, out, sizeof out), "");
}

}  // namespace
