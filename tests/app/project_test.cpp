/*
 * Exercise the project file round trip through the engine. A project saved by one OpenedEngine is
 * loaded by another, either with LoadProject or by naming the file on the command line, and the
 * settings are compared byte by byte or through their getters. Broken, hand-edited, moved and
 * copied files check which codes come back (0, 195, 202, 205) and which settings a load keeps,
 * sets or takes over. A Python script reads a saved file on its own, and the path helpers are
 * checked for how they build upper-case project, log and dictionary names.
 */
#include "app/project.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/dicsets.h"
#include "app/engine.h"
#include "app_fixture.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;
using sl::testing::ScratchFolder;

// Offsets (settings fields) that a load does not restore as saved: those it sets, and the
// statistics of the running program.
bool changed_by_load(std::size_t i) {
  // A byte i falls in a stretch when off <= i < off + width; 3931 and 4191 hold the two log names,
  // and 5578 is where the line count starts.
  auto in = [&](std::size_t off, std::size_t width) { return i >= off && i < off + width; };
  return in(204, 2) || in(274, 4) || in(3931, 260) || in(4191, 260) || in(5578, 52);
}

// Writes v little-endian, low byte first: 0x0251 at 82 puts 0x51 in byte 82 and 0x02 in byte 83,
// the '<H' version word the Python reader checks at 82.
void put_u16(std::string& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}

// Spare word 5 is saved as 7 yet reads back 0, so the load clears it. The width 99 reaches an
// engine started without switches, and the log names are rebuilt from setup.pro as SETUP.UNW and
// SETUP.UNG.
TEST(ProjectFile, SaveThenLoadRestoresTheSettings) {
  AppFolder folder;
  std::string path = folder.path("setup.pro");
  std::string saved;
  {
    OpenedEngine a(folder,
                   {"-R:99", "-SL", "med", "-$.42", "-J:" + folder.path("USER.DIC"), "-FO:koi8"});
    ASSERT_TRUE(a.opened()) << a.messages;
    a->SetProjectName(path.c_str());
    a->GetSettings()->SetSpareWord5(7);
    ASSERT_EQ(a->SaveProject(1, 0x12345678, path.c_str()), 0);
    saved.assign(reinterpret_cast<const char*>(a->GetSettings()->bytes), sl::kSettingsSize);
  }
  OpenedEngine b(folder, {});
  ASSERT_TRUE(b.opened());
  ASSERT_EQ(b->LoadProject(path.c_str()), 0);
  const unsigned char* got = b->GetSettings()->bytes;
  for (std::size_t i = 0; i < sl::kSettingsSize; ++i) {
    if (changed_by_load(i)) continue;
    ASSERT_EQ(got[i], static_cast<unsigned char>(saved[i])) << "settings byte " << i;
  }
  EXPECT_EQ(b->GetSettings()->GetSpareWord5(), 0);
  EXPECT_EQ(b->GetLineWidth(), 99);
  EXPECT_STREQ(b->GetLog1Name(), folder.path("SETUP.UNW").c_str());
  EXPECT_STREQ(b->GetLog2Name(), folder.path("SETUP.UNG").c_str());
}

// Giving the .pro path as the only argument loads it during start-up, so the width 77 and the list
// x.dic (kind 2) then y.dic arrive without any switch.
TEST(ProjectFile, NamingAProjectAsInputLoadsIt) {
  AppFolder folder;
  std::string path = folder.path("run.pro");
  {
    OpenedEngine a(folder, {"-R:77", "-CDEEN", "x.dic:2;y.dic"});
    ASSERT_TRUE(a.opened());
    a->SetProjectName(path.c_str());
    ASSERT_EQ(a->SaveProject(0, 0, path.c_str()), 0);
  }
  OpenedEngine b(folder, {path});
  ASSERT_TRUE(b.opened()) << b.messages;
  EXPECT_EQ(b->GetLineWidth(), 77);
  EXPECT_STREQ(b->GetProjectName(), path.c_str());
  sl::DicListEntry* list = sl::g_dic_lists[0];
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list[0].path, "x.dic");
  EXPECT_EQ(list[0].kind, 2);
  EXPECT_STREQ(list[1].path, "y.dic");
  // Said once, though the project's list is loaded with the project and again at start-up.
  const std::string said = "Dictionary " + folder.path("x.dic") + " Not Loaded";
  // Searching again from first + 1 must find no second copy of the message.
  const std::size_t first = b.messages.find(said);
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(b.messages.find(said, first + 1), std::string::npos) << b.messages;
}

// Each broken file must return its code, set m_nProjectError to it and leave the width at the 55
// set by -R:55.
TEST(ProjectFile, BrokenFilesGiveTheirCodesAndLeaveTheSettings) {
  AppFolder folder;
  std::string good;
  {
    OpenedEngine a(folder, {});
    ASSERT_TRUE(a.opened());
    ASSERT_EQ(a->SaveProject(0, 0, folder.path("good.pro").c_str()), 0);
    good = ScratchFolder::read(folder.path("good.pro"));
  }
  std::string version = good;
  put_u16(version, 82, 0x0251);
  std::string magic = good;
  magic[3] = 'x';
  struct Case {
    const char* name;
    std::string bytes;
    std::int16_t code;
  };
  // shortbody keeps the header and the 8-byte start of the body but stops one byte short of the
  // 6271-byte settings block, so reading the block comes up short and gives 202.
  const Case cases[] = {
      {"version.pro", version, 205},
      {"magic.pro", magic, 202},
      {"header.pro", good.substr(0, 176), 202},
      {"shortheader.pro", good.substr(0, 100), 202},
      {"shortbody.pro", good.substr(0, 176 + 8 + 6270), 202},
      {"empty.pro", "", 202},
  };
  OpenedEngine b(folder, {"-R:55"});
  ASSERT_TRUE(b.opened());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder.write(c.name, c.bytes);
    EXPECT_EQ(b->LoadProject(path.c_str()), c.code);
    EXPECT_EQ(b->m_nProjectError, c.code);
    EXPECT_EQ(b->GetLineWidth(), 55);
  }
  // A missing file gives 195, while OpenProject on a name that is not a project returns 0.
  EXPECT_EQ(b->LoadProject(folder.path("missing.pro").c_str()), 195);
  EXPECT_EQ(b->OpenProject(folder.path("notaproject.txt").c_str()), 0);
}

// A file on the command line that fails to load makes start-up fail with a "Project ... not
// loaded" message, not with a bad-argument report.
TEST(ProjectFile, AFailedProjectOnTheCommandLineStopsStartUp) {
  AppFolder folder;
  std::string path = folder.write("bad.pro", "not a project at all");
  OpenedEngine b(folder, {path});
  EXPECT_FALSE(b.opened());
  EXPECT_NE(b.messages.find("Project " + path + " not loaded"), std::string::npos) << b.messages;
  EXPECT_EQ(b.messages.find("Bad argument"), std::string::npos);
}

// A project brings values without the switches that check them: one out of the range its switch
// takes, or a dictionary list that does not read whole, stops start-up as the switch would.
TEST(ProjectFile, AProjectHoldingAValueNoSwitchWouldSetStopsStartUp) {
  AppFolder folder;
  using Block = sl::SettingsBlock;
  struct Case {
    const char* name;
    std::function<void(Block&)> set;
    const char* said;
  };
  // Each message gives the value in its switch's own terms, which can differ by one from the
  // stored number: a stored paragraph size of 40 reads as -LS:39, and a stored skip of -6 reads as
  // -LB:-5.
  const Case cases[] = {
      {"size.pro", [](Block& s) { s.put_i16(Block::kParagraphSizeOffset, 40); },
       "-LS:39, out of range"},
      {"items.pro", [](Block& s) { s.put_i16(Block::kMaxItemsOffset, 200); },
       "-LH:200, out of range"},
      {"width.pro", [](Block& s) { s.put_i16(Block::kLineWidthOffset, 0); }, "-R:0, out of range"},
      // Lines, characters and offsets that read as none; "none" itself is stored as 0 or -1.
      {"last.pro", [](Block& s) { s.SetLastLine(-1); }, "-LE:0, out of range"},
      {"skip.pro", [](Block& s) { s.SetSkipLines(-6); }, "-LB:-5, out of range"},
      {"char.pro", [](Block& s) { s.SetFirstChar(-1); }, "-CB:0, out of range"},
      {"start.pro", [](Block& s) { s.SetStartOffset(-5); }, "-P:-5, out of range"},
      {"end.pro", [](Block& s) { s.SetEndOffset(-5); }, "-PE:-5, out of range"},
      // A charge as no switch sets it.
      {"abc.pro", [](Block& s) { s.SetChargeText("abc"); }, "-$abc, not a decimal number"},
      {"price.pro", [](Block& s) { s.SetChargePerWord(7.5f); },
       "-$.10 with another price per word"},
  };
  // Each case saves a project from an engine with one value changed directly in the block, then
  // starts a fresh engine with that file as its argument and expects start-up to fail naming that
  // value.
  for (const Case& c : cases) {
    const std::string path = folder.path(c.name);
    {
      OpenedEngine a(folder, {});
      ASSERT_TRUE(a.opened());
      c.set(*a->GetSettings());
      ASSERT_EQ(a->SaveProject(0, 0, path.c_str()), 0);
    }
    OpenedEngine b(folder, {path});
    EXPECT_FALSE(b.opened()) << c.name;
    EXPECT_NE(b.messages.find("Project " + path + " not loaded: it holds " + c.said),
              std::string::npos)
        << b.messages;
  }
  const std::string list = folder.path("list.pro");
  {
    OpenedEngine a(folder, {"-CDEEN", "x.dic:2;y.dic"});
    ASSERT_TRUE(a.opened());
    ASSERT_EQ(a->SaveProject(0, 0, list.c_str()), 0);
  }
  std::ifstream in(list, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::size_t at = bytes.find("x.dic:2");
  ASSERT_NE(at, std::string::npos);
  // "x.dic:2" starts at at, so at + 6 is the priority digit 2; replacing it with 'x' leaves a
  // priority that does not read.
  bytes[at + 6] = 'x';  // a priority read half
  folder.write("list.pro", bytes);
  OpenedEngine b(folder, {list});
  EXPECT_FALSE(b.opened());
  EXPECT_NE(b.messages.find("Project " + list + " not loaded (error 202)"), std::string::npos)
      << b.messages;
  // Ten names fill the list; an eleventh would be dropped unseen.
  const std::string ten = folder.path("ten.pro");
  {
    OpenedEngine a(folder,
                   {"-CDEEN", "a.dic;b.dic;c.dic;d.dic;e.dic;f.dic;g.dic;h.dic;i.dic;jk.dic"});
    ASSERT_TRUE(a.opened());
    ASSERT_EQ(a->SaveProject(0, 0, ten.c_str()), 0);
  }
  {
    OpenedEngine whole(folder, {ten});
    EXPECT_TRUE(whole.opened()) << whole.messages;
    // Entry 9 is the tenth, so the last of the ten names still arrives.
    EXPECT_STREQ(sl::g_dic_list_cursor[9].path, "jk.dic");
  }
  in.open(ten, std::ios::binary);
  bytes.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // find("jk.dic") + 1 is the 'k'.
  bytes[bytes.find("jk.dic") + 1] = ';';  // "j;.dic": eleven names
  folder.write("ten.pro", bytes);
  OpenedEngine eleven(folder, {ten});
  EXPECT_FALSE(eleven.opened());
  EXPECT_NE(eleven.messages.find("Project " + ten + " not loaded (error 202)"), std::string::npos)
      << eleven.messages;
}

// What start-up set for the running program (its arguments, run-state words and the folders it
// found) stays; the project's own settings come in.
TEST(ProjectFile, ALoadKeepsWhatStartUpSetForTheRunningProgram) {
  AppFolder folder;
  std::string path = folder.path("other.pro");
  {
    // Engine a sets start-up words, folders and statistics to values a fresh engine would not
    // have. After b loads the file, each must equal b's own start-up value or 0, while the width
    // 66 still comes from the project.
    OpenedEngine a(folder, {"-R:66"});
    ASSERT_TRUE(a.opened());
    sl::SettingsBlock* s = a->GetSettings();
    s->SetHostKind(0);
    s->SetStartArg1(7);
    s->SetRunState(3);
    s->SetSpareWord8(1);
    s->SetStartArg4(5);
    s->SetStartArg13(9);
    s->SetSpareWord11(4);
    s->SetProgramDir("/elsewhere/bin");
    s->SetHelpFile("/elsewhere/bin/zorvi.hlp");
    s->SetStartDir("/elsewhere");
    s->SetTempDir("/elsewhere/tmp");
    s->SetLineCount(40);
    s->SetWordCount(300);
    s->SetResetTime(1000);
    s->SetSentenceStart(1000);
    s->SetSentenceTime(313.0);
    ASSERT_EQ(a->SaveProject(0, 0, path.c_str()), 0);
  }
  OpenedEngine b(folder, {});
  ASSERT_TRUE(b.opened());
  const sl::SettingsBlock before = *b->GetSettings();
  ASSERT_EQ(b->LoadProject(path.c_str()), 0);
  const sl::SettingsBlock& after = *b->GetSettings();
  EXPECT_EQ(after.GetHostKind(), 2);
  EXPECT_EQ(after.GetStartArg1(), 0);
  EXPECT_EQ(after.GetRunState(), before.GetRunState());
  EXPECT_EQ(after.GetSpareWord8(), 0);
  EXPECT_EQ(after.GetStartArg4(), 0);
  EXPECT_EQ(after.GetStartArg13(), 0);
  EXPECT_EQ(after.GetSpareWord11(), 0);
  EXPECT_STREQ(after.GetProgramDir(), before.GetProgramDir());
  EXPECT_STREQ(after.GetHelpFile(), before.GetHelpFile());
  EXPECT_STREQ(after.GetStartDir(), before.GetStartDir());
  EXPECT_STREQ(after.GetTempDir(), before.GetTempDir());
  // Compared as one raw range from the line count up to the first show-stat field, so every byte
  // of the statistics must stay as b had it, not only the ones set above.
  EXPECT_EQ(std::memcmp(after.bytes + sl::SettingsBlock::kLineCountOffset,
                        before.bytes + sl::SettingsBlock::kLineCountOffset,
                        sl::SettingsBlock::kShowStat1Offset - sl::SettingsBlock::kLineCountOffset),
            0)
      << "the statistics are the running program's";
  EXPECT_EQ(after.GetLineWidth(), 66);
}

// Saved under a name with no dot. Loading it takes the title from the header (the saved "Common"
// replaces "Other") but leaves the width at b's 60, so the settings are not applied.
TEST(ProjectFile, ANameWithoutADotReadsOnlyTheHeader) {
  AppFolder folder;
  {
    OpenedEngine a(folder, {});
    ASSERT_EQ(a->SaveProject(0, 0, folder.path("nodot").c_str()), 0);
  }
  OpenedEngine b(folder, {"-R:60"});
  std::strcpy(b->m_szProjectTitle, "Other");
  EXPECT_EQ(b->LoadProject(folder.path("nodot").c_str()), 0);
  EXPECT_STREQ(b->m_szProjectTitle, "Common");
  EXPECT_EQ(b->GetLineWidth(), 60);
}

TEST(ProjectFile, AHeaderChangedByHandStillLoads) {
  AppFolder folder;
  {
    OpenedEngine a(folder, {"-R:66"});
    ASSERT_EQ(a->SaveProject(0, 0, folder.path("hand.pro").c_str()), 0);
    EXPECT_TRUE(CEngine::CheckProjectChecksum(a->m_ProjectHeader));
  }
  std::string bytes = ScratchFolder::read(folder.path("hand.pro"));
  // The title starts at 20, so byte 21 turns "Common" into "CXmmon". The header's 16-bit sum over
  // bytes 0 to 169 no longer matches, yet LoadProject still returns 0 and applies the width 66.
  bytes[21] = 'X';  // inside the title
  folder.write("hand.pro", bytes);
  OpenedEngine b(folder, {});
  EXPECT_EQ(b->LoadProject(folder.path("hand.pro").c_str()), 0);
  EXPECT_EQ(b->GetLineWidth(), 66);
  EXPECT_FALSE(CEngine::CheckProjectChecksum(b->m_ProjectHeader));
  EXPECT_STREQ(b->m_szProjectTitle, "CXmmon");
}

// The project saved elsewhere names its user dictionary and aux file in that folder. Once the file
// is copied into the program folder and loaded, both names point into the program folder, and the
// program folder is this engine's own.
TEST(ProjectFile, AProjectMovedToAnotherFolderTakesTheProgramFolder) {
  AppFolder folder;
  ScratchFolder elsewhere;
  std::string old_path = elsewhere.path("moved.pro");
  {
    OpenedEngine a(folder, {"-J:" + elsewhere.path("MOVED.DIC")});
    a->SetProjectName(old_path.c_str());
    a->GetSettings()->SetAuxFileName(elsewhere.path("aux.txt").c_str());
    ASSERT_EQ(a->SaveProject(0, 0, old_path.c_str()), 0);
  }
  std::string new_path = folder.write("moved.pro", ScratchFolder::read(old_path));
  OpenedEngine b(folder, {new_path});
  ASSERT_TRUE(b.opened()) << b.messages;
  EXPECT_STREQ(b->GetProjectName(), new_path.c_str());
  EXPECT_STREQ(b->GetSettings()->GetUserDicName(), folder.path("MOVED.DIC").c_str());
  EXPECT_STREQ(b->GetSettings()->GetAuxFileName(), folder.path("aux.txt").c_str());
  EXPECT_STREQ(b->GetProgramDir(), folder.dir().folder().c_str());
}

// A project file copied under another name holds the old project name, which the load takes
// over; the names derived from the project still follow the file that was read.
TEST(ProjectFile, ACopiedProjectNamesItsLogsAndUserDictionaryAfterTheFileRead) {
  AppFolder folder;
  {
    OpenedEngine a(folder, {});
    a->SetProjectName(folder.path("orig.pro").c_str());
    ASSERT_EQ(a->SaveProject(0, 0, folder.path("orig.pro").c_str()), 0);
  }
  folder.write("copy.pro", ScratchFolder::read(folder.path("orig.pro")));
  OpenedEngine b(folder, {});
  b->SetProjectName(folder.path("copy.pro").c_str());
  ASSERT_EQ(b->LoadProject(b->GetProjectName()), 0);
  // The project name comes from inside the file (orig.pro), while the log and user dictionary
  // follow copy.pro: COPY.UNW, and COPY followed by DEEN.
  EXPECT_STREQ(b->GetProjectName(), folder.path("orig.pro").c_str());
  EXPECT_STREQ(b->GetLog1Name(), folder.path("COPY.UNW").c_str());
  EXPECT_STREQ(b->GetSettings()->GetUserDicName(), folder.path("COPYDEEN.DIC").c_str());
}

// SaveProject's first argument 1, together with SetSaveLine(1), writes the file position and line
// buffer, and a load restores them into the fresh engine.
TEST(ProjectFile, TheCurrentLineAndPositionTravelWhenAsked) {
  AppFolder folder;
  std::string path = folder.path("line.pro");
  {
    OpenedEngine a(folder, {});
    a->SetSaveLine(1);
    a->m_nFilePosition = 4321;
    std::strcpy(a->m_pLineBuffer, "Der Hund schlaeft.\n");
    ASSERT_EQ(a->SaveProject(1, 0, path.c_str()), 0);
  }
  OpenedEngine b(folder, {});
  EXPECT_EQ(b->LoadProject(path.c_str()), 0);
  EXPECT_EQ(b->m_nFilePosition, 4321u);
  EXPECT_STREQ(b->m_pLineBuffer, "Der Hund schlaeft.\n");
}

// An independent reader of the saved file: Python's struct module checks the layout.
TEST(ProjectFile, AnIndependentReaderAgreesWithTheLayoutAndChecksum) {
  AppFolder folder;
  std::string path = folder.path("check.pro");
  {
    OpenedEngine a(folder, {"-R:88", "-CDEEN", "k.dic:4"});
    std::strcpy(a->m_szProjectTitle, "Title");
    ASSERT_EQ(a->SaveProject(3, 0xCAFE, path.c_str()), 0);
  }
  // The script checks the header: the 20-byte magic, the title at 20 zero-padded to 50, 0x1A at
  // 80, SaveProject's first argument at 81, version 0x0250 at 82, its second argument at 84, the
  // banner, the file length at 170 and the sum of bytes 0 to 169 at 174. It then checks the body
  // start (mark 0xCACE, text length, position 0), width 88 at 4750 of the 6271-byte block, zeroed
  // pointer slots at 246, and the list text followed by two NULs.
  std::string script = folder.write("check.py", R"PY(
import struct, sys
b = open(sys.argv[1], 'rb').read()
h = b[:176]
assert h[:20] == b'SL Project 2.50 \0\0\0\0', h[:20]
assert h[20:26] == b'Title\0' and h[26:50] == bytes(24)
assert h[80] == 0x1A and h[81] == 3
assert struct.unpack_from('<H', h, 82)[0] == 0x0250
assert struct.unpack_from('<I', h, 84)[0] == 0xCAFE
banner = b'        MERVADON \nType/paste a few sentences and press Enter\0'
assert h[88:88 + len(banner)] == banner
assert h[88 + len(banner):170] == bytes(170 - 88 - len(banner))
assert struct.unpack_from('<I', h, 170)[0] == len(b)
assert struct.unpack_from('<H', h, 174)[0] == sum(h[:170]) % 65536
mark, textlen, pos = struct.unpack_from('<HHI', b, 176)
assert mark == 0xCACE and pos == 0
block = b[184:184 + 6271]
assert struct.unpack_from('<h', block, 4750)[0] == 88
assert block[246:254] == bytes(8)
text = b[184 + 6271:]
assert text[:textlen] == b'\n-CDEEN k.dic:4\0', text[:textlen]
assert len(text) == textlen + 2 and text[textlen:] == b'\0\0'
print('ok')
)PY");
  // 2>&1 folds the script's assertion output into what popen reads, so a failed assert shows up in
  // the message; pclose is 0 only when the script exits 0.
  std::string command = "python3 " + script + " " + path + " 2>&1";
  std::FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  EXPECT_EQ(pclose(p), 0) << out;
  EXPECT_EQ(out, "ok\n");
}

// With -O-, saving a.pro leaves it reading as empty. With project saving 2, a.txt still returns 0
// and a.pro is written. With 1, a name that is not a project takes its name from the output file,
// out.txt giving OUT.PRO. A folder that does not exist gives 195.
TEST(ProjectFile, SaveAsFollowsTheSavingSwitch) {
  AppFolder folder;
  OpenedEngine a(folder, {"-O-"});
  EXPECT_EQ(a->SaveProjectAs(1, folder.path("a.pro").c_str(), "out.txt"), 0);
  EXPECT_EQ(ScratchFolder::read(folder.path("a.pro")), "");
  a->SetProjectSave(2);
  EXPECT_EQ(a->SaveProjectAs(1, folder.path("a.txt").c_str(), "out.txt"), 0);
  EXPECT_EQ(a->SaveProjectAs(1, folder.path("a.pro").c_str(), "out.txt"), 0);
  EXPECT_NE(ScratchFolder::read(folder.path("a.pro")), "");
  a->SetProjectSave(1);
  EXPECT_EQ(a->SaveProjectAs(1, "notproject", folder.path("out.txt").c_str()), 0);
  EXPECT_NE(ScratchFolder::read(folder.path("OUT.PRO")), "");
  EXPECT_EQ(a->SaveProject(0, 0, folder.path("no/such/dir/x.pro").c_str()), 195);
}

// MakeProjectPath replaces the extension with PRO, upper-cases only the file name and keeps the
// folder as given. A non-empty path is used instead of the name, and "*.*" becomes UNTITLED.PRO.
// The user dictionary here takes four letters of the project name plus DEEN, MYPROJECT giving
// MYPRDEEN.DIC.
TEST(ProjectFile, ProjectPathsUpperCaseOnlyTheFileName) {
  AppFolder folder;
  OpenedEngine a(folder, {});
  struct Case {
    const char* name;
    const char* path;
    const char* want;
  };
  const Case cases[] = {
      {"out.txt", "", "OUT.PRO"},           {"UNTITLED", "", "UNTITLED.PRO"},
      {"*.*", "", "UNTITLED.PRO"},          {"/Dir/sub/file.txt", "", "/Dir/sub/FILE.PRO"},
      {"/Dir/noext", "", "/Dir/NOEXT.PRO"}, {"ignored", "/Dir/sub/keep.pro", "/Dir/sub/KEEP.PRO"},
  };
  for (const Case& c : cases) {
    char path[260];
    std::strcpy(path, c.path);
    a->MakeProjectPath(c.name, path, sizeof path, "PRO");
    EXPECT_STREQ(path, c.want) << c.name;
  }
  a->SetProjectNames("/Dir/myproject.pro");
  EXPECT_STREQ(a->GetLog1Name(), "/Dir/MYPROJECT.UNW");
  EXPECT_STREQ(a->GetLog2Name(), "/Dir/MYPROJECT.UNG");
  EXPECT_STREQ(a->GetSettings()->GetUserDicName(), "/Dir/MYPRDEEN.DIC");
}

}  // namespace
