// Allocation and release of the row buffers of a raster.
#include "render/ImageRows.h"

#include <new>
#include <utility>

#include "base/Error.h"

ImageRows::ImageRows(ImageRows&& other) noexcept
    : rows(std::exchange(other.rows, nullptr)), count(std::exchange(other.count, 0)) {}

ImageRows& ImageRows::operator=(ImageRows&& other) noexcept {
  if (this != &other) {
    Free();
    rows = std::exchange(other.rows, nullptr);
    count = std::exchange(other.count, 0);
  }
  return *this;
}

bool ImageRows::Allocate(int newCount, int bytes) {
  Free();
  if (newCount <= 0 || bytes <= 0) return false;
  rows = new (std::nothrow) unsigned char*[static_cast<unsigned>(newCount)]();
  if (rows == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  for (count = 0; count < newCount; ++count) {
    rows[count] = new (std::nothrow) unsigned char[static_cast<unsigned>(bytes)]();
    if (rows[count] == nullptr) {
      Free();
      PostError(ERR_NO_MEMORY);
      return false;
    }
  }
  return true;
}

void ImageRows::Free() {
  for (int i = 0; i < count; ++i) delete[] rows[i];
  delete[] rows;
  rows = nullptr;
  count = 0;
}
