// Test helper: runs checks as a user whom file permissions bind. Root passes every permission
// check, so as root the checks run in a child process as "nobody"; any other user runs them
// itself.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "editor/child_checks.h"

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

// Makes this process the bound user; false, the reason told on stderr, when it cannot.
inline bool become_bound_user() {
  BoundUser user = bound_user();
  if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
    std::perror("cannot become the bound user");
    return false;
  }
  return true;
}

// Runs the checks as the bound user; their failures fail the calling test.
inline void as_bound_user(const std::function<void()>& checks) {
  if (::geteuid() != 0) {
    checks();
    return;
  }
  std::string user = "as user " + std::to_string(bound_user().uid);
  if (!checked_in_child(user, become_bound_user, checks)) ADD_FAILURE() << "cannot run " << user;
}

}  // namespace tessaly::testing
