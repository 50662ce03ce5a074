// The window, its menu bar and edit control, and the FLTK message boxes and file dialogs.
#include "editor/fltk/main_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/filename.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editor/system.h"

namespace tessaly {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kMenuHeight = 25;
// The text buffer counts its bytes in an int and grows by a gap: its text stays well below
// INT_MAX, with room left for typing.
constexpr std::size_t kLongestText = 2'000'000'000;
static_assert(kLongestText < INT_MAX - (64 << 20));

// The usual keys of the commands, beside the menus' underlined letters.
struct ShortcutRow {
  int id;
  int key;
};
constexpr ShortcutRow kShortcuts[] = {
    {kCmdNew, FL_CTRL + 'n'},
    {kCmdOpen, FL_CTRL + 'o'},
    {kCmdSave, FL_CTRL + 's'},
    {kCmdExit, FL_CTRL + 'q'},
};

int shortcut_of(int id) {
  for (const ShortcutRow& row : kShortcuts) {
    if (row.id == id) return row.key;
  }
  return 0;
}

// Measures and draws text in pieces. X measures a string's width in a 16-bit number, so a line
// wider than 32,767 pixels would get a wrong width (the text display would then scroll and clip
// it wrongly), and the request that draws one string has a size limit, which a line of a million
// characters passes (the server would refuse it and the program abort). Pieces outside the clip
// region are not sent at all.
class PieceDriver : public Fl_Xlib_Graphics_Driver {
 public:
  double width(const char* str, int n) override {
    if (run_.continued_by(str, n, Fl_Graphics_Driver::font(), Fl_Graphics_Driver::size())) {
      run_.extend(str, n, run_.width + measure(str + run_.n, n - run_.n));
    } else if (n > 0 && n == char_length(str)) {
      run_.start(str, n, measure(str, n), Fl_Graphics_Driver::font(), Fl_Graphics_Driver::size());
    } else {
      run_ = Run{};
      return measure(str, n);
    }
    return run_.width;
  }

  // Ends a run of measures: the text last measured may change or go after this.
  void forget() { run_ = Run{}; }

  void draw(const char* str, int n, int x, int y) override {
    forget();
    if (n <= kPiece) {
      Fl_Xlib_Graphics_Driver::draw(str, n, x, y);
      return;
    }
    // What of the line can be seen: window coordinates are 16-bit numbers from 0 on.
    int line_height = height();
    int cx, cy, cw, ch;
    clip_box(0, y - line_height, SHRT_MAX, 2 * line_height, cx, cy, cw, ch);
    double at = x;
    for (int len; n > 0 && cw > 0 && at < cx + cw; str += len, n -= len) {
      len = piece(str, n);
      double w = Fl_Xlib_Graphics_Driver::width(str, len);
      if (at + w >= cx) {
        Fl_Xlib_Graphics_Driver::draw(str, len, static_cast<int>(std::lround(at)), y);
      }
      at += w;
    }
  }

  // The text display clips to the width of a long line, more than X's 16-bit numbers hold:
  // only the part they can hold is kept.
  void push_clip(int x, int y, int w, int h) override {
    int left = std::max(x, int{SHRT_MIN}), right = std::min(x + std::max(w, 0), int{SHRT_MAX});
    int top = std::max(y, int{SHRT_MIN}), bottom = std::min(y + std::max(h, 0), int{SHRT_MAX});
    Fl_Xlib_Graphics_Driver::push_clip(left, top, std::max(right - left, 0),
                                       std::max(bottom - top, 0));
  }

  // FLTK's own driver, kept where it can be reached: FLTK never frees it.
  Fl_Graphics_Driver* replaced = nullptr;

 private:
  // Bytes in a piece: even at 60 pixels a character its width stays within 16 bits.
  static constexpr int kPiece = 512;

  // The text display finds the character at a place by measuring ever longer beginnings of the
  // line, from its first character on, one more each time: measured from the start each time,
  // a click or Up and Down on a line of a million characters would take hours. Such a run goes on
  // from the width of the last step. Another text in the same place must not pass for its next
  // step: it must be one character longer, with the same first and last bytes as those measured,
  // and every event, every drawing and every change of the text end the run.
  struct Run {
    static constexpr int kEdge = 8;
    const char* str = nullptr;
    int n = 0;
    double width = 0;
    Fl_Font font = 0;
    Fl_Fontsize size = 0;
    char first[kEdge] = {};
    char last[kEdge] = {};

    void start(const char* s, int len, double w, Fl_Font f, Fl_Fontsize sz) {
      str = s, font = f, size = sz;
      extend(s, len, w);
    }
    void extend(const char* s, int len, double w) {
      auto keep = static_cast<std::size_t>(std::min(len, kEdge));
      std::memcpy(first, s, keep);
      std::memcpy(last, s + len - static_cast<int>(keep), keep);
      n = len, width = w;
    }
    bool continued_by(const char* s, int len, Fl_Font f, Fl_Fontsize sz) const {
      if (s != str || n == 0 || len <= n || f != font || sz != size ||
          len != n + char_length(s + n)) {
        return false;
      }
      int keep = std::min(n, kEdge);
      return std::memcmp(first, s, static_cast<std::size_t>(keep)) == 0 &&
             std::memcmp(last, s + n - keep, static_cast<std::size_t>(keep)) == 0;
    }
  };
  Run run_;

  // The bytes of the UTF-8 character at str (1 for a stray byte).
  static int char_length(const char* str) {
    int len = fl_utf8len1(*str);
    return len > 0 ? len : 1;
  }

  double measure(const char* str, int n) {
    double sum = 0;
    for (int len; n > 0; str += len, n -= len) {
      len = piece(str, n);
      sum += Fl_Xlib_Graphics_Driver::width(str, len);
    }
    return sum;
  }

  // The length of the next piece of the n bytes: at most kPiece, ending between two UTF-8
  // characters.
  static int piece(const char* str, int n) {
    if (n <= kPiece) return n;
    int len = kPiece;
    while (len > kPiece - 4 && (static_cast<unsigned char>(str[len]) & 0xC0) == 0x80) --len;
    return len;
  }
};

// The main window, drawn through PieceDriver, which takes over the display's drawing before
// anything is drawn.
PieceDriver& piece_driver() {
  static PieceDriver driver;
  return driver;
}

// Every event is handled as FLTK does, after the measures of the last one are forgotten.
int dispatch(int event, Fl_Window* window) {
  piece_driver().forget();
  return Fl::handle_(event, window);
}

std::unique_ptr<Fl_Double_Window> make_window() {
  PieceDriver& driver = piece_driver();
  Fl::event_dispatch(dispatch);
  Fl_Display_Device* display = Fl_Display_Device::display_device();
  driver.replaced = display->driver();
  display->driver(&driver);
  display->set_current();
  return std::make_unique<Fl_Double_Window>(kWidth, kHeight, "MERVADON");
}

// FLTK reads "@" in a label as the start of a symbol, which cuts the text there: "@@" is one "@".
std::string label_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '@') out += '@';
    out += c;
  }
  return out;
}

// The file dialog's name field, found among the dialog's widgets.
Fl_File_Input* name_field(Fl_Group* group) {
  for (int i = 0; i < group->children(); ++i) {
    Fl_Widget* child = group->child(i);
    if (auto* field = dynamic_cast<Fl_File_Input*>(child)) return field;
    if (Fl_Group* inner = child->as_group()) {
      if (Fl_File_Input* field = name_field(inner)) return field;
    }
  }
  return nullptr;
}

// Stands before the chooser's own handling of its name field, which goes wrong for a name typed
// into the emptied field. The chooser takes a "/" there for its list of file systems and drops
// it, so a full path would lose its first slash: the dialog goes to the root folder instead,
// keeping the "/". A name without a folder it makes a path of the current folder, with the
// cursor put before it, so the rest of the typing lands in front: such a name becomes a path of
// the folder the dialog shows, the cursor at its end.
struct NameField {
  Fl_File_Chooser* chooser;
  Fl_Callback* chooser_callback;
  void* chooser_data;

  static void typed(Fl_Widget* widget, void* self) {
    auto* hook = static_cast<NameField*>(self);
    auto* field = static_cast<Fl_File_Input*>(widget);
    std::string typed = field->value();
    std::string shown = hook->chooser->directory();
    if (typed == "/" && shown != "/") {
      hook->chooser->directory("/");
    } else if (!typed.empty() && typed[0] != '/' && !shown.empty()) {
      std::string path = shown + (shown.back() == '/' ? "" : "/") + typed;
      field->value(path.c_str());
      field->position(field->size());
    }
    // The chooser expands "~" and "$" in the field and then selects all of it, so the next key
    // would replace the name and write another file: a name holding them is taken as typed.
    if (std::strpbrk(field->value(), "~$") != nullptr) {
      if (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) hook->accept(field);
      return;
    }
    hook->chooser_callback(widget, hook->chooser_data);
  }

  // Return in the field, as the chooser takes it: a folder is opened, a name chosen.
  void accept(Fl_File_Input* field) {
    std::string name = field->value();
    if (fl_filename_isdir(name.c_str())) {
      chooser->directory(name.c_str());
    } else if ((chooser->type() & Fl_File_Chooser::CREATE) != 0 ||
               ::access(name.c_str(), F_OK) == 0) {
      chooser->hide();
    } else {
      fl_alert("%s", Fl_File_Chooser::existing_file_label);
    }
  }
};

// Open and Save dialogs: the filters "*.trt" and "*.*", the first one chosen. A dialog starts
// in the folder the last one ended in (folder, updated), at first in the current folder, with
// that folder in its name field.
bool choose_file(int type, const char* title, std::string& folder, std::string& name) {
  Fl_File_Chooser chooser(nullptr, nullptr, type, title);
  chooser.filter("trt(*.trt)\tTXT(*.*)");
  chooser.filter_value(0);
  chooser.directory(folder.empty() ? nullptr : folder.c_str());
  chooser.preview(0);
  NameField hook{&chooser, nullptr, nullptr};
  if (Fl_File_Input* field = name_field(chooser.newButton->window())) {
    hook.chooser_callback = field->callback();
    hook.chooser_data = field->user_data();
    field->callback(NameField::typed, &hook);
  }
  chooser.show();
  while (chooser.shown()) Fl::wait();
  if (chooser.count() == 0 || chooser.value() == nullptr || *chooser.value() == '\0') return false;
  name = chooser.value();
  std::size_t slash = name.rfind('/');
  if (slash != std::string::npos) folder = name.substr(0, slash + 1);
  return true;
}

}  // namespace

EditorFont create_editor_font() { return EditorFont{FL_COURIER, 15}; }

EditControl::EditControl(int x, int y, int w, int h, Editor& editor)
    : Fl_Text_Editor(x, y, w, h), editor_(editor) {
  // Every key the control copies, cuts or pastes with.
  for (int key : {int{'c'}, int{'x'}, int{'v'}, FL_Insert, FL_Delete}) {
    for (int state : {FL_CTRL, FL_SHIFT}) {
      Key_Func bound = bound_key_function(key, state);
      if (bound == kf_copy) add_key_binding(key, state, copy_told);
      if (bound == kf_cut) add_key_binding(key, state, cut_told);
      if (bound == kf_paste) add_key_binding(key, state, paste_asked);
    }
  }
}

int EditControl::paste_asked(int, Fl_Text_Editor* control) {
  // The selection goes when the pasted text comes, in its place, so that a paste refused for
  // want of memory leaves it where it is (the toolkit's own key removes it first).
  Fl::paste(*control, 1);
  control->show_insert_position();
  return 1;
}

int EditControl::copy_told(int key, Fl_Text_Editor* control) {
  return copied(key, control, kf_copy);
}

int EditControl::cut_told(int key, Fl_Text_Editor* control) { return copied(key, control, kf_cut); }

int EditControl::copied(int key, Fl_Text_Editor* control, Key_Func copy) {
  std::size_t selected = static_cast<EditControl*>(control)->text().selected_bytes();
  int used = copy(key, control);
  if (selected > 0) {
    // The toolkit hands the clipboard to another program in one request, whose size the server
    // limits (in 4-byte units); the request's own fields take 24 bytes, and 4 more for the
    // longer length a request past the plain limit carries.
    std::size_t fields = 28;
    long units = XExtendedMaxRequestSize(fl_display);
    if (units == 0) {
      units = XMaxRequestSize(fl_display);
      fields = 24;
    }
    std::size_t largest = units > 7 ? static_cast<std::size_t>(units) * 4 - fields : 0;
    static_cast<EditControl*>(control)->editor_.text_copied(selected, largest);
  }
  return used;
}

int EditControl::paste() {
  // Pasted or dropped text enters as valid UTF-8, whatever form the other program offered, in
  // the place of the selection and within the longest text.
  EditBuffer& buffer = text();
  std::size_t selected = buffer.selected_bytes();
  std::size_t length = buffer.size() - selected;
  std::size_t room = length < kLongestText ? kLongestText - length : 0;
  std::string pasted;
  try {
    if (!editor_.text_to_paste(std::string_view(Fl::event_text(), Fl::event_length()), pasted,
                               room)) {
      return 1;
    }
  } catch (const std::bad_alloc&) {
    editor_.no_memory();
    return 1;
  }
  // The pasted text may lengthen the longest line drawn.
  Blocks need = buffer.remove_need(selected).add(buffer.insert_need(pasted.size(), selected));
  if (!need.add(longest_line() + pasted.size() + 1).available()) {
    editor_.no_memory();
    return 1;
  }
  char* offered = Fl::e_text;
  int offered_length = Fl::e_length;
  Fl::e_text = pasted.data();
  Fl::e_length = static_cast<int>(pasted.size());
  int used = Fl_Text_Editor::handle(FL_PASTE);
  Fl::e_text = offered;
  Fl::e_length = offered_length;
  return used;
}

void EditControl::draw() {
  piece_driver().forget();
  if (layout_due_) lay_out(due_x_, due_y_, due_w_, due_h_, false);
  // Without the memory for a copy of a line shown, the old picture stays; said once, after the
  // drawing (a message box is drawn in its turn).
  if (!Blocks().add(longest_line() + 1).available()) {
    if (!undrawn_) say_no_memory_later();
    undrawn_ = true;
    return;
  }
  undrawn_ = false;
  Fl_Text_Editor::draw();
}

MainWindow::MainWindow(EditorFont font)
    : editor_(*this), window_(make_window()), buffer_(std::make_unique<EditBuffer>()) {
  window_->xclass("CODEVIEW");
  window_->color(FL_LIGHT2);
  window_->callback(window_closing, this);
  menu_ = new Fl_Menu_Bar(0, 0, kWidth, kMenuHeight);
  build_menu();
  edit_ = new EditControl(0, kMenuHeight, kWidth, kHeight - kMenuHeight, editor_);
  edit_->box(FL_DOWN_BOX);
  edit_->buffer(buffer_.get());
  edit_->textfont(font.face);
  edit_->textsize(font.size);
  buffer_->add_modify_callback(text_modified, this);
  window_->resizable(edit_);
  window_->end();
}

MainWindow::~MainWindow() {
  buffer_->remove_modify_callback(text_modified, this);
  // The window goes before the buffer it shows: taken from the edit control first, the buffer
  // would be copied whole for the control's listeners, which a large text may lack the memory
  // for.
  window_.reset();
}

void MainWindow::build_menu() {
  int last = -1;
  for (const MenuRow& row : kEditorMenu) {
    if (row.item == nullptr) {
      if (last >= 0) menu_->mode(last, menu_->mode(last) | FL_MENU_DIVIDER);
      continue;
    }
    // "&File": Alt and the first letter open the menu.
    std::string path = std::string("&") + row.menu + "/" + row.item;
    menu_->add(path.c_str(), shortcut_of(row.id), menu_picked,
               reinterpret_cast<void*>(static_cast<std::intptr_t>(row.id)));
    last = menu_->find_index(path.c_str());
  }
  menu_->user_data(this);
}

void MainWindow::show() {
  window_->show();
  edit_->take_focus();
  editor_.start();
}

void MainWindow::window_closing(Fl_Widget*, void* self) {
  // FLTK closes a window on Escape; only the frame's close runs Exit (and its prompt).
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<MainWindow*>(self)->editor_.editor_command(kCmdExit);
}

void MainWindow::menu_picked(Fl_Widget* widget, void* id) {
  auto* self = static_cast<MainWindow*>(widget->user_data());
  self->editor_.editor_command(static_cast<int>(reinterpret_cast<std::intptr_t>(id)));
}

void MainWindow::text_modified(int, int inserted, int deleted, int, const char*, void* self) {
  piece_driver().forget();
  if (inserted != 0 || deleted != 0) static_cast<MainWindow*>(self)->editor_.text_changed();
}

void MainWindow::focus_text() {
  if (window_->shown()) edit_->take_focus();
}

Answer MainWindow::ask_yes_no(const std::string& caption, const std::string& text) {
  fl_message_title(caption.c_str());
  // No first button: closing the box (Escape, the close box) answers 0.
  int answer = fl_choice("%s", nullptr, "&Yes", "&No", label_text(text).c_str());
  focus_text();
  switch (answer) {
    case 1:
      return Answer::kYes;
    case 2:
      return Answer::kNo;
    default:
      return Answer::kClosed;
  }
}

void MainWindow::show_message(const std::string& caption, const std::string& text,
                              MessageIcon icon) {
  fl_message_title(caption.c_str());
  std::string label = label_text(text);
  if (icon == MessageIcon::kError) {
    fl_alert("%s", label.c_str());
  } else {
    fl_message("%s", label.c_str());
  }
  focus_text();
}

bool MainWindow::choose_open_file(std::string& name) {
  bool chosen = choose_file(Fl_File_Chooser::SINGLE, "Open", folder_, name);
  focus_text();
  return chosen;
}

bool MainWindow::choose_save_file(std::string& name) {
  bool chosen =
      choose_file(Fl_File_Chooser::SINGLE | Fl_File_Chooser::CREATE, "Save As", folder_, name);
  focus_text();
  return chosen;
}

bool MainWindow::start_program(const std::string& program, const std::string& argument,
                               std::string& error) {
  return tessaly::start_program(program, argument, error);
}

bool MainWindow::read_file(const std::string& name, std::string& text, std::string& error) {
  return read_text(name, text, error, kLongestText);
}

bool MainWindow::write_file(const std::string& name, const std::string& text, std::string& error,
                            std::string& lost) {
  return write_text(name, text, error, lost);
}

bool MainWindow::file_exists(const std::string& name) { return tessaly::file_exists(name); }

bool MainWindow::same_file(const std::string& a, const std::string& b) {
  return tessaly::same_file(a, b);
}

std::string MainWindow::file_state(const std::string& name) { return tessaly::file_state(name); }

std::size_t MainWindow::text_limit() { return kLongestText; }

std::string MainWindow::edit_text() { return buffer_->copy_text(); }

void MainWindow::set_edit_text(const std::string& text) {
  buffer_->replace_text(text, edit_->shown_need(text));
}

void MainWindow::clear_undo() { buffer_->forget_edits(); }

void MainWindow::set_title(const std::string& title) { window_->copy_label(title.c_str()); }

void MainWindow::close_window() { window_->hide(); }

}  // namespace tessaly
