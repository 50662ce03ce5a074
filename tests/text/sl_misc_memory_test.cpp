/*
 * Checks that after sl::set_failing_allocation(n) the nth allocation call, counting malloc and
 * calloc together, returns null while the calls around it succeed, and that strdup returns null
 * for a null input or a failed allocation.
 */
#include <gtest/gtest.h>

#include "text/sl_misc.h"

TEST(SlMiscMemory, FailingAllocationHookFailsExactlyTheNth) {
  sl::set_failing_allocation(2);
  void* a = sl_misc_malloc(8);
  void* b = sl_misc_calloc(1, 8);
  void* c = sl_misc_malloc(8);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(b, nullptr);
  EXPECT_NE(c, nullptr);
  sl_misc_free(a);
  sl_misc_free(c);
  sl::set_failing_allocation(0);
}

TEST(SlMiscMemory, StrdupCopiesAndFailsCleanly) {
  char* s = sl_misc_strdup("abc");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s, "abc");
  sl_misc_free(s);
  EXPECT_EQ(sl_misc_strdup(nullptr), nullptr);
  sl::set_failing_allocation(1);
  EXPECT_EQ(sl_misc_strdup("abc"), nullptr);
}
