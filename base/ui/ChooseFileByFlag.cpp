// The file chooser by the open-save setting.
#include "base/ui/ChooseFileByFlag.h"

#include "base/DocTitle.h"
#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "input/InputAidSettings.h"

bool ChooseFileByFlag(platform::TWindow* parent, char* name, char* directory, const char* type,
                      const char* filter, FileChoice choice) {
  if (!GetOpenSaveFlag()) {
    StringList types;
    if (!types.Add(type)) return false;
    return SelectFile(parent, name, directory, types, 0, nullptr);
  }
  char title[DocumentTitleSize] = "";
  if (choice == FileChoice::kSave) {
    return SelectFileToSave(parent, name, title, directory, filter, 0, nullptr);
  }
  return SelectFileToOpen(parent, name, title, directory, filter, 0, nullptr);
}
