// Settings, document information and page-content commands.
#include <algorithm>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "content/DocData.h"
#include "content/DocDataList.h"
#include "dialogs/ui/AboutDocInfo.h"
#include "dialogs/ui/GeneralSetupDialog.h"
#include "dialogs/ui/QELSpcSetupDialog.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dialogs/ui/StringListManager.h"
#include "dispatch/ui/AddDocManager.h"
#include "editor/ui/QelEditView.h"
#include "exchange/InterpellationXML.h"
#include "input/InputAidSettings.h"
#include "render/PrintJobManager.h"
#include "text/UndoList.h"

namespace {

constexpr char kQel[] = "ZVQEL";
constexpr int kMinute = 6000;  // hundredths of a second
constexpr int kPrivate = 1;    // the document's attribute bit of a private document

char Flag(bool on) { return on ? 1 : 0; }

bool SettingFlag(const char* section, const char* key, bool fallback) {
  bool value = fallback;
  return GetSettingBool(section, key, value) ? value : fallback;
}

}  // namespace

QelEditView::GeneralOutsideValues QelEditView::ReadGeneralOutsideValues() {
  return {Flag(UseLongFilename()),
          Flag(GetOpenSaveFlag()),  // the value in force, so that OK unchanged keeps it
          Flag(SettingFlag("DictionInput", "UseSystemDraw", true)),
          Flag(SettingFlag("PRINT", "UseLogicUnit", true)),
          Flag(SettingFlag(kQel, "Print_Security_Bitmap", false)),
          Flag(SettingFlag("PRINT", "Twopage_Print", false))};
}

void QelEditView::CmDefaultFormat() {
  if (request.systemDirectory.empty()) return;
  DefaultTextFormat chosen = defaultFormat;
  if (!RunSetDefaultType(this, &chosen)) return;
  const std::string directory =
      JoinedPath(request.systemDirectory, "data/" + std::to_string(request.userIndex));
  if (!MakeDirectory(directory.c_str())) {
    ClearError();
    WarningBox("無法建立個人資料目錄");
    return;
  }
  defaultFormat = chosen;
  if (!defaultFormat.Save(JoinedPath(directory, "zavon.odv").c_str())) ShowError();
  ApplyDefaultFormat();
  SyncSizeBox();
  SyncFontBoxes();
  SetMode(kTextEditing);
}

void QelEditView::CmGeneralSettings() {
  ViewSettings& s = settings;
  GeneralOutsideValues outside = ReadGeneralOutsideValues();
  const char oldLogicUnit = outside.useLogicUnit;
  char ruler = Flag(IsRulerShown()), grid = Flag(IsGridShown()), cross = Flag(IsCrossHairShown());
  char autoBackup = Flag(s.autoTimingBackup != 0), backup2 = Flag(s.saveBackup2 != 0);
  char peii = Flag(s.peii), colorBlack = Flag(s.colorBlack), saveFontData = Flag(embedFonts);
  char saveBackup = Flag(s.saveBackup != 0), saveSendQel = Flag(s.saveSendQel != 0);
  std::int32_t zoom = s.scaleViewRate, interval = s.backupTiming, levels = s.undoLevel;
  char bracket = Flag(s.autoAdjustBracket), addUndo = Flag(s.addWordUndo);
  char delUndo = Flag(s.delWordUndo), wordBlack = Flag(s.wordColorBlack);
  char namePath = Flag(s.printNamePath), keyword = Flag(s.requestKeyword);
  char footnote = Flag(s.autoFootnote), extend = Flag(s.extendFootnote);
  char shrink = Flag(s.autoShrink), externName = Flag(s.printExternName);
  if (!RunGeneralSetupDialog(this, &ruler, &autoBackup, &backup2, &peii, &colorBlack, &saveFontData,
                             &saveBackup, &saveSendQel, &zoom, &interval, &levels, &bracket,
                             &addUndo, &delUndo, &wordBlack, &grid, &cross, &namePath, &keyword,
                             &outside.useLongFilename, &outside.openSaveFlag,
                             &outside.useSystemDraw, &footnote, &extend, &shrink, &externName,
                             &outside.useLogicUnit, &outside.printSeal, &outside.twoPagePrint)) {
    return;
  }
  // Fonts are never embedded by this choice: it is cleared whatever the dialog said.
  embedFonts = false;
  s.scaleViewRate = static_cast<std::int16_t>(std::clamp(zoom, 0, 32767));
  s.backupTiming = static_cast<std::int16_t>(std::clamp<std::int32_t>(
      interval, ViewSettings::kMinBackupMinutes, ViewSettings::kMaxBackupMinutes));
  s.undoLevel = static_cast<std::int16_t>(std::clamp(levels, 0, 32767));
  s.autoTimingBackup = autoBackup;
  s.saveBackup2 = backup2;
  s.saveBackup = saveBackup;
  s.saveSendQel = saveSendQel;
  s.peii = peii != 0;
  s.colorBlack = colorBlack != 0;
  s.autoAdjustBracket = bracket != 0;
  s.addWordUndo = addUndo != 0;
  s.delWordUndo = delUndo != 0;
  s.wordColorBlack = wordBlack != 0;
  s.printNamePath = namePath != 0;
  s.requestKeyword = keyword != 0;
  s.autoFootnote = footnote != 0;
  s.extendFootnote = extend != 0;
  s.autoShrink = shrink != 0;
  s.printExternName = externName != 0;
  s.ruler = ruler;
  s.cmLine = grid;
  s.pullerLine = cross;
  s.twopagePrint = outside.twoPagePrint != 0;
  ApplyGeneralSettings();
  WriteGeneralSettings(outside, oldLogicUnit);
}

void QelEditView::ApplyGeneralSettings() {
  if (settings.autoTimingBackup != 0) {
    if (!SetTimer(settings.backupTiming * kMinute, kBackupTimer)) {
      settings.autoTimingBackup = 0;
      ClearError();
    }
  } else {
    KillTimer(kBackupTimer);
  }
  ShowRulers(settings.ruler != 0);
  ShowGrid(settings.cmLine != 0);
  ShowCrossHair(settings.pullerLine != 0);
  if (undoList != nullptr) undoList->SetLevels(settings.undoLevel);
  SetTwoPagePrint(settings.twopagePrint);
}

void QelEditView::WriteGeneralSettings(const GeneralOutsideValues& outside, char oldLogicUnit) {
  bool written = settings.Write();
  written = SetSettingInt(kQel, "SaveFontData", 0) && written;
  written = SetSettingBool(kQel, "Print_Security_Bitmap", outside.printSeal != 0) && written;
  written = SetSettingBool("DictionInput", "UseSystemDraw", outside.useSystemDraw != 0) && written;
  if (outside.useLogicUnit != oldLogicUnit) {
    // Pages already queued were recorded in the old units and would print wrongly.
    if (PrintQueue().Count() > 0) {
      WarningBox("列印緩衝區中還有文件尚未印完，禁止修改列印模式");
    } else {
      written = SetSettingBool("PRINT", "UseLogicUnit", outside.useLogicUnit != 0) && written;
    }
  }
  SetUseLongFilename(outside.useLongFilename != 0);
  SetOpenSaveFlag(outside.openSaveFlag != 0);
  if (!written) ShowError();
}

void QelEditView::CmSpecialSettings() {
  ViewSettings& s = settings;
  char skipReceiver = Flag(SettingFlag(kQel, "SkipReceiver", false));
  char notPrintBracket = Flag(SettingFlag(kQel, "NotPrintBracket", false));
  char autoTrans = Flag(SettingFlag(kQel, "AutoTrans", false));
  char transToMail = Flag(SettingFlag(kQel, "TransToMail", false));
  char electricTrans = Flag(SettingFlag(kQel, "ElectricTrans", true));
  char year = Flag(s.transQelNoYear), number = Flag(s.transQelNoNumber);
  char paperData = Flag(s.savePaperData), background = Flag(s.imageBackground);
  char thin = Flag(s.drawLineSize0), indicate = Flag(s.textIndicate);
  char defaultName = Flag(s.useDefaultFilename), noVariable = Flag(s.noVariableText);
  char tempImage = Flag(s.tempSaveImage), reqInfo = Flag(s.transReqQelInfo);
  char serial11 = Flag(s.serial11Flag);
  std::int32_t colour = s.textIndicateColor;
  char editor[256] = {};
  s.textEditor.copy(editor, sizeof editor - 1);
  int sendMode = 0;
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
  document.SetSerial11Flag(serial11 != 0 ? 1 : 0);
  bool written = settings.Write();
  const std::pair<const char*, char> flags[] = {{"SkipReceiver", skipReceiver},
                                                {"NotPrintBracket", notPrintBracket},
                                                {"AutoTrans", autoTrans},
                                                {"TransToMail", transToMail},
                                                {"ElectricTrans", electricTrans}};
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

void QelEditView::CmKeywords() {
  if (IsLocked()) return;
  if (RunStringListManager(this, document.GetKeywords(), "關鍵字", 0)) modified = true;
}

void QelEditView::CmReaders() {
  if (IsLocked() || (document.GetAttributes() & kPrivate) == 0) return;
  if (RunStringListManager(this, document.GetReaders(), "允讀人員姓名", 0)) modified = true;
}

void QelEditView::CmAttachments() {
  if (!RunAddDocManager(this, document.GetAttachments())) return;
  modified = true;
  SetTitle(document.GetName());  // the caption tells whether the document has attachments
}

void QelEditView::CmInterpellationXml() {
  EndTextEditing();
  (void)ExportInterpellationXML(document, true, false);  // it shows its own failures
}

void QelEditView::CmAboutDocument() {
  const std::string name = documentPath.empty() ? titleText : documentPath;
  RunAboutDocInfo(this, name.c_str(), document.CountWords(), document.GetCreator(),
                  document.GetCreatorName(), document.GetCreationDate(), document.GetCreationTime(),
                  document.GetRevisions(), document.GetAttachments().GetCount() > 0);
}

void QelEditView::CmClearAllPageContent() {
  if (IsLocked()) return;
  CommitPendingGraph();
  EndTextEditing();
  RecordUndo(kClearAllPageContent);
  document.GetGraphicLayer().DeleteAll();
  modified = true;
  Invalidate(false);
}

void QelEditView::CmClearPageContent() {
  if (IsLocked()) return;
  CommitPendingGraph();
  EndTextEditing();
  DocData* page = document.GetGraphicLayer().Find(currentPage);
  if (page == nullptr) return;
  RecordUndo(kClearPageContent);
  document.GetGraphicLayer().Delete(page);
  modified = true;
  Invalidate(false);
}

void QelEditView::FindSettingsCommands() {
  Responses.AddCommand(2004, [this] { CmDefaultFormat(); });
  Responses.AddCommand(2010, [this] { CmGeneralSettings(); });
  Responses.AddCommand(2011, [this] { CmSpecialSettings(); });
  Responses.AddCommand(2012, [this] { CmDocumentInfoSettings(); });
  Responses.AddCommand(2014, [this] { CmKeywords(); });
  Responses.AddCommand(2015, [this] { CmReaders(); });
  Responses.AddCommand(1145, [this] { CmAttachments(); });
  Responses.AddCommand(1146, [this] { CmInterpellationXml(); });
  Responses.AddCommand(2221, [this] { CmAboutDocument(); });
  Responses.AddCommand(kClearAllPageContent, [this] { CmClearAllPageContent(); });
  Responses.AddCommand(kClearPageContent, [this] { CmClearPageContent(); });
}
