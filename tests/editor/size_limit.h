// Test helper: runs a write under a limit on file sizes, with SIGXFSZ ignored so that the write
// fails with EFBIG instead of ending the test; the limit and the signal are restored after.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace tessaly::testing {

// Runs write under the limit; returns what it returned and sets error to the errno it left.
inline bool under_size_limit(rlim_t bytes, const std::function<bool()>& write, int& error) {
  rlimit before{};
  EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit limit = before;
  limit.rlim_cur = bytes;
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  errno = 0;
  bool ok = write();
  error = errno;
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
  return ok;
}

}  // namespace tessaly::testing
