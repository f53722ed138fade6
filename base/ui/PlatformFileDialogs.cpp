// The open and save runners over the desktop's file dialogs.
#include "base/ui/PlatformFileDialogs.h"

#include <cstddef>

#include "base/DocTitle.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "base/ui/ExecuteFileDialog.h"
#include "platform/FileIO.h"
#include "platform/MessageBox.h"
#include "platform/ui/FileDialog.h"

namespace {

bool CanRead(const char* path) {
  const int handle = platform::OpenFile(path, platform::kOpenRead | platform::kOpenShared);
  if (handle < 0) return false;
  static_cast<void>(platform::CloseFile(handle));  // only a probe: nothing was read
  return true;
}

bool RunDialog(platform::FileDialog::Kind kind, platform::TWindow* parent, char* name, char* title,
               char* directory, const char* filter, int filterIndex, int* chosenIndex) {
  if (name == nullptr || title == nullptr || directory == nullptr) return false;
  platform::FileDialog::TData data;
  char first[PathSize];
  FirstDirectory(directory, first);
  data.Directory = first;
  data.FileName = name;
  data.Filter = filter != nullptr ? filter : "";
  data.FilterIndex = filterIndex;
  data.OverwritePrompt = true;
  platform::FileDialog dialog(parent, kind, data, title);
  if (ExecuteFileDialog(dialog) != platform::IDOK) return false;
  // A path cut to fit would name another file.
  if (data.FileName.size() >= static_cast<std::size_t>(PathSize)) return false;
  char path[PathSize];
  StrCopyBounded(data.FileName.c_str(), path, PathSize);
  if (kind == platform::FileDialog::Kind::Open && !CanRead(path)) return false;
  char chosenDirectory[PathSize];
  char chosenName[PathSize];
  // The folder as the file system spells it: here two folders may differ only by case.
  DepartPathFilename(path, chosenDirectory, chosenName);
  char base[PathSize];
  DepartFilenameAppendix(chosenName, base, nullptr);
  StrCopyBounded(chosenDirectory, directory, PathSize);
  StrCopyBounded(chosenName, name, PathSize);
  StrCopyBounded(base, title, DocumentTitleSize);
  if (chosenIndex != nullptr) *chosenIndex = data.FilterIndex;
  return true;
}

}  // namespace

bool SelectFileToOpen(platform::TWindow* parent, char* name, char* title, char* directory,
                      const char* filter, int filterIndex, int* chosenIndex) {
  return RunDialog(platform::FileDialog::Kind::Open, parent, name, title, directory, filter,
                   filterIndex, chosenIndex);
}

bool SelectFileToSave(platform::TWindow* parent, char* name, char* title, char* directory,
                      const char* filter, int filterIndex, int* chosenIndex) {
  return RunDialog(platform::FileDialog::Kind::Save, parent, name, title, directory, filter,
                   filterIndex, chosenIndex);
}
