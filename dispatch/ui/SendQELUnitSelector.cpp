/*
 * Sorts the units of a dispatch into recipients of the original and of a copy. Three list boxes
 * stand beside three unit lists, and line n of a box must always be unit n of its list, since
 * every handler turns a selected line into a record by position. Moving a unit therefore changes
 * both lists and both boxes, while other changes refill the box from the list.
 */
#include "dispatch/ui/SendQELUnitSelector.h"

#include <memory>
#include <vector>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/UnitLine.h"
#include "dispatch/ui/ModifyCostomData.h"
#include "dispatch/ui/SendQELTypeSelector.h"
#include "platform/ui/WindowMessages.h"

SendQELUnitSelector::SendQELUnitSelector(platform::TWindow* parent, CostomObjList& all,
                                         CostomObjList& originals, CostomObjList& copies,
                                         bool& accepted)
    : TDialog(parent, IDD_SEND_UNIT),
      all_(all),
      originals_(originals),
      copies_(copies),
      accepted_(accepted) {
  allLines_ = new ListBox(this, IDC_ALL);
  originalLines_ = new ListBox(this, IDC_ORIGINALS);
  copyLines_ = new ListBox(this, IDC_COPIES);
  Responses.AddCommand(IDC_TO_ORIGINALS, [this] {
    Move(*allLines_, all_, *originalLines_, originals_, CostomObj::kOriginal);
  });
  Responses.AddCommand(IDC_FROM_ORIGINALS, [this] {
    Move(*originalLines_, originals_, *allLines_, all_, CostomObj::kOriginal);
  });
  Responses.AddCommand(IDC_TO_COPIES,
                       [this] { Move(*allLines_, all_, *copyLines_, copies_, CostomObj::kCopy); });
  // A unit taken back from the copies is marked as an original again, the same mark that units
  // taken back from the originals get.
  Responses.AddCommand(IDC_FROM_COPIES, [this] {
    Move(*copyLines_, copies_, *allLines_, all_, CostomObj::kOriginal);
  });
  Responses.AddCommand(IDC_RESELECT, [this] { Reselect(); });
  Responses.AddCommand(IDC_ADD, [this] { AddUnit(); });
  Responses.AddCommand(IDC_MODIFY, [this] { ModifySelected(); });
  Responses.AddNotify(IDC_ALL, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    ModifySelected();
    return platform::TResult{0};
  });
}

void SendQELUnitSelector::SetupWindow() {
  TDialog::SetupWindow();
  FillUnitLines(*allLines_, all_, UnitLineForm::kFresh);
  allLines_->SetSel(0, true);
  CenterWindow(this);
}

void SendQELUnitSelector::Move(ListBox& from, CostomObjList& fromUnits, ListBox& to,
                               CostomObjList& toUnits, std::int32_t copyKind) {
  const std::vector<int> selected = from.GetSelIndexes();
  // Last first, so that each position still names its record; the lines arrive reversed.
  for (auto line = selected.rbegin(); line != selected.rend(); ++line) {
    CostomObj* unit = fromUnits.GetAt(*line);
    if (unit == nullptr) continue;
    unit->copyKind = copyKind;
    fromUnits.Remove(unit);
    if (!toUnits.Append(unit)) {
      // The record cannot join the other list: it goes back where it was.
      (void)fromUnits.Append(unit);
      // The box is rebuilt because appending need not return the record to its old position, and
      // lines and list must match again.
      FillUnitLines(from, fromUnits, UnitLineForm::kFresh);
      (void)ShowError();
      return;
    }
    // The line's text is copied before the line is deleted from the first box.
    to.AddString(from.GetString(*line).c_str());
    from.DeleteString(*line);
  }
}

void SendQELUnitSelector::ModifySelected() {
  const std::vector<int> selected = allLines_->GetSelIndexes();
  // The box allows several selected lines, but the record dialog edits one unit.
  if (selected.size() > 1) {
    WarningBox("一次只有修改一個單位內容");
    return;
  }
  if (selected.empty()) {
    WarningBox("未指定單位");
    return;
  }
  CostomObj* unit = all_.GetAt(selected.front());
  if (unit == nullptr || !RunModifyCostomData(this, *unit, false)) return;
  FillUnitLines(*allLines_, all_, UnitLineForm::kAfterEdit);
  // The refill dropped the selection; the position is unchanged, so the same unit is selected
  // again.
  allLines_->SetSel(selected.front(), true);
}

void SendQELUnitSelector::AddUnit() {
  // The pointer owns the new record until the list has taken it, so both cancelling and a failed
  // append delete it. Releasing it before the append succeeds would leak the record.
  auto unit = std::make_unique<CostomObj>();
  unit->kind = CostomObj::kPerson;
  unit->transferMethod = CostomObj::kPaper;
  if (!RunModifyCostomData(this, *unit, true)) return;
  if (!all_.Append(unit.get())) return;
  unit.release();  // the list owns it now
  FillUnitLines(*allLines_, all_, UnitLineForm::kAfterEdit);
  allLines_->SetSel(0, true);
}

// Returns all units to the first list to start the choice over. The two other lists are emptied
// only after their units have been added, and their boxes need no refill because they end up
// empty.
void SendQELUnitSelector::Reselect() {
  EmptyBoxes();
  all_.AddAllFrom(originals_).AddAllFrom(copies_);
  originals_.DeleteAll();
  copies_.DeleteAll();
  FillUnitLines(*allLines_, all_, UnitLineForm::kFresh);
  allLines_->SetSel(0, true);
}

// Clears the boxes only; the unit lists keep their records.
void SendQELUnitSelector::EmptyBoxes() {
  for (ListBox* lines : {allLines_, originalLines_, copyLines_}) lines->ClearList();
}

void SendQELUnitSelector::CmOk() {
  accepted_ = true;
  EmptyBoxes();
  TDialog::CmOk();
}

// Nothing is undone here: moves and corrections took effect as they were made, and the caller
// learns of the cancel only through the false result.
void SendQELUnitSelector::CmCancel() {
  EmptyBoxes();
  TDialog::CmCancel();
}

bool RunSendQELUnitSelector(platform::TWindow* parent, CostomObjList& all, CostomObjList& originals,
                            CostomObjList& copies) {
  bool accepted = false;
  SendQELUnitSelector dialog(parent, all, originals, copies, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
