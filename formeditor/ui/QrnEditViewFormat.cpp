// The form view's drawing, format and conversion commands: the shared ones bound as the
// document view binds them, and the form's own dictionary commands.
#include "base/Error.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/DictionFile.h"
#include "input/ui/DictionFieldEditor.h"

void QrnEditView::FindFormatAndDrawingCommands() {
  FindFormatCommands();
  FindConvertCommands();
  Responses.AddCommand(kSwitchDictionary, [this] { CmSwitchDictionary(); });
  Responses.AddCommand(kEditDictionary, [this] { CmEditDictionary(); });
}

void QrnEditView::CmSwitchDictionary() { ChooseShownDictionary(); }

void QrnEditView::CmEditDictionary() {
  if (IsLocked() || Caret().text == nullptr || dictionFile == nullptr ||
      settings.dictionField.empty())
    return;
  DictionField* field = dictionFile->FindOrAddField(settings.dictionField.c_str());
  if (field == nullptr) {
    PostError(ERR_NO_MEMORY);
    static_cast<void>(ShowError());
    return;
  }
  RunDictionFieldEditor(this, *field);
  dictionChanged = true;
  SyncDictionaryField();
}
