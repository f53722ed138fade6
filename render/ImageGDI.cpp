// Page images on the raster device.
#include "render/ImageGDI.h"

#include <array>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "platform/draw/RasterDevice.h"
#include "render/BaseImage.h"

namespace {

/// Device dots per 0.1 mm at one dot per inch.
constexpr double kDotsPerUnit = 0.003937007874015748;
/// Black and white: what a set bit of a read-back mono row means.
constexpr unsigned char kMonoPalette[6] = {0, 0, 0, 255, 255, 255};

void SwapRedBlueRow(unsigned char* row, int width) {
  for (int x = 0; x < width; ++x) std::swap(row[3 * x], row[3 * x + 2]);
}

platform::RasterDepth DepthOf(int colour) {
  if (colour == 0) return platform::RasterDepth::Mono;
  return colour == ImageGDI::kGrey ? platform::RasterDepth::Grey : platform::RasterDepth::Colour;
}

/// Black to white in 256 steps: what a read-back grey byte means.
const unsigned char* GreyPalette() {
  static const std::array<unsigned char, 3 * 256> palette = [] {
    std::array<unsigned char, 3 * 256> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<unsigned char>(i / 3);
    return entries;
  }();
  return palette.data();
}

/// The type, palette size and palette of the image that a device's rows are read into.
struct ReadBackFormat {
  int type;
  int paletteCount;
  const unsigned char* palette;
};

ReadBackFormat FormatOf(int bitsPerPixel) {
  if (bitsPerPixel == 1) return {IMAGE_1BIT, 2, kMonoPalette};
  if (bitsPerPixel == 8) return {IMAGE_8BIT, 256, GreyPalette()};
  return {IMAGE_24BIT, 0, nullptr};
}

}  // namespace

ImageGDI::ImageGDI() = default;

ImageGDI::~ImageGDI() {
  if (IsAborted()) {
    Release();
    return;
  }
  static_cast<void>(Finish(nullptr));
}

bool ImageGDI::Setup(int formatIndex, const char* path, int dpiX, int dpiY, int colour, int x,
                     int y, int width, int height) {
  outputPath.assign(path != nullptr ? path : "");
  if (outputPath.size() > kMaxPath) outputPath.resize(kMaxPath);
  format = formatIndex;
  colourFlag = colour;
  SetScale(static_cast<float>(dpiX * kDotsPerUnit), static_cast<float>(dpiY * kDotsPerUnit));
  CmDotTranslator::SetOrigin(x, y);
  SetPageWindow(x, y, x + width, y + height);
  Release();
  const int dotsWide = ToDeviceWidth(width);
  const int dotsHigh = ToDeviceHeight(height);
  if (dotsWide <= 0 || dotsHigh <= 0) return false;
  device = TakeRaster(dotsWide, dotsHigh, dpiX, DepthOf(colour));
  if (device == nullptr) return false;
  SetHDC(device.get());
  // A page image is output, not a view: no hairlines, images drawn as for a printer. The
  // raster, new or wiped, is white already.
  SetScreen(false);
  return true;
}

bool ImageGDI::BeginPage(int formatIndex, const char* path, int dpiX, int dpiY, int colour) {
  int x = 0, y = 0, width = 0, height = 0;
  GetPageBox(x, y, width, height);
  return Setup(formatIndex, path, dpiX, dpiY, colour, x, y, width, height);
}

bool ImageGDI::Finish(BaseImage* target) {
  const bool closed = ClosePageFile();
  if (device == nullptr) return false;
  if (!closed) {
    Release();
    return false;
  }
  bool done = false;
  if (target != nullptr) {
    done = ReadBack(*target);
  } else {
    float scaleX = 0;
    float scaleY = 0;
    GetScale(scaleX, scaleY);
    done = ReadBack(written) &&
           written.WriteToFile(static_cast<int>(scaleX * 254), outputPath.c_str(), format);
  }
  Release();
  return done;
}

// Device rows come top row first already; colour rows are blue, green, red as a device
// bitmap holds them and are put in the raster's order each while it is still in the cache:
// a second pass over a colour page of tens of megabytes costs as much as the read.
bool ImageGDI::ReadBack(BaseImage& image) {
  const int width = device->Caps().width;
  const int rows = device->Caps().height;
  const bool colour = device->BitsPerPixel() == 24;
  const ReadBackFormat format = FormatOf(device->BitsPerPixel());
  if (!image.Create(format.type, width, rows, nullptr, format.paletteCount, format.palette)) {
    PostError(1);
    return false;
  }
  unsigned char* const* imageRows = image.GetRows();
  for (int i = 0; i < rows; ++i) {
    if (!device->ReadRow(i, imageRows[i])) {
      PostErrorText("無法取出列印影像資料");
      image.Free();
      return false;
    }
    if (colour) SwapRedBlueRow(imageRows[i], width);
  }
  return true;
}

void ImageGDI::Release() {
  if (device == nullptr) return;
  SetHDC(nullptr);
  spare = std::move(device);
}

std::unique_ptr<platform::RasterDevice> ImageGDI::TakeRaster(int width, int height, int dpi,
                                                             platform::RasterDepth depth) {
  std::unique_ptr<platform::RasterDevice> raster = std::move(spare);
  if (raster != nullptr && raster->Caps().width == width && raster->Caps().height == height &&
      raster->Caps().dpiX == dpi && raster->Depth() == depth) {
    raster->ClearClip();
    raster->Clear(kWhite);
    return raster;
  }
  raster.reset();  // the old raster goes before the new one is made
  raster.reset(new (std::nothrow) platform::RasterDevice(width, height, dpi, kWhite, depth));
  if (raster == nullptr || raster->Caps().width != width) return nullptr;
  return raster;
}

// ---- The drawing slots of the plain drawing interface ----

void ImageGDI::SetFont(const FontAttr& attr, int fontIndex) { GDI::SetFont(attr, fontIndex); }

void ImageGDI::CharOut(int x, int y, int code) { GDI::CharOut(x, y, code); }

void ImageGDI::LineSegment(int x1, int y1, int x2, int y2) { GDI::LineSegment(x1, y1, x2, y2); }

void ImageGDI::FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
                       Colour colour2) {
  GDI::FillBox(x, y, width, height, pattern, mode, colour, colour2);
}

void ImageGDI::FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                        Colour colour2) {
  GDI::FillRect(x1, y1, x2, y2, pattern, mode, colour, colour2);
}

void ImageGDI::DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour,
                        int* dashIndex, int* dashRest) {
  GDI::DrawLine(x1, y1, x2, y2, width, style, colour, dashIndex, dashRest);
}

void ImageGDI::DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y,
                          int width, int style, Colour colour, int* dashIndex, int* dashRest) {
  GDI::DrawBezier(x1, y1, x2, y2, c1x, c1y, c2x, c2y, width, style, colour, dashIndex, dashRest);
}

void ImageGDI::DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
                       int style, Colour colour, int* dashIndex, int* dashRest) {
  GDI::DrawArc(cx, cy, rx, ry, start, end, rotation, width, style, colour, dashIndex, dashRest);
}

void ImageGDI::DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                         ImageData* image) {
  GDI::DrawImage(x, y, width, height, reserved, rotation, image);
}

void ImageGDI::SetClip(int x1, int y1, int x2, int y2) { GDI::SetClip(x1, y1, x2, y2); }

void ImageGDI::DrawOleObject(int x1, int y1, int x2, int y2, Site* site) {
  GDI::DrawOleObject(x1, y1, x2, y2, site);
}
