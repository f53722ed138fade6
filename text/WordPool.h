// The storage of text words: a text holds hundreds of thousands of them, each too small to be
// worth a heap allocation of its own. Words take fixed slots carved from large blocks; a word
// given back leaves its slot on a free list for the next one. The blocks stay for the life of
// the process (what a large document once needed is there for the next one). The text engine
// runs on one thread, and so does the pool.
#pragma once

#include <cstddef>

class WordPool {
 public:
  /// The slot: the largest word class fits (each checks it with a static_assert).
  static constexpr std::size_t kSlotSize = 80;
  /// Slots carved from each block.
  static constexpr std::size_t kSlotsPerBlock = 4096;

  /// A slot for an object of at most kSlotSize bytes, heap storage for a larger one; null when
  /// no memory can be had. A slot passes the platform's allocation gate first, as a
  /// non-throwing heap allocation would.
  static void* Allocate(std::size_t size) noexcept;
  /// A slot without the gate; null when no memory can be had.
  static void* TakeSlot() noexcept;
  /// Gives back what Allocate returned for the same size; null is ignored.
  static void Release(void* storage, std::size_t size) noexcept;
};
