// The composed engine: one engine while the kernel is open, reopened cleanly, gone after close.
#include "driver/deen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "driver/kernel_fixture.h"

namespace {

TEST(ComposedEngine, LivesWithTheKernel) {
  {
    sl::testing::OpenedKernel kernel;
    ASSERT_TRUE(kernel.opened()) << kernel.messages;
    ASSERT_NE(g_pDeEnEngine, nullptr);
    EXPECT_EQ(g_pDeEnEngine->IsOpen(), 1);
    CDeEnEngine* engine = g_pDeEnEngine;
    // Opening an open engine closes and reopens its three stages.
    EXPECT_EQ(engine->OpenEngine(&*kernel), 1);
    EXPECT_EQ(engine->IsOpen(), 1);
    engine->CloseEngine();
    EXPECT_EQ(engine->IsOpen(), 0);
    EXPECT_EQ(engine->OpenEngine(&*kernel), 1);
    EXPECT_EQ(engine->_GetParadigm(0, 0, "", 0, 0, nullptr), -1);
    EXPECT_EQ(kernel->GetParadigm(0, 0, "", 0, 0, nullptr), -1);
    kernel->CloseKernel();
    EXPECT_EQ(g_pDeEnEngine, nullptr);
  }
  EXPECT_EQ(g_pDeEnEngine, nullptr);
}

TEST(ComposedEngine, NoPrefixListNoEngine) {
  sl::testing::EmptyCurrentFolder here;  // a prefix list in the current folder is read first
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened());
  kernel->CloseKernel();
  std::remove(kernel.folder().path("prefde.pre").c_str());
  sl::testing::StreamCapture err(stderr);
  EXPECT_EQ(kernel->OpenKernel(), 0);
  EXPECT_NE(err.text().find("prefde.pre not loaded"), std::string::npos);
  kernel->CloseKernel();
  EXPECT_EQ(g_pDeEnEngine, nullptr);
}

}  // namespace
