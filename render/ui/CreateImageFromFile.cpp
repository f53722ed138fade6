// The insert-image command.
#include "render/ui/CreateImageFromFile.h"

#include <cstdint>
#include <new>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/ui/ImageDPISelector.h"
#include "render/ImageData.h"
#include "render/ui/ChooseImageFile.h"

namespace {

constexpr const char* kCommon = "COMMON";
constexpr const char* kBitmapDPI = "BitmapDPI";
constexpr std::int16_t kDefaultDPI = 600;

// The element with the raster of the file in the directory; null, with the error shown, when
// it fails.
std::unique_ptr<ImageData> LoadImage(const char* directory, const char* name, int formatIndex) {
  char path[PathSize];
  std::unique_ptr<ImageData> image(new (std::nothrow) ImageData);
  bool loaded = false;
  if (image != nullptr && JoinPath(directory, name, path) && image->SetSource(formatIndex, path)) {
    SetCursorShape(CURSOR_WAIT);
    loaded = image->LoadFromSource();
    SetCursorShape(CURSOR_ARROW);
  }
  if (loaded) return image;
  PostError(ERR_NO_MEMORY);  // a reader's own message stays the one shown
  ShowError();
  return nullptr;
}

}  // namespace

std::unique_ptr<ImageData> CreateImageFromFile(platform::TWindow* parent, char* directory,
                                               int& formatIndex) {
  char name[PathSize] = "";
  if (!ChooseImageFile(parent, directory, name, formatIndex, 0, false)) return nullptr;
  std::unique_ptr<ImageData> image = LoadImage(directory, name, formatIndex);
  if (image == nullptr) return nullptr;
  std::int16_t stored = kDefaultDPI;
  GetSettingInt(kCommon, kBitmapDPI, stored);
  int dpi = stored;
  if (!ChooseImageDPI(parent, dpi)) return nullptr;
  // The dialog keeps the resolution within 16 bits.
  static_cast<void>(SetSettingInt(kCommon, kBitmapDPI, static_cast<std::int16_t>(dpi)));
  image->SetSizeFromDPI(dpi);
  return image;
}
