// Test helpers for the application object: a scratch program folder with the lists start-up needs
// (SLBIN and SLLIB point at it), and an engine opened the way main opens it, closed again with
// every process-wide piece of state it touched.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/handles.h"
#include "support/scratch_folder.h"
#include "support/stream_capture.h"

namespace sl::testing {

// Sets or unsets an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;
  ~EnvVar() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A program folder holding "prefde.pre"; SLBIN and SLLIB name it, SLTMP is unset.
class AppFolder {
 public:
  AppFolder()
      : bin_("SLBIN", dir_.folder().c_str()),
        lib_("SLLIB", dir_.folder().c_str()),
        tmp_("SLTMP", nullptr) {
    dir_.write("prefde.pre", "ab\nzu\n");
  }
  const ScratchFolder& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_.path(name); }
  std::string write(const std::string& name, const std::string& bytes) const {
    return dir_.write(name, bytes);
  }

 private:
  ScratchFolder dir_;
  EnvVar bin_, lib_, tmp_;
};

// An engine opened as main opens it (Open with 0, 2, 0, ...), with the given arguments after the
// program name. What start-up writes on the error stream is kept in `messages`.
class OpenedEngine {
 public:
  OpenedEngine(const AppFolder& folder, std::vector<std::string> args) : args_(std::move(args)) {
    args_.insert(args_.begin(), folder.path("brantel"));
    for (auto& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    sl_data_init(2);
    engine_ = std::make_unique<CEngine>(static_cast<int>(args_.size()), argv_.data());
    StreamCapture err(stderr);
    handle_ = engine_->Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    messages = err.text();
  }
  OpenedEngine(const OpenedEngine&) = delete;
  OpenedEngine& operator=(const OpenedEngine&) = delete;
  ~OpenedEngine() {
    engine_->Close();
    engine_.reset();
    sl_data_free();
    sl::g_help_flag = 0;
  }

  CEngine& operator*() { return *engine_; }
  CEngine* operator->() { return engine_.get(); }
  std::int16_t handle() const { return handle_; }
  bool opened() const { return handle_ != -1; }

  std::string messages;

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  std::unique_ptr<CEngine> engine_;
  std::int16_t handle_ = -1;
};

}  // namespace sl::testing
