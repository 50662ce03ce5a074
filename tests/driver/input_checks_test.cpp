// The input checks a host may ask for: the code page of a text, its language, the direction for
// one word; silent switching and the answers of the prompt.
#include <gtest/gtest.h>

#include <string>

#include "driver/kernel_fixture.h"
#include "support/stdin_feed.h"
#include "support/stream_capture.h"

namespace {

constexpr char kAnsiCyrillic[] = "\xC4\xCE\xCC \xC4\xCE\xCC";  // Windows code page
constexpr char kOemCyrillic[] = "\x84\x8E\x8C \x84\x8E\x8C";   // internal code page

// Each case sets the page and the prompting mode, runs CheckInputCodePage on the text, then
// compares its return with result and the page it leaves with page_after.
struct CodePageCase {
  const char* name;
  std::int16_t page;
  const char* text;
  const char* answer;  // typed at the prompt; null: silent switching
  std::int16_t result;
  std::int16_t page_after;
};

// With silent switching, a mismatch returns 1 and flips the page (0 to 1, 1 to 0). At the prompt,
// "y" returns 6 and switches, "n" returns 7 and keeps 0, and "c" returns 0. Matching text, Latin
// text and page 3 return 1 and leave the page as set.
const CodePageCase kCodePages[] = {
    {"Windows text read as internal, silent", 0, kAnsiCyrillic, nullptr, 1, 1},
    {"internal text read as Windows, silent", 1, kOemCyrillic, nullptr, 1, 0},
    {"Windows text, the user agrees", 0, kAnsiCyrillic, "y\n", 6, 1},
    {"Windows text, the user declines", 0, kAnsiCyrillic, "n\n", 7, 0},
    {"Windows text, the user cancels", 0, kAnsiCyrillic, "c\n", 0, 0},
    {"text in the expected code page", 0, kOemCyrillic, "y\n", 1, 0},
    {"Latin text", 1, "plain words", "y\n", 1, 1},
    {"KOI8 input is never questioned", 3, kAnsiCyrillic, "y\n", 1, 3},
};

TEST(InputChecks, CodePageOfAText) {
  for (const CodePageCase& c : kCodePages) {
    // A fresh kernel for each case, so a page switched by one case does not carry into the next.
    sl::testing::OpenedKernel kernel;
    ASSERT_TRUE(kernel.opened()) << kernel.messages;
    kernel->SetInputCodePage(c.page);
    // Check-language 1 selects silent switching for cases without an answer; 0 lets the prompt
    // read the fed line.
    kernel->SetCheckLanguage(c.answer == nullptr ? 1 : 0);
    // An empty feed on silent cases, so any read of standard input finds nothing.
    sl::testing::StdinFeed feed(c.answer != nullptr ? c.answer : "");
    // Holds the prompt's text off the test output while the check runs.
    sl::testing::StreamCapture err(stderr);
    EXPECT_EQ(kernel->CheckInputCodePage(c.text), c.result) << c.name;
    EXPECT_EQ(kernel->GetInputCodePage(), c.page_after) << c.name;
  }
}

TEST(InputChecks, LanguageOfATextSwapsThePair) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened());
  kernel->SetCheckLanguage(1);
  // Latin text gives the pair DEEN; the second text below turns it to ENDE.
  EXPECT_EQ(kernel->CheckTextLanguage("plain english words"), 1);
  EXPECT_STREQ(kernel->GetLanguagePair(), "DEEN");
  EXPECT_EQ(kernel->CheckTextLanguage("\xA4\xAE\xAC \xAA\xAE\xE2 \xAC\xA8\xE0"), 1);
  EXPECT_STREQ(kernel->GetLanguagePair(), "ENDE");
}

TEST(InputChecks, DirectionByWord) {
  sl::testing::OpenedKernel kernel;
  ASSERT_TRUE(kernel.opened());
  // The word decides the second pair only, read through GetSecondPair rather than GetLanguagePair.
  EXPECT_EQ(kernel->ChooseDirectionByWord("house"), 1);
  EXPECT_STREQ(kernel->GetSecondPair(), "DEEN");
  EXPECT_EQ(kernel->ChooseDirectionByWord("\xA4\xAE\xAC"), 1);
  EXPECT_STREQ(kernel->GetSecondPair(), "ENDE");
}

}  // namespace
