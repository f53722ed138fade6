// What the cells show while their texts are edited (their text, field name or note), the
// phrase picker following the caret (the user's field styles while names are shown), and the
// picks and switches the tool windows notify.
#include "base/Error.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/ui/DictionFieldEditor.h"
#include "input/ui/DictionInputWindow.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"
#include "text/FrameText.h"

namespace {

constexpr int kPickerAtSign = 0xA249;  ///< "＠", which a name is shown after

}  // namespace

void QrnEditView::SetCellTextKind(int kind) {
  if (kind == cellTextKind) return;
  // The caret leaves the cell's old text first: going back to the cell's own text deletes the
  // text the name was shown in.
  TableFrame* cell = Caret().InCellText() ? Caret().cell : nullptr;
  if (cell != nullptr) {
    HideSelections();
    SetCaretStream(nullptr, 0);
  }
  cellTextKind = kind;
  ForgetTextStatus();
  form.GetTables().SetCellKind(kind, form.GetFontTable());
  if (cell != nullptr) (void)StartCellText(cell, true);
  Invalidate(false);
}

void QrnEditView::ShowCellTexts() {
  if (cellTextKind != TableFrame::kPlain) {
    cellTextKind = TableFrame::kPlain;
    form.GetTables().SetCellKind(TableFrame::kPlain, form.GetFontTable());
    Invalidate(false);
  }
  form.GetTables().RemoveEmptyCells(nullptr);
}

bool QrnEditView::IsEmptyNameText() const {
  return cellTextKind == TableFrame::kShowsName && Caret().InCellText() &&
         Caret().text != nullptr && Caret().text->GetCount() == 0;
}

int QrnEditView::LeadingMarkFor(int first) const {
  return IsEmptyNameText() && first != kPickerAtSign && first != '@' ? kPickerAtSign : 0;
}

void QrnEditView::Notify(int code, const char* text) {
  switch (code) {
    case kNotifyDictionary:
      ChooseShownDictionary();
      break;
    case kNotifyPhrase:
      if (text != nullptr && IsEmptyNameText() && !IsLocked()) TakeFieldStyle(text);
      InsertTextAtCaret(text);
      break;
    case kNotifySymbol:
      InsertTextAtCaret(text);
      break;
    default:
      break;
  }
  ContentEditView::Notify(code, text);
}

// The picker hands its dictionary switch to the view, which asks for the dictionary; the
// one the picker then shows is the one the view shows from now on.
void QrnEditView::ChooseShownDictionary() {
  if (dictionFile != nullptr && Caret().text != nullptr && !IsLocked()) {
    std::string name = settings.dictionField;
    if (SelectDictionField(this, *dictionFile, name)) {
      settings.dictionField = name;
      SyncDictionaryField();
    }
  }
  if (DictionField* shown = GetDictionInputField()) settings.dictionField = shown->GetName();
}

void QrnEditView::TakeFieldStyle(const char* name) {
  if (request.systemDirectory.empty()) return;
  DefaultFrameStyleList styles;
  if (!DefaultFrameStyleList::LoadForDocType(request.systemDirectory.c_str(), styles,
                                             request.userIndex)) {
    ShowError();  // a damaged style file is said; the name still goes in
    return;
  }
  DefaultFrameStyle* style = styles.Find(name);
  if (style == nullptr) return;
  Caret().text->CopyFormat(style);
  RefreshInsertFormat();
  SyncFontBoxes();
  SyncSizeBox();
  SetMode(kTextEditing);
}

void QrnEditView::SyncDictionaryField() {
  if (viewMode != kModeNormal || Caret().text == nullptr || dictionFile == nullptr ||
      !settings.dictionEnable) {
    ClosePhrasePicker();
    return;
  }
  if (cellTextKind == TableFrame::kShowsName) {
    fieldValues.DeleteAll();
    if (request.systemDirectory.empty() ||
        !DefaultFrameStyleList::GetStyleNames(request.systemDirectory.c_str(), fieldValues,
                                              request.userIndex)) {
      ClearError();  // without the user's styles there is nothing to list
      ClosePhrasePicker();
      return;
    }
    ShowPhraseList(fieldValues);
    return;
  }
  if (settings.dictionField.empty() && dictionFile->FieldAt(0) != nullptr)
    settings.dictionField = dictionFile->FieldAt(0)->GetName();
  ShowPhrasePicker(dictionFile, settings.dictionField.c_str(), viewMode);
}
