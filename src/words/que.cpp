/*
 * Implements the intrusive queues. The private helpers take the link as a pointer-to-member, so
 * one append, priority insert and take-first serve both the `next` and the `next2` chains, while
 * lookups and delque always walk `next`. Head and tail are the only state, and a queue that has
 * been emptied gets its tail pointed back at the QUE, as initque leaves it. The lookups hand
 * delque exactly the predecessor it needs.
 */
#include "words/que.h"

namespace {

// The QUE seen as a record: its `head` sits where a record's `next` sits. The pointer is only
// stored as the tail of an empty queue and never read through.
QueItem* self_as_tail(QUE* q) { return reinterpret_cast<QueItem*>(q); }

// Link of the main queue (`next`) or of the second queue (`next2`).
using Link = QueItem* QueItem::*;

// Clearing the link first makes rec the end of the chain even if it was linked elsewhere; an empty
// queue is recognised by head alone, so whatever tail it holds is ignored.
void append(QUE* q, QueItem* rec, Link link) {
  rec->*link = nullptr;
  if (q->head == nullptr) {
    q->head = rec;
  } else {
    q->tail->*link = rec;
  }
  q->tail = rec;
}

void insert_by_prio(QUE* q, QueItem* rec, Link link) {
  if (q->head == nullptr) {
    if (rec->prio == 255) {
      rec->prio = 1;
      rec->id = 1;
    }
    rec->*link = nullptr;
    q->head = q->tail = rec;
    return;
  }
  QueItem* before = nullptr;
  for (QueItem* cur = q->head; cur != nullptr; before = cur, cur = cur->*link) {
    // The test is strictly greater, so a record goes behind every record of equal prio: prio 3
    // inserted into 1,3,3 lands after both 3s, and prio 2 lands before the first 3. No prio
    // exceeds 255, so 255 always falls through to the append.
    if (cur->prio > rec->prio) {
      rec->*link = cur;
      if (before == nullptr) {
        q->head = rec;
      } else {
        before->*link = rec;
      }
      return;
    }
  }
  if (rec->prio == 255) {
    rec->prio = static_cast<uint8_t>(q->tail->prio + 1);
    rec->id = rec->prio;
  }
  append(q, rec, link);
}

QueItem* take_first(QUE* q, Link link) {
  QueItem* first = q->head;
  if (first == nullptr) return nullptr;
  q->head = first->*link;
  // The record that was taken keeps its link; only the queue stops referring to it.
  if (q->tail == first) q->tail = self_as_tail(q);
  return first;
}

template <int16_t QueItem::*Key>
QueItem* find_key(QUE* q, int16_t key, QueItem** prev) {
  // Starting at head makes *prev the record itself on a head hit; on a miss it ends at the last
  // record.
  if (prev != nullptr) *prev = q->head;
  for (QueItem* cur = q->head; cur != nullptr; cur = cur->next) {
    if (cur->*Key == key) return cur;
    if (prev != nullptr) *prev = cur;
  }
  return nullptr;
}

}  // namespace

extern "C" {

QUE* initque(QUE* q) {
  q->head = nullptr;
  q->tail = self_as_tail(q);
  return q;
}

void enque(QUE* q, QueItem* rec) {
  rec->seq = q->head == nullptr ? int16_t{1} : static_cast<int16_t>(q->tail->seq + 1);
  append(q, rec, &QueItem::next);
}

void enque_back(QUE* q, QueItem* rec) { append(q, rec, &QueItem::next2); }

void enque_prio(QUE* q, QueItem* rec) { insert_by_prio(q, rec, &QueItem::next); }

void enque_prio_back(QUE* q, QueItem* rec) { insert_by_prio(q, rec, &QueItem::next2); }

QueItem* deque(QUE* q) { return take_first(q, &QueItem::next); }

QueItem* deque_back(QUE* q) { return take_first(q, &QueItem::next2); }

QueItem* id_in_que(QUE* q, int16_t id, QueItem** prev) {
  return find_key<&QueItem::id>(q, id, prev);
}

QueItem* did_in_que(QUE* q, int16_t did, QueItem** prev) {
  return find_key<&QueItem::did>(q, did, prev);
}

void delque(QUE* q, QueItem* rec, QueItem* prev) {
  if (rec == q->head) {
    q->head = rec->next;
  } else {
    prev->next = rec->next;
  }
  if (rec == q->tail) q->tail = q->head == nullptr ? self_as_tail(q) : prev;
}

QueItem* del_in_que(QUE* q, int16_t id) {
  QueItem* prev = nullptr;
  QueItem* rec = id_in_que(q, id, &prev);
  if (rec != nullptr) delque(q, rec, prev);
  return rec;
}

QueItem* del_did_in_que(QUE* q, int16_t did) {
  QueItem* prev = nullptr;
  QueItem* rec = did_in_que(q, did, &prev);
  if (rec != nullptr) delque(q, rec, prev);
  return rec;
}

}  // extern "C"
