// The edit control's events, each let through only when the memory the toolkit takes for it can
// be had.
#include <FL/Fl.H>

#include <algorithm>

#include "editor/fltk/main_window.h"

namespace tessaly {

int EditControl::handle(int event) {
  EditBuffer& buffer = text();
  // A key the control has no use for goes on to the menus whatever the memory: Save and Exit
  // take none for the text.
  if (event == FL_KEYBOARD && !key_used()) return Fl_Text_Editor::handle(event);
  // A layout refused again for what the user does now is said again.
  if (event == FL_KEYBOARD || event == FL_PUSH || event == FL_MOUSEWHEEL) unlaid_ = false;
  // What the event leaves on the screen is drawn, and the lines it touches measured (a paste
  // measures them with the pasted text: see paste).
  Blocks lines;
  if (event == FL_KEYBOARD || event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE ||
      event == FL_MOUSEWHEEL || event == FL_DND_DRAG || event == FL_DND_RELEASE) {
    lines.add(longest_line() + 1);
  }
  switch (event) {
    case FL_KEYBOARD: {
      if (!key_need().add(lines).available()) {
        editor_.no_memory();
        return 1;
      }
      // A key whose scroll is refused leaves the cursor where it was (see lay_out).
      key_from_ = insert_position();
      key_edits_ = buffer.edits();
      int used = Fl_Text_Editor::handle(event);
      key_from_ = -1;
      return used;
    }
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
    case FL_DND_DRAG:
    case FL_DND_RELEASE:
      // Text dragged in from another program is dropped where it points: not taken.
      if (!lines.available()) return 0;
      break;
    default:
      break;
  }
  return Fl_Text_Editor::handle(event);
}

std::size_t EditControl::longest_line() {
  EditBuffer& buffer = text();
  std::size_t longest = 0;
  for (int i = 0; i < mNVisibleLines && mLineStarts[i] >= 0; ++i) {
    int start = mLineStarts[i];
    bool next_shown = i + 1 < mNVisibleLines && mLineStarts[i + 1] >= 0;
    std::size_t length = next_shown ? static_cast<std::size_t>(mLineStarts[i + 1] - 1 - start)
                                    : buffer.longest_line_near(start, 0, 0);
    longest = std::max(longest, length);
  }
  return std::max(longest, buffer.longest_line_near(insert_position(), 1, 1));
}

void EditControl::say_no_memory_later() {
  if (!saying_ && !Fl::has_timeout(say_no_memory, this)) Fl::add_timeout(0.0, say_no_memory, this);
}

int EditControl::lines_shown(int h) const { return h / std::max(mMaxsize, 1) + 2; }

void EditControl::say_no_memory(void* self) {
  // A message box shown already says it (it is drawn over the picture left out); what is refused
  // while it is shown is said by it too (see draw and lay_out).
  auto* control = static_cast<EditControl*>(self);
  if (Fl::modal() != nullptr || control->saying_) return;
  control->saying_ = true;
  control->editor_.no_memory();
  control->saying_ = false;
}

int EditControl::key_state() { return Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META); }

bool EditControl::key_types_text() {
  // As the toolkit tells typed text from a key of a function.
  auto first = static_cast<unsigned char>(Fl::event_text()[0]);
  bool plain = (key_state() & (FL_CTRL | FL_ALT | FL_META)) == 0 || first >= 128;
  return Fl::event_length() > 0 && plain && first >= 32 && first != 127;
}

Fl_Text_Editor::Key_Func EditControl::key_function() {
  Key_Func f = bound_key_function(Fl::event_key(), key_state(), global_key_bindings);
  return f != nullptr ? f : bound_key_function(Fl::event_key(), key_state());
}

bool EditControl::key_used() {
  // As the toolkit's key handling decides: typed text, a key of a function, or Tab.
  if (key_types_text() || key_function() != nullptr) return true;
  return key_state() == 0 && Fl::event_text()[0] == '\t';
}

void EditControl::resize(int x, int y, int w, int h) {
  if (buffer() == nullptr) {
    Fl_Text_Editor::resize(x, y, w, h);
    return;
  }
  bool moved = x != this->x() || y != this->y() || w != this->w() || h != this->h();
  bool scrolled = mTopLineNumHint != mTopLineNum || mHorizOffsetHint != mHorizOffset ||
                  display_insert_position_hint != 0;
  if (!moved && !scrolled) {
    // After an edit: the key's own layout follows (every key that edits shows the cursor), or
    // the next drawing. Laid out twice, a long line would be measured twice as often.
    layout_due_ = true;
    due_x_ = x, due_y_ = y, due_w_ = w, due_h_ = h;
    return;
  }
  lay_out(x, y, w, h, true);
}

void EditControl::lay_out(int x, int y, int w, int h, bool say) {
  if (!Blocks().add(longest_line_to_lay_out(h) + 1).available()) {
    // Nothing moves: the scrollbars show the old place again.
    mTopLineNumHint = mTopLineNum;
    mHorizOffsetHint = mHorizOffset;
    display_insert_position_hint = 0;
    update_v_scrollbar();
    mHScrollBar->Fl_Valuator::value(mHorizOffset);
    if (key_from_ >= 0 && text().edits() == key_edits_) insert_position(key_from_);
    layout_due_ = true;
    due_x_ = x, due_y_ = y, due_w_ = w, due_h_ = h;
    // Said once for what the user did: the window may be laid out again and again meanwhile.
    if (say && !unlaid_) say_no_memory_later();
    unlaid_ = unlaid_ || say;
    return;
  }
  layout_due_ = false;
  unlaid_ = false;
  Fl_Text_Editor::resize(x, y, w, h);
}

std::size_t EditControl::longest_line_to_lay_out(int h) {
  EditBuffer& buffer = text();
  int shown = lines_shown(h);
  std::size_t longest = buffer.longest_line_near(mFirstChar, shown, shown);
  if (mTopLineNumHint != mTopLineNum) {
    int top = buffer.line_start_by(mFirstChar, mTopLineNumHint - mTopLineNum);
    longest = std::max(longest, buffer.longest_line_near(top, shown, shown));
  }
  if (display_insert_position_hint != 0) {
    longest = std::max(longest, buffer.longest_line_near(insert_position(), shown, shown));
  }
  return longest;
}

Blocks EditControl::shown_need(const std::string& text) {
  return Blocks().add(EditBuffer::longest_first_lines(text, lines_shown(h())) + 1);
}

Blocks EditControl::key_need() {
  EditBuffer& buffer = text();
  std::size_t selected = buffer.selected_bytes();
  auto replaced_by = [&](std::size_t n) {
    return buffer.remove_need(selected).add(buffer.insert_need(n, selected));
  };
  // Text typed takes the selection's place.
  if (key_types_text()) return replaced_by(static_cast<std::size_t>(Fl::event_length()));
  Key_Func f = key_function();
  // A key of no function types only a tab; a modifier pressed alone, say, does nothing.
  if (f == nullptr || f == kf_default) {
    bool tab = (f != nullptr || key_state() == 0) && Fl::event_text()[0] == '\t';
    return tab ? replaced_by(1) : Blocks();
  }
  if (f == kf_enter) return replaced_by(1);
  if (f == kf_copy || f == copy_told) return buffer.copy_out_need(selected);
  if (f == kf_cut || f == cut_told) {
    return buffer.copy_out_need(selected).add(buffer.remove_need(selected));
  }
  if (f == kf_paste) return buffer.remove_need(selected);
  if (f == kf_delete || f == kf_backspace) return buffer.remove_need(selected > 0 ? selected : 4);
  if (f == kf_select_all) return buffer.copy_out_need(buffer.size());
  if (f == kf_shift_move) return buffer.copy_out_need(extended_selection(Fl::event_key()));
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
