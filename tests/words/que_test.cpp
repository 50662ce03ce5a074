/*
 * Tests the intrusive queue, whose records derive from QueItem and carry next, next2, seq, id, did
 * and prio. An empty queue's tail points at the QUE itself, and enque numbers each record one
 * above the tail's seq. enque_prio inserts by ascending prio behind records of equal prio, and a
 * prio of 255 appends the record with the tail's prio plus one as both prio and id. The _back
 * variants link through next2, so the same records can form a second, separate queue.
 */
#include "words/que.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <vector>

namespace {

// tag is the only payload; the checks compare queues by their tags.
struct Rec : QueItem {
  int tag;
};

// Records of a queue through `next` (or `next2`), by tag.
std::vector<int> tags(const QUE& q, bool second = false) {
  std::vector<int> out;
  for (QueItem* r = q.head; r != nullptr; r = second ? r->next2 : r->next) {
    out.push_back(static_cast<Rec*>(r)->tag);
    if (out.size() > 1000) break;  // a cycle
  }
  return out;
}

// The tail is the last record of a non-empty queue.
void expect_tail_is_last(const QUE& q, bool second = false) {
  if (q.head == nullptr) return;
  QueItem* last = q.head;
  while ((second ? last->next2 : last->next) != nullptr) last = second ? last->next2 : last->next;
  EXPECT_EQ(q.tail, last);
}

TEST(Que, InitPointsTailAtItself) {
  QUE q{};
  EXPECT_EQ(initque(&q), &q);
  EXPECT_EQ(q.head, nullptr);
  EXPECT_EQ(static_cast<void*>(q.tail), static_cast<void*>(&q));
}

TEST(Que, EnqueNumbersAndDequeEmpties) {
  QUE q;
  initque(&q);
  std::vector<Rec> r(3);
  for (int i = 0; i < 3; ++i) {
    r[i].tag = i;
    r[i].next = &r[0];  // stale link must be cleared
    enque(&q, &r[i]);
  }
  // Numbering starts at 1 because an empty queue's tail is the QUE itself, not a record.
  EXPECT_EQ(r[0].seq, 1);
  EXPECT_EQ(r[1].seq, 2);
  EXPECT_EQ(r[2].seq, 3);
  EXPECT_EQ(tags(q), (std::vector<int>{0, 1, 2}));
  expect_tail_is_last(q);

  EXPECT_EQ(deque(&q), &r[0]);
  EXPECT_EQ(deque(&q), &r[1]);
  EXPECT_EQ(deque(&q), &r[2]);
  EXPECT_EQ(q.head, nullptr);
  EXPECT_EQ(static_cast<void*>(q.tail), static_cast<void*>(&q));
  EXPECT_EQ(deque(&q), nullptr);

  // Once the queue is empty again, numbering starts over at 1.
  Rec again{};
  enque(&q, &again);
  EXPECT_EQ(again.seq, 1);
  EXPECT_EQ(q.head, &again);
  EXPECT_EQ(q.tail, &again);
}

TEST(Que, GapAfterRemovalTakesTailSeq) {
  QUE q;
  initque(&q);
  std::vector<Rec> r(4);
  for (int i = 0; i < 3; ++i) {
    r[i].tag = i;
    r[i].id = static_cast<int16_t>(10 + i);
    enque(&q, &r[i]);
  }
  // seq comes from the tail, not from a count. After id 11 is removed, the tail r[2] has seq 3, so
  // r[3] gets 4.
  EXPECT_EQ(del_in_que(&q, 11), &r[1]);
  enque(&q, &r[3]);
  EXPECT_EQ(r[3].seq, 4);
  // Removing the tail makes its predecessor the tail.
  EXPECT_EQ(del_in_que(&q, 0), &r[3]);
  expect_tail_is_last(q);
  Rec more{};
  more.tag = 9;
  enque(&q, &more);
  EXPECT_EQ(tags(q), (std::vector<int>{0, 2, 9}));
  EXPECT_EQ(more.seq, 4);
}

// id_in_que returns the match and stores its predecessor in prev, and for the head prev is the
// head itself. delque takes that prev to unlink the record. did_in_que searches the did field the
// same way.
TEST(Que, IdSearchReportsPredecessor) {
  QUE q;
  initque(&q);
  std::vector<Rec> r(3);
  for (int i = 0; i < 3; ++i) {
    r[i].tag = i;
    r[i].id = static_cast<int16_t>(i + 1);
    r[i].did = static_cast<int16_t>(100 - i);
    enque(&q, &r[i]);
  }
  QueItem* prev = nullptr;
  EXPECT_EQ(id_in_que(&q, 1, &prev), &r[0]);
  EXPECT_EQ(prev, &r[0]);
  EXPECT_EQ(id_in_que(&q, 3, &prev), &r[2]);
  EXPECT_EQ(prev, &r[1]);
  EXPECT_EQ(did_in_que(&q, 99, &prev), &r[1]);
  EXPECT_EQ(prev, &r[0]);
  EXPECT_EQ(id_in_que(&q, 7, &prev), nullptr);

  id_in_que(&q, 1, &prev);
  delque(&q, &r[0], prev);
  EXPECT_EQ(q.head, &r[1]);
  EXPECT_EQ(del_in_que(&q, 7), nullptr);
  EXPECT_EQ(del_did_in_que(&q, 12), nullptr);
  EXPECT_EQ(tags(q), (std::vector<int>{1, 2}));
  EXPECT_EQ(del_did_in_que(&q, 98), &r[2]);
  EXPECT_EQ(del_did_in_que(&q, 99), &r[1]);
  EXPECT_EQ(q.head, nullptr);
  enque(&q, &r[0]);
  EXPECT_EQ(r[0].seq, 1);
  EXPECT_EQ(tags(q), (std::vector<int>{0}));
}

TEST(Que, PrioInsertIsStableAscending) {
  QUE q;
  initque(&q);
  const int prios[] = {3, 1, 3, 2};
  std::vector<Rec> r(4);
  for (int i = 0; i < 4; ++i) {
    r[i].tag = i;
    r[i].prio = static_cast<uint8_t>(prios[i]);
    enque_prio(&q, &r[i]);
  }
  // Prios 3, 1, 3, 2 queue as 1, 3, 0, 2. The two records of prio 3 keep their arrival order.
  EXPECT_EQ(tags(q), (std::vector<int>{1, 3, 0, 2}));
  expect_tail_is_last(q);
}

struct SlotCase {
  std::vector<int> before;  // priorities already queued
  int want_prio;            // prio and id the 255 record gets
};

// The 255 record takes the tail's prio plus one. Prio-inserted records are sorted, so after {1, 2,
// 7} the tail is 7 and the record gets 8.
TEST(Que, Prio255AppendsNumbered) {
  const SlotCase cases[] = {
      {{}, 1},
      {{4}, 5},
      {{1, 2, 7}, 8},
      {{254}, 255},
  };
  for (const auto& c : cases) {
    QUE q;
    initque(&q);
    std::vector<Rec> r(c.before.size() + 1);
    for (size_t i = 0; i < c.before.size(); ++i) {
      r[i].prio = static_cast<uint8_t>(c.before[i]);
      enque_prio(&q, &r[i]);
    }
    Rec& slot = r.back();
    slot.prio = 255;
    enque_prio(&q, &slot);
    EXPECT_EQ(slot.prio, c.want_prio);
    EXPECT_EQ(slot.id, c.want_prio);
    EXPECT_EQ(q.tail, &slot);
    EXPECT_EQ(slot.next, nullptr);
  }
}

// Reference: a std::list with stable insertion by priority; 255 appends one above the tail.
TEST(Que, PrioMatchesReferenceModel) {
  // The pass with second set uses enque_prio_back and next2, with another seed. Draws give prios 0
  // to 160 in steps of 20, and one draw in ten gives 255.
  for (bool second : {false, true}) {
    std::mt19937 rng(second ? 7 : 3);
    std::uniform_int_distribution<int> pick(0, 9);
    QUE q;
    initque(&q);
    std::vector<Rec> r(300);
    std::list<std::pair<int, int>> model;  // (prio, tag)
    for (int i = 0; i < 300; ++i) {
      int draw = pick(rng);
      int prio = draw == 9 ? 255 : draw * 20;
      r[i].tag = i;
      r[i].prio = static_cast<uint8_t>(prio);
      if (second) {
        enque_prio_back(&q, &r[i]);
      } else {
        enque_prio(&q, &r[i]);
      }
      if (prio == 255) {
        // The & 0xFF wraps as a uint8_t does: after a tail of 255 the record gets 0.
        prio = model.empty() ? 1 : (model.back().first + 1) & 0xFF;
        model.emplace_back(prio, i);
      } else {
        auto at = model.begin();
        while (at != model.end() && at->first <= prio) ++at;
        model.emplace(at, prio, i);
      }
      ASSERT_EQ(r[i].prio, prio);
    }
    std::vector<int> want;
    for (auto& m : model) want.push_back(m.second);
    EXPECT_EQ(tags(q, second), want);
    expect_tail_is_last(q, second);
  }
}

// The back queue reuses r[2] and r[0] through next2 only, so the main queue's order and seq values
// are untouched. seq 42 had already been replaced by enque with 1 to 3.
TEST(Que, SecondLinkQueueIsIndependent) {
  QUE main_q, back_q;
  initque(&main_q);
  initque(&back_q);
  std::vector<Rec> r(3);
  for (int i = 0; i < 3; ++i) {
    r[i].tag = i;
    r[i].seq = 42;
    enque(&main_q, &r[i]);
  }
  enque_back(&back_q, &r[2]);
  enque_back(&back_q, &r[0]);
  EXPECT_EQ(r[2].seq, 3);  // enque_back leaves seq alone
  EXPECT_EQ(tags(main_q), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tags(back_q, true), (std::vector<int>{2, 0}));
  EXPECT_EQ(deque_back(&back_q), &r[2]);
  EXPECT_EQ(deque_back(&back_q), &r[0]);
  EXPECT_EQ(deque_back(&back_q), nullptr);
  EXPECT_EQ(tags(main_q), (std::vector<int>{0, 1, 2}));
}

}  // namespace
