// An image placed on a page: a raster with its rectangle in document units (0.1 mm), the
// device-ready copy that a drawing back-end keeps, and a temporary file that holds the raster
// while its page is not in use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "render/ImageFile.h"

class BaseFileIO;
class GDI;

class ImageData : public ImageFile {
 public:
  ImageData() = default;
  /// Deletes the temporary file with the element.
  ~ImageData() override;

  void SetPosition(int left, int top);
  void GetPosition(int& left, int& top) const;
  /// The displayed size in document units (the raster's pixels: BaseImage::GetSize).
  void SetSize(int displayWidth, int displayHeight);
  void GetSize(int& displayWidth, int& displayHeight) const;
  void Move(int dx, int dy);
  /// The displayed size of the raster's pixels at that resolution; nothing for dpi <= 0.
  void SetSizeFromDPI(int dpi);
  void GetRect(int& left, int& top, int& right, int& bottom) const;
  /// True when the element lies wholly inside the rectangle (edges may touch).
  bool IsInside(int left, int top, int right, int bottom) const;

  /// Brings the raster back and draws the element offset by (dx, dy); false when the raster
  /// cannot be brought back.
  bool Draw(GDI& gdi, int dx, int dy);

  /// Replaces (and deletes) the copy that a drawing back-end built for this element.
  void SetDeviceImage(std::unique_ptr<BaseImage> image);
  BaseImage* GetDeviceImage() const { return deviceImage.get(); }

  /// The element record; brings a swapped raster back first (false when it cannot).
  bool Write(BaseFileIO& stream);
  /// The element record of a document of that version; the page index is read only from
  /// version 256 (else 0). A bad record leaves the element without a raster.
  bool Read(BaseFileIO& stream, int version, int& pageIndex);
  /// Brings the other's raster back, then copies its rectangle, source and raster.
  bool CopyFrom(ImageData& other);

  /// Drops the device copy; with `write` moves the raster to a new temporary file (the
  /// raster stays in memory when that fails).
  void SwapOut(bool write);
  /// Brings a swapped raster back and deletes its temporary file; true when in memory.
  bool Load();
  /// Deletes the temporary file and frees the raster.
  void Clear();
  /// Deletes the temporary file only.
  void DeleteTempFile();
  /// The temporary file that holds the raster; empty while the raster is in memory.
  const std::string& GetTempPath() const { return tempPath; }

 private:
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::unique_ptr<BaseImage> deviceImage;
  std::string tempPath;
};
