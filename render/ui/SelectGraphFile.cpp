/*
 * Lets the user pick a graph file and loads it in one call. SelectGraphFile prepares the same type
 * name twice, as a list for the system's own selector and as a filter string for the desktop
 * dialog. RunDialog shows one of the two and fills directory and name, from which LoadGraphFile
 * builds the path it loads.
 */
#include "render/ui/SelectGraphFile.h"

#include <new>
#include <string>

#include "base/CursorShape.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "input/InputAidSettings.h"
#include "render/ZVFile.h"
#include "render/ZVRecord.h"
#include "render/ui/FilterPattern.h"

namespace {

// The graph-file types; page records are the only one.
constexpr int kTypeCount = 1;

bool RunDialog(platform::TWindow* parent, char* directory, char* name, StringList& types,
               const std::string& filter, int position, int& chosen) {
  if (GetOpenSaveFlag()) {
    char title[DocumentTitleSize] = "";  // the desktop's own caption
    return SelectFileToOpen(parent, name, title, directory, filter.c_str(), position, &chosen);
  }
  if (!SelectFile(parent, name, directory, types, position, &chosen)) return false;
  // Only the own selector's name gets its extension here, so "page" becomes "page.zv"; the desktop
  // branch has returned by now.
  FilenameAppendix(name, GraphFileExtension());
  return true;
}

// The element loaded from the file; null, with the error shown, when it fails.
std::unique_ptr<ZVFile> LoadGraphFile(const char* directory, const char* name) {
  char path[PathSize];
  std::unique_ptr<ZVFile> graph(new (std::nothrow) ZVFile);
  bool loaded = false;
  if (graph != nullptr && JoinPath(directory, name, path)) {
    SetCursorShape(CURSOR_WAIT);
    loaded = graph->Load(path);
    SetCursorShape(CURSOR_ARROW);
  }
  if (loaded) return graph;
  // A failed allocation, a path that cannot be joined and a failed load all end here.
  PostError(ERR_NO_MEMORY);  // the loader's own message stays the one shown
  ShowError();
  return nullptr;
}

}  // namespace

std::unique_ptr<ZVFile> SelectGraphFile(platform::TWindow* parent, char* directory,
                                        int& typeIndex) {
  if (directory == nullptr) return nullptr;
  StringList types;
  std::string filter;
  if (!types.Add(GraphFileFilterName()) || types.GetCount() != kTypeCount) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return nullptr;
  }
  AddFilterEntry(filter, GraphFileFilterName());
  if (typeIndex < 0 || typeIndex >= kTypeCount) typeIndex = 0;
  char name[PathSize] = "";
  int chosen = typeIndex;
  if (!RunDialog(parent, directory, name, types, filter, typeIndex, chosen)) return nullptr;
  // A pending error is not replaced by a later one, so one left from before would be shown in
  // place of the load's own.
  ClearError();
  // The type is handed back before loading, so the caller's index changes even when the load
  // fails.
  typeIndex = chosen >= 0 && chosen < kTypeCount ? chosen : 0;
  return LoadGraphFile(directory, name);
}
