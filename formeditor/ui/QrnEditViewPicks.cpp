// The form's field picks and field tools: cells picked for a name (1518) take the shown kind
// and a text; cells picked for an order (1519) toggle their field numbers, a double click
// moving one to a typed order; the right button names the picked cells. (The clicks of 1513
// and 1517 end in QrnEditViewShapes.cpp's FinishOtherDrag.)
#include <cstdint>

#include "base/Error.h"
#include "base/ui/IntegerInput.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dialogs/ui/FrameNameInput.h"
#include "formeditor/ui/QrnEditView.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"
#include "text/FrameText.h"

bool QrnEditView::PreparePickedCell(TableFrame* cell) {
  if (GetMode() == kSetNames) {
    // The styles of the names lie in the system directory.
    if (request.systemDirectory.empty()) return false;
    FrameText* text = nullptr;
    if (cell->GetText() == nullptr && !NewFrameText(cell, text)) {
      static_cast<void>(ShowError());
      return false;
    }
  }
  if (cellTextKind != TableFrame::kPlain && cell->GetKind() != cellTextKind)
    cell->SetKind(cellTextKind, GetContentFonts());
  return true;
}

int QrnEditView::NumberPickedCell(TableList& tables, TableFrame* cell, int next) {
  if (GetMode() != kSetOrders) return ContentEditView::NumberPickedCell(tables, cell, next);
  MarkModified();
  return tables.SetFieldNumber(cell, next);
}

void QrnEditView::DoubleClickOther(bool& textMoved, bool& contentChanged) {
  if (GetMode() == kSetOrders && MouseTools().cellPickActive) {
    contentChanged = InsertFieldNumber();
    return;
  }
  ContentEditView::DoubleClickOther(textMoved, contentChanged);
}

// The press before the double click toggled the cell's number already: the cell is taken out
// of the order and put in again where the user says.
bool QrnEditView::InsertFieldNumber() {
  TableFrame* cell = MouseTools().lastPickedCell;
  if (cell == nullptr) return false;
  TableList& tables = form.GetTables();
  const int had = cell->GetFieldNumber();
  if (had > 0) static_cast<void>(tables.SetFieldNumber(cell, had));
  std::int32_t value = had > 0 ? had : tables.GetMaxFieldNumber() + 1;
  const std::int32_t highest = tables.GetMaxFieldNumber() + 1;
  if (!InputInteger(this, value, 1, highest, "插入順序值：", "")) {
    if (had > 0) MouseTools().nextMarkNumber = tables.SetFieldNumber(cell, had);
    InvalidatePage(0, 0, kWholeView, kWholeView);
    return false;
  }
  MouseTools().nextMarkNumber = tables.SetFieldNumber(cell, value);
  return true;
}

void QrnEditView::FinishNamePick() {
  if (request.systemDirectory.empty() || MouseTools().firstPickedCell == nullptr) return;
  char name[FrameNameInput::kNameSize] = {};
  char styleName[FrameNameInput::kNameSize] = {};
  if (!RunFrameNameInput(this, request.systemDirectory.c_str(), name, styleName,
                         request.userIndex) ||
      name[0] == '\0')
    return;
  TableList& tables = form.GetTables();
  tables.NumberCellsByOrder(name, true);
  // Without a chosen style the first cell's format goes to the others.
  DefaultFrameStyleList styles;
  FrameText* style = nullptr;
  if (DefaultFrameStyleList::LoadForDocType(request.systemDirectory.c_str(), styles,
                                            request.userIndex))
    style = styleName[0] != '\0' ? styles.Find(styleName) : nullptr;
  tables.CopyFormatToNumberedCells(MouseTools().firstPickedCell, style, GetContentFonts());
  RetakeEditedText();
  MarkModified();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

std::vector<context_menu::Item> QrnEditView::WithNamePick(
    context_menu::Situation situation, std::vector<context_menu::Item> items) const {
  if (situation != context_menu::Situation::Editing || cellTextKind != TableFrame::kShowsName)
    return items;
  // After the text entries' first separator.
  for (auto at = items.begin(); at != items.end(); ++at) {
    if (at->id != 0) continue;
    items.insert(at + 1, {{static_cast<unsigned>(kSetNames), "連續設定欄名"}, {0, ""}});
    break;
  }
  return items;
}
