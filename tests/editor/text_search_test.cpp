// Searching texts for patterns and characters.
#include <gtest/gtest.h>

#include "editor/text_util.h"

namespace tessaly {
namespace {

// txt_find returns the byte index of the first match, or -1 when there is none. Checking "aab" for
// "ab" fails at 0 and must still try start 1.
TEST(TextSearch, FindGivesTheFirstMatchLyingWhollyInsideTheText) {
  // clang-format off
  struct Case { const char* text; const char* pattern; int at; } const cases[] = {
      {"abcabc",     "bc",     1},
      {"abcabc",     "abc",    0},
      {"a.txt.trt",  ".txt",   1},   // a name with a further extension
      {"notes.trt",  ".txt",  -1},
      {"abc",        "cd",    -1},   // starts at the last character, runs past the end
      {"abc",        "abcd",  -1},
      {"aab",        "ab",     1},   // a failed partial match does not skip the next start
      {"abc",        "",      -1},   // an empty pattern is never found
      {"",           "a",     -1},
      {"x\xE9y",     "\xE9",   1},   // bytes above 0x7F compare as bytes
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(txt_find(c.text, c.pattern), c.at) << c.text << " / " << c.pattern;
}

// Comparing in both orders shows that neither string may be a prefix of the other. The nocase
// variant ignores case but still needs equal lengths.
TEST(TextSearch, EqualComparesLengthAndEveryByteWithCase) {
  EXPECT_TRUE(txt_equal("Untitled.txt", "Untitled.txt"));
  EXPECT_FALSE(txt_equal("Untitled.txt", "untitled.txt"));
  EXPECT_FALSE(txt_equal("Untitled.txt", "Untitled.tx"));
  EXPECT_FALSE(txt_equal("Untitled.tx", "Untitled.txt"));
  EXPECT_TRUE(txt_equal("", ""));
  EXPECT_TRUE(txt_equal_nocase("Untitled.TXT", "untitled.txt"));
  EXPECT_FALSE(txt_equal_nocase("ab", "abc"));
}

TEST(TextSearch, PositionedSearchesKeepToTheirBounds) {
  const char* t = "ab-ab-ab";  // matches of "ab" at 0, 3 and 6
  // The search starts after the given position. From 0 it finds 3, from -1 it finds 0, and from
  // the last match at 6 it finds nothing.
  EXPECT_EQ(txt_find_next(t, "ab", 0), 3);
  EXPECT_EQ(txt_find_next(t, "ab", -1), 0);
  EXPECT_EQ(txt_find_next(t, "ab", 6), -1);
  EXPECT_EQ(txt_find_last(t, "ab"), 6);
  EXPECT_EQ(txt_find_last(t, "x"), -1);
  // txt_find_prev looks strictly before its position, so from 6 it finds 3 and from 0 nothing.
  EXPECT_EQ(txt_find_prev(t, "ab", 6), 3);
  EXPECT_EQ(txt_find_prev(t, "ab", 0), -1);
  // The upper bound limits where a match may start, not where it ends: the match at 3 runs to 5
  // yet is found with to = 4.
  EXPECT_EQ(txt_find_in(t, "ab", 1, 4), 3);
  EXPECT_EQ(txt_find_in(t, "ab", 1, 3), -1);  // to is exclusive
  // Bounds beyond the text are clamped, so -5 to 99 searches the whole text.
  EXPECT_EQ(txt_find_in(t, "ab", -5, 99), 0);
  // The search runs down from the upper position, which is included. The lower bound is excluded:
  // from 5 with bound 3 nothing is found, but with bound 2 the match at 3 is.
  EXPECT_EQ(txt_find_back_in(t, "ab", 6, 3), 6);
  EXPECT_EQ(txt_find_back_in(t, "ab", 5, 3), -1);  // the lower bound is exclusive
  EXPECT_EQ(txt_find_back_in(t, "ab", 5, 2), 3);
  EXPECT_EQ(txt_find_back_in(t, "ab", 99, -1), 6);
}

TEST(TextSearch, CountAndContains) {
  EXPECT_EQ(txt_count("ab-ab-ab", "ab"), 3);
  // Overlapping matches are counted: "aa" occurs in "aaaa" at 0, 1 and 2.
  EXPECT_EQ(txt_count("aaaa", "aa"), 3);  // overlapping occurrences count
  // No match gives -1 rather than 0.
  EXPECT_EQ(txt_count("abc", "x"), -1);
  EXPECT_TRUE(txt_contains("report.txt", ".txt"));
  // txt_contains compares case, so ".TXT" does not match ".txt".
  EXPECT_FALSE(txt_contains("report.TXT", ".txt"));
  EXPECT_TRUE(txt_contains_nocase("report.TXT", ".txt"));
  EXPECT_FALSE(txt_contains_nocase("report", ".txt"));
}

TEST(TextSearch, FindAllFillsTheListBothWays) {
  MatchList forward;
  // The list records every start in text order, together with the text and pattern it was built
  // from.
  ASSERT_TRUE(txt_find_all("ab-ab-ab", "ab", forward));
  ASSERT_EQ(forward.count(), 3);
  EXPECT_EQ(forward.position(0), 0);
  EXPECT_EQ(forward.position(2), 6);
  EXPECT_TRUE(forward.found());
  EXPECT_EQ(forward.text(), "ab-ab-ab");
  EXPECT_EQ(forward.pattern(), "ab");

  MatchList second;
  EXPECT_TRUE(txt_find_all2("ab-ab-ab", "ab", second));
  EXPECT_EQ(second.count(), 3);

  MatchList back;
  // The backward variant lists the same starts in reverse order: 6, 3, 0.
  ASSERT_TRUE(txt_find_all_back("ab-ab-ab", "ab", back));
  ASSERT_EQ(back.count(), 3);
  EXPECT_EQ(back.position(0), 6);
  EXPECT_EQ(back.position(2), 0);

  MatchList none;
  // With no match the call returns false and leaves the list empty and not found.
  EXPECT_FALSE(txt_find_all("abc", "x", none));
  EXPECT_EQ(none.count(), 0);
  EXPECT_FALSE(none.found());
}

TEST(TextSearch, SpansCoverTheMatch) {
  // end is one past the last matched byte: "hello" at 4 gives 9.
  TextSpan s = txt_find_span("say hello", "hello");
  EXPECT_EQ(s.start(), 4);
  EXPECT_EQ(s.end(), 9);
  // No match gives the span 0..0.
  TextSpan none = txt_find_span("say", "hello");
  EXPECT_EQ(none.start(), 0);
  EXPECT_EQ(none.end(), 0);
  // The next-span search starts after position 0, so it finds the second "ab".
  TextSpan next = txt_find_next_span("ab-ab", "ab", 0);
  EXPECT_EQ(next.start(), 3);
  EXPECT_EQ(next.end(), 5);
}

TEST(TextSearch, CharacterSearches) {
  const char* t = "a;b;c";
  EXPECT_EQ(txt_find_char(t, ';'), 1);
  EXPECT_EQ(txt_find_char(t, 'x'), -1);
  // The terminating '\0' is never reported as found.
  EXPECT_EQ(txt_find_char(t, '\0'), -1);
  EXPECT_EQ(txt_find_next_char(t, ';', 1), 3);
  EXPECT_EQ(txt_find_last_char(t, ';'), 3);
  EXPECT_EQ(txt_find_prev_char(t, ';', 3), 1);
  // As with patterns, the upper bound excludes: 2..4 finds 3, but 2..3 does not.
  EXPECT_EQ(txt_find_char_in(t, ';', 2, 4), 3);
  EXPECT_EQ(txt_find_char_in(t, ';', 2, 3), -1);
  // Searching back with lower bound 1 finds 3 from 4, but nothing from 2, because the match at 1
  // is the excluded bound.
  EXPECT_EQ(txt_find_char_back_in(t, ';', 4, 1), 3);
  EXPECT_EQ(txt_find_char_back_in(t, ';', 2, 1), -1);
}

TEST(TextSearch, BlanksAndLines) {
  EXPECT_EQ(txt_first_non_blank("   x"), 3);
  // Text that is all blank, or empty, gives -1.
  EXPECT_EQ(txt_first_non_blank("   "), -1);
  EXPECT_EQ(txt_first_non_blank(""), -1);
  // Two newline-ended lines give 2, while text with no newline gives -1 rather than 1.
  EXPECT_EQ(count_lines("a\nb\n"), 2);
  EXPECT_EQ(count_lines("a"), -1);
  EXPECT_EQ(txt_length("abc"), 3);
}

}  // namespace
}  // namespace tessaly
