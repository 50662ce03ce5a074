// Test helper: standard input fed from a pipe that holds given bytes and then ends, so code that
// reads the console can be driven without a terminal. Restores the real standard input.
#pragma once

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace sl::testing {

class StdinFeed {
 public:
  // The bytes must fit in a pipe's buffer (a few kilobytes is safe).
  explicit StdinFeed(std::string_view bytes) {
    saved_ = ::dup(STDIN_FILENO);
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(fds[1], bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
    __fpurge(stdin);
    ::dup2(fds[0], STDIN_FILENO);
    ::close(fds[0]);
    std::clearerr(stdin);
  }
  StdinFeed(const StdinFeed&) = delete;
  StdinFeed& operator=(const StdinFeed&) = delete;
  ~StdinFeed() {
    __fpurge(stdin);
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
    std::clearerr(stdin);
  }

  // Everything still unread on standard input.
  static std::string rest() {
    std::string left;
    for (int c; (c = std::getc(stdin)) != EOF;) left += static_cast<char>(c);
    return left;
  }

 private:
  int saved_ = -1;
};

}  // namespace sl::testing
