// The table list's services over the texts of all cells: copying a text to the numbered
// cells, word counts, conversions and selections.
#include <cstdint>
#include <memory>
#include <new>

#include "base/Error.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "text/FrameText.h"

// The margins travel with the text. If the source has no text, the numbered cells lose theirs and
// keep their margins. A numbered source is merely laid out again.
void TableList::CopyTextToNumberedCells(TableFrame* source, FontData* fonts) {
  FrameText* text = source->GetText();
  int left = 0, right = 0, top = 0, bottom = 0;
  source->GetMargins(left, right, top, bottom);
  for (TableFrame* cell : AllCells()) {
    if (cell->GetOrderNumber() <= 0) continue;
    // The source's own copy of its text would be the text it has.
    if (text == nullptr) {
      cell->SetText(nullptr);
    } else if (cell != source) {
      // The copy is completed before the cell is touched, so a failure leaves margins and text as
      // they were. SetText then receives the released pointer.
      std::unique_ptr<FrameText> copy(new (std::nothrow) FrameText);
      if (copy == nullptr || !copy->CopyFrom(*text)) {
        PostError(ERR_NO_MEMORY);  // this cell keeps the text it has
        continue;
      }
      cell->SetMargins(left, right, top, bottom);
      cell->SetText(copy.release());
    }
    cell->Layout(fonts, true);
  }
}

// The format comes from the style if one is given, else from the text the source displays. Margins
// come from the source in either case.
void TableList::CopyFormatToNumberedCells(TableFrame* source, FrameText* style, FontData* fonts) {
  FrameText* from = style != nullptr ? style : source->GetText();
  int left = 0, right = 0, top = 0, bottom = 0;
  source->GetMargins(left, right, top, bottom);
  for (TableFrame* cell : AllCells()) {
    if (cell->GetOrderNumber() <= 0) continue;
    cell->SetMargins(left, right, top, bottom);
    // The cell is plain while its own text is formatted; the kind is remembered here so that it
    // can be put back before the layout.
    const int kind = cell->GetKind();
    cell->SetKind(TableFrame::kPlain, fonts);
    FrameText* own = cell->GetOwnText();
    // Without a style the source is the model itself and is passed over; with one it is formatted
    // like the other numbered cells.
    if (own != nullptr && from != nullptr && (style != nullptr || cell != source))
      own->CopyFormat(from);
    cell->SetKind(kind, fonts);
    cell->Layout(fonts, true);
    // The source's kind went and came back, and with it the text it displays.
    if (cell == source && style == nullptr) from = source->GetText();
  }
}

// Cells sharing the lowest number come in list order. Null means that no numbered cell is left,
// which ends the loop in JoinNumberedCellTexts.
TableFrame* TableList::LowestNumberedCell() {
  TableFrame* lowest = nullptr;
  for (TableFrame* cell : AllCells()) {
    const int n = cell->GetOrderNumber();
    if (n > 0 && (lowest == nullptr || n < lowest->GetOrderNumber())) lowest = cell;
  }
  return lowest;
}

// Texts are appended in ascending order number, using the numbers up on the way. If the target is
// numbered 2 and has words of its own, the texts of cells 1 and 3 follow those words.
void TableList::JoinNumberedCellTexts(TableFrame* target, FontData* fonts) {
  while (TableFrame* cell = LowestNumberedCell()) {
    // The number must go before any continue below, or the same cell would be found again without
    // end.
    cell->SetOrderNumber(0);
    FrameText* text = cell->GetText();
    // The target's own words are where the others join, not copied onto themselves.
    if (text == nullptr || cell == target) continue;
    // A target without a text takes the format and margins of the first text to join.
    if (target->GetText() == nullptr) {
      std::unique_ptr<FrameText> joined(new (std::nothrow) FrameText);
      if (joined == nullptr) {
        PostError(ERR_NO_MEMORY);
        break;
      }
      joined->CopyFormat(text);
      int left = 0, right = 0, top = 0, bottom = 0;
      cell->GetMargins(left, right, top, bottom);
      target->SetMargins(left, right, top, bottom);
      target->SetText(joined.release());
    }
    FrameText* into = target->GetText();
    std::int32_t last = 0;
    // Each text goes in at the current end. After a failure the cells not yet reached keep their
    // numbers, and the target is still laid out with what it has.
    if (!into->InsertStream(text, into->GetCount(), last)) {
      PostError(ERR_NO_MEMORY);
      break;
    }
  }
  target->Layout(fonts, true);
}

// The total is the sum of what CountCharacters gives for each cell's own text.
std::int32_t TableList::CountWords() {
  std::int32_t count = 0;
  for (TableFrame* cell : AllCells())
    if (FrameText* text = cell->GetOwnText()) count += text->CountCharacters();
  return count;
}

// The range runs to the last index, count - 1. ForEachOwnText passes over empty texts, so that
// index is at least 0.
bool TableList::ConvertRange(int kind) {
  return ForEachOwnText(
      [kind](FrameText& text) { return text.ConvertRange(kind, 0, text.GetCount() - 1); });
}

bool TableList::ConvertPunctuation() {
  return ForEachOwnText(
      [](FrameText& text) { return text.ConvertPunctuationForDirection(0, text.GetCount() - 1); });
}

bool TableList::ConvertSpecialCodes(int fromConvention, int toConvention) {
  return ForEachOwnText([fromConvention, toConvention](FrameText& text) {
    return text.ConvertSpecialCodes(fromConvention, toConvention, 0, text.GetCount() - 1);
  });
}

// True if at least one text gave a result of 0 or more. An earlier success does not cut the walk
// short: every non-empty own text is converted.
bool TableList::ForEachOwnText(const std::function<std::int32_t(FrameText&)>& convert) {
  bool any = false;
  for (TableFrame* cell : AllCells()) {
    FrameText* text = cell->GetOwnText();
    if (text != nullptr && text->GetCount() > 0 && convert(*text) >= 0) any = true;
  }
  return any;
}

// The text a cell displays and its own text can be different objects, so both are cleared.
void TableList::ClearSelection() {
  for (TableFrame* cell : AllCells()) {
    for (FrameText* text : {cell->GetText(), cell->GetOwnText()})
      if (text != nullptr) text->ClearSelection(nullptr, 0, text->GetCount() - 1);
  }
}

// The position found is not passed on; the search stops at the first text with a marker.
bool TableList::HasOverlayMarker() {
  std::int32_t index = 0;
  for (TableFrame* cell : AllCells()) {
    FrameText* text = cell->GetText();
    if (text != nullptr && text->FindOverlayMarker(index)) return true;
  }
  return false;
}
