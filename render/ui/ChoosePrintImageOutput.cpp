/*
 * Asks for an image file, then for a resolution, offering the answers kept in the settings, and
 * fills `output` only once both dialogs are confirmed.
 */
#include "render/ui/ChoosePrintImageOutput.h"

#include <cstdint>

#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "base/ui/ImageDPISelector.h"
#include "render/ui/ChooseImageFile.h"

namespace {

constexpr char kPrintImageSection[] = "COMMON";
// The formats of output class 1 and above are those a page can be written as.
constexpr int kPrintImageClass = 1;
constexpr std::int32_t kPrintImageDefaultDpi = 120;

}  // namespace

bool ChoosePrintImageOutput(platform::TWindow* parent, const std::string& startDirectory,
                            PrintImageOutput& output) {
  char directory[PathSize] = {};
  char name[PathSize] = {};
  if (!GetSetting(kPrintImageSection, "BitmapFilePath", directory, sizeof directory))
    StrCopyBounded(startDirectory.c_str(), directory, PathSize);
  std::int32_t index = 0;
  // A stored index outside the format list is harmless: ChooseImageFile takes it as 0.
  static_cast<void>(GetSettingLong(kPrintImageSection, "BitmapFileIndex", index));
  int format = index;
  std::string askedPath;
  if (!ChooseImageFile(parent, directory, name, format, kPrintImageClass, true, &askedPath))
    return false;
  // Stored before the resolution is asked, so a Cancel there still keeps the new folder and
  // format, while `output` stays untouched.
  static_cast<void>(SetSetting(kPrintImageSection, "BitmapFilePath", directory));
  static_cast<void>(SetSettingLong(kPrintImageSection, "BitmapFileIndex", format));
  std::int32_t dpi = kPrintImageDefaultDpi;
  static_cast<void>(GetSettingLong(kPrintImageSection, "BitmapDPI", dpi));
  int chosen = dpi;
  if (!ChooseImageDPI(parent, chosen)) return false;
  static_cast<void>(SetSettingLong(kPrintImageSection, "BitmapDPI", chosen));
  // ChooseImageFile has completed the extension by now, but took `askedPath` before that: for a
  // name typed without one, the two paths differ.
  output.path = JoinedPath(directory, name);
  output.format = format;
  output.dpi = chosen;
  output.askedPath = askedPath;
  return true;
}
