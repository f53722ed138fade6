// The settings and information commands the document view and the form view share: the code
// conventions, keywords, readers, the user's default format and the timed backup's timer.
#include "editor/ui/ContentSettings.h"

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dialogs/ui/StringListManager.h"
#include "editor/CommandIds.h"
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

void ContentSettings::CmFootnoteType(int commandId) {
  const int type = commandId - cmd::kFirstFootnote;
  StoreSpecialCode("FootnoteType", type);
  view.SetCodeConventions(type, view.GetDisplayConvention());
  SetSpecialCodeWindowFootnoteType(type);
  SetDictionInputWindowFootnoteType(type);
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

void ContentSettings::CmDisplayType(int commandId) {
  const int type = commandId - cmd::kFirstDisplay;
  StoreSpecialCode("DisplayType", type);
  view.SetCodeConventions(view.GetFootnoteConvention(), type);
  SetSpecialCodeWindowDisplayType(type);
  SetDictionInputWindowDisplayType(type);
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

void ContentSettings::CmKeywords() {
  if (view.IsLocked()) return;
  if (RunStringListManager(&view, view.GetKeywordList(), "關鍵字", 0)) view.MarkModified();
}

void ContentSettings::CmReaders() {
  if (view.IsLocked() || !view.IsPrivateContent()) return;
  if (RunStringListManager(&view, view.GetReaderList(), "允讀人員姓名", 0)) view.MarkModified();
}

void ContentSettings::EditDefaultFormat(const std::string& systemDirectory, int userIndex,
                                        DefaultTextFormat& defaults) {
  if (systemDirectory.empty()) return;
  DefaultTextFormat chosen = defaults;
  if (!RunSetDefaultType(&view, &chosen)) return;
  const std::string directory = JoinedPath(systemDirectory, "data/" + std::to_string(userIndex));
  if (!MakeDirectory(directory.c_str())) {
    ClearError();
    WarningBox("無法建立個人資料目錄");
    return;
  }
  defaults = chosen;
  ClearError();
  if (!defaults.Save(JoinedPath(directory, "zavon.odv").c_str())) ShowError();
  view.ApplyDefaultFormat();
  view.SyncSizeBox();
  view.SyncFontBoxes();
  view.SetMode(ContentEditView::kTextEditing);
}

bool ContentSettings::RestartBackupTimer(bool on, int minutes) {
  if (!on) {
    view.KillTimer(ContentEditView::kBackupTimer);
    return true;
  }
  if (view.SetTimer(minutes * kSettingsMinute, ContentEditView::kBackupTimer)) return true;
  ClearError();
  return false;
}
