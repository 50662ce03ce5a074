// Test helper: runs checks as a user whom file permissions bind. Root passes every permission
// check, so as root the checks run in a child process as "nobody"; any other user runs them
// itself.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tessaly::testing {

struct BoundUser {
  uid_t uid;
  gid_t gid;
};

// nobody for root, else the user running the test.
inline BoundUser bound_user() {
  if (::geteuid() != 0) return {::geteuid(), ::getegid()};
  const passwd* pw = ::getpwnam("nobody");
  return pw != nullptr ? BoundUser{pw->pw_uid, pw->pw_gid} : BoundUser{65534, 65534};
}

// Gives a file or folder to the bound user, so the checks may work there.
inline void give_to_bound_user(const std::string& path) {
  BoundUser user = bound_user();
  ASSERT_EQ(::chown(path.c_str(), user.uid, user.gid), 0) << path;
}

// Runs the checks as the bound user; their failures fail the calling test.
inline void as_bound_user(const std::function<void()>& checks) {
  if (::geteuid() != 0) {
    checks();
    return;
  }
  BoundUser user = bound_user();
  std::fflush(stdout);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
      std::perror("cannot become the bound user");
      ::_exit(2);
    }
    checks();
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the checks as user " << user.uid << " failed (see above); status " << status;
}

}  // namespace tessaly::testing
