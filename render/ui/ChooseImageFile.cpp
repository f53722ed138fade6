// The image file chooser over the format list.
#include "render/ui/ChooseImageFile.h"

#include <string>

#include "base/DocTitle.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "input/InputAidSettings.h"
#include "render/ImageFormats.h"
#include "render/ui/FilterPattern.h"

namespace {

// The formats of that class and above: their display names in `picks`, the desktop dialog's
// filter in `filter`, and the position of `formatIndex` among them (0 when not listed).
bool ListFormats(int minimumClass, int formatIndex, StringList& picks, std::string& filter,
                 int& position) {
  position = 0;
  for (int index = 0; index < ImageFormatCount(); ++index) {
    int outputClass = 0;
    const char* name = ImageFormatName(index, outputClass);
    if (name == nullptr || outputClass < minimumClass) continue;
    if (index == formatIndex) position = static_cast<int>(picks.GetCount());
    if (!picks.Add(name)) return false;
    AddFilterEntry(filter, name);
  }
  return picks.GetCount() > 0;
}

bool RunDialog(platform::TWindow* parent, char* directory, char* name, StringList& picks,
               const std::string& filter, int position, bool save, int& chosen) {
  if (!GetOpenSaveFlag()) return SelectFile(parent, name, directory, picks, position, &chosen);
  char title[DocumentTitleSize] = "";  // the desktop's own caption
  return save ? SelectFileToSave(parent, name, title, directory, filter.c_str(), position, &chosen)
              : SelectFileToOpen(parent, name, title, directory, filter.c_str(), position, &chosen);
}

}  // namespace

bool ChooseImageFile(platform::TWindow* parent, char* directory, char* name, int& formatIndex,
                     int minimumClass, bool save, std::string* askedPath) {
  if (directory == nullptr || name == nullptr) return false;
  if (formatIndex < 0 || formatIndex >= ImageFormatCount()) formatIndex = 0;
  StringList picks;
  std::string filter;
  int position = 0;
  if (!ListFormats(minimumClass, formatIndex, picks, filter, position)) return false;
  int chosen = position;
  if (!RunDialog(parent, directory, name, picks, filter, position, save, chosen)) return false;
  // The pick list holds only some formats: its display name gives the index in the whole list.
  const int found = FindImageFormat(picks.GetAt(chosen));
  if (found >= 0) formatIndex = found;
  if (askedPath != nullptr)
    *askedPath = save && GetOpenSaveFlag() ? JoinedPath(directory, name) : std::string();
  FilenameAppendix(name, ImageFormatExtension(formatIndex));
  return true;
}
