// The slot pool of the text words: the free list lives in the header; here the blocks.
#include "text/WordPool.h"

#include "platform/LargePages.h"

namespace {

/// The head of each block links the blocks, so that they stay reachable for leak checkers.
struct BlockHead {
  BlockHead* next;
};

// Slots start on cache lines: the head takes a slot's room.
constexpr std::size_t kHeadSize = WordPool::kSlotSize;
constexpr std::size_t kBlockSize = kHeadSize + WordPool::kSlotSize * WordPool::kSlotsPerBlock;
static_assert(WordPool::kSlotSize % alignof(std::max_align_t) == 0,
              "every slot is aligned for any word");
static_assert(sizeof(BlockHead) <= kHeadSize);
static_assert(kBlockSize == platform::kPoolBlockSize);

constinit BlockHead* blocks = nullptr;
// The blocks still to be carved again after a start over, in the order of `blocks`.
constinit BlockHead* carveNext = nullptr;
constinit unsigned char* fresh = nullptr;
constinit unsigned char* freshEnd = nullptr;

void StartCarving(BlockHead* block) {
  auto* start = reinterpret_cast<unsigned char*>(block);
  fresh = start + kHeadSize;
  freshEnd = start + kBlockSize;
}

}  // namespace

void* WordPool::TakeFreshSlot() noexcept {
  if (fresh == freshEnd) {
    if (carveNext != nullptr) {
      StartCarving(carveNext);
      carveNext = carveNext->next;
    } else {
      // The block itself comes straight from the C heap: only the slots pass the gate, one
      // each, as the words' own allocations did.
      auto* block = static_cast<unsigned char*>(platform::NewPoolBlock());
      if (block == nullptr) return nullptr;
      // A text that filled a block is a long one, which fills the next as well: that block
      // asks for a large page. On a virtual machine each small page costs the system a
      // fault of tens of microseconds on its first touch, even when made ready beforehand:
      // a 1,000-page letter's words took half of its conversion's time in them. The first
      // block keeps small pages, for the many small texts that use a few of them.
      if (blocks != nullptr) platform::AdviseLargePages(block, platform::kPoolBlockSize);
      auto* head = reinterpret_cast<BlockHead*>(block);
      head->next = blocks;
      blocks = head;
      StartCarving(head);
      platform::MarkPoolStorageHeld(fresh, static_cast<std::size_t>(freshEnd - fresh));
    }
  }
  void* slot = fresh;
  fresh += kSlotSize;
  ++handedOut;
  platform::MarkPoolStorageHandedOut(slot, kSlotSize);
  return slot;
}

void WordPool::StartOver() noexcept {
  // Every slot is free (and poisoned, as the rest of the blocks): the list is not needed.
  freeSlots = nullptr;
  fresh = freshEnd = nullptr;
  carveNext = blocks;
}
