// Intrusive singly linked queues. Every record that goes on a QUE begins with a QueItem
// (records derive from it); the operations only relink, they never allocate or free.
#pragma once

#include <cstdint>

// Leading fields of every queued record.
struct QueItem {
  QueItem* next;   // link of the main queue
  QueItem* next2;  // link of a second queue through the same records (the _back operations)
  int16_t id;      // searched by id_in_que / del_in_que
  int16_t did;     // searched by did_in_que / del_did_in_que
  int16_t seq;     // written by enque: tail's seq + 1, or 1 in an empty queue
  uint8_t prio;    // ordering key of enque_prio / enque_prio_back (255: append, numbered)
};

// Queue head. `head` comes first so that it sits where a record's `next` sits: a freshly
// initialised queue has `tail` pointing at the QUE itself. Emptiness is decided by `head`
// alone; the tail of an empty queue is never read.
struct QUE {
  QueItem* head;
  QueItem* tail;
};

extern "C" {

// head = null, tail = the queue itself. Returns q.
QUE* initque(QUE* q);

// Append through `next`; seq = tail's seq + 1 (1 in an empty queue); rec->next = null.
void enque(QUE* q, QueItem* rec);
// Append through `next2`; seq untouched; rec->next2 = null.
void enque_back(QUE* q, QueItem* rec);

// Stable insert by ascending prio through `next` (`next2`). prio 255 appends and is
// renumbered one above the tail's prio (1 in an empty queue); id gets the same number.
void enque_prio(QUE* q, QueItem* rec);
void enque_prio_back(QUE* q, QueItem* rec);

// Unlink and return the first record (through `next` / `next2`), or null when empty.
QueItem* deque(QUE* q);
QueItem* deque_back(QUE* q);

// First record (walking `next`) whose id / did equals the argument, or null. *prev receives
// the record before it, or the record itself when it is the head: exactly what delque takes.
QueItem* id_in_que(QUE* q, int16_t id, QueItem** prev);
QueItem* did_in_que(QUE* q, int16_t did, QueItem** prev);

// Unlink rec, whose predecessor is prev (rec itself when rec is the head).
void delque(QUE* q, QueItem* rec, QueItem* prev);

// Find by id / did and unlink; the record is returned, not freed. Null when absent.
QueItem* del_in_que(QUE* q, int16_t id);
QueItem* del_did_in_que(QUE* q, int16_t did);

}  // extern "C"
