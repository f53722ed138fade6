// Settings, document information and page-content commands.
#include <algorithm>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/Settings.h"
#include "content/DocData.h"
#include "content/DocDataList.h"
#include "dialogs/ui/AboutDocInfo.h"
#include "dialogs/ui/QELSpcSetupDialog.h"
#include "dispatch/ui/AddDocManager.h"
#include "editor/CommandIds.h"
#include "editor/SettingKeys.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/RunGeneralSetupOn.h"
#include "exchange/InterpellationXML.h"
#include "input/InputAidSettings.h"
#include "text/UndoList.h"

namespace {

// Runs the view's settings dialogs, its attachment, information and export commands, and the two
// commands that clear page graphics. An accepted settings dialog has its values copied into the
// view's settings, applied to the open view or document, and written out, with one error shown if
// a write failed. The clearing commands finish pending edits and record undo before they delete.
// FindSettingsCommands ties command ids to these methods, and the short functions at the end pass
// document data on to other code.
constexpr char kQel[] = "ZVQEL";
constexpr int kPrivate = 1;  // the document's attribute bit of a private document

// The dialogs hand their answers back through char variables, so a bool setting becomes 0 or 1
// here and is compared with 0 on the way back.
char Flag(bool on) { return on ? 1 : 0; }

}  // namespace

void QelEditView::CmGeneralSettings() {
  GeneralOutsideValues outside = GeneralOutsideValues::Read();
  // Taken before the dialog runs, because afterwards the outside values hold the new choice while
  // their Write takes the old unit as well.
  const char oldLogicUnit = outside.useLogicUnit;
  char saveFontData = Flag(embedFonts), saveSendQel = Flag(settings.saveSendQel != 0);
  if (!RunGeneralSetupOn(*this, settings, outside, saveFontData, saveSendQel)) return;
  // Fonts are never embedded by this choice: it is cleared whatever the dialog said.
  embedFonts = false;
  settings.saveSendQel = saveSendQel;
  // Two-page printing is edited among the outside values but applied from the settings, so it must
  // be copied before ApplyGeneralSettings reads it.
  settings.twopagePrint = outside.twoPagePrint != 0;
  // Applying comes before writing: if the backup timer cannot start, timed backup is switched off
  // first and the settings are stored that way.
  ApplyGeneralSettings();
  WriteGeneralSettings(outside, oldLogicUnit);
}

void QelEditView::ApplyGeneralSettings() {
  if (!RestartBackupTimer(settings.autoTimingBackup != 0, settings.backupTiming))
    settings.autoTimingBackup = 0;
  ShowRulers(settings.ruler != 0);
  ShowGrid(settings.cmLine != 0);
  ShowCrossHair(settings.pullerLine != 0);
  GetUndoList().SetLevels(settings.undoLevel);
  SetTwoPagePrint(settings.twopagePrint);
}

void QelEditView::WriteGeneralSettings(const GeneralOutsideValues& outside, char oldLogicUnit) {
  bool written = settings.Write();
  // The call stands left of && so that it runs even when an earlier write failed; written stays
  // true only if all three succeed. The stored 0 matches embedFonts, which the command has just
  // cleared.
  written = SetSettingInt(kQel, "SaveFontData", 0) && written;
  written = outside.Write(oldLogicUnit) && written;
  if (!written) ShowError();
}

void QelEditView::CmSpecialSettings() {
  ViewSettings& s = settings;
  // These five flags are not members of ViewSettings; they are read from and written to the
  // program's settings by key. A missing ElectricTrans counts as on, the other four as off.
  char skipReceiver = Flag(setting_keys::FlagOr(kQel, "SkipReceiver", false));
  char notPrintBracket = Flag(setting_keys::FlagOr(kQel, "NotPrintBracket", false));
  char autoTrans = Flag(setting_keys::FlagOr(kQel, "AutoTrans", false));
  char transToMail = Flag(setting_keys::FlagOr(kQel, "TransToMail", false));
  char electricTrans = Flag(setting_keys::FlagOr(kQel, "ElectricTrans", true));
  char year = Flag(s.transQelNoYear), number = Flag(s.transQelNoNumber);
  char paperData = Flag(s.savePaperData), background = Flag(s.imageBackground);
  char thin = Flag(s.drawLineSize0), indicate = Flag(s.textIndicate);
  char defaultName = Flag(s.useDefaultFilename), noVariable = Flag(s.noVariableText);
  char tempImage = Flag(s.tempSaveImage), reqInfo = Flag(s.transReqQelInfo);
  char serial11 = Flag(s.serial11Flag);
  std::int32_t colour = s.textIndicateColor;
  // string::copy adds no terminator, so the zeroed buffer and the limit of 255 characters supply
  // it. A longer editor name reaches the dialog cut to 255.
  char editor[256] = {};
  s.textEditor.copy(editor, sizeof editor - 1);
  int sendMode = 0;
  // The dialog edits only the local copies, so leaving it without acceptance changes neither the
  // settings nor the document.
  if (!RunQELSpcSetupDialog(this, &year, &number, &paperData, &background, &thin, &indicate,
                            &colour, editor, &defaultName, &noVariable, &tempImage, &reqInfo,
                            &skipReceiver, &notPrintBracket, &autoTrans, &transToMail,
                            &electricTrans, &serial11, true, 0, &sendMode, false, "", "", 0)) {
    return;
  }
  s.transQelNoYear = year != 0;
  s.transQelNoNumber = number != 0;
  s.savePaperData = paperData != 0;
  s.imageBackground = background != 0;
  s.drawLineSize0 = thin != 0;
  s.textIndicate = indicate != 0;
  s.textIndicateColor = colour;
  s.textEditor = editor;
  s.useDefaultFilename = defaultName != 0;
  s.noVariableText = noVariable != 0;
  s.tempSaveImage = tempImage != 0;
  s.transReqQelInfo = reqInfo != 0;
  s.serial11Flag = serial11 != 0;
  SetThinLines(s.drawLineSize0);
  if (s.tempSaveImage) document.ReleasePageImages(currentPage, true);
  // This choice is kept twice, in the view's settings and in the open document, so both have to be
  // updated together.
  document.SetSerial11Flag(serial11 != 0 ? 1 : 0);
  bool written = settings.Write();
  const std::pair<const char*, char> flags[] = {{"SkipReceiver", skipReceiver},
                                                {"NotPrintBracket", notPrintBracket},
                                                {"AutoTrans", autoTrans},
                                                {"TransToMail", transToMail},
                                                {"ElectricTrans", electricTrans}};
  // Every flag is written even after one fails, since the call comes before the && test; a single
  // failure is enough to show the error below.
  for (const auto& [key, value] : flags) written = SetSettingBool(kQel, key, value != 0) && written;
  if (!written) ShowError();
  Invalidate(false);
}

void QelEditView::CmDocumentInfoSettings() {
  if (IsLocked()) return;
  // Ending the text editing first keeps the caret's text from changing under the dialog.
  EndTextEditing();
  CmDocumentInfo();
}

// The dialog works on the document's own attachment list; the modified mark and the caption change
// only when it reports acceptance.
void QelEditView::CmAttachments() {
  if (!RunAddDocManager(this, document.GetAttachments())) return;
  modified = true;
  SetTitle(document.GetName());  // the caption tells whether the document has attachments
}

void QelEditView::CmInterpellationXml() {
  EndTextEditing();
  // It shows its own failures; a reply written before is asked about by its name.
  (void)ExportInterpellationXML(document, true, false,
                                [](const std::string& path) { return AskReplace(path); });
}

void QelEditView::CmAboutDocument() {
  // A document without a path is shown under its title text instead.
  const std::string name = documentPath.empty() ? titleText : documentPath;
  RunAboutDocInfo(this, name.c_str(), document.CountWords(), document.GetCreator(),
                  document.GetCreatorName(), document.GetCreationDate(), document.GetCreationTime(),
                  document.GetRevisions(), document.GetAttachments().GetCount() > 0);
}

void QelEditView::CmClearAllPageContent() {
  if (IsLocked()) return;
  // A graph still being drawn and open text editing are finished first, so neither is left pending
  // across the deletion and the undo record is taken after them.
  CommitPendingGraph();
  EndTextEditing();
  // Must precede the deletion, as it has to capture the graphics that are about to go.
  RecordUndo(kClearAllPageContent);
  document.GetGraphicLayer().DeleteAll();
  modified = true;
  Invalidate(false);
}

void QelEditView::CmClearPageContent() {
  if (IsLocked()) return;
  CommitPendingGraph();
  EndTextEditing();
  // Looked up only after the pending graph is committed, so a graph just added to this page
  // counts. A page without graphics returns before RecordUndo, leaving no empty undo step and the
  // modified mark untouched.
  DocData* page = document.GetGraphicLayer().Find(currentPage);
  if (page == nullptr) return;
  RecordUndo(kClearPageContent);
  document.GetGraphicLayer().Delete(page);
  modified = true;
  Invalidate(false);
}

// The handlers capture this and run later, so the registered commands must not outlive the view.
void QelEditView::FindSettingsCommands() {
  Responses.AddCommand(cmd::kDefaultFormat, [this] {
    EditDefaultFormat(request.systemDirectory, request.userIndex, defaultFormat);
  });
  Responses.AddCommand(cmd::kGeneralSettings, [this] { CmGeneralSettings(); });
  Responses.AddCommand(cmd::kSpecialSettings, [this] { CmSpecialSettings(); });
  Responses.AddCommand(cmd::kDocumentInfo, [this] { CmDocumentInfoSettings(); });
  Responses.AddCommand(cmd::kKeywords, [this] { CmKeywords(); });
  Responses.AddCommand(cmd::kReaders, [this] { CmReaders(); });
  Responses.AddCommand(cmd::kAttachments, [this] { CmAttachments(); });
  Responses.AddCommand(cmd::kInterpellationXml, [this] { CmInterpellationXml(); });
  Responses.AddCommand(cmd::kAboutDocument, [this] { CmAboutDocument(); });
  FindConventionCommands();
  // The two clearing ids serve twice: as the command registered here and as the value the method
  // gives RecordUndo to name its step.
  Responses.AddCommand(kClearAllPageContent, [this] { CmClearAllPageContent(); });
  Responses.AddCommand(kClearPageContent, [this] { CmClearPageContent(); });
}

void QelEditView::SetCodeConventions(int footnote, int display) {
  document.SetFootnoteType(footnote, display);
}

// Returns a reference to the document's own list, so a caller's changes reach the document at
// once; setting the modified mark is left to the caller.
StringList& QelEditView::GetKeywordList() { return document.GetKeywords(); }

StringList& QelEditView::GetReaderList() { return document.GetReaders(); }

// Only the lowest attribute bit is tested and the others are ignored: attributes of 5 give 5 & 1 =
// 1, private, while 4 gives 0, not private.
bool QelEditView::IsPrivateContent() const { return (document.GetAttributes() & kPrivate) != 0; }

int QelEditView::GetDisplayConvention() const { return document.GetDisplayType(); }
