/*
 * Keeps records in priority order on singly linked queues, with `next` and `next2` letting one
 * record sit on two queues. Each enqueue walks the chosen link to place the record, and delque
 * unlinks a record from the main queue given its predecessor.
 */
#include "dict/dic_que.h"

namespace sl::dict::que {
namespace {

using Link = QueElement* QueElement::*;

void insert_prio(QUE* q, QueElement* rec, Link link) {
  if (q->head == nullptr) {
    if (rec->prio == 255) {
      rec->prio = 1;
      rec->id = 1;
    }
    rec->*link = nullptr;
    q->head = q->tail = rec;
    return;
  }
  QueElement* prev = nullptr;
  for (QueElement* at = q->head; at != nullptr; prev = at, at = at->*link) {
    // Strictly greater, so a record lands behind others of equal prio, which keeps their arrival
    // order.
    if (at->prio > rec->prio) {
      rec->*link = at;
      if (prev == nullptr)
        q->head = rec;
      else
        prev->*link = rec;
      return;
    }
  }
  // 255 asks for a slot. With a tail prio of 3, the record gets prio and id 4.
  if (rec->prio == 255) {
    rec->prio = static_cast<uint8_t>(q->tail->prio + 1);
    rec->id = rec->prio;
  }
  q->tail->*link = rec;
  q->tail = rec;
  rec->*link = nullptr;
}

}  // namespace

QUE* initque(QUE* q) {
  q->head = nullptr;
  q->tail = reinterpret_cast<QueElement*>(q);
  return q;
}

void enque_prio(QUE* q, QueElement* rec) { insert_prio(q, rec, &QueElement::next); }
void enque_prio_back(QUE* q, QueElement* rec) { insert_prio(q, rec, &QueElement::next2); }

void delque(QUE* q, QueElement* rec, QueElement* pred) {
  if (q->head == rec)
    q->head = rec->next;
  else
    pred->next = rec->next;
  // The predecessor becomes the tail.
  if (q->tail == rec) q->tail = pred;
}

}  // namespace sl::dict::que
