/*
 * Turns a reader's current record into something drawable: an image from its arguments, palette
 * and rows, or a site from its data block. The caller owns the result.
 */
#include "render/ZVRecordObjects.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "base/Memory.h"
#include "render/ImageData.h"
#include "render/Site.h"
#include "render/ZVRecordReader.h"

std::unique_ptr<ImageData> MakeRecordImage(const ZVRecordReader& r) {
  const int type = r.Arg(5);
  const int pixelWidth = r.Arg(6);
  const int rows = r.Arg(7);
  const std::vector<std::uint8_t>& data = r.Data();
  if (rows <= 0 || data.empty()) return nullptr;
  std::unique_ptr<ImageData> image(new (std::nothrow) ImageData());
  if (image == nullptr ||
      !image->Create(type, pixelWidth, rows, nullptr, static_cast<int>(r.Palette().size() / 3),
                     r.Palette().data())) {
    return nullptr;
  }
  // The reader has checked that the data is rows x the row bytes of the type and width.
  const auto rowBytes = static_cast<std::size_t>(image->GetRowBytes());
  // The record holds its rows as one unbroken block while the raster is reached through row
  // pointers, so with 10-byte rows, row 2 is copied from byte 20.
  unsigned char* const* target = image->GetRows();
  for (int row = 0; row < rows; ++row) {
    std::memcpy(target[row], data.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  }
  return image;
}

std::unique_ptr<Site> MakeRecordSite(const ZVRecordReader& r) {
  // Load takes a stream, so the block is laid out again as an int32 length and its bytes, then
  // rewound to be read from the start.
  Memory storage;
  const auto n = static_cast<std::int32_t>(r.Data().size());
  if (!storage.Open("c") || !storage.WriteLong(n) ||
      (n > 0 && !storage.Write(r.Data().data(), n)) || storage.Seek(0, 0) != 0) {
    return nullptr;
  }
  std::unique_ptr<Site> site(new (std::nothrow) Site(nullptr));
  if (site == nullptr || !site->Load(storage, true)) return nullptr;
  return site;
}
