// The form view's settings and information commands: the general settings, the table's
// password and private flag, the working paper and the about box; the code conventions,
// keywords, readers and default format are the page-content view's.
#include <cstdint>

#include "base/Error.h"
#include "base/PasswordDigest.h"
#include "base/ui/EncryptSelector.h"
#include "base/ui/PaperSelector.h"
#include "dialogs/ui/AboutDocInfo.h"
#include "editor/CommandIds.h"
#include "editor/ui/RunGeneralSetupOn.h"
#include "formeditor/ui/QrnEditView.h"

void QrnEditView::FindSettingsCommands() {
  Responses.AddCommand(cmd::kDefaultFormat, [this] {
    EditDefaultFormat(request.systemDirectory, request.userIndex, defaultFormat);
  });
  Responses.AddCommand(cmd::kGeneralSettings, [this] { CmGeneralSetup(); });
  Responses.AddCommand(cmd::kFormInfo, [this] { CmTableInfo(); });
  Responses.AddCommand(cmd::kKeywords, [this] { CmKeywords(); });
  Responses.AddCommand(cmd::kReaders, [this] { CmReaders(); });
  Responses.AddCommand(cmd::kWorkPaper, [this] { CmWorkingPaper(); });
  Responses.AddCommand(cmd::kAboutForm, [this] { CmAbout(); });
  FindConventionCommands();
}

void QrnEditView::ApplyDefaultFormat() {
  Insertion().TakeDefaults(defaultFormat, FixedEnglishFont());
}

void QrnEditView::SetCodeConventions(int footnote, int display) {
  form.SetFootnoteType(footnote, display);
}

// A cancelled dialog still applies and stores the settings as they are.
void QrnEditView::CmGeneralSetup() {
  GeneralOutsideValues outside = GeneralOutsideValues::Read();
  const char oldLogicUnit = outside.useLogicUnit;
  char saveFontData = 0;
  char unread = 0;  // the document view's send-copy choice, which forms do not have
  (void)RunGeneralSetupOn(*this, settings, outside, saveFontData, unread);
  // Forms are saved without their fonts, whatever the dialog said.
  settings.saveFontData = false;
  if (!RestartBackupTimer(settings.autoTimingBackup, settings.backupTiming))
    settings.autoTimingBackup = false;
  ShowRulers(settings.ruler);
  ShowGrid(settings.cmLine);
  ShowCrossHair(settings.pullerLine);
  ApplyUndoLevels();
  bool written = settings.Write();
  written = outside.Write(oldLogicUnit) && written;
  if (!written) ShowError();
}

// The form keeps only its password's digest: the dialog shows a mask while it has one, and
// says whether the password is kept, removed or replaced.
void QrnEditView::CmTableInfo() {
  if (IsLocked()) return;
  const int attributes = form.GetAttributes();
  int privateFlag = attributes & QRNFileData::kPrivate;
  MaskedPasswordChange change = MaskedPasswordChange::Keep;
  char password[EncryptSelector::kPasswordSize] = {};
  if (!RunEncryptSelector(this, privateFlag, form.HasPassword(), change, password)) return;
  form.SetAttributes((attributes & ~QRNFileData::kPrivate) | (privateFlag & QRNFileData::kPrivate));
  bool stored = true;
  if (change == MaskedPasswordChange::Remove) stored = form.SetPassword("");
  if (change == MaskedPasswordChange::Set) stored = form.SetPassword(password);
  WipeSecret(password, sizeof password);
  modified = true;
  if (!stored) ShowError();
}

void QrnEditView::CmWorkingPaper() {
  int sizeCode = 0, width = 0, height = 0, orientation = 0;
  form.GetPaperSize(sizeCode, width, height, orientation);
  std::int32_t chosenWidth = width, chosenHeight = height;
  bool landscape = orientation != 0;
  if (!SelectPaper(this, sizeCode, chosenWidth, chosenHeight, landscape)) return;
  const int turned = landscape ? 1 : 0;
  SetPaper(sizeCode, chosenWidth, chosenHeight, turned);
  form.SetPaperSize(sizeCode, chosenWidth, chosenHeight, turned);
  // An empty form has nothing the new paper changes that would need saving.
  if (form.HasContent()) modified = true;
}

void QrnEditView::CmAbout() {
  RunAboutDocInfo(this, form.GetName(), form.CountTextWords(), form.GetCreator(),
                  form.GetCreatorName(), form.GetCreationDate(), form.GetCreationTime(),
                  form.GetRevisions(), false);
}
