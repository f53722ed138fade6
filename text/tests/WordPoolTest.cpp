#include "text/WordPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Slots over several blocks never overlap and keep what was written into them; slots given
// back are handed out again, and sizes above the slot still get storage of their own.
TEST(WordPoolTest, SlotsStayApartAcrossBlocksAndAreReused) {
  const std::size_t n = WordPool::kSlotsPerBlock * 2 + 17;
  std::vector<unsigned char*> slots;
  for (std::size_t i = 0; i < n; ++i) {
    auto* slot = static_cast<unsigned char*>(WordPool::Allocate(WordPool::kSlotSize));
    ASSERT_NE(slot, nullptr);
    std::memset(slot, static_cast<int>(i & 0xFF), WordPool::kSlotSize);
    slots.push_back(slot);
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = 0; k < WordPool::kSlotSize; ++k)
      ASSERT_EQ(slots[i][k], static_cast<unsigned char>(i & 0xFF)) << i;
  std::vector<unsigned char*> sorted = slots;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 1; i < n; ++i)
    ASSERT_GE(static_cast<std::size_t>(sorted[i] - sorted[i - 1]), WordPool::kSlotSize);

  const std::set<unsigned char*> released(slots.begin() + 100, slots.begin() + 200);
  for (unsigned char* slot : released) WordPool::Release(slot, WordPool::kSlotSize);
  for (int i = 0; i < 100; ++i) {
    auto* again = static_cast<unsigned char*>(WordPool::Allocate(48));
    EXPECT_TRUE(released.count(again) == 1);
    slots[100 + static_cast<std::size_t>(i)] = again;
  }

  void* large = WordPool::Allocate(WordPool::kSlotSize + 1);
  ASSERT_NE(large, nullptr);
  std::memset(large, 0x5A, WordPool::kSlotSize + 1);
  WordPool::Release(large, WordPool::kSlotSize + 1);
  WordPool::Release(nullptr, WordPool::kSlotSize);
  for (unsigned char* slot : slots) WordPool::Release(slot, WordPool::kSlotSize);
}

// Once every slot is back, the next ones are carved again in order from the pool's own
// blocks, whatever order they came back in: a document loaded after the last one was closed
// has its words side by side.
TEST(WordPoolTest, AllSlotsBackStartsTheCarvingOver) {
  ASSERT_EQ(WordPool::HandedOut(), 0u) << "a word of an earlier test is still alive";
  const std::size_t n = WordPool::kSlotsPerBlock + 5;
  std::vector<unsigned char*> slots;
  for (std::size_t i = 0; i < n; ++i)
    slots.push_back(static_cast<unsigned char*>(WordPool::Allocate(WordPool::kSlotSize)));
  for (std::size_t i = 0; i < n; ++i)  // every seventh, round and round
    WordPool::Release(slots[(i * 7) % n], WordPool::kSlotSize);
  EXPECT_EQ(WordPool::HandedOut(), 0u);
  std::vector<unsigned char*> again;
  for (std::size_t i = 0; i < n; ++i)
    again.push_back(static_cast<unsigned char*>(WordPool::Allocate(WordPool::kSlotSize)));
  std::size_t inOrder = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (again[i] == again[i - 1] + WordPool::kSlotSize) ++inOrder;
  EXPECT_GE(inOrder, n - 3);  // a break only where one block ends
  for (unsigned char* slot : again) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % WordPool::kSlotSize, 0u);
    WordPool::Release(slot, WordPool::kSlotSize);
  }
}

}  // namespace
