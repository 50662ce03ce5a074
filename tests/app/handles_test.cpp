/*
 * Tests the process-wide engine handle table together with CHandlerMap and the published kernel
 * pointers. sl_data_init creates the table of engine records, SetSLEngine stores an engine under
 * the lowest free engine handle, and SLEngine reads it back. CHandlerMap keeps a bit mask for each
 * handle, so masks that share no bits take the same handle independently. The fixture clears every
 * bit of every handle and frees the table around each test, so no test sees another test's
 * registrations.
 */
#include "app/handles.h"

#include <gtest/gtest.h>

#include "app/engine.h"
#include "text/sl_misc.h"

namespace {

// Engines are only stored and compared, never used: any distinct addresses serve.
CEngine* fake(int i) {
  static char slots[4];
  return reinterpret_cast<CEngine*>(&slots[i]);
}

// Each test starts with no table and no engine handle taken, and leaves it so.
class HandleTable : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    // Mask 0xFF clears every family bit of each handle, including the engine bit, and this runs
    // before the table is freed.
    for (int h = 0; h < CHandlerMap::kHandles; ++h) FreeHandler(0xFF, static_cast<std::int16_t>(h));
    sl_data_free();
  }
};

TEST_F(HandleTable, RegistrationsFillHandlesZeroAndOneThenGoPastTheTable) {
  // A return of 1 means a table exists after the call; a size of 2 gives records for handles 0 and
  // 1.
  ASSERT_EQ(sl_data_init(2), 1);
  EXPECT_EQ(SetSLEngine(fake(0), 2), 0);
  EXPECT_EQ(SetSLEngine(fake(1), 1), 1);
  // The third registration still gets handle 2, but the table has no record for it, so SLEngine(2)
  // returns null.
  EXPECT_EQ(SetSLEngine(fake(2), 2), 2);
  EXPECT_EQ(SLEngine(0), fake(0));
  EXPECT_EQ(SLEngine(1), fake(1));
  EXPECT_EQ(SLEngine(2), nullptr);
  FreeEngineHandler(2);  // not released: only handles 0 and 1 are managed
  // The engine bit of handle 2 stays set after FreeEngineHandler(2).
  EXPECT_EQ(sl_handler_map().Bits(2) & kEngineHandleMask, kEngineHandleMask);
}

TEST_F(HandleTable, AFreedHandleIsReused) {
  sl_data_init(2);
  SetSLEngine(fake(0), 2);
  SetSLEngine(fake(1), 2);
  FreeEngineHandler(0);
  EXPECT_EQ(SLEngine(0), nullptr);
  // The lowest free handle is taken: handle 0 is free again, so the registration gets 0 rather
  // than 2.
  EXPECT_EQ(SetSLEngine(fake(2), 2), 0);
  EXPECT_EQ(SLEngine(0), fake(2));
}

TEST_F(HandleTable, NullEngineTakesNoHandle) {
  sl_data_init(2);
  EXPECT_EQ(SetSLEngine(nullptr, 2), -1);
  EXPECT_EQ(SetSLEngine(fake(0), 2), 0);
}

TEST_F(HandleTable, FamiliesDoNotBlockEachOther) {
  sl_data_init(2);
  SetSLEngine(fake(0), 2);
  SetSLEngine(fake(1), 2);
  // Mask 2 shares no bit with the engine handles, so it gets handle 0 while engines hold 0 and 1.
  EXPECT_EQ(GetNewHandler(2), 0);
  EXPECT_EQ(GetNewHandler(2), 1);
  FreeHandler(2, 0);
  // Freeing with mask 2 clears only that bit, so engine 0 keeps its record.
  EXPECT_EQ(GetNewHandler(2), 0);
  EXPECT_EQ(SLEngine(0), fake(0));
}

TEST_F(HandleTable, HandlesOutsideTheMapAreIgnoredWhenFreed) {
  CHandlerMap map;
  EXPECT_EQ(map.GetNew(1), 0);
  // Handles -1 and 256 lie outside the map and change nothing: Bits(0) stays 1.
  map.Free(1, -1);
  map.Free(1, 256);
  EXPECT_EQ(map.Bits(0), 1);
  // Mask 1 takes every remaining handle in order, then gets -1 when all are taken, while mask 4
  // still gets handle 0.
  for (int i = 1; i < CHandlerMap::kHandles; ++i) EXPECT_EQ(map.GetNew(1), i);
  EXPECT_EQ(map.GetNew(1), -1);
  EXPECT_EQ(map.GetNew(4), 0);
}

TEST_F(HandleTable, SecondInitKeepsTheFirstTable) {
  ASSERT_EQ(sl_data_init(2), 1);
  SetSLEngine(fake(0), 2);
  // A second init with a different size returns 1 and keeps the first table and its records.
  EXPECT_EQ(sl_data_init(5), 1);
  EXPECT_EQ(SLEngine(0), fake(0));
}

TEST_F(HandleTable, NoTableMeansNoEngineAndARegistrationMakesOne) {
  EXPECT_EQ(SLEngine(0), nullptr);
  FreeEngineHandler(0);
  // With no table, the registration creates one before taking handle 0.
  EXPECT_EQ(SetSLEngine(fake(0), 2), 0);
  EXPECT_EQ(SLEngine(0), fake(0));
}

TEST_F(HandleTable, ATableSmallerThanTwoIsNeverWrittenPastItsEnd) {
  ASSERT_EQ(sl_data_init(1), 1);
  EXPECT_EQ(SetSLEngine(fake(0), 2), 0);
  // A table of size 1 has a record only for handle 0.
  EXPECT_EQ(SetSLEngine(fake(1), 2), 1);  // a handle, but no record to store it in
  EXPECT_EQ(SLEngine(1), nullptr);
  FreeEngineHandler(1);
  // Handle 1 was released even though nothing was stored under it, so it is given out again.
  EXPECT_EQ(SetSLEngine(fake(2), 2), 1);
  // Sizes of 0 or below are refused only when no table exists yet.
  EXPECT_EQ(sl_data_init(0), 1);  // a table exists: kept
  sl_data_free();
  EXPECT_EQ(sl_data_init(0), 0);
  EXPECT_EQ(sl_data_init(-3), 0);
}

TEST_F(HandleTable, NoMemoryForTheTableGivesNoHandle) {
  // An argument of 1 fails the first allocation made after the call, and 0 turns failing off
  // again.
  sl::set_failing_allocation(1);
  EXPECT_EQ(sl_data_init(2), 0);
  sl::set_failing_allocation(1);
  // With no table, taking an engine handle has to allocate one; a failed allocation gives -1.
  EXPECT_EQ(GetNewEngineHandler(), -1);
  sl::set_failing_allocation(0);
}

TEST_F(HandleTable, KernelPublishesTheEngineItsSettingsAndDictionarySystem) {
  CEngine engine(0, nullptr);
  EXPECT_EQ(sl_comm_init_kernel(nullptr), 0);
  // A null engine is refused with 0; a real engine publishes itself, its settings and its
  // dictionary system.
  EXPECT_EQ(sl_comm_init_kernel(&engine), 1);
  EXPECT_EQ(sl_comm_engine(), &engine);
  EXPECT_EQ(sl_comm_settings(), engine.GetSettings());
  EXPECT_EQ(sl_comm_dicsys(), engine.GetDicSystem());
  // Freeing the kernel leaves the published engine in place, and a later null init returns 0
  // without clearing it.
  sl_comm_free_kernel();
  EXPECT_EQ(sl_comm_engine(), &engine);
  EXPECT_EQ(sl_comm_init_kernel(nullptr), 0);
  EXPECT_EQ(sl_comm_engine(), &engine);
}

}  // namespace
