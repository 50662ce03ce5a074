/*
 * Checks CParser::ParseBullets, which finds a list marker at the start of a line, returns a
 * nonzero result when it finds one, and writes where the item text begins. Each case builds a
 * TestSentence from a line of words with their offsets and gives the parser zeroed class buffers.
 * It then compares the result and the offset written through the pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "parser/parser.h"
#include "parser/sentence_builder.h"

namespace {

// A negative value that no real offset can take. Cases with result 0 expect it unchanged, which
// shows that the offset is written only when a marker is found.
constexpr int16_t kUntouched = -7;

struct BulletCase {
  const char* name;
  // Each entry is a word's text followed by "@" and its offset; an "H:" or "?:" in front gives the
  // word's class.
  const char* line;  // the line's words, with their offsets
  int want;          // result
  int want_offset;   // where the item text begins
};

// Traced offsets: "1." followed by "First" at 3 gives 3. When no word follows "( ii )", the offset
// is 4, one past the ")" at 3.
const BulletCase kBulletCases[] = {
    {"two words are no marker", "H:1.@0 ?:a@3", 0, kUntouched},
    {"a number with a full stop", "H:1.@0 ?:First@3 ?:item@9", 1, 3},
    {"a number with a full stop written apart", "H:1@0 .@1 ?:First@3 ?:item@9", 2, 3},
    {"a number and a parenthesis", "H:1@0 )@1 ?:Item@3 ?:x@8", 2, 3},
    {"a letter and a parenthesis", "?:a@0 )@1 ?:Item@3 ?:x@8", 2, 3},
    {"a word and a parenthesis", "?:ab@0 )@1 ?:Item@4 ?:x@9", 0, kUntouched},
    {"a parenthesis and a full stop", "?:a@0 )@1 .@2 ?:Item@4", 3, 4},
    {"nothing after the marker", "?:a@0 )@1 .@2", 2, 3},
    {"a Roman two in parentheses", "(@0 ?:ii@1 )@3 ?:Item@5 ?:x@10", 2, 5},
    {"a Roman three, nothing after it", "(@0 ?:iii@1 )@4", 2, 5},
    {"a Roman two, its end past the line", "(@0 ?:ii@1 )@3", 2, 4},
    {"a letter in parentheses", "(@0 ?:b@1 )@2 ?:Item@4", 3, 4},
    {"two hyphens", "-@0 -@1 ?:Item@3 ?:x@8", 2, 3},
    {"a star", "*@0 ?:Item@2 ?:x@7", 1, 2},
    {"two slashes", "/@0 /@1 ?:Item@3 ?:x@8", 2, 3},
    {"an ellipsis is no marker", ".@0 .@1 .@2 ?:and@4", 0, kUntouched},
    {"a number alone", "H:12@0 ?:Item@3 ?:x@8", 0, kUntouched},
    {"a dotted number before a capital", "H:1.2@0 ?:Item@4 ?:x@9", 1, 4},
    {"a dotted number before a small letter", "H:1.2@0 ?:item@4 ?:x@9", 0, kUntouched},
};

TEST(ParseBullets, Cases) {
  for (const auto& c : kBulletCases) {
    SCOPED_TRACE(c.name);
    TestSentence line(c.line);
    CParser p;
    // Both class buffers are allocated zeroed with kClassStringSize bytes before the call.
    p.classes = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
    p.classes2 = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
    int16_t offset = kUntouched;
    EXPECT_EQ(p.ParseBullets(&line.q, &offset), c.want);
    EXPECT_EQ(offset, c.want_offset);
  }
}

TEST(ParseBullets, LongFirstWordStopsTheDetection) {
  TestSentence line("H:1.@0 ?:First@3 ?:item@9");
  CParser p;
  p.classes = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
  // A first word 80 characters long stops the detection, and the offset stays untouched.
  line.word(0)->textlen = 80;
  int16_t offset = kUntouched;
  EXPECT_EQ(p.ParseBullets(&line.q, &offset), 0);
  EXPECT_EQ(offset, kUntouched);
  line.word(0)->textlen = 79;  // no short number, but a dotted one before a capital
  EXPECT_EQ(p.ParseBullets(&line.q, &offset), 1);
  EXPECT_EQ(offset, 3);
}

TEST(ParseBullets, NoOffsetArgument) {
  TestSentence line("H:1.@0 ?:First@3 ?:item@9");
  CParser p;
  p.classes = static_cast<char*>(sl_misc_calloc(kClassStringSize, 1));
  // A null offset pointer still gives the result, and a null queue gives 0.
  EXPECT_EQ(p.ParseBullets(&line.q, nullptr), 1);
  EXPECT_EQ(p.ParseBullets(nullptr, nullptr), 0);
}

}  // namespace
