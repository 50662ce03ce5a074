// The menu commands and save prompts, driven through a scripted host on real files.
#include "editor/editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "editor/bound_user.h"
#include "editor/fake_host.h"
#include "editor/size_limit.h"
#include "support/scratch_folder.h"

namespace tessaly {
namespace {

using sl::testing::ScratchFolder;
using testing::FakeHost;

constexpr char kSaveCurrent[] = "Save?: Do you wish to Save current?";
constexpr char kOpenPrompt[] = "Save?: Do you wish to save current?";
constexpr char kExitPrompt[] = "Save?: Do you wish to Save before Exit?";

// An editor over a fake host, with a scratch folder for its files.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : editor(host) { editor.start(); }

  // Types into the edit control: the text changes and the editor hears of it.
  void type(const std::string& more) {
    host.text += more;
    editor.text_changed();
  }

  // Opens the named file of the scratch folder through the Open command.
  void open(const std::string& name) {
    host.open_choices.push_back(dir.path(name));
    editor.editor_command(kCmdOpen);
  }

  // Saves and gives the save's one question (holding ask) the answer No or closes it: the file
  // keeps the bytes kept, the text stays modified, and Exit, which saves first, stops the same
  // way. The question of the next Open is answered No: the text is dropped.
  void decline_save(Answer answer, const char* ask, const std::string& file,
                    const std::string& kept) {
    host.questions.clear();
    host.answers.push_back(answer);
    editor.editor_command(kCmdSave);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_NE(host.questions[0].find(ask), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(dir.path(file)), kept);
    EXPECT_TRUE(editor.modified());
    host.answers.insert(host.answers.end(), {Answer::kYes, answer});
    editor.editor_command(kCmdExit);
    EXPECT_FALSE(host.closed);
    EXPECT_EQ(ScratchFolder::read(dir.path(file)), kept);
    host.answers.push_back(Answer::kNo);
  }

  ScratchFolder dir;
  FakeHost host;
  Editor editor;
};

TEST_F(EditorTest, StartsUntitled) {
  EXPECT_EQ(host.title, "MERVADON Untitled.txt");
  EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, NewWithoutChangesAsksNothing) {
  host.text = "shown";
  editor.editor_command(kCmdNew);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(host.text, "");
}

TEST_F(EditorTest, NewAfterAChangeAsksAndNoDiscardsTheText) {
  type("draft");
  host.answers = {Answer::kNo};
  editor.editor_command(kCmdNew);
  EXPECT_EQ(host.questions, std::vector<std::string>{kSaveCurrent});
  EXPECT_EQ(host.text, "");
  EXPECT_EQ(editor.file_name(), "Untitled.txt");
  EXPECT_FALSE(editor.modified());
}

TEST_F(EditorTest, ClosingThePromptStopsTheCommand) {
  dir.write("b.txt", "kept\r\n");
  open("b.txt");
  type("more");
  for (int id : {kCmdNew, kCmdOpen, kCmdExit}) {
    host.answers = {Answer::kClosed};
    editor.editor_command(id);
    EXPECT_EQ(host.text, "kept\nmore") << id;
    EXPECT_EQ(editor.file_name(), dir.path("b.txt")) << id;
    EXPECT_TRUE(editor.modified()) << id;
    EXPECT_FALSE(host.closed) << id;
  }
  EXPECT_TRUE(host.open_choices.empty());
}

TEST_F(EditorTest, YesSavesFirstAndACancelledOrFailedSaveStopsTheCommand) {
  type("draft");
  // Untitled: Yes goes through the save dialog; cancelling it keeps everything.
  host.answers = {Answer::kYes};
  host.save_choices = {std::nullopt};
  editor.editor_command(kCmdNew);
  EXPECT_EQ(host.text, "draft");
  EXPECT_TRUE(editor.modified());

  // A save that fails keeps everything as well.
  ASSERT_EQ(::symlink("/dev/full", dir.path("full.txt").c_str()), 0);
  host.answers = {Answer::kYes, Answer::kYes};  // save first, and replace what full.txt names
  host.save_choices = {dir.path("full.txt")};
  editor.editor_command(kCmdExit);
  EXPECT_FALSE(host.closed);
  EXPECT_EQ(host.text, "draft");
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(editor.file_name(), "Untitled.txt");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("No space left on device"), std::string::npos);

  // A save that works lets the command go on.
  host.answers = {Answer::kYes};
  host.save_choices = {dir.path("kept.txt")};
  editor.editor_command(kCmdNew);
  EXPECT_EQ(ScratchFolder::read(dir.path("kept.txt")), "draft");
  EXPECT_EQ(host.text, "");
  EXPECT_EQ(editor.file_name(), "Untitled.txt");
}

TEST_F(EditorTest, OpenShowsLfLinesAndSaveWritesCrLf) {
  dir.write("lf.txt", "one\ntwo\n");
  open("lf.txt");
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(host.text, "one\ntwo\n");
  EXPECT_EQ(host.title, "MERVADON " + dir.path("lf.txt"));
  EXPECT_FALSE(editor.modified());
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(dir.path("lf.txt")), "one\r\ntwo\r\n");
}

TEST_F(EditorTest, ALoneCrEndsALineOnOpenAndIsSavedAsCrLf) {
  // clang-format off
  struct Case { const char* bytes; const char* shown; const char* saved; } const cases[] = {
      {"one\rtwo\rthree\r", "one\ntwo\nthree\n",   "one\r\ntwo\r\nthree\r\n"},
      {"a\rb\r\nc",          "a\nb\nc",            "a\r\nb\r\nc"},
      {"caf\xE9\rx\r\n",     "caf\xC3\xA9\nx\n",   "caf\xE9\r\nx\r\n"},  // Windows Latin
      {"a\r\r\nb",           "a\n\nb",             "a\r\n\r\nb"},
  };
  // clang-format on
  for (const Case& c : cases) {
    dir.write("cr.txt", c.bytes);
    open("cr.txt");
    EXPECT_EQ(host.text, c.shown) << c.bytes;
    EXPECT_FALSE(editor.modified());
    editor.editor_command(kCmdSave);
    EXPECT_EQ(ScratchFolder::read(dir.path("cr.txt")), c.saved) << c.bytes;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditorTest, OpenAfterAChangeAsksItsOwnQuestion) {
  dir.write("x.txt", "x");
  type("draft");
  host.answers = {Answer::kNo};
  open("x.txt");
  EXPECT_EQ(host.questions, std::vector<std::string>{kOpenPrompt});
  EXPECT_EQ(host.text, "x");
}

TEST_F(EditorTest, OpeningAndSavingAnUneditedFileKeepsItsBytes) {
  // clang-format off
  const char* files[] = {
      "plain\r\nlines\r\n",
      "caf\xC3\xA9 \xE2\x82\xAC\r\n",           // UTF-8
      "caf\xE9 \x80 \x81\x8D\x8F\x90\x9D\r\n",  // Windows Latin, unassigned bytes too
      "\xEF\xBB\xBFwith mark\r\n",
      "no line end",
  };
  // clang-format on
  for (const char* bytes : files) {
    dir.write("t.txt", bytes);
    open("t.txt");
    editor.editor_command(kCmdSave);
    EXPECT_EQ(ScratchFolder::read(dir.path("t.txt")), bytes);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditorTest, WindowsLatinIsShownAsUtf8AndSavedBack) {
  dir.write("w.txt", "caf\xE9\r\n");
  open("w.txt");
  EXPECT_EQ(editor.encoding(), Encoding::kWindowsLatin);
  EXPECT_EQ(host.text, "caf\xC3\xA9\n");
  type("na\xC3\xAFve\n");
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(dir.path("w.txt")), "caf\xE9\r\nna\xEFve\r\n");
  EXPECT_TRUE(host.messages.empty());
}

// Saved as UTF-8, every accented letter of the file gets other bytes: the user is asked before
// the file changes.
TEST_F(EditorTest, ATextWindowsLatinCannotHoldIsSavedAsUtf8OnlyWhenTheUserSaysSo) {
  for (Answer answer : {Answer::kNo, Answer::kClosed}) {
    dir.write("w.txt", "caf\xE9\r\n");
    open("w.txt");
    type("\xD0\x96\n");  // Cyrillic Zhe
    ASSERT_NO_FATAL_FAILURE(decline_save(answer, "as UTF-8?", "w.txt", "caf\xE9\r\n"));
    EXPECT_EQ(host.text, "caf\xC3\xA9\n\xD0\x96\n");
    EXPECT_EQ(editor.encoding(), Encoding::kWindowsLatin);
  }
  dir.write("w.txt", "caf\xE9\r\n");
  open("w.txt");
  type("\xD0\x96\n");
  host.answers.push_back(Answer::kYes);
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(dir.path("w.txt")), "caf\xC3\xA9\r\n\xD0\x96\r\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(editor.encoding(), Encoding::kUtf8);
  EXPECT_FALSE(editor.modified());
}

// Another program's text, written after Open or Save, is not overwritten without a word; a file
// deleted meanwhile is simply written again.
TEST_F(EditorTest, AFileChangedOnTheDiskIsReplacedOnlyWhenTheUserSaysSo) {
  for (Answer answer : {Answer::kNo, Answer::kClosed}) {
    dir.write("c.txt", "mine\r\n");
    open("c.txt");
    type("more");
    dir.write("c.txt", "theirs, longer\r\n");
    ASSERT_NO_FATAL_FAILURE(
        decline_save(answer, "has changed on the disk", "c.txt", "theirs, longer\r\n"));
  }
  dir.write("c.txt", "mine\r\n");
  open("c.txt");
  dir.write("c.txt", "theirs, longer\r\n");
  type("more");
  host.answers.push_back(Answer::kYes);
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(dir.path("c.txt")), "mine\r\nmore");
  // Saved here: the next save asks nothing; nor does one after the file was deleted.
  host.questions.clear();
  type("!");
  editor.editor_command(kCmdSave);
  std::filesystem::remove(dir.path("c.txt"));
  type("?");
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(dir.path("c.txt")), "mine\r\nmore!?");
  EXPECT_TRUE(host.questions.empty());
}

// The check for another program's change comes after every question of the save, just before
// the write: a change made while a question is shown is asked about too, the question of a
// change included.
TEST_F(EditorTest, AChangeOnTheDiskWhileAQuestionIsShownIsAskedAbout) {
  auto append = [this](const std::string& line) {
    std::ofstream(dir.path("w.txt"), std::ios::binary | std::ios::app) << line;
  };
  for (Answer last : {Answer::kNo, Answer::kYes}) {
    dir.write("w.txt", "caf\xE9\r\n");
    if (editor.modified()) host.answers.push_back(Answer::kNo);  // the text declined before
    open("w.txt");
    type("\xD0\x96");  // no Windows Latin: asked whether to save as UTF-8
    host.questions.clear();
    host.while_asked = [&](const std::string& question) {
      if (question.find("as UTF-8?") != std::string::npos) append("theirs\r\n");
      if (question.find("has changed") != std::string::npos && host.questions.size() == 2) {
        append("more of theirs\r\n");
      }
    };
    host.answers = {Answer::kYes, Answer::kYes, last};
    editor.editor_command(kCmdSave);
    host.while_asked = nullptr;
    ASSERT_EQ(host.questions.size(), 3u);
    EXPECT_NE(host.questions[1].find("has changed on the disk"), std::string::npos);
    EXPECT_NE(host.questions[2].find("has changed on the disk"), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(dir.path("w.txt")),
              last == Answer::kYes ? "caf\xC3\xA9\r\n\xD0\x96"
                                   : "caf\xE9\r\ntheirs\r\nmore of theirs\r\n");
    EXPECT_EQ(editor.modified(), last != Answer::kYes);
  }
}

// A file that another program makes under the new name while a question is shown is another
// file there: it is replaced only when the user says so.
TEST_F(EditorTest, AFileMadeWhileAQuestionIsShownIsReplacedOnlyWhenTheUserSaysSo) {
  dir.write("w.txt", "caf\xE9\r\n");
  open("w.txt");
  type("\xD0\x96");  // no Windows Latin: asked whether to save as UTF-8
  std::string theirs = dir.path("new.txt");
  host.while_asked = [&](const std::string& question) {
    if (question.find("as UTF-8?") != std::string::npos) dir.write("new.txt", "theirs");
  };
  host.answers = {Answer::kYes, Answer::kNo};
  host.save_choices = {theirs};
  editor.editor_command(kCmdSaveAs);
  host.while_asked = nullptr;
  ASSERT_EQ(host.questions.size(), 2u);
  EXPECT_EQ(host.questions[1], "Save: " + theirs + " exists. Replace it?");
  EXPECT_EQ(ScratchFolder::read(theirs), "theirs");
  EXPECT_EQ(editor.file_name(), dir.path("w.txt"));
  EXPECT_TRUE(editor.modified());
}

// The edited file, deleted before the save began, is made again by another program while a
// question is shown: what is at the name just before the write is another text, asked about.
TEST_F(EditorTest, AFileMadeAgainWhileAQuestionIsShownIsReplacedOnlyWhenTheUserSaysSo) {
  for (Answer last : {Answer::kNo, Answer::kYes}) {
    std::string name = dir.write("w.txt", "caf\xE9\r\n");
    open("w.txt");
    type("\xD0\x96");  // no Windows Latin: asked whether to save as UTF-8
    ASSERT_EQ(::unlink(name.c_str()), 0);
    host.while_asked = [&](const std::string& question) {
      if (question.find("as UTF-8?") != std::string::npos) dir.write("w.txt", "theirs");
    };
    host.questions.clear();
    host.answers = {Answer::kYes, last};
    editor.editor_command(kCmdSave);
    host.while_asked = nullptr;
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_NE(host.questions[1].find("has changed on the disk"), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(name),
              last == Answer::kYes ? "caf\xC3\xA9\r\n\xD0\x96" : "theirs");
    EXPECT_EQ(editor.modified(), last != Answer::kYes);
    host.answers = {Answer::kNo};  // the next Open drops the text
  }
}

// The toolkit's undo would bring the edits of one text into the next: every new text, and a
// text saved under another name, starts with nothing to undo; a plain save keeps the edits.
TEST_F(EditorTest, EveryNewTextStartsWithNothingToUndo) {
  dir.write("a.txt", "a");
  auto cleared = [&](const std::function<void()>& command) {
    int before = host.undo_cleared;
    command();
    return host.undo_cleared > before;
  };
  EXPECT_TRUE(cleared([&] { open("a.txt"); }));
  EXPECT_TRUE(cleared([&] { open("missing.txt"); }));  // the user has let the text go
  type("x");
  EXPECT_FALSE(cleared([&] { editor.editor_command(kCmdSave); }));
  type("y");
  host.save_choices = {dir.path("a.txt")};  // Save As onto itself
  EXPECT_FALSE(cleared([&] { editor.editor_command(kCmdSaveAs); }));
  host.save_choices = {dir.path("b.txt")};
  EXPECT_TRUE(cleared([&] { editor.editor_command(kCmdSaveAs); }));
  EXPECT_TRUE(cleared([&] { editor.editor_command(kCmdNew); }));
  host.open_choices = {std::nullopt};
  EXPECT_FALSE(cleared([&] { editor.editor_command(kCmdOpen); }));  // cancelled: nothing changes
}

// Memory for the copies of a large text runs out before anything is written: the save stops
// with a message, and the editor and its text stay.
TEST_F(EditorTest, ASaveWithoutMemoryForTheTextStopsWithAMessage) {
  std::string name = dir.write("m.txt", "old\r\n");
  open("m.txt");
  type("new");
  host.out_of_memory = true;
  editor.editor_command(kCmdSave);
  host.out_of_memory = false;
  EXPECT_EQ(host.messages,
            std::vector<std::string>{
                "Memory: Not enough memory to finish the command.\nThe text is kept."});
  EXPECT_EQ(ScratchFolder::read(name), "old\r\n");
  EXPECT_TRUE(editor.modified());
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(name), "old\r\nnew");
}

// A save in place that fails puts the old bytes back, which touches the file: that is no change
// by another program to ask about at the next save.
TEST_F(EditorTest, AFailedSaveInPlaceIsNoChangeOnTheDisk) {
  std::string name = dir.write("h1.txt", "old\r\n");
  ASSERT_EQ(::link(name.c_str(), dir.path("h2.txt").c_str()), 0);  // so written in place
  open("h1.txt");
  type(std::string(200, 'x'));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // past the clock's tick
  int error = 0;
  testing::under_size_limit(
      64, [&] { return editor.save_file(); }, error);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(ScratchFolder::read(name), "old\r\n");
  editor.editor_command(kCmdSave);  // no question: the fake host fails on one
  EXPECT_EQ(ScratchFolder::read(dir.path("h2.txt")), "old\r\n" + std::string(200, 'x'));
}

TEST_F(EditorTest, AFileThatCannotBeOpenedLeavesTextAndNameAlone) {
  dir.write("shown.txt", "shown");
  open("shown.txt");
  dir.write("nul.txt", std::string("a\0b", 3));
  ASSERT_EQ(::mkfifo(dir.path("pipe.txt").c_str(), 0600), 0);
  for (std::string bad : {"missing.txt", "", "nul.txt", "pipe.txt"}) {
    host.messages.clear();
    open(bad);  // "" is the folder itself
    EXPECT_EQ(host.text, "shown") << bad;
    EXPECT_EQ(editor.file_name(), dir.path("shown.txt")) << bad;
    EXPECT_EQ(host.title, "MERVADON " + dir.path("shown.txt")) << bad;
    ASSERT_EQ(host.messages.size(), 1u) << bad;
    EXPECT_EQ(host.messages[0].rfind("Open: Cannot open " + dir.path(bad), 0), 0u)
        << host.messages[0];
  }
}

// The edit control holds texts up to a length (the window's counts in 32 bits): a longer one
// is refused with a message, measured before it is read and again as shown, when Windows Latin
// has become UTF-8.
TEST_F(EditorTest, ATextLongerThanTheEditControlHoldsIsRefused) {
  dir.write("shown.txt", "shown");
  open("shown.txt");
  host.longest_text = 10;
  // clang-format off
  struct Case { const char* bytes; bool opened; } const cases[] = {
      {"0123456789",           true},
      {"0123\r\n4567\r\n",     true},   // 10 characters read as text
      {"0123456789A",          false},
      {"caf\xE9\xE9\xE9",       true},   // 9 bytes as UTF-8
      {"caf\xE9\xE9\xE9\xE9",   false},  // 7 bytes, 11 as UTF-8
  };
  // clang-format on
  for (const Case& c : cases) {
    host.messages.clear();
    dir.write("t.txt", c.bytes);
    open("t.txt");
    EXPECT_EQ(editor.file_name(), dir.path(c.opened ? "t.txt" : "shown.txt")) << c.bytes;
    if (c.opened) {
      EXPECT_TRUE(host.messages.empty()) << c.bytes;
      open("shown.txt");
    } else {
      EXPECT_EQ(host.text, "shown") << c.bytes;
      ASSERT_EQ(host.messages.size(), 1u) << c.bytes;
      EXPECT_NE(host.messages[0].find("longer than the editor can hold"), std::string::npos)
          << host.messages[0];
    }
  }
}

TEST_F(EditorTest, CancelledOpenChangesNothing) {
  host.text = "shown";
  host.open_choices = {std::nullopt};
  editor.editor_command(kCmdOpen);
  EXPECT_EQ(host.text, "shown");
  EXPECT_EQ(editor.file_name(), "Untitled.txt");
}

TEST_F(EditorTest, SaveAppendsTxtOnlyWhenTheNameHoldsNoTxtInAnyCase) {
  // clang-format off
  struct Case { const char* chosen; const char* written; } const cases[] = {
      {"notes",         "notes.txt"},
      {"notes.trt",     "notes.trt.txt"},   // both extensions
      {"a.txt.bak",     "a.txt.bak"},       // ".txt" anywhere keeps the name
      {"notes.TXT",     "notes.TXT"},       // in any case
      {"plain.txt",     "plain.txt"},
      {"old.txt.d/report", "old.txt.d/report.txt"},  // the file's name, not its folder's
      {"draft.txt\\v2",  "draft.txt\\v2"},     // a backslash is part of the name
  };
  // clang-format on
  ASSERT_EQ(::mkdir(dir.path("old.txt.d").c_str(), 0755), 0);
  for (const Case& c : cases) {
    type("x");
    host.save_choices = {dir.path(c.chosen)};
    editor.editor_command(kCmdSaveAs);
    EXPECT_EQ(editor.file_name(), dir.path(c.written));
    EXPECT_EQ(host.title, "MERVADON " + dir.path(c.written));
    EXPECT_EQ(::access(dir.path(c.written).c_str(), F_OK), 0) << c.written;
    EXPECT_FALSE(editor.modified());
  }
}

TEST_F(EditorTest, ATxtNameThatIsAnotherFileIsReplacedOnlyWhenTheUserSaysYes) {
  std::string notes = dir.write("notes.txt", "old notes");
  const std::string question = "Save: " + notes + " exists. Replace it?";
  for (Answer answer : {Answer::kNo, Answer::kClosed, Answer::kYes}) {
    host.questions.clear();
    type("x");
    host.answers = {answer};
    host.save_choices = {dir.path("notes")};
    editor.editor_command(kCmdSaveAs);
    bool yes = answer == Answer::kYes;
    EXPECT_EQ(host.questions, std::vector<std::string>{question});
    EXPECT_EQ(ScratchFolder::read(notes), yes ? host.text : "old notes");
    EXPECT_EQ(editor.file_name(), yes ? notes : "Untitled.txt");
    EXPECT_EQ(editor.modified(), !yes);
    EXPECT_TRUE(host.messages.empty());
  }
  EXPECT_NE(::access(dir.path("notes").c_str(), F_OK), 0);

  // Save asks too, for a file opened under a name without ".txt".
  dir.write("notes", "draft");
  open("notes");
  type(" more");
  host.questions.clear();
  host.answers = {Answer::kNo};
  editor.editor_command(kCmdSave);
  EXPECT_EQ(host.questions, std::vector<std::string>{question});
  EXPECT_EQ(ScratchFolder::read(notes), "xxx");
  EXPECT_EQ(editor.file_name(), dir.path("notes"));
  EXPECT_TRUE(editor.modified());
}

TEST_F(EditorTest, AnUpperCaseTxtFileIsSavedUnderItsOwnName) {
  for (const char* name : {"NOTES.TXT", "Story.Txt.bak"}) {
    std::string path = dir.write(name, "old\r\n");
    open(name);
    type("new");
    editor.editor_command(kCmdSave);
    EXPECT_EQ(ScratchFolder::read(path), "old\r\nnew") << name;
    EXPECT_EQ(editor.file_name(), path);
    EXPECT_TRUE(host.questions.empty()) << name;
  }
  EXPECT_NE(::access(dir.path("NOTES.TXT.txt").c_str(), F_OK), 0);
}

TEST_F(EditorTest, SaveAsOntoAnotherFileThereAsksFirst) {
  std::string precious = dir.write("precious.txt", "precious");
  const std::string question = "Save: " + precious + " exists. Replace it?";
  for (Answer answer : {Answer::kNo, Answer::kClosed, Answer::kYes}) {
    host.questions.clear();
    type("x");
    host.answers = {answer};
    host.save_choices = {precious};
    editor.editor_command(kCmdSaveAs);
    bool yes = answer == Answer::kYes;
    EXPECT_EQ(host.questions, std::vector<std::string>{question});
    EXPECT_EQ(ScratchFolder::read(precious), yes ? "xxx" : "precious");
    EXPECT_EQ(editor.file_name(), yes ? precious : "Untitled.txt");
    EXPECT_EQ(editor.modified(), !yes);
  }
  // The file being edited is no other file, under any of its names: no question.
  ASSERT_EQ(::symlink(precious.c_str(), dir.path("link.txt").c_str()), 0);
  for (std::string same : {precious, dir.path("./precious.txt"), dir.path("link.txt")}) {
    host.questions.clear();
    type("y");
    host.save_choices = {same};
    editor.editor_command(kCmdSaveAs);
    EXPECT_TRUE(host.questions.empty()) << same;
    EXPECT_FALSE(editor.modified()) << same;
  }
  EXPECT_EQ(ScratchFolder::read(precious), "xxxyyy");
}

TEST_F(EditorTest, SavingUntitledAsksForANameAndCancelSavesNothing) {
  // A relative "Untitled.txt" would land in the current folder.
  std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.folder());
  type("draft");
  host.save_choices = {std::nullopt};
  host.title = "";
  editor.editor_command(kCmdSave);
  EXPECT_EQ(host.title, "MERVADON Untitled.txt");  // set again
  EXPECT_NE(::access("Untitled.txt", F_OK), 0);
  EXPECT_TRUE(editor.modified());

  // Choosing "Untitled.txt" itself asks again.
  host.save_choices = {std::string("Untitled.txt"), dir.path("named.txt")};
  editor.editor_command(kCmdSave);
  EXPECT_EQ(ScratchFolder::read(dir.path("named.txt")), "draft");
  EXPECT_NE(::access("Untitled.txt", F_OK), 0);
  std::filesystem::current_path(previous);
}

// A new text's name is no file: a file "Untitled.txt" in the current folder is another one.
TEST_F(EditorTest, SavingANewTextOntoUntitledTxtThereAsksFirst) {
  std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.folder());
  std::string there = dir.write("Untitled.txt", "precious");
  type("draft");
  for (const char* chosen : {"Untitled.txt", "Untitled"}) {  // as typed, and by the .txt rule
    host.questions.clear();
    host.answers = {Answer::kNo};
    host.save_choices = {dir.path(chosen)};
    editor.editor_command(kCmdSave);
    EXPECT_EQ(host.questions, std::vector<std::string>{"Save: " + there + " exists. Replace it?"})
        << chosen;
    EXPECT_EQ(ScratchFolder::read(there), "precious") << chosen;
    EXPECT_TRUE(editor.modified()) << chosen;
  }
  std::filesystem::current_path(previous);
}

TEST_F(EditorTest, AFailedSaveAsKeepsTheOldNameAndTheModifiedFlag) {
  dir.write("a.txt", "old");
  open("a.txt");
  type(" new");
  ASSERT_EQ(::symlink("/dev/full", dir.path("full.txt").c_str()), 0);
  host.save_choices = {dir.path("full.txt")};
  host.answers = {Answer::kYes};  // replace what full.txt names
  editor.editor_command(kCmdSaveAs);
  EXPECT_EQ(editor.file_name(), dir.path("a.txt"));
  EXPECT_TRUE(editor.modified());
  EXPECT_EQ(host.text, "old new");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("Save: Cannot save " + dir.path("full.txt"), 0), 0u);
}

TEST_F(EditorTest, AWriteProtectedFileIsNotSavedAndTheMessageSaysWhy) {
  testing::give_to_bound_user(dir.folder());
  testing::as_bound_user([&] {
    std::string name = dir.write("ro.txt", "old\r\n");
    ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
    open("ro.txt");
    type("new");
    editor.editor_command(kCmdSave);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Save: Cannot save " + name + ":\nPermission denied"});
    EXPECT_EQ(ScratchFolder::read(name), "old\r\n");
    EXPECT_EQ(host.text, "old\nnew");
    EXPECT_EQ(editor.file_name(), name);
    EXPECT_TRUE(editor.modified());
  });
}

TEST_F(EditorTest, LongNamesAreNotCut) {
  std::string folder = dir.folder();
  for (int i = 0; i < 4; ++i) {
    folder += std::string(60, 'a' + i) + "/";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  }
  std::string name = folder + std::string(200, 'n') + ".txt";
  type("long");
  host.save_choices = {name};
  editor.editor_command(kCmdSaveAs);
  EXPECT_EQ(editor.file_name(), name);
  EXPECT_EQ(ScratchFolder::read(name), "long");
}

TEST_F(EditorTest, ExitAsksOnlyWhenModified) {
  editor.editor_command(kCmdExit);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_TRUE(host.closed);

  FakeHost second;
  Editor changed(second);
  second.text = "draft";
  changed.text_changed();
  second.answers = {Answer::kNo};
  changed.editor_command(kCmdExit);
  EXPECT_EQ(second.questions, std::vector<std::string>{kExitPrompt});
  EXPECT_TRUE(second.closed);
}

TEST_F(EditorTest, BuildSavesAndStartsTheProgramWithTheFileName) {
  type("text");
  host.save_choices = {dir.path("my text.txt")};
  editor.editor_command(kCmdBuild);
  EXPECT_EQ(ScratchFolder::read(dir.path("my text.txt")), "text");
  EXPECT_EQ(host.started, std::vector<std::string>{"mervadon " + dir.path("my text.txt")});
}

TEST_F(EditorTest, BuildStartsNothingWithoutASave) {
  type("text");
  host.save_choices = {std::nullopt};
  editor.editor_command(kCmdBuild);
  EXPECT_TRUE(host.started.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EditorTest, AFailedStartIsReported) {
  dir.write("a.txt", "a");
  open("a.txt");
  host.start_error = "No such file or directory";
  editor.editor_command(kCmdBuild);
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Build: Cannot start mervadon:\nNo such file or directory"});
}

TEST_F(EditorTest, PastedTextBecomesValidUtf8WithLineFeeds) {
  // clang-format off
  struct Case { std::string bytes; const char* text; } const cases[] = {
      {"caf\xE9 ok",          "caf\xC3\xA9 ok"},
      {"\xFF\xFE",            "\xC3\xBF\xC3\xBE"},
      {"cut \xC3",            "cut \xC3\x83"},
      {"a\r\nb\rc\n",         "a\nb\nc\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string text;
    EXPECT_TRUE(editor.text_to_paste(c.bytes, text)) << c.bytes;
    EXPECT_EQ(text, c.text) << c.bytes;
  }
  EXPECT_TRUE(host.messages.empty());

  std::string text = "untouched";
  EXPECT_FALSE(editor.text_to_paste(std::string("before\0after", 12), text));
  EXPECT_EQ(host.messages,
            std::vector<std::string>{
                "Paste: Nothing is pasted: the text holds NUL bytes, so it is no text."});

  // The edit control has room for so many more bytes (as UTF-8) only.
  EXPECT_TRUE(editor.text_to_paste("caf\xE9", text, 5));
  EXPECT_FALSE(editor.text_to_paste("caf\xE9!", text, 5));
  EXPECT_EQ(host.messages.back(),
            "Paste: Nothing is pasted: the text would be longer than the editor can hold.");
}

// The window system hands a copied text to other programs in one piece of limited size: a
// longer one reaches only this editor, and the user is told.
TEST_F(EditorTest, ACopyTooLongForOtherProgramsIsSaid) {
  editor.text_copied(10, 10);
  EXPECT_TRUE(host.messages.empty());
  editor.text_copied(11, 10);
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Copy: Text this long cannot be copied to other programs.\n"
                                     "It can still be pasted here."});
}

TEST_F(EditorTest, AboutAndUnknownIds) {
  editor.editor_command(kCmdAbout);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].rfind("About: Text Editor\n", 0), 0u);
  for (int id : {0, 40000, 40008, -1}) editor.editor_command(id);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_FALSE(host.closed);
}

TEST(EditorMenu, HoldsEveryCommandOnceInOrder) {
  int next = kCmdNew;
  int separators = 0;
  for (const MenuRow& row : kEditorMenu) {
    if (row.item == nullptr) {
      ++separators;
      continue;
    }
    EXPECT_EQ(row.id, next++) << row.item;
  }
  EXPECT_EQ(next, kCmdAbout + 1);
  EXPECT_EQ(separators, 2);
}

TEST(EditorLineEnds, StripCrLfToCrLfAndUnifiedLineEnds) {
  // clang-format off
  struct Case { const char *in, *stripped, *crlf, *lf; } const cases[] = {
      {"a\r\nb",    "a\nb",    "a\r\nb",      "a\nb"},
      {"a\nb\n",    "a\nb\n",  "a\r\nb\r\n",  "a\nb\n"},
      {"a\rb",      "ab",      "ab",          "a\nb"},
      {"a\r\r\n",   "a\n",     "a\r\n",       "a\n\n"},
      {"\r",        "",        "",            "\n"},
      {"",          "",        "",            ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string out;
    strip_cr(c.in, out);
    EXPECT_EQ(out, c.stripped);
    lf_to_crlf(c.in, out);
    EXPECT_EQ(out, c.crlf);
    unify_line_ends(c.in, out);
    EXPECT_EQ(out, c.lf);
  }
}

}  // namespace
}  // namespace tessaly
