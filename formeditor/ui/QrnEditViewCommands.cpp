// The form view's command enablers: the rules live in formeditor/ as a table over a snapshot;
// here the view fills the snapshot and passes each decision to the menu item.
#include "base/Clipboard.h"
#include "content/OleLibrary.h"
#include "content/TableFrame.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/EnableCommand.h"
#include "formeditor/FormCommandEnablers.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/DictionFile.h"
#include "platform/ui/TCommandEnabler.h"
#include "render/PrinterTable.h"
#include "shell/RunContext.h"
#include "text/BaseTextStream.h"
#include "text/UndoList.h"
#include "users/SignatureSettings.h"

void QrnEditView::FindCommandEnablers() {
  // The format and drawing commands are bound here, with the enablers that grey them.
  FindFormatAndDrawingCommands();
  for (const int command : form_enablers::Commands()) {
    Responses.AddCommandEnable(static_cast<unsigned>(command),
                               [this](platform::TCommandEnabler& enabler) { CeCommand(enabler); });
  }
}

// A command the view has no handler for yet stays grey whatever its rule says.
void QrnEditView::CeCommand(platform::TCommandEnabler& enabler) {
  const command_enablers::Decision decision =
      form_enablers::Decide(static_cast<int>(enabler.GetId()), MakeEnableSnapshot());
  if (decision.checked)
    enabler.SetCheck(*decision.checked ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  EnableCommand(enabler, decision.enabled && Responses.FindCommand(enabler.GetId()) != nullptr);
}

EnableSnapshot QrnEditView::MakeEnableSnapshot() {
  EnableSnapshot s;
  s.openMode = viewMode;
  s.outsideCaller = CurrentRun().OutsideCaller;
  s.caretKind = Caret().text != nullptr ? Caret().kind : EnableSnapshot::kNoText;
  s.cellFieldName =
      Caret().InCellText() && Caret().cell != nullptr && !Caret().cell->GetName().empty();
  s.pageTables = form.HasTables();
  s.pageFigures = form.HasGraphics();
  s.pageObjects = form.HasObjects();
  s.documentContent = s.HasPageContent();
  s.clipboardPageContent = ClipboardHasFormat(DocData::kClipboardFormat);
  s.clipboardText = ClipboardHasFormat("Text");
  s.clipboardFrameText = ClipboardHasFormat(BaseTextStream::kFrameTextFormat);
  s.clipboardLineText = ClipboardHasFormat(BaseTextStream::kLineTextFormat);
  s.saveNeeded = modified || changedSinceSave;
  s.privateDocument = (form.GetAttributes() & QRNFileData::kPrivate) != 0;
  s.printerExists = HasPrinter();
  s.printPreview = printPreview;
  s.tracker = IsTrackerActive();
  s.oleReady = IsOleReady();
  if (const SignatureSettings* user = EditorHost::Current().GetSignature()) {
    s.signatureText = user->text[0] != '\0';
    s.sealImage = user->seal != nullptr;
  }
  s.dictionaryOpen = dictionFile != nullptr;
  s.phrasePickerEnabled = settings.dictionEnable;
  s.footnoteType = form.GetFootnoteType();
  s.displayType = form.GetDisplayType();
  s.insertion = Insertion();
  // Undo and redo.
  s.canUndo = GetUndoList().CanUndo();
  s.canRedo = GetUndoList().CanRedo();
  // Blocks and search.
  s.block = GetBlockStream() != nullptr;
  s.searchText = HasSearchText();
  return s;
}
