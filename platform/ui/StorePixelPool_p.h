// Internal to platform/ui: the memory of the large window stores, kept a while after a store
// lets go of it. A store of megabytes on fresh memory faults its large pages in and has the
// system clear them, which costs more than painting them; a window closed and the next one
// opened, or a window resized step by step, want blocks of the same sizes again, already
// faulted in.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace platform {

class StorePixelPool {
 public:
  /// A block of memory on large pages.
  struct Block {
    void* data = nullptr;
    std::size_t size = 0;  ///< whole large pages
  };

  /// What the blocks kept and not in use may come to at most: the stores of two maximised
  /// windows on a common screen.
  static constexpr std::size_t kKeptBytes = std::size_t{16} << 20;

  /// The pool the windows' stores share; it lives as long as the program.
  static StorePixelPool& Instance();

  StorePixelPool() = default;
  StorePixelPool(const StorePixelPool&) = delete;
  StorePixelPool& operator=(const StorePixelPool&) = delete;
  /// Frees the kept blocks; the ones in use stay their users'.
  ~StorePixelPool();

  /// A block of `bytes` rounded up to whole large pages: a kept one of that size, else a
  /// fresh one; a null block when none can be had. Its pixels are whatever they were.
  Block Take(std::size_t bytes);
  /// Gives a block from Take back: kept, the longest-kept ones freed while the kept ones come
  /// to more than kKeptBytes.
  void Give(Block block);

 private:
  std::mutex mutex_;
  std::vector<Block> kept_;  ///< oldest first
  std::size_t keptBytes_ = 0;
};

}  // namespace platform
