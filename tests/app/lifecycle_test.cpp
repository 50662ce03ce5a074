/*
 * Tests the start and end of a CEngine's life. Open registers the engine under handle 0, publishes
 * it as the kernel and the current word host, and resolves the program, dictionary and temporary
 * folders from SLBIN, SLLIB, SLTMP or the program path. Start-up needs a prefix list and lays out
 * the line table; Close undoes each of these steps. AppFolder and OpenedEngine prepare a folder
 * and open an engine with the given arguments, keeping the messages printed. The tests also cover
 * start-up failing at each early allocation and the return to the start folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/engine.h"
#include "app/handles.h"
#include "app_fixture.h"
#include "text/sl_misc.h"
#include "words/word_host.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::EnvVar;
using sl::testing::OpenedEngine;
using sl::testing::ScratchFolder;

TEST(LifeCycle, OpenRegistersAndPublishesCloseReleases) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  ASSERT_EQ(engine.handle(), 0);
  EXPECT_EQ(SLEngine(0), &*engine);
  EXPECT_EQ(sl_comm_engine(), &*engine);
  EXPECT_EQ(sl_comm_settings(), engine->GetSettings());
  EXPECT_EQ(current_word_host(), static_cast<WordHost*>(&*engine));
  EXPECT_EQ(engine->m_pOwner, &*engine);
  EXPECT_NE(engine->m_pListFile, nullptr);
  EXPECT_EQ(engine->m_pOutputFile, stdout);
  EXPECT_STREQ(engine->m_szProjectTitle, "Common");
  EXPECT_STREQ(engine->m_szProjectTitleRu, "\x8E\xA1\xE9\xA8\xA9");
  // Close gives up the handle, drops the dictionary system and the list file, and clears the
  // current word host.
  engine->Close();
  EXPECT_EQ(engine->m_hEngine, -1);
  EXPECT_EQ(SLEngine(0), nullptr);
  EXPECT_EQ(engine->GetDicSystem(), nullptr);
  EXPECT_EQ(engine->m_pListFile, nullptr);
  EXPECT_EQ(current_word_host(), nullptr);
}

TEST(LifeCycle, FoldersComeFromTheEnvironmentOrTheProgramPath) {
  ScratchFolder bin, lib, tmp;
  // Both folders hold a prefix list, so start-up succeeds whichever folder becomes the dictionary
  // folder.
  bin.write("prefde.pre", "ab\n");
  lib.write("prefde.pre", "ab\n");
  char cwd[512];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string start = std::string(cwd) + "/";
  std::string bin_no_slash = bin.folder().substr(0, bin.folder().size() - 1);
  struct Case {
    const char *slbin, *sllib, *sltmp;
    std::string program, dictionary, temp;
  };
  // SLBIN gets a trailing separator if it lacks one; an unset or empty SLLIB falls back to the
  // program folder; an unset or empty SLTMP falls back to the start folder.
  const Case cases[] = {
      {bin_no_slash.c_str(), nullptr, nullptr, bin.folder(), bin.folder(), start},
      {bin.folder().c_str(), lib.folder().c_str(), tmp.folder().c_str(), bin.folder(), lib.folder(),
       tmp.folder()},
      {bin.folder().c_str(), "", "", bin.folder(), bin.folder(), start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.dictionary + " " + c.temp);
    EnvVar b("SLBIN", c.slbin), l("SLLIB", c.sllib), t("SLTMP", c.sltmp);
    sl_data_init(2);
    CEngine e(0, nullptr);
    ASSERT_NE(e.Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(std::string(e.GetProgramDir()), c.program);
    EXPECT_EQ(std::string(e.GetDictionaryDir()), c.dictionary);
    EXPECT_EQ(std::string(e.GetTempDir()), c.temp);
    EXPECT_EQ(std::string(e.GetStartDir()), start);
    // The help file and the project file are named inside the program folder.
    EXPECT_EQ(std::string(e.GetHelpFile()), c.program + "zorvieng.hlp");
    EXPECT_EQ(std::string(e.GetProjectName()), c.program + "common.pro");
    e.Close();
    sl_data_free();
  }
}

TEST(LifeCycle, TheProgramFolderIsTheFolderOfTheProgramPath) {
  // With SLBIN unset, the program folder comes from the path given to SetDirectories.
  EnvVar b("SLBIN", nullptr);
  CEngine e(0, nullptr);
  struct Case {
    const char* path;
    std::string folder;
  };
  char cwd[512];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The folder runs up to and including the last '/' or '\'; a bare name or a null path gives the
  // current folder.
  const Case cases[] = {
      {"/opt/sl/bin/brantel", "/opt/sl/bin/"},
      {"C:\\SL\\BRANTEL.EXE", "C:\\SL\\"},
      {"./brantel", "./"},
      {"brantel", std::string(cwd) + "/"},
      {nullptr, std::string(cwd) + "/"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(e.SetDirectories(c.path), 1);
    EXPECT_EQ(std::string(e.GetProgramDir()), c.folder) << (c.path ? c.path : "(null)");
  }
}

TEST(LifeCycle, AFolderThatDoesNotFitIsRefusedWithAMessage) {
  AppFolder folder;
  std::string too_long = "/" + std::string(300, 'd');
  EnvVar l("SLLIB", too_long.c_str());
  // A 301-character SLLIB does not fit, so start-up is refused with a message that names the
  // variable.
  OpenedEngine engine(folder, {});
  EXPECT_FALSE(engine.opened());
  EXPECT_NE(engine.messages.find("Dictionary folder name too long (SLLIB)"), std::string::npos)
      << engine.messages;
}

TEST(LifeCycle, AMissingOrEmptyPrefixListStopsStartUpNamingIt) {
  sl::testing::EmptyCurrentFolder here;  // a prefix list in the current folder is read first
  // Three cases all stop start-up with a message naming the file: the file is missing, the file is
  // empty, or the file holds only a comment line.
  for (const char* content : {static_cast<const char*>(nullptr), "", "* only a comment\n"}) {
    AppFolder folder;
    if (content == nullptr)
      ::unlink(folder.path("prefde.pre").c_str());
    else
      folder.write("prefde.pre", content);
    OpenedEngine engine(folder, {});
    EXPECT_FALSE(engine.opened());
    EXPECT_NE(engine.messages.find("Prefix list " + folder.path("prefde.pre") + " not loaded"),
              std::string::npos)
        << engine.messages;
  }
}

TEST(LifeCycle, TheKernelLaysTheLineTableOutWithTheSizesInForce) {
  AppFolder folder;
  {
    OpenedEngine engine(folder, {});
    ASSERT_TRUE(engine.opened());
    // By default there are 20 lines of 3073 bytes in one block, so line i starts i * 3073 bytes
    // in, and the entry after the last line has a null text.
    EXPECT_EQ(engine->m_nMaxItems, 20);
    EXPECT_EQ(engine->m_nParagraphSize, 3073);
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(engine->m_pLineTable[i].text, engine->m_pLineTexts + i * 3073);
    EXPECT_EQ(engine->m_pLineTable[20].text, nullptr);
    EXPECT_STREQ(engine->m_pEndString, "\n");
  }
  // -LH:5 gives 5 lines and -LS:100 a size of 101, which is one more than the value given.
  OpenedEngine small(folder, {"-LH:5", "-LS:100"});
  ASSERT_TRUE(small.opened());
  EXPECT_EQ(small->m_nMaxItems, 5);
  EXPECT_EQ(small->m_nParagraphSize, 101);
  EXPECT_EQ(small->m_pLineTable[4].text, small->m_pLineTexts + 4 * 101);
  EXPECT_EQ(small->m_pLineTable[5].text, nullptr);
  // A line count of 0 in the settings makes ResetText fall back to 20 lines.
  small->GetSettings()->SetMaxItems(0);  // as a stray project could hold
  ASSERT_TRUE(small->ResetText());
  EXPECT_EQ(small->m_nMaxItems, 20);
}

TEST(LifeCycle, LabelTablesExistOnlyWhileLabelsAreUsed) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  ASSERT_NE(engine->m_LabelTables[0].records, nullptr);
  engine->GetSettings()->SetAuxCount(7);
  // With labels off, resetting table 0 frees its records and sets the label count in the settings
  // to 0.
  engine->SetAltMarks(0);
  EXPECT_EQ(engine->ResetAuxTable(0), 1);
  EXPECT_EQ(engine->m_LabelTables[0].records, nullptr);
  EXPECT_EQ(engine->GetSettings()->GetAuxCount(), 0u);
  engine->SetAltMarks(1);
  EXPECT_EQ(engine->ResetAuxTable(1), 1);
  EXPECT_NE(engine->LabelTable(1)->records, nullptr);
  // Table index 2 is refused: the reset returns 0 and no table is returned.
  EXPECT_EQ(engine->ResetAuxTable(2), 0);
  EXPECT_EQ(engine->LabelTable(2), nullptr);
  // FreeAuxTables frees the records of table 1 and sets its count to 0.
  engine->FreeAuxTables();
  EXPECT_EQ(engine->GetAuxTableCount(1), 0);
  EXPECT_EQ(engine->LabelTable(1)->records, nullptr);
}

TEST(LifeCycle, StartUpThatRunsOutOfMemoryAnywhereFailsCleanly) {
  AppFolder folder;
  // Each pass fails a later allocation in turn, from the 1st to the 40th. Whether Open fails or
  // succeeds and is then closed, no line table or dictionary system may be left behind.
  for (int nth = 1; nth <= 40; ++nth) {
    SCOPED_TRACE(nth);
    sl_data_init(2);
    {
      char arg0[] = "brantel";
      char* argv[] = {arg0, nullptr};
      CEngine e(1, argv);
      sl::testing::StreamCapture err(stderr);
      sl::set_failing_allocation(nth);
      std::int16_t handle = e.Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      sl::set_failing_allocation(0);
      // The captured text is read and thrown away, keeping failure messages out of the test
      // output.
      err.text();
      if (handle != -1) e.Close();
      EXPECT_EQ(e.m_pLineTable, nullptr);
      EXPECT_EQ(e.GetDicSystem(), nullptr);
    }
    sl_data_free();
  }
}

TEST(LifeCycle, TheStartFolderIsCurrentAgainAfterTheObjectGoes) {
  AppFolder folder;
  char before[512];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  {
    OpenedEngine engine(folder, {});
    // The folder changes inside the scope, and the start folder is current again once the engine
    // has gone.
    ASSERT_EQ(chdir(folder.dir().folder().c_str()), 0);
  }
  char after[512];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
}

}  // namespace
