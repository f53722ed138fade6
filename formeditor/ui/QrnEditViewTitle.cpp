// The form window's caption and name, the editing mode's status text, and what activation
// brings up to date.
#include <string>

#include "content/TableFrame.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/EditorHost.h"
#include "formeditor/ui/QrnEditView.h"

void QrnEditView::SetFileName(const char* title) {
  const std::string given = title != nullptr ? title : "";
  form.SetName(given.c_str());
  const DocumentCaption made = BuildFormCaption(filePath, given, ProgramNewFormCounter());
  displayName = made.title;
  SetWindowText(made.caption.c_str());
  EditorHost::Current().SetChildCaption(*this, made.caption.c_str());
}

void QrnEditView::EvActivate() { Activated(); }

void QrnEditView::Activated() {
  ContentEditView::Activated();
  EditorHost::Current().SetFrameMenu(kFormMenuKind, kFormMenu);
  ShowInsertMode();
  SetMode(GetMode());
  if (!constructed || !started) return;
  SyncDictionaryField();
  if (PaletteWasOpen()) ReopenSymbolPalette();
  SyncFontBoxes();
  SyncSizeBox();
  RefreshOleObjects();
}

void QrnEditView::SetMode(int mode) {
  // In the print preview the text tool moves the print offsets.
  if (printPreview && mode == kTextEditing) mode = kPrintPreviewMove;
  if (mode != GetMode()) LeaveMode();
  std::string text;
  if (!ModeStatus(mode, text)) return;
  // Text editing names what the cells show before the caret's format.
  if (mode == kTextEditing && Caret().text != nullptr) {
    int lead = kTextEditing;
    if (Caret().InCellText() && cellTextKind == TableFrame::kShowsName) lead = kShowNames;
    if (Caret().InCellText() && cellTextKind == TableFrame::kShowsNote) lead = kShowNotes;
    text = ModeStatusText(lead) + "," + text;
  }
  if (printPreview) text = PrintPreviewStatus(mode, text);
  ShowStatus(kModePane, text.c_str());
  MouseTools().mode = mode;
}
