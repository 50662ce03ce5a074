// Test helper: captures what is written to a standard stream (by descriptor, so stdio and direct
// writes both land) into a temporary file, and hands it back as bytes.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

namespace sl::testing {

class StreamCapture {
 public:
  // stream is stdout or stderr.
  explicit StreamCapture(std::FILE* stream) : stream_(stream), fd_(::fileno(stream)) {
    std::fflush(stream_);
    saved_ = ::dup(fd_);
    file_ = std::tmpfile();
    if (file_ != nullptr) ::dup2(::fileno(file_), fd_);
  }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;
  ~StreamCapture() {
    restore();
    if (file_ != nullptr) std::fclose(file_);
  }

  // Stops capturing (once) and returns every byte written meanwhile.
  std::string text() {
    restore();
    std::string bytes;
    if (file_ == nullptr) return bytes;
    std::rewind(file_);
    for (int c; (c = std::getc(file_)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stream_);
    ::dup2(saved_, fd_);
    ::close(saved_);
    saved_ = -1;
  }

  std::FILE* stream_;
  int fd_;
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

}  // namespace sl::testing
