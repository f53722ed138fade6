// The image element: its rectangle, its record, drawing, and swapping its raster to a
// temporary file.
#include "render/ImageData.h"

#include <utility>

#include "base/BaseFileIO.h"
#include "base/CursorShape.h"
#include "base/File.h"
#include "platform/FileSystem.h"
#include "render/GDI.h"
#include "render/ImageStream.h"

ImageData::~ImageData() { DeleteTempFile(); }

void ImageData::SetPosition(int left, int top) {
  x = static_cast<std::int16_t>(left);
  y = static_cast<std::int16_t>(top);
}

void ImageData::GetPosition(int& left, int& top) const {
  left = x;
  top = y;
}

void ImageData::SetSize(int displayWidth, int displayHeight) {
  width = static_cast<std::int16_t>(displayWidth);
  height = static_cast<std::int16_t>(displayHeight);
}

void ImageData::GetSize(int& displayWidth, int& displayHeight) const {
  displayWidth = width;
  displayHeight = height;
}

void ImageData::Move(int dx, int dy) { SetPosition(x + dx, y + dy); }

void ImageData::SetSizeFromDPI(int dpi) {
  if (dpi <= 0) return;
  int pixels = 0;
  int rows = 0;
  BaseImage::GetSize(pixels, rows);
  SetSize(static_cast<int>(254.0 / dpi * pixels), static_cast<int>(254.0 / dpi * rows));
}

void ImageData::GetRect(int& left, int& top, int& right, int& bottom) const {
  left = x;
  top = y;
  right = x + width;
  bottom = y + height;
}

bool ImageData::IsInside(int left, int top, int right, int bottom) const {
  return x >= left && y >= top && x + width <= right && y + height <= bottom;
}

void ImageData::SetDeviceImage(std::unique_ptr<BaseImage> image) { deviceImage = std::move(image); }

// The reserved value 1 travels with the call into page records; rotation is the recorder's.
bool ImageData::Draw(GDI& gdi, int dx, int dy) {
  if (!Load()) return false;
  gdi.DrawImage(x + dx, y + dy, width, height, 1, 0, this);
  return true;
}

bool ImageData::Write(BaseFileIO& stream) {
  if (!Load()) return false;
  return stream.WriteShort(x) && stream.WriteShort(y) && stream.WriteShort(width) &&
         stream.WriteShort(height) && stream.WriteShort(1) && BaseImage::Write(stream);
}

bool ImageData::Read(BaseFileIO& stream, int version, int& pageIndex) {
  Clear();
  pageIndex = 0;
  unsigned char head[10];
  if (!ReadBytes(stream, head, sizeof head)) return false;
  SetPosition(ShortAt(head), ShortAt(head + 2));
  SetSize(ShortAt(head + 4), ShortAt(head + 6));
  // head + 8: a flag that is always written as 1 and means nothing when read.
  if (version == 256) {
    if (!NeedBytes(stream, 2)) return false;
    pageIndex = stream.ReadShort();
  }
  deviceImage.reset();
  return BaseImage::Read(stream);
}

bool ImageData::CopyFrom(ImageData& other) {
  if (&other == this) return Load();
  if (!other.Load()) return false;
  x = other.x;
  y = other.y;
  width = other.width;
  height = other.height;
  deviceImage.reset();
  // A raster of this element that still lies in a file would otherwise come back over the copy.
  DeleteTempFile();
  return ImageFile::CopyFrom(other);
}

void ImageData::SwapOut(bool write) {
  deviceImage.reset();
  if (!write || !tempPath.empty() || GetRows() == nullptr) return;
  SetCursorShape(CURSOR_WAIT);
  // A new file made with exclusive create in the private temporary directory.
  std::string path;
  if (platform::CreateUniqueFile("", "zv", ".tmp", path)) {
    File file(path.c_str());
    const bool opened = file.Open("cd");
    const bool written = opened && BaseImage::Write(file);
    if (opened && file.Close() && written) {
      tempPath = std::move(path);
      Free();
    } else {
      static_cast<void>(platform::DeleteFile(path));  // the image stays in memory
    }
  }
  SetCursorShape(CURSOR_ARROW);
}

bool ImageData::Load() {
  if (tempPath.empty()) return true;
  File file(tempPath.c_str());
  if (!file.Open("r")) return false;
  const bool read = BaseImage::Read(file);
  static_cast<void>(file.Close());
  if (!read) return false;
  DeleteTempFile();
  return true;
}

void ImageData::Clear() {
  DeleteTempFile();
  Free();
}

void ImageData::DeleteTempFile() {
  if (tempPath.empty()) return;
  // Best effort: a swap file left behind lies in the private temporary directory.
  static_cast<void>(platform::DeleteFile(tempPath));
  tempPath.clear();
}
