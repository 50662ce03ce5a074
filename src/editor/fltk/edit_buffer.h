// The edit control's text buffer, and what the toolkit allocates for its edits. The toolkit takes
// memory for the text without checking that it got it (a copy of the whole buffer when its gap
// grows, a copy of every text it removes or hands to the clipboard, its undo record), and a
// failed allocation ends the program. Before an edit that may need much of it, the memory is
// tried first; without it the edit is not made.
#pragma once

#include <FL/Fl_Text_Buffer.H>

#include <array>
#include <cstddef>
#include <string>

namespace tessaly {

// Blocks of memory that an edit holds at once.
class Blocks {
 public:
  Blocks& add(std::size_t bytes);
  Blocks& add(const Blocks& more);
  // True when every block, and room for the drawing and events that follow, can be had now;
  // true for no blocks at all.
  bool available() const;

 private:
  static constexpr std::size_t kMost = 12;
  std::array<std::size_t, kMost> bytes_{};
  std::size_t count_ = 0;
};

class EditBuffer : public Fl_Text_Buffer {
 public:
  EditBuffer();
  ~EditBuffer();

  // The whole text in one string (only the string is allocated: it throws std::bad_alloc).
  std::string copy_text() const;
  // Replaces the text, which starts with nothing to undo; throws std::bad_alloc, the text
  // unchanged, when the memory for that cannot be had.
  // The display measures the lines it then shows, taking the memory in shown, at the same time.
  void replace_text(const std::string& text, const Blocks& shown);
  // Forgets every edit so far: undo brings none of them back.
  void forget_edits();

  std::size_t size() const { return static_cast<std::size_t>(length()); }
  // Edits made so far: a change of the number tells that the text changed.
  std::size_t edits() const { return edits_; }
  // The length of the longest line from `before` lines above the line at pos to `after` lines
  // below it, found without copying a line.
  std::size_t longest_line_near(int pos, int before, int after) const;
  // The start of the line that is lines lines below the line at pos (above it for a negative
  // number), or of the last (first) line of the text.
  int line_start_by(int pos, int lines) const;
  // The same among the first n lines of a text.
  static std::size_t longest_first_lines(const std::string& text, int n);
  std::size_t selected_bytes() const;

  // What the toolkit takes to copy n bytes of the text to a clipboard: its copy of the text and
  // the clipboard's own.
  Blocks copy_out_need(std::size_t n) const;
  // To remove n bytes: the copy handed to the listeners and the undo record, which may join an
  // earlier removal and doubles its size as it grows.
  Blocks remove_need(std::size_t n) const;
  // To insert n bytes once freed bytes were removed in front of them: a copy of the whole
  // buffer with a larger gap, when the gap cannot hold them.
  Blocks insert_need(std::size_t n, std::size_t freed) const;
  // To undo the last edits, at most all the bytes removed and inserted since the last
  // forget_edits: the undo record's copy and a replacement of as many bytes.
  Blocks undo_need() const;

 private:
  static void count_edit(int pos, int inserted, int deleted, int restyled, const char* deleted_text,
                         void* self);

  std::size_t gap() const { return static_cast<std::size_t>(mGapEnd - mGapStart); }
  // The place of the first line feed at or after pos (the length when none), and of the last one
  // before pos (-1 when none).
  int newline_from(int pos) const;
  int newline_before(int pos) const;

  // Bounds of the toolkit's undo record, which it keeps out of sight.
  std::size_t removed_in_run_ = 0;  // removed since the last insert: a removal it may join
  std::size_t removed_ = 0;         // removed since the edits were forgotten
  std::size_t inserted_ = 0;        // inserted since the edits were forgotten
  std::size_t edits_ = 0;
};

}  // namespace tessaly
