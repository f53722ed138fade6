// The view's timers, the timed backup and editing the text in an outside editor, or, without
// one, in the single stream of background edit.
#include <algorithm>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "content/Table.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "editor/HandBackFiles.h"
#include "editor/TimedBackupName.h"
#include "editor/ui/QelEditView.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/MessageBox.h"

// Runs the work hung on the view's timers and passes text to an outside editor and back. The
// external edit command leaves background edit if it is on; otherwise it writes the text to a
// temporary file and starts the editor, or enters background edit when no editor is set. The
// file's date and time are kept, so that activation can notice a save and start the timer on which
// TakeBackOutsideText reads the file. Background edit carries the caret's field name and offset
// across the switch of streams.
void QelEditView::FindTimerCommands() {
  Responses.AddCommand(kExternalEdit, [this] { CmExternalEdit(); });
}

void QelEditView::TimerExpired(int id) {
  ContentEditView::TimerExpired(id);
  // Noted at each timer tick while a caret stands in text, so that Activated can reopen the
  // palette.
  if (Caret().text != nullptr) SetPaletteWasOpen(IsSpecialCodeWindowOpen());
  switch (id) {
    case kViewTimer:
      RefreshOleObjects();
      break;
    case kOutsideEditTimer:
      TakeBackOutsideText();
      break;
    case kBackupTimer:
      (void)WriteTimedBackup();
      break;
    default:
      break;
  }
}

// --- the timed backup ------------------------------------------------------------------

bool QelEditView::WriteTimedBackup() {
  if (!modified || printRunning || document.IsBackgroundEdit()) return false;
  // A failed backup leaves the flags, so the next interval tries again.
  if (!SaveTimedBackup()) {
    ClearError();
    return false;
  }
  WriteXmlBackup();
  return true;
}

// A document with a path is backed up beside it under the other extension. One without a path gets
// a name made once and kept, so repeated backups go to the same file.
std::string QelEditView::TimedBackupFile() {
  if (!documentPath.empty()) return PathWithExtension(documentPath, "qe@");
  if (newDocumentBackup.empty())
    newDocumentBackup = NewTimedBackupPath(request.documentDirectories.c_str(), "qe@", titleText);
  return newDocumentBackup;
}

// --- the outside editor ----------------------------------------------------------------

void QelEditView::CmExternalEdit() {
  if (openMode != kModeNormal) return;
  if (document.IsBackgroundEdit()) {
    LeaveBackgroundEdit();
    return;
  }
  if (!settings.textEditor.empty()) {
    if (!HandOutText()) {
      ShowError();
      // The path is forgotten along with the file, so the next hand-out makes a new name instead
      // of reusing this one.
      if (!outsideTempPath.empty()) (void)RemoveFile(outsideTempPath.c_str(), true);
      outsideTempPath.clear();
      outAtEditor = false;
      ClearError();
    }
    return;
  }
  if (outAtEditor) {
    platform::ShowMessageBox("你已使用了其他編輯器編輯過本文件，\n請先結束本文件後再呼叫本功能",
                             "注意", platform::MB_OK | platform::MB_ICONWARNING);
    return;
  }
  EnterBackgroundEdit();
}

bool QelEditView::HandOutText() {
  ClearError();
  // While text is still out at the editor, a further hand-out writes to the same file.
  if (!outAtEditor || outsideTempPath.empty()) {
    char unique[UniqueNameSize] = {};
    if (!MakeUniqueName(unique)) return false;
    ReleaseUniqueName(unique);
    outsideTempPath = JoinedPath(GetTempDirectory(), std::string(unique) + ".@@@");
  }
  std::string fieldName;
  bool written = false;
  // Without a caret in field text the whole document goes out. The field name then stays empty,
  // which below records that the file holds no single field.
  if (Caret().text == nullptr || !Caret().InFieldText()) {
    written = document.ExportText(outsideTempPath.c_str(), true, true, true);
  } else {
    auto* field = static_cast<LinkTextStream*>(Caret().text);
    if (field->IsImported()) {
      fieldName = GetCaretFieldName();
      LinkTextStream* embedded =
          fieldName.empty() ? nullptr : document.FindField(fieldName.c_str());
      if (embedded == nullptr) return false;  // nothing went out, nothing to say
      written = embedded->SaveTaggedText(outsideTempPath.c_str(), false);
    } else {
      fieldName = field->GetName();
      written = field->SaveTaggedText(outsideTempPath.c_str(), false);
    }
  }
  PackedDate date = 0;
  PackedTime time = 0;
  // The date is read after the write and before the editor starts, so it is the mark against which
  // CheckOutsideEditorFile sees a later save.
  if (!written || !GetFileDateTime(outsideTempPath.c_str(), date, time)) return false;
  if (!RunProgram(settings.textEditor.c_str(), {outsideTempPath})) return false;
  // Set only once the program has started; an earlier return leaves the previous hand-out's state
  // as it was.
  outsideFileDate = date;
  outsideFileTime = time;
  outAtEditor = true;
  outsideSingleField = !fieldName.empty();
  outsideFieldName = fieldName;
  return true;
}

void QelEditView::TakeBackOutsideText() {
  KillTimer(kOutsideEditTimer);
  PackedDate date = 0;
  PackedTime time = 0;
  // The new date becomes the mark, so one save is not read back twice. If it cannot be read, the
  // old mark stays.
  if (GetFileDateTime(outsideTempPath.c_str(), date, time)) {
    outsideFileDate = date;
    outsideFileTime = time;
  }
  EndTextEditing();
  // Recorded before the import below replaces the text.
  RecordUndo(kExternalEdit);
  ClearError();
  if (outsideSingleField) {
    LinkTextStream* field = document.GetField(outsideFieldName.c_str());
    if (field == nullptr) {
      PostError(ERR_NO_MEMORY);
    } else if (field->LoadTaggedText(outsideTempPath.c_str())) {
      (void)document.PushEmbeddedFields();
    }
  } else if (document.ImportText(outsideTempPath.c_str(), false)) {
    (void)document.PushEmbeddedFields();
  }
  ShowError();
  modified = true;
  if (!LoadPapers(false, true)) return;
  if (settings.autoAdjustBracket) {
    document.Layout();
    RefreshPageNumber();
  }
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

// --- background edit -------------------------------------------------------------------

void QelEditView::LeaveBackgroundEdit() {
  EndTextEditing();
  (void)document.ToggleBackgroundEdit(false);
  document.Layout();
  GotoPage(currentPage, true);
}

void QelEditView::EnterBackgroundEdit() {
  std::string name;
  std::int32_t offset = 0;
  const bool hadCaret = Caret().text != nullptr;
  // The place must be read before EndTextEditing. An imported field with no sub-field name at the
  // caret gives no place, and background edit is not entered.
  if (hadCaret && !CaretPlaceForBackground(name, offset)) return;
  EndTextEditing();
  if (!document.ToggleBackgroundEdit(true)) {
    ShowError();
    return;
  }
  document.Layout();
  GotoPage(1, true);
  // The caret's own place comes first, then the remembered field, then the first field.
  if (hadCaret) {
    StartEditingAt(name.c_str(), offset);
  } else if (!rememberedField.empty()) {
    StartEditingAt(rememberedField.c_str(), rememberedOffset);
  } else {
    StartEditingFirstField();
  }
  // Editing has set the zoom it shows the text at: the stream is made as wide as that.
  WidenBackgroundPaper();
  document.Layout();
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

bool QelEditView::CaretPlaceForBackground(std::string& name, std::int32_t& offset) {
  name.clear();
  offset = 0;
  if (!Caret().InFieldText()) return true;  // a cell or figure text starts at the top
  auto* field = static_cast<LinkTextStream*>(Caret().text);
  if (field->IsImported()) {
    // The sub-field at the caret and the caret's place in its run.
    name = GetCaretFieldName();
    if (name.empty()) return false;
    // Counted within the sub-field's run, not within the importing field as Caret().index is.
    offset = CaretRunOffset();
    return true;
  }
  name = field->GetName();
  offset = Caret().index;
  return true;
}

void QelEditView::WidenBackgroundPaper() {
  QRNPaper* paper = document.GetPaperOfPage(1);
  Table* table = paper != nullptr ? paper->GetTables().FirstTable() : nullptr;
  if (table == nullptr) return;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  if (right == nullptr) return;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GetVisibleArea(x0, y0, x1, y1);
  int code = 0, width = 0, height = 0, orientation = 0;
  paper->GetPaperSize(code, width, height, orientation);
  // The single stream fills what the window shows of the page, never more than the page,
  // and the ruling stays where the table allows it.
  int low = 0, high = 0;
  table->GetVLineLimits(right, low, high);
  // The window's right edge is cut to the page width, then to the line's limits: x1 900, width 800
  // and limits 200 to 700 give 700. The inner max keeps the bounds in order, which std::clamp
  // requires; limits 300 and 200 would both become 300.
  table->MoveLine(right, std::clamp(std::min(x1, width), low, std::max(low, high)),
                  document.GetFontData());
}
