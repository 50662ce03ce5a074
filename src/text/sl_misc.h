// Support library: the one named entry for every file and memory operation of the system,
// path pieces, number parsing, console prompts and a few string helpers.
#pragma once

#include <cstddef>

extern "C" {

// Memory. Same arguments and results as the runtime's allocator.
void* sl_misc_malloc(size_t size);
void* sl_misc_calloc(size_t count, size_t size);
void* sl_misc_realloc(void* block, size_t size);
void sl_misc_free(void* block);
char* sl_misc_strdup(const char* text);

}  // extern "C"

namespace sl {

// Test hook: the Nth allocation from now on (1 = the next one) fails and returns null;
// 0 switches failing off. Every later allocation succeeds again.
void set_failing_allocation(long nth);

}  // namespace sl
