// The storage of text words: a text holds hundreds of thousands of them, each too small to be
// worth a heap allocation of its own. Words take fixed slots carved from large blocks; a word
// given back leaves its slot on a free list for the next one. The blocks stay for the life of
// the process (what a large document once needed is there for the next one); once every
// word is given back they are carved again from the start, so that the next document's words
// lie in order. The text engine runs on one thread, and so does the pool. Taking and giving
// back a slot is inline: loading a document does it once a word.
#pragma once

#include <cstddef>
#include <new>

#include "platform/AllocationGate.h"

class WordPool {
 public:
  /// The slot: one cache line, which the common word classes fit (each checks it with a
  /// static_assert); a larger word takes heap storage.
  static constexpr std::size_t kSlotSize = 64;
  /// Slots carved from each block: the platform's pool block, less the head's slot.
  static constexpr std::size_t kSlotsPerBlock = platform::kPoolBlockSize / kSlotSize - 1;

  /// A slot for an object of at most kSlotSize bytes, heap storage for a larger one; null when
  /// no memory can be had. A slot passes the platform's allocation gate first, as a
  /// non-throwing heap allocation would.
  static void* Allocate(std::size_t size) noexcept {
    if (size > kSlotSize) return ::operator new(size, std::nothrow);
    return platform::AllocationAllowed() ? TakeSlot() : nullptr;
  }
  /// A slot without the gate; null when no memory can be had.
  static void* TakeSlot() noexcept {
    if (freeSlots == nullptr) return TakeFreshSlot();
    ++handedOut;
    // A slot on the free list is poisoned under the address sanitizer, so that a word used
    // after its deletion is still caught; its link is reached by unpoisoning it first.
    FreeSlot* slot = freeSlots;
    platform::MarkPoolStorageHandedOut(slot, kSlotSize);
    freeSlots = slot->next;
    return slot;
  }
  /// How many slots are handed out now.
  static std::size_t HandedOut() noexcept { return handedOut; }
  /// Gives back what Allocate returned for the same size; null is ignored.
  static void Release(void* storage, std::size_t size) noexcept {
    if (storage == nullptr) return;
    if (size > kSlotSize) {
      ::operator delete(storage);
      return;
    }
    auto* slot = static_cast<FreeSlot*>(storage);
    slot->next = freeSlots;
    freeSlots = slot;
    platform::MarkPoolStorageHeld(slot, kSlotSize);
    if (--handedOut == 0) StartOver();
  }

 private:
  struct FreeSlot {
    FreeSlot* next;
  };

  /// The next slot of the block being carved, the next block when it is used up.
  static void* TakeFreshSlot() noexcept;
  /// With no slot handed out: forgets the free list and carves the blocks from the start.
  static void StartOver() noexcept;

  static inline constinit FreeSlot* freeSlots = nullptr;
  static inline constinit std::size_t handedOut = 0;
};
