// The dictionary builder: what it refuses, and the order it writes.
#include "dict_fixture.h"

using namespace dict_test;

namespace {

// Each case must make the builder exit with status 1, print an error containing the expected
// message (prefixed with file and line where given), and leave no output file behind; the last
// build shows that the longest allowed line is still accepted.
TEST(Mkdic, RefusesWhatTheFormatCannotHold) {
  struct Case {
    std::string input;
    const char* options;
    const char* message;  // expected in the error output
  };
  const std::string line335 = "a*" + std::string(333, 'x');
  const Case cases[] = {
      {"a*x\n" + line335 + "x\n", "", "input.txt:2: line longer than 335 bytes"},
      {"a*x\n\nb*y\n", "", "input.txt:2: empty line"},
      {"a*x\nb*y\n\n", "", "input.txt:3: empty line"},
      {"cat*x\nCat*y\n", "", "input.txt:2: headword \"Cat\": upper-case"},
      {"caT*x\n", "", "input.txt:1: headword \"caT\": upper-case"},
      {"\x8E"
       "pfel*x\n",
       "-l DE -a 43",
       "input.txt:1: headword \"\x8E"
       "pfel\": upper-case"},
      {"\x80\xAE\xE2*x\n", "-l RU -a 32", "upper-case"},
      {"\x84pfel*x\n", "-l EN -a 26",
       "input.txt:1: headword \"\x84pfel\": its first letter has no row"},
      {"-x*y\n", "", "its first letter has no row"},
      {"c\x84t*x\n", "-l EN", "its second or third character"},
      {"ca\x01*x\n", "-l EN -d 3", "its second or third character"},
      {"nostar\n", "", "input.txt:1: no '*' after the headword"},
      {"*x\n", "", "input.txt:1: empty headword"},
      {std::string("a\0b*x\n", 6), "", "input.txt:1: NUL byte in line"},
      {"3d*x\n", "", "input.txt:1: headword \"3d\": it begins with no letter of the alphabet"},
      {"c a*x\n", "-l XX -d 3", "its second character is no letter but its third is"},
  };
  // One folder and one output name serve every case, so the exists check also catches an output
  // file left by an earlier case.
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string err;
    // Refused input exits with 1; refused options exit with 2, which the next test checks.
    EXPECT_EQ(run_mkdic(dir, c.input, c.options, dir.file("out.dic"), &err), 1);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.dic")));
  }
  // No error text is wanted here, so `err` stays null.
  EXPECT_EQ(run_mkdic(dir, line335 + "\n", "", dir.file("ok.dic")), 0);
}

// The input line "a*x" is valid, so each exit status of 2 and each usage message can come only
// from the option being tried.
TEST(Mkdic, RefusesBadOptions) {
  TempDir dir;
  for (const char* options : {"-a 30", "-d 4", "-v 2.1", "-v 0xZZ", "-l ENRUX", "-k CC", "-q 1"}) {
    SCOPED_TRACE(options);
    std::string err;
    EXPECT_EQ(run_mkdic(dir, "a*x\n", options, dir.file("out.dic"), &err), 2);
    EXPECT_NE(err.find("usage"), std::string::npos);
  }
}

// Lines are sorted by headword in index order: a headword's own line, then its multi-word
// lines, then longer headwords; letters in alphabet order.
TEST(Mkdic, SortsByHeadwordInIndexOrder) {
  struct Case {
    const char* options;
    std::vector<std::string> input;
    std::vector<std::string> sorted;
  };
  // In the first case "cat*1b" stays before "cat*1a": lines with equal headwords keep their input
  // order. "cat food" and "cat-flap" come after "cat" and before "catalog".
  const Case cases[] = {
      {"-d 2",
       {"catalog*3", "cat-flap*2", "cat*1b", "dog*4", "cat food*2a", "cat*1a", "c*0"},
       {"c*0", "cat*1b", "cat*1a", "cat food*2a", "cat-flap*2", "catalog*3", "dog*4"}},
      {"-d 3",
       {"cab*2", "ca*1", "ca x*1x", "c*0", "cb*3"},
       {"c*0", "ca*1", "ca x*1x", "cab*2", "cb*3"}},
      // 43 letters: a umlaut comes right after a, grave and circumflex; sharp s between s and t.
      {"-l DE -a 43 -d 2",
       {"bz*4", "b\x84r*3", "bar*2", "st*6", "s\xE1*7", "sz*8", "b*1"},
       {"b*1", "bar*2", "b\x84r*3", "bz*4", "s\xE1*7", "st*6", "sz*8"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    std::string path = build_dic(dir, "s.dic", c.input, c.options);
    DicHandle* d = dicopen(path.c_str(), 0);
    ASSERT_NE(d, nullptr);
    // A walk with no word lists the whole dictionary from its first line, so the vector is the
    // file's full line order.
    EXPECT_EQ(walk(d, nullptr, 0), c.sorted);
    dicclose(d);
    // The dump tool prints the same lines.
    std::string out = dir.file("dump.txt");
    // The dump tool's "-l" listing must equal the expected lines, each ending in a single LF.
    std::string command = shell_quoted(std::string(SL_TOOLS_DIR) + "/dicdump") + " -l " +
                          shell_quoted(path) + " >" + shell_quoted(out);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(read_file(out), join_lines(c.sorted));
  }
}

TEST(Mkdic, AcceptsCrLfAndStandardInput) {
  TempDir dir;
  write_file(dir.file("in.txt"), "dog*n\r\ncat*n\r\n");
  std::string out = dir.file("crlf.dic");
  // "-" makes the builder read standard input; the lines end in CR LF, but the lines read back
  // carry no CR and come out sorted.
  std::string command = shell_quoted(std::string(SL_TOOLS_DIR) + "/mkdic") + " - " +
                        shell_quoted(out) + " <" + shell_quoted(dir.file("in.txt"));
  ASSERT_EQ(std::system(command.c_str()), 0);
  DicHandle* d = dicopen(out.c_str(), 1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(walk(d, nullptr, 0), (std::vector<std::string>{"cat*n", "dog*n"}));
  dicclose(d);
}

// Several inputs make one dictionary; equal headwords keep the order of the inputs, and a
// refused line is named by its own file.
TEST(Mkdic, JoinsSeveralInputs) {
  TempDir dir;
  write_file(dir.file("hand.txt"), "dog*N hound\ncat*N cat\n");
  write_file(dir.file("more.txt"), "ant*N ant\ndog*N dog\n");
  write_file(dir.file("bad.txt"), "ewe*N ewe\nnostar\n");
  // Like run_mkdic, but it takes an already quoted list of input files and writes no input.txt of
  // its own.
  auto mkdic = [&](const std::string& inputs, const std::string& out) {
    std::string command = shell_quoted(std::string(SL_TOOLS_DIR) + "/mkdic") + " " + inputs +
                          " " + shell_quoted(out) + " 2>" + shell_quoted(dir.file("err.txt"));
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string out = dir.file("joined.dic");
  ASSERT_EQ(mkdic(shell_quoted(dir.file("hand.txt")) + " " + shell_quoted(dir.file("more.txt")),
                  out),
            0);
  DicHandle* d = dicopen(out.c_str(), 1);
  ASSERT_NE(d, nullptr);
  // Both "dog" lines survive: the hand.txt line comes before the more.txt line, in the order the
  // files were given.
  EXPECT_EQ(walk(d, nullptr, 0),
            (std::vector<std::string>{"ant*N ant", "cat*N cat", "dog*N hound", "dog*N dog"}));
  dicclose(d);

  std::string refused = dir.file("refused.dic");
  EXPECT_EQ(mkdic(shell_quoted(dir.file("hand.txt")) + " " + shell_quoted(dir.file("bad.txt")),
                  refused),
            1);
  EXPECT_NE(read_file(dir.file("err.txt")).find("bad.txt:2: no '*' after the headword"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(refused));
}

}  // namespace
