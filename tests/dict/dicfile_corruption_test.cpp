// Corrupt and truncated dictionary files: every variant of a valid file, cut at every length or
// with single bytes changed, is either refused with 202 or opens into a handle whose lookups and
// walks end without an error, return lines that lie in the text, and never run past the buffer
// (the sanitizer build catches an overrun).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "dict/dicsys.h"
#include "dict_fixture.h"

using namespace dict_test;
using namespace sl::dict;

namespace {

struct Probe {
  const char* word;  // null: from the first line of the text
  int16_t mode;
};

// One valid dictionary to corrupt, and the lookups tried on every variant that opens.
struct Fixture {
  const char* label;  // a test name: letters, digits and '_'
  const char* options;
  std::vector<std::string> lines;
  std::vector<Probe> probes;
};

// Lines of about 30 bytes for every letter, so that the text spans two read blocks.
std::vector<std::string> block_spanning_lines() {
  std::vector<std::string> lines = {"3d*a three-d"};
  for (char c = 'a'; c <= 'z'; ++c) {
    std::string l(1, c);
    for (const std::string& head : {l, l + "ab", l + "ab cd", l + "b" + l, l + "bzzq"})
      lines.push_back(head + "*n " + head + " translated in full");
  }
  return lines;
}

const Fixture kFixtures[] = {
    {"TwoLettersWithLetterTableOverTwoBlocks",
     "-l ENRU -d 2 -a 26 -v 0x0211",
     block_spanning_lines(),
     {{"a", 0}, {"mab", 0}, {"mab cd", 0}, {"ma", 1}, {"m", 2}, {"zb", -1}, {"3d", 0}, {"qq", 0}}},
    {"ThreeLettersWithoutLetterTable",
     "-l ENDE -d 3 -a 26 -v 0x0210",
     {"a*article", "abc*y", "3d*a three-d", "c*letter c", "cat*n cat", "cat food*n food",
      "catalog*n catalog", "dog*n dog", "zz top*n band", "zzz*n sleep"},
     {{"cat", 0}, {"ca", 2}, {"c", 1}, {"zz", -1}, {"3d", 0}, {"dog", 0}}},
    {"FortyThreeLetters",
     "-l DEEN -d 2 -a 43",
     {"\x84pfel*n apple", "apfel*x", "\x94l*n oil", "zug*n train", "zug um zug*n step by step"},
     {{"\x84pfel", 0}, {"zu", 1}, {"\x94", 2}}},
    {"ThirtyTwoLettersCp866",
     "-l RUEN -d 2 -a 32",
     {"\xA4\xAE\xAC*n house", "\xE1\xAE\xAD*n dream", "\xEF*p I"},
     {{"\xE1\xAE\xAD", 0}, {"\xA4", 2}, {"\xEF", 1}}},
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.label; }

// Block mode and memory mode (modes 2 and 6 read as one of these).
constexpr int16_t kOpenModes[] = {0, 1};
// Lines read after each probe's hit: enough to cross a group, few enough to keep the sweep fast.
constexpr int kProbeSteps = 8;

// The first fault of an open handle, or "" when every operation behaved: no error code, every
// line returned is a whole line of the file's text region (or, where an index cell points inside
// a line, its end), a hit begins with its key, and a walk over the text ends. `bytes` is the
// file as it stands. With a sink, the index printer runs as well.
std::string exercise(DicHandle* d, const Fixture& f, const Bytes& bytes, std::FILE* sink) {
  std::string fault;
  auto check = [&](const char* line, const char* where) {
    if (!fault.empty()) return false;
    if (sl_dict_dic_errno() != 0) {
      fault = std::string(where) + ": error code " + std::to_string(sl_dict_dic_errno());
      return false;
    }
    if (line == nullptr) return true;
    // Where the line lies in the file: the buffer holds the text from `buffer_pos` (block mode)
    // or from the text offset (memory) on.
    size_t from =
        static_cast<size_t>(line - d->buffer) + (d->in_memory ? d->text_offset : d->buffer_pos);
    size_t n = strnlen(line, d->index_offset - std::min<size_t>(from, d->index_offset) + 1);
    if (line < d->buffer || from < d->text_offset || from + n > d->index_offset ||
        from + n > bytes.size())
      fault = std::string(where) + ": line outside the text region";
    else if (std::memcmp(line, &bytes[from], n) != 0)
      fault = std::string(where) + ": line differs from the file at " + std::to_string(from);
    else if (from + n < d->index_offset && bytes[from + n] != '\n' && bytes[from + n] != 0)
      fault = std::string(where) + ": line cut short at " + std::to_string(from);
    return fault.empty();
  };
  for (const Probe& p : f.probes) {
    char* line = dicfind(d, p.word, p.mode);
    if (line != nullptr) {
      std::string head = std::string(p.word) + (p.mode == 0 ? "*" : "");
      if (std::strncmp(line, head.c_str(), head.size()) != 0)
        return std::string(p.word) + ": hit does not begin with the key: " + line;
    }
    for (int step = 0; check(line, p.word) && line != nullptr && step < kProbeSteps; ++step)
      line = dicnext(d);
  }
  // A walk over the whole text returns at most one line per line feed of the text, and one more.
  const uint32_t limit = d->index_offset - d->text_offset + 1;
  uint32_t lines = 0;
  for (char* line = dicfind(d, nullptr, 0); check(line, "walk") && line != nullptr;
       line = dicnext(d)) {
    if (++lines > limit) return "the walk does not end";
  }
  for (int16_t a = 0; a < d->alphabet; ++a) {
    unsigned char letter = alphabet_letter(d->alphabet, a);
    if (d->letters == nullptr && (LetterOffsetX(d, letter) != -1 || LetterNumberX(d, letter) != -1))
      return "a letter table answers without one";
    int32_t at = LetterOffsetX(d, letter);
    if (at != -1 &&
        (at < static_cast<int32_t>(d->text_offset) || at >= static_cast<int32_t>(d->index_offset)))
      return "letter offset " + std::to_string(at) + " outside the text";
  }
  if (sink != nullptr) PrintAllOffsets(d, 0, sink);
  return fault;
}

// The first `count` bytes of a file.
Bytes text_bytes(const std::string& path, size_t count) {
  Bytes b(count);
  int fd = open(path.c_str(), O_RDONLY);
  ssize_t got = fd >= 0 ? pread(fd, b.data(), count, 0) : -1;
  if (fd >= 0) close(fd);
  b.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return b;
}

// Opens one variant in every mode. `expected` is 0 or 202 when the variant's fate is known, -1
// when either is sound; `sink` as for exercise. Returns the first fault, or "".
std::string open_variant(const std::string& path, const Fixture& f, int expected, std::FILE* sink) {
  Bytes bytes;  // read when a mode opens the file
  for (int16_t mode : kOpenModes) {
    std::string in_mode = " (open mode " + std::to_string(mode) + ")";
    DicHandle* d = dicopen(path.c_str(), mode);
    uint16_t code = sl_dict_dic_errno();
    if (d == nullptr) {
      if (code != 202) return "refused with code " + std::to_string(code) + in_mode;
      if (expected == 0) return "refused a sound file" + in_mode;
      continue;
    }
    if (code != 0) {
      dicclose(d);
      return "opened with code " + std::to_string(code) + in_mode;
    }
    if (expected == 202) {
      dicclose(d);
      return "opened a file that breaks the size rules" + in_mode;
    }
    if (bytes.empty()) bytes = text_bytes(path, d->index_offset);
    std::string fault = exercise(d, f, bytes, sink);
    dicclose(d);
    if (!fault.empty()) return fault + in_mode;
  }
  unsigned char header[kHeaderSize];
  uint16_t code = dic_open_file_header(path.c_str(), header, nullptr);
  if (code != 0 && code != 202) return "header check gave " + std::to_string(code);
  return "";
}

struct Variant {
  std::string what;
  int expected;        // as for open_variant
  bool index_changed;  // the index or the letter table differs from the sound file
  bool cut;            // a cut file, not a changed one
};

// Writes every variant of a sound file at `path` in turn and calls `visit` for each: the file
// cut at every length through the text and the first index cells (further on, a sample), once as
// it stands and once with the minimum size cleared so that the cut reaches the index and
// letter-table reads; then every header and text byte, and a sample of the index and
// letter-table bytes, set to 0x00, to 0xFF and inverted; one index cell set to every offset of
// the text; and a fixed sample of files with several of those bytes changed at once. The variants
// are made in place (truncate, one-byte writes) to keep the sweep fast.
void for_each_variant(const Bytes& good, const std::string& path,
                      const std::function<void(const Variant&)>& visit) {
  DicHeader h;
  decode_header(good.data(), &h);
  const size_t size = good.size();
  const size_t text_end = h.index_offset;
  const size_t index_end = text_end + index_size(h.alphabet, h.depth);
  const size_t index_step = (index_end - text_end) / 48 + 1;
  auto cut_here = [&](size_t at) {
    return at <= text_end + 64 || at >= index_end - 16 || (at - text_end) % index_step == 0;
  };
  for (bool keep_minimum : {true, false}) {
    Bytes b = good;
    if (!keep_minimum) {
      set_u32(b, kMinimumSizeOffset, 0);
      write_u16le(&b[kChecksumOffset], sl_dict_set_csd(b.data()));
    }
    write_bytes(path, b);
    for (size_t at = size + 1; at-- > 0;) {
      if (!cut_here(at)) continue;
      ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(at)), 0);
      int expected = at == size ? 0 : keep_minimum || at < index_end ? 202 : 0;
      visit({"cut at " + std::to_string(at) + (keep_minimum ? "" : ", no minimum size"), expected,
             false, true});
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  // Index cells that point into the text are all changed; empty ones at every 1021st byte.
  std::vector<bool> pick(size, false);
  for (size_t at = 0; at < text_end; ++at) pick[at] = true;
  for (size_t at = text_end; at + 4 <= size; at += 4) {
    bool live = get_u32(good, at) != kNoCell || at >= index_end;
    for (size_t k = 0; k < 4; ++k) pick[at + k] = live || (at + k) % 1021 == 0;
  }
  write_bytes(path, good);
  int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  for (size_t at = 0; at < size; ++at) {
    if (!pick[at]) continue;
    const unsigned char was = good[at];
    for (unsigned char now : {0x00, 0xFF, static_cast<int>(static_cast<unsigned char>(~was))}) {
      if (now == was) continue;
      ASSERT_EQ(pwrite(fd, &now, 1, static_cast<off_t>(at)), 1);
      visit({"byte " + std::to_string(at) + " was " + std::to_string(was) + " now " +
                 std::to_string(now),
             -1, at >= text_end, false});
      ASSERT_EQ(pwrite(fd, &was, 1, static_cast<off_t>(at)), 1);
      if (testing::Test::HasFatalFailure()) break;
    }
    if (testing::Test::HasFatalFailure()) break;
  }

  // A live cell in the middle of the index pointed at every offset of the text: lookups that
  // start inside a line, at its line feed, at the text's last byte or across a block boundary.
  std::vector<size_t> live_cells;
  for (size_t at = text_end; at + 4 <= index_end; at += 4)
    if (get_u32(good, at) != kNoCell) live_cells.push_back(at);
  const size_t cell = live_cells[live_cells.size() / 2];
  for (uint32_t to = h.text_offset; to < h.index_offset && !testing::Test::HasFatalFailure();
       ++to) {
    unsigned char value[4];
    write_u32le(value, to);
    ASSERT_EQ(pwrite(fd, value, 4, static_cast<off_t>(cell)), 4);
    visit({"cell at " + std::to_string(cell) + " now " + std::to_string(to), 0, true, false});
  }
  ASSERT_EQ(pwrite(fd, &good[cell], 4, static_cast<off_t>(cell)), 4);

  // Several bytes changed at once, at places and to values drawn from a fixed sequence, among the
  // bytes changed one at a time above.
  std::vector<size_t> places;
  for (size_t at = 0; at < size; ++at)
    if (pick[at]) places.push_back(at);
  uint32_t state = 12345;
  auto draw = [&state](uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % bound;
  };
  for (int round = 0; round < 1000 && !testing::Test::HasFatalFailure(); ++round) {
    std::vector<size_t> changed(2 + draw(5));
    std::string what = "bytes";
    bool in_index = false;
    for (size_t& at : changed) {
      at = places[draw(static_cast<uint32_t>(places.size()))];
      auto now = static_cast<unsigned char>(draw(4) == 0 ? '\n' : draw(256));
      ASSERT_EQ(pwrite(fd, &now, 1, static_cast<off_t>(at)), 1);
      what += " " + std::to_string(at) + "=" + std::to_string(now);
      in_index = in_index || at >= text_end;
    }
    visit({what, -1, in_index, false});
    for (size_t at : changed) ASSERT_EQ(pwrite(fd, &good[at], 1, static_cast<off_t>(at)), 1);
  }
  close(fd);
}

class DictCorruption : public testing::TestWithParam<Fixture> {};

TEST_P(DictCorruption, EveryVariantIsRefusedWith202OrServesLookups) {
  const Fixture& f = GetParam();
  TempDir dir;
  std::FILE* sink = std::fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  const Bytes good = read_bytes(build_dic(dir, "good.dic", f.lines, f.options));
  const std::string path = dir.file("variant.dic");
  for_each_variant(good, path, [&](const Variant& v) {
    std::string fault = open_variant(path, f, v.expected, v.index_changed ? sink : nullptr);
    ASSERT_EQ(fault, "") << v.what;
  });
  std::fclose(sink);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DictCorruption, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                           return std::string(info.param.label);
                         });

// The dictionary system loads each changed-byte variant beside a sound dictionary: a refusal
// leaves the system as it was; a loaded variant answers through the queue, and where it shares
// the read buffer with the sound one, a walk on it goes on with its own text after a lookup on
// the other.
TEST(DictSystemCorruption, LoadsEveryVariantBesideASoundDictionary) {
  TempDir dir;
  const Fixture& f = kFixtures[0];
  // Its "zz" group fills a whole read block, so that a lookup there overwrites the shared buffer.
  std::vector<std::string> sound_lines = {"ma*n sound ma", "zz*n sound zz"};
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b : {'a', 'b', 'c'})
      sound_lines.push_back(std::string("zz") + a + b + "*n sound text that fills a block");
  const std::string sound = build_dic(dir, "sound.dic", sound_lines, "-l ENRU -d 2 -a 26");
  const Bytes good = read_bytes(build_dic(dir, "good.dic", f.lines, f.options));
  const std::string path = dir.file("variant.dic");
  DictionarySystem* s = CreateDictionarySystem(1, "ENRU");
  ASSERT_NE(s, nullptr);
  DicHandle* other = dic_load(s, 1, sound.c_str(), 2);
  ASSERT_NE(other, nullptr);
  auto own_line = [](const char* line) {
    return std::strchr(line, '\n') == nullptr && std::strstr(line, "sound") == nullptr;
  };
  for_each_variant(good, path, [&](const Variant& v) {
    if (v.cut) return;  // the cuts fail or open as in the sweep above
    for (int16_t mode : {2, 1}) {
      SCOPED_TRACE(v.what + ", open mode " + std::to_string(mode));
      DicHandle* d = dic_load(s, 2, path.c_str(), mode);
      if (d == nullptr) {
        ASSERT_EQ(sl_dict_dic_errno(), 202);
        ASSERT_EQ(dic_que_first(s, 0), other);
        ASSERT_EQ(dic_que_next_back(s), nullptr);
        continue;
      }
      for (const Probe& p : f.probes) {
        char* line = dic_find(s, &s->other_queue, p.word, p.mode);
        if (line == nullptr || s->other_cursor.current != d) continue;
        ASSERT_TRUE(own_line(line)) << line;
        ASSERT_STREQ(dic_find(s, &s->other_queue, "zz", 0), "zz*n sound zz");
        for (int step = 0; step < kProbeSteps && (line = dicnext(d)) != nullptr; ++step)
          ASSERT_TRUE(own_line(line)) << line;
        ASSERT_EQ(sl_dict_dic_errno(), 0);
      }
      ASSERT_EQ(dic_unload(s, path.c_str(), 0), nullptr);
      ASSERT_NE(s->other_cursor.current, d);
      ASSERT_NE(s->other_cursor.next, d);
    }
  });
  DestroyDictionarySystem(s);
}

}  // namespace
