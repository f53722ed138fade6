/*
 * Carries out the block, clipboard and dictionary commands on the text the caret is in. A marking
 * command works out a word range from the editable run and hands it to MarkRange, which selects it
 * in the text and notes it in the view's pendingBlock; copying, moving, cutting and deleting start
 * from that note. Commands that change words record undo before the words change, renumber
 * afterwards and end in AfterTextChange. The anchor, its text and the restart flag carry a growing
 * mark from one MarkBlock call to the next. Pasted page content is only held here, while pasted
 * words go in at the caret at once.
 */
#include "editor/ui/ContentBlockCommands.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/Clipboard.h"
#include "base/Error.h"
#include "content/DocData.h"
#include "content/LineText.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "editor/BlockMarking.h"
#include "editor/CommandIds.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTyping.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "platform/ui/TClientDC.h"
#include "platform/ui/WindowCursor.h"
#include "render/GDI.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace {

/// The wait cursor over the program for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { platform::SetApplicationCursor(platform::WindowCursor::Wait); }
  // Sets the plain arrow and not the cursor shown before, so of two nested objects the inner one
  // would already end the wait.
  ~WaitCursor() { platform::SetApplicationCursor(platform::WindowCursor::Arrow); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

ContentBlockCommands::ContentBlockCommands(ContentEditView& owner) : view(owner) {}

ContentBlockCommands::~ContentBlockCommands() = default;

void ContentBlockCommands::DropPendingContent() { pendingContent.reset(); }

// --- the editable run and marking ---------------------------------------------------------------

void ContentBlockCommands::MarkRange(std::int32_t from, std::int32_t to) {
  CaretPlace& caret = view.Caret();
  if (caret.text == nullptr) return;
  platform::TClientDC dc(view);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, ContentEditView::kWholeView,
          ContentEditView::kWholeView);
  view.SetupScreenGdi(gdi, &dc.Device());
  // Select works on the caret's text alone, so a block in another text has to lose its highlight
  // here.
  if (view.pendingBlock.text != nullptr && view.pendingBlock.text != caret.text)
    view.HideSelections();
  std::int32_t first = 0, last = 0;
  view.VisibleRange(caret.text, caret.kind, caret.cell, first, last);
  caret.text->Select(from, to, &gdi, first, last);
  // MarkBlock calls this too and stores its own restart value afterwards; for other callers the
  // next MarkBlock starts afresh.
  blockRestart = true;
  // The block follows what Select left behind: when no selection came of the range, the old note
  // is dropped and does not point at unmarked words.
  if (caret.text->HasSelection())
    view.pendingBlock.MarkAt(caret);
  else
    view.pendingBlock.Forget();
}

void ContentBlockCommands::MarkBlock() {
  CaretPlace& caret = view.Caret();
  if (caret.text == nullptr || view.MouseTools().mode != ContentEditView::kTextEditing) return;
  // An anchor in another text says nothing of this one: the mark starts afresh.
  if (blockAnchorText != caret.text) blockRestart = true;
  blockAnchorText = caret.text;
  // Two runs are needed because the caret may since have moved into another editable run than the
  // one the anchor lies in.
  WordRange caretRun, anchorRun;
  view.GetEditableRange(caret.index, caretRun.first, caretRun.last);
  view.GetEditableRange(blockAnchor, anchorRun.first, anchorRun.last);
  // The rule works on a copy of the anchor and restart flag; the members take its result at the
  // end.
  BlockMarkState state{blockRestart, blockAnchor};
  const BlockMarkStep step =
      NextBlockMark(state, caret.index, caretRun, anchorRun, view.GetTypingRules().peii);
  if (step.mark)
    MarkRange(step.from, step.to);
  else
    view.HideSelections();
  // Stored only after MarkRange or HideSelections, since MarkRange sets blockRestart to true and
  // would otherwise undo the step's answer.
  blockAnchor = state.anchor;
  blockRestart = state.restart;
}

void ContentBlockCommands::MarkLine() {
  CaretPlace& caret = view.Caret();
  if (caret.text == nullptr) return;
  // Moves the caret off generated words first, so that the line and the editable run are both
  // looked up from a place the user can edit.
  view.SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  const std::int32_t count = caret.text->GetCount();
  // Text along a figure counts as one line, so this range stands for it; an empty text gives 0 to
  // -1, which the check below catches.
  std::int32_t first = 0, last = count - 1;
  if (!caret.InLineText() && count > 0) {
    view.Typing().LayOutCaretText();
    auto* text = static_cast<FrameText*>(caret.text);
    // A caret behind the last word belongs to the last line: with 10 words and the caret at 10,
    // the line of word 9 is taken.
    first = text->LineStart(std::min(caret.index, count - 1));
    last = text->LineEnd(first);
  }
  std::int32_t runFirst = 0, runLast = -1;
  view.GetEditableRange(caret.index, runFirst, runLast);
  // The line is cut to the editable run: a line of 4..20 with a run of 6..12 marks 6..12. If they
  // do not meet, last falls below first and nothing is marked.
  first = std::max(first, runFirst);
  last = std::min(last, runLast);
  if (last < first) {
    view.HideSelections();
    return;
  }
  caret.index = first;
  MarkRange(first, last);
  view.ShowCaret(false);
}

void ContentBlockCommands::MarkAll() {
  CaretPlace& caret = view.Caret();
  if (caret.text == nullptr) return;
  std::int32_t first = 0, last = -1;
  // In a field this is just the run around the caret, so "all" stops at the generated words on
  // either side.
  view.GetEditableRange(caret.index, first, last);
  if (last < first)
    view.HideSelections();
  else
    MarkRange(first, last);
}

void ContentBlockCommands::Unmark() {
  if (view.Caret().text == nullptr) return;
  view.HideSelections();
  blockRestart = true;
}

// --- copying, moving and deleting the block ------------------------------------------------------

bool ContentBlockCommands::CanChangeBlockText() const {
  return !view.IsLocked() && view.Caret().text != nullptr && view.pendingBlock.text != nullptr;
}

void ContentBlockCommands::CopyBlock() {
  // A caret inside the block is refused, as the words would be inserted into the very range they
  // are read from.
  if (!CanChangeBlockText() || view.CaretInsideBlock()) return;
  CaretPlace& caret = view.Caret();
  view.RecordTextUndo();
  blockRestart = true;
  // Words keep every attribute between texts of one kind; into the other kind only the
  // attributes both kinds have go along.
  const bool exact = caret.InLineText() == (view.pendingBlock.kind == ContentEditView::kLineStream);
  const std::int32_t at = caret.index;
  std::int32_t last = at;
  if (!caret.text->InsertSelectionOf(at, view.pendingBlock.text, exact, last)) {
    ShowError();
    return;
  }
  // Both ends are inclusive, so words put at 10..14 are renumbered as 14 - 10 + 1 = 5 inserted
  // words.
  FinishBlockInsert(at, last);
}

void ContentBlockCommands::FinishBlockInsert(std::int32_t at, std::int32_t last) {
  view.Typing().RenumberAfterInsert(at, last - at + 1);
  view.AfterTextChange();
  if (!view.GetTypingRules().peii) MarkRange(at, last);
}

void ContentBlockCommands::DeleteBlock() {
  if (view.IsLocked()) return;
  // Set before the check for a block, so the next mark starts afresh even when there was nothing
  // to delete.
  blockRestart = true;
  PendingBlock& block = view.pendingBlock;
  if (block.text == nullptr) return;
  CaretPlace& caret = view.Caret();
  // An empty cell the caret was in goes once the caret has left it for the block.
  TableFrame* emptyCell = caret.InCellText() && caret.cell != nullptr && caret.cell != block.cell &&
                                  caret.cell->IsEmpty()
                              ? caret.cell
                              : nullptr;
  // From here caret.text is the block's text. The old cell must still exist during this call,
  // which draws its outline off; hence it is removed only afterwards.
  view.TakePendingSelection();
  if (emptyCell != nullptr) RemoveCell(emptyCell);
  view.RecordTextUndo();
  std::int32_t start = 0, end = 0;
  caret.text->GetSelection(start, end);
  // Asked while the words are still there; after the deletion the range would cover other words.
  const bool affected = view.Typing().RenumberCheck(start, end);
  caret.text->DeleteSelection();
  // Deleting words 7..9 of 10 leaves 7 words and the caret at 7, behind the last one.
  caret.index = std::clamp<std::int32_t>(start, 0, caret.text->GetCount());
  block.Forget();
  view.Typing().RenumberAfterEdit(affected);
  view.AfterTextChange();
}

void ContentBlockCommands::RemoveCell(TableFrame* cell) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The rectangle is read first, since the cell is not to be touched once its table has removed
  // it.
  cell->GetRect(x1, y1, x2, y2);
  cell->GetTable()->RemoveCell(cell);
  view.InvalidatePage(x1, y1, x2, y2);
}

void ContentBlockCommands::MoveBlock() {
  if (!CanChangeBlockText() || view.CaretInsideBlock()) return;
  view.RecordUndo(cmd::kMoveBlock);
  CaretPlace& caret = view.Caret();
  // Copied out because pendingBlock is pointed at the caret's text further down, while the
  // source's kind and cell are needed until then.
  BaseTextStream* source = view.pendingBlock.text;
  const int sourceKind = view.pendingBlock.kind;
  TableFrame* sourceFrame = view.pendingBlock.cell;
  const bool elsewhere = source != caret.text;
  bool touchesNumber = false;
  // Whether the range touches item numbers has to be found before the move takes the words out of
  // the source.
  if (elsewhere && view.KeepsItemNumbers(sourceKind, source)) {
    std::int32_t start = 0, end = 0;
    source->GetSelection(start, end);
    touchesNumber = view.Typing().RenumberFrom(sourceKind, source, start, end);
  }
  const bool exact = caret.InLineText() == (sourceKind == ContentEditView::kLineStream);
  if (!caret.text->MoveSelectionFrom(caret.index, source, exact)) {
    ShowError();
    return;
  }
  // A second text has lost words and is laid out again in the way its kind needs; within one text
  // the steps at the end are enough.
  if (elsewhere) {
    if (view.IsOutlineField() && touchesNumber)
      view.Typing().RenumberStream(sourceKind, source, true);
    FontData* fonts = view.GetContentFonts();
    if (sourceKind == ContentEditView::kFieldStream)
      view.LayOutFieldSource(source);
    else if (sourceKind == ContentEditView::kCellStream && sourceFrame != nullptr)
      sourceFrame->Layout(fonts, false);
    else if (sourceKind == ContentEditView::kLineStream)
      static_cast<LineText*>(source)->LayoutAlongPath(fonts);
    view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
  }
  std::int32_t start = 0, end = 0;
  // The place is read back, as a move within one text shifts it: words 2..4 moved to index 10 end
  // up at 7..9.
  caret.text->GetSelection(start, end);
  caret.index = start;
  view.pendingBlock.MarkAt(caret);
  view.Typing().RenumberAfterInsert(start, end - start + 1);
  view.AfterTextChange();
  view.AfterBlockMove();
}

// --- the clipboard ------------------------------------------------------------------------------

bool ContentBlockCommands::CopyBlockToClipboard() {
  const PendingBlock& block = view.pendingBlock;
  if (block.text == nullptr) return false;
  // The block's own kind names its private format, so that its words are read back as the
  // kind they are.
  const char* format = block.kind == ContentEditView::kLineStream
                           ? BaseTextStream::kLineTextFormat
                           : BaseTextStream::kFrameTextFormat;
  std::int32_t start = 0, end = 0;
  block.text->GetSelection(start, end);
  bool copied = false;
  {
    // The inner block ends the wait before ShowError can put up its message.
    WaitCursor wait;
    copied = block.text->CopyToClipboard(format, start, end);
  }
  if (!copied) ShowError();
  return copied;
}

void ContentBlockCommands::Copy() {
  // Without a marked block the command becomes a mode of the view instead of acting at once.
  if (view.pendingBlock.text != nullptr)
    CopyBlockToClipboard();
  else
    view.SetMode(cmd::kCopy);
}

void ContentBlockCommands::Cut() {
  if (view.pendingBlock.text == nullptr) {
    view.SetMode(cmd::kCut);
    return;
  }
  // Words are deleted only after they reached the clipboard, so a failed copy loses nothing.
  if (CopyBlockToClipboard()) DeleteBlock();
}

void ContentBlockCommands::Paste() {
  if (view.IsLocked()) return;
  // Page content takes precedence over words when the clipboard holds both, and it needs no caret
  // text.
  if (ClipboardHasFormat(DocData::kClipboardFormat)) {
    pendingContent.reset();
    // An error left from before is not this paste's.
    ClearError();
    std::unique_ptr<DocData> content = DocData::PasteFromClipboard();
    if (content == nullptr) {
      ShowError();
      return;
    }
    pendingContent = std::move(content);
    return;
  }
  if (view.Caret().text != nullptr) PasteText();
}

void ContentBlockCommands::PasteText() {
  view.SetMode(ContentEditView::kTextEditing);
  CaretPlace& caret = view.Caret();
  const char* format =
      caret.InLineText() ? BaseTextStream::kLineTextFormat : BaseTextStream::kFrameTextFormat;
  const std::int32_t at = caret.index;
  // The paste returns only success or failure, so the number of added words comes from the counts
  // before and after.
  const std::int32_t before = caret.text->GetCount();
  bool pasted = false;
  {
    WaitCursor wait;
    view.RecordTextUndo();
    pasted = caret.text->PasteFromClipboard(format, at);
  }
  if (pasted) {
    const std::int32_t added = caret.text->GetCount() - before;
    view.Typing().RenumberAfterInsert(at, added);
    // With 20 words before, 26 after and the paste at 5, the caret goes to 11. The count is read
    // again because renumbering ran in between.
    caret.index = std::min(at + added, caret.text->GetCount());
    if (view.GetTypingRules().autoAdjustBracket) view.CorrectPastedBrackets();
    view.AfterTextChange();
  }
  // Checked apart from the result: a paste that added nothing and posted no error stays silent.
  if (HasError()) ShowError();
}

// --- the phrase dictionary ----------------------------------------------------------------------

void ContentBlockCommands::AddToDictionary() {
  DictionFile* file = view.GetDictionFile();
  const CaretPlace& caret = view.Caret();
  if (view.IsLocked() || caret.text == nullptr || file == nullptr || !caret.text->HasSelection())
    return;
  std::string dictionary;
  if (!view.BlockDictionaryName(dictionary) || dictionary.empty()) return;
  DictionField* group = file->FindOrAddField(dictionary.c_str());
  if (group == nullptr) {
    PostError(ERR_NO_MEMORY);
    ShowError();
    return;
  }
  std::int32_t start = 0, end = 0;
  caret.text->GetSelection(start, end);
  // Room for 256 bytes and the closing zero.
  char phrase[257] = {};
  caret.text->GetText(phrase, sizeof phrase, false, start, end, false);
  // The phrase ends at the first line end; a block that begins with one gives an empty phrase and
  // is dropped without a message.
  if (char* lineEnd = std::strchr(phrase, '\n')) *lineEnd = 0;
  if (phrase[0] == 0) return;
  if (group->FindWord(phrase) != nullptr) {
    WarningBox("該詞組已在詞庫中");
    return;
  }
  if (group->AppendWord(phrase) == nullptr) {
    PostError(ERR_NO_MEMORY);
    ShowError();
    return;
  }
  // Reached only when a phrase was really added, so refused and duplicate phrases do not mark the
  // dictionary as changed.
  view.NoteDictionaryChanged();
  view.SyncDictionaryField();
}
