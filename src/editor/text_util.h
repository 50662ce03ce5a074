// The editor's text-utility library: searching, copying, case changes, splitting, hexadecimal
// conversion, text-file reading and writing, and a few small owning types.
//
// Texts are NUL-terminated byte strings; positions count from 0 and -1 means "not found".
// Characters compare as bytes (unsigned char). Routines that make a new text return it as a
// std::string, so no caller-sized buffer can overflow; routines that only shrink or rewrite a
// text work in place.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// ---- Small types ----------------------------------------------------------------------------

// A half-open range [start, end) of a text.
class TextSpan {
 public:
  void set(int start, int end) {
    start_ = start;
    end_ = end;
  }
  int start() const { return start_; }
  int end() const { return end_; }

 private:
  int start_ = 0;
  int end_ = 0;
};

// The positions a search found, with copies of the searched text and the pattern.
class MatchList {
 public:
  MatchList() = default;
  // Makes room for n positions (all 0) and sets the count to n.
  void allocate(int n);
  void set_text(const char* text) { text_ = text != nullptr ? text : ""; }
  void set_pattern(const char* pattern) { pattern_ = pattern != nullptr ? pattern : ""; }
  void set_found(bool found) { found_ = found; }
  int count() const { return static_cast<int>(positions_.size()); }
  int& position(int i) { return positions_[static_cast<std::size_t>(i)]; }
  int position(int i) const { return positions_[static_cast<std::size_t>(i)]; }
  bool found() const { return found_; }
  const std::string& text() const { return text_; }
  const std::string& pattern() const { return pattern_; }

 private:
  std::vector<int> positions_;
  bool found_ = false;
  std::string text_;
  std::string pattern_;
};

// One owned text of a StringList.
class StringItem {
 public:
  StringItem() = default;
  explicit StringItem(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  void set(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

// An owned array of texts and its count.
class StringList {
 public:
  // Replaces the items by n empty ones.
  void allocate(int n) { items_.assign(static_cast<std::size_t>(n), StringItem()); }
  int count() const { return static_cast<int>(items_.size()); }
  StringItem& item(int i) { return items_[static_cast<std::size_t>(i)]; }
  const StringItem& item(int i) const { return items_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<StringItem> items_;
};

// An owned text buffer.
class TempText {
 public:
  explicit TempText(const char* text) { assign(text); }
  // A TempText made from a copy of the text and then cleared to the empty text.
  static TempText TempText_clear(const char* text);
  void assign(const char* text) { text_ = text != nullptr ? text : ""; }
  void clear() { text_.clear(); }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

// A data pointer and whether this buffer owns it (owned data came from new[] and is freed by
// release or the destructor). Neither copyable nor movable: one owner frees the data once.
class TextBuf {
 public:
  TextBuf() = default;
  TextBuf(char* data, bool owned) : data_(data), owned_(owned) {}
  TextBuf(const TextBuf&) = delete;
  TextBuf& operator=(const TextBuf&) = delete;
  ~TextBuf() { release(); }
  // Frees the data when owned and clears the flag; the pointer stays as it was.
  void release();
  char* data() const { return data_; }
  bool owned() const { return owned_; }

 private:
  char* data_ = nullptr;
  bool owned_ = false;
};

class TextBufEx {
 public:
  TextBufEx(char* data, bool owned) : buf_(data, owned) {}
  ~TextBufEx() { buf_.release(); }
  TextBuf& buf() { return buf_; }

 private:
  TextBuf buf_;
};

// Two buffers; the second is destroyed before the first.
struct TextBufPair {
  TextBuf first;
  TextBuf second;
};

// ---- The routines the editor uses ----------------------------------------------------------

// Position of the first occurrence of pattern lying wholly inside text; -1 if none. An empty
// pattern is never found.
int txt_find(const char* text, const char* pattern);

// True when both texts have the same length and the same bytes; case matters.
bool txt_equal(const char* a, const char* b);

// Creates or replaces the file so that it holds the text, written as text: every line feed
// reaches the disk as CR LF. A regular file (or a new one) is written to a temporary file in the
// same folder, flushed to the disk and then renamed over the old one, keeping the old file's
// owner, group and permissions, so a failed write never leaves half a file. A file the user may
// not write is refused (EACCES), even where the folder would allow the rename. A link is followed
// to the file it names, which is created when it is not there yet. Written in place instead: a
// device or pipe; a file with more than one name; a file with extended attributes (an access
// list, say); a file whose owner or group the temporary file cannot be given; a file whose
// folder forbids the temporary file or the rename. A regular file written in place gets the
// space for the new bytes before any old byte is overwritten, so a full disk leaves it whole; a
// text past the limit on file sizes is refused (EFBIG) before the first byte; the old bytes that
// would be overwritten are kept in memory to be put back, and where the file cannot be read the
// space for the whole new length is reserved instead. True only when every byte was written; on
// failure errno tells why (ENOMEM: the text and the kept bytes do not fit in memory). The
// set-user-ID and set-group-ID bits a file written in place had are kept where the system lets
// the user set them again; lost, when given, gets those it lost (0 when none).
bool write_text_file(const char* name, const char* text, mode_t* lost = nullptr);
// A pipe or device that takes nothing of the text for so long ends the write (ETIMEDOUT).
inline constexpr int kWriteStallSeconds = 5;

// Number of characters the file yields read as text (CR LF counts as one line feed); -1 when
// it cannot be opened or a read fails (errno tells why). Only regular files are read: anything
// else fails at once (EISDIR for a folder, EINVAL for a pipe or device), so nothing waits.
long text_file_length(const char* name);

// Reads the whole file as text (CR LF becomes a line feed, a lone CR stays) into the buffer of
// size bytes and terminates it. 1 on success; 0 when the file cannot be opened or read as
// text_file_length, or holds more than size - 1 characters (errno EFBIG); the buffer then holds
// an empty text. size 0 gives 0 and leaves the buffer alone. stored, when given, gets the number
// of characters read (0 on failure), which tells a text holding NUL bytes from a shorter one.
int read_text_file(const char* name, char* buffer, std::size_t size, std::size_t* stored = nullptr);

// ---- Searching ------------------------------------------------------------------------------

int txt_length(const char* text);
// First occurrence starting after position pos.
int txt_find_next(const char* text, const char* pattern, int pos);
// Last occurrence in the text.
int txt_find_last(const char* text, const char* pattern);
// Last occurrence starting before position pos.
int txt_find_prev(const char* text, const char* pattern, int pos);
// First occurrence starting in [from, to).
int txt_find_in(const char* text, const char* pattern, int from, int to);
// Occurrence nearest to pos, scanning back from pos down to lower (exclusive): start in
// (lower, pos].
int txt_find_back_in(const char* text, const char* pattern, int pos, int lower);
// Number of occurrences (overlapping ones counted); -1 if none.
int txt_count(const char* text, const char* pattern);
bool txt_contains(const char* text, const char* pattern);
bool txt_contains_nocase(const char* text, const char* pattern);

// All occurrence positions in ascending order into the list, which also keeps copies of text
// and pattern and the found flag; true if any.
bool txt_find_all(const char* text, const char* pattern, MatchList& list);
bool txt_find_all2(const char* text, const char* pattern, MatchList& list);
// The same in descending order.
bool txt_find_all_back(const char* text, const char* pattern, MatchList& list);

// First occurrence as [start, start + pattern length); 0, 0 if none.
TextSpan txt_find_span(const char* text, const char* pattern);
// First occurrence starting after pos, as a span; 0, 0 if none.
TextSpan txt_find_next_span(const char* text, const char* pattern, int pos);

// The same searches for one character (-1 if none). A NUL character is never found.
int txt_find_char(const char* text, char c);
int txt_find_next_char(const char* text, char c, int pos);
int txt_find_last_char(const char* text, char c);
int txt_find_prev_char(const char* text, char c, int pos);
int txt_find_char_in(const char* text, char c, int from, int to);
int txt_find_char_back_in(const char* text, char c, int pos, int lower);

// Index of the first character that is not a blank; -1 if none.
int txt_first_non_blank(const char* text);
// Number of line feeds; -1 if none.
int count_lines(const char* text);

// ---- Copies ---------------------------------------------------------------------------------
// Positions outside the text are clamped to it.

std::string txt_copy(const char* text);
void txt_append(std::string& dest, const char* text);
// The first n characters.
std::string txt_left(const char* text, int n);
// The text from pos to its end into out; returns the end index (the text's length).
int txt_right(const char* text, int pos, std::string& out);
// Characters [from, to).
std::string txt_mid(const char* text, int from, int to);
// The text up to the span's start (at_start true) or its end.
std::string txt_left_of_span(const char* text, TextSpan span, bool at_start);
// The text from the span's start (at_start true) or its end.
std::string txt_right_of_span(const char* text, TextSpan span, bool at_start);
// The text between the end of the first span and the start of the second.
std::string txt_between_spans(const char* text, TextSpan first, TextSpan second);
// Left part [0, n) and right part [pos, end).
void txt_split_at(const char* text, int n, int pos, std::string& left, std::string& right);
// Splits the text at every occurrence of the separator into the list; returns the number of
// parts, -1 (list untouched) when the separator does not occur.
int txt_split(const char* text, const char* separator, StringList& list);
// Reversed copy; returns its length.
int txt_reverse(const char* text, std::string& out);
// Heap copy (new[]) of the text stored into slot; the caller frees it with delete[].
void txt_dup_into(char*& slot, const char* text);

// Copy without any occurrence of c.
std::string txt_remove_char(const char* text, char c);
// Copy without the first occurrence of pattern.
std::string txt_remove_first(const char* text, const char* pattern);
// Removes the first occurrence again and again until none is left (so removals that join
// into a new occurrence remove that too).
std::string txt_remove_all(const char* text, const char* pattern);
// Copy with the first occurrence replaced; the part before it, the part after it and the
// replacement are also written to standard output after "\n#: ".
std::string txt_replace_first(const char* text, const char* pattern, const char* replacement);
// Replaces occurrences one after another with txt_replace_first, each search going on after
// the previous replacement, so a replacement that holds the pattern still ends.
std::string txt_replace_all(const char* text, const char* pattern, const char* replacement);
// Copy without the characters from each start character up to (not including) the next end
// character; without an end character the copy ends there.
std::string txt_strip_between(const char* text, char start, char end);
// txt_strip_between with ';' and the line feed.
std::string strip_comments(const char* text);

// ---- In place -------------------------------------------------------------------------------

void txt_remove_spaces(char* text);
// Terminates the text at n when it is longer.
void txt_truncate(char* text, int n);
void txt_lower(char* text);
void txt_upper(char* text);
void txt_replace_char(char* text, char from, char to);
// Adds (subtracts) k to every character code, modulo 256; the length is taken first, so a
// character that becomes NUL ends the text.
void txt_shift_up(char* text, int k);
void txt_shift_down(char* text, int k);

// ---- Case and comparison --------------------------------------------------------------------

// ASCII lower case; other bytes unchanged.
char char_lower(char c);
char char_lower2(char c);
bool txt_equal_nocase(const char* a, const char* b);

// ---- Numbers --------------------------------------------------------------------------------

// The value in radix 2..36 (digits 0-9 then a-z, '-' for negatives); empty for another radix.
std::string txt_from_int(long value, int radix);
// Decimal value of leading blanks, a sign and digits; 0 when there are none.
long txt_to_int(const char* text);
bool is_hex_char(char c);
// True when every character is a hexadecimal digit (so also for the empty text).
bool is_hex_text(const char* text);
// 0-15 for a hexadecimal digit, -1 otherwise.
int hex_char_value(char c);
// Value of the leading hexadecimal digits; 0 when there are none.
unsigned long hex_to_int(const char* text);

// ---- Random characters ----------------------------------------------------------------------

// A random number modulo n (0 for n <= 0).
char random_below(int n);
// base + a random number modulo n.
char random_from(char base, int n);
// Fills n characters and terminates them: for an odd random number random_below(range), else
// random_from with a random base below 10. out must hold n + 1 bytes.
void random_fill(char* out, int n, int range);

// ---- Values in binary files -----------------------------------------------------------------

// Writes the 4 bytes of value (little-endian) as the whole file; 1 when they were written, 0
// otherwise.
int save_value(const char* name, std::int32_t value);
// Reads 4 bytes (little-endian) into slot; 1 when all four were read, 0 otherwise (slot
// unchanged).
int load_value(const char* name, std::int32_t& slot);

}  // namespace tessaly
