/*
 * Tests the reading of switches: option files named by a word beginning with '@' or by -I@, the
 * tokenizer next_option_token, and sl::starts_switch, sl::switch_extent,
 * sl::read_dictionary_switch and CEngine::SetOptions. The start-up tests write option files into
 * an AppFolder, open an engine through OpenedEngine, and check the resulting settings and the
 * captured messages. A refused switch, a file that cannot be read, an overlong line or nesting
 * that is too deep stops start-up; lines read before that point still apply, and lines after it do
 * not. A file named again below itself is read once, with a single message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine.h"
#include "app/options.h"
#include "app_fixture.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;

TEST(OptionFile, LinesAreSwitchesCommentsAreSkippedAndTheLastLineCounts) {
  AppFolder folder;
  // The CR of "\r\n" is dropped, "*-R:20" is a comment so the width stays 100, the blank line is
  // skipped, and -G- on the unterminated last line still applies.
  std::string opts = folder.write("opts", "-R:100\r\n*-R:20\n-LH:7\n\n-SL med tech\n-G-");
  OpenedEngine engine(folder, {"@" + opts});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_EQ(engine->GetLineWidth(), 100);
  EXPECT_EQ(engine->GetMaxItems(), 7);
  // The second subject starts 9 bytes into the first subject list.
  EXPECT_STREQ(engine->GetSettings()->GetSubjectList1() + 9, "tech");
  EXPECT_EQ(engine->GetSkipParser(), 1);  // the last line has no line end
  // When no input is named, the input name is "CON".
  EXPECT_STREQ(engine->GetInputName(), "CON");
}

TEST(OptionFile, ARefusedLineOrAFileThatCannotBeReadStopsStartUp) {
  AppFolder folder;
  std::string opts = folder.write("opts", "-R:90\n* a comment\n-R:20\n-R:30\n");
  OpenedEngine refused(folder, {"-I@" + opts});
  ASSERT_FALSE(refused.opened());
  EXPECT_EQ(refused->GetLineWidth(), 90);
  // The message gives the refused switch, the reason, the file and the line number; the comment
  // line is counted in that number.
  EXPECT_NE(refused.messages.find("Bad argument: -R:20 (bad value) in " + opts + " line 3\n"),
            std::string::npos)
      << refused.messages;
  // A missing file and a folder both fail to open, and neither produces a "Bad argument" message.
  for (const std::string& name : {folder.path("missing"), folder.dir().folder()}) {
    OpenedEngine unread(folder, {"-I@" + name});
    ASSERT_FALSE(unread.opened());
    EXPECT_NE(unread.messages.find("opening file " + name + ": "), std::string::npos)
        << unread.messages;
    EXPECT_EQ(unread.messages.find("Bad argument"), std::string::npos) << unread.messages;
  }
  OpenedEngine empty_name(folder, {"@"});  // names no file: nothing to read
  EXPECT_TRUE(empty_name.opened()) << empty_name.messages;
}

TEST(OptionFile, NamesAndOptionFilesInsideAnOptionFile) {
  AppFolder folder;
  std::string inner = folder.write("inner", "-Q\n");
  // Plain words on a line become the input and output names, and an '@' word on the next line
  // reads the inner file.
  std::string opts = folder.write("opts", "in.txt out.txt\n@" + inner + "\n");
  OpenedEngine engine(folder, {"@" + opts});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_STREQ(engine->GetInputName(), "in.txt");
  EXPECT_STREQ(engine->GetOutputName(), "out.txt");
  EXPECT_EQ(engine->GetQuiet(), 1);
}

TEST(OptionFile, AWordBeginningWithAtIsAnOptionFileWhereverItStands) {
  AppFolder folder;
  const std::string at = "@" + folder.write("opts", "-Q\n");
  const std::string inner = "@" + folder.write("inner", "-X\n");
  const std::string nested = "@" + folder.write("nested", "my.txt " + inner + "\n");
  struct Case {
    std::vector<std::string> args;
    const char* input;
    const char* output;
  };
  // The option file may stand before, between or after the names. An '@' word ends the -SL list,
  // so -SL a @opts names no input, and -O followed by an '@' word has no value and is refused.
  const Case cases[] = {
      {{"in.txt", at}, "in.txt", "CON"},
      {{at, "mine.txt", "-N"}, "mine.txt", "CON"},
      {{"in.txt", at, "out.txt"}, "in.txt", "out.txt"},
      {{"-N", at, "in.txt", "out.txt"}, "in.txt", "out.txt"},
      {{"-SL", "a", at}, "CON", "CON"},
      {{"-O", at}, nullptr, nullptr},  // -O names nothing: refused
      {{nested}, "my.txt", "CON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args[1] : c.args[0]);
    OpenedEngine engine(folder, c.args);
    ASSERT_EQ(engine.opened(), c.input != nullptr) << engine.messages;
    if (c.input == nullptr) continue;
    EXPECT_STREQ(engine->GetInputName(), c.input);
    EXPECT_STREQ(engine->GetOutputName(), c.output);
    if (c.args[0] == nested) {
      EXPECT_EQ(engine->GetTransliterate(), 1);
    } else {
      EXPECT_EQ(engine->GetQuiet(), 1);
    }
  }
  // After the option file, "b.txt" is the input name and not a second subject, whose slot stays
  // empty.
  OpenedEngine subjects(folder, {"-SL", "a", at, "b.txt"});
  ASSERT_TRUE(subjects.opened()) << subjects.messages;
  EXPECT_STREQ(subjects->GetSettings()->GetSubjectList1(), "a");
  EXPECT_STREQ(subjects->GetSettings()->GetSubjectList1() + 9, "");
  EXPECT_STREQ(subjects->GetInputName(), "b.txt");
}

TEST(OptionFile, AFileNamedAgainBelowItselfIsReadOnce) {
  AppFolder folder;
  std::string self = folder.path("self");
  // The file names itself twice; both are skipped, and the -R:70 after them still applies.
  folder.write("self", "-X\n@" + self + "\n@" + self + "\n-R:70\n");
  // Two files that name each other, each on many lines: read once each.
  std::string a = folder.path("a"), b = folder.path("b");
  std::string lines_a = "-Q\n", lines_b = "-G-\n";
  // Each file names the other twelve times, and the pair must still be read only once each.
  for (int i = 0; i < 12; ++i) {
    lines_a += "@" + b + "\n";
    lines_b += "@" + a + "\n";
  }
  folder.write("a", lines_a);
  folder.write("b", lines_b);
  OpenedEngine engine(folder, {"@" + self, "@" + a});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_EQ(engine->GetTransliterate(), 1);
  EXPECT_EQ(engine->GetLineWidth(), 70);
  EXPECT_EQ(engine->GetQuiet(), 1);
  EXPECT_EQ(engine->GetSkipParser(), 1);
  const std::string again = "Option file " + self + " is named again; it is read once";
  EXPECT_NE(engine.messages.find(again), std::string::npos) << engine.messages;
  // The same position from find and rfind proves the message appears exactly once.
  EXPECT_EQ(engine.messages.find(again), engine.messages.rfind(again)) << "one message";
  // Files skipped as repeats never reach the nesting limit.
  EXPECT_EQ(engine.messages.find("nested too deeply"), std::string::npos);
}

TEST(OptionFile, AChainNestedTooDeeplyStopsStartUp) {
  AppFolder folder;
  // Each file names the next one; the last is one level too deep.
  const int files = sl::kMaxOptionFileDepth + 1;
  for (int i = 0; i < files; ++i) {
    // File i names file i+1, and the last file sets -Q.
    const std::string next = i + 1 < files ? "@" + folder.path("o" + std::to_string(i + 1)) : "-Q";
    folder.write("o" + std::to_string(i), "-X\n" + next + "\n");
  }
  OpenedEngine deep(folder, {"@" + folder.path("o0")});
  ASSERT_FALSE(deep.opened());
  EXPECT_NE(deep.messages.find("Option files nested too deeply: " +
                               folder.path("o" + std::to_string(files - 1))),
            std::string::npos)
      << deep.messages;
  // Starting one file down makes the chain one level shorter, which fits the limit.
  OpenedEngine allowed(folder, {"@" + folder.path("o1")});
  EXPECT_TRUE(allowed.opened()) << allowed.messages;
}

TEST(OptionFile, AnOverlongLineStopsStartUpAndIsNotReadAsLines) {
  AppFolder folder;
  std::string opts =
      folder.write("opts", "-R:40\n-O:" + std::string(300, 'x') + "\n-R:30\n");
  OpenedEngine engine(folder, {"@" + opts});
  ASSERT_FALSE(engine.opened());
  EXPECT_EQ(engine->GetLineWidth(), 40);
  EXPECT_STREQ(engine->GetOutputName(), "*.*");
  EXPECT_NE(engine.messages.find("Option line too long in " + opts + " line 2\n"),
            std::string::npos)
      << engine.messages;
  // The overlong line is not split into switches, so no "Bad argument" message follows.
  EXPECT_EQ(engine.messages.find("Bad argument"), std::string::npos) << engine.messages;
}

TEST(OptionFile, ANulByteEndsOnlyItsOwnLine) {
  AppFolder folder;
  // The explicit length of 16 keeps the NUL byte: "-Q" applies, "-R:30" after the NUL on that line
  // is ignored, and the next line sets 40.
  std::string opts = folder.write("opts", std::string("-Q\0-R:30\n-R:40\n", 16));
  OpenedEngine engine(folder, {"@" + opts});
  ASSERT_TRUE(engine.opened()) << engine.messages;
  EXPECT_EQ(engine->GetQuiet(), 1);
  EXPECT_EQ(engine->GetLineWidth(), 40);
  EXPECT_EQ(engine.messages.find("Option line too long"), std::string::npos);
}

TEST(OptionTokens, TokensBeginAtSwitchCharactersAfterWhiteSpace) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
  };
  // A token starts at '-' or '/' only after white space, so "x-y" stays in one token. A slash word
  // that counts as a path, such as "/tmp/a/out", does not start a token, but "/y" does. Tokens are
  // trimmed, and a blank line gives none.
  const Case cases[] = {
      {"in.txt out.txt -R:80", {"in.txt out.txt", "-R:80"}},
      {"  -SL a b  -SL c", {"-SL a b", "-SL c"}},
      {"x-y /tmp/a/b -Q", {"x-y /tmp/a/b", "-Q"}},
      {"x /y", {"x", "/y"}},
      {"/tmp/a/in /tmp/a/out", {"/tmp/a/in /tmp/a/out"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> got;
    char token[64];
    // The first call takes the line, and each later call passes null to go on from where the
    // previous call stopped.
    for (const char* p = next_option_token(c.line, "-/", token, sizeof token, nullptr);
         p != nullptr; p = next_option_token(nullptr, "-/", token, sizeof token, nullptr))
      got.push_back(token);
    EXPECT_EQ(got, c.tokens);
  }
}

TEST(OptionTokens, ATokenLongerThanItsBufferIsReportedNotCut) {
  char token[8];
  bool too_long = false;
  // The first token needs more than 8 bytes: the call still returns non-null, sets too_long and
  // leaves the token empty.
  ASSERT_NE(next_option_token("-O:abcdefgh -Q", "-/", token, sizeof token, &too_long), nullptr);
  EXPECT_TRUE(too_long);
  EXPECT_STREQ(token, "");
  // The next call goes on to "-Q" and clears the flag.
  ASSERT_NE(next_option_token(nullptr, "-/", token, sizeof token, &too_long), nullptr);
  EXPECT_FALSE(too_long);
  EXPECT_STREQ(token, "-Q");
}

TEST(OptionTokens, ASlashWordIsASwitchOnlyWhenItCannotBeAPath) {
  AppFolder folder;
  struct Case {
    std::string word;
    bool is_switch;
  };
  // A slash word is a switch unless it looks like a path: "/tmp", "/tmp/x", "/" and an existing
  // folder are not switches, while "/no-such-thing-here" is.
  const Case cases[] = {
      {"-x", true},
      {"/Q", true},
      {"/R:80", true},
      {"/tmp/x", false},
      {"/tmp", false},
      {"/", false},
      {"x", false},
      {folder.dir().folder(), false},
      {"/no-such-thing-here", true},
  };
  for (const Case& c : cases) EXPECT_EQ(sl::starts_switch(c.word.c_str()), c.is_switch) << c.word;
}

TEST(OptionTokens, SwitchesThatTakeWordsKeepThemOthersLeaveThemAsNames) {
  struct Case {
    const char* token;
    std::size_t extent;
  };
  // The extent counts the characters the switch owns, including the words it takes: "-R:80 in.txt"
  // stops after its joined value at 5, "-SL a b" takes every word for 7, "-L EN x" takes one word
  // for 5, and "-Q" owns 2.
  const Case cases[] = {
      {"-R:80 in.txt", 5}, {"-SL a b", 7},         {"-L EN x", 5}, {"-$ .10 x", 6}, {"-# VN x", 5},
      {"-TU c x", 5},      {"-CDEEN a.dic b", 14}, {"-Q", 2},
      // A value not joined to its form is the next word; a number form takes only a number.
      {"-CE 5 in.txt", 5}, {"-LB 2 in.txt out.txt", 5}, {"-P 5 x", 4}, {"-P in.txt", 2},
      {"-R: 60 x", 6},     {"-ES in.txt", 3},        {"-EW 9 x", 5}, {"-CB $1F x", 7},
      {"-O out.txt x", 10}, {"-O+ x", 3},            {"-I@ opts x", 8}, {"-I name x", 7},
      {"-D dir x", 6},     {"-J:u.dic x", 8},        {"-FI utf8 x", 8},
      // A word beginning with '@' is an option file, never a switch's word.
      {"-SL a @o b", 5},   {"-CDEEN a.dic @o", 12},  {"-O @o x", 2},   {"-I @o", 2},
      // Every word after a dictionary switch is a name of its list, whatever its spelling.
      {"-CDEEN userdict x", 17}, {"-C: u x", 7},     {"-CPLEN my.dic", 13}, {"-CE in.txt", 10},
  };
  for (const Case& c : cases) EXPECT_EQ(sl::switch_extent(c.token), c.extent) << c.token;
}

// The list of a dictionary switch is read after its place digit, pair and separator; every word
// after them is a name. A word joined to the C that is neither a pair nor a name with a '.' or a
// '/' refuses the form rather than be cut or dropped.
TEST(OptionTokens, ADictionaryListStartsAfterItsPlaceAndPair) {
  struct Case {
    const char* after_c;
    std::int16_t result;
    const char* list;  // the list, or the refused word
    char place;
  };
  // kPair marks a word joined to the C that was refused, and kNone marks a switch that names no
  // dictionary.
  constexpr std::int16_t kPair = sl::kUnknownPair;
  constexpr std::int16_t kNone = sl::kNoDictionaryName;
  // An optional place digit comes first, then an optional four-letter pair, then a space, ':' or
  // '='; the rest is the list. For a refused word, list points at the word and word holds its
  // length.
  const Case cases[] = {
      {"DEEN a.dic;b.dig:1", 0, "a.dic;b.dig:1", 0},
      {"2DEEN extra.dig:1", 0, "extra.dig:1", '2'},
      {"2 extra.dig:1", 0, "extra.dig:1", '2'},
      {"1EEN other.dic", 0, "other.dic", '1'},
      {" deenfile.dic", 0, "deenfile.dic", 0},
      {"deenfile.dic", 0, "deenfile.dic", 0},
      {"2 ende.dic", 0, "ende.dic", '2'},
      {"DEEN userdict", 0, "userdict", 0},
      {"deen userdict x", 0, "userdict x", 0},
      {":missing.dic", 0, "missing.dic", 0},
      {"=missing.dic", 0, "missing.dic", 0},
      {"x.dic", 0, "x.dic", 0},
      {"2DEEN:./c.dic:1", 0, "./c.dic:1", '2'},
      {"DEEN=a", 0, "a", 0},
      {"./c.dic", 0, "./c.dic", 0},
      {"DE a.dic", kPair, "DE", 0},
      {"DEENX a.dic", kPair, "DEENX", 0},
      {"PLEN my.dic", kPair, "PLEN", 0},
      {"A name", kPair, "A", 0},
      {"userdict", kPair, "userdict", 0},
      {"B a.dic", kPair, "B", 0},
      {"DEEN", kNone, nullptr, 0},
      {"", kNone, nullptr, 0},
      {"2DEEN ;", kNone, nullptr, '2'},
      {":", kNone, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Zero-initialised parts keep place at 0 when the switch has no digit.
    sl::DictionarySwitch parts{};
    ASSERT_EQ(sl::read_dictionary_switch(c.after_c, &parts), c.result) << c.after_c;
    EXPECT_EQ(parts.place, c.place) << c.after_c;
    if (c.result == 0) EXPECT_STREQ(parts.list, c.list) << c.after_c;
    if (c.result == kPair) EXPECT_EQ(std::string(parts.list, parts.word), c.list) << c.after_c;
  }
}

TEST(OptionLines, InTextLinesDropTheirLineEndAndStopAtTheFirstRefusal) {
  AppFolder folder;
  OpenedEngine engine(folder, {});
  ASSERT_TRUE(engine.opened());
  // The line end is dropped, and both switches apply.
  EXPECT_EQ(engine->SetOptions("-R:50 -Q\r\n"), 0);
  EXPECT_EQ(engine->GetLineWidth(), 50);
  EXPECT_EQ(engine->GetQuiet(), 1);
  // A refused switch gives a nonzero result, and nothing after it applies, so -X leaves the
  // transliterate flag at 0.
  EXPECT_EQ(engine->SetOptions("-R:10 -X"), 2);
  EXPECT_EQ(engine->GetTransliterate(), 0);
  EXPECT_EQ(engine->SetOptions("-D -X"), 4);
  EXPECT_EQ(engine->SetOptions("-$"), 3);
  EXPECT_EQ(engine->SetOptions("-X /"), 0);  // a lone switch character at the end is dropped
  EXPECT_EQ(engine->GetTransliterate(), 1);
  // An option file read from a line has lines of its own; the switches after it still count.
  const std::string opts = folder.write("opts", "-G- -R:60\n");
  // The option file is read with its own lines, and the switches after it still apply, so -R:70
  // overrides the file's -R:60.
  EXPECT_EQ(engine->SetOptions(("-I@" + opts + " -X- -R:70").c_str()), 0);
  EXPECT_EQ(engine->GetSkipParser(), 1);
  EXPECT_EQ(engine->GetTransliterate(), 0);
  EXPECT_EQ(engine->GetLineWidth(), 70);
}

}  // namespace
