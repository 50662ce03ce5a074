// Test helper: a Host driven by a script. Questions and dialogs take their answers from queues
// (a missing answer fails the test and closes the box); messages, titles and program starts are
// recorded; files are the real ones, through the editor's own file functions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/system.h"

namespace tessaly::testing {

class FakeHost : public Host {
 public:
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> open_choices;  // nullopt: the dialog is cancelled
  std::deque<std::optional<std::string>> save_choices;
  std::string start_error;  // when set, starting a program fails with it
  // Runs while a question is shown, before it is answered: what another program does meanwhile.
  std::function<void(const std::string& question)> while_asked;
  std::size_t longest_text = SIZE_MAX;  // the longest edit text
  bool out_of_memory = false;  // when set, the copy of the edit text fails as memory runs out

  std::vector<std::string> questions;  // "caption: text"
  std::vector<std::string> messages;   // "caption: text"
  std::vector<std::string> started;    // "program argument"
  std::string text;
  std::string title;
  bool closed = false;
  int undo_cleared = 0;  // times the edits so far were made impossible to undo

  Answer ask_yes_no(const std::string& caption, const std::string& question) override {
    questions.push_back(caption + ": " + question);
    if (while_asked) while_asked(question);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question " << question;
      return Answer::kClosed;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void show_message(const std::string& caption, const std::string& message, MessageIcon) override {
    messages.push_back(caption + ": " + message);
  }
  bool choose_open_file(std::string& name) override { return choose(open_choices, name); }
  bool choose_save_file(std::string& name) override { return choose(save_choices, name); }
  bool start_program(const std::string& program, const std::string& argument,
                     std::string& error) override {
    if (!start_error.empty()) {
      error = start_error;
      return false;
    }
    started.push_back(program + " " + argument);
    return true;
  }
  bool read_file(const std::string& name, std::string& bytes, std::string& error) override {
    return read_text(name, bytes, error, longest_text);
  }
  bool write_file(const std::string& name, const std::string& bytes, std::string& error,
                  std::string& lost) override {
    return write_text(name, bytes, error, lost);
  }
  bool file_exists(const std::string& name) override { return tessaly::file_exists(name); }
  bool same_file(const std::string& a, const std::string& b) override {
    return tessaly::same_file(a, b);
  }
  std::string file_state(const std::string& name) override { return tessaly::file_state(name); }
  std::size_t text_limit() override { return longest_text; }
  std::string edit_text() override {
    if (out_of_memory) throw std::bad_alloc();
    return text;
  }
  void set_edit_text(const std::string& t) override {
    text = t;
    ++undo_cleared;
  }
  void clear_undo() override { ++undo_cleared; }
  void set_title(const std::string& t) override { title = t; }
  void close_window() override { closed = true; }

 private:
  bool choose(std::deque<std::optional<std::string>>& queue, std::string& name) {
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return false;
    }
    std::optional<std::string> choice = queue.front();
    queue.pop_front();
    if (!choice) return false;
    name = *choice;
    return true;
  }
};

}  // namespace tessaly::testing
