// Test helper: a dictionary built with the project's builder at test time.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace sl::testing {

// Builds `name` in the folder from entry lines with the builder's options; returns its path.
inline std::string build_dictionary(const ScratchFolder& dir, const std::string& name,
                                    const std::vector<std::string>& lines,
                                    const std::string& options) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  std::string in = dir.write(name + ".txt", text);
  std::string out = dir.path(name);
  std::string command = "'" + std::string(SL_TOOLS_DIR) + "/mkdic' " + options + " '" + in + "' '" +
                        out + "' 2>/dev/null";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
  return out;
}

}  // namespace sl::testing
