// The kept blocks of the windows' stores.
#include "platform/ui/StorePixelPool_p.h"

#include <algorithm>

#include "platform/LargePages.h"

namespace platform {

StorePixelPool& StorePixelPool::Instance() {
  // Never destroyed: a store may let go of its image while the program ends.
  static auto* pool = new StorePixelPool;
  return *pool;
}

StorePixelPool::~StorePixelPool() {
  for (const Block& block : kept_) FreeLargePages(block.data);
}

StorePixelPool::Block StorePixelPool::Take(std::size_t bytes) {
  const std::size_t size = (bytes + kLargePageSize - 1) & ~(kLargePageSize - 1);
  if (size == 0) return {};
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The most recently kept first: its pages are the likeliest to be in the caches.
    const auto found = std::find_if(kept_.rbegin(), kept_.rend(),
                                    [size](const Block& block) { return block.size == size; });
    if (found != kept_.rend()) {
      const Block block = *found;
      kept_.erase(std::next(found).base());
      keptBytes_ -= block.size;
      return block;
    }
  }
  void* data = AllocateLargePages(size);
  return data != nullptr ? Block{data, size} : Block{};
}

void StorePixelPool::Give(Block block) {
  if (block.data == nullptr) return;
  std::vector<Block> freed;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    kept_.push_back(block);
    keptBytes_ += block.size;
    while (keptBytes_ > kKeptBytes) {
      freed.push_back(kept_.front());
      keptBytes_ -= kept_.front().size;
      kept_.erase(kept_.begin());
    }
  }
  for (const Block& gone : freed) FreeLargePages(gone.data);
}

}  // namespace platform
