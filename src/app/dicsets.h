// Dictionary sets: the five process-wide dictionary lists that decide which dictionary files the
// application object loads into its dictionary system (the base list, and two saved sets of user
// dictionaries), and the cursor naming the current list.
#pragma once

#include "app/engine.h"

namespace sl {

// Lists 0 (base), 1 and 2 (set A), 3 and 4 (set B); each kDicListEntries entries, null while the
// lists are not allocated (they are allocated for host kind 2 only).
extern DicListEntry* g_dic_lists[kDicLists];
// The current list (RefreshPointers sets it to the base list).
extern DicListEntry* g_dic_list_cursor;

// Dictionary-system queue numbers the sets walk: 1 class, 2 Russian, 3 other, 4 and 5 the two
// spare queues that hold user dictionaries.
inline constexpr int kQueueClass = 1;
inline constexpr int kQueueRussian = 2;
inline constexpr int kQueueOther = 3;
inline constexpr int kQueueUser1 = 4;
inline constexpr int kQueueUser2 = 5;

}  // namespace sl
