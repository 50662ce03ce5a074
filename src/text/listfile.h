// List files: plain text, one entry per line, a word and an optional target word.
//
// A line is an entry when it begins with an OEM Latin or Cyrillic letter; anything else
// (a '*' comment, a blank line, a digit) is skipped. An entry line is cut into tokens at blanks,
// tabs, CR and LF: the first is the word, the second (if any) the target, the rest is ignored.
// Words and targets have fewer than kListWordSize characters; a line with a longer one is
// not stored. Line ends may be LF or CR LF.
#pragma once

#include <cstddef>

// Words and targets are shorter than this, so an output buffer of this size always suffices.
inline constexpr std::size_t kListWordSize = 80;

// One entry. An array of them ends at the first record whose word is null.
struct tagLIST_ITEM {
  char* word;    // owned
  short length;  // length of word
  char* target;  // owned, or null
};

extern "C" {

// The first record of list that matches word, or the end-marker record when none does; null for
// a null list or a null or empty word. Mode non-zero: the record's word equals word, ASCII
// letters compared without case. Mode 0: the record's word equals the first characters of
// word (case counts), so a record matches every word that begins with it.
tagLIST_ITEM* sl_comm_find_word_in_list(tagLIST_ITEM* list, const char* word, short mode);

}  // extern "C"

class CListFile {
 public:
  explicit CListFile(short mode = 0);
  virtual ~CListFile();
  CListFile(const CListFile&) = delete;
  CListFile& operator=(const CListFile&) = delete;

  // Loads the file at path; when that fails and a folder is given, the file at folder + path
  // (the folder ends in its separator). 0 loaded; 195 the file cannot be opened or read;
  // 196 no path, no entry or no memory; 202 more entries than a list can count.
  short Load(const char* path, const char* folder = nullptr);
  // The loading itself, with the codes of Load. A load that fails before its allocation leaves
  // an earlier list in place; one that fails after it leaves no list.
  short _LoadList(const char* path);
  // A zeroed array for the counted lines plus 12 records, any earlier list freed first; the
  // current item becomes its first record. 0 when no line was counted or memory runs out.
  short AllocateList();
  // Frees every word and target, then the array; no list and no current item remain. Returns 0.
  short FreeList();
  // Parses one entry line (its line end is cut in place) into the next free record. 1 when
  // stored; 0 when the line has no token, a token is kListWordSize characters or longer, no
  // record is free, or memory runs out.
  short GetWord(char* line);

  // Makes the search result of sl_comm_find_word_in_list current and returns it.
  tagLIST_ITEM* Find(const char* word, short mode);

  // The walk: First makes the first record current, Next the following one (null once the end
  // marker is current). Both empty the output first and return GetWordFor.
  const char* First(char* out, size_t out_size);
  const char* Next(char* out, size_t out_size);
  // The current item's word or target, copied into the output (cut to out_size - 1 characters)
  // when one is given; null without a current item, at the end marker, or (GetWordTo) without a
  // target, the output then empty.
  const char* GetWordFor(char* out, size_t out_size);
  const char* GetWordTo(char* out, size_t out_size);

  template <size_t N>
  const char* First(char (&out)[N]) {
    return First(out, N);
  }
  template <size_t N>
  const char* Next(char (&out)[N]) {
    return Next(out, N);
  }
  template <size_t N>
  const char* GetWordFor(char (&out)[N]) {
    return GetWordFor(out, N);
  }
  template <size_t N>
  const char* GetWordTo(char (&out)[N]) {
    return GetWordTo(out, N);
  }
  const char* First(std::nullptr_t = nullptr) { return First(nullptr, 0); }
  const char* Next(std::nullptr_t = nullptr) { return Next(nullptr, 0); }
  const char* GetWordFor(std::nullptr_t = nullptr) { return GetWordFor(nullptr, 0); }
  const char* GetWordTo(std::nullptr_t = nullptr) { return GetWordTo(nullptr, 0); }

  tagLIST_ITEM* GetList() const { return list_; }
  tagLIST_ITEM* GetCurrentItem() const { return current_item_; }

 private:
  short mode_;                            // kept for the owner
  short line_count_ = 0;                  // entry lines counted in the first pass
  short loaded_count_ = 0;                // entries stored in the second pass
  short current_length_ = 0;              // length of the line or word last handled
  tagLIST_ITEM* current_item_ = nullptr;  // the record First, Next and Find last reached
  tagLIST_ITEM* list_ = nullptr;          // the entries, or null
  int records_ = 0;                       // records in list_, end-marker room included
  bool out_of_memory_ = false;            // GetWord failed to copy a token
};
