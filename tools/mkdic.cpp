// mkdic: builds a dictionary file from a text file of entry lines.
//
//   mkdic [-l LANGUAGE] [-k KIND] [-d 2|3] [-a 26|32|43] [-v VERSION] INPUT... OUTPUT
//
// Each input line is one entry: headword, '*', the rest of the entry, in the internal code
// page. "-" as INPUT reads standard input. The lines of all inputs are sorted by headword in
// index order (a headword's own line before its multi-word lines; equal headwords keep the
// order of the inputs) and written with the header, the letter index and, for versions above
// 2.10, the letter table. A line the format cannot hold is refused with a message naming it,
// and nothing is written.
//
// Entry lines must put a blank or '[' right after the class letter ("head*N Nhouse",
// "head*N[M]Nman"): up to six characters after the class letter are read as an extension code.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "dict/dicfile.h"
#include "text/chrclass.h"

namespace {

using namespace sl::dict;

constexpr size_t kMaxLine = 335;

struct Options {
  std::string language = "EN";
  char kind = 0;
  int16_t depth = 2;
  int16_t alphabet = 26;
  uint16_t version = 0x0211;
  std::vector<const char*> inputs;
  const char* output = nullptr;
};

struct Entry {
  std::string line;
  std::string head;
  const char* input;
  long number;  // line number in the input
  int16_t i, j, k;
  uint32_t place;  // of its cell in index order
};

void usage() {
  std::fprintf(stderr,
               "usage: mkdic [-l LANGUAGE] [-k KIND] [-d 2|3] [-a 26|32|43] [-v VERSION] "
               "INPUT... OUTPUT\n"
               "  VERSION as 0x0211 or 2.11; INPUT \"-\" reads standard input\n");
}

bool parse_version(const char* text, uint16_t* version) {
  char* end = nullptr;
  if (std::strncmp(text, "0x", 2) == 0 || std::strncmp(text, "0X", 2) == 0) {
    unsigned long v = std::strtoul(text + 2, &end, 16);
    if (*end != 0 || end == text + 2 || v > 0xFFFF) return false;
    *version = static_cast<uint16_t>(v);
    return true;
  }
  // "A.BC": one hexadecimal digit per decimal digit, so 2.11 is 0x0211.
  if (std::strlen(text) == 4 && text[1] == '.') {
    unsigned v = 0;
    for (const char* p : {text, text + 2, text + 3}) {
      if (*p < '0' || *p > '9') return false;
      v = v << 4 | static_cast<unsigned>(*p - '0');
    }
    *version = static_cast<uint16_t>(v);
    return true;
  }
  return false;
}

bool parse_options(int argc, char** argv, Options* o) {
  int at = 1;
  for (; at < argc && argv[at][0] == '-' && argv[at][1] != 0; ++at) {
    std::string flag = argv[at];
    if (at + 1 >= argc) return false;
    const char* value = argv[++at];
    if (flag == "-l") {
      o->language = value;
      if (o->language.empty() || o->language.size() > 4) return false;
    } else if (flag == "-k") {
      if (std::strlen(value) > 1) return false;
      o->kind = value[0];
    } else if (flag == "-d") {
      std::string d = value;
      if (d != "2" && d != "3") return false;
      o->depth = static_cast<int16_t>(d[0] - '0');
    } else if (flag == "-a") {
      int n = std::atoi(value);
      if (index_size(static_cast<int16_t>(n), 2) == 0) return false;
      o->alphabet = static_cast<int16_t>(n);
    } else if (flag == "-v") {
      if (!parse_version(value, &o->version)) return false;
    } else {
      return false;
    }
  }
  if (argc - at < 2) return false;
  for (; at < argc - 1; ++at) o->inputs.push_back(argv[at]);
  o->output = argv[at];
  return true;
}

bool read_all(const char* path, std::string* text) {
  FILE* in = std::strcmp(path, "-") == 0 ? stdin : std::fopen(path, "rb");
  if (in == nullptr) return false;
  char chunk[8192];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text->append(chunk, got);
  bool ok = !std::ferror(in);
  if (in != stdin) std::fclose(in);
  return ok;
}

// Upper-case letter of the dictionary's script (sharp s counts as lower case too).
bool is_upper(unsigned char c, const std::string& language) {
  if (c >= 'A' && c <= 'Z') return true;
  if (language[0] == 'R') return isruoemupper(c) != 0;
  return isoemupper(c) && !isoemlower(c);
}

// Why a headword cannot be indexed, or null when it can; fills the entry's cell.
const char* index_entry(const Options& o, Entry* e) {
  unsigned char letters[3];
  if (!key_letters(e->head.c_str(), o.language.c_str(), o.depth, letters)) {
    auto first = static_cast<unsigned char>(e->head[0]);
    unsigned char probe[3];
    if (!key_letters(std::string(1, static_cast<char>(first)).c_str(), o.language.c_str(), o.depth,
                     probe))
      return "its first letter has no row: it is neither a letter of the dictionary's language "
             "nor a digit";
    return "its second or third character is neither a letter of the dictionary's language nor "
           "a character that may stand inside a headword";
  }
  key_cell(o.language.c_str(), o.alphabet, o.depth, letters, &e->i, &e->j, &e->k);
  if (e->i < o.alphabet && o.depth == 3 && e->j == o.alphabet && e->k != o.alphabet)
    return "its second character is no letter but its third is; the index has no such group";
  return nullptr;
}

// Sort rank of a headword byte: end, then the other characters by code, then the letters in
// alphabet order.
int rank(unsigned char c, int16_t n) {
  if (c == 0) return 0;
  int16_t at = Index0(nullptr, c, nullptr, n);
  return at < n ? 0x200 + at : 1 + c;
}

bool head_before(const std::string& a, const std::string& b, int16_t n) {
  size_t len = std::min(a.size(), b.size());
  for (size_t at = 0; at < len; ++at) {
    int x = rank(static_cast<unsigned char>(a[at]), n);
    int y = rank(static_cast<unsigned char>(b[at]), n);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

int refuse(const char* input, long number, const char* what, const std::string& head) {
  if (head.empty())
    std::fprintf(stderr, "mkdic: %s:%ld: %s\n", input, number, what);
  else
    std::fprintf(stderr, "mkdic: %s:%ld: headword \"%s\": %s\n", input, number, head.c_str(),
                 what);
  return 1;
}

// Appends the entries of one input; 0, or 1 after a message when a line is refused.
int read_entries(const Options& o, const char* input, std::vector<Entry>* entries) {
  std::string text;
  if (!read_all(input, &text)) {
    std::fprintf(stderr, "mkdic: cannot read %s\n", input);
    return 1;
  }
  long number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t lf = text.find('\n', at);
    size_t end = lf == std::string::npos ? text.size() : lf;
    Entry e{text.substr(at, end - at), {}, input, ++number, 0, 0, 0, 0};
    at = lf == std::string::npos ? text.size() : lf + 1;
    if (!e.line.empty() && e.line.back() == '\r') e.line.pop_back();
    if (e.line.empty()) return refuse(input, number, "empty line", "");
    if (e.line.size() > kMaxLine) return refuse(input, number, "line longer than 335 bytes", "");
    if (e.line.find('\0') != std::string::npos)
      return refuse(input, number, "NUL byte in line", "");
    size_t star = e.line.find('*');
    if (star == std::string::npos) return refuse(input, number, "no '*' after the headword", "");
    if (star == 0) return refuse(input, number, "empty headword", "");
    e.head = e.line.substr(0, star);
    for (char c : e.head)
      if (is_upper(static_cast<unsigned char>(c), o.language))
        return refuse(input, number, "upper-case letter; the index knows lower-case letters only",
                      e.head);
    if (const char* why = index_entry(o, &e)) return refuse(input, number, why, e.head);
    entries->push_back(std::move(e));
  }
  return 0;
}

int build(const Options& o) {
  std::vector<Entry> entries;
  for (const char* input : o.inputs)
    if (read_entries(o, input, &entries) != 0) return 1;

  // Headwords outside the alphabet are filed under the first row with a one-letter group.
  const int16_t n = o.alphabet;
  int16_t first_row = n;
  for (const Entry& e : entries)
    if (e.i < n && e.j == n && e.k == n && e.i < first_row) first_row = e.i;
  for (Entry& e : entries) {
    if (e.i < n) continue;
    if (first_row == n)
      return refuse(e.input, e.number,
                    "it begins with no letter of the alphabet, and no one-letter group exists to "
                    "file it under",
                    e.head);
    e.i = first_row;
  }
  for (Entry& e : entries) e.place = index_order_place(n, o.depth, e.i, e.j, e.k);
  std::stable_sort(entries.begin(), entries.end(), [n](const Entry& a, const Entry& b) {
    if (a.place != b.place) return a.place < b.place;
    return head_before(a.head, b.head, n);
  });

  const uint32_t isize = index_size(n, o.depth);
  const size_t cells = isize / 4;
  DicHandle h{};
  h.depth = o.depth;
  h.alphabet = n;
  std::vector<uint32_t> build_cells(cells, kNoCell);
  h.build_index = build_cells.data();
  std::vector<uint32_t> letters(2 * static_cast<size_t>(n), 0);
  for (int16_t a = 0; a < n; ++a) letters[2 * a] = kNoCell;

  std::string body;
  for (const Entry& e : entries) {
    uint32_t offset = static_cast<uint32_t>(kHeaderSize + body.size());
    if (GetDataXMem(&h, e.i, e.j, e.k) == kNoCell) SetDataXMem(&h, e.i, e.j, e.k, offset);
    int16_t first = Index0(nullptr, static_cast<unsigned char>(e.head[0]), nullptr, n);
    if (first < n) {
      if (letters[2 * first] == kNoCell) letters[2 * first] = offset;
      ++letters[2 * first + 1];
    }
    body += '\n';
    body += e.line;
  }
  const bool letter_table = o.version > 0x0210;
  const uint32_t index_offset = static_cast<uint32_t>(kHeaderSize + body.size());
  const uint32_t total = index_offset + isize + (letter_table ? n * kLetterEntrySize : 0);

  std::vector<unsigned char> file(total, 0);
  DicHeader hd{};
  std::memcpy(hd.magic, kMagic, kMagicLength);
  std::memcpy(hd.language, o.language.c_str(), o.language.size());
  hd.kind[0] = o.kind;
  hd.version = o.version;
  hd.depth = o.depth;
  hd.alphabet = n;
  hd.index_offset = index_offset;
  hd.text_offset = kHeaderSize;
  hd.minimum_size = total;
  hd.time_stamp = static_cast<uint32_t>(std::time(nullptr));
  hd.entry_count = static_cast<uint32_t>(entries.size());
  encode_header(hd, file.data());
  std::memcpy(file.data() + kHeaderSize, body.data(), body.size());
  for (size_t at = 0; at < cells; ++at) write_u32le(&file[index_offset + 4 * at], build_cells[at]);
  if (letter_table)
    for (size_t at = 0; at < letters.size(); ++at)
      write_u32le(&file[index_offset + isize + 4 * at], letters[at]);

  FILE* out = std::fopen(o.output, "wb");
  bool ok = out != nullptr && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  if (out != nullptr && std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "mkdic: cannot write %s\n", o.output);
    std::remove(o.output);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse_options(argc, argv, &o)) {
    usage();
    return 2;
  }
  return build(o);
}
