// The settings and information commands the document view and the form view share: the code
// conventions, keywords, readers, the user's default format and the timed backup's timer.
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dialogs/ui/StringListManager.h"
#include "editor/ui/ContentEditView.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/DefaultTextFormat.h"

namespace {

/// Hundredths of a second in a minute, the unit of the backup interval.
constexpr int kSettingsMinute = 6000;

void StoreSpecialCode(const char* key, int value) {
  // A setting that cannot be stored leaves the view and its content with the new value.
  (void)SetSetting("SpecialCode", key, std::to_string(value).c_str());
}

}  // namespace

void ContentEditView::FindConventionCommands() {
  for (int id = kFirstFootnoteCommand; id <= kLastFootnoteCommand; ++id)
    Responses.AddCommand(static_cast<unsigned>(id), [this, id] { CmFootnoteType(id); });
  for (int id = kFirstDisplayCommand; id <= kLastDisplayCommand; ++id)
    Responses.AddCommand(static_cast<unsigned>(id), [this, id] { CmDisplayType(id); });
}

void ContentEditView::CmFootnoteType(int commandId) {
  const int type = commandId - kFirstFootnoteCommand;
  StoreSpecialCode("FootnoteType", type);
  SetCodeConventions(type, GetDisplayConvention());
  SetSpecialCodeWindowFootnoteType(type);
  SetDictionInputWindowFootnoteType(type);
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void ContentEditView::CmDisplayType(int commandId) {
  const int type = commandId - kFirstDisplayCommand;
  StoreSpecialCode("DisplayType", type);
  SetCodeConventions(GetFootnoteConvention(), type);
  SetSpecialCodeWindowDisplayType(type);
  SetDictionInputWindowDisplayType(type);
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void ContentEditView::CmKeywords() {
  if (IsLocked()) return;
  if (RunStringListManager(this, GetKeywordList(), "關鍵字", 0)) MarkModified();
}

void ContentEditView::CmReaders() {
  if (IsLocked() || !IsPrivateContent()) return;
  if (RunStringListManager(this, GetReaderList(), "允讀人員姓名", 0)) MarkModified();
}

void ContentEditView::EditDefaultFormat(const std::string& systemDirectory, int userIndex,
                                        DefaultTextFormat& defaults) {
  if (systemDirectory.empty()) return;
  DefaultTextFormat chosen = defaults;
  if (!RunSetDefaultType(this, &chosen)) return;
  const std::string directory = JoinedPath(systemDirectory, "data/" + std::to_string(userIndex));
  if (!MakeDirectory(directory.c_str())) {
    ClearError();
    WarningBox("無法建立個人資料目錄");
    return;
  }
  defaults = chosen;
  ClearError();
  if (!defaults.Save(JoinedPath(directory, "zavon.odv").c_str())) ShowError();
  ApplyDefaultFormat();
  SyncSizeBox();
  SyncFontBoxes();
  SetMode(kTextEditing);
}

bool ContentEditView::RestartBackupTimer(bool on, int minutes) {
  if (!on) {
    KillTimer(kBackupTimer);
    return true;
  }
  if (SetTimer(minutes * kSettingsMinute, kBackupTimer)) return true;
  ClearError();
  return false;
}
