// Test fixtures for dictionary files: a temporary folder, dictionaries built with the project's
// builder, and byte-level edits of a built file.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dict/dicfile.h"

namespace dict_test {

using Bytes = std::vector<unsigned char>;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dictXXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string shell_quoted(const std::string& s) { return "'" + s + "'"; }

inline void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Runs the builder on `input` (the text of the entry lines) with `options`; returns its exit
// status and leaves its error output in `err`.
inline int run_mkdic(const TempDir& dir, const std::string& input, const std::string& options,
                     const std::string& out, std::string* err = nullptr) {
  std::string in = dir.file("input.txt"), errors = dir.file("mkdic.err");
  write_file(in, input);
  std::string command = shell_quoted(std::string(SL_TOOLS_DIR) + "/mkdic") + " " + options + " " +
                        shell_quoted(in) + " " + shell_quoted(out) + " 2>" + shell_quoted(errors);
  int status = std::system(command.c_str());
  if (err != nullptr) *err = read_file(errors);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds a dictionary from entry lines; fails the test when the builder refuses them.
inline std::string build_dic(const TempDir& dir, const std::string& name,
                             const std::vector<std::string>& lines,
                             const std::string& options = "") {
  std::string out = dir.file(name), err;
  int status = run_mkdic(dir, join_lines(lines), options, out, &err);
  EXPECT_EQ(status, 0) << err;
  return out;
}

inline Bytes read_bytes(const std::string& path) {
  std::string s = read_file(path);
  return Bytes(s.begin(), s.end());
}

inline void write_bytes(const std::string& path, const Bytes& bytes) {
  write_file(path, std::string(bytes.begin(), bytes.end()));
}

inline void set_u16(Bytes& b, size_t at, uint16_t v) { sl::dict::write_u16le(&b[at], v); }
inline void set_u32(Bytes& b, size_t at, uint32_t v) { sl::dict::write_u32le(&b[at], v); }
inline uint32_t get_u32(const Bytes& b, size_t at) { return sl::dict::read_u32le(&b[at]); }

// Inserts bytes into the text region at file offset `at` and moves every offset behind it
// (index cells, letter table, index offset, minimum size), keeping the checksum valid. Lets
// tests make what the builder refuses: overlong lines, empty lines.
inline void insert_text(const std::string& path, uint32_t at, const std::string& bytes) {
  using namespace sl::dict;
  Bytes b = read_bytes(path);
  DicHeader h;
  decode_header(b.data(), &h);
  const uint32_t delta = static_cast<uint32_t>(bytes.size());
  const uint32_t isize = index_size(h.alphabet, h.depth);
  const uint32_t tail_end =
      h.index_offset + isize +
      (h.version > 0x0210 ? h.alphabet * static_cast<uint32_t>(kLetterEntrySize) : 0);
  for (uint32_t c = h.index_offset; c < tail_end; c += 4) {
    bool letter_count = c >= h.index_offset + isize && (c - h.index_offset - isize) % 8 == 4;
    uint32_t v = get_u32(b, c);
    if (!letter_count && v != kNoCell && v >= at) set_u32(b, c, v + delta);
  }
  b.insert(b.begin() + at, bytes.begin(), bytes.end());
  h.index_offset += delta;
  h.minimum_size += delta;
  encode_header(h, b.data());
  write_bytes(path, b);
}

// File offset of the LF that begins the line starting with `line_start`.
inline uint32_t line_offset(const std::string& path, const std::string& line_start) {
  std::string s = read_file(path);
  size_t at = s.find("\n" + line_start);
  EXPECT_NE(at, std::string::npos) << line_start;
  return static_cast<uint32_t>(at);
}

inline std::string str(const char* line) { return line != nullptr ? line : "(null)"; }

// Every line of a walk from a lookup's hit on, at most `limit`.
inline std::vector<std::string> walk(DicHandle* h, const char* word, int16_t mode,
                                     size_t limit = 1u << 20) {
  std::vector<std::string> lines;
  for (char* l = dicfind(h, word, mode); l != nullptr && lines.size() < limit; l = dicnext(h))
    lines.emplace_back(l);
  return lines;
}

}  // namespace dict_test
