// Test helper: a fresh temporary folder for fixtures written at test time, removed with all its
// content when the helper goes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace sl::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/sl-test-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern + "/";
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // The folder, ending in '/'.
  const std::string& folder() const { return folder_; }

  // Full path of a name inside the folder.
  std::string path(std::string_view name) const { return folder_ + std::string(name); }

  // Writes the bytes exactly into the named file; returns its path.
  std::string write(std::string_view name, std::string_view bytes) const {
    std::string p = path(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
  }

  // Every byte of a file; empty when it cannot be read.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string folder_;
};

// Makes a fresh empty folder the current folder for its life: files that the code looks for in
// the current folder first (a prefix list in the build folder, say) come from the test alone.
class EmptyCurrentFolder {
 public:
  EmptyCurrentFolder() {
    std::unique_ptr<char, decltype(&std::free)> old(::getcwd(nullptr, 0), &std::free);
    if (old != nullptr) old_ = old.get();
    if (!folder_.folder().empty() && ::chdir(folder_.folder().c_str()) != 0) old_.clear();
  }
  EmptyCurrentFolder(const EmptyCurrentFolder&) = delete;
  EmptyCurrentFolder& operator=(const EmptyCurrentFolder&) = delete;
  ~EmptyCurrentFolder() {
    if (!old_.empty() && ::chdir(old_.c_str()) != 0) {
      // The old folder is gone; the test process ends soon.
    }
  }

 private:
  ScratchFolder folder_;
  std::string old_;
};

}  // namespace sl::testing
