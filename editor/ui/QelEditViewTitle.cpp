// The window's caption and title, the status bar's texts, and what activation brings up to
// date.
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "docfile/QELPaperList.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"

namespace {

/// The caption's kind prefix names templates by the type they were opened as.
constexpr int kTemplateFileType = 10;

}  // namespace

void QelEditView::SetTitle(const char* name) {
  const std::string given = EditViewRequest::Text(name);
  CaptionSource source;
  source.isTemplate = openFileType == kTemplateFileType;
  source.path = documentPath;
  source.name = given;
  source.hasAttachments = document.GetAttachments().GetCount() > 0;
  source.attachmentEnding = request.captionAttachmentEnding;
  const DocumentCaption made = BuildDocumentCaption(source, ProgramNewDocumentCounter());
  // The document keeps the name it was given, empty for a document without one.
  document.SetName(given.c_str());
  titleText = made.title;
  SetWindowText(made.caption.c_str());
  EditorHost::Current().SetChildCaption(*this, made.caption.c_str());
}

void QelEditView::EvActivate() { Activated(); }

void QelEditView::Activated() {
  ContentEditView::Activated();
  EditorHost::Current().SetFrameMenu(kEditorMenuKind, kEditorMenu);
  ShowInsertMode();
  SetMode(GetMode());
  if (!opened || !setupDone) return;
  if (!printRunning) {
    if (!TakePaperChanges()) return;
    CheckOutsideEditorFile();
  } else {
    // The print routine runs inside the command that started it; a run still marked when
    // the view comes back to the front is over.
    EndPrintSession();
  }
  SyncDictionaryField();
  if (PaletteWasOpen()) ReopenSymbolPalette();
  SyncFontBoxes();
  SyncSizeBox();
  RefreshOleObjects();
}

bool QelEditView::TakePaperChanges() {
  if (document.HasTemplate() || !document.GetPapers().AnyPaperChanged()) return true;
  EndTextEditing();
  const char* userCode = request.dateText.c_str();
  const char* userName = request.userName.c_str();
  // A paper that no longer loads leaves its error for LoadPapers, which asks for others.
  if (document.ReloadPapers(this, userCode, userName))
    static_cast<void>(document.ReloadPagePapers(this, userCode, userName));
  if (!LoadPapers(false, true)) return false;
  if (settings.autoAdjustBracket) {
    document.Layout();
    RefreshPageNumber();
  }
  return true;
}

void QelEditView::CheckOutsideEditorFile() {
  if (!outAtEditor) return;
  PackedDate date = 0;
  PackedTime time = 0;
  if (!GetFileDateTime(outsideTempPath.c_str(), date, time)) {
    ClearError();  // a file gone from the disk brings nothing back
    return;
  }
  if (date == outsideFileDate && time == outsideFileTime) return;
  // Without the timer the text comes back at the next activation; the error stays pending.
  static_cast<void>(SetTimer(kOutsideEditDelay, kOutsideEditTimer));
}
