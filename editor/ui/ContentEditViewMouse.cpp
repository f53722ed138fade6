// The view's side of its mouse (ContentMouse.cpp): the mode commands, the drag tracker it
// owns, the pick numbers it draws and the default answers of its mouse hooks.
#include <memory>
#include <vector>

#include "content/DocData.h"
#include "content/TableList.h"
#include "editor/CommandIds.h"
#include "editor/ContextMenuItems.h"
#include "editor/MouseModeTable.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentMouse.h"
#include "editor/ui/Puller.h"

void ContentEditView::FindMouseCommands() {
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const int mode = mouse_mode::At(i).mode;
    // Text editing, cut, copy, paste and the placing modes are commands of their own that
    // come back here through SetMode.
    if (mode == kTextEditing || (mode >= cmd::kCut && mode <= cmd::kPaste) ||
        mode == cmd::kReadImage || mode == cmd::kReadGraphicFile || mode == cmd::kInsertObject ||
        !IsViewMode(mode))
      continue;
    Responses.AddCommand(static_cast<unsigned>(mode), [this, mode] { SetMode(mode); });
  }
}

ContentMouse& ContentEditView::Mouse() {
  if (mouse == nullptr) mouse = std::make_unique<ContentMouse>(*this);
  return *mouse;
}

void ContentEditView::MouseInput(unsigned message, int x, int y, unsigned keyState) {
  PrintWindow::MouseInput(message, x, y, keyState);
  Mouse().Input(message, x, y, keyState);
}

void ContentEditView::CancelMouseAction(int x, int y) { Mouse().CancelAction(x, y); }

void ContentEditView::EndMultiSelect() { Mouse().EndMultiSelect(); }

void ContentEditView::LeaveMode() { Mouse().LeaveMode(); }

bool ContentEditView::IsTrackerActive() const {
  return puller != nullptr || tools.pendingPolygon || HasPendingElement();
}

void ContentEditView::DeleteEmptyCells() {
  DocData* page = GetPageContent();
  if (page != nullptr)
    page->GetTables().RemoveEmptyCells(caretPlace.InCellText() ? caretPlace.cell : nullptr);
}

void ContentEditView::ClearPressSelection() {
  tools.regionSelected = false;
  selection.Clear();
}

void ContentEditView::SetTracker(Puller* tracker, int x, int y) {
  DeleteTracker();
  puller = tracker;
  SetActivePuller(puller);
  puller->Move(x, y);
}

void ContentEditView::DeleteTracker() {
  // A tracker dropped while it shows (a shape between its clicks, a chosen region's box)
  // leaves no outline behind; a finished or cancelled one shows nothing by now.
  if (puller != nullptr) puller->Hide();
  SetActivePuller(nullptr);
  delete puller;
  puller = nullptr;
}

void ContentEditView::DrawPickNumbers(GDI& gdi) {
  // A cell pick has numbered cells, a ruling pick rulings, on the page's tables.
  DocData* page = GetPageContent();
  if (page != nullptr && tools.cellPickActive) page->GetTables().DrawOrderNumbers(gdi);
  if (page != nullptr && tools.linePickActive) page->GetTables().DrawLineNumbers(gdi);
}

int ContentEditView::NumberPickedCell(TableList& tables, TableFrame* cell, int next) {
  return tables.SetOrderNumber(cell, next);
}

std::vector<context_menu::Item> ContentEditView::ContextItems(context_menu::Situation situation,
                                                              context_menu::ObjectKind object,
                                                              bool canPaste) const {
  return context_menu::Items(situation, object, canPaste);
}
