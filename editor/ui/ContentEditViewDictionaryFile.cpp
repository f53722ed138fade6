// Another phrase dictionary file chosen for the view (1121).
#include <string>

#include "base/Error.h"
#include "editor/ui/ContentEditView.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFileSelector.h"

// On OK the old file is released (written back when `changed`), the chosen one opened in its
// place and the picker follows. A file that cannot be read shows why, leaving no dictionary.
bool ContentEditView::ChooseDictionaryFile(DictionFile*& file, bool& changed,
                                           std::string& directory, std::string& title) {
  std::string chosenDirectory = directory;
  std::string chosenTitle = title;
  if (!RunDictionFileSelector(this, chosenDirectory, chosenTitle)) return false;
  ClearError();
  static_cast<void>(ReleaseDictionFile(file, changed));
  changed = false;
  directory = chosenDirectory;
  title = chosenTitle;
  file = OpenDictionFile(directory.c_str(), title.c_str());
  // A file that cannot be read shows why; the view goes on without a dictionary.
  if (file == nullptr) ShowError();
  SyncDictionaryField();
  return true;
}
