/*
 * Lists the recipient units one line each and opens a unit's record for correction from the button
 * or a double click. Corrections go directly into the caller's list, so the accepted flag tells
 * only whether the dialog was closed with OK.
 */
#include "dispatch/ui/SendQELTypeSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/ui/ModifyCostomData.h"
#include "platform/ui/WindowMessages.h"

// Clearing first and adding in list order makes a line's number the unit's position, which
// ModifySelected relies on.
void FillUnitLines(ListBox& lines, CostomObjList& units, UnitLineForm form) {
  lines.ClearList();
  for (std::int32_t i = 0; i < units.GetCount(); ++i)
    lines.AddString(UnitLine(*units.GetAt(i), form).c_str());
}

SendQELTypeSelector::SendQELTypeSelector(platform::TWindow* parent, CostomObjList& units,
                                         bool& accepted)
    : TDialog(parent, IDD_SEND_TYPE), units_(units), accepted_(accepted) {
  lines_ = new ListBox(this, IDC_UNITS);
  Responses.AddCommand(IDC_MODIFY, [this] { ModifySelected(); });
  Responses.AddNotify(IDC_UNITS, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    ModifySelected();
    return platform::TResult{0};
  });
}

void SendQELTypeSelector::SetupWindow() {
  TDialog::SetupWindow();
  Fill(UnitLineForm::kFresh);
  lines_->SetSelIndex(0);
  CenterWindow(this);
}

void SendQELTypeSelector::Fill(UnitLineForm form) { FillUnitLines(*lines_, units_, form); }

void SendQELTypeSelector::ModifySelected() {
  const int selected = lines_->GetSelIndex();
  // Covers the case of no selection, a negative index.
  if (selected < 0 || selected >= units_.GetCount()) return;
  if (!RunModifyCostomData(this, *units_.GetAt(selected), false)) return;
  // The new texts need a refill, which clears the box, so the selection is set again afterwards.
  Fill(UnitLineForm::kAfterEdit);
  lines_->SetSelIndex(selected);
}

void SendQELTypeSelector::CmOk() {
  accepted_ = true;
  TDialog::CmOk();
}

bool RunSendQELTypeSelector(platform::TWindow* parent, CostomObjList& units) {
  bool accepted = false;
  SendQELTypeSelector dialog(parent, units, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
