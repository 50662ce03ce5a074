#include <cstdlib>
#include <cstring>

#include "text/sl_misc.h"

namespace {

long g_fail_countdown = 0;  // 0: off; otherwise allocations left before the failing one

// True when the allocation being made now is the one the test hook asked to fail.
bool fail_this_allocation() {
  if (g_fail_countdown <= 0) return false;
  return --g_fail_countdown == 0;
}

}  // namespace

namespace sl {
void set_failing_allocation(long nth) { g_fail_countdown = nth > 0 ? nth : 0; }
}  // namespace sl

extern "C" {

void* sl_misc_malloc(size_t size) {
  if (fail_this_allocation()) return nullptr;
  return std::malloc(size);
}

void* sl_misc_calloc(size_t count, size_t size) {
  if (fail_this_allocation()) return nullptr;
  return std::calloc(count, size);
}

void* sl_misc_realloc(void* block, size_t size) {
  if (fail_this_allocation()) return nullptr;
  return std::realloc(block, size);
}

void sl_misc_free(void* block) { std::free(block); }

char* sl_misc_strdup(const char* text) {
  if (text == nullptr) return nullptr;
  size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(sl_misc_malloc(n));
  if (copy != nullptr) std::memcpy(copy, text, n);
  return copy;
}

}  // extern "C"
