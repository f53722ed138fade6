// The embedded object's site: the site record in and out (pieces of 16384 bytes, the byte
// sum), and the drawing of the stored picture or of the frame that stands in for it.
#include "render/Site.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/RunningSum.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "render/ImageStream.h"
#include "render/OlePresentation.h"

namespace {

constexpr const char* kNoun = "OLE";
constexpr const char* kNoEditing = "物件所屬程式不提供編輯功能，\n無法編輯OLE物件";
constexpr const char* kLabel = "OLE物件";
constexpr BaseGDI::Colour kFrameColour = 0x808080;
/// The label's character height at most, and below which it is left out (document units).
constexpr int kLabelHeight = 40;
constexpr int kSmallestLabel = 8;

std::int32_t ByteSum(const unsigned char* bytes, std::int32_t n, std::int32_t sum) {
  for (std::int32_t i = 0; i < n; ++i) AddToChecksum(sum, bytes[i]);
  return sum;
}

}  // namespace

Site::Site(OleObject* owner) : owner(owner) {}

Site::~Site() = default;

void Site::SetExtent(int w, int h) {
  width = w;
  height = h;
}

void Site::GetExtent(int& w, int& h) const {
  w = width;
  h = height;
}

bool Site::CopyFromData(const unsigned char* bytes, std::int32_t size) {
  if (size < 0 || (size > 0 && bytes == nullptr)) return false;
  std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[std::max(size, 1)]);
  if (!copy) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (size > 0) std::memcpy(copy.get(), bytes, static_cast<std::size_t>(size));
  TakeStorage(std::move(copy), size);
  return true;
}

bool Site::DoVerb() const {
  PostErrorText(kNoEditing);
  return false;
}

void Site::TakeStorage(std::unique_ptr<unsigned char[]> bytes, std::int32_t size) {
  storage = std::move(bytes);
  storageSize = size;
  picture.reset();
  pictureRead = false;
}

bool Site::Save(BaseFileIO& stream, bool bare) const {
  if (!bare && (!stream.WriteShort(static_cast<std::int16_t>(width)) ||
                !stream.WriteShort(static_cast<std::int16_t>(height)))) {
    return false;
  }
  if (!stream.WriteLong(storageSize)) return false;
  std::int32_t sum = 0;
  for (std::int32_t at = 0; at < storageSize; at += kPieceSize) {
    const std::int32_t piece = std::min(kPieceSize, storageSize - at);
    sum = ByteSum(storage.get() + at, piece, sum);
    if (!stream.Write(storage.get() + at, piece)) return false;
  }
  return bare || stream.WriteLong(sum);
}

bool Site::Load(BaseFileIO& stream, bool bare) {
  int w = width;
  int h = height;
  if (!NeedBytes(stream, bare ? 4 : 8)) return false;
  if (!bare) {
    w = stream.ReadShort();
    h = stream.ReadShort();
  }
  // The count is stored data: it may ask for no more than the stream still holds.
  const std::int32_t n = stream.ReadLong();
  if (n < 0 || n > stream.GetRemaining()) {
    PostError(ERR_BAD_DATA, kNoun);
    return false;
  }
  std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[std::max(n, 1)]);
  if (!bytes) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  std::int32_t sum = 0;
  for (std::int32_t at = 0; at < n; at += kPieceSize) {
    const std::int32_t piece = std::min(kPieceSize, n - at);
    if (stream.Read(bytes.get() + at, piece) != piece) return false;
    sum = ByteSum(bytes.get() + at, piece, sum);
  }
  if (!bare && !NeedBytes(stream, 4)) return false;
  if (!bare && stream.ReadLong() != sum) {
    PostError(ERR_CHECKSUM, kNoun);
    return false;
  }
  TakeStorage(std::move(bytes), n);
  SetExtent(w, h);
  return true;
}

ImageData* Site::Picture() {
  if (!pictureRead) {
    pictureRead = true;
    std::unique_ptr<ImageData> read(new (std::nothrow) ImageData);
    if (read && ReadOlePresentation(storage.get(), static_cast<std::size_t>(storageSize), *read)) {
      picture = std::move(read);
    }
  }
  return picture.get();
}

void Site::Draw(GDI& gdi, int left, int top, int right, int bottom) {
  if (ImageData* image = Picture()) {
    gdi.DrawImage(left, top, right - left, bottom - top, 0, 0, image);
  } else if (gdi.IsScreen()) {
    DrawFrame(gdi, left, top, right, bottom);
  }
}

// A grey frame on the box with "OLE物件" in its middle, as large as fits up to kLabelHeight.
void Site::DrawFrame(GDI& gdi, int left, int top, int right, int bottom) const {
  OrderCorners(left, top, right, bottom);
  gdi.DrawLine(left, top, right, top, 1, 0, kFrameColour, nullptr, nullptr);
  gdi.DrawLine(right, top, right, bottom, 1, 0, kFrameColour, nullptr, nullptr);
  gdi.DrawLine(right, bottom, left, bottom, 1, 0, kFrameColour, nullptr, nullptr);
  gdi.DrawLine(left, bottom, left, top, 1, 0, kFrameColour, nullptr, nullptr);

  // Three half-width letters and two full-width characters: 3.5 character heights wide.
  const int size = std::min({kLabelHeight, bottom - top - 4, (right - left - 4) * 2 / 7});
  if (size < kSmallestLabel) return;
  FontAttr full;
  full[FontAttr::kWidth] = size;
  full[FontAttr::kHeight] = size;
  full[FontAttr::kFontIndex] = GetDefaultChineseFont();
  full[FontAttr::kColourLow] = static_cast<int>(kFrameColour & 0xFFFF);
  full[FontAttr::kColourHigh] = static_cast<int>(kFrameColour >> 16);
  FontAttr half = full;
  half[FontAttr::kWidth] = size / 2;
  half[FontAttr::kDirection] = FontAttr::kHalfWidth;
  half[FontAttr::kFontIndex] = GetDefaultEnglishFont();
  gdi.SetFont(full, full[FontAttr::kFontIndex]);
  gdi.SetFont(half, half[FontAttr::kFontIndex]);
  int x = (left + right - size * 7 / 2) / 2;
  const int y = (top + bottom - size) / 2;
  for (const Big5Char c : Big5View(kLabel)) {
    gdi.DrawChar(x, y, c.code);
    x += c.IsDoubleByte() ? size : size / 2;
  }
}
