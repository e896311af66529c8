/*
 * Checks that the heap counts the bytes in use and that exceeding its limit ends the process.
 */
#include "platform/pc/heap.h"

#include <gtest/gtest.h>

TEST(Heap, ExhaustionEndsTheProgramWith203) {
  uint8_t* block = GetMem(1000);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(HeapInUse(), 1000u);
  FreeMem(block, 1000);
  EXPECT_EQ(HeapInUse(), 0u);
  // The block runs in a child process, so the lowered limit stays there.
  EXPECT_EXIT(
      {
        SetHeapLimit(100);
        GetMem(101);
      },
      ::testing::ExitedWithCode(203), "");
}
