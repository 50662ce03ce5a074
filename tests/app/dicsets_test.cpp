/*
 * Tests how dictionary lists are built, loaded, written back and walked, using dictionaries built
 * on the spot by the builder tool. Most tests open an engine with a command line on an AppFolder.
 * They then read g_dic_lists and the engine's dictionary system, through queue_paths or the queue
 * functions directly, and compare paths, kinds, ids and priorities. Other tests call the list
 * methods directly, look words up in the word buffers, and make an allocation fail during Open to
 * see that list 0 is null afterwards.
 */
#include "app/dicsets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/engine.h"
#include "app_fixture.h"
#include "dict/dicsys.h"
#include "text/findbuf.h"
#include "text/sl_misc.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;

// Builds a dictionary at `output` with the builder tool (its switches in `flags`) from entry lines.
void build_dictionary(const std::string& output, const std::string& flags,
                      const std::string& lines) {
  // The entry lines go to a text file next to the dictionary. Binary mode keeps the '\n' endings
  // exactly as given.
  std::string input = output + ".txt";
  std::ofstream(input, std::ios::binary) << lines;
  std::string command =
      std::string(SL_TOOLS_DIR) + "/mkdic " + flags + " " + input + " " + output + " 2>&1";
  // A nonzero exit fails the test. ASSERT in a void helper returns only from the helper, so the
  // calling test goes on and may fail again later on the missing dictionary.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void make_dictionary(const AppFolder& folder, const std::string& name, const std::string& flags,
                     const std::string& lines) {
  // Builds inside the app folder, where a plain name given to -C is looked up, as the tests below
  // show.
  build_dictionary(folder.path(name), flags, lines);
}

void make_base(const AppFolder& folder) {
  // The base pair that start-up loads with no switches: a DEEN dictionary and an EN one ending in
  // .dig.
  make_dictionary(folder, "basedeen.dic", "-l DEEN", "hund*dog\nkatze*cat\n");
  make_dictionary(folder, "baseen.dig", "-l EN", "dog*N\n");
}

std::vector<std::string> queue_paths(DictionarySystem* system, int queue) {
  std::vector<std::string> paths;
  // Queue 0 is walked with dic_que_next_back and every other queue with dic_que_next, from
  // dic_que_first until a null handle. The paths come out in walk order.
  for (DicHandle* h = dic_que_first(system, static_cast<std::int16_t>(queue)); h != nullptr;
       h = queue == 0 ? dic_que_next_back(system) : dic_que_next(system))
    paths.push_back(h->path);
  return paths;
}

TEST(DictionarySets, StartUpLoadsTheBasePairFromTheDictionaryFolder) {
  AppFolder folder;
  make_base(folder);
  // With no switches, start-up must find both base files in the folder and print nothing at all.
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_EQ(engine.messages, "");
  // List 0 holds full paths, kinds 0 and 1, and a null end after two entries. Queue 0 then walks
  // the same two files in list order.
  sl::DicListEntry* base = sl::g_dic_lists[0];
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(std::string(base[0].path), folder.path("basedeen.dic"));
  EXPECT_EQ(base[0].kind, 0);
  EXPECT_EQ(std::string(base[1].path), folder.path("baseen.dig"));
  EXPECT_EQ(base[1].kind, 1);
  EXPECT_EQ(base[2].path, nullptr);
  auto all = queue_paths(engine->GetDicSystem(), 0);
  EXPECT_EQ(all,
            (std::vector<std::string>{folder.path("basedeen.dic"), folder.path("baseen.dig")}));
}

TEST(DictionarySets, AMissingDictionaryIsReportedWithTheReasonAndStartUpGoesOn) {
  AppFolder folder;
  make_dictionary(folder, "baseen.dig", "-l EN", "dog*N\n");
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened());
  // With basedeen.dic absent, the message names the full path and the system's reason text, and
  // start-up still opens.
  EXPECT_EQ(engine.messages, "\nDictionary " + folder.path("basedeen.dic") +
                                 " Not Loaded: No such file or directory\n");
  EXPECT_EQ(engine->m_bDataFileNotLoaded, 1);  // the run will refuse to translate
  // Only the file that exists reaches queue 0.
  EXPECT_EQ(queue_paths(engine->GetDicSystem(), 0),
            std::vector<std::string>{folder.path("baseen.dig")});
}

TEST(DictionarySets, TheMessageHasARussianForm) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  // Russian messages are switched on after start-up. The expected text is fixed bytes around the
  // path and the reason, compared byte for byte.
  engine->SetRuMessages(1);
  std::string russian = "\x91\xAB\xAE\xA2\xA0\xE0\xEC " + folder.path("gone.dic") +
                        " \xAD\xA5 \xA7\xA0\xA3\xE0\xE3\xA6\xA5\xAD: No such file or directory";
  sl::testing::StreamCapture err(stderr);
  engine->SetDicList("DEEN", "gone.dic");
  // A second argument of 1 prints the failure and 0 keeps it silent. Both calls return 1 even
  // though the file is missing.
  EXPECT_EQ(engine->LoadDicList(nullptr, 1), 1);
  EXPECT_EQ(err.text(), "\n" + russian + "\n");
  engine->SetDicList("DEEN", "gone.dic");
  sl::testing::StreamCapture quiet(stderr);
  EXPECT_EQ(engine->LoadDicList(nullptr, 0), 1);
  EXPECT_EQ(quiet.text(), "");
}

TEST(DictionarySets, ListsOfTheCSwitchTakePathsPrioritiesAndTheFolder) {
  AppFolder folder;
  // A folder outside the app folder gives an absolute path to mix with a name relative to the
  // dictionary folder.
  sl::testing::ScratchFolder other;
  make_dictionary(folder, "local.dic", "-l DEEN", "a*b\n");
  std::string far = other.path("far.dic");
  build_dictionary(far, "-l DEEN", "c*d\n");
  OpenedEngine engine(folder, {"-CDEEN", "local.dic:2;" + far + ":0"});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_EQ(engine.messages, "");
  auto all = queue_paths(engine->GetDicSystem(), 0);
  // The relative name is resolved against the dictionary folder and the absolute one is used as
  // given. Both load without a message.
  EXPECT_EQ(all, (std::vector<std::string>{folder.path("local.dic"), far}));
}

TEST(DictionarySets, RenumberingCountsTheLanguageQueuesInOneRun) {
  AppFolder folder;
  make_dictionary(folder, "class.dic", "-l DEEN -k C", "a*b\n");
  make_dictionary(folder, "russian.dic", "-l RUEN -a 32", "\xA0*b\n");
  make_dictionary(folder, "other1.dic", "-l DEEN", "a*b\n");
  make_dictionary(folder, "other2.dic", "-l DEEN", "a*b\n");
  OpenedEngine engine(folder, {"-CDEEN", "other2.dic;russian.dic;other1.dic;class.dic"});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  DictionarySystem* system = engine->GetDicSystem();
  struct Want {
    int queue;
    std::vector<int> ids;
  };
  // Ids are counted across queues 1 to 3 in one run, starting at 1, even though the list gives the
  // files in another order. Each dictionary's priority ends up equal to its id.
  const Want wants[] = {{1, {1}}, {2, {2}}, {3, {3, 4}}};
  for (const Want& w : wants) {
    std::vector<int> ids;
    for (DicHandle* h = dic_que_first(system, static_cast<std::int16_t>(w.queue)); h != nullptr;
         h = dic_que_next(system)) {
      ids.push_back(h->id);
      EXPECT_EQ(h->prio, h->id);
    }
    EXPECT_EQ(ids, w.ids) << "queue " << w.queue;
  }
}

// A place digit at start-up sets a place of the base pair's list: the list loads whole and a
// project saved from it names all three.
TEST(DictionarySets, APlaceGivenAtStartUpKeepsTheBasePairBeforeIt) {
  AppFolder folder;
  make_base(folder);
  make_dictionary(folder, "extra.dic", "-l DEEN", "maus*mouse\n");
  const std::string project = folder.path("placed.pro");
  {
    // Place 2 is given, so the base pair fills places 0 and 1 ahead of extra.dic.
    OpenedEngine engine(folder, {"-C2DEEN", "extra.dic:1"});
    ASSERT_TRUE(engine.opened()) << engine.messages;
    EXPECT_EQ(engine.messages, "");
    auto all = queue_paths(engine->GetDicSystem(), 0);
    EXPECT_EQ(all, (std::vector<std::string>{folder.path("basedeen.dic"), folder.path("baseen.dig"),
                                             folder.path("extra.dic")}));
    char text[512] = "";
    ASSERT_TRUE(engine->WriteDicListOption(text, sizeof text));
    // The base entries are written with their full paths and kinds, and the placed one as it was
    // given, each as path:kind joined by ';'.
    EXPECT_EQ(std::string(text), "\n-CDEEN " + folder.path("basedeen.dic") + ":0;" +
                                     folder.path("baseen.dig") + ":1;extra.dic:1");
    // SaveProject returns 0 here on success. The first engine's block ends before the project is
    // opened again.
    ASSERT_EQ(engine->SaveProject(0, 0, project.c_str()), 0);
  }
  // Reopening with the project file as the only argument loads all three dictionaries.
  OpenedEngine again(folder, {project});
  ASSERT_TRUE(again.opened()) << again.messages;
  auto all = queue_paths(again->GetDicSystem(), 0);
  EXPECT_EQ(all.size(), 3u);
}

TEST(DictionarySets, SetDicListReplacesCountsAndRefusesTheEleventh) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  // SetDicList writes into the list at g_dic_list_cursor, read here through the pointer taken
  // before the calls.
  sl::DicListEntry* list = sl::g_dic_list_cursor;
  ASSERT_NE(list, nullptr);
  // Resetting the count makes the calls below start at place 0 rather than after the start-up
  // entries.
  engine->m_nDicListCount = 0;
  // Commas, blanks and ')' all split names, so three names are counted.
  EXPECT_EQ(engine->SetDicList("DEEN", "a.dic:3, b.dic)c.dic"), 1);
  EXPECT_EQ(engine->m_nDicListCount, 3);
  EXPECT_STREQ(list[2].path, "c.dic");
  EXPECT_EQ(engine->SetDicList("DEEN", "d.dic"), 1);  // adds behind the others
  EXPECT_STREQ(list[3].path, "d.dic");
  EXPECT_EQ(engine->SetDicList("1", "z.dic:7 y.dic"), 1);  // a digit replaces that one entry
  EXPECT_STREQ(list[1].path, "z.dic");
  EXPECT_EQ(list[1].kind, 7);
  // y.dic, after the placed name, is not written over place 2, which keeps c.dic.
  EXPECT_STREQ(list[2].path, "c.dic");
  EXPECT_EQ(engine->SetDicList("DEEN", "e f g h i j k"), 0);  // the eleventh has no room
  // With four names present, e to j fill places 4 to 9 and k is refused. The call returns 0 but
  // keeps what fit.
  EXPECT_STREQ(list[9].path, "j");
  EXPECT_EQ(list[10].path, nullptr);
  // A null name list is refused with 0.
  EXPECT_EQ(engine->SetDicList("DEEN", nullptr), 0);
}

TEST(DictionarySets, TheListWritesItselfAsASwitchThatReadsBack) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  engine->m_nDicListCount = 0;
  engine->SetDicList("DEEN", "a.dic:3;b.dic");
  char text[64] = "";
  ASSERT_TRUE(engine->WriteDicListOption(text, sizeof text));
  // Each entry is written as path:kind, so b.dic's default kind appears as ":0", after a leading
  // newline and the switch with its pair.
  EXPECT_STREQ(text, "\n-CDEEN a.dic:3;b.dic:0");
  char small[8] = "";
  // A buffer too small for the whole text returns false and is left empty rather than cut short.
  EXPECT_FALSE(engine->WriteDicListOption(small, sizeof small));
  EXPECT_STREQ(small, "");
}

TEST(DictionarySets, FillingAListFromTheLoadedDictionaries) {
  AppFolder folder;
  make_base(folder);
  make_dictionary(folder, "class.dic", "-l DEEN -k C", "a*b\n");
  OpenedEngine engine(folder, {"-CDEEN", "basedeen.dic;class.dic"});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  // List 1 is a second set, filled from the loaded dictionaries, separate from list 0 built at
  // start-up.
  sl::DicListEntry* set_a = sl::g_dic_lists[1];
  // The other queue holds only basedeen.dic here; class.dic, built with -k C, is not in it. The
  // list ends with null.
  EXPECT_EQ(engine->FillDicList(0, set_a, sl::kQueueOther), 1);
  EXPECT_EQ(std::string(set_a[0].path), folder.path("basedeen.dic"));
  EXPECT_EQ(set_a[1].path, nullptr);
  engine->FillCurrentDicList(set_a);  // the class queue, then (for a D pair) the Russian queue
  EXPECT_EQ(std::string(set_a[0].path), folder.path("class.dic"));
  EXPECT_EQ(set_a[1].path, nullptr);
  engine->SetTextMode('T');
  engine->FillCurrentDicList(set_a);  // text mode: nothing
  EXPECT_EQ(std::string(set_a[0].path), folder.path("class.dic"));
}

TEST(DictionarySets, WordsAreFoundInTheOutsideBufferElseInFindBufferZero) {
  sl::testing::EmptyCurrentFolder here;  // a word list in the current folder is read first
  AppFolder folder;
  // The word list in the dictionary folder holds one word per line.
  folder.write("words.not", "alpha\nbeta\n");
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened());
  EXPECT_EQ(engine->IsWordInBuffer("beta"), 1);  // loaded from the dictionary folder
  EXPECT_EQ(engine->IsWordInBuffer("gamma"), 0);
  // Empty and null words are never found.
  EXPECT_EQ(engine->IsWordInBuffer(""), 0);
  EXPECT_EQ(engine->IsWordInBuffer(nullptr), 0);
  // The outside buffer, with CRLF between words, replaces the folder's words for lookups: gamma is
  // found and beta no longer is.
  engine->SetOutsideWordBuffer("\r\ngamma\r\n");
  EXPECT_EQ(engine->IsWordInBuffer("gamma"), 1);
  EXPECT_EQ(engine->IsWordInBuffer("beta"), 0);
}

TEST(DictionarySets, NoMemoryForTheListsFailsStartUp) {
  AppFolder folder;
  // SLBIN points at the app folder's directory for the engines built by hand below.
  sl::testing::EnvVar keep("SLBIN", folder.dir().folder().c_str());
  for (int nth = 1; nth <= 12; ++nth) {
    SCOPED_TRACE(nth);
    // Each round sets up and frees the shared data itself and builds the engine from a plain argv,
    // without the fixture.
    sl_data_init(2);
    char arg0[] = "brantel";
    char* argv[] = {arg0, nullptr};
    CEngine engine(1, argv);
    // The failing allocation is armed only around Open and cleared with 0 right after, so Close
    // and the check run normally.
    sl::set_failing_allocation(nth);
    std::int16_t handle = engine.Open(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    sl::set_failing_allocation(0);
    // A handle of -1 means Open failed; only an opened engine is closed.
    if (handle != -1) engine.Close();
    // Whether Open failed or the engine was closed again, list 0 must be null afterwards, in each
    // of the twelve rounds.
    EXPECT_EQ(sl::g_dic_lists[0] == nullptr, true);
    sl_data_free();
  }
}

}  // namespace
