#include "editor/ui/SaveFileChoice.h"

#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "input/InputAidSettings.h"

bool SelectSaveFile(platform::TWindow* parent, char* name, char* title, char* directory,
                    const char* filter, StringList& types, int& row, bool internalAllowed,
                    std::string& askedPath) {
  askedPath.clear();
  int chosen = row;
  const bool desktop = GetOpenSaveFlag();
  const bool selected = desktop
                            ? SelectFileToSave(parent, name, title, directory, filter, row, &chosen)
                            : SelectDocumentFile(parent, name, title, directory, types, row,
                                                 &chosen, internalAllowed);
  if (!selected) return false;
  row = chosen;
  if (desktop) askedPath = JoinedPath(directory, name);
  return true;
}
