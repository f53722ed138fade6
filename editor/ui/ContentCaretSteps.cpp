// The caret's steps: in a cell's or a figure's text (and, through the view's hooks, in a
// field) the caret's text and its outline, the caret shown as the cursor box, the format new
// text takes from the text and the word at the caret, and the texts made for cells and figures.
#include "editor/ui/ContentCaretSteps.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Error.h"
#include "content/DocData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "editor/BlockMarking.h"
#include "editor/CaretScroll.h"
#include "editor/GeneratedTextSkip.h"
#include "editor/InsertionFormat.h"
#include "editor/ui/ContentEditView.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

/// A drawing interface on the view's window for drawing at once, outside painting.
class CaretScreenDrawing {
 public:
  // The device context is declared before the drawing interface, so it is made first and destroyed
  // last; the interface draws on it throughout its life.
  explicit CaretScreenDrawing(PrintWindow& view)
      : dc(view),
        gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView) {
    view.SetupScreenGdi(gdi, &dc.Device());
  }
  GDI* Get() { return &gdi; }

 private:
  platform::TClientDC dc;
  GDI gdi;
};

/// The flags the caret rules read, word by word.
std::vector<CaretWord> CaretWordsOf(BaseTextStream& stream) {
  // One entry for each word, at the word's own index, so that a caret index can be used on the
  // flags directly.
  std::vector<CaretWord> words(static_cast<std::size_t>(stream.GetCount()));
  for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
    BaseWord* word = stream.GetWord(i);
    CaretWord& flags = words[static_cast<std::size_t>(i)];
    flags.generated = IsGeneratedWord(word);
    // Field markers have their own flag here, whereas GeneratedFlags counts them as generated
    // words.
    flags.marker = word->GetCode() == BaseWord::kFrameName;
    flags.lineBreak = word->GetCode() == BaseWord::kLineEnd;
    flags.lineStart = WordHasMark(word, FrameTextWord::kLineStart);
  }
  return words;
}

}  // namespace

// --- the caret's text ------------------------------------------------------------------------

void ContentCaretSteps::SetCaretStream(BaseTextStream* stream, int kind) {
  // For the same text neither outline nor mode is touched. Inverting the outline again would wipe
  // it out.
  if (stream == view.caretPlace.text) return;
  // The old text is left while the caret's place still names it and its kind; after the assignment
  // below that knowledge is gone.
  if (view.caretPlace.text != nullptr && view.caretPlace.InFieldText())
    view.LeaveFieldText();
  else if (view.caretPlace.text != nullptr && view.caretPlace.InCellText())
    InvertCellOutline(view.caretPlace.text);
  view.caretPlace.text = stream;
  view.caretPlace.kind = kind;
  // The outline is inverted, so drawing it once shows it and once more removes it. Entering and
  // leaving a cell text must therefore stay paired.
  if (view.caretPlace.text != nullptr && view.caretPlace.InCellText())
    InvertCellOutline(view.caretPlace.text);
  view.SetMode(view.tools.mode);
}

void ContentCaretSteps::TakePendingSelection() {
  // Set even when no block is pending.
  view.pendingBlock.taken = true;
  if (view.pendingBlock.text == nullptr) return;
  // The field is left before index and cell are overwritten below, while the caret's place still
  // describes it.
  if (view.pendingBlock.text != view.caretPlace.text && view.caretPlace.text != nullptr &&
      view.caretPlace.InFieldText())
    view.LeaveFieldText();
  std::int32_t start = 0, end = 0;
  view.pendingBlock.text->GetSelection(start, end);
  // Index and cell are set before the stream changes, because SetCaretStream returns early for the
  // same text and the caret must move to the block's start in that case too.
  view.caretPlace.index = start;
  view.caretPlace.cell = view.pendingBlock.cell;
  SetCaretStream(view.pendingBlock.text, view.pendingBlock.kind);
}

void ContentCaretSteps::HideSelections() {
  CaretScreenDrawing screen(view);
  std::int32_t first = 0, last = 0;
  // Kept because Forget clears the note; the comparison below needs it to avoid inverting the same
  // text's highlight a second time.
  BaseTextStream* forgotten = view.pendingBlock.text;
  if (view.pendingBlock.text != nullptr) {
    VisibleRange(view.pendingBlock.text, view.pendingBlock.kind, view.pendingBlock.cell, first,
                 last);
    // This removes the selection from the text itself, unlike the InvertRange below, which only
    // changes the screen.
    view.pendingBlock.text->ClearSelection(screen.Get(), first, last);
    view.pendingBlock.Forget();
  }
  // The caret's text keeps its selection for the command; only its highlight goes.
  if (view.caretPlace.text == nullptr || view.caretPlace.text == forgotten ||
      !view.caretPlace.text->HasSelection())
    return;
  std::int32_t start = 0, end = 0;
  view.caretPlace.text->GetSelection(start, end);
  VisibleRange(view.caretPlace.text, view.caretPlace.kind, view.caretPlace.cell, first, last);
  view.caretPlace.text->InvertRange(screen.Get(), start, end, first, last,
                                    !view.caretPlace.InLineText());
}

void ContentCaretSteps::VisibleRange(BaseTextStream* stream, int kind, TableFrame* frame,
                                     std::int32_t& first, std::int32_t& last) {
  // The whole text is the default; it stands for a figure's text and for a cell stream given
  // without its frame.
  first = 0;
  last = BaseTextStream::kAllVisible;
  if (kind == CaretPlace::kFieldStream)
    view.FieldPageRange(stream, first, last);
  else if (kind == CaretPlace::kCellStream && frame != nullptr)
    last = frame->GetLastFitIndex();
}

void ContentCaretSteps::InvertCellOutline(BaseTextStream* cellText) {
  CaretScreenDrawing screen(view);
  // The cast is unchecked, so the caller must pass a cell's text, as SetCaretStream does by
  // testing the kind first.
  static_cast<FrameText*>(cellText)->DrawFrameOutline(*screen.Get());
}

bool ContentCaretSteps::StartCellText(TableFrame* cell, bool toEnd) {
  if (cell == nullptr) return false;
  FrameText* text = cell->GetText();
  // NewFrameText attaches the text it makes to the cell, so the next call finds it there.
  if (text == nullptr && !NewFrameText(cell, text)) return false;
  if (view.caretPlace.text != text) {
    // Noted before caretPlace.cell is overwritten, as the cell being left may have to go.
    TableFrame* previous = view.caretPlace.InCellText() ? view.caretPlace.cell : nullptr;
    view.caretPlace.cell = cell;
    SetCaretStream(text, CaretPlace::kCellStream);
    // An empty cell is cleared away only after SetCaretStream has drawn its outline off and the
    // caret no longer stands in it.
    if (previous != nullptr && previous != cell && previous->IsEmpty())
      if (DocData* content = view.GetPageContent()) content->GetTables().RemoveEmptyCells(cell);
  }
  // Without toEnd the caret's index stays as it was in the former text, and the caller has to
  // place it.
  if (toEnd) {
    view.caretPlace.index = text->GetCount();
    RefreshInsertFormat();
    TakeWordFormat();
    ShowCaret(true);
  }
  return true;
}

bool ContentCaretSteps::StartLineText(GroupGraph* figure) {
  if (figure == nullptr) return false;
  LineText* text = figure->GetLineText();
  if (text == nullptr && !NewLineText(figure, text)) return false;
  // Only text and kind change here; the caller must still put the index on a place in this text.
  SetCaretStream(text, CaretPlace::kLineStream);
  return true;
}

bool ContentCaretSteps::ClickCellText(int x, int y, bool& found) {
  found = false;
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  TableFrame* cell = view.CellAt(page->GetTables(), x, y, true, found);
  if (cell == nullptr) return false;
  FrameText* text = cell->GetText();
  // A failure here also returns false, so the result alone does not say that no cell was hit.
  if (text == nullptr && !NewFrameText(cell, text)) return false;
  view.caretPlace.cell = cell;
  SetCaretStream(text, CaretPlace::kCellStream);
  return true;
}

void ContentCaretSteps::PlaceCaretAtPoint(int x, int y) {
  std::int32_t first = 0, last = 0;
  VisibleRange(view.caretPlace.text, view.caretPlace.kind, view.caretPlace.cell, first, last);
  // The visible range can be the "all visible" value, so it is cut to real words: 12 words give 11
  // at most. The caller must have set a caret text.
  last = std::min(last, view.caretPlace.text->GetCount() - 1);
  view.caretPlace.index =
      view.caretPlace.text->GetCount() == 0
          ? 0
          : view.caretPlace.text->HitTest(x, y, first, last, view.GetContentFonts(), nullptr);
}

void ContentCaretSteps::StartTextEditing() {
  view.PrepareTextEditing();
  // Comes before ShowCaret because the cursor box is measured with the insertion size taken here.
  RefreshInsertFormat();
  ShowCaret(true);
  view.ShowCursorBox();
  view.SetMode(ContentEditView::kTextEditing);
}

// --- the editable run ----------------------------------------------------------------------------

std::vector<bool> ContentCaretSteps::GeneratedFlags(BaseTextStream& stream) {
  std::vector<bool> generated(static_cast<std::size_t>(stream.GetCount()));
  for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
    BaseWord* word = stream.GetWord(i);
    // EditableRun knows a single flag per word, so markers and generated words both end a run.
    generated[static_cast<std::size_t>(i)] =
        word->GetCode() == BaseWord::kFrameName || IsGeneratedWord(word);
  }
  return generated;
}

void ContentCaretSteps::GetEditableRange(std::int32_t index, std::int32_t& first,
                                         std::int32_t& last) {
  // 0 to -1 is the empty range; callers recognise it by last being smaller than first.
  first = 0;
  last = -1;
  if (view.caretPlace.text == nullptr) return;
  if (!view.caretPlace.InFieldText()) {
    // 8 words give 0..7, and an empty text gives 0..-1, the empty range again.
    last = view.caretPlace.text->GetCount() - 1;
    return;
  }
  // The run is found in the flags around index, so two places in one field can give different
  // ranges.
  const WordRange run = EditableRun(GeneratedFlags(*view.caretPlace.text), index);
  first = run.first;
  last = run.last;
}

// --- showing the caret -------------------------------------------------------------------------

void ContentCaretSteps::SkipGeneratedText(std::int32_t previousIndex, int moveKind) {
  if (view.caretPlace.text == nullptr) return;
  CaretSkip skip;
  skip.caret = view.caretPlace.index;
  skip.previous = previousIndex;
  skip.moveKind = static_cast<CaretMoveKind>(moveKind);
  skip.shape = view.CaretShape();
  // A typed word is always a place for the caret: the words' flags are gathered only when
  // the caret landed elsewhere.
  const std::int32_t count = view.caretPlace.text->GetCount();
  // The end position, index equal to count, has no word to look at and goes on to the rules below,
  // as does a caret that has not moved.
  if (previousIndex != view.caretPlace.index && view.caretPlace.index >= 0 &&
      view.caretPlace.index < count &&
      !IsGeneratedWord(view.caretPlace.text->GetWord(view.caretPlace.index)))
    return;
  if (skip.shape == CaretStreamShape::kPlain) {
    // A plain text has no words to avoid, so the index is only kept in bounds: 15 in a text of 12
    // words becomes 12, the place behind the last one.
    if (previousIndex != view.caretPlace.index)
      view.caretPlace.index = std::clamp<std::int32_t>(view.caretPlace.index, 0, count);
    return;
  }
  // The leading colons are needed: inside this class the plain name means this method and not the
  // free function with the rule.
  view.caretPlace.index = ::SkipGeneratedText(CaretWordsOf(*view.caretPlace.text), skip);
}

void ContentCaretSteps::ShowCaret(bool scroll) {
  if (view.caretPlace.text == nullptr) return;
  // The order matters: the index is settled first, then the field's page or the cell's limit is
  // applied to it, and the box is measured last from the final place.
  SkipGeneratedText(CaretSkip::kNoPrevious, 0);
  if (view.caretPlace.InFieldText())
    view.PlaceFieldCaret();
  else if (view.caretPlace.InCellText())
    KeepCaretInCell();
  PlaceCursorBox(scroll);
  view.CaretShown();
}

void ContentCaretSteps::KeepCaretInCell() {
  if (view.caretPlace.cell == nullptr) return;
  const std::int32_t lastFit = view.caretPlace.cell->GetLastFitIndex();
  // When every word fits, the caret may stand behind the last one: with 10 words and lastFit 9,
  // index 10 stays. With lastFit 6, index 8 is put on 6.
  const bool allFit = lastFit >= view.caretPlace.text->GetCount() - 1;
  if (allFit || view.caretPlace.index <= lastFit) return;
  // Keeps the index from going negative when lastFit is below 0.
  view.caretPlace.index = std::max<std::int32_t>(lastFit, 0);
}

void ContentCaretSteps::PlaceCursorBox(bool scroll) {
  CaretBox box;
  // The casts rely on caretPlace.kind matching the real type of the text, which is why
  // SetCaretStream sets both together.
  if (view.caretPlace.InLineText())
    static_cast<LineText*>(view.caretPlace.text)
        ->GetCaretPosition(view.caretPlace.index, view.insertion.size, box.x, box.y, box.width,
                           box.height);
  else
    static_cast<FrameText*>(view.caretPlace.text)
        ->GetCaretPosition(view.caretPlace.index, view.insertion.size, box.x, box.y, box.width,
                           box.height, view.GetContentFonts());
  view.MoveCursorBox(box.x, box.y);
  view.SizeCursorBox(box.width, box.height);
  view.SetCursorBoxShape(
      WordHasMark(view.caretPlace.text->GetWord(view.caretPlace.index), FrameTextWord::kInBlock)
          ? 1
          : 0);
  if (!scroll) return;
  ViewRect visible;
  view.GetVisibleArea(visible.left, visible.top, visible.right, visible.bottom);
  int x = 0, y = 0;
  // x and y count only when CaretScrollOrigin returns true; otherwise the view stays where it is.
  if (CaretScrollOrigin(visible, box, view.IsSingleStreamEdit(), x, y)) view.ScrollTo(x, y);
}

// --- the view.insertion attributes
// ------------------------------------------------------------------

void ContentCaretSteps::TakeStreamFormat(BaseTextStream* stream) {
  if (stream == nullptr) return;
  // The type is asked of the stream itself and not of the caret's kind, since the stream is a
  // parameter and need not be the caret's.
  if (const auto* line = dynamic_cast<const LineText*>(stream)) {
    TakeLineTextValues(*line);
  } else if (const auto* frame = dynamic_cast<const FrameText*>(stream)) {
    // A field's text is a frame text as well, so this second cast tells it from a cell's and
    // chooses which frame values are taken.
    const bool field = dynamic_cast<const LinkTextStream*>(stream) != nullptr;
    TakeFrameValues(view.insertion, *frame, field ? FrameTextKind::kField : FrameTextKind::kCell);
  }
  TakeCharacterDefaults(view.insertion, *stream, view.FixedEnglishFont());
  view.SyncFontBoxes();
  view.SyncSizeBox();
}

void ContentCaretSteps::TakeLineTextValues(const LineText& text) {
  view.insertion.frameDirection = text.GetDirection();
  view.insertion.lineAlignment = text.GetLineAlign();
  view.insertion.smallAlignment = text.GetSmallAlign();
  view.insertion.turnEnglish = text.GetTurnEnglish();
  view.insertion.charSpacing = text.GetCharSpacing();
  // The lead and tail counts share the attributes startIndent and endIndent; NewLineText hands
  // them back in the same way.
  view.insertion.startIndent = text.GetLeadCount();
  view.insertion.endIndent = text.GetTailCount();
  view.insertion.gradualSize = text.GetGradualSize();
  view.insertion.gradualScale = text.GetGradualScale();
  view.insertion.rotationMode = text.GetRotationMode();
}

void ContentCaretSteps::TakeWordFormat() {
  if (view.caretPlace.text == nullptr) return;
  // This corrects the caret itself and not a local copy, so a negative index is gone for later
  // steps too.
  view.caretPlace.index = std::max<std::int32_t>(view.caretPlace.index, 0);
  BaseWord* word = view.caretPlace.text->GetWord(view.caretPlace.index);
  if (word == nullptr) return;  // at the end: the format stays
  // A word along a figure gives just its small alignment besides the character format; paragraph
  // values exist for frame words.
  if (view.caretPlace.InLineText()) {
    if (const auto* lineWord = dynamic_cast<const LineTextWord*>(word))
      view.insertion.smallAlignment = lineWord->GetSmallAlign();
  } else if (const auto* frameWord = dynamic_cast<const FrameTextWord*>(word)) {
    TakeWordParagraphFormat(view.insertion, *frameWord,
                            *static_cast<FrameText*>(view.caretPlace.text));
  }
  TakeWordCharacterFormat(view.insertion, *word, view.FixedEnglishFont());
  view.SyncFontBoxes();
  view.SyncSizeBox();
  view.SetMode(ContentEditView::kTextEditing);
}

void ContentCaretSteps::RefreshInsertFormat() {
  // Outside a cell the margins taken last remain, and the next new cell text is given them.
  if (view.caretPlace.InCellText() && view.caretPlace.cell != nullptr)
    view.caretPlace.cell->GetMargins(view.insertion.cellMarginLeft, view.insertion.cellMarginRight,
                                     view.insertion.cellMarginTop, view.insertion.cellMarginBottom);
  TakeStreamFormat(view.caretPlace.text);
  view.SyncDictionaryField();
}

bool ContentCaretSteps::NewFrameText(TableFrame* frame, FrameText*& stream) {
  // The nothrow form returns null instead of throwing, so the shortage can be posted as an error
  // and reported by the result.
  stream = new (std::nothrow) FrameText;
  if (stream == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // Without a frame nothing here keeps the text, and the caller has to look after the stream it
  // receives.
  if (frame != nullptr) {
    frame->SetText(stream);
    frame->SetMargins(view.insertion.cellMarginLeft, view.insertion.cellMarginRight,
                      view.insertion.cellMarginTop, view.insertion.cellMarginBottom);
  }
  GiveFrameFormat(view.insertion, *stream, view.FixedEnglishFont());
  // Laid out last, once text, margins and format are all in place, so that the layout is made with
  // them.
  if (frame != nullptr) frame->Layout(view.GetContentFonts(), false);
  return true;
}

bool ContentCaretSteps::NewLineText(GroupGraph* figure, LineText*& text) {
  text = new (std::nothrow) LineText(figure);
  if (text == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // The figure gets the text before it is formatted; no layout is done here, unlike for a new cell
  // text.
  if (figure != nullptr) figure->SetLineText(text);
  text->SetDirection(view.insertion.frameDirection);
  text->SetLineAlign(view.insertion.lineAlignment);
  text->SetSmallAlign(view.insertion.smallAlignment);
  text->SetCharSpacing(view.insertion.charSpacing);
  text->SetNotPrinted(view.insertion.notPrinted);
  text->SetTurnEnglish(view.insertion.turnEnglish);
  text->SetLeadCount(view.insertion.startIndent);
  text->SetTailCount(view.insertion.endIndent);
  // A negative value means no fixed English font: fixed 3 wins over an insertion font of 5, while
  // -1 leaves 5 in use.
  const int fixed = view.FixedEnglishFont();
  text->SetDefaultFormat(view.insertion.chineseFont,
                         fixed >= 0 ? fixed : view.insertion.englishFont, view.insertion.size,
                         view.insertion.scale, view.insertion.style, view.insertion.direction,
                         view.insertion.colour);
  return true;
}
