// Allocation and release of the row buffers of a raster.
#include "render/ImageRows.h"

#include <cstddef>
#include <new>
#include <utility>

#include "base/Error.h"

ImageRows::ImageRows(ImageRows&& other) noexcept
    : block(std::exchange(other.block, nullptr)),
      rows(std::exchange(other.rows, nullptr)),
      count(std::exchange(other.count, 0)) {}

ImageRows& ImageRows::operator=(ImageRows&& other) noexcept {
  if (this != &other) {
    Free();
    block = std::exchange(other.block, nullptr);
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
  block =
      cleared ? new (std::nothrow) unsigned char[total]() : new (std::nothrow) unsigned char[total];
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
  delete[] block;
  block = nullptr;
  rows = nullptr;
  count = 0;
}
