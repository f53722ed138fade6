// Page images on the raster device.
#include "render/ImageGDI.h"

#include <cstdint>
#include <new>
#include <vector>

#include "base/Error.h"
#include "platform/draw/RasterDevice.h"
#include "render/BaseImage.h"
#include "render/ImageFile.h"

namespace {

/// Device dots per 0.1 mm at one dot per inch.
constexpr double kDotsPerUnit = 0.003937007874015748;
/// Black and white: what a set bit of a read-back mono row means.
constexpr unsigned char kMonoPalette[6] = {0, 0, 0, 255, 255, 255};

}  // namespace

ImageGDI::ImageGDI() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000) { SetScreen(false); }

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
  device = TakeRaster(dotsWide, dotsHigh, dpiX, colour != 0);
  if (device == nullptr) return false;
  SetHDC(device.get());
  // A page image is output, not a view: no hairlines, images drawn as for a printer.
  SetScreen(false);
  FillBox(x, y, width, height, 0, 1, kWhite, kWhite);
  return true;
}

bool ImageGDI::Finish(BaseImage* target) {
  if (device == nullptr) return false;
  bool done = false;
  if (target != nullptr) {
    done = ReadBack(*target);
  } else {
    ImageFile image;
    float scaleX = 0;
    float scaleY = 0;
    GetScale(scaleX, scaleY);
    done = ReadBack(image) &&
           image.WriteToFile(static_cast<int>(scaleX * 254), outputPath.c_str(), format);
  }
  Release();
  return done;
}

// Device rows come top row first already; colour rows are blue, green, red as a device
// bitmap holds them and are put in the raster's order afterwards.
bool ImageGDI::ReadBack(BaseImage& image) {
  const int width = device->Caps().width;
  const int rows = device->Caps().height;
  const bool mono = device->BitsPerPixel() == 1;
  if (!image.Create(mono ? IMAGE_1BIT : IMAGE_24BIT, width, rows, nullptr, mono ? 2 : 0,
                    mono ? kMonoPalette : nullptr)) {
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
  }
  if (!mono) image.SwapRedBlue();
  return true;
}

void ImageGDI::Release() {
  if (device == nullptr) return;
  SetHDC(nullptr);
  spare = std::move(device);
}

std::unique_ptr<platform::RasterDevice> ImageGDI::TakeRaster(int width, int height, int dpi,
                                                             bool colour) {
  const auto depth = colour ? platform::RasterDepth::Colour : platform::RasterDepth::Mono;
  std::unique_ptr<platform::RasterDevice> raster = std::move(spare);
  if (raster != nullptr && raster->Caps().width == width && raster->Caps().height == height &&
      raster->Caps().dpiX == dpi && raster->Depth() == depth) {
    raster->ClearClip();
    raster->FillRect({0, 0, width, height}, platform::Brush{});
    return raster;
  }
  raster.reset();  // the old raster goes before the new one is made
  raster.reset(new (std::nothrow) platform::RasterDevice(width, height, dpi, kWhite, depth));
  if (raster == nullptr || raster->Caps().width != width) return nullptr;
  return raster;
}
