/*
 * Lets the clerk edit a document's exchange method, class, services, deadline and issuing agency.
 * The runner hands the dialog working copies and writes them back only if CmOk set the accepted
 * flag. SetupWindow fills the agency list and shows the settings, then MethodChanged and
 * ClassChanged enable only the controls that fit the checked method and class. CmOk reads all
 * controls into an ExchangeChoice, and ApplyExchangeChoice decides whether it can be stored.
 */
#include "dispatch/ui/ElectricTransManager.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "dispatch/ExchangeChoice.h"
#include "platform/ui/WindowMessages.h"

namespace {

// A text limit n lets the control hold n - 1 bytes.
constexpr unsigned kExchangeFieldLimit = kExchangeTextBytes + 1;
// The order carries meaning: the entry at index 0 is method 1, so the code uses method - 1 as the
// index.
constexpr int kMethodButtons[] = {ElectricTransManager::IDC_PAPER, ElectricTransManager::IDC_FAX,
                                  ElectricTransManager::IDC_ELECTRONIC};
// Here the index is the class value itself, 0 to 2.
constexpr int kClassButtons[] = {ElectricTransManager::IDC_CLASS_FIRST,
                                 ElectricTransManager::IDC_CLASS_SECOND,
                                 ElectricTransManager::IDC_CLASS_THIRD};
// The service boxes in the order of their bits 1, 2, 4, 8, 16.
constexpr int kServiceBoxes[] = {
    ElectricTransManager::IDC_SERVICE_RECORDS, ElectricTransManager::IDC_SERVICE_ENVELOPE,
    ElectricTransManager::IDC_SERVICE_GROUPS, ElectricTransManager::IDC_SERVICE_NEGLIGENCE,
    ElectricTransManager::IDC_SERVICE_DEPOSIT};
// What electronic exchange opens: its class, the clerk's one service and the deadline.
constexpr int kElectronicOnly[] = {
    ElectricTransManager::IDC_CLASS_GROUP, ElectricTransManager::IDC_SERVICE_GROUP,
    ElectricTransManager::IDC_CLASS_FIRST, ElectricTransManager::IDC_CLASS_SECOND,
    ElectricTransManager::IDC_CLASS_THIRD, ElectricTransManager::IDC_SERVICE_ENVELOPE,
    ElectricTransManager::IDC_DEADLINE};

// The name stored after the code in a record.
std::string RecordName(const char* record) {
  // The name is a fixed-width field that may fill its whole width without a terminating zero, so
  // its length is bounded by kNameSize.
  const char* name = record + LtdIDDatabase::kCodeSize;
  return std::string(name, strnlen(name, LtdIDDatabase::kNameSize));
}

}  // namespace

ElectricTransManager::ElectricTransManager(platform::TWindow* parent,
                                           QELFileData::ExchangeSettings& settings,
                                           const char* databaseDirectory, std::string& agency,
                                           bool& accepted)
    : TDialog(parent, IDD_ELECTRIC_TRANS),
      settings_(settings),
      agency_(agency),
      accepted_(accepted),
      codes_(databaseDirectory) {
  new EditBox(this, IDC_AGENCY, kExchangeFieldLimit);
  new EditBox(this, IDC_DEADLINE, kExchangeFieldLimit);
  agencies_ = new ComboBox(this, IDC_AGENCY_LIST, kExchangeFieldLimit);
  for (const int id : kMethodButtons) Responses.AddCommand(id, [this] { MethodChanged(); });
  for (const int id : kClassButtons) Responses.AddCommand(id, [this] { ClassChanged(); });
  // Only a choice from the list names the agency: typing into the box changes nothing.
  Responses.AddNotify(IDC_AGENCY_LIST, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    TakeAgencyChoice();
    return platform::TResult{0};
  });
}

// ShowSettings has to check the radio buttons before MethodChanged runs, because MethodChanged
// reads them to decide what to enable.
void ElectricTransManager::SetupWindow() {
  TDialog::SetupWindow();
  FillAgencies();
  SetDlgItemText(IDC_AGENCY, CutExchangeText(agency_).c_str());
  SetDlgItemText(IDC_EXAMPLE, "範例：八十九年十二月三十一日");
  ShowSettings();
  MethodChanged();
  CenterWindow(this);
}

void ElectricTransManager::FillAgencies() {
  agencies_->ClearList();
  // A database that fails its check leaves its error pending for the caller to show.
  if (!codes_.IsValid()) return;
  SetCursorShape(CURSOR_WAIT);
  // Stands after the validity check on purpose: clearing earlier would wipe the error that a
  // failed database leaves for the caller.
  ClearError();
  std::vector<std::string> names;
  char record[LtdIDDatabase::kRecordSize + 1] = {};
  // Reading stops at the first record that cannot be fetched; the names read up to then are still
  // listed.
  for (int index = 0; index < codes_.GetCount() && codes_.GetRecord(index, record); ++index)
    names.push_back(RecordName(record));
  // The box lists the names in the order of their bytes.
  std::sort(names.begin(), names.end());
  // While this is set, TakeAgencyChoice returns at once, so filling the box and selecting the
  // current agency cannot overwrite the agency edit.
  choosing_ = true;  // the box's own changes name no agency
  for (const std::string& name : names) agencies_->AddString(name.c_str());
  agencies_->SelectText(agency_.c_str());
  choosing_ = false;
  SetCursorShape(CURSOR_ARROW);
}

// A category outside 1 to 3 or a class outside 0 to 2 matches no button and leaves its group
// unchecked.
void ElectricTransManager::ShowSettings() {
  const auto check = [this](int id, bool on) { CheckDlgButton(id, on ? 1 : 0); };
  for (int method = 1; method <= 3; ++method)
    check(kMethodButtons[method - 1], settings_.category == method);
  for (int exchangeClass = 0; exchangeClass <= 2; ++exchangeClass)
    check(kClassButtons[exchangeClass], settings_.exchangeClass == exchangeClass);
  for (int bit = 0; bit < 5; ++bit) {
    // Each box tests one bit of services: a value of 18, which is 2 + 16, ticks the boxes at index
    // 1 and 4, envelope and deposit.
    check(kServiceBoxes[bit], (settings_.services & (1 << bit)) != 0);
    // Only envelope encryption is the clerk's choice.
    if (kServiceBoxes[bit] != IDC_SERVICE_ENVELOPE)
      GetDlgItem(kServiceBoxes[bit])->EnableWindow(false);
  }
  SetDlgItemText(IDC_DEADLINE, CutExchangeText(settings_.deadline).c_str());
}

// The loop also enables the deadline, so ClassChanged must come after it to disable the deadline
// again unless the third class is checked. For paper and fax everything in the list stays
// disabled, the deadline included.
void ElectricTransManager::MethodChanged() {
  const bool electronic = IsDlgButtonChecked(IDC_ELECTRONIC) != 0;
  for (const int id : kElectronicOnly) GetDlgItem(id)->EnableWindow(electronic);
  if (electronic) ClassChanged();
}

// Disabling the deadline keeps its text, so switching to another class and back loses nothing.
void ElectricTransManager::ClassChanged() {
  GetDlgItem(IDC_DEADLINE)->EnableWindow(IsDlgButtonChecked(IDC_CLASS_THIRD) != 0);
}

void ElectricTransManager::TakeAgencyChoice() {
  if (choosing_) return;
  const int index = agencies_->GetSelIndex();
  // A negative index means that no list entry is selected, and the agency edit keeps its text.
  if (index < 0) return;
  choosing_ = true;
  SetDlgItemText(IDC_AGENCY, CutExchangeText(agencies_->GetString(index)).c_str());
  choosing_ = false;
}

// Collects the choice from the controls; a group with no button checked keeps the default of
// ExchangeChoice.
void ElectricTransManager::CmOk() {
  ExchangeChoice choice;
  for (int method = 1; method <= 3; ++method) {
    if (IsDlgButtonChecked(kMethodButtons[method - 1]) != 0) choice.method = method;
  }
  for (int exchangeClass = 0; exchangeClass <= 2; ++exchangeClass) {
    if (IsDlgButtonChecked(kClassButtons[exchangeClass]) != 0) choice.exchangeClass = exchangeClass;
  }
  for (int bit = 0; bit < 5; ++bit) {
    // Disabled boxes are read as well, which is how the services the clerk cannot change get back
    // into the settings.
    if (IsDlgButtonChecked(kServiceBoxes[bit]) != 0) choice.services |= 1 << bit;
  }
  choice.deadline = GetDlgItemText(IDC_DEADLINE);
  // On refusal the dialog stays open, with agency_ and accepted_ untouched.
  if (!ApplyExchangeChoice(choice, settings_)) {
    WarningBox("登載期限未輸入");
    return;
  }
  agency_ = CutExchangeText(GetDlgItemText(IDC_AGENCY));
  accepted_ = true;
  TDialog::CmOk();
}

bool RunElectricTransManager(platform::TWindow* parent, QELFileData::ExchangeSettings& settings,
                             const char* databaseDirectory, std::string& agency) {
  QELFileData::ExchangeSettings working = settings;
  // The always-on services are added to the copy before the dialog opens, so their boxes appear
  // ticked, while a cancelled dialog leaves the caller's settings without the addition.
  working.services |= kAlwaysOnServices;
  std::string workingAgency = agency;
  bool accepted = false;
  ElectricTransManager dialog(parent, working, databaseDirectory, workingAgency, accepted);
  static_cast<void>(dialog.Execute());
  if (!accepted) return false;
  settings = working;
  agency = workingAgency;
  return true;
}
