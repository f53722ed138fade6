/*
 * Collects the choices for one dispatch and remembers some of them in the settings. The
 * constructor copies the caller's options but takes the data kinds and the transfer way from the
 * settings, and SetupWindow then adds the directory, fills the lists and sets the buttons. While
 * the dialog is open, the two portable boxes switch the print options on and off. CmOk checks the
 * directory and the start page before it writes anything, then saves the settings and fills the
 * caller's variables.
 */
#include "dispatch/ui/QELSendOptionSelector.h"

#include <climits>

#include "base/ChineseNumber.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/SpinStep.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "docfile/PdfGenerators.h"
#include "exchange/SendQueue.h"
#include "platform/ui/TUpDown.h"

namespace {

using SendDialog = QELSendOptionSelector;

constexpr const char* kSection = "ZVQEL";
// Counts the terminating zero: the stored directory is read into a buffer of this size, and CmOk
// keeps at most 255 bytes of the typed one.
constexpr unsigned kDirectoryLimit = 256;
constexpr unsigned kStartPageLimit = 80;
constexpr int kStartPageChars = 79;
// Lower bound both for the spin control and for the check in CmOk.
constexpr int kFirstPage = 1;

// In this list and the next two, the position is the value kept in the options or the settings; a
// copy mark of 2, for example, is "首頁加印正本". New entries belong at the end, or stored values change
// their meaning.
constexpr const char* kFileMarks[] = {"不加印", "加印檔名", "加印發文號三九碼"};
constexpr const char* kCopyMarks[] = {"不加印",       "首頁加印正副本",   "首頁加印正本",
                                      "首頁加印副本", "首頁加印正副抄本", "首頁加印抄本"};
constexpr const char* kTransferWays[] = {"經由傳遞前置處理員"};

// The position is the bit number in the data kinds: IDC_TEXT at position 2 stands for the value 4.
// The order has to agree with the kSend constants, which are tested against the same mask.
constexpr int kKindBoxes[] = {SendDialog::IDC_ORIGINAL, SendDialog::IDC_EXCHANGE_FILE,
                              SendDialog::IDC_TEXT, SendDialog::IDC_PORTABLE_BODY,
                              SendDialog::IDC_PORTABLE_ATTACHMENTS};
// The position is the output mode, so IDC_PER_RECIPIENT is mode 2.
constexpr int kOutputButtons[] = {SendDialog::IDC_ONE_ORIGINAL, SendDialog::IDC_MULTI_ADDRESS,
                                  SendDialog::IDC_PER_RECIPIENT};
// The print options of the body's portable rendering.
constexpr int kPrintOptions[] = {SendDialog::IDC_PAGE_NUMBER, SendDialog::IDC_FILE_MARK,
                                 SendDialog::IDC_COPY_MARK,   SendDialog::IDC_START_PAGE,
                                 SendDialog::IDC_START_STEP,  SendDialog::IDC_SEAL};

// The fallback is returned whenever the read reports failure, whatever the call left in value.
std::int16_t SettingInt(const char* key, std::int16_t fallback) {
  std::int16_t value = fallback;
  return GetSettingInt(kSection, key, value) ? value : fallback;
}

// N comes from the array, so the range check follows the list's length. With three entries, 0 to 2
// select a line and 3 or -1 selects none.
template <std::size_t N>
void FillFixed(ComboBox& box, const char* const (&entries)[N], std::int32_t selected) {
  for (const char* entry : entries) box.Add(entry);
  box.SetSelIndex(selected >= 0 && selected < static_cast<std::int32_t>(N) ? selected : -1);
}

}  // namespace

// The data kinds, transfer way and directory passed in serve only as outputs: their incoming
// values are not shown, and they are written when OK succeeds.
QELSendOptionSelector::QELSendOptionSelector(platform::TWindow* parent, SendOptions& options,
                                             bool sealAllowed, std::int32_t& dataKinds,
                                             std::int32_t& transferWay, std::string& directory,
                                             bool& accepted)
    : TDialog(parent, IDD_SEND_OPTION),
      callerOptions_(options),
      options_(options),
      sealAllowed_(sealAllowed),
      callerKinds_(dataKinds),
      callerTransfer_(transferWay),
      callerDirectory_(directory),
      accepted_(accepted),
      kinds_(SettingInt("YELTDocType", kSendExchangeFile)),
      transfer_(SettingInt("YELTType", 0)) {
  new EditBox(this, IDC_START_PAGE, kStartPageLimit);
  new EditBox(this, IDC_DIRECTORY, kDirectoryLimit);
  new platform::TUpDown(this, IDC_START_STEP);
  for (const int id : {IDC_PAGE_NUMBER, IDC_FILE_MARK, IDC_COPY_MARK, IDC_TRANSFER})
    new ComboBox(this, id, 0);
  AttachUpDown(*this, IDC_START_STEP, [this](int delta) { StepStartPage(delta); });
  // Both boxes share one handler, because the print options depend on the two together.
  for (const int id : {IDC_PORTABLE_BODY, IDC_PORTABLE_ATTACHMENTS})
    Responses.AddCommand(id, [this] { PrintOptionsEnable(); });
}

void QELSendOptionSelector::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_START_PAGE, std::to_string(options_.startPage).c_str());
  std::string directory;
  // A directory supplied by the send queue is shown but locked; without one, the clerk's last
  // saved directory is offered for editing.
  if (IsSendQueueAvailable() && GetSendQueueDirectory(directory)) {
    SetDlgItemText(IDC_DIRECTORY, directory.c_str());
    GetDlgItem(IDC_DIRECTORY)->EnableWindow(false);
  } else {
    char stored[kDirectoryLimit] = "";
    if (GetSetting(kSection, "YELTDirectory", stored, sizeof stored))
      SetDlgItemText(IDC_DIRECTORY, stored);
  }
  FillLists();
  ShowChoices();
  CenterWindow(this);
  ResetUpDown(*this, IDC_START_STEP);
}

void QELSendOptionSelector::FillLists() {
  auto& styles = dynamic_cast<ComboBox&>(*GetDlgItem(IDC_PAGE_NUMBER));
  for (int style = 0; style < PageNumberStyleCount; ++style) styles.Add(PageNumberStyleName(style));
  // The position is the style number; a style outside the known range shows no selection.
  styles.SetSelIndex(options_.pageNumberStyle >= 0 &&
                             options_.pageNumberStyle < PageNumberStyleCount
                         ? options_.pageNumberStyle
                         : -1);
  FillFixed(dynamic_cast<ComboBox&>(*GetDlgItem(IDC_FILE_MARK)), kFileMarks, options_.fileNameMark);
  FillFixed(dynamic_cast<ComboBox&>(*GetDlgItem(IDC_COPY_MARK)), kCopyMarks, options_.copyMark);
  FillFixed(dynamic_cast<ComboBox&>(*GetDlgItem(IDC_TRANSFER)), kTransferWays, transfer_);
}

// Sets the buttons first from the options and then from the data kinds. Controls are only disabled
// here, never enabled, so the separate reasons for disabling add up in whatever order they are
// met.
void QELSendOptionSelector::ShowChoices() {
  for (int mode = 0; mode < 3; ++mode)
    CheckDlgButton(kOutputButtons[mode], options_.outputMode == mode ? 1 : 0);
  CheckDlgButton(IDC_SEAL, options_.straddleSeal ? 1 : 0);
  // With no PDF generator, neither the portable boxes nor their print options can be used.
  const bool generators = GetPdfGeneratorCount() > 0;
  if (!generators) {
    for (const int id : kPrintOptions) GetDlgItem(id)->EnableWindow(false);
    for (const int id : {IDC_PORTABLE_BODY, IDC_PORTABLE_ATTACHMENTS})
      GetDlgItem(id)->EnableWindow(false);
  }
  // The remembered kinds are adjusted to whether a generator exists. This has to come before the
  // boxes are checked and before the portable bits are tested below.
  kinds_ = SendDataKindsAtOpen(kinds_, generators);
  // The clerk cannot change this box; its state comes from the adjusted kinds alone.
  GetDlgItem(IDC_EXCHANGE_FILE)->EnableWindow(false);
  // Kinds of 5, bits 0 and 2, check IDC_ORIGINAL and IDC_TEXT.
  for (int bit = 0; bit < 5; ++bit) CheckDlgButton(kKindBoxes[bit], (kinds_ >> bit) & 1);
  if ((kinds_ & (kSendPortableBody | kSendPortableAttachments)) == 0) {
    for (const int id : kPrintOptions) GetDlgItem(id)->EnableWindow(false);
  }
  if (!sealAllowed_) GetDlgItem(IDC_SEAL)->EnableWindow(false);
}

// Works the state out afresh from both boxes, so clearing one keeps the print options enabled
// while the other is still checked.
void QELSendOptionSelector::PrintOptionsEnable() {
  const bool portable = IsDlgButtonChecked(IDC_PORTABLE_BODY) != 0 ||
                        IsDlgButtonChecked(IDC_PORTABLE_ATTACHMENTS) != 0;
  for (const int id : kPrintOptions) GetDlgItem(id)->EnableWindow(portable);
  // Must follow the loop, which enables the seal box along with the other print options.
  if (!sealAllowed_) GetDlgItem(IDC_SEAL)->EnableWindow(false);
}

void QELSendOptionSelector::StepStartPage(int delta) {
  const std::int64_t page =
      SpinStep(ReadInteger(*this, IDC_START_PAGE, kStartPageChars), delta, kFirstPage);
  SetDlgItemText(IDC_START_PAGE, std::to_string(page).c_str());
}

void QELSendOptionSelector::CmOk() {
  const std::string directory = GetDlgItemText(IDC_DIRECTORY).substr(0, kDirectoryLimit - 1);
  // This check and the next one return without closing the dialog, so the clerk can correct the
  // entry and nothing has been saved or handed back yet.
  if (directory.empty() || !DirectoriesExist(directory.c_str())) {
    WarningBox("請輸入合法的傳遞暫置目錄");
    return;
  }
  const long start = ReadInteger(*this, IDC_START_PAGE, kStartPageChars);
  // The upper bound lets the page fit the 32-bit field it is cast to below.
  if (start < kFirstPage || start > INT32_MAX) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  // Starts from the options as given, so whatever no control sets keeps its value.
  SendOptions chosen = options_;
  chosen.startPage = static_cast<std::int32_t>(start);
  // If no button is checked, as happens when the options came with a mode outside 0 to 2, that
  // mode is kept.
  for (int mode = 0; mode < 3; ++mode) {
    if (IsDlgButtonChecked(kOutputButtons[mode]) != 0) chosen.outputMode = mode;
  }
  // Writes a list's position only if a line is selected. A copy mark of 9, shown as no selection,
  // thus stays 9 unless the clerk picks a line.
  const auto index = [this](int id, std::int32_t& value) {
    const int selected = dynamic_cast<ComboBox&>(*GetDlgItem(id)).GetSelIndex();
    if (selected >= 0) value = selected;
  };
  index(IDC_PAGE_NUMBER, chosen.pageNumberStyle);
  index(IDC_FILE_MARK, chosen.fileNameMark);
  index(IDC_COPY_MARK, chosen.copyMark);
  index(IDC_TRANSFER, transfer_);
  chosen.straddleSeal = IsDlgButtonChecked(IDC_SEAL) != 0;
  // The mask is rebuilt from nothing, so a cleared box drops its bit: boxes 1 and 3 give 2 + 8 =
  // 10.
  std::int32_t kinds = 0;
  for (int bit = 0; bit < 5; ++bit) {
    if (IsDlgButtonChecked(kKindBoxes[bit]) != 0) kinds |= 1 << bit;
  }
  // The typed directory is the clerk's own only while no send queue supplies one.
  if (!IsSendQueueAvailable()) (void)SetSetting(kSection, "YELTDirectory", directory.c_str());
  (void)SetSettingInt(kSection, "YELTDocType", static_cast<std::int16_t>(kinds));
  (void)SetSettingInt(kSection, "YELTType", static_cast<std::int16_t>(transfer_));
  // The results of saving the settings are ignored above, so a failed save does not keep the
  // choices from reaching the caller.
  callerOptions_ = chosen;
  callerKinds_ = kinds;
  callerTransfer_ = transfer_;
  callerDirectory_ = directory;
  accepted_ = true;
  TDialog::CmOk();
}

bool RunQELSendOptionSelector(platform::TWindow* parent, SendOptions& options, bool sealAllowed,
                              std::int32_t& dataKinds, std::int32_t& transferWay,
                              std::string& directory) {
  bool accepted = false;
  QELSendOptionSelector dialog(parent, options, sealAllowed, dataKinds, transferWay, directory,
                               accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
