// The in-memory byte stream.
#include "base/Memory.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "base/Error.h"

bool Memory::Open(const char* mode) {
  for (const char* p = mode != nullptr ? mode : ""; *p != '\0'; ++p)
    if (*p == 'c' || *p == 'C') FreeBlocks();
  if (blocks.empty() && !AddBlocksUpTo(1)) return false;
  position = 0;
  closedOrFailed = false;
  return true;
}

bool Memory::Close() { return !closedOrFailed; }

void Memory::FreeBlocks() {
  blocks.clear();
  size = 0;
  position = 0;
  closedOrFailed = true;
}

bool Memory::AddBlocksUpTo(std::int64_t end) {
  const std::int64_t needed = (end + kBlockSize - 1) / kBlockSize;
  bool allocated = true;
  try {
    while (allocated && static_cast<std::int64_t>(blocks.size()) < needed) {
      std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kBlockSize]());
      allocated = block != nullptr;
      if (allocated) blocks.push_back(std::move(block));
    }
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  if (!allocated) {
    PostError(ERR_NO_MEMORY);
    closedOrFailed = true;
  }
  return allocated;
}

std::int32_t Memory::Read(void* buffer, std::int32_t n) {
  if (closedOrFailed || n <= 0) return 0;
  if (static_cast<std::int64_t>(position) + n > size) {
    PostError(ERR_READ);
    closedOrFailed = true;
    return 0;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  for (std::int32_t done = 0; done < n;) {
    const std::int32_t offset = position % kBlockSize;
    const std::int32_t take = std::min(n - done, kBlockSize - offset);
    std::memcpy(out + done, blocks[position / kBlockSize].get() + offset, take);
    done += take;
    position += take;
  }
  return n;
}

bool Memory::Write(const void* buffer, std::int32_t n) {
  if (closedOrFailed || n < 0) return false;
  if (n == 0) return true;
  const std::int64_t end = static_cast<std::int64_t>(position) + n;
  if (end > INT32_MAX) {
    PostError(ERR_NO_MEMORY);
    closedOrFailed = true;
    return false;
  }
  if (!AddBlocksUpTo(end)) return false;
  const auto* in = static_cast<const unsigned char*>(buffer);
  for (std::int32_t done = 0; done < n;) {
    const std::int32_t offset = position % kBlockSize;
    const std::int32_t take = std::min(n - done, kBlockSize - offset);
    std::memcpy(blocks[position / kBlockSize].get() + offset, in + done, take);
    done += take;
    position += take;
  }
  size = std::max(size, position);
  return true;
}

std::int32_t Memory::Tell() { return position; }

std::int32_t Memory::GetSize() { return size; }

std::int32_t Memory::Seek(std::int32_t offset, int origin) {
  std::int64_t from = 0;
  if (origin == 1)
    from = position;
  else if (origin == 2)
    from = size;
  else if (origin != 0)
    return -1;
  const std::int64_t target = from + offset;
  if (target < 0 || target > INT32_MAX) return -1;
  position = static_cast<std::int32_t>(target);
  return position;
}
