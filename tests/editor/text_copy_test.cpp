// Copies, pieces, removals, replacements and in-place edits.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "editor/text_util.h"
#include "support/stream_capture.h"

namespace tessaly {
namespace {

TEST(TextCopy, PiecesAreClampedToTheText) {
  EXPECT_EQ(txt_copy("abc"), "abc");
  std::string dest = "ab";
  txt_append(dest, "cd");
  EXPECT_EQ(dest, "abcd");
  EXPECT_EQ(txt_left("abcdef", 2), "ab");
  EXPECT_EQ(txt_left("ab", 5), "ab");
  // A negative count yields an empty piece rather than an error, just as a count past the end
  // yields the whole text.
  EXPECT_EQ(txt_left("ab", -1), "");
  std::string right;
  // txt_right returns the full text length, 6 here, and fills right with the characters from index
  // 4 on; a start past the end (9 in "abc") leaves right empty but still returns 3.
  EXPECT_EQ(txt_right("abcdef", 4, right), 6);
  EXPECT_EQ(right, "ef");
  EXPECT_EQ(txt_right("abc", 9, right), 3);
  EXPECT_EQ(right, "");
  // The piece runs from the first index up to but not including the second, so 1 and 3 give "bc";
  // a start after the end gives an empty piece.
  EXPECT_EQ(txt_mid("abcdef", 1, 3), "bc");
  EXPECT_EQ(txt_mid("abcdef", 3, 1), "");
  std::string left;
  // Everything before index 2 goes to left and everything from index 4 on goes to right, so "cd"
  // is dropped.
  txt_split_at("abcdef", 2, 4, left, right);
  EXPECT_EQ(left, "ab");
  EXPECT_EQ(right, "ef");
}

TEST(TextCopy, SpanPieces) {
  const char* t = "key = value ; note";
  TextSpan eq = txt_find_span(t, " = ");
  TextSpan semi = txt_find_span(t, " ; ");
  // With true the left piece stops before " = ", and with false it takes the span too; for the
  // right piece the flag works the other way round, as the two following checks show.
  EXPECT_EQ(txt_left_of_span(t, eq, true), "key");
  EXPECT_EQ(txt_left_of_span(t, eq, false), "key = ");
  EXPECT_EQ(txt_right_of_span(t, semi, true), " ; note");
  EXPECT_EQ(txt_right_of_span(t, semi, false), "note");
  EXPECT_EQ(txt_between_spans(t, eq, semi), "value");
}

TEST(TextCopy, SplitCutsAtEverySeparator) {
  // clang-format off
  struct Case { const char* text; const char* sep; int parts; const char* first; const char* last; }
  const cases[] = {
      {"a,b,c",  ",",   3, "a", "c"},
      {",a,",    ",",   3, "",  ""},
      {"a::b",   "::",  2, "a", "b"},
      {"aaa",    "aa",  2, "",  "a"},   // parts never share a separator's characters
  };
  // clang-format on
  for (const Case& c : cases) {
    StringList list;
    // The count is asserted first, so item() is never read from a list shorter than expected.
    ASSERT_EQ(txt_split(c.text, c.sep, list), c.parts) << c.text;
    EXPECT_EQ(list.item(0).text(), c.first) << c.text;
    EXPECT_EQ(list.item(list.count() - 1).text(), c.last) << c.text;
  }
  StringList untouched;
  untouched.allocate(2);
  // With no separator in the text the call returns -1 and leaves the pre-allocated list at its two
  // items.
  EXPECT_EQ(txt_split("abc", ",", untouched), -1);
  EXPECT_EQ(untouched.count(), 2);
}

TEST(TextCopy, ReverseAndHeapCopies) {
  std::string out;
  EXPECT_EQ(txt_reverse("abc", out), 3);
  EXPECT_EQ(out, "cba");
  char* slot = nullptr;
  // The copy is allocated on the heap and the caller frees it with delete[].
  txt_dup_into(slot, "copy");
  ASSERT_NE(slot, nullptr);
  EXPECT_STREQ(slot, "copy");
  delete[] slot;
}

TEST(TextCopy, Removals) {
  EXPECT_EQ(txt_remove_char("a-b-c", '-'), "abc");
  EXPECT_EQ(txt_remove_first("ab-ab", "ab"), "-ab");
  EXPECT_EQ(txt_remove_first("abc", "x"), "abc");
  EXPECT_EQ(txt_remove_all("ab-ab", "ab"), "-");
  EXPECT_EQ(txt_remove_all("aabb", "ab"), "");  // a removal that joins a new match removes it too
  EXPECT_EQ(txt_remove_all("abc", ""), "abc");
}

TEST(TextCopy, ReplaceFirstAlsoWritesItsPartsToTheConsole) {
  // stdout is captured, and std::cout is flushed before the capture is read so that buffered
  // output reaches it.
  sl::testing::StreamCapture out(stdout);
  std::string r = txt_replace_first("one two one", "one", "1");
  std::cout.flush();
  EXPECT_EQ(r, "1 two one");
  EXPECT_EQ(out.text(), "\n#:   two one 1");
}

TEST(TextCopy, ReplaceAllEndsEvenWhenTheReplacementHoldsThePattern) {
  sl::testing::StreamCapture out(stdout);
  // Searching resumes after each inserted "aa", so the "a" inside a replacement is never matched
  // again and the loop ends.
  EXPECT_EQ(txt_replace_all("a-a-a", "a", "aa"), "aa-aa-aa");
  EXPECT_EQ(txt_replace_all("one two one", "one", "1"), "1 two 1");
  EXPECT_EQ(txt_replace_all("abc", "x", "y"), "abc");
  EXPECT_EQ(txt_replace_all("abc", "", "y"), "abc");
  std::cout.flush();
}

TEST(TextCopy, StripBetweenDropsFromStartUpToEnd) {
  EXPECT_EQ(txt_strip_between("a(b)c(d)e", '(', ')'), "a)c)e");
  // strip_comments drops each ';' and the rest of its line but keeps the line feed.
  EXPECT_EQ(strip_comments("word ; note\nnext ; more"), "word \nnext ");
  EXPECT_EQ(strip_comments("no comment"), "no comment");
}

TEST(TextCopy, InPlaceEdits) {
  char spaced[] = " a b  c ";
  txt_remove_spaces(spaced);
  EXPECT_STREQ(spaced, "abc");
  char longer[] = "abcdef";
  txt_truncate(longer, 3);
  EXPECT_STREQ(longer, "abc");
  // Truncating to a length past the text leaves it unchanged.
  txt_truncate(longer, 10);
  EXPECT_STREQ(longer, "abc");
  char mixed[] = "MiXed \xC9";
  txt_lower(mixed);
  EXPECT_STREQ(mixed, "mixed \xC9");  // only ASCII letters change case
  txt_upper(mixed);
  EXPECT_STREQ(mixed, "MIXED \xC9");
  EXPECT_EQ(char_lower('Q'), 'q');
  EXPECT_EQ(char_lower2('7'), '7');
  char path[] = "a\\b\\c";
  txt_replace_char(path, '\\', '/');
  EXPECT_STREQ(path, "a/b/c");
  char shifted[] = "HAL";
  // Each byte goes up by one: H to I, A to B, L to M.
  txt_shift_up(shifted, 1);
  EXPECT_STREQ(shifted, "IBM");
  txt_shift_down(shifted, 1);
  EXPECT_STREQ(shifted, "HAL");
  // The literal is split in two so that "a" is not read as part of the \xFF hex escape.
  char wraps[] =
      "\xFF"
      "a";
  txt_shift_up(wraps, 1);  // 0xFF wraps to NUL and ends the text
  EXPECT_EQ(wraps[0], '\0');
  EXPECT_EQ(wraps[1], 'b');
}

}  // namespace
}  // namespace tessaly
