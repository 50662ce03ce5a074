// The edit control's buffer and the memory its edits take in the toolkit.
#include "editor/fltk/edit_buffer.h"

#include <string.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tessaly {
namespace {

// Room beside an edit's own blocks for what runs after it: drawing, events, the clipboard's
// requests.
constexpr std::size_t kLeeway = std::size_t{8} << 20;

// A buffer that takes one insert whenever the edits of the others are forgotten (see
// forget_edits).
Fl_Text_Buffer& other_buffer() {
  static Fl_Text_Buffer other(0, 16);
  return other;
}

}  // namespace

Blocks& Blocks::add(std::size_t bytes) {
  if (bytes == 0) return *this;
  // More blocks than kept: the last one grows by them, which asks for no less address space.
  if (count_ == kMost) {
    bytes_[kMost - 1] += bytes;
  } else {
    bytes_[count_++] = bytes;
  }
  return *this;
}

Blocks& Blocks::add(const Blocks& more) {
  for (std::size_t i = 0; i < more.count_; ++i) add(more.bytes_[i]);
  return *this;
}

bool Blocks::available() const {
  if (count_ == 0) return true;
  // Tried by taking them all at once: a large block is mapped apart and given back whole when
  // freed, so the try asks the system for as much as the edit will.
  std::array<void*, kMost + 1> taken{};
  bool all = true;
  std::size_t n = 0;
  for (; n < count_ && all; ++n) {
    taken[n] = std::malloc(bytes_[n]);
    all = taken[n] != nullptr;
  }
  if (all) {
    taken[n] = std::malloc(kLeeway);
    all = taken[n] != nullptr;
    ++n;
  }
  for (std::size_t i = 0; i < n; ++i) std::free(taken[i]);
  return all;
}

EditBuffer::EditBuffer() { add_modify_callback(count_edit, this); }

EditBuffer::~EditBuffer() { remove_modify_callback(count_edit, this); }

std::string EditBuffer::copy_text() const {
  // Read in place, the text is copied once: the toolkit's own copy would be a second one, taken
  // without a check.
  std::string text;
  text.reserve(size());
  text.append(mBuf, static_cast<std::size_t>(mGapStart));
  text.append(mBuf + mGapEnd, static_cast<std::size_t>(mLength - mGapStart));
  return text;
}

void EditBuffer::replace_text(const std::string& text, const Blocks& shown) {
  // The toolkit copies the old text for its listeners before it takes the new buffer.
  if (!Blocks().add(size() + 1).add(text.size() + mPreferredGapSize).add(shown).available()) {
    throw std::bad_alloc();
  }
  this->text(text.c_str());
  forget_edits();
}

void EditBuffer::forget_edits() {
  // The toolkit keeps one undo record for all its buffers. A new text leaves it in place, and
  // switching undo off only drops its owner: the first insert at its old position takes up the
  // text it holds as its own, to be brought back by undo. An insert into another buffer leaves
  // the record that buffer's, with nothing removed, and is taken back there unseen.
  canUndo(0);
  canUndo(1);
  Fl_Text_Buffer& other = other_buffer();
  other.insert(0, " ");
  other.canUndo(0);
  other.remove(0, other.length());
  other.canUndo(1);
  removed_in_run_ = removed_ = inserted_ = 0;
}

int EditBuffer::newline_from(int pos) const {
  if (pos < mGapStart) {
    const void* at = std::memchr(mBuf + pos, '\n', static_cast<std::size_t>(mGapStart - pos));
    if (at != nullptr) return static_cast<int>(static_cast<const char*>(at) - mBuf);
    pos = mGapStart;
  }
  const char* after_gap = mBuf + mGapEnd - mGapStart;  // the text after the gap, by position
  const void* at = std::memchr(after_gap + pos, '\n', static_cast<std::size_t>(mLength - pos));
  return at != nullptr ? static_cast<int>(static_cast<const char*>(at) - after_gap) : mLength;
}

int EditBuffer::newline_before(int pos) const {
  const char* after_gap = mBuf + mGapEnd - mGapStart;
  if (pos > mGapStart) {
    const void* at =
        ::memrchr(after_gap + mGapStart, '\n', static_cast<std::size_t>(pos - mGapStart));
    if (at != nullptr) return static_cast<int>(static_cast<const char*>(at) - after_gap);
    pos = mGapStart;
  }
  const void* at = ::memrchr(mBuf, '\n', static_cast<std::size_t>(pos));
  return at != nullptr ? static_cast<int>(static_cast<const char*>(at) - mBuf) : -1;
}

int EditBuffer::line_start_by(int pos, int lines) const {
  int start = newline_before(std::clamp(pos, 0, mLength)) + 1;
  for (; lines < 0 && start > 0; ++lines) start = newline_before(start - 1) + 1;
  for (; lines > 0; --lines) {
    int end = newline_from(start);
    if (end >= mLength) break;
    start = end + 1;
  }
  return start;
}

std::size_t EditBuffer::longest_line_near(int pos, int before, int after) const {
  int start = line_start_by(pos, -before);
  int longest = 0;
  for (int i = 0; i <= before + after; ++i) {
    int end = newline_from(start);
    longest = std::max(longest, end - start);
    if (end >= mLength) break;
    start = end + 1;
  }
  return static_cast<std::size_t>(longest);
}

std::size_t EditBuffer::longest_first_lines(const std::string& text, int n) {
  std::size_t longest = 0;
  std::size_t start = 0;
  for (int i = 0; i < n && start <= text.size(); ++i) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  return longest;
}

std::size_t EditBuffer::selected_bytes() const {
  return mPrimary.selected() && mPrimary.end() > mPrimary.start()
             ? static_cast<std::size_t>(mPrimary.end() - mPrimary.start())
             : 0;
}

Blocks EditBuffer::copy_out_need(std::size_t n) const {
  if (n == 0) return Blocks();
  return Blocks().add(n + 1).add(n + 100);
}

Blocks EditBuffer::remove_need(std::size_t n) const {
  if (n == 0) return Blocks();
  return Blocks().add(n + 1).add(2 * (removed_in_run_ + n) + 2);
}

Blocks EditBuffer::insert_need(std::size_t n, std::size_t freed) const {
  if (n <= gap() + freed) return Blocks();
  return Blocks().add(size() - freed + n + static_cast<std::size_t>(mPreferredGapSize));
}

Blocks EditBuffer::undo_need() const {
  // It brings back removed bytes (from a copy of its record, which may double first) in the
  // place of inserted ones, which it removes as any removal.
  Blocks need;
  need.add(2 * (removed_ + 1)).add(removed_ + 1);
  need.add(inserted_ + 1).add(2 * (removed_in_run_ + inserted_) + 2);
  return need.add(insert_need(removed_, inserted_));
}

void EditBuffer::count_edit(int, int inserted, int deleted, int, const char*, void* self) {
  auto* buffer = static_cast<EditBuffer*>(self);
  ++buffer->edits_;
  buffer->removed_in_run_ += static_cast<std::size_t>(deleted);
  if (inserted > 0) buffer->removed_in_run_ = 0;
  buffer->removed_ += static_cast<std::size_t>(deleted);
  buffer->inserted_ += static_cast<std::size_t>(inserted);
}

}  // namespace tessaly
