// The kept memory of the windows' stores: a block given back serves the next store of its
// size in whole large pages, and the kept blocks stay within their budget, the longest kept
// freed first; which stores take their pixels from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/LargePages.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/BackingStoreImpl_p.h"
#include "platform/ui/StorePixelPool_p.h"

namespace platform {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(StorePixelPoolTest, ABlockGivenBackServesTheNextRequestOfItsRoundedSize) {
  StorePixelPool pool;
  const StorePixelPool::Block first = pool.Take(3 * kMiB);
  ASSERT_NE(first.data, nullptr);
  EXPECT_EQ(first.size, 4 * kMiB);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first.data) % kLargePageSize, 0U);
  pool.Give(first);

  const StorePixelPool::Block other = pool.Take(5 * kMiB);  // another size: fresh
  EXPECT_NE(other.data, first.data);
  EXPECT_EQ(other.size, 6 * kMiB);
  const StorePixelPool::Block again = pool.Take(3 * kMiB + 512 * 1024);
  EXPECT_EQ(again.data, first.data);
  EXPECT_EQ(again.size, first.size);
  pool.Give(other);
  pool.Give(again);
  EXPECT_EQ(pool.Take(0).data, nullptr);
}

TEST(StorePixelPoolTest, TheKeptBlocksStayWithinTheBudgetTheLongestKeptFreedFirst) {
  StorePixelPool pool;
  const std::size_t count = StorePixelPool::kKeptBytes / (4 * kMiB) + 1;
  std::vector<StorePixelPool::Block> given;
  for (std::size_t i = 0; i < count; ++i) given.push_back(pool.Take(4 * kMiB));
  for (const StorePixelPool::Block& block : given) pool.Give(block);

  // The first one given went over the budget; the others come back, the latest first.
  for (std::size_t i = count - 1; i >= 1; --i) {
    const StorePixelPool::Block back = pool.Take(4 * kMiB);
    EXPECT_EQ(back.data, given[i].data) << i;
    FreeLargePages(back.data);
  }
}

// A store of half a large page or more (a document view's) lies on the pool's memory, so that
// the next window of its size finds its pages already faulted in; a small one stays on the
// heap rather than hold a large page mostly empty.
TEST(StorePixelPoolTest, AStoreOfAMegabyteOrMoreIsKeptForTheNextStoreOfItsSize) {
  const struct {
    int width;
    int height;
    bool kept;
  } cases[] = {{1920, 1080, true}, {780, 580, true}, {512, 512, true}, {500, 400, false}};
  for (const auto& c : cases) {
    const void* pixels = nullptr;
    {
      BackingStore store;
      store.Resize(c.width, c.height, 0xFFFFFF);  // white
      pixels = ImplOf(store).image.constBits();
    }
    const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(c.width * c.height);
    const StorePixelPool::Block next = StorePixelPool::Instance().Take(bytes);
    EXPECT_EQ(next.data == pixels, c.kept) << c.width << "x" << c.height;
    StorePixelPool::Instance().Give(next);
  }
}

}  // namespace
}  // namespace platform
