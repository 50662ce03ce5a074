// Kernel open and close: the buffers it lays out, and a failure at any allocation of start-up
// leaving nothing behind once the kernel is closed.
#include <gtest/gtest.h>

#include "driver/kernel_fixture.h"
#include "text/sl_misc.h"

namespace {

void expect_closed(CKernel& k) {
  EXPECT_EQ(k.m_pSentenceText, nullptr);
  EXPECT_EQ(k.m_pOutputSentence, nullptr);
  EXPECT_EQ(k.m_pLineBuffer, nullptr);
  EXPECT_EQ(k.m_pSavedPrefix, nullptr);
  EXPECT_EQ(k.m_pEndString, nullptr);
  EXPECT_EQ(k.m_pLinePrefix, nullptr);
  EXPECT_EQ(k.m_pRestBuffer, nullptr);
  EXPECT_EQ(k.m_pLineTable, nullptr);
  EXPECT_EQ(k.m_pLineTexts, nullptr);
  EXPECT_EQ(k.m_pFindBuffer[0], nullptr);
  EXPECT_EQ(k.m_pFindBuffer[1], nullptr);
}

TEST(KernelOpen, DefaultLineTable) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened()) << kernel.messages;
  EXPECT_EQ(kernel->m_nMaxItems, 20);
  EXPECT_EQ(kernel->m_nParagraphSize, 3073);
  EXPECT_EQ(kernel->m_pLineTable[20].text, nullptr);
  EXPECT_EQ(kernel->m_pLineTable[19].text, kernel->m_pLineTexts + 19 * 3073);
  EXPECT_STREQ(kernel->m_pEndString, "\n");
}

TEST(KernelOpen, LineTableFollowsTheCommandLine) {
  sl::testing::OpenedKernel kernel({"-LH:5", "-LS:100"});
  ASSERT_TRUE(kernel.opened()) << kernel.messages;
  EXPECT_EQ(kernel->m_nMaxItems, 5);
  EXPECT_EQ(kernel->m_nParagraphSize, 101);
  // Lines longer than an entry go on as the next line; nothing is lost.
  std::string line(250, 'x');
  for (int i = 40; i < 250; i += 41) line[i] = ' ';
  EXPECT_EQ(kernel.translate({line + "."}), line + ".\n");
}

// A project saved by a program of another host kind, named on the command line either way,
// leaves the stand-alone translator with everything it needs to translate.
TEST(KernelOpen, AProjectOfAnotherHostKindStillTranslates) {
  sl::testing::ScratchFolder projects;
  const std::string path = projects.path("hk0.pro");
  {
    sl::testing::OpenedKernel saver;
    ASSERT_TRUE(saver.opened()) << saver.messages;
    for (std::int16_t kind : {0, 1, 3, -1}) {
      saver->SetHostKind(kind);
      ASSERT_EQ(saver->SaveProject(0, 0, path.c_str()), 0);
      for (const std::string& named : {path, "-I:" + path}) {
        SCOPED_TRACE(named + " host kind " + std::to_string(kind));
        sl::testing::OpenedKernel kernel({named});
        ASSERT_TRUE(kernel.opened()) << kernel.messages;
        EXPECT_EQ(kernel->GetHostKind(), 2);
        EXPECT_NE(kernel->m_pListFile, nullptr);
        EXPECT_EQ(kernel.translate({"Hello there."}), "Hello there.\n");
      }
    }
  }
}

TEST(KernelOpen, CloseAfterAFailureAtAnyAllocation) {
  bool opened = false;
  for (long n = 1; n < 2000 && !opened; ++n) {
    sl::set_failing_allocation(n);
    sl::testing::OpenedKernel kernel;
    sl::set_failing_allocation(0);
    opened = kernel.opened();
    kernel->CloseKernel();
    expect_closed(*kernel);
    kernel->CloseKernel();  // a second close finds nothing to free
  }
  EXPECT_TRUE(opened);
}

}  // namespace
