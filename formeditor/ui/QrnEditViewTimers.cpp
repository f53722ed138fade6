// The view's timers: the timed backup and the poll of the embedded objects' change marks.
#include <string>

#include "base/Error.h"
#include "editor/HandBackFiles.h"
#include "editor/TimedBackupName.h"
#include "editor/ui/EditorHost.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/ui/SymbolPaletteWindow.h"

namespace {

/// Hundredths of a second in a minute, the unit of the backup interval.
constexpr int kQrnTimerMinute = 6000;

}  // namespace

void QrnEditView::StartTimers() {
  (void)SetTimer(kObjectPollInterval, kViewTimer);
  if (settings.autoTimingBackup && !SetTimer(settings.backupTiming * kQrnTimerMinute, kBackupTimer))
    settings.autoTimingBackup = false;
  ClearError();
}

void QrnEditView::TimerExpired(int id) {
  ContentEditView::TimerExpired(id);
  if (id == kBackupTimer) (void)WriteTimedBackup();
  if (id == kViewTimer) RefreshOleObjects();
  if (Caret().text != nullptr) SetPaletteWasOpen(IsSpecialCodeWindowOpen());
}

bool QrnEditView::WriteTimedBackup() {
  if (!modified || printing || request.fileType != FormViewRequest::kFormFileType) return false;
  const std::string path = TimedBackupFile();
  if (path.empty()) return false;
  SetCursor(platform::WindowCursor::Wait);
  // An untitled form is written under the name it shows, then keeps its own.
  const std::string name = form.GetName();
  if (filePath.empty()) form.SetName(displayName.c_str());
  const bool written = form.Save(path.c_str(), false);
  form.SetName(name.c_str());
  SetCursor(platform::WindowCursor::Arrow);
  // A failed backup leaves the flags, so the next interval tries again.
  if (!written) {
    ClearError();
    return false;
  }
  changedSinceSave = true;
  modified = false;
  return true;
}

std::string QrnEditView::TimedBackupFile() {
  if (!filePath.empty()) return PathWithExtension(filePath, "zv@");
  if (untitledBackup.empty())
    untitledBackup =
        NewTimedBackupPath(EditorHost::Current().GetTableDirectory().c_str(), "zv@", displayName);
  return untitledBackup;
}
