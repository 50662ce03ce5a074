// Runs of the program with a project named as the input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kernel_fixture.h"

namespace {

using sl::testing::OpenedKernel;
using sl::testing::ScratchFolder;

// A project that names an input and an output: an output named on the command line is written
// instead, on either side of the project.
TEST(ProjectRun, AnOutputNamedBesideTheProjectIsTheOutput) {
  ScratchFolder projects;
  OpenedKernel saver;
  ASSERT_TRUE(saver.opened()) << saver.messages;
  ASSERT_TRUE(saver->SetInName("in.txt"));
  ASSERT_TRUE(saver->SetOutName("outp.txt"));
  ASSERT_TRUE(sl::testing::save_runnable_project(saver, projects.path("p1.pro")));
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
  ASSERT_TRUE(saver.opened()) << saver.messages;
  ASSERT_TRUE(saver->SetInName("in.txt"));
  ASSERT_TRUE(saver->SetOutName("outp.txt"));
  ASSERT_TRUE(sl::testing::save_runnable_project(saver, projects.path("p1.pro")));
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

}  // namespace
