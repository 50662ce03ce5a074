// The edit control's events, each let through only when the memory the toolkit takes for it can
// be had.
#include <FL/Fl.H>

#include <algorithm>

#include "editor/fltk/main_window.h"

namespace tessaly {

int EditControl::handle(int event) {
  EditBuffer& buffer = text();
  // What the event leaves on the screen is drawn, and the lines it touches measured (a paste
  // measures them with the pasted text: see paste).
  Blocks lines;
  if (event == FL_KEYBOARD || event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE ||
      event == FL_MOUSEWHEEL) {
    lines.add(longest_line() + 1);
  }
  switch (event) {
    case FL_KEYBOARD:
      if (!key_need().add(lines).available()) {
        editor_.no_memory();
        return 1;
      }
      break;
    case FL_PUSH: {
      // Said when the button is let go (see FL_RELEASE).
      if (!lines.available()) {
        refused_ = true;
        return 1;
      }
      // A press in the selection may drag it away: a copy of it, and its removal once dropped.
      std::size_t selected = buffer.selected_bytes();
      int start = 0, end = 0;
      int at = xy_to_position(Fl::event_x(), Fl::event_y(), CURSOR_POS);
      if (selected > 0 && buffer.selection_position(&start, &end) != 0 && at >= start && at < end &&
          !buffer.copy_out_need(selected).add(buffer.remove_need(selected)).available()) {
        buffer.unselect();
        refused_ = true;
      }
      break;
    }
    case FL_RELEASE: {
      // The selection made with the mouse is copied as the primary selection.
      if (!buffer.copy_out_need(buffer.selected_bytes()).add(lines).available()) {
        buffer.unselect();
        refused_ = true;
      }
      // Said once the toolkit has ended the drag: a message box shown during it would let the
      // drag's timer go on selecting.
      int used = Fl_Text_Editor::handle(event);
      if (refused_) {
        refused_ = false;
        editor_.no_memory();
      }
      return used;
    }
    case FL_PASTE:
      if (Fl::event_text() != nullptr) return paste();
      break;
    case FL_DRAG:
    case FL_MOUSEWHEEL:
      if (!lines.available()) return 1;
      break;
    default:
      break;
  }
  return Fl_Text_Editor::handle(event);
}

std::size_t EditControl::longest_line() {
  EditBuffer& buffer = text();
  int longest = 0;
  for (int i = 0; i < mNVisibleLines && mLineStarts[i] >= 0; ++i) {
    int start = mLineStarts[i];
    bool next_shown = i + 1 < mNVisibleLines && mLineStarts[i + 1] >= 0;
    int end = next_shown ? mLineStarts[i + 1] - 1 : buffer.line_end(start);
    longest = std::max(longest, end - start);
  }
  int at = insert_position();
  int from = buffer.rewind_lines(at, 1);
  for (int start = from, lines = 0; lines < 3 && start < buffer.length(); ++lines) {
    int end = buffer.line_end(start);
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  return static_cast<std::size_t>(longest);
}

void EditControl::say_no_memory(void* self) {
  // A message box shown already says it (it is drawn over the picture left out).
  if (Fl::modal() == nullptr) static_cast<EditControl*>(self)->editor_.no_memory();
}

Blocks EditControl::key_need() {
  EditBuffer& buffer = text();
  std::size_t selected = buffer.selected_bytes();
  int key = Fl::event_key();
  int state = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
  auto replaced_by = [&](std::size_t n) {
    return buffer.remove_need(selected).add(buffer.insert_need(n, selected));
  };
  // Text typed, as the toolkit tells it from a key of a function, takes the selection's place.
  auto first = static_cast<unsigned char>(Fl::event_text()[0]);
  bool plain = (state & (FL_CTRL | FL_ALT | FL_META)) == 0 || first >= 128;
  if (Fl::event_length() > 0 && plain && first >= 32 && first != 127) {
    return replaced_by(static_cast<std::size_t>(Fl::event_length()));
  }
  Key_Func f = bound_key_function(key, state, global_key_bindings);
  if (f == nullptr) f = bound_key_function(key, state);
  // A key of no function types only a tab; a modifier pressed alone, say, does nothing.
  if (f == nullptr || f == kf_default) {
    return (f != nullptr || state == 0) && first == '\t' ? replaced_by(1) : Blocks();
  }
  if (f == kf_enter) return replaced_by(1);
  if (f == kf_copy || f == copy_told) return buffer.copy_out_need(selected);
  if (f == kf_cut || f == cut_told) {
    return buffer.copy_out_need(selected).add(buffer.remove_need(selected));
  }
  if (f == kf_paste) return buffer.remove_need(selected);
  if (f == kf_delete || f == kf_backspace) return buffer.remove_need(selected > 0 ? selected : 4);
  if (f == kf_select_all) return buffer.copy_out_need(buffer.size());
  if (f == kf_shift_move) return buffer.copy_out_need(extended_selection(key));
  if (f == kf_m_s_move) return buffer.copy_out_need(buffer.size());
  if (f == kf_undo) return buffer.undo_need();
  return Blocks();
}

std::size_t EditControl::extended_selection(int key) {
  EditBuffer& buffer = text();
  int at = insert_position();
  int low = 0, high = buffer.length();
  switch (key) {
    case FL_Left:
    case FL_Right:
      low = at - 4;  // a character takes at most 4 bytes
      high = at + 4;
      break;
    case FL_Home:
    case FL_End:
      low = buffer.line_start(at);
      high = buffer.line_end(at);
      break;
    case FL_Up:
    case FL_Down:
      low = buffer.rewind_lines(at, 1);
      high = buffer.line_end(buffer.skip_lines(at, 1));
      break;
    case FL_Page_Up:
    case FL_Page_Down:
      low = buffer.rewind_lines(at, mNVisibleLines);
      high = buffer.line_end(buffer.skip_lines(at, mNVisibleLines));
      break;
    default:
      break;
  }
  int start = 0, end = 0;
  if (buffer.selection_position(&start, &end) != 0) {
    low = std::min(low, start);
    high = std::max(high, end);
  }
  low = std::max(low, 0);
  high = std::min(high, buffer.length());
  return high > low ? static_cast<std::size_t>(high - low) : 0;
}

}  // namespace tessaly
