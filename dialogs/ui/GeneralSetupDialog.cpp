// The general settings dialog and its runner.
#include "dialogs/ui/GeneralSetupDialog.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProfileFile.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/SpinFields.h"
#include "dialogs/ui/TabPages.h"
#include "input/InputAidSettings.h"
#include "platform/FileSystem.h"
#include "platform/ui/TTab.h"
#include "render/FontTables.h"

namespace {

using Self = GeneralSetupDialog;
using Values = GeneralSetupDialog::Values;

// The check boxes and the flags they show.
const std::pair<int, char Values::*> kChecks[] = {
    {501, &Values::ruler},
    {502, &Values::gridLines},
    {503, &Values::pullerLine},
    {504, &Values::useSystemDraw},
    {509, &Values::footnoteFixFont},
    {511, &Values::footnoteFixFontEng},
    {513, &Values::peii},
    {514, &Values::autoAdjustBracket},
    {515, &Values::autoFootnote},
    {516, &Values::addWordUndo},
    {517, &Values::delWordUndo},
    {522, &Values::extendFootnote},
    {523, &Values::autoShrink},
    {524, &Values::saveBackup},
    {525, &Values::autoTimingBackup},
    {529, &Values::saveBackup2},
    {530, &Values::saveFontData},
    {531, &Values::requestKeyword},
    {532, &Values::useLongFilename},
    {534, &Values::openSaveFlag},
    {535, &Values::colorBlack},
    {536, &Values::wordColorBlack},
    {537, &Values::printNamePath},
    {538, &Values::printExternName},
    {539, &Values::useLogicUnit},
    {543, &Values::printSeal},
    {544, &Values::twoPagePrint},
};

// The control ids of each tab as ranges with both ends included, so the interval field 526 lies on
// the third tab. That tab needs two ranges because 533 belongs to no tab. A control added to the
// dialog template must fall in one of these ranges to be shown and hidden with its tab.
const std::vector<TabPage> kTabControls = {
    {{501, 512}},
    {{513, 523}},
    {{524, 532}, {534, 534}},
    {{535, 544}},
};

// In the order of kTabControls: the position of a caption is the number that ShowTab gets when its
// tab is selected.
constexpr const char* kTabCaptions[Self::kTabCount] = {"顯示", "編輯", "存檔", "列印"};

// The boxes that show their values but are never changed here.
constexpr int kAlwaysDisabled[] = {Self::IDC_SYSTEM_DRAW, Self::IDC_SAVE_FONT_DATA};

}  // namespace

std::string PrintStationSettingsPath() {
  return JoinedPath(platform::WindowsDirectory(), "zvnux.ini");
}

// `values` is the dialog's working copy. The three number fields write into it on each change, the
// check boxes and font lists not until CmOk. The handlers need `this->values`, since the plain
// name means the constructor's parameter here.
GeneralSetupDialog::GeneralSetupDialog(platform::TWindow* parent, const Values& values)
    : TDialog(parent, IDD_GENERAL_SETUP),
      values(values),
      footnoteFonts(new ComboBox(this, IDC_FOOTNOTE_FONT, 0)),
      footnoteFontsEng(new ComboBox(this, IDC_FOOTNOTE_FONT_ENG, 0)) {
  using platform::TMessage;
  new platform::TTab(this, IDC_TABS);
  new EditBox(this, IDC_ZOOM, 0);
  new EditBox(this, IDC_UNDO_LEVELS, 0);
  new EditBox(this, IDC_BACKUP_INTERVAL, 0);
  new EditBox(this, IDC_PRINT_STATION, kPrintStationSize);
  // Zoom is edited in hundredths, the other two as whole numbers. The lower limits 0, 0 and 1 and
  // the interval's upper limit are the same ones NumbersValid tests; change them together.
  AttachHundredthsSpin(*this, IDC_ZOOM_SPIN, IDC_ZOOM, 0);
  AttachIntegerSpin(*this, IDC_UNDO_SPIN, IDC_UNDO_LEVELS, 0);
  AttachIntegerSpin(*this, IDC_BACKUP_SPIN, IDC_BACKUP_INTERVAL, 1, kMaxBackupInterval);
  // These handlers store whatever the field holds at the moment, even a half-typed number that is
  // out of range. Nothing is refused until NumbersValid runs on OK.
  Responses.AddNotify(IDC_ZOOM, platform::EN_CHANGE, [this](const TMessage&) {
    this->values.zoom = ParseHundredths(GetDlgItemText(IDC_ZOOM).c_str());
  });
  Responses.AddNotify(IDC_UNDO_LEVELS, platform::EN_CHANGE, [this](const TMessage&) {
    this->values.undoLevels = static_cast<std::int32_t>(ReadLeadingNumber(*this, IDC_UNDO_LEVELS));
  });
  Responses.AddNotify(IDC_BACKUP_INTERVAL, platform::EN_CHANGE, [this](const TMessage&) {
    this->values.backupInterval =
        static_cast<std::int32_t>(ReadLeadingNumber(*this, IDC_BACKUP_INTERVAL));
  });
  Responses.AddNotify(IDC_TABS, platform::TCN_SELCHANGE, [this](const TMessage&) {
    ShowTab(dynamic_cast<platform::TTab*>(GetDlgItem(IDC_TABS))->GetSel());
  });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
}

// Fills the controls from `values`. The window must exist first, hence the base call at the top,
// and the tab is shown once all controls have their contents.
void GeneralSetupDialog::SetupWindow() {
  TDialog::SetupWindow();
  auto* tabs = dynamic_cast<platform::TTab*>(GetDlgItem(IDC_TABS));
  for (const char* caption : kTabCaptions) tabs->Add(caption);
  tabs->SetSel(0);
  for (const auto& [id, flag] : kChecks) {
    CheckDlgButton(id, values.*flag != 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  }
  // SetSelIndex below and GetSelIndex in CmOk use the list position as the font's number, so the
  // names must go in by table order with none skipped.
  for (int i = 0; i < GetChineseFontCount(); ++i) footnoteFonts->AddString(GetChineseFontName(i));
  for (int i = 0; i < GetFontCount(); ++i) footnoteFontsEng->AddString(GetFontName(i));
  footnoteFonts->SetSelIndex(values.footnoteFont);
  footnoteFontsEng->SetSelIndex(values.footnoteFontEng);
  const Values shown = values;  // the fields' change notifications take what they show
  SetDlgItemText(IDC_BACKUP_INTERVAL, DecimalText(shown.backupInterval).c_str());
  SetDlgItemText(IDC_UNDO_LEVELS, DecimalText(shown.undoLevels).c_str());
  SetDlgItemText(IDC_ZOOM, HundredthsText(shown.zoom).c_str());
  // Each SetDlgItemText above runs its field's change handler, which stores the number parsed back
  // from the text. Putting the given numbers back means that an untouched field returns exactly
  // what it was given, even if its text does not carry the number in full.
  values.zoom = shown.zoom;
  values.undoLevels = shown.undoLevels;
  values.backupInterval = shown.backupInterval;
  // The directory is not part of Values: it is read from the profile file here and written back by
  // CmOk. Without a stored entry the field starts empty.
  char station[kPrintStationSize] = "";
  ReadProfileString("ZVNUX", "ConfigPath", "", station, sizeof station,
                    PrintStationSettingsPath().c_str());
  SetDlgItemText(IDC_PRINT_STATION, station);
  ResetUpDowns(*this, {IDC_ZOOM_SPIN, IDC_UNDO_SPIN, IDC_BACKUP_SPIN});
  ShowTab(0);
  CenterWindow(this);
}

// The boxes are disabled after the page is shown, on every switch of tabs, so they end up disabled
// whatever ShowTabPage does to the controls of the page.
void GeneralSetupDialog::ShowTab(int tab) {
  ShowTabPage(*this, kTabControls, tab);
  for (const int id : kAlwaysDisabled) GetDlgItem(id)->EnableWindow(false);
}

// The chosen directory goes into the field and no further; CmOk checks and stores it like a typed
// one. When the selection is cancelled the field keeps its text.
void GeneralSetupDialog::Browse() {
  char directory[PathSize];
  StrCopyBounded(GetDlgItemText(IDC_PRINT_STATION).c_str(), directory, sizeof directory);
  if (SelectDirectory(this, directory, nullptr)) SetDlgItemText(IDC_PRINT_STATION, directory);
}

// Tests the numbers the change handlers stored, not the fields' texts. An interval of 1 or 1440
// passes, 0 or 1441 is refused; zoom and undo levels may be 0 and have no upper limit here.
bool GeneralSetupDialog::NumbersValid() {
  if (values.zoom < 0 || values.undoLevels < 0 || values.backupInterval < 1 ||
      values.backupInterval > kMaxBackupInterval) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return false;
  }
  return true;
}

// Each early return skips the base CmOk, so the dialog stays open after a warning and the clerk
// can correct the entry.
void GeneralSetupDialog::CmOk() {
  if (!NumbersValid()) return;
  // The directory is checked and stored before anything is taken, so that a refused
  // directory leaves the caller's values as they were whatever the clerk does next.
  char station[kPrintStationSize];
  GetDlgItemText(IDC_PRINT_STATION, station, sizeof station);
  // An empty field skips the test for existence and is written as an empty entry, which is how the
  // directory is removed.
  if (station[0] != '\0' && !DirectoriesExist(station)) {
    WarningBox("指定Zavon印表站目錄不存在");
    return;
  }
  // Clearing first means that an error ShowError reports comes from this write and not from an
  // earlier step. If the write failed without recording one, the general write message is shown
  // instead.
  ClearError();
  if (!WriteProfileString("ZVNUX", "ConfigPath", station, PrintStationSettingsPath().c_str())) {
    if (!ShowError()) WarningBox(ErrorMessage(ERR_WRITE, "zvnux.ini"));
    return;
  }
  for (const auto& [id, flag] : kChecks) {
    // The always-disabled boxes give back what they were given.
    if (id == IDC_SYSTEM_DRAW || id == IDC_SAVE_FONT_DATA) continue;
    // A box in any state but checked gives 0.
    values.*flag = IsDlgButtonChecked(id) == platform::BF_CHECKED ? 1 : 0;
  }
  values.footnoteFont = footnoteFonts->GetSelIndex();
  values.footnoteFontEng = footnoteFontsEng->GetSelIndex();
  TDialog::CmOk();
}

// Gathers the caller's values and the stored footnote settings into one Values, runs the dialog on
// it and hands the results back. Before OK nothing of the caller's is written, so Cancel leaves
// every pointer's target as it was.
bool RunGeneralSetupDialog(platform::TWindow* parent, char* ruler, char* autoTimingBackup,
                           char* saveBackup2, char* peii, char* colorBlack, char* saveFontData,
                           char* saveBackup, char* /*saveSendQel*/, std::int32_t* zoom,
                           std::int32_t* backupInterval, std::int32_t* undoLevels,
                           char* autoAdjustBracket, char* addWordUndo, char* delWordUndo,
                           char* wordColorBlack, char* gridLines, char* pullerLine,
                           char* printNamePath, char* requestKeyword, char* useLongFilename,
                           char* openSaveFlag, char* useSystemDraw, char* autoFootnote,
                           char* extendFootnote, char* autoShrink, char* printExternName,
                           char* useLogicUnit, char* printSeal, char* twoPagePrint) {
  Values given;
  // Paired by position with `members` below: flags[7] is `autoAdjustBracket` and so is members[7].
  // The one pairing serves both the loop that reads the flags and the loop that writes them back.
  // The numbers are copied by hand, as they have another type.
  char* const flags[] = {
      ruler,           autoTimingBackup, saveBackup2,       peii,          colorBlack,
      saveFontData,    saveBackup,       autoAdjustBracket, addWordUndo,   delWordUndo,
      wordColorBlack,  gridLines,        pullerLine,        printNamePath, requestKeyword,
      useLongFilename, openSaveFlag,     useSystemDraw,     autoFootnote,  extendFootnote,
      autoShrink,      printExternName,  useLogicUnit,      printSeal,     twoPagePrint};
  char Values::*const members[] = {&Values::ruler,          &Values::autoTimingBackup,
                                   &Values::saveBackup2,    &Values::peii,
                                   &Values::colorBlack,     &Values::saveFontData,
                                   &Values::saveBackup,     &Values::autoAdjustBracket,
                                   &Values::addWordUndo,    &Values::delWordUndo,
                                   &Values::wordColorBlack, &Values::gridLines,
                                   &Values::pullerLine,     &Values::printNamePath,
                                   &Values::requestKeyword, &Values::useLongFilename,
                                   &Values::openSaveFlag,   &Values::useSystemDraw,
                                   &Values::autoFootnote,   &Values::extendFootnote,
                                   &Values::autoShrink,     &Values::printExternName,
                                   &Values::useLogicUnit,   &Values::printSeal,
                                   &Values::twoPagePrint};
  // Catches an entry added to one table and forgotten in the other. It cannot catch two entries in
  // a different order, which would exchange two options without any message.
  static_assert(std::size(flags) == std::size(members));
  for (std::size_t i = 0; i < std::size(flags); ++i) given.*members[i] = *flags[i];
  given.zoom = *zoom;
  given.backupInterval = *backupInterval;
  given.undoLevels = *undoLevels;
  // The footnote settings have no parameters: they come from the stored settings here and go back
  // there after OK.
  given.footnoteFixFont = GetFootnoteFixFont() ? 1 : 0;
  given.footnoteFont = GetFootnoteFontIndex();
  given.footnoteFixFontEng = GetFootnoteFixFontEng() ? 1 : 0;
  given.footnoteFontEng = GetFootnoteFontEngIndex();

  GeneralSetupDialog dialog(parent, given);
  if (dialog.Execute() != platform::IDOK) return false;
  const Values& chosen = dialog.GetValues();
  // A flag that came in as a nonzero value other than 1 returns as 1: 2 ticks its box, and CmOk
  // turns the tick into 1. The two disabled boxes are the exception, as their flags return
  // unchanged.
  for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = chosen.*members[i];
  *zoom = chosen.zoom;
  *backupInterval = chosen.backupInterval;
  *undoLevels = chosen.undoLevels;
  // This choice goes both ways: back to the caller through its pointer above and into the stored
  // setting here.
  SetOpenSaveFlag(chosen.openSaveFlag != 0);
  SetFootnoteFixFont(chosen.footnoteFixFont != 0);
  SetFootnoteFixFontEng(chosen.footnoteFixFontEng != 0);
  // A face the setting names but this machine lacks shows as the one used in its place:
  // only a face the clerk picks replaces the setting's.
  if (chosen.footnoteFont != given.footnoteFont) SetFootnoteFontIndex(chosen.footnoteFont);
  if (chosen.footnoteFontEng != given.footnoteFontEng)
    SetFootnoteFontEngIndex(chosen.footnoteFontEng);
  return true;
}
