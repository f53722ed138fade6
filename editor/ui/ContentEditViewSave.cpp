// What the document view's and the form view's saves share: the copy in the backup directory.
// The previous version and the overwrite question are in editor/SaveGuards, the save dialog in
// SaveFileChoice.
#include <cstring>
#include <string>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "editor/SaveGuards.h"
#include "editor/ui/ContentEditView.h"

namespace {

// Whether the file at `copy` is an earlier backup copy of the file `target` saved now under
// `title`: it holds that title, or the one the target held before this save.
bool IsEarlierCopy(const std::string& copy, const std::string& target, const char* title) {
  char held[DocumentTitleSize] = {};
  static_cast<void>(ReadDocumentTitle(copy.c_str(), held));  // empty for an untitled file
  if (std::strcmp(held, title != nullptr ? title : "") == 0) return true;
  char before[DocumentTitleSize] = {};
  return ReadDocumentTitle(target.c_str(), before) && std::strcmp(held, before) == 0;
}

}  // namespace

void ContentEditView::WriteBackupCopy(const char* backupDirectories, const std::string& target,
                                      const char* title) {
  const std::string path = BackupCopyPath(backupDirectories, PathFileName(target).c_str());
  if (path.empty()) return;
  // A file of that name in the backup directory that is no earlier copy of this file
  // (another folder's document of the same name, say) is kept unless the clerk agrees.
  if (!IsEarlierCopy(path, target, title) && !MayReplace(path, std::string())) return;
  // The backup copy is a second chance, never a reason to keep the file unsaved.
  if (!SaveTo(path.c_str())) ClearError();
}
