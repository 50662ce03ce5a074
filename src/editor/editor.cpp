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
    host_.show_message("Memory", "Not enough memory to finish the command.\nThe text is kept.",
                       MessageIcon::kError);
  }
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
  return save_to(file_name_, false);
}

bool Editor::save_file_as() {
  std::string chosen;
  if (!host_.choose_save_file(chosen)) {
    update_title();
    return false;
  }
  // That name is the mark of a text never saved: ask again.
  if (txt_equal(chosen.c_str(), kUntitled)) return save_file_as();
  return save_to(chosen, true);
}

bool Editor::save_to(std::string name, bool chosen) {
  // "NOTES.TXT" is a text file as "notes.txt" is; a folder's name ("old.txt.d/") says nothing.
  std::size_t folder_end = name.find_last_of("/\\");
  std::size_t base = folder_end == std::string::npos ? 0 : folder_end + 1;
  bool renamed = !txt_contains_nocase(name.c_str() + base, ".txt");
  if (renamed) name += ".txt";
  // The name is the edited file's, under any of its names. A new text has no file: its name
  // would find one in the current folder.
  bool editing = !txt_equal(file_name_.c_str(), kUntitled) && host_.same_file(name, file_name_);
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

  // Another file than the one being edited, by the rule's name or chosen: replace it only when
  // asked to. Asked after the question above, as a file may be made while that is shown.
  if ((renamed || chosen) && host_.file_exists(name) && !editing &&
      host_.ask_yes_no(kSaveCaption, name + " exists. Replace it?") != Answer::kYes) {
    return false;
  }
  // Another program wrote the file meanwhile: its text would go without a word. Asked after
  // every other question and again after this one, as long as the file changes while it is
  // shown: a change made while a question waits is a change too.
  if (editing && !disk_state_.empty()) {
    for (std::string seen = disk_state_;;) {
      std::string now = host_.file_state(name);
      if (now.empty() || now == seen) break;
      if (host_.ask_yes_no(kSaveCaption, name + "\nhas changed on the disk since it was opened or "
                                                "saved here.\nReplace it with this text?") !=
          Answer::kYes) {
        return false;
      }
      seen = now;
    }
  }

  std::string error;
  if (!host_.write_file(name, bytes, error)) {
    // A failed write leaves the old file whole, but one written in place has been touched.
    if (editing && !disk_state_.empty()) disk_state_ = host_.file_state(name);
    host_.show_message(kSaveCaption, "Cannot save " + name + ":\n" + error, MessageIcon::kError);
    return false;
  }
  file_name_ = name;
  encoding_ = encoding;
  disk_state_ = host_.file_state(name);
  modified_ = false;
  update_title();
  return true;
}

void Editor::new_file() {
  if (!save_prompt(kNewPrompt)) return;
  file_name_ = kUntitled;
  encoding_ = Encoding::kUtf8;
  disk_state_.clear();
  update_title();
  host_.set_edit_text("");
  modified_ = false;
}

void Editor::open_file() {
  if (!save_prompt(kOpenPrompt)) return;
  std::string name;
  if (!host_.choose_open_file(name)) return;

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

  file_name_ = name;
  encoding_ = encoding;
  disk_state_ = state;
  update_title();
  host_.set_edit_text(text);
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
