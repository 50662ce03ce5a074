// The menu commands and the save prompt.
#include "editor/editor.h"

#include <new>

#include "editor/system.h"
#include "editor/text_util.h"

namespace tessaly {
namespace {

constexpr char kPromptCaption[] = "Save?";
constexpr char kNewPrompt[] = "Do you wish to Save current?";
constexpr char kOpenPrompt[] = "Do you wish to save current?";
constexpr char kExitPrompt[] = "Do you wish to Save before Exit?";
constexpr char kSaveCaption[] = "Save";
constexpr char kReplaceQuestion[] = " exists. Replace it?";
constexpr char kChangedQuestion[] =
    "\nhas changed on the disk since it was opened or saved here.\nReplace it with this text?";
constexpr char kAboutText[] = "Text Editor\ntessaly edits the texts to translate.";

}  // namespace

void strip_cr(std::string_view source, std::string& destination) {
  destination.clear();
  destination.reserve(source.size());
  for (char c : source) {
    if (c != '\r') destination += c;
  }
}

void lf_to_crlf(std::string_view source, std::string& destination) {
  destination.clear();
  destination.reserve(source.size() * 2);
  for (char c : source) {
    if (c == '\n') {
      destination += "\r\n";
    } else if (c != '\r') {
      destination += c;
    }
  }
}

void unify_line_ends(std::string_view source, std::string& destination) {
  destination.clear();
  destination.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    char c = source[i];
    if (c == '\r') {
      if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
      c = '\n';
    }
    destination += c;
  }
}

void Editor::editor_command(int id) {
  // A command that runs out of memory stops with the text kept: the large copies of a text are
  // made before the edit text is replaced or the first byte of a file written.
  try {
    run_command(id);
  } catch (const std::bad_alloc&) {
    no_memory();
  }
}

void Editor::no_memory() {
  host_.show_message("Memory", "Not enough memory to finish the command.\nThe text is kept.",
                     MessageIcon::kError);
}

void Editor::run_command(int id) {
  switch (id) {
    case kCmdNew:
      new_file();
      break;
    case kCmdOpen:
      open_file();
      break;
    case kCmdSave:
      save_file();
      break;
    case kCmdSaveAs:
      save_file_as();
      break;
    case kCmdExit:
      exit_editor();
      break;
    case kCmdBuild:
      build();
      break;
    case kCmdAbout:
      about();
      break;
    default:
      break;
  }
}

void Editor::update_title() { host_.set_title(kTitlePrefix + file_name_); }

bool Editor::save_prompt(const char* text) {
  if (!modified_) return true;
  switch (host_.ask_yes_no(kPromptCaption, text)) {
    case Answer::kYes:
      return save_file();
    case Answer::kNo:
      return true;
    case Answer::kClosed:
      return false;
  }
  return false;
}

bool Editor::save_file() {
  if (txt_equal(file_name_.c_str(), kUntitled)) return save_file_as();
  return save_to(file_name_);
}

bool Editor::save_file_as() {
  std::string chosen;
  if (!host_.choose_save_file(chosen)) {
    update_title();
    return false;
  }
  // That name is the mark of a text never saved: ask again.
  if (txt_equal(chosen.c_str(), kUntitled)) return save_file_as();
  return save_to(chosen);
}

bool Editor::save_to(std::string name) {
  // "NOTES.TXT" is a text file as "notes.txt" is; a folder's name ("old.txt.d/") says nothing.
  // Only '/' ends a folder's name: a backslash is a character of the file's own name.
  std::size_t folder_end = name.rfind('/');
  std::size_t base = folder_end == std::string::npos ? 0 : folder_end + 1;
  if (!txt_contains_nocase(name.c_str() + base, ".txt")) name += ".txt";
  // The name is the edited file's, under any of its names, or its own name even when no file is
  // there now. A new text has no file: its name would find one in the current folder.
  bool editing = !txt_equal(file_name_.c_str(), kUntitled) &&
                 (name == file_name_ || host_.same_file(name, file_name_));
  // The edit text has line feeds only; a carriage return that got in still ends its line.
  std::string text;
  unify_line_ends(host_.edit_text(), text);

  // A text that came as Windows Latin goes back as Windows Latin while every character fits.
  // Else it is saved as UTF-8, which changes the bytes of every other accented letter for the
  // programs that read the file as Windows Latin: only when the user says so, before the write.
  Encoding encoding = encoding_;
  std::string bytes;
  if (encoding == Encoding::kWindowsLatin && !utf8_to_windows_latin(text, bytes)) {
    // The reason on lines of their own: a message box is as wide as its longest line.
    if (host_.ask_yes_no(kSaveCaption,
                         "Save " + name +
                             " as UTF-8?\nThe text holds characters that Windows Latin\n"
                             "(code page 1252), the form it was read in, cannot hold.") !=
        Answer::kYes) {
      return false;
    }
    encoding = Encoding::kUtf8;
  }
  if (encoding == Encoding::kUtf8) {
    bytes = std::move(text);
  } else {
    // Converted, the text goes: held through the write, it would be a third copy beside the
    // bytes and the write's own with CR LF line ends.
    std::string().swap(text);
  }

  // What the user lets the save overwrite: the edited file as it was opened or last saved, or,
  // under another name, nothing unless the user says that what is there may go.
  std::string agreed = editing ? disk_state_ : std::string();
  if (!editing && host_.file_exists(name)) {
    std::string there = host_.file_state(name);
    if (!replace_agreed(name, kReplaceQuestion)) return false;
    agreed = there;
  }
  // Whatever is at the name just before the write is checked against that, again after every
  // question, as a file may be written, made or replaced while one is shown: a file made after
  // the save began is another program's text too.
  for (;;) {
    std::string now = host_.file_state(name);
    if (now.empty() || now == agreed) break;
    if (!replace_agreed(name, agreed.empty() ? kReplaceQuestion : kChangedQuestion)) return false;
    agreed = now;
  }

  std::string error, lost;
  if (!host_.write_file(name, bytes, error, lost)) {
    // A failed write leaves the old file whole, but one written in place has been touched.
    if (editing && !disk_state_.empty()) disk_state_ = host_.file_state(name);
    host_.show_message(kSaveCaption, "Cannot save " + name + ":\n" + error, MessageIcon::kError);
    return false;
  }
  // Another name is another text: undo must not bring back the edits made under the old one.
  if (!editing) host_.clear_undo();
  file_name_ = name;
  encoding_ = encoding;
  disk_state_ = host_.file_state(name);
  modified_ = false;
  update_title();
  if (!lost.empty()) {
    host_.show_message(kSaveCaption, name + " is saved, but " + lost + ".", MessageIcon::kError);
  }
  return true;
}

bool Editor::replace_agreed(const std::string& name, const char* question) {
  return host_.ask_yes_no(kSaveCaption, name + question) == Answer::kYes;
}

void Editor::new_file() {
  if (!save_prompt(kNewPrompt)) return;
  // The text goes first: without the memory for that, the old text and its name stay.
  host_.set_edit_text("");
  file_name_ = kUntitled;
  encoding_ = Encoding::kUtf8;
  disk_state_.clear();
  update_title();
  modified_ = false;
}

void Editor::open_file() {
  if (!save_prompt(kOpenPrompt)) return;
  std::string name;
  if (!host_.choose_open_file(name)) return;
  // The user has let the current text go: whatever comes of the open, undo must not bring
  // back its edits into the text shown next.
  host_.clear_undo();

  // Nothing changes until the whole file is read. Its state is taken first: a change while it
  // is read is one the text may lack.
  std::string state = host_.file_state(name);
  std::string bytes, error;
  if (!host_.read_file(name, bytes, error)) {
    host_.show_message("Open", "Cannot open " + name + ":\n" + error, MessageIcon::kError);
    return;
  }
  // The edit control holds C strings: a NUL would cut the text short.
  if (bytes.find('\0') != std::string::npos) {
    host_.show_message("Open", "Cannot open " + name + ":\nit holds NUL bytes, so it is no text.",
                       MessageIcon::kError);
    return;
  }
  // Read as text, CR LF is a line feed already: a CR left is a lone one, which ends a line as
  // CR LF and a lone LF do.
  std::string text = std::move(bytes);
  txt_replace_char(text.data(), '\r', '\n');
  Encoding encoding = detect_encoding(text);
  if (encoding == Encoding::kWindowsLatin) text = windows_latin_to_utf8(text);
  // Read as Windows Latin, every accented letter takes two or three bytes.
  if (text.size() > host_.text_limit()) {
    host_.show_message("Open", "Cannot open " + name + ":\n" + kTooLong, MessageIcon::kError);
    return;
  }

  // The text goes in first: without the memory for it, the old text and its name stay.
  host_.set_edit_text(text);
  file_name_ = name;
  encoding_ = encoding;
  disk_state_ = state;
  update_title();
  modified_ = false;
}

bool Editor::text_to_paste(std::string_view bytes, std::string& text, std::size_t room) {
  // The edit control holds C strings: all after a NUL would go without a word.
  if (bytes.find('\0') != std::string_view::npos) {
    host_.show_message("Paste", "Nothing is pasted: the text holds NUL bytes, so it is no text.",
                       MessageIcon::kError);
    return false;
  }
  unify_line_ends(utf8_or_windows_latin(bytes), text);
  if (text.size() > room) {
    host_.show_message("Paste",
                       "Nothing is pasted: the text would be longer than the editor can hold.",
                       MessageIcon::kError);
    return false;
  }
  return true;
}

void Editor::text_copied(std::size_t bytes, std::size_t largest) {
  if (bytes <= largest) return;
  host_.show_message("Copy",
                     "Text this long cannot be copied to other programs.\nIt can still be pasted "
                     "here.",
                     MessageIcon::kError);
}

void Editor::exit_editor() {
  if (save_prompt(kExitPrompt)) host_.close_window();
}

void Editor::build() {
  // The program gets the file as saved; without a save there is nothing to hand over.
  if (!save_file()) return;
  std::string error;
  if (!host_.start_program(kBuildProgram, file_name_, error)) {
    host_.show_message("Build", std::string("Cannot start ") + kBuildProgram + ":\n" + error,
                       MessageIcon::kError);
  }
}

void Editor::about() { host_.show_message("About", kAboutText, MessageIcon::kInformation); }

}  // namespace tessaly
