// The special settings dialog and its runner.
#include "dialogs/ui/QELSpcSetupDialog.h"

#include <cstdint>

#include "base/DocTitle.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseColour.h"
#include "base/ui/ColorShower.h"
#include "base/ui/EditBox.h"
#include "base/ui/FileSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "input/InputAidSettings.h"

namespace {

using Self = QELSpcSetupDialog;

// The check boxes in the order of the flags.
constexpr int kFlagBoxes[] = {500, 501, 502, 503, 504, 508, 511, 510,
                              512, 513, 514, 515, 516, 517, 518, 519};
// Box i shows flag i, and the numbers are not in sequence: flags[6] is box 511 and flags[7] is box
// 510. Only the lengths are compared here, so a swapped order would compile and silently exchange
// two settings.
static_assert(std::size(kFlagBoxes) == std::size(Self::Values{}.flags));

// The same choice of programs in two notations: this one goes into the type list of SelectFile,
// the next, with its patterns after a bar, to SelectFileToOpen.
constexpr const char* kProgramType = "執行檔 (*.exe;*.com;*.bat)";
constexpr const char* kProgramFilter = "執行檔 (*.exe;*.com;*.bat)|*.exe;*.com;*.bat";
constexpr const char* kSpcSection = "ZVQEL";

// Clearing the tick matters as much as disabling: CmOk reads the box, so a locked flag comes back
// as 0 whatever the caller passed in.
void Lock(platform::TDialog& dialog, int id) {
  dialog.CheckDlgButton(id, platform::BF_UNCHECKED);
  dialog.GetDlgItem(id)->EnableWindow(false);
}

// Both ends are included, and numbers without a control are skipped. Disabling as well keeps the
// keyboard from reaching a hidden control.
void Hide(platform::TDialog& dialog, int first, int last) {
  for (int id = first; id <= last; ++id) {
    if (platform::TWindow* control = dialog.GetDlgItem(id)) {
      control->Show(platform::SW_HIDE);
      control->EnableWindow(false);
    }
  }
}

}  // namespace

QELSpcSetupDialog::QELSpcSetupDialog(platform::TWindow* parent, const Values& values,
                                     const Options& options)
    : TDialog(parent, IDD_SPECIAL_SETUP), values(values), options(options) {
  new EditBox(this, IDC_TEXT_EDITOR, kPathSize);
  new EditBox(this, IDC_SERVER_DICTIONARY_PATH, kPathSize);
  new ColorShower(this, IDC_COLOUR_SWATCH, static_cast<std::uint32_t>(values.colour));
  Responses.AddCommand(IDC_COLOUR, [this] { ChooseTypingColour(); });
  Responses.AddCommand(IDC_EDITOR_BROWSE, [this] { BrowseEditor(); });
}

void QELSpcSetupDialog::SetupWindow() {
  TDialog::SetupWindow();
  // These two values live in the settings rather than in the caller's values, so they are read
  // here and written by CmOk, both only in this mode.
  if (options.serverDictionaryMode == kServerDictionaryMode) {
    char path[kPathSize] = "";
    GetSetting(kSpcSection, "AutoDicTrans_Path", path, sizeof path);
    std::int16_t on = 0;
    GetSettingInt(kSpcSection, "AutoDicTrans", on);
    CheckDlgButton(IDC_SERVER_DICTIONARY, on != 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
    SetDlgItemText(IDC_SERVER_DICTIONARY_PATH, path);
  } else {
    Hide(*this, IDC_SERVER_DICTIONARY_LABEL, IDC_SERVER_DICTIONARY_PATH);
  }
  if (options.showServerGroup) {
    SetDlgItemText(IDC_SERVER_ADDRESS, options.serverAddress.c_str());
    SetDlgItemText(IDC_SERVER_PORT, options.serverPort.c_str());
    // Any transfer method other than 0 selects 533.
    CheckRadioButton(532, 533, options.transferMethod != 0 ? 533 : 532);
  } else {
    Hide(*this, IDC_SERVER_GROUP, IDC_LAST_SERVER_CONTROL);
  }
  for (std::size_t i = 0; i < std::size(kFlagBoxes); ++i) {
    CheckDlgButton(kFlagBoxes[i],
                   values.flags[i] != 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  }
  // The locks must follow the loop above, which would otherwise tick the boxes again from the
  // flags.
  if (!options.serial11Allowed) Lock(*this, IDC_SERIAL11);
  if (!HasSendProgram()) Lock(*this, IDC_SEND_TO_MAIL);
  SetDlgItemText(IDC_TEXT_EDITOR, values.textEditor.c_str());
  CenterWindow(this);
}

// The picker works on a local colour, so cancelling keeps the old one. An accepted colour goes to
// both the values and the swatch, and reaches the caller only if the whole dialog is accepted.
void QELSpcSetupDialog::ChooseTypingColour() {
  auto colour = static_cast<std::uint32_t>(values.colour);
  if (!ChooseColour(this, colour, "選擇打字框顯示顏色")) return;
  values.colour = static_cast<std::int32_t>(colour);
  dynamic_cast<ColorShower*>(GetDlgItem(IDC_COLOUR_SWATCH))->SetColor(colour);
}

// Starts in the directory of the last chosen program (the caller's at first), offering the
// typed text as the name.
void QELSpcSetupDialog::BrowseEditor() {
  char directory[PathSize] = "", ignored[PathSize] = "", name[PathSize] = "";
  // Only the directory is wanted; the file name part is dropped, as the name comes from the edit
  // box.
  DepartPathFilename(values.textEditor.c_str(), directory, ignored);
  GetDlgItemText(IDC_TEXT_EDITOR, name, kPathSize);
  bool chosen = false;
  // The flag selects which of the two file dialogs is used. Both work on the same name and
  // directory buffers, which are joined below.
  if (GetOpenSaveFlag()) {
    char title[DocumentTitleSize] = "";
    // The title is the typed name without its extension, so edit.exe is offered as edit.
    DepartFilenameAppendix(name, ignored, nullptr);
    StrCopyBounded(ignored, title, sizeof title);
    chosen = SelectFileToOpen(this, name, title, directory, kProgramFilter, 0, nullptr);
  } else {
    StringList types;
    chosen = types.Add(kProgramType) && SelectFile(this, name, directory, types, 0, nullptr);
  }
  if (!chosen) return;
  char path[PathSize];
  // If the parts cannot be joined, the former editor stays in both the values and the box.
  if (!JoinPath(directory, name, path)) return;
  // Remembered so that the next browse starts in this directory. CmOk takes the text of the box in
  // any case, so a path typed afterwards wins.
  values.textEditor = path;
  SetDlgItemText(IDC_TEXT_EDITOR, path);
}

// Gathers the controls into the values before the base class ends the dialog, since the runner
// reads them after that. Flags become exactly 0 or 1, so a flag passed in as 2 comes back as 1 if
// its box stays ticked.
void QELSpcSetupDialog::CmOk() {
  for (std::size_t i = 0; i < std::size(kFlagBoxes); ++i) {
    values.flags[i] = IsDlgButtonChecked(kFlagBoxes[i]) == platform::BF_CHECKED ? 1 : 0;
  }
  char text[kPathSize];
  GetDlgItemText(IDC_TEXT_EDITOR, text, sizeof text);
  values.textEditor = text;
  if (options.serverDictionaryMode == kServerDictionaryMode) {
    GetDlgItemText(IDC_SERVER_DICTIONARY_PATH, text, sizeof text);
    // A failed write is ignored and does not keep the dialog open.
    static_cast<void>(SetSetting(kSpcSection, "AutoDicTrans_Path", text));
    static_cast<void>(
        SetSettingBool(kSpcSection, "AutoDicTrans",
                       IsDlgButtonChecked(IDC_SERVER_DICTIONARY) == platform::BF_CHECKED));
  }
  TDialog::CmOk();
}

// Copies the caller's variables in, runs the dialog and copies them back only after OK; on any
// other ending they keep their values and the result is false. Apart from the server address and
// port, the pointers must not be null.
bool RunQELSpcSetupDialog(platform::TWindow* parent, char* transYear, char* transNumber,
                          char* savePaperData, char* imageBackground, char* drawLineSize0,
                          char* textIndicate, std::int32_t* textIndicateColour, char* textEditor,
                          char* useDefaultFilename, char* noVariableText, char* tempSaveImage,
                          char* transReqQELInfo, char* skipReceiver, char* notPrintBracket,
                          char* autoTrans, char* transToMail, char* electricTrans, char* serial11,
                          bool serial11Allowed, int serverDictionaryMode, int* sendMode,
                          bool showServerGroup, const char* serverAddress, const char* serverPort,
                          char transferMethod) {
  // The order must be that of kFlagBoxes, not of the parameters: the colour and the editor path
  // stand among the parameters but are no flags. The last entry, serial11, is flags[15] and so
  // belongs to box 519.
  char* const flags[] = {transYear,     transNumber,     savePaperData,      imageBackground,
                         drawLineSize0, textIndicate,    useDefaultFilename, noVariableText,
                         tempSaveImage, transReqQELInfo, skipReceiver,       notPrintBracket,
                         autoTrans,     transToMail,     electricTrans,      serial11};
  QELSpcSetupDialog::Values given;
  for (std::size_t i = 0; i < std::size(flags); ++i) given.flags[i] = *flags[i];
  given.colour = *textIndicateColour;
  given.textEditor = textEditor;
  QELSpcSetupDialog::Options options;
  options.serial11Allowed = serial11Allowed;
  options.serverDictionaryMode = serverDictionaryMode;
  options.showServerGroup = showServerGroup;
  // A std::string cannot be made from a null pointer, so null becomes an empty text.
  options.serverAddress = serverAddress != nullptr ? serverAddress : "";
  options.serverPort = serverPort != nullptr ? serverPort : "";
  options.transferMethod = transferMethod;

  QELSpcSetupDialog dialog(parent, given, options);
  if (dialog.Execute() != platform::IDOK) return false;
  const QELSpcSetupDialog::Values& chosen = dialog.GetValues();
  for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = chosen.flags[i];
  *textIndicateColour = chosen.colour;
  // The caller's buffer must have room for kPathSize characters, as that is the bound given here.
  StrCopyBounded(chosen.textEditor.c_str(), textEditor, QELSpcSetupDialog::kPathSize);
  *sendMode = 0;
  return true;
}
