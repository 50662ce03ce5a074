// Runs of the program with a project named as the input.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/dicsets.h"
#include "kernel_fixture.h"

namespace {

using sl::testing::OpenedKernel;
using sl::testing::ScratchFolder;

// Saves the saver's settings as a runnable project at path that reads in.txt and writes outp.txt.
::testing::AssertionResult save_in_out_project(OpenedKernel& saver, const std::string& path) {
  if (!saver.opened()) return ::testing::AssertionFailure() << saver.messages;
  if (!saver->SetInName("in.txt") || !saver->SetOutName("outp.txt"))
    return ::testing::AssertionFailure() << "input or output name not set";
  return sl::testing::save_runnable_project(saver, path);
}

// A project that names an input and an output: an output named on the command line is written
// instead, on either side of the project.
TEST(ProjectRun, AnOutputNamedBesideTheProjectIsTheOutput) {
  ScratchFolder projects;
  OpenedKernel saver;
  ASSERT_TRUE(save_in_out_project(saver, projects.path("p1.pro")));
  projects.write("in.txt", "He came.\n");
  for (const char* args : {"-O:x.txt p1.pro", "p1.pro -O:x.txt"}) {
    sl::testing::run_brantel(projects, args);
    EXPECT_NE(ScratchFolder::read(projects.path("x.txt")).find("He came."), std::string::npos)
        << args;
    EXPECT_EQ(ScratchFolder::read(projects.path("outp.txt")), "") << args;
    for (const char* written : {"x.txt", "outp.txt"}) std::remove(projects.path(written).c_str());
  }
}

// A command line refused before its project is read writes no help into a file the project
// names, however the project is named.
TEST(ProjectRun, ARefusalIsNotWrittenIntoTheProjectsInput) {
  ScratchFolder projects;
  OpenedKernel saver;
  ASSERT_TRUE(saver->SetInName("in.txt"));
  ASSERT_TRUE(sl::testing::save_runnable_project(saver, projects.path("p1.pro")));
  projects.write("in.txt", "He came.\n");
  projects.write("opts", "-G-\np1.pro\n");
  for (const char* args :
       {"-LB:3x p1.pro", "-LB:3x -I p1.pro", "-LB:3x -I:p1.pro", "-LB:3x @opts"}) {
    sl::testing::run_brantel(projects, args, "in.txt");
    EXPECT_EQ(ScratchFolder::read(projects.path("in.txt")), "He came.\n") << args;
    projects.write("in.txt", "He came.\n");
  }
}

// The project's settings replace the switches before it and yield to those after it; a last line
// given before it is no exception.
TEST(ProjectRun, ALastLineBeforeTheProjectGivesWayToIt) {
  ScratchFolder projects;
  OpenedKernel saver({"-SE-", "-N"});
  ASSERT_TRUE(save_in_out_project(saver, projects.path("p1.pro")));
  projects.write("in.txt", "He came.\nShe went.\nThey ran.\n");
  const struct {
    const char* args;
    const char* written;
  } cases[] = {
      {"p1.pro", "He came.\nShe went.\nThey ran.\n"},
      {"-LE:2 p1.pro", "He came.\nShe went.\nThey ran.\n"},
      {"-LB:2 p1.pro", "He came.\nShe went.\nThey ran.\n"},
      {"p1.pro -LE:2", "He came.\nShe went.\n"},
  };
  for (const auto& c : cases) {
    sl::testing::run_brantel(projects, c.args);
    EXPECT_EQ(ScratchFolder::read(projects.path("outp.txt")), c.written) << c.args;
    std::remove(projects.path("outp.txt").c_str());
  }
}

// -LE:1 and -CE:1 store 0, as "no last line" and "all of the last line" are; the project keeps
// which was given.
TEST(ProjectRun, ALastLineOrCharacterOfOneTravelsInTheProject) {
  ScratchFolder projects;
  projects.write("in.txt", "He came.\nShe went.\nThey ran.\n");
  const struct {
    std::vector<std::string> args;
    const char* written;
  } cases[] = {
      {{"-SE-", "-N", "-LE:1"}, "He came.\n"},
      {{"-SE-", "-N", "-LE:2", "-CE:1"}, "He came.\n\n"},
      {{"-SE-", "-N", "-LE:2", "-CE:2"}, "He came.\nS\n"},
  };
  for (const auto& c : cases) {
    OpenedKernel saver(c.args);
    ASSERT_TRUE(save_in_out_project(saver, projects.path("p1.pro")));
    sl::testing::run_brantel(projects, "p1.pro");
    EXPECT_EQ(ScratchFolder::read(projects.path("outp.txt")), c.written) << c.args[2];
    std::remove(projects.path("outp.txt").c_str());
  }
}

// The counters and times of the program that saved the project are not the run's.
TEST(ProjectRun, TheStatisticsCountTheRunAlone) {
  ScratchFolder projects;
  projects.write("in.txt", "He came.\n");
  OpenedKernel saver({"-N"});
  const auto saved_at = static_cast<std::uint32_t>(std::time(nullptr)) - 313;
  saver->SetLineCount(40);
  saver->SetWordCount(300);
  saver->SetResetTime(saved_at);
  saver->SetSentenceStart(saved_at);
  saver->SetSentenceTime(313.0);
  ASSERT_TRUE(save_in_out_project(saver, projects.path("p1.pro")));
  sl::testing::run_brantel(projects, "p1.pro");
  const std::string written = ScratchFolder::read(projects.path("outp.txt"));
  EXPECT_NE(written.find("Lines: 1 Chars: 9 Words: 2 "), std::string::npos) << written;
  EXPECT_NE(written.find("Time 0:00:"), std::string::npos) << written;
}

// A project that names no dictionary runs with the base dictionaries, as a command line without
// -C does; one saved from a list set by place keeps the names of that list.
TEST(ProjectRun, AProjectRunsWithTheDictionariesItNamesOrTheBaseOnes) {
  ScratchFolder projects;
  projects.write("in.txt", "They purchase paper.\n");
  auto run = [&](const char* project) {
    sl::testing::run_brantel(projects, project, projects.path("err.txt"));
    EXPECT_EQ(ScratchFolder::read(projects.path("outp.txt")), "They buy paper.\n")
        << project << ": " << ScratchFolder::read(projects.path("err.txt"));
    std::remove(projects.path("outp.txt").c_str());
  };
  // Each saver's folder holds the dictionaries its project names while the project runs.
  {
    OpenedKernel saver({"-SE-", "-N"});
    ASSERT_TRUE(save_in_out_project(saver, projects.path("bare.pro")));
    std::string bytes = ScratchFolder::read(projects.path("bare.pro"));
    const std::size_t list = bytes.find("\n-C");
    ASSERT_NE(list, std::string::npos);
    for (std::size_t i = list; i < bytes.size() && bytes[i] != 0; ++i) bytes[i] = 0;
    projects.write("bare.pro", bytes);
    run("bare.pro");
    // A place set before it is a place of the base pair's list, as at start-up.
    run("-C2DEEN basedeen.dic:1 -N bare.pro");
  }
  {
    OpenedKernel saver({"-SE-", "-N", "-C2DEEN", "basedeen.dic:1"});
    ASSERT_TRUE(save_in_out_project(saver, projects.path("placed.pro")));
    const std::string bytes = ScratchFolder::read(projects.path("placed.pro"));
    // The base pair fills places 0 and 1, and place 2 holds the named dictionary.
    const std::size_t list = bytes.find("\n-CDEEN ");
    ASSERT_NE(list, std::string::npos);
    const std::string line = bytes.substr(list + 1, bytes.find_first_of("\n", list + 1) - list - 1);
    EXPECT_NE(line.find(";basedeen.dic:1"), std::string::npos) << line;
    run("placed.pro");
  }
}

// The dictionaries a project names replace a list set by place before it: no place of the base
// pair is filled in beside them.
TEST(ProjectRun, APlaceBeforeTheProjectLeavesNoBasePlaceInItsList) {
  ScratchFolder projects;
  OpenedKernel saver({"-SE-", "-N", "-CDEEN", "basedeen.dic"});
  ASSERT_TRUE(save_in_out_project(saver, projects.path("one.pro")));
  auto places = [](OpenedKernel& kernel) {
    std::string named;
    for (int i = 0; sl::g_dic_list_cursor != nullptr && i < sl::kDicListUsed; ++i) {
      const char* path = sl::g_dic_list_cursor[i].path;
      named += std::to_string(i) + "=" + (path != nullptr ? path : "") + " ";
    }
    return named;
  };
  std::string alone;
  {
    OpenedKernel kernel({"-N", projects.path("one.pro")});
    ASSERT_TRUE(kernel.opened()) << kernel.messages;
    alone = places(kernel);
  }
  OpenedKernel kernel({"-C2DEEN", "basedeen.dic:1", "-N", projects.path("one.pro")});
  ASSERT_TRUE(kernel.opened()) << kernel.messages;
  EXPECT_EQ(places(kernel), alone);
}

}  // namespace
