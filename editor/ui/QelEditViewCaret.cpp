// The caret in the document's fields (the cell and figure texts' caret is the page-content
// view's), the start zoom and the start of editing, and the phrase picker following the
// caret's field.
#include "docfile/LinkTextStream.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/ui/QelEditView.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/WordMarks.h"

// --- the caret in fields ---------------------------------------------------------------------

void QelEditView::LeaveFieldText() {
  static_cast<LinkTextStream*>(Caret().text)->LayoutAll(document.GetFontData());
}

void QelEditView::UpdateCaretField() {
  if (Caret().text != nullptr && Caret().InFieldText()) LeaveFieldText();
}

void QelEditView::FieldPageRange(BaseTextStream* field, std::int32_t& first, std::int32_t& last) {
  static_cast<LinkTextStream*>(field)->GetPageRange(currentPage, first, last);
}

CaretStreamShape QelEditView::CaretShape() const {
  if (!Caret().InFieldText()) return CaretStreamShape::kPlain;
  if (document.IsBackgroundEdit()) return CaretStreamShape::kBackgroundEdit;
  if (static_cast<LinkTextStream*>(Caret().text)->IsImported()) return CaretStreamShape::kHost;
  return CaretStreamShape::kPlain;
}

void QelEditView::PlaceFieldCaret() {
  auto* field = static_cast<LinkTextStream*>(Caret().text);
  int page = currentPage;
  TableFrame* cell = nullptr;
  if (field->FindCaretFrame(Caret().index, page, cell, document.GetFontData()))
    GotoPage(page, false);
  // A found cell is the one the caret opens after a break: binding it gave the field the
  // cell's rectangle and format, and no word of the field stands in it yet.
  if (cell != nullptr) TakeStreamFormat(field);
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
}

void QelEditView::CaretShown() { RefreshPageNumber(); }

bool QelEditView::IsSingleStreamEdit() const { return document.IsBackgroundEdit(); }

// --- zoom and the start of editing ---------------------------------------------------------------

void QelEditView::PrepareTextEditing() {
  if (PaletteWasOpen()) ReopenSymbolPalette();
  ApplyScaleViewRate();
}

// --- the phrase picker
// -----------------------------------------------------------------------------

bool QelEditView::GetFieldDictionaryName(const std::string& fieldName, std::string& out) {
  out.clear();
  if (fieldName.empty()) return false;
  LinkTextStream* field = document.GetMainField(fieldName.c_str());
  if (field == nullptr) return false;
  out = field->GetAltName();
  return true;
}

void QelEditView::SyncDictionaryField() {
  if (Caret().text == nullptr) {
    ClosePhrasePicker();
    BakDataWindow::ShowField("");
    return;
  }
  if (Caret().InFieldText()) {
    const std::string name = GetCaretFieldName();
    if (name.empty()) {
      historyField = nullptr;
      return;
    }
    std::string dictionary;
    if (!GetFieldDictionaryName(name, dictionary) || dictionary.empty()) return;
    if (document.IsBackgroundEdit()) {
      if (name != lastFieldName && IsGeneratedWord(Caret().text->GetWord(Caret().index))) {
        Caret().text->CopyFormat(document.GetMainField(name.c_str()));
        TakeStreamFormat(Caret().text);
        ShowCaret(false);
      } else {
        TakeWordFormat();
      }
    }
    if (document.IsBackgroundEdit() || static_cast<LinkTextStream*>(Caret().text)->IsImported()) {
      lastFieldName = name;
      SetMode(GetMode());
    }
    settings.dictionField = dictionary;
  } else if (settings.dictionField.empty() && dictionFile != nullptr &&
             dictionFile->FieldAt(0) != nullptr) {
    settings.dictionField = dictionFile->FieldAt(0)->GetName();
  }
  if (openMode != kModeNormal || dictionFile == nullptr || settings.dictionEnable == 0)
    ClosePhrasePicker();
  else
    ShowPhrasePicker(dictionFile, settings.dictionField.c_str(), openMode);
}
