#include "editor/ui/SaveFileChoice.h"

#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "input/InputAidSettings.h"

bool SelectSaveFile(platform::TWindow* parent, char* name, char* title, char* directory,
                    const char* filter, StringList& types, int& row, bool internalAllowed) {
  int chosen = row;
  const bool selected = GetOpenSaveFlag()
                            ? SelectFileToSave(parent, name, title, directory, filter, row, &chosen)
                            : SelectDocumentFile(parent, name, title, directory, types, row,
                                                 &chosen, internalAllowed);
  if (selected) row = chosen;
  return selected;
}
