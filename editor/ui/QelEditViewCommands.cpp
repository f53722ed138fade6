// The command table of the document view: which commands are enabled, and when. The rules
// live in editor/ as a table over a snapshot; here the view fills the snapshot and passes
// each decision through the outside caller's mask.
#include "base/Clipboard.h"
#include "content/DocData.h"
#include "content/OleLibrary.h"
#include "docfile/QRNPaper.h"
#include "editor/CommandEnablers.h"
#include "editor/EnableSnapshot.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/EnableCommand.h"
#include "editor/ui/QelEditView.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/WindowMessages.h"
#include "render/PrinterTable.h"
#include "shell/RunContext.h"
#include "text/BaseTextStream.h"
#include "text/UndoList.h"
#include "users/SignatureSettings.h"

// Binds one shared handler to each id that command_enablers::Commands() lists, so a command joins
// the table there and not here. When the framework asks about a command, CeCommand takes a fresh
// snapshot of the view, has Decide judge the id against it and puts the answer on the enabler. No
// snapshot is kept between calls, so a change of caret, clipboard or undo list counts at the next
// request. A rule that needs a new fact about the view needs its field filled in
// MakeEnableSnapshot.
void QelEditView::FindCommandEnablers() {
  for (const int command : command_enablers::Commands()) {
    Responses.AddCommandEnable(static_cast<unsigned>(command),
                               [this](platform::TCommandEnabler& enabler) { CeCommand(enabler); });
  }
}

void QelEditView::CeCommand(platform::TCommandEnabler& enabler) {
  const command_enablers::Decision decision =
      command_enablers::Decide(static_cast<int>(enabler.GetId()), MakeEnableSnapshot());
  // An unset checked leaves the command's check mark alone, while one set to false clears it.
  if (decision.checked)
    enabler.SetCheck(*decision.checked ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  EnableCommand(enabler, decision.enabled);
}

EnableSnapshot QelEditView::MakeEnableSnapshot() {
  EnableSnapshot s;
  s.openMode = openMode;
  s.outsideCaller = CurrentRun().OutsideCaller;
  s.backgroundEdit = document.IsBackgroundEdit();
  s.multiAddressPrinting = multiAddressPrinting;

  // Without a caret text the kind is stale or meaningless, so kNoText takes its place.
  s.caretKind = Caret().text != nullptr ? Caret().kind : EnableSnapshot::kNoText;
  s.block = GetBlockStream() != nullptr;

  // A page without graphics data skips the block, and the three page flags keep the snapshot's
  // initial values.
  if (const DocData* page = document.GetPageGraphics(currentPage)) {
    s.pageTables = page->HasTables();
    s.pageFigures = page->HasGraphics();
    s.pageObjects = page->HasObjects();
  }
  s.documentContent = !document.GetGraphicLayer().IsEmpty();
  s.tracker = IsTrackerActive();
  s.searchText = HasSearchText();
  s.currentPage = currentPage;
  s.pageLimit = NavigationLimit();

  s.clipboardPageContent = ClipboardHasFormat(DocData::kClipboardFormat);
  s.clipboardText = ClipboardHasFormat("Text");
  s.clipboardFrameText = ClipboardHasFormat(BaseTextStream::kFrameTextFormat);
  s.clipboardLineText = ClipboardHasFormat(BaseTextStream::kLineTextFormat);

  s.canUndo = GetUndoList().CanUndo();
  s.canRedo = GetUndoList().CanRedo();

  // Edits count as unsaved in either flag; the same pair decides whether closing asks to save.
  s.saveNeeded = modified || changesInBackup;
  s.fromTemplate = document.HasTemplate();
  const QRNPaper* paper = document.GetPaperOfPage(currentPage);
  s.paperLocked = paper != nullptr && paper->IsLocked();
  s.documentKind = document.GetKind();
  s.privateDocument = (document.GetAttributes() & QELFileData::kPrivate) != 0;
  s.printerExists = HasPrinter();
  s.addressBook = hasAddressBook;
  s.electronicExchange = electronicExchange;
  s.oleReady = IsOleReady();
  // With no signature set, both user flags keep their initial values.
  if (const SignatureSettings* user = EditorHost::Current().GetSignature()) {
    s.signatureText = user->text[0] != '\0';
    s.sealImage = user->seal != nullptr;
  }
  s.dictionaryOpen = dictionFile != nullptr;
  s.phrasePickerEnabled = settings.dictionEnable != 0;
  s.footnoteType = document.GetFootnoteType();
  s.displayType = document.GetDisplayType();

  s.commendations = !document.GetEncDataList().IsEmpty();
  s.commendationOrder = document.HasEncData();
  s.appointments = !document.GetMachineryDataList().IsEmpty();
  s.appointmentOrder = document.HasMachineryData();

  s.insertion = Insertion();
  return s;
}
