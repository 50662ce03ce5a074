// Queue head and queued-element header for the dictionary handles. A private stand-in for the
// word model's queues until those are merged; same layout and rules.
#pragma once

#include <cstdint>

namespace sl::dict::que {

// Leading fields of every queued record.
struct QueElement {
  QueElement* next;   // main queue
  QueElement* next2;  // second queue through the same records
  int16_t id;
  int16_t did;
  int16_t seq;
  uint8_t prio;
};

struct QUE {
  QueElement* head;
  QueElement* tail;
};

QUE* initque(QUE* q);
void enque_prio(QUE* q, QueElement* rec);
void enque_prio_back(QUE* q, QueElement* rec);
void delque(QUE* q, QueElement* rec, QueElement* pred);

}  // namespace sl::dict::que
