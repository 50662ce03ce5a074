// Test helpers for the translation kernel: an application object opened the way main opens it,
// from a scratch program folder, whose output goes to a temporary file the test reads back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/handles.h"
#include "driver/kernel.h"
#include "support/scratch_folder.h"
#include "support/stream_capture.h"

namespace sl::testing {

// Points an environment variable somewhere else for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (had_) {
      ::setenv(name_.c_str(), old_.c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

// A kernel opened from a scratch folder holding the finder's prefix list. The output of the
// driver goes to a temporary file: output() hands back what was written so far and empties it.
class OpenedKernel {
 public:
  explicit OpenedKernel(std::vector<std::string> args = {})
      : bin_("SLBIN", folder_.folder().c_str()),
        lib_("SLLIB", folder_.folder().c_str()),
        tmp_("SLTMP", nullptr) {
    folder_.write("prefde.pre", "zu\n");
    args_.push_back(folder_.path("brantel"));
    for (auto& a : args) args_.push_back(a);
    for (auto& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    sl_data_init(2);
    kernel_ = std::make_unique<CKernel>(static_cast<int>(args_.size()), argv_.data());
    StreamCapture err(stderr);
    handle_ = kernel_->Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    messages = err.text();
    reopen_output();
  }
  OpenedKernel(const OpenedKernel&) = delete;
  OpenedKernel& operator=(const OpenedKernel&) = delete;
  ~OpenedKernel() {
    if (kernel_->m_pOutputFile != nullptr) std::fclose(kernel_->m_pOutputFile);
    kernel_->m_pOutputFile = nullptr;
    kernel_->Close();
    kernel_.reset();
    sl_data_free();
  }

  bool opened() const { return handle_ != -1; }
  CKernel& operator*() { return *kernel_; }
  CKernel* operator->() { return kernel_.get(); }
  const ScratchFolder& folder() const { return folder_; }

  // Every byte written to the output since the last call.
  std::string output() {
    if (kernel_->m_pOutputFile != nullptr) std::fclose(kernel_->m_pOutputFile);
    kernel_->m_pOutputFile = nullptr;
    std::string bytes = ScratchFolder::read(folder_.path("out.txt"));
    reopen_output();
    return bytes;
  }

  // Feeds lines as the file loop does (each ending in one LF), then the closing step of a run
  // without statistics; returns the output.
  std::string translate(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::string text = line + "\n";
      std::vector<char> buffer(text.begin(), text.end());
      buffer.push_back(0);
      kernel_->TranslateText(buffer.data(), static_cast<std::int16_t>(text.size()), 0);
    }
    kernel_->SetShowStatistics(0);
    kernel_->Finish("in", "out");
    return output();
  }

  std::string messages;

 private:
  ScratchFolder folder_;
  ScopedEnv bin_, lib_, tmp_;
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  std::unique_ptr<CKernel> kernel_;
  std::int16_t handle_ = -1;

  void reopen_output() {
    kernel_->m_pOutputFile = std::fopen(folder_.path("out.txt").c_str(), "w+b");
    kernel_->m_bOutputToFile = 1;
  }
};

// The program run as a user runs it, in the given folder, with standard input empty and standard
// error appended to `error` (a name in the folder); its standard output.
inline std::string run_brantel(const ScratchFolder& folder, const std::string& args,
                               const std::string& error = "/dev/null") {
  const std::string command = "cd '" + folder.folder() + "' && env -u SLBIN -u SLLIB -u SLTMP '" +
                              SL_BIN_DIR + "/brantel' " + args + " </dev/null 2>>'" + error + "'";
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return "popen failed";
  std::string out;
  char buf[256];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// Saves the kernel's settings as a project at path. The project names the kernel's folder as its
// dictionary folder; the data a run needs is copied there from beside the program.
inline ::testing::AssertionResult save_runnable_project(OpenedKernel& saver,
                                                        const std::string& path) {
  if (!saver.opened()) return ::testing::AssertionFailure() << saver.messages;
  if (saver->SaveProject(0, 0, path.c_str()) != 0)
    return ::testing::AssertionFailure() << "project " << path << " not saved";
  for (const char* data : {"basedeen.dic", "baseen.dig", "prefdeen.pre"})
    saver.folder().write(data, ScratchFolder::read(std::string(SL_BIN_DIR) + "/" + data));
  return ::testing::AssertionSuccess();
}

}  // namespace sl::testing
