/*
 * Shows one unit's record for editing and writes the changes straight into the caller's object.
 * The table built by Fields pairs each edit with a character array of the record, and the
 * constructor, SetupWindow and CmOk all walk it, so creating, filling and reading back cover the
 * same fields. The record is touched only in CmOk, which also sets the flag that
 * RunModifyCostomData returns.
 */
#include "dispatch/ui/ModifyCostomData.h"

#include <vector>

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "dispatch/CostomObj.h"

namespace {

using UnitRecord = ModifyCostomData;

// The position in this list is the record's kind less one: kind 2 is the entry at position 1.
// Reordering the entries would change what stored records mean.
constexpr const char* kUnitKinds[] = {"個人", "機關", "單位"};
// The transfer buttons in the order of methods 1 to 4.
constexpr int kTransferButtons[] = {UnitRecord::IDC_BY_EMAIL, UnitRecord::IDC_BY_FAX,
                                    UnitRecord::IDC_BY_PAPER, UnitRecord::IDC_BY_EXCHANGE};

// An edit and the record field it shows; each edit takes no more than its field holds.
struct FieldRef {
  int id;
  char* field;
  int size;
};

// Binding to the array itself lets N come from the record's declaration, so a resized field needs
// no change here.
template <int N>
FieldRef Ref(int id, char (&field)[N]) {
  return {id, field, N};
}

// The edits of the record's texts.
std::vector<FieldRef> Fields(CostomObj& unit) {
  // The entries point into the unit, so the table must not outlive it.
  return {Ref(UnitRecord::IDC_NAME, unit.name),
          Ref(UnitRecord::IDC_AGENCY_CODE, unit.agencyCode),
          Ref(UnitRecord::IDC_UNIT_CODE, unit.unitCode),
          Ref(UnitRecord::IDC_ADDRESS, unit.address),
          Ref(UnitRecord::IDC_POSTAL_CODE, unit.postalCode),
          Ref(UnitRecord::IDC_CONTACT, unit.contact),
          Ref(UnitRecord::IDC_PHONE, unit.phone),
          Ref(UnitRecord::IDC_FAX, unit.fax),
          Ref(UnitRecord::IDC_EMAIL, unit.email),
          Ref(UnitRecord::IDC_WEB, unit.web)};
}

}  // namespace

ModifyCostomData::ModifyCostomData(platform::TWindow* parent, CostomObj& unit, bool nameEditable,
                                   bool& accepted)
    : TDialog(parent, IDD_MODIFY_COSTOM_DATA),
      unit_(unit),
      nameEditable_(nameEditable),
      accepted_(accepted) {
  for (const FieldRef& field : Fields(unit_))
    new EditBox(this, field.id, static_cast<unsigned>(field.size));
  new ComboBox(this, IDC_KIND, 0);
}

void ModifyCostomData::SetupWindow() {
  TDialog::SetupWindow();
  auto& kinds = dynamic_cast<ComboBox&>(*GetDlgItem(IDC_KIND));
  for (const char* kind : kUnitKinds) kinds.Add(kind);
  // A kind outside 1 to 3 leaves the box with no selection.
  kinds.SetSelIndex(unit_.kind >= 1 && unit_.kind <= 3 ? unit_.kind - 1 : -1);
  for (const FieldRef& field : Fields(unit_)) SetDlgItemText(field.id, field.field);
  GetDlgItem(IDC_NAME)->EnableWindow(nameEditable_);
  // Method 0 is shown as paper, the way such a unit is served.
  const std::int32_t method = unit_.transferMethod == 0 ? CostomObj::kPaper : unit_.transferMethod;
  // Method 4 checks the button at position 3; a method outside 0 to 4 checks none.
  for (int i = 0; i < 4; ++i) CheckDlgButton(kTransferButtons[i], method == i + 1 ? 1 : 0);
  CenterWindow(this);
}

void ModifyCostomData::CmOk() {
  for (const FieldRef& field : Fields(unit_))
    CopyIntoField(field.field, field.size, GetDlgItemText(field.id).c_str());
  // Position 0 becomes kind 1; no selection, -1, becomes kind 0.
  unit_.kind = dynamic_cast<ComboBox&>(*GetDlgItem(IDC_KIND)).GetSelIndex() + 1;
  // With no button checked the old method stays. A record that came with method 0 had the paper
  // button checked at setup, so OK stores that button's method, 2 + 1 = 3.
  for (int i = 0; i < 4; ++i) {
    if (IsDlgButtonChecked(kTransferButtons[i]) != 0) {
      unit_.transferMethod = i + 1;
      break;
    }
  }
  accepted_ = true;
  TDialog::CmOk();
}

bool RunModifyCostomData(platform::TWindow* parent, CostomObj& unit, bool nameEditable) {
  bool accepted = false;
  ModifyCostomData dialog(parent, unit, nameEditable, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
