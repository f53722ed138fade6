// The multi-address distribution dialog: the source list dialog with the address book's
// groups, the target field and a page of the document's own units.
#include "dispatch/ui/CS_QELMultiOptionSelector.h"

#include <cstdio>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/Prompts.h"
#include "dialogs/ui/SourceTextFilePath.h"
#include "dialogs/ui/TabPages.h"
#include "dispatch/AddressBookClient.h"
#include "platform/ui/TTab.h"

namespace {

// The source list dialog's controls with the radio of the groups.
constexpr SourceListDialog::Ids MultiOptionSourceIds() {
  // Starts from the shared id table and replaces only types[3], so the other source controls keep
  // their usual ids.
  SourceListDialog::Ids ids = SourcePageControls::kSourceIds;
  ids.types[3] = CS_QELMultiOptionSelector::IDC_GROUP;
  return ids;
}

// The controls of each page, labels included; a range is first and last id. 512 is the tab
// control itself.
const std::vector<TabPage> kMultiOptionPages = {
    {{500, 511}, {513, 515}, {526, 527}},
    {{516, 517}, {519, 525}, {528, 529}},
};

// Text limits: the edits hold one byte less.
constexpr unsigned kMultiOptionNameLimit = 50;
// Leaves room for five bytes of postal code; UnitInEdits cuts to the same length.
constexpr unsigned kMultiOptionPostcodeLimit = 6;
constexpr unsigned kMultiOptionAddressLimit = 50;

}  // namespace

// The units list is held by reference and edited directly, so it must outlive the dialog. Undoing
// on Cancel is the work of the runner, which passes in a copy.
CS_QELMultiOptionSelector::CS_QELMultiOptionSelector(platform::TWindow* parent, const char* target,
                                                     TextStreamList& streams,
                                                     DictionFile* dictionaries, StringList& sources,
                                                     StringList& units)
    : SourceListDialog(parent, IDD_CS_QEL_MULTI_OPTION, MultiOptionSourceIds(), streams,
                       dictionaries, sources, ReadSourceTextFilePath()),
      targets(new TargetFieldBox(this, IDC_TARGET, streams, target)),
      unitLines(new ListBox(this, IDC_UNITS)),
      units(units) {
  using platform::TMessage;
  // ShowPage's handler and SetupWindow fetch this object back through GetDlgItem and cast it to
  // TTab, so it has to be created here.
  new platform::TTab(this, IDC_TABS);
  new EditBox(this, IDC_UNIT_NAME, kMultiOptionNameLimit);
  new EditBox(this, IDC_POSTCODE, kMultiOptionPostcodeLimit);
  new EditBox(this, IDC_ADDRESS, kMultiOptionAddressLimit);
  Responses.AddNotify(IDC_TABS, platform::TCN_SELCHANGE, [this](const TMessage&) {
    ShowPage(dynamic_cast<platform::TTab*>(GetDlgItem(IDC_TABS))->GetSel());
  });
  Responses.AddNotify(IDC_TARGET, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { targets->TakeSelection(); });
  Responses.AddCommand(IDC_ADD_UNIT, [this] { AddUnit(); });
  Responses.AddCommand(IDC_UPDATE_UNIT, [this] { UpdateUnit(); });
  Responses.AddCommand(IDC_DELETE_UNIT, [this] { DeleteUnit(); });
  Responses.AddCommand(IDC_DELETE_ALL_UNITS, [this] { DeleteAllUnits(); });
  Responses.AddNotify(IDC_UNITS, platform::LBN_DBLCLK, [this](const TMessage&) { LoadUnit(); });
}

// The tabs are added in the order of kMultiOptionPages, since the tab index is used as the page
// index. Selecting a tab from code sends no change notification, so ShowPage(0) is called
// explicitly to hide the second page's controls.
void CS_QELMultiOptionSelector::SetupWindow() {
  SourceListDialog::SetupWindow();
  auto* tabs = dynamic_cast<platform::TTab*>(GetDlgItem(IDC_TABS));
  tabs->Add("群組設定");
  tabs->Add("自定單位");
  tabs->SetSel(0);
  targets->ShowFields();
  ShowUnits();
  ShowPage(0);
  ChooseType(0);
}

void CS_QELMultiOptionSelector::ListGroups(StringList& out) { AddressBookGetUnitGroupList(out); }

void CS_QELMultiOptionSelector::ShowPage(int page) { ShowTabPage(*this, kMultiOptionPages, page); }

// Reads the edits in the member order of PrivateUnit: name, postal code, address. They are cut to
// 49, 5 and 49 bytes, the same lengths the edit boxes allow.
PrivateUnit CS_QELMultiOptionSelector::UnitInEdits() const {
  return {Big5Cut(GetDlgItemText(IDC_UNIT_NAME).c_str(), kMultiOptionNameLimit - 1),
          Big5Cut(GetDlgItemText(IDC_POSTCODE).c_str(), kMultiOptionPostcodeLimit - 1),
          Big5Cut(GetDlgItemText(IDC_ADDRESS).c_str(), kMultiOptionAddressLimit - 1)};
}

// Passing an empty unit clears all three edits, which is how AddUnit and DeleteUnit reset them.
void CS_QELMultiOptionSelector::ShowUnitInEdits(const PrivateUnit& unit) {
  SetDlgItemText(IDC_UNIT_NAME, unit.name.c_str());
  SetDlgItemText(IDC_POSTCODE, unit.postcode.c_str());
  SetDlgItemText(IDC_ADDRESS, unit.address.c_str());
}

void CS_QELMultiOptionSelector::ShowUnits() {
  unitLines->ClearList();
  for (std::int32_t i = 0; i < CountPrivateUnits(units); ++i)
    unitLines->AddString(PrivateUnitLine(GetPrivateUnit(units, i)).c_str());
}

bool CS_QELMultiOptionSelector::AppendUnit(const PrivateUnit& unit) {
  // Cleared first so that ShowError reports this append and not an older error. The line is added
  // only after the list has taken the unit, so the box never shows one that was not stored.
  ClearError();
  if (!AppendPrivateUnit(units, unit)) {
    ShowError();
    return false;
  }
  unitLines->AddString(PrivateUnitLine(unit).c_str());
  return true;
}

// True only when the prompt returns true and the answer was yes; any other outcome counts as a no,
// and the callers then change nothing.
bool CS_QELMultiOptionSelector::Ask(const std::string& question) {
  bool yes = false;
  return AskYesNoCancel(this, question.c_str(), true, &yes, 0, 0, -1, -1) && yes;
}

void CS_QELMultiOptionSelector::AddUnit() {
  const PrivateUnit unit = UnitInEdits();
  // A refusal returns with the edits untouched, so the clerk can correct them; they are cleared
  // only after a successful append.
  switch (CheckNewPrivateUnit(units, unit)) {
    case UnitRefusal::kIncomplete:
      WarningBox("資料不完整");
      return;
    case UnitRefusal::kDuplicate:
      WarningBox("資料不可重覆");
      return;
    case UnitRefusal::kNone:
      break;
  }
  if (AppendUnit(unit)) ShowUnitInEdits({});
}

// The name is the key. If it matches a stored unit, that unit is overwritten with the typed
// values; a changed name matches nothing and leads to the offer to add a new unit, so this command
// cannot rename one. An empty postal code is accepted.
void CS_QELMultiOptionSelector::UpdateUnit() {
  const PrivateUnit unit = UnitInEdits();
  // A unit without an address is refused here as by 新增, so that the list never holds one.
  if (unit.name.empty() || unit.address.empty()) {
    WarningBox("資料不完整");
    return;
  }
  const std::int32_t index = FindPrivateUnit(units, unit.name);
  if (index >= 0) {
    ClearError();
    if (!UpdatePrivateUnit(units, index, unit)) ShowError();
  } else {
    if (!Ask("找不到該單位，是否直接加入")) return;
    // The postal code stays for the next unit.
    if (!AppendUnit(unit)) return;
    SetDlgItemText(IDC_UNIT_NAME, "");
    SetDlgItemText(IDC_ADDRESS, "");
  }
  // Rebuilds the lines from the stored units, so an updated unit shows its new values and a failed
  // update shows what is really stored.
  ShowUnits();
}

// Deletes the unit named in the edit, not the line selected in the box. An unknown name ends the
// command without a message.
void CS_QELMultiOptionSelector::DeleteUnit() {
  const std::string name = UnitInEdits().name;
  if (name.empty()) {
    WarningBox("資料不完整");
    return;
  }
  const std::int32_t index = FindPrivateUnit(units, name);
  if (index < 0) return;
  // The question shows the stored postal code and address, which may differ from those typed in
  // the edits.
  const PrivateUnit unit = GetPrivateUnit(units, index);
  const std::string question = "確定刪除？\n單位=[" + unit.name + "]\n郵遞區號=[" + unit.postcode +
                               "]\n地址=[" + unit.address + "]";
  if (!Ask(question)) return;
  DeletePrivateUnit(units, index);
  ShowUnitInEdits({});
  ShowUnits();
}

// Empties the list the dialog was given; under the runner this is the working copy, so Cancel
// still brings the units back.
void CS_QELMultiOptionSelector::DeleteAllUnits() {
  if (!Ask("確定清除所有設定單位資料")) return;
  units.DeleteAll();
  unitLines->ClearList();
}

// Takes the name out of the line's text and looks the unit up by it, instead of using the line
// number as an index.
void CS_QELMultiOptionSelector::LoadUnit() {
  const int line = unitLines->GetSelIndex();
  if (line < 0) return;
  // A name with a blank is cut there and so is not found.
  const std::int32_t index = FindPrivateUnit(units, UnitNameOfLine(unitLines->GetString(line)));
  if (index >= 0) ShowUnitInEdits(GetPrivateUnit(units, index));
}

bool RunCS_QELMultiOptionSelector(platform::TWindow* parent, char* target, TextStreamList& streams,
                                  DictionFile* dictionaries, StringList& sources,
                                  StringList& units) {
  // The sources change only at an accepted OK; the units change with every command, so the
  // dialog edits a copy of them.
  StringList workingUnits;
  // A copy that came out short is detected by comparing the counts; going on with it would drop
  // units from the document at OK.
  workingUnits.AddAll(units);
  if (workingUnits.GetCount() != units.GetCount()) {
    ShowError();
    return false;
  }
  // The dialog keeps a reference to workingUnits, which is declared earlier and therefore outlives
  // it.
  CS_QELMultiOptionSelector dialog(parent, target, streams, dictionaries, sources, workingUnits);
  static_cast<void>(dialog.Execute());
  if (!dialog.IsAccepted()) return false;
  // Cuts a longer name to kTargetSize - 1 bytes and always terminates it; the caller's buffer must
  // hold kTargetSize bytes.
  std::snprintf(target, CS_QELMultiOptionSelector::kTargetSize, "%s", dialog.GetTarget().c_str());
  // After the swap the old units are in workingUnits and go away with it.
  units.SwapContents(workingUnits);
  return true;
}
