#include "text/listfile.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "text/chrclass.h"
#include "text/out_buffer.h"
#include "text/sl_misc.h"
#include "text/strlex.h"

namespace {

using sl::text::clear_out;
using sl::text::copy_out;

// Records beyond the counted lines; the first of them is the end marker.
constexpr int kSpareRecords = 12;
// A list counts its lines in 16 bits.
constexpr long kMaxEntries = 32767 - kSpareRecords;

// Tokens of an entry line.
constexpr char kListDelimiters[] = " \t\r\n";

// True when a line starting with c holds an entry.
bool starts_entry(unsigned char c) { return isoemalpha(c) || isruoemalpha(c); }

// The longest line kept: a word and a target of under kListWordSize characters each, with room
// for the blanks around them and a comment behind. A longer line cannot be an entry.
constexpr std::size_t kLineLimit = 1024;

// Reads whole lines, line end included, so a long line never splits into pieces that could pass
// for entries of their own. A line longer than kLineLimit is read to its end without being kept
// (overlong()), so a file of one endless line costs no memory.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file) {}

  // The next line into line(); false at the end of the file or on a read error.
  bool next() {
    len_ = 0;
    overlong_ = false;
    int c = std::getc(file_);
    if (c == EOF) return false;
    for (; c != EOF; c = std::getc(file_)) {
      if (len_ < kLineLimit)
        buf_[len_++] = static_cast<char>(c);
      else
        overlong_ = true;
      if (c == '\n') break;
    }
    buf_[len_] = '\0';
    return true;
  }

  char* line() { return buf_; }
  std::size_t length() const { return len_; }
  // The line was longer than kLineLimit; line() holds only its start.
  bool overlong() const { return overlong_; }
  bool read_error() const { return std::ferror(file_) != 0; }

 private:
  std::FILE* file_;
  char buf_[kLineLimit + 1];
  std::size_t len_ = 0;
  bool overlong_ = false;
};

// True when the line just read holds an entry.
bool is_entry(const LineReader& reader, const char* line) {
  return !reader.overlong() && starts_entry(static_cast<unsigned char>(line[0]));
}

// A heap copy of n characters of text, or null when memory runs out.
char* copy_token(const char* text, std::size_t n) {
  char* copy = static_cast<char*>(sl_misc_malloc(n + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, n);
  copy[n] = '\0';
  return copy;
}

bool equal_ignoring_ascii_case(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (__tolower(static_cast<unsigned char>(*a)) != __tolower(static_cast<unsigned char>(*b))) {
      return false;
    }
    if (*a == '\0') return true;
  }
}

}  // namespace

extern "C" tagLIST_ITEM* sl_comm_find_word_in_list(tagLIST_ITEM* list, const char* word,
                                                   short mode) {
  if (list == nullptr || word == nullptr || *word == '\0') return nullptr;
  tagLIST_ITEM* item = list;
  for (; item->word != nullptr; ++item) {
    bool match = mode != 0 ? equal_ignoring_ascii_case(item->word, word)
                           : std::strncmp(item->word, word, static_cast<size_t>(item->length)) == 0;
    if (match) return item;
  }
  return item;
}

CListFile::CListFile(short mode) : mode_(mode) {}

CListFile::~CListFile() { FreeList(); }

short CListFile::Load(const char* path, const char* folder) {
  short result = _LoadList(path);
  if (result == sl::kStatusOk || folder == nullptr || path == nullptr || *path == '\0') {
    return result;
  }
  std::size_t folder_len = std::strlen(folder);
  std::size_t path_len = std::strlen(path);
  char* joined = static_cast<char*>(sl_misc_malloc(folder_len + path_len + 1));
  if (joined == nullptr) return sl::kStatusNoMemory;
  std::memcpy(joined, folder, folder_len);
  std::memcpy(joined + folder_len, path, path_len + 1);
  result = _LoadList(joined);
  sl_misc_free(joined);
  return result;
}

short CListFile::_LoadList(const char* path) {
  if (path == nullptr || *path == '\0') return sl::kStatusNoMemory;
  // The list is read twice, which only a file can be (a pipe or a device cannot be rewound).
  if (!sl::platform::is_regular_file(path)) return sl::kStatusFileError;
  std::FILE* file = sl_misc_file_fopen(path, "rt");
  if (file == nullptr) return sl::kStatusFileError;

  // First pass: count the entry lines.
  long count = 0;
  {
    LineReader reader(file);
    while (reader.next()) {
      if (is_entry(reader, reader.line())) ++count;
    }
    short failure = reader.read_error() ? sl::kStatusFileError
                    : count > kMaxEntries ? sl::kStatusBadFile
                                          : sl::kStatusOk;
    if (failure != sl::kStatusOk) {
      sl_misc_file_fclose(file);
      return failure;
    }
  }
  line_count_ = static_cast<short>(count);
  if (!AllocateList()) {
    sl_misc_file_fclose(file);
    return sl::kStatusNoMemory;
  }

  // Second pass: store the entries.
  std::rewind(file);
  loaded_count_ = 0;
  out_of_memory_ = false;
  LineReader reader(file);
  while (reader.next()) {
    char* line = reader.line();
    std::size_t len = reader.length();
    if (line[len - 1] == '\n') line[len - 1] = '\0';  // a real line end only
    if (is_entry(reader, line) && GetWord(line)) ++loaded_count_;
    if (out_of_memory_) break;
  }
  short failure = out_of_memory_        ? sl::kStatusNoMemory
                  : reader.read_error() ? sl::kStatusFileError
                                        : sl::kStatusOk;
  sl_misc_file_fclose(file);
  if (failure != sl::kStatusOk) FreeList();
  return failure;
}

short CListFile::AllocateList() {
  if (line_count_ <= 0) return 0;
  FreeList();
  int records = line_count_ + kSpareRecords;
  list_ = static_cast<tagLIST_ITEM*>(
      sl_misc_calloc(static_cast<size_t>(records), sizeof(tagLIST_ITEM)));
  if (list_ == nullptr) return 0;
  records_ = records;
  current_item_ = list_;
  return 1;
}

short CListFile::FreeList() {
  if (list_ != nullptr) {
    for (tagLIST_ITEM* item = list_; item->word != nullptr; ++item) {
      sl_misc_free(item->word);
      sl_misc_free(item->target);
    }
    sl_misc_free(list_);
  }
  list_ = nullptr;
  current_item_ = nullptr;
  records_ = 0;
  return 0;
}

short CListFile::GetWord(char* line) {
  if (line == nullptr) return 0;
  std::size_t len = std::strlen(line);
  current_length_ = static_cast<short>(len > 32767 ? 32767 : len);
  if (len > 0 && (line[len - 1] == '\r' || line[len - 1] == '\n')) line[len - 1] = '\0';

  CStrLex lex(kListDelimiters);
  const char* word = lex.First(line);
  if (word == nullptr) return 0;
  short word_len = lex.LastLen();
  current_length_ = word_len;
  if (static_cast<std::size_t>(word_len) >= kListWordSize) return 0;
  const char* target = lex.Next();
  short target_len = target != nullptr ? lex.LastLen() : 0;
  // A target as long as a word may be is outside the format: not stored rather than cut.
  if (static_cast<std::size_t>(target_len) >= kListWordSize) return 0;
  // One record stays zero as the end marker.
  if (list_ == nullptr || loaded_count_ < 0 || loaded_count_ + 1 >= records_) return 0;

  char* word_copy = copy_token(word, static_cast<std::size_t>(word_len));
  char* target_copy =
      target != nullptr ? copy_token(target, static_cast<std::size_t>(target_len)) : nullptr;
  if (word_copy == nullptr || (target != nullptr && target_copy == nullptr)) {
    sl_misc_free(word_copy);
    sl_misc_free(target_copy);
    out_of_memory_ = true;
    return 0;
  }
  tagLIST_ITEM& item = list_[loaded_count_];
  item.word = word_copy;
  item.length = word_len;
  item.target = target_copy;
  return 1;
}

tagLIST_ITEM* CListFile::Find(const char* word, short mode) {
  current_item_ = sl_comm_find_word_in_list(list_, word, mode);
  return current_item_;
}

const char* CListFile::First(char* out, size_t out_size) {
  clear_out(out, out_size);
  current_item_ = list_;
  return GetWordFor(out, out_size);
}

const char* CListFile::Next(char* out, size_t out_size) {
  clear_out(out, out_size);
  if (current_item_ == nullptr || current_item_->word == nullptr) return nullptr;
  ++current_item_;
  return GetWordFor(out, out_size);
}

const char* CListFile::GetWordFor(char* out, size_t out_size) {
  clear_out(out, out_size);
  if (current_item_ == nullptr || current_item_->word == nullptr) return nullptr;
  copy_out(out, out_size, current_item_->word, std::strlen(current_item_->word));
  return current_item_->word;
}

const char* CListFile::GetWordTo(char* out, size_t out_size) {
  clear_out(out, out_size);
  if (current_item_ == nullptr || current_item_->target == nullptr) return nullptr;
  copy_out(out, out_size, current_item_->target, std::strlen(current_item_->target));
  return current_item_->target;
}
