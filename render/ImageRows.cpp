// Allocation and release of the row buffers of a raster.
#include "render/ImageRows.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "base/Error.h"
#include "platform/LargePages.h"

ImageRows::ImageRows(ImageRows&& other) noexcept
    : block(std::exchange(other.block, nullptr)),
      mappedBlock(std::exchange(other.mappedBlock, false)),
      rows(std::exchange(other.rows, nullptr)),
      count(std::exchange(other.count, 0)) {}

ImageRows& ImageRows::operator=(ImageRows&& other) noexcept {
  if (this != &other) {
    Free();
    block = std::exchange(other.block, nullptr);
    mappedBlock = std::exchange(other.mappedBlock, false);
    rows = std::exchange(other.rows, nullptr);
    count = std::exchange(other.count, 0);
  }
  return *this;
}

bool ImageRows::Allocate(int newCount, int bytes) { return Reserve(newCount, bytes, true); }

bool ImageRows::AllocateToFill(int newCount, int bytes) { return Reserve(newCount, bytes, false); }

bool ImageRows::Reserve(int newCount, int bytes, bool cleared) {
  Free();
  if (newCount <= 0 || bytes <= 0) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(bytes);
  const std::size_t total = rowBytes * static_cast<std::size_t>(newCount);
  // A raster of megabytes (a page read back, an image scaled to a 300-dpi device) is mapped
  // before its first touch, on large pages from a large page's start: on a virtual machine
  // each 4 KiB page's first touch costs a fault of tens of microseconds, more than clearing
  // or filling the page; a page's 26 MB took 6,000 of them, and a 600-dpi scan read from a
  // file took them inside the system's copy, dearer still, the read's time depending on where
  // its block happened to start. Smaller rasters keep the ordinary heap.
  mappedBlock = total >= platform::kLargePageSize;
  block = mappedBlock ? static_cast<unsigned char*>(platform::AllocateMappedPages(total))
                      : new (std::nothrow) unsigned char[total];
  if (block != nullptr && cleared) std::memset(block, 0, total);
  rows = block == nullptr ? nullptr
                          : new (std::nothrow) unsigned char*[static_cast<unsigned>(newCount)];
  if (rows == nullptr) {
    Free();
    PostError(ERR_NO_MEMORY);
    return false;
  }
  for (count = 0; count < newCount; ++count)
    rows[count] = block + rowBytes * static_cast<std::size_t>(count);
  return true;
}

void ImageRows::Free() {
  delete[] rows;
  if (mappedBlock)
    platform::FreeLargePages(block);
  else
    delete[] block;
  block = nullptr;
  mappedBlock = false;
  rows = nullptr;
  count = 0;
}
