// The statistics line: its arithmetic, its switches and its Russian wording; the banner's place.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/project.h"
#include "driver/kernel_fixture.h"

namespace {

struct StatCase {
  const char* name;
  std::uint32_t lines, chars, words, not_found;
  double seconds;
  int switches_off;  // a settings switch 5630 + 2 * k to clear, -1 for none
  const char* expected;
};

// First row traced: found is 1000 - 250 = 750, 75 %; 3725.9 s shows as 1:02:05; 1000 words over
// 62.1 min gives 16 per minute; 1000 words at .10 gives 100.00. The third row's 7 not found
// against 2 words gives 0 found, yet the amount is still 2 x .10 = 0.20. Four billion words in one
// second would be 2.4e11 per minute, held at 2147483647. Time 0 drops the words-per-minute line.
const StatCase kStats[] = {
    {"all parts", 3, 120, 1000, 250, 3725.9, -1,
     "Lines: 3 Chars: 120 Words: 1000 Found: 750 (75 %) Time 1:02:05 \nWords per min: 16   "
     "Charge per Word: .10 Amount Payable: 100.00  \n\n"},
    {"no words, no time", 0, 0, 0, 0, 0.0, -1,
     "Lines: 0 Chars: 0 Words: 0 Found: 0 Time 0:00:00 Charge per Word: .10 Amount Payable: "
     "0.00    \n\n"},
    {"found count never below zero", 1, 5, 2, 7, 59.9, -1,
     "Lines: 1 Chars: 5 Words: 2 Found: 0 (0  %) Time 0:00:59 \nWords per min: 2    "
     "Charge per Word: .10 Amount Payable: 0.20    \n\n"},
    {"a rate wider than its field keeps a blank", 1, 9, 941820, 0, 5.0, -1,
     "Lines: 1 Chars: 9 Words: 941820 Found: 941820 (100%) Time 0:00:05 \nWords per min: "
     "11301840 Charge per Word: .10 Amount Payable: 94182.00\n\n"},
    {"a rate beyond the integer range is held at its top", 1, 9, 4000000000u, 0, 1.0, -1,
     "Lines: 1 Chars: 9 Words: 4000000000 Found: 4000000000 (100%) Time 0:00:01 \nWords per "
     "min: 2147483647 Charge per Word: .10 Amount Payable: 400000000.00\n\n"},
    {"without the counts", 3, 120, 1000, 250, 0.0, 0,
     "Found: 750 (75 %) Time 0:00:00 Charge per Word: .10 Amount Payable: 100.00  \n\n"},
};

TEST(Statistics, LineArithmetic) {
  for (const StatCase& c : kStats) {
    // Each case starts from a cleared block with the listed defaults, so no counts of an earlier
    // case remain; no case sets the charge, so the .10 every row expects comes from those
    // defaults.
    sl::SettingsBlock s{};
    s.Clear();
    s.ApplyListedDefaults();
    s.SetLineCount(c.lines);
    s.SetCharCount(c.chars);
    s.SetWordCount(c.words);
    s.SetNotFoundCount(c.not_found);
    s.SetSentenceTime(c.seconds);
    // Writes a 16-bit zero at 5630 + 2k; the one case that uses it clears k = 0, which drops the
    // Lines, Chars and Words parts.
    if (c.switches_off >= 0) s.put_i16(5630 + 2 * static_cast<std::size_t>(c.switches_off), 0);
    // false selects the English wording.
    EXPECT_EQ(sl::format_statistics(s, false), c.expected) << c.name;
  }
}

TEST(Statistics, RussianWordingIsWindowsCyrillic) {
  sl::SettingsBlock s{};
  s.Clear();
  s.ApplyListedDefaults();
  s.SetWordCount(4);
  // true selects the Russian wording; only the word count is set, so the check looks for its label
  // followed by 4.
  std::string text = sl::format_statistics(s, true);
  // "Slov" in the Windows Cyrillic code page.
  EXPECT_NE(text.find("\xD1\xEB\xEE\xE2: 4 "), std::string::npos) << text;
}

TEST(Statistics, BannerAndStatisticsGoToTheOutput) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened()) << kernel.messages;
  kernel->PrintBanner("in.txt", "out.txt");
  std::string banner = kernel.output();
  EXPECT_NE(banner.find("Quelmar"), std::string::npos);
  EXPECT_NE(banner.find("MERVADON \nType/paste a few sentences and press Enter\n"),
            std::string::npos);
  // The input name appears upper-cased in the banner.
  EXPECT_NE(banner.find("IN.TXT"), std::string::npos);
  kernel->SetWordCount(10);
  kernel->PrintHeaderAndStats("in.txt", "out.txt");
  std::string stats = kernel.output();
  // With 10 words and no not-found count the line must begin, after two line feeds, with 10 found
  // at 100%.
  EXPECT_EQ(stats.rfind("\n\nLines: 0 Chars: 0 Words: 10 Found: 10 (100%) ", 0), 0u) << stats;

  // With this set to 1 neither the banner nor the statistics write anything.
  kernel->SetSpareWord8(1);  // quiet
  kernel->PrintBanner("in.txt", "out.txt");
  kernel->PrintHeaderAndStats("in.txt", "out.txt");
  EXPECT_EQ(kernel.output(), "");
}

TEST(Statistics, TheBannerTextOfALoadedProjectReplacesTheBannerLine) {
  sl::testing::ScratchFolder projects;
  const std::string path = projects.path("banner.pro");
  sl::testing::OpenedKernel saver;
  ASSERT_TRUE(sl::testing::save_runnable_project(saver, path));
  std::string bytes = sl::testing::ScratchFolder::read(path);
  ASSERT_GT(bytes.size(), sl::kProjectBannerOffset + sl::kProjectBannerField);
  // Stored with the same indent as the program's own banner line.
  const char banner[] = "        Glossary of the wood trade\nType a sentence";
  // The banner text is padded with NUL bytes to the field's full size, so the file keeps its
  // length and every later offset.
  bytes.replace(
      sl::kProjectBannerOffset, sl::kProjectBannerField,
      std::string(banner) + std::string(sl::kProjectBannerField - std::strlen(banner), '\0'));
  projects.write("banner.pro", bytes);

  const std::string out = sl::testing::run_brantel(projects, "banner.pro");
  // Shown without the eight-blank indent it was stored with, and in place of the program's own
  // banner line.
  EXPECT_NE(out.find("\nGlossary of the wood trade\nType a sentence\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("MERVADON"), std::string::npos) << out;
  // Without a project the program's own banner line is shown.
  EXPECT_NE(sl::testing::run_brantel(projects, "").find("MERVADON \nType/paste"),
            std::string::npos);
}

}  // namespace
