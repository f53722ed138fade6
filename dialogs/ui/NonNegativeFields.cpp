// The non-negative value dialogs' common set-up, steps and check.
#include "dialogs/ui/NonNegativeFields.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/SpinFields.h"

// Edits a set of integer values, shown as whole numbers or as hundredths, and accepts them
// together or not at all. The constructor gives each field an edit and an up-down starting at 0,
// SetupWindow shows the values, and CmOk reads them back. The unit chosen at construction decides
// the spin, the text form and the reader alike, so the three must stay in step.
NonNegativeFields::NonNegativeFields(platform::TWindow* parent, int resourceId, Unit unit,
                                     std::vector<Field> fields)
    : TDialog(parent, resourceId), unit(unit), fields(std::move(fields)) {
  // The loop needs the member, since the parameter of the same name has been moved from.
  for (const Field& field : this->fields) {
    new EditBox(this, field.editId, 0);
    if (unit == Unit::Whole) {
      AttachIntegerSpin(*this, field.upDownId, field.editId, 0);
    } else {
      AttachHundredthsSpin(*this, field.upDownId, field.editId, 0);
    }
  }
}

void NonNegativeFields::SetupWindow() {
  TDialog::SetupWindow();
  for (const Field& field : fields) {
    const std::string text =
        unit == Unit::Whole ? DecimalText(field.value) : HundredthsText(field.value);
    SetDlgItemText(field.editId, text.c_str());
    ResetUpDowns(*this, {field.upDownId});
  }
  CenterWindow(this);
}

long NonNegativeFields::Read(const Field& field) const {
  if (unit == Unit::Whole) return ReadLeadingNumber(*this, field.editId);
  return ReadHundredths(*this, field.editId, kHundredthsFieldChars);
}

void NonNegativeFields::CmOk() {
  // Values are collected first and stored after the last check. With 3 and -1 typed, the warning
  // appears, the dialog stays open and neither field changes.
  std::vector<long> read;
  for (const Field& field : fields) {
    read.push_back(Read(field));
    if (read.back() < 0) {
      WarningBox(ErrorMessage(ERR_BAD_INPUT));
      return;
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].value = static_cast<int>(read[i]);
  TDialog::CmOk();
}
