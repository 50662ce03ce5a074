// The parser's views and the reordering operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "sentence.h"
#include "text/sl_misc.h"
#include "words/wrdque.h"

namespace {

using Order = std::vector<std::string>;

// After any edit the queue must still take a record at its end.
void expect_appends(Sentence& s) {
  // An edit that leaves q.tail stale would make this record land somewhere other than the end.
  in_word* extra = enque_word(&s.q, 'N', "tailcheck");
  EXPECT_EQ(s.Order().back(), "tailcheck");
  EXPECT_EQ(s.q.tail, extra);
}

TEST(Views, RebuildListsQueueOrder) {
  Sentence s(Texts("a b c"), "NVA");
  // copysynw counts both frames, so three words give 5 views, and the frames' class byte is '*'.
  EXPECT_EQ(s.n, 5);
  EXPECT_STREQ(s.classes, "*NVA*");
  s.ExpectConsistent();
}

TEST(Views, BlankWordsDisappearWithMembers) {
  Sentence s(Texts("a b c d"), "NNNN");
  // b gets members that own buffers; c is the last word before the frame.
  for (const char* m : {"m1", "m2"}) {
    in_word* member = enque_word(&s.words[2]->members, 'N', m);
    member->buf1 = sl_misc_strdup("owned");
  }
  // After the rebuild, words[2] is b and words[4] is d. copysynw drops records whose class is ' ',
  // along with their members and the buffers they own, so the views shrink from 6 to 4.
  s.words[2]->wclass = ' ';
  s.words[2]->buf3 = sl_misc_strdup("owned");
  s.words[4]->wclass = ' ';
  s.n = copysynw(&s.q, s.words, s.classes);
  EXPECT_EQ(s.n, 4);
  EXPECT_EQ(s.Order(), (Order{"*", "a", "c", "*"}));
  EXPECT_STREQ(s.classes, "*NN*");
  s.ExpectConsistent();

  // A blank record at the tail: its predecessor becomes the tail.
  s.words[3]->wclass = ' ';
  s.n = copysynw(&s.q, s.words, s.classes);
  EXPECT_EQ(s.Order(), (Order{"*", "a", "c"}));
  s.ExpectConsistent();
  expect_appends(s);
}

// The views stop at kMaxViewWords and end with a null pointer and a '\0'. The other 90 of the 602
// records stay linked in the queue.
TEST(Views, StopAt512Records) {
  std::vector<std::string> many(600, "w");
  Sentence s(many);
  EXPECT_EQ(s.n, kMaxViewWords);
  EXPECT_EQ(s.words[kMaxViewWords], nullptr);
  EXPECT_EQ(s.classes[kMaxViewWords], '\0');
  EXPECT_EQ(s.Order().size(), 602u);  // the rest stays linked
  s.ExpectConsistent();
}

struct SwapCase {
  int16_t i, j;
  Order want;
};

// change_wrd swaps the records at views i and j in the queue, the words array and the class
// string, and returns the view count. It acts only when both positions are from 1 to n - 1 and
// differ. Position 6 is the closing frame, so swapping 5 and 6 makes e the tail.
TEST(Views, ChangeWrd) {
  const SwapCase cases[] = {
      {1, 2, {"*", "b", "a", "c", "d", "e", "*"}}, {2, 5, {"*", "a", "e", "c", "d", "b", "*"}},
      {5, 6, {"*", "a", "b", "c", "d", "*", "e"}},  // the closing frame was the tail
      {0, 3, {"*", "a", "b", "c", "d", "e", "*"}}, {3, 3, {"*", "a", "b", "c", "d", "e", "*"}},
      {4, 2, {"*", "a", "d", "c", "b", "e", "*"}},  // given the other way round
      {6, 5, {"*", "a", "b", "c", "d", "*", "e"}}, {1, 7, {"*", "a", "b", "c", "d", "e", "*"}},
      {7, 1, {"*", "a", "b", "c", "d", "e", "*"}}, {2, 0, {"*", "a", "b", "c", "d", "e", "*"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
    Sentence s(Texts("a b c d e"), "NVANV");
    std::string classes_before = s.classes;
    EXPECT_EQ(change_wrd(&s.q, s.words, s.classes, c.i, c.j), 7);
    EXPECT_EQ(s.Order(), c.want);
    s.ExpectConsistent();  // array and class string moved along
    if (c.i == 1 && c.j == 2) {
      EXPECT_STREQ(s.classes, "*VNANV*");
    }
    expect_appends(s);
  }
}

struct SegCase {
  int16_t i, j, len;
  Order want;
};

// change_seg swaps two spans of len records at i and j, where the first span must end before j and
// the second must end inside the views. For example 1,4,2 swaps "a b" with "d e", and c stays
// between them. len 1 takes the change_wrd path, so there the order of i and j does not matter.
TEST(Views, ChangeSeg) {
  const SegCase cases[] = {
      {1, 3, 2, {"*", "c", "d", "a", "b", "e", "*"}},
      {1, 4, 2, {"*", "d", "e", "c", "a", "b", "*"}},
      {1, 4, 3, {"*", "d", "e", "*", "a", "b", "c"}},  // span with the tail
      {2, 5, 2, {"*", "a", "e", "*", "d", "b", "c"}},
      {4, 5, 2, {"*", "a", "b", "c", "d", "e", "*"}},  // overlapping
      {3, 1, 2, {"*", "a", "b", "c", "d", "e", "*"}},
      {1, 3, 0, {"*", "a", "b", "c", "d", "e", "*"}},
      {1, 3, -2, {"*", "a", "b", "c", "d", "e", "*"}},
      {2, 4, 1, {"*", "a", "d", "c", "b", "e", "*"}},  // length 1 is change_wrd
      {4, 2, 1, {"*", "a", "d", "c", "b", "e", "*"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j) + "/" + std::to_string(c.len));
    Sentence s(Texts("a b c d e"));
    s.n = change_seg(&s.q, s.words, s.classes, c.i, c.j, c.len);
    EXPECT_EQ(s.n, 7);
    EXPECT_EQ(s.Order(), c.want);
    s.ExpectConsistent();
    expect_appends(s);
  }
}

struct MoveCase {
  int16_t d, s, len;
  Order want;
};

// move_seg takes the span of len records at s and puts it in front of view d. It does nothing when
// d lies inside the span or directly behind it (s..s+len), or when the span runs past the views.
// For example 5,1,2 puts "a b" in front of e, and 6,1,1 puts a in front of the closing frame.
TEST(Views, MoveSeg) {
  const MoveCase cases[] = {
      {1, 4, 2, {"*", "d", "e", "a", "b", "c", "*"}},
      {5, 1, 2, {"*", "c", "d", "a", "b", "e", "*"}},
      {1, 5, 2, {"*", "e", "*", "a", "b", "c", "d"}},  // span with the tail
      {3, 2, 1, {"*", "a", "b", "c", "d", "e", "*"}},  // directly behind: stays
      {2, 1, 3, {"*", "a", "b", "c", "d", "e", "*"}},  // inside the span
      {1, 1, 2, {"*", "a", "b", "c", "d", "e", "*"}},
      {0, 2, 1, {"*", "a", "b", "c", "d", "e", "*"}},
      {1, 2, 0, {"*", "a", "b", "c", "d", "e", "*"}},
      {1, 2, -1, {"*", "a", "b", "c", "d", "e", "*"}},
      {1, 5, 3, {"*", "a", "b", "c", "d", "e", "*"}},  // span past the views
      {6, 1, 1, {"*", "b", "c", "d", "e", "a", "*"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + "<-" + std::to_string(c.s) + "/" + std::to_string(c.len));
    Sentence s(Texts("a b c d e"));
    s.n = move_seg(&s.q, s.words, s.classes, c.d, c.s, c.len);
    EXPECT_EQ(s.n, 7);
    EXPECT_EQ(s.Order(), c.want);
    s.ExpectConsistent();
    expect_appends(s);
  }
}

// insert_wrd links rec in front of view p. Only positions 2 to n - 1 are accepted, so 1 and 5
// leave rec unlinked and the view count at 5.
TEST(Views, InsertWrd) {
  struct Case {
    int16_t p;
    Order want;
  } cases[] = {
      {3, {"*", "a", "b", "X", "c", "*"}},
      {4, {"*", "a", "b", "c", "X", "*"}},
      {1, {"*", "a", "b", "c", "*"}},
      {5, {"*", "a", "b", "c", "*"}},
  };
  for (const auto& c : cases) {
    Sentence s(Texts("a b c"));
    in_word* rec = enque_word(nullptr, 'N', "X");
    s.n = insert_wrd(&s.q, s.words, s.classes, rec, c.p);
    EXPECT_EQ(s.Order(), c.want);
    s.ExpectConsistent();
    if (s.n == 5) {  // not linked: still the caller's
      free_wrd(rec);
      sl_misc_free(rec);
    }
  }
}

// Random edits against a vector model of the sentence.
TEST(Views, RandomEditsMatchModel) {
  std::mt19937 rng(11);
  Sentence s(Texts("a b c d e f g h i j"));
  Order model = s.Order();
  for (int round = 0; round < 2000; ++round) {
    const int16_t n = s.n;
    // The ranges include -1 and n, so refused positions are tried as well. The model changes only
    // under the same conditions the calls must keep.
    std::uniform_int_distribution<int> pos(-1, n);
    std::uniform_int_distribution<int> len_pick(-1, 4);
    int op = round % 3;
    int16_t a = static_cast<int16_t>(pos(rng));
    int16_t b = static_cast<int16_t>(pos(rng));
    int16_t len = static_cast<int16_t>(len_pick(rng));
    if (op == 0) {
      change_wrd(&s.q, s.words, s.classes, a, b);
      if (std::min(a, b) >= 1 && a != b && std::max(a, b) < n) std::swap(model[a], model[b]);
    } else if (op == 1) {
      s.n = change_seg(&s.q, s.words, s.classes, a, b, len);
      if (len == 1) {
        if (std::min(a, b) >= 1 && a != b && std::max(a, b) < n) std::swap(model[a], model[b]);
      } else if (len > 1 && a >= 1 && a + len - 1 < b && b + len - 1 < n) {
        Order next(model.begin(), model.begin() + a);
        next.insert(next.end(), model.begin() + b, model.begin() + b + len);
        next.insert(next.end(), model.begin() + a + len, model.begin() + b);
        next.insert(next.end(), model.begin() + a, model.begin() + a + len);
        next.insert(next.end(), model.begin() + b + len, model.end());
        model = next;
      }
    } else {
      s.n = move_seg(&s.q, s.words, s.classes, a, b, len);
      if (len >= 1 && a >= 1 && b >= 1 && a < n && b + len - 1 < n && (a < b || a > b + len)) {
        Order span(model.begin() + b, model.begin() + b + len);
        Order rest(model.begin(), model.begin() + b);
        rest.insert(rest.end(), model.begin() + b + len, model.end());
        int at = a < b ? a : a - len;  // the destination's place once the span is out
        rest.insert(rest.begin() + at, span.begin(), span.end());
        model = rest;
      }
    }
    ASSERT_EQ(s.Order(), model) << "round " << round << " op " << op << " " << a << " " << b << " "
                                << len;
    s.ExpectConsistent();
    // Stop at the first failing round, before later rounds hide its cause.
    ASSERT_FALSE(testing::Test::HasFailure());
  }
  expect_appends(s);
}

}  // namespace
