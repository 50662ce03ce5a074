// Taking words out of a sentence for good.
#pragma once

#include "words/in_word.h"
#include "words/que.h"

namespace sl::parser {

// Releases everything the word owns (free_wrd), then its members the same way, then the
// record itself. The word must be in no queue.
void release_word(in_word* w);

// Unlinks w from q, where prev is the record before it (null when w is the head), keeping the
// queue's head and tail right, and releases it with its members.
void drop_word(QUE* q, in_word* w, in_word* prev);

}  // namespace sl::parser
