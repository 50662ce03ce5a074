// The editor's window on FLTK: one top-level window with the menu bar and a multi-line text
// editor filling the rest, and the dialogs, as the editor's Host.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>

#include <memory>
#include <string>

#include "editor/editor.h"
#include "editor/fltk/edit_buffer.h"

namespace tessaly {

// The font of the edit control: a fixed-width face of about 15 pixels.
struct EditorFont {
  Fl_Font face;
  Fl_Fontsize size;
};
EditorFont create_editor_font();

// The edit control: FLTK's text editor, with pasted and dropped text made fit for it, and every
// edit that would take more memory than can be had refused with a message.
class EditControl : public Fl_Text_Editor {
 public:
  // Copy and Cut keys tell when the text copied is too long for other programs.
  EditControl(int x, int y, int w, int h, Editor& editor);
  int handle(int event) override;
  // Laid out anew, the control measures every line it shows, and those it scrolls to: a layout
  // without the memory to copy the longest of them is left out, with a message.
  void resize(int x, int y, int w, int h) override;
  // A text about to be shown from its start: the copy of the longest line the control shows.
  Blocks shown_need(const std::string& text);

 protected:
  void draw() override;

 private:
  static int copy_told(int key, Fl_Text_Editor* control);
  static int cut_told(int key, Fl_Text_Editor* control);
  static int paste_asked(int key, Fl_Text_Editor* control);
  // Tells the editor how many bytes are selected, once copy (kf_copy or kf_cut) has copied them.
  static int copied(int key, Fl_Text_Editor* control, Key_Func copy);

  EditBuffer& text() { return *static_cast<EditBuffer*>(buffer()); }
  int paste();
  // The modifiers held with the key pressed.
  static int key_state();
  // True for a key that types its text, as the toolkit tells it from a key of a function.
  static bool key_types_text();
  // The function the toolkit binds to the key pressed, null for none.
  Key_Func key_function();
  // False for a key the control does nothing with, which the menus may take.
  bool key_used();
  // The memory the toolkit takes for what the key pressed does.
  Blocks key_need();
  // The most bytes a selection extended by the key (with Shift) may hold.
  std::size_t extended_selection(int key);
  // The toolkit copies a whole line each time it draws or measures it: the longest of the lines
  // shown and of the cursor's line and its neighbours, which Up and Down measure.
  std::size_t longest_line();
  static void say_no_memory(void* self);
  // Says once, after the event or drawing at hand, that the memory was refused.
  void say_no_memory_later();
  // The lines a control of height h shows, and one more above and below.
  int lines_shown(int h) const;
  // The lines a layout at height h measures: those around the top line, the line the layout
  // scrolls to and the cursor's line, as many as can be shown above and below each.
  std::size_t longest_line_to_lay_out(int h);
  // Lays the control out when the memory for that can be had; else keeps the old layout,
  // undoes the move of the key being handled, says so when say is set, and lays out again later.
  void lay_out(int x, int y, int w, int h, bool say);

  Editor& editor_;
  bool refused_ = false;  // a mouse press was refused: said once the button is let go
  bool undrawn_ = false;  // the last drawing was left out for want of memory, and said
  // A layout left for later: after an edit, the next drawing or the key's own layout does it,
  // so that an edit's long lines are measured once; a layout refused is tried again then.
  bool layout_due_ = false;
  bool unlaid_ = false;  // a layout was refused for want of memory, and said
  bool saying_ = false;  // the message for want of memory is shown: it says what is refused now
  int due_x_ = 0, due_y_ = 0, due_w_ = 0, due_h_ = 0;
  // Where the cursor was before the key being handled, and the edits then (-1: no key).
  int key_from_ = -1;
  std::size_t key_edits_ = 0;
};

class MainWindow : public Host {
 public:
  explicit MainWindow(EditorFont font);
  ~MainWindow() override;

  // Shows the window and sets its first title.
  void show();

  Answer ask_yes_no(const std::string& caption, const std::string& text) override;
  void show_message(const std::string& caption, const std::string& text, MessageIcon icon) override;
  bool choose_open_file(std::string& name) override;
  bool choose_save_file(std::string& name) override;
  bool start_program(const std::string& program, const std::string& argument,
                     std::string& error) override;
  bool read_file(const std::string& name, std::string& text, std::string& error) override;
  bool write_file(const std::string& name, const std::string& text, std::string& error,
                  std::string& lost) override;
  bool file_exists(const std::string& name) override;
  bool same_file(const std::string& a, const std::string& b) override;
  std::string file_state(const std::string& name) override;
  std::size_t text_limit() override;
  std::string edit_text() override;
  void set_edit_text(const std::string& text) override;
  void clear_undo() override;
  void set_title(const std::string& title) override;
  void close_window() override;

 private:
  static void window_closing(Fl_Widget* widget, void* self);
  static void menu_picked(Fl_Widget* widget, void* id);
  static void text_modified(int pos, int inserted, int deleted, int restyled,
                            const char* deleted_text, void* self);
  void build_menu();
  // Gives the keyboard back to the edit control once a dialog is gone.
  void focus_text();

  Editor editor_;
  std::unique_ptr<Fl_Double_Window> window_;
  Fl_Menu_Bar* menu_ = nullptr;  // owned by the window
  EditControl* edit_ = nullptr;  // owned by the window
  std::unique_ptr<EditBuffer> buffer_;
  std::string folder_;  // where the last file dialog ended
};

}  // namespace tessaly
