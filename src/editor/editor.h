// The editor's commands: New, Open, Save, Save As, Exit, Build and About, with their save
// prompts, as plain code over Host, the few things they need from the window system and the
// operating system. The window layer implements Host and calls editor_command for each menu
// command; the unit tests implement it with a script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/encoding.h"

namespace tessaly {

// Menu command ids.
inline constexpr int kCmdNew = 40001;
inline constexpr int kCmdOpen = 40002;
inline constexpr int kCmdSave = 40003;
inline constexpr int kCmdSaveAs = 40004;
inline constexpr int kCmdExit = 40005;
inline constexpr int kCmdBuild = 40006;
inline constexpr int kCmdAbout = 40007;

// The menu bar: one row per entry in order; a row without item is a separator.
struct MenuRow {
  const char* menu;
  const char* item;
  int id;
};

// clang-format off
inline constexpr MenuRow kEditorMenu[] = {
    {"File",     "N&ew",      kCmdNew},
    {"File",     nullptr,     0},
    {"File",     "Open",      kCmdOpen},
    {"File",     "Save",      kCmdSave},
    {"File",     "Save As..", kCmdSaveAs},
    {"File",     nullptr,     0},
    {"File",     "E&xit",     kCmdExit},
    {"Assemble", "Build",     kCmdBuild},
    {"Help",     "About",     kCmdAbout},
};
// clang-format on

inline constexpr char kUntitled[] = "Untitled.txt";
inline constexpr char kTitlePrefix[] = "MERVADON ";
inline constexpr char kBuildProgram[] = "mervadon";

// The answer to a yes/no question; kClosed when the box was closed without an answer.
enum class Answer { kYes, kNo, kClosed };

enum class MessageIcon { kInformation, kError };

class Host {
 public:
  virtual ~Host() = default;

  // A question box with Yes and No.
  virtual Answer ask_yes_no(const std::string& caption, const std::string& text) = 0;
  // A message box with one button.
  virtual void show_message(const std::string& caption, const std::string& text,
                            MessageIcon icon) = 0;
  // The open and save dialogs: true with the chosen name, false when cancelled.
  virtual bool choose_open_file(std::string& name) = 0;
  virtual bool choose_save_file(std::string& name) = 0;

  // Starts the program found on the search path with the one argument and does not wait for
  // it; false with the reason when it cannot be started.
  virtual bool start_program(const std::string& program, const std::string& argument,
                             std::string& error) = 0;
  // Reads the whole file as text (CR LF becomes a line feed); false with the reason. A file
  // whose text is longer than text_limit() is refused before it is read into memory.
  virtual bool read_file(const std::string& name, std::string& text, std::string& error) = 0;
  // Replaces the file by the text, written as text (a line feed becomes CR LF); false with the
  // reason, the old file then unchanged. When written, lost tells what of the file's mode could
  // not be kept (empty when all of it was).
  virtual bool write_file(const std::string& name, const std::string& text, std::string& error,
                          std::string& lost) = 0;
  // True when the name, links followed, is a file other than a folder.
  virtual bool file_exists(const std::string& name) = 0;
  // True when both names, links followed, are one and the same file.
  virtual bool same_file(const std::string& a, const std::string& b) = 0;
  // Tells one state of the named file from another (it changes when the file is written or
  // replaced); empty when there is no such regular file.
  virtual std::string file_state(const std::string& name) = 0;

  // The longest text, in bytes of UTF-8, the edit control holds.
  virtual std::size_t text_limit() = 0;
  // The edit control's text: UTF-8 with line feeds.
  virtual std::string edit_text() = 0;
  // Replaces the edit text; the new text starts with nothing to undo. Throws std::bad_alloc,
  // the text unchanged, when there is no memory for the new text.
  virtual void set_edit_text(const std::string& text) = 0;
  // Forgets every edit made so far: undo can bring none of them back.
  virtual void clear_undo() = 0;
  virtual void set_title(const std::string& title) = 0;
  // Closes the main window, which ends the program.
  virtual void close_window() = 0;
};

class Editor {
 public:
  explicit Editor(Host& host) : host_(host) {}

  // Sets the first title; called once the window is shown.
  void start() { update_title(); }

  // Runs one menu command; ids outside the menu do nothing. The window's close box runs Exit. A
  // command that runs out of memory stops with a message, the text kept.
  void editor_command(int id);

  // Says that a command or an edit stopped for want of memory, the text kept.
  void no_memory();

  // Called for every change of the edit text.
  void text_changed() { modified_ = true; }

  // The window's title becomes "MERVADON " and the file name.
  void update_title();
  // Saves under the file name, through save_file_as while it is "Untitled.txt". A file name
  // without ".txt" (in any case; its folders aside) gets it; when that names another file already
  // there, the user is asked before it is replaced. A text read as Windows Latin that it can no
  // longer hold is saved as UTF-8 only when the user says so. True when the file was written; false
  // when cancelled, not replaced or failed (the failure shown, the text still marked modified). A
  // file changed on the disk since it was read or saved is replaced only when the user says so.
  bool save_file();
  // Asks for a name and saves under it; the file name changes only when the save succeeds. A
  // name of a file already there, other than the one being edited, is replaced only when the
  // user says so.
  bool save_file_as();

  // Makes text that comes from the clipboard or a drop fit the edit control: valid UTF-8 with
  // line feeds. Bytes that are no UTF-8 are read as Windows Latin (which holds Latin-1), the
  // form text comes in from programs that offer no UTF-8. False, with a message shown, for text
  // holding a NUL byte or longer than room, the bytes the edit text can still take: nothing of it
  // is pasted.
  bool text_to_paste(std::string_view bytes, std::string& text, std::size_t room = SIZE_MAX);

  // Called when bytes of text were copied to the clipboard, which other programs get only up to
  // largest bytes: a longer copy is said to reach this editor only.
  void text_copied(std::size_t bytes, std::size_t largest);

  const std::string& file_name() const { return file_name_; }
  bool modified() const { return modified_; }
  Encoding encoding() const { return encoding_; }

 private:
  // When modified, asks whether to save first. True when the command may go on: answered No,
  // or Yes and the save succeeded.
  bool save_prompt(const char* text);
  void run_command(int id);
  // Saves under the name, asking before another file there or a change on the disk is replaced.
  bool save_to(std::string name);
  // Asks whether the file at the name may be replaced (question follows the name); true for Yes.
  bool replace_agreed(const std::string& name, const char* question);
  void new_file();
  void open_file();
  void exit_editor();
  void build();
  void about();

  Host& host_;
  std::string file_name_ = kUntitled;
  bool modified_ = false;
  Encoding encoding_ = Encoding::kUtf8;
  // The state of the file as it was read or last saved; empty for a new text.
  std::string disk_state_;
};

// Copies every character except carriage returns.
void strip_cr(std::string_view source, std::string& destination);
// Copies with each line feed made CR LF and each carriage return dropped.
void lf_to_crlf(std::string_view source, std::string& destination);
// Copies with every line end made one line feed: CR LF, a lone carriage return and a lone line
// feed alike, so no two lines are ever merged.
void unify_line_ends(std::string_view source, std::string& destination);

}  // namespace tessaly
