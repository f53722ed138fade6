// The slot pool of the text words: a free list first, then the rest of the newest block.
#include "text/WordPool.h"

#include <cstdlib>
#include <new>

#include "platform/AllocationGate.h"

namespace {

struct FreeSlot {
  FreeSlot* next;
};

/// The head of each block links the blocks, so that they stay reachable for leak checkers.
struct BlockHead {
  BlockHead* next;
};

constexpr std::size_t kHeadSize = (sizeof(BlockHead) + alignof(std::max_align_t) - 1) /
                                  alignof(std::max_align_t) * alignof(std::max_align_t);
constexpr std::size_t kBlockSize = kHeadSize + WordPool::kSlotSize * WordPool::kSlotsPerBlock;
static_assert(WordPool::kSlotSize % alignof(std::max_align_t) == 0,
              "every slot is aligned for any word");

// A slot on the free list is poisoned under the address sanitizer, so that a word used after
// its deletion is still caught; its link is reached by unpoisoning it first.
constinit FreeSlot* freeSlots = nullptr;
constinit BlockHead* blocks = nullptr;
constinit unsigned char* fresh = nullptr;
constinit unsigned char* freshEnd = nullptr;

void* TakeFreeSlot() {
  FreeSlot* slot = freeSlots;
  platform::MarkPoolStorageHandedOut(slot, WordPool::kSlotSize);
  freeSlots = slot->next;
  return slot;
}

void* TakeFreshSlot() {
  if (fresh == freshEnd) {
    // The block itself comes straight from the C heap: only the slots pass the gate, one
    // each, as the words' own allocations did.
    auto* block = static_cast<unsigned char*>(std::malloc(kBlockSize));
    if (block == nullptr) return nullptr;
    auto* head = reinterpret_cast<BlockHead*>(block);
    head->next = blocks;
    blocks = head;
    fresh = block + kHeadSize;
    freshEnd = block + kBlockSize;
    platform::MarkPoolStorageHeld(fresh, static_cast<std::size_t>(freshEnd - fresh));
  }
  void* slot = fresh;
  fresh += WordPool::kSlotSize;
  platform::MarkPoolStorageHandedOut(slot, WordPool::kSlotSize);
  return slot;
}

}  // namespace

void* WordPool::Allocate(std::size_t size) noexcept {
  if (size > kSlotSize) return ::operator new(size, std::nothrow);
  return platform::AllocationAllowed() ? TakeSlot() : nullptr;
}

void* WordPool::TakeSlot() noexcept {
  return freeSlots != nullptr ? TakeFreeSlot() : TakeFreshSlot();
}

void WordPool::Release(void* storage, std::size_t size) noexcept {
  if (storage == nullptr) return;
  if (size > kSlotSize) {
    ::operator delete(storage);
    return;
  }
  auto* slot = static_cast<FreeSlot*>(storage);
  slot->next = freeSlots;
  freeSlots = slot;
  platform::MarkPoolStorageHeld(slot, kSlotSize);
}
