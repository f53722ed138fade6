// Blocks, search and replace, and the clipboard in text editing: marking a block inside the
// editable run, copying, moving and deleting it, finding and replacing text, words or page
// content to and from the clipboard.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/Clipboard.h"
#include "base/Error.h"
#include "base/SearchFlags.h"
#include "base/ui/Prompts.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/SearchStringSelector.h"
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
  // The end sets the arrow rather than the cursor shown before, so with two of these nested the
  // wait cursor would go when the inner one ends.
  ~WaitCursor() { platform::SetApplicationCursor(platform::WindowCursor::Arrow); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

ContentEditView::PendingContent::~PendingContent() { delete content; }

// Takes ownership of next and frees what was held before; null empties the holder. Passing the
// pointer already held would leave it dangling.
void ContentEditView::PendingContent::Reset(DocData* next) {
  delete content;
  content = next;
}

void ContentEditView::FindBlockCommands() {
  Responses.AddCommand(cmd::kMarkBlock, [this] { CmMarkBlock(); });
  Responses.AddCommand(cmd::kMarkLine, [this] { CmMarkLine(); });
  Responses.AddCommand(cmd::kMarkAll, [this] { CmMarkAll(); });
  Responses.AddCommand(cmd::kCancelBlock, [this] { CmUnmark(); });
  Responses.AddCommand(cmd::kCopyBlock, [this] { CmCopyBlock(); });
  Responses.AddCommand(cmd::kDeleteBlock, [this] { CmDeleteBlock(); });
  Responses.AddCommand(cmd::kMoveBlock, [this] { CmMoveBlock(); });
  Responses.AddCommand(cmd::kSearch, [this] { CmFind(); });
  Responses.AddCommand(cmd::kReplace, [this] { CmReplace(); });
  Responses.AddCommand(cmd::kSearchNext, [this] { FindNext(); });
  Responses.AddCommand(cmd::kCut, [this] { CmCut(); });
  Responses.AddCommand(cmd::kCopy, [this] { CmCopy(); });
  Responses.AddCommand(cmd::kPaste, [this] { CmPaste(); });
  // Registered with an empty handler, so the command is accepted and does nothing.
  Responses.AddCommand(cmd::kClipboardSpare, [] {});
  Responses.AddCommand(cmd::kAddToDictionary, [this] { CmAddToDictionary(); });
}

void ContentEditView::MarkBlockKey() { CmMarkBlock(); }

// --- the editable run and marking ---------------------------------------------------------------

void ContentEditView::MarkRange(std::int32_t from, std::int32_t to) {
  if (caretPlace.text == nullptr) return;
  platform::TClientDC dc(*this);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, kWholeView, kWholeView);
  SetupScreenGdi(gdi, &dc.Device());
  // One block is marked at a time: a selection left in another text is hidden before this text
  // gets its own.
  if (pendingBlock.text != nullptr && pendingBlock.text != caretPlace.text) HideSelections();
  std::int32_t first = 0, last = 0;
  VisibleRange(caretPlace.text, caretPlace.kind, caretPlace.cell, first, last);
  caretPlace.text->Select(from, to, &gdi, first, last);
  // Set on every mark, so a block made by search, line or copy is not extended by the next mark
  // command. CmMarkBlock, which does extend, writes its own value back afterwards.
  blockRestart = true;
  // An empty selection forgets the block, so the other commands can take a non-null
  // pendingBlock.text to mean that there are words to work on.
  if (caretPlace.text->HasSelection())
    pendingBlock.MarkAt(caretPlace);
  else
    pendingBlock.Forget();
}

void ContentEditView::CmMarkBlock() {
  if (caretPlace.text == nullptr || tools.mode != kTextEditing) return;
  // An anchor in another text says nothing of this one: the mark starts afresh.
  if (blockAnchorText != caretPlace.text) blockRestart = true;
  blockAnchorText = caretPlace.text;
  WordRange caretRun, anchorRun;
  GetEditableRange(caretPlace.index, caretRun.first, caretRun.last);
  GetEditableRange(blockAnchor, anchorRun.first, anchorRun.last);
  // NextBlockMark works on a copy of the marking state, decides from the caret, the anchor and the
  // editable run around each, and leaves the new anchor and restart flag in that copy.
  BlockMarkState state{blockRestart, blockAnchor};
  const BlockMarkStep step =
      NextBlockMark(state, caretPlace.index, caretRun, anchorRun, GetTypingRules().peii);
  if (step.mark)
    MarkRange(step.from, step.to);
  else
    HideSelections();
  // The state is written back after MarkRange because MarkRange sets blockRestart to true; stored
  // earlier, the flag would be lost and a second mark could not extend the first.
  blockAnchor = state.anchor;
  blockRestart = state.restart;
}

void ContentEditView::CmMarkLine() {
  if (caretPlace.text == nullptr) return;
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  const std::int32_t count = caretPlace.text->GetCount();
  // Line text counts as one line from end to end. An empty text gives 0 to -1, which the test
  // below treats as nothing to mark.
  std::int32_t first = 0, last = count - 1;
  if (!caretPlace.InLineText() && count > 0) {
    Typing().LayOutCaretText();
    auto* text = static_cast<FrameText*>(caretPlace.text);
    // The caret may stand behind the last word, where there is no word to ask about: with 10 words
    // and the caret at 10, the line of word 9 is taken.
    first = text->LineStart(std::min(caretPlace.index, count - 1));
    last = text->LineEnd(first);
  }
  std::int32_t runFirst = 0, runLast = -1;
  GetEditableRange(caretPlace.index, runFirst, runLast);
  // The line is cut down to the editable run: a line of words 5 to 12 in a run of 8 to 20 marks 8
  // to 12. Where the two do not meet, last falls below first and the old block is hidden instead.
  first = std::max(first, runFirst);
  last = std::min(last, runLast);
  if (last < first) {
    HideSelections();
    return;
  }
  caretPlace.index = first;
  MarkRange(first, last);
  ShowCaret(false);
}

// Marks the whole editable run around the caret, which may be less than the whole text, and leaves
// the caret where it is.
void ContentEditView::CmMarkAll() {
  if (caretPlace.text == nullptr) return;
  std::int32_t first = 0, last = -1;
  GetEditableRange(caretPlace.index, first, last);
  if (last < first)
    HideSelections();
  else
    MarkRange(first, last);
}

void ContentEditView::CmUnmark() {
  if (caretPlace.text == nullptr) return;
  HideSelections();
  blockRestart = true;
}

// --- copying, moving and deleting the block
// -------------------------------------------------------

bool ContentEditView::CanChangeBlockText() const {
  // The block may lie in another text than the caret; both must exist, since the caret gives the
  // destination and the block the source.
  return !IsLocked() && caretPlace.text != nullptr && pendingBlock.text != nullptr;
}

void ContentEditView::CmCopyBlock() {
  if (!CanChangeBlockText() || CaretInsideBlock()) return;
  RecordTextUndo();
  blockRestart = true;
  // Words keep every attribute between texts of one kind; into the other kind only the
  // attributes both kinds have go along.
  const bool exact = caretPlace.InLineText() == (pendingBlock.kind == kLineStream);
  // The insertion place is kept because last comes back as the final inserted word: three words
  // put in at 5 give last 7, and FinishBlockInsert renumbers for 7 - 5 + 1 = 3 words.
  const std::int32_t at = caretPlace.index;
  std::int32_t last = at;
  if (!caretPlace.text->InsertSelectionOf(at, pendingBlock.text, exact, last)) {
    ShowError();
    return;
  }
  FinishBlockInsert(at, last);
}

// Numbers are put right before the text is refreshed, and the new words are marked last, so that
// the copy becomes the block. Under the peii rule nothing is marked.
void ContentEditView::FinishBlockInsert(std::int32_t at, std::int32_t last) {
  Typing().RenumberAfterInsert(at, last - at + 1);
  AfterTextChange();
  if (!GetTypingRules().peii) MarkRange(at, last);
}

void ContentEditView::CmDeleteBlock() {
  if (IsLocked()) return;
  blockRestart = true;
  if (pendingBlock.text == nullptr) return;
  // An empty cell the caret was in goes once the caret has left it for the block.
  TableFrame* emptyCell = caretPlace.InCellText() && caretPlace.cell != nullptr &&
                                  caretPlace.cell != pendingBlock.cell && caretPlace.cell->IsEmpty()
                              ? caretPlace.cell
                              : nullptr;
  // Brings the caret to the block's text, so from here on caretPlace.text is the text that holds
  // the selection. The empty cell had to be picked out before this, while caretPlace still named
  // it.
  TakePendingSelection();
  if (emptyCell != nullptr) RemoveCell(emptyCell);
  RecordTextUndo();
  std::int32_t start = 0, end = 0;
  caretPlace.text->GetSelection(start, end);
  // Asked while the words are still there, since after the deletion nothing shows whether they
  // bore on the numbering; the answer is used once they are gone.
  const bool affected = Typing().RenumberCheck(start, end);
  caretPlace.text->DeleteSelection();
  caretPlace.index = std::clamp<std::int32_t>(start, 0, caretPlace.text->GetCount());
  pendingBlock.Forget();
  Typing().RenumberAfterEdit(affected);
  AfterTextChange();
}

// The rectangle is read before the removal, as the cell can't be asked for it afterwards, and is
// then used to repaint the place it held.
void ContentEditView::RemoveCell(TableFrame* cell) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cell->GetRect(x1, y1, x2, y2);
  cell->GetTable()->RemoveCell(cell);
  InvalidatePage(x1, y1, x2, y2);
}

void ContentEditView::CmMoveBlock() {
  if (!CanChangeBlockText() || CaretInsideBlock()) return;
  RecordUndo(cmd::kMoveBlock);
  // Source text, kind and cell are copied out because pendingBlock is pointed at the destination
  // further down.
  BaseTextStream* source = pendingBlock.text;
  const int sourceKind = pendingBlock.kind;
  TableFrame* sourceFrame = pendingBlock.cell;
  const bool elsewhere = source != caretPlace.text;
  bool touchesNumber = false;
  // For a block from another text, its effect on that text's numbers must be found before the move
  // takes the words out; the renumbering itself follows the move.
  if (elsewhere && KeepsItemNumbers(sourceKind, source)) {
    std::int32_t start = 0, end = 0;
    source->GetSelection(start, end);
    touchesNumber = Typing().RenumberFrom(sourceKind, source, start, end);
  }
  const bool exact = caretPlace.InLineText() == (sourceKind == kLineStream);
  if (!caretPlace.text->MoveSelectionFrom(caretPlace.index, source, exact)) {
    ShowError();
    return;
  }
  // The text the words left needs its own layout here, each kind in its own way, because the steps
  // at the end work on the caret's text.
  if (elsewhere) {
    if (IsOutlineField() && touchesNumber) Typing().RenumberStream(sourceKind, source, true);
    FontData* fonts = GetContentFonts();
    if (sourceKind == kFieldStream)
      LayOutFieldSource(source);
    else if (sourceKind == kCellStream && sourceFrame != nullptr)
      sourceFrame->Layout(fonts, false);
    else if (sourceKind == kLineStream)
      static_cast<LineText*>(source)->LayoutAlongPath(fonts);
    InvalidatePage(0, 0, kWholeView, kWholeView);
  }
  // The place is read back from the selection, not reckoned from the old caret, since a move
  // within one text shifts it: words 2 to 4 moved in front of word 8 end up at 5 to 7.
  std::int32_t start = 0, end = 0;
  caretPlace.text->GetSelection(start, end);
  caretPlace.index = start;
  pendingBlock.MarkAt(caretPlace);
  Typing().RenumberAfterInsert(start, end - start + 1);
  AfterTextChange();
  AfterBlockMove();
}

void ContentEditView::CmCopyBlockTo() { CmCopyBlock(); }

void ContentEditView::CmMoveBlockTo() { CmMoveBlock(); }

// --- search and replace ------------------------------------------------------------------------

void ContentEditView::CmFind() {
  char text[kSearchTextSize] = {};
  // At most one character less than the buffer is copied, and string::copy adds no terminator; the
  // zero-filled buffer supplies it. Leaving the dialog without accepting keeps the former text and
  // flags.
  searchText.copy(text, kSearchTextSize - 1);
  SearchFlags flags = dialogSearchFlags;
  if (!SelectSearchString(this, text, flags)) return;
  searchText = text;
  StartSearchRun(flags, false);
}

void ContentEditView::StartSearchRun(std::uint32_t flags, bool replace) {
  dialogSearchFlags = flags;
  replaceMode = replace;
  // Two copies of the flags are kept: dialogSearchFlags is what the dialog offers next time, while
  // FindOneHit clears bits in searchFlags as the run goes on.
  searchFlags = flags;
  // No word has index -1, so the first search begins at the caret and not at a continueAt left
  // from an earlier run.
  lastHit = -1;
  if ((flags & SEARCH_IN_BLOCK) != 0) TakePendingSelection();
  FindNext();
}

void ContentEditView::CmReplace() {
  if (IsLocked()) return;
  char text[kSearchTextSize] = {};
  char replacement[kSearchTextSize] = {};
  searchText.copy(text, kSearchTextSize - 1);
  replaceText.copy(replacement, kSearchTextSize - 1);
  SearchFlags flags = dialogSearchFlags;
  if (!SelectReplaceString(this, text, replacement, flags)) return;
  searchText = text;
  replaceText = replacement;
  StartSearchRun(flags, true);
}

// Repeats the last run, whether find or replace, from where it stands. One call handles one hit,
// except when replacing all, where it loops until FindOneHit fails. Renumbering waits for the end
// of the loop and is done once for all replacements.
void ContentEditView::FindNext() {
  SetMode(kTextEditing);
  if (searchText.empty() || caretPlace.text == nullptr) return;
  bool found = false, replaced = false, undoRecorded = false;
  while (FindOneHit(found, replaced, undoRecorded) && replaceMode &&
         (searchFlags & SEARCH_REPLACE_ALL) != 0) {
  }
  if (replaced) Typing().RenumberAfterEdit(GetTypingRules().autoFootnote && IsOutlineField());
  TakeWordFormat();
  if (replaced)
    AfterTextChange();
  else
    ShowCaret(true);
}

bool ContentEditView::FindOneHit(bool& found, bool& replaced, bool& undoRecorded) {
  const bool back = (searchFlags & SEARCH_BACKWARD) != 0;
  // With the caret still on the last hit the search resumes at continueAt; if it has moved, the
  // search starts from the caret. After a forward find at word 10 it goes on from 11, but from 4
  // if the caret was put there.
  std::int32_t first = caretPlace.index == lastHit ? continueAt : caretPlace.index;
  std::int32_t last = 0;
  SearchFlags flags = searchFlags;
  for (;;) {
    // A search would hold a place past either end to the last word and find it again.
    const bool pastEnd = back ? first < 0 : first >= caretPlace.text->GetCount();
    if ((pastEnd && (flags & SEARCH_FROM_START) == 0) ||
        !caretPlace.text->FindWithFlags(searchText.c_str(), flags, first, last)) {
      // The warning is given when this call has found nothing at all, so a replace-all that runs
      // out of hits ends quietly.
      if (!found) WarningBox("找不到指定的字串");
      return false;
    }
    if (!HitHoldsGeneratedWord(first, last)) break;
    // Generated words are never offered: look again one word further on.
    first += back ? -1 : 1;
    // Without this the retry would go back to the start and meet the same generated word again.
    flags &= ~static_cast<SearchFlags>(SEARCH_FROM_START);
  }
  found = true;
  if (!replaceMode) {
    MarkRange(first, last);
    continueAt = back ? first - 1 : first + 1;
  } else {
    bool yes = true;
    if ((searchFlags & SEARCH_NO_ASK) == 0) {
      // Replacements already made are shown before the next question, since the refresh otherwise
      // waits until FindNext ends.
      if (replaced) AfterTextChange();
      caretPlace.index = first;
      ShowCaret(true);
      MarkRange(first, last);
      if (!AskReplaceHit(first, last, yes)) return false;
    }
    if (yes) {
      // Recorded before the first change and then no more, so that one undo takes back the whole
      // call.
      if (!undoRecorded) RecordTextUndo();
      undoRecorded = true;
      // Cleared so that the HasError test below sees errors of this replacement alone.
      ClearError();
      if (!caretPlace.text->ReplaceText(first, last, replaceText.c_str()) || HasError()) {
        ShowError();
        return false;
      }
      HideSelections();
      replaced = true;
    }
    continueAt = back ? first - 1 : last + 1;
  }
  caretPlace.index = first;
  lastHit = first;
  // These two flags hold for the first hit of a run; kept on, they would send each later search
  // back to the beginning or to a block no longer marked.
  searchFlags &= ~static_cast<SearchFlags>(SEARCH_FROM_START | SEARCH_IN_BLOCK);
  return true;
}

bool ContentEditView::HitHoldsGeneratedWord(std::int32_t first, std::int32_t last) {
  if (!caretPlace.InFieldText()) return false;
  const std::vector<bool> generated = GeneratedFlags(*caretPlace.text);
  for (std::int32_t i = std::max(first, 0); i <= last && i < caretPlace.text->GetCount(); ++i)
    if (generated[static_cast<std::size_t>(i)]) return true;
  return false;
}

// Returns false when the question is cancelled, which ends the run; yes carries the answer
// otherwise. The hit's corners are passed in screen coordinates, converted from page to device and
// then to screen.
bool ContentEditView::AskReplaceHit(std::int32_t first, std::int32_t last, bool& yes) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  caretPlace.text->GetRangeBounds(first, last, x1, y1, x2, y2);
  const platform::Point topLeft = ClientToScreen({ToDeviceX(x1), ToDeviceY(y1)});
  const platform::Point bottomRight = ClientToScreen({ToDeviceX(x2), ToDeviceY(y2)});
  return AskYesNoCancel(this, "是否將反白的字串取代成新的字串？", true, &yes, topLeft.x, topLeft.y,
                        bottomRight.x, bottomRight.y);
}

// --- the clipboard ------------------------------------------------------------------------------

bool ContentEditView::CopyBlockToClipboard() {
  if (pendingBlock.text == nullptr) return false;
  // The block's own kind names its private format, so that its words are read back as the
  // kind they are.
  const char* format = pendingBlock.kind == kLineStream ? BaseTextStream::kLineTextFormat
                                                        : BaseTextStream::kFrameTextFormat;
  std::int32_t start = 0, end = 0;
  pendingBlock.text->GetSelection(start, end);
  bool copied = false;
  {
    // The inner scope ends the wait cursor before an error is shown.
    WaitCursor wait;
    copied = pendingBlock.text->CopyToClipboard(format, start, end);
  }
  if (!copied) ShowError();
  return copied;
}

void ContentEditView::CmCopy() {
  // With no block marked, the command switches the view to its copy mode instead; CmCut does
  // likewise with the cut mode.
  if (pendingBlock.text != nullptr)
    CopyBlockToClipboard();
  else
    SetMode(cmd::kCopy);
}

void ContentEditView::CmCut() {
  if (pendingBlock.text == nullptr) {
    SetMode(cmd::kCut);
    return;
  }
  // The block is deleted only after the copy succeeded, so a failed copy loses no words.
  if (CopyBlockToClipboard()) CmDeleteBlock();
}

void ContentEditView::CmPaste() {
  if (IsLocked()) return;
  // Page content on the clipboard goes before text. It is not placed here but held in
  // pendingContent; any content held earlier is dropped first, so a failed paste leaves nothing
  // pending.
  if (ClipboardHasFormat(DocData::kClipboardFormat)) {
    pendingContent.Reset();
    // An error left from before is not this paste's.
    ClearError();
    std::unique_ptr<DocData> content = DocData::PasteFromClipboard();
    if (content == nullptr) {
      ShowError();
      return;
    }
    pendingContent.Reset(content.release());
    return;
  }
  if (caretPlace.text != nullptr) PasteText();
}

void ContentEditView::PasteText() {
  SetMode(kTextEditing);
  const char* format =
      caretPlace.InLineText() ? BaseTextStream::kLineTextFormat : BaseTextStream::kFrameTextFormat;
  const std::int32_t at = caretPlace.index;
  const std::int32_t before = caretPlace.text->GetCount();
  bool pasted = false;
  {
    WaitCursor wait;
    RecordTextUndo();
    pasted = caretPlace.text->PasteFromClipboard(format, at);
  }
  if (pasted) {
    // The number of words pasted is the growth of the text: from 20 to 26 words is 6, and a caret
    // that stood at 5 moves to 11.
    const std::int32_t added = caretPlace.text->GetCount() - before;
    Typing().RenumberAfterInsert(at, added);
    caretPlace.index = std::min(at + added, caretPlace.text->GetCount());
    if (GetTypingRules().autoAdjustBracket) CorrectPastedBrackets();
    AfterTextChange();
  }
  if (HasError()) ShowError();
}

// --- the phrase dictionary
// ------------------------------------------------------------------------

void ContentEditView::CmAddToDictionary() {
  DictionFile* file = GetDictionFile();
  if (IsLocked() || caretPlace.text == nullptr || file == nullptr ||
      !caretPlace.text->HasSelection())
    return;
  std::string dictionary;
  if (!BlockDictionaryName(dictionary) || dictionary.empty()) return;
  DictionField* group = file->FindOrAddField(dictionary.c_str());
  if (group == nullptr) {
    PostError(ERR_NO_MEMORY);
    ShowError();
    return;
  }
  std::int32_t start = 0, end = 0;
  caretPlace.text->GetSelection(start, end);
  char phrase[257] = {};
  caretPlace.text->GetText(phrase, sizeof phrase, false, start, end, false);
  // Only the first line of the block becomes the phrase, at most 256 bytes of it; a block that
  // begins with a line end gives an empty phrase and is ignored.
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
  NoteDictionaryChanged();
  SyncDictionaryField();
}
