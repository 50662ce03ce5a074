// Test helper: runs checks in a child process, for checks that change the whole process (its
// user, its mounts), and reports their failures in the calling test.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tessaly::testing {

// Runs prepare and then checks in a child process; a failed check fails the calling test, told
// as "the checks WHAT failed". False when prepare failed there, so that nothing was checked.
inline bool checked_in_child(const std::string& what, const std::function<bool()>& prepare,
                             const std::function<void()>& checks) {
  constexpr int kNotPrepared = 77;
  std::fflush(stdout);
  pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "no child process for the checks " << what;
    return true;
  }
  if (pid == 0) {
    if (!prepare()) ::_exit(kNotPrepared);
    checks();
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNotPrepared) return false;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the checks " << what << " failed (see above); status " << status;
  return true;
}

}  // namespace tessaly::testing
