// A run of the program ended by a signal while it writes: the output is left as it was before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace {

using sl::testing::ScratchFolder;

// Polls until the condition holds or a minute has passed (a loaded machine is slow).
template <typename Condition>
bool comes_true(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Starts the program in the folder, reading the pipe in.fifo and writing out.txt anew, with the
// signals it is sent at their defaults; its process id, or -1.
pid_t start_brantel(const ScratchFolder& folder) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "SLBIN=", 6) != 0 && std::strncmp(*e, "SLLIB=", 6) != 0 &&
        std::strncmp(*e, "SLTMP=", 6) != 0)
      env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = std::string(SL_BIN_DIR) + "/brantel";
  std::vector<std::string> args = {program, "in.fifo", "out.txt", "-N", "-SE-"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.folder().c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, none;
  sigfillset(&defaults);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return pid;
}

off_t size_of(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Each signal that ends the program, sent once the run has emptied the old output or made a new
// one and waits for more input: the old output is back, a new one is gone, and the program ends
// by that signal.
TEST(StoppedRun, ASignalLeavesTheOutputAsItWas) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    for (bool existing : {true, false}) {
      SCOPED_TRACE(std::string(strsignal(sig)) + (existing ? ", an old output" : ", no output"));
      ScratchFolder folder;
      const std::string out = folder.path("out.txt");
      if (existing) folder.write("out.txt", "Old text.\n");
      ASSERT_EQ(::mkfifo(folder.path("in.fifo").c_str(), 0600), 0);
      const pid_t pid = start_brantel(folder);
      ASSERT_NE(pid, -1);
      // Opened once the program reads it; the text stays open so the run waits for more.
      int fifo = -1;
      ASSERT_TRUE(comes_true([&] {
        fifo = ::open(folder.path("in.fifo").c_str(), O_WRONLY | O_NONBLOCK);
        return fifo >= 0;
      }));
      ASSERT_EQ(::write(fifo, "He came.\n", 9), 9);
      const bool writing = comes_true(
          [&] { return existing ? size_of(out) == 0 : sl::platform::exists(out.c_str()); });
      ::kill(pid, sig);
      int status = 0;
      ::waitpid(pid, &status, 0);
      ::close(fifo);
      ASSERT_TRUE(writing);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
      if (existing)
        EXPECT_EQ(ScratchFolder::read(out), "Old text.\n");
      else
        EXPECT_FALSE(sl::platform::exists(out.c_str()));
    }
  }
}

}  // namespace
