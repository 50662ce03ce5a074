// Corrupt and truncated option files and help files: every variant of a valid file, cut at every
// length or with single bytes changed, is read to its end without a crash, and what it does is
// what its lines say: an option file applies each of its lines as a command line (a line's text
// ends at its line end or at a NUL byte), the help pager shows each piece of at most 79
// characters up to a NUL. The sanitizer build catches an overrun.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/helplog.h"
#include "app_fixture.h"
#include "support/stdin_feed.h"

namespace {

using sl::testing::AppFolder;
using sl::testing::OpenedEngine;
using sl::testing::StdinFeed;
using sl::testing::StreamCapture;

// Calls `visit` with every variant of `good`, written at `path`: cut at every length, and every
// byte set to 0x00, to 0xFF, to a line feed and inverted.
void for_each_variant(const std::string& good, const std::string& path,
                      const std::function<void(const std::string&)>& visit) {
  auto put = [&](const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
  };
  for (std::size_t at = 0; at <= good.size() && !testing::Test::HasFatalFailure(); ++at) {
    put(good.substr(0, at));
    SCOPED_TRACE("cut at " + std::to_string(at));
    visit(good.substr(0, at));
  }
  for (std::size_t at = 0; at < good.size() && !testing::Test::HasFatalFailure(); ++at) {
    const auto was = static_cast<unsigned char>(good[at]);
    for (unsigned char now :
         {0x00, 0xFF, 0x0A, static_cast<int>(static_cast<unsigned char>(~was))}) {
      if (now == was) continue;
      std::string bytes = good;
      bytes[at] = static_cast<char>(now);
      put(bytes);
      SCOPED_TRACE("byte " + std::to_string(at) + " was " + std::to_string(was) + " now " +
                   std::to_string(now));
      visit(bytes);
      if (testing::Test::HasFatalFailure()) break;
    }
  }
}

// The switch texts an option file holds: one per line, the line ending at its line feed or at a
// NUL byte, a final carriage return dropped; comments ('*') skipped. A last line without a line
// end counts. A line of more than 267 characters ends them (*too_long is set).
std::vector<std::string> option_lines(const std::string& bytes, bool* too_long) {
  *too_long = false;
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    from = end + 1;
    if (line.size() > sl::kOptionLineSize - 1) {
      *too_long = true;
      break;
    }
    line = line.substr(0, line.find('\0'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '*') continue;
    lines.push_back(line);
  }
  return lines;
}

// Puts the engine back to the state the sweep starts from.
void reset(CEngine& e, const sl::SettingsBlock& start) {
  *e.GetSettings() = start;
  e.RefreshPointers();
  e.m_bInputFromFile = e.m_bOutputToFile = 0;
  e.m_nDicListCount = e.m_nNameListCount = 0;
  e.m_bDicPlaceGiven = e.m_bDicPlacesOverBase = 0;
  sl::g_help_flag = 0;
}

TEST(OptionFileCorruption, EveryVariantAppliesExactlyItsLines) {
  AppFolder folder;
  std::string nested = folder.write("nested.opt", "-Q\n-U\n");
  // A line of every form of the switch table, a plain name, a nested option file, a
  // comment, a CR LF line end and a last line without one.
  const std::vector<std::string> lines = {"* switches of every kind",
                                          "-R:80\r",
                                          "-LS:81",
                                          "-ES:4",
                                          "-FI:koi8",
                                          "-SL med law",
                                          "-CDEEN a.dic:2;b.dic",
                                          "-$ 0.42",
                                          "-#+sel",
                                          "-{<<",
                                          "-D:" + folder.path("dics"),
                                          "-J:user.dic",
                                          "-TU:x",
                                          "@" + nested,
                                          "in.txt",
                                          "-W-",
                                          "-#-",
                                          "-<ab",
                                          "->cd",
                                          "-}xy",
                                          "-@-",
                                          "-AM-",
                                          "-AR",
                                          "-A",
                                          "-B-",
                                          "-BI",
                                          "-BW-",
                                          "-B",
                                          "-CE 5",
                                          "-CB 3",
                                          "-C1 z.dic",
                                          "-EE",
                                          "-EE-",
                                          "-ES+",
                                          "-ES-",
                                          "-ES:15",
                                          "-EW+",
                                          "-EW:3",
                                          "-E-",
                                          "-F-",
                                          "-FL",
                                          "-FO:html",
                                          "-F",
                                          "-G+",
                                          "-HR",
                                          "-HE",
                                          "-I#words",
                                          "-I+pref",
                                          "-LA",
                                          "-L-",
                                          "-L+",
                                          "-LI 10",
                                          "-LO 20",
                                          "-LE 5",
                                          "-LB 2",
                                          "-LH 9",
                                          "-L EN",
                                          "-MM",
                                          "-MA-",
                                          "-M-",
                                          "-MR",
                                          "-ME",
                                          "-N",
                                          "-O+",
                                          "-O-",
                                          "-O:out2.txt",
                                          "-P-",
                                          "-P+",
                                          "-PE 100",
                                          "-PS 10",
                                          "-Q-",
                                          "-Q?",
                                          "-Q?-",
                                          "-RI:0",
                                          "-SI",
                                          "-SO-",
                                          "-SE",
                                          "-SM",
                                          "-SL- a b c",
                                          "-SL+",
                                          "-ST",
                                          "-S",
                                          "-TU-",
                                          "-T",
                                          "-U-",
                                          "-UW",
                                          "-U",
                                          "-WI",
                                          "-WW-",
                                          "-WO",
                                          "-WM",
                                          "-W",
                                          "-X-",
                                          "-X",
                                          "-\\N",
                                          "-\\T-",
                                          "-\\",
                                          "-K",
                                          "-9",
                                          "- ",
                                          "-",
                                          "/",
                                          "-R:99"};
  std::string good;
  for (const std::string& line : lines) good += (good.empty() ? "" : "\n") + line;
  OpenedEngine e(folder, {});
  ASSERT_TRUE(e.opened()) << e.messages;
  const sl::SettingsBlock start = *e->GetSettings();
  const std::string path = folder.path("variant.opt");
  StreamCapture quiet(stderr);
  for_each_variant(good, path, [&](const std::string& bytes) {
    reset(*e, start);
    const std::int16_t result = e->ReadOptionFile(path.c_str());
    const sl::SettingsBlock read = *e->GetSettings();
    reset(*e, start);
    // Reading stops at a refused line, whose result is the file's.
    std::int16_t refused = 0;
    bool too_long = false;
    for (const std::string& line : option_lines(bytes, &too_long))
      if ((refused = e->SetOptions(line.c_str())) != 0) break;
    if (refused == 0 && too_long) refused = 2;
    ASSERT_EQ(result, refused);
    for (std::size_t i = 0; i < sl::kSettingsSize; ++i)
      ASSERT_EQ(read.bytes[i], e->GetSettings()->bytes[i]) << "settings byte " << i;
  });
}

// What the pager shows: pieces of up to 79 characters, each ending after its line feed; a piece
// beginning with '*' is skipped, one beginning with "@." asks for a key; the others are shown up
// to a NUL byte.
std::string paged(const std::string& bytes) {
  std::string shown;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t end = bytes.find('\n', from);
    end = end == std::string::npos ? bytes.size() : end + 1;
    if (end - from > 79) end = from + 79;
    std::string piece = bytes.substr(from, end - from);
    from = end;
    if (piece[0] == '*') continue;
    if (piece.compare(0, 2, "@.") == 0)
      shown += std::string(sl::kPressAnyKey) + "\n";
    else
      shown += piece.substr(0, piece.find('\0'));
  }
  return shown;
}

TEST(HelpFileCorruption, EveryVariantIsShownAsItsLinesSay) {
  AppFolder folder;
  const std::string good =
      "* a comment\n"
      "Usage: brantel [switches] [input [output]]\n"
      "  -R:n   line width\n"
      "@.\n" +
      std::string(100, 'x') +
      "\n"
      "last line without an end";
  CEngine e(0, nullptr);
  const std::string path = folder.path("variant.hlp");
  for_each_variant(good, path, [&](const std::string& bytes) {
    StdinFeed no_keys("");
    StreamCapture err(stderr);
    ASSERT_EQ(e.ShowHelpFile(path.c_str()), 0);
    ASSERT_EQ(err.text(), paged(bytes));
  });
}

}  // namespace
