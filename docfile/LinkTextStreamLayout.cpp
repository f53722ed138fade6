// The flow of a field through the cells of its name, page after page, and the page map it
// leaves: binding to a cell's format, the incremental layout of a page from one cell before
// the first stale word, and the cell that holds the caret after a break.
#include <algorithm>

#include "base/CursorShape.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"
#include "docfile/TextFrameList.h"
#include "text/BaseWord.h"
#include "text/FrameTextWord.h"
#include "text/LinkTextPageInfo.h"

namespace {

TableFrame* CellAt(TextFrameList& cells, std::int32_t index) {
  return static_cast<TableFrame*>(cells.At(index));
}

bool IsBreak(const BaseWord* word) {
  return word != nullptr &&
         (word->GetCode() == BaseWord::kFrameBreak || word->GetCode() == BaseWord::kPageBreak);
}

}  // namespace

// --- binding ------------------------------------------------------------------------------

void LinkTextStream::BindFrame(TableFrame* cell, bool force, std::int32_t from) {
  if (suppressInvalidate || cell == nullptr) return;
  suppressInvalidate = true;  // the setters below must leave the layout alone
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cell->GetInnerRect(x1, y1, x2, y2);
  SetRect(x1, y1, x2, y2);
  if (const FrameText* t = cell->GetText()) {
    if (GetCount() > 0 && GetWord(0)->GetSize() <= 0) formatted = restyled = false;
    if (!formatted && !restyled) force = true;
    SetDirection(t->GetDirection());
    SetPlacement(t->GetPlacement());
    SetOneLine(t->IsOneLine());
    SetShrinkToFit(t->IsShrinkToFit());
    SetNotPrinted(t->IsNotPrinted());
    if (force) {
      SetDigitAlign(t->IsDigitAlign());
      SetAvoidEdgePunct(t->IsAvoidEdgePunct());
      SetWidowControl(t->IsWidowControl());
      SetTurnEnglish(t->IsTurnEnglish());
      SetLineAlign(t->GetLineAlign());
      SetEnglishBreak(t->GetEnglishBreak());
      SetSmallAlign(t->GetSmallAlign());
      int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
      std::uint32_t color = 0, back = 0;
      t->GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
      SetDefaultFormat(chinese, english, size, scale, style, direction, color);
      SetCharSpacing(t->GetCharSpacing());
      SetLineSpacing(t->GetLineSpacing());
      SetMultiLineSpacing(t->GetMultiLineSpacing());
      SetParagraphSpacing(t->GetParagraphSpacing());
      SetMultiLineLimit(t->GetMultiLineLimit());
      SetFirstIndent(t->GetFirstIndent());
      SetStartIndent(t->GetStartIndent());
      SetEndIndent(t->GetEndIndent());
    }
    if (!formatted) {
      formatted = true;
      if (!restyled && from >= 0 && from < GetCount()) {
        RestyleFrom(from, *t);
        restyled = true;
      }
    }
    bound = true;
  }
  suppressInvalidate = false;
}

void LinkTextStream::RestyleFrom(std::int32_t from, const FrameText& text) {
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, back = 0;
  GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
  const int smallAlign = text.GetSmallAlign();
  const int lineAlign = text.GetLineAlign();
  const std::int32_t paragraph = ParagraphFlagStart(from);
  InvalidateFrom(paragraph);
  // The line alignment belongs to the whole paragraph, its words before `from` too.
  for (std::int32_t i = paragraph; i < from; ++i)
    if (auto* word = GetWord(i)->AsFrameTextWord()) word->SetLineAlign(lineAlign);
  // One walk gives each word every attribute of the cell: a field of a long letter holds a
  // million words, and a walk for each attribute spent most of its time reaching them.
  const std::int32_t last = GetCount() - 1;
  for (std::int32_t i = from; i <= last; ++i) {
    BaseWord& word = *GetWord(i);
    word.SetFont(word.GetCode() > 255 ? chinese : english);
    word.SetColor(color);
    word.SetBackColor(back);
    word.SetSize(size);
    word.SetScale(scale);
    word.SetStyle(style);
    word.SetDirection(direction);
    if (auto* frameWord = word.AsFrameTextWord()) {
      frameWord->SetSmallAlign(smallAlign);
      frameWord->SetLineAlign(lineAlign);
    }
  }
  if (insertPoint < from) {
    hasSelection = true;
    selStart = from;
    selEnd = last;
    SetSelectionIndents(text.GetFirstIndent(), text.GetStartIndent(), text.GetEndIndent());
    // The selection served the indents only.
    hasSelection = false;
    selStart = selEnd = 0;
  }
}

// --- whole-field layout ---------------------------------------------------------------------

void LinkTextStream::Relayout(FontData* fonts) {
  InvalidateFrom(0);
  LayoutAll(fonts);
}

void LinkTextStream::LayoutAll(FontData* fonts) {
  if (GetCount() > 0) {
    const int pages = paperList != nullptr ? paperList->GetPageCount() : 0;
    // Pages without cells of the field are passed over up to this page.
    const int limit = pages >= 2 ? pages + 1 : 3;
    while (!laidOut) {
      const int p = laidOutPages + 1;
      const bool placed = LayoutToPage(p, fonts);
      if (!placed && p >= limit) break;
    }
    std::int32_t i = GetCount() - 1;
    for (; i >= 0; --i) {
      const int code = GetWord(i)->GetCode();
      if (code > 32 && code != BaseWord::kOverlayMarker && code != BaseWord::kFrameName) break;
    }
    lastPage = static_cast<std::int16_t>(i >= 0 ? pageMap.PageOfIndex(i) : 1);
  } else {
    lastPage = 1;
    pageMap.DeleteAll();
  }
  laidOut = true;
  insertPoint = kNoInsertPoint;
  ResetDirtyRect();
}

bool LinkTextStream::LayoutToPage(int p, FontData* fonts) {
  if (laidOutPages >= p) return true;
  std::int32_t oldFirst = 0, oldLast = -1;
  const bool hadPage = pageMap.GetPageRange(p, oldFirst, oldLast) == p;
  bool placed = true;
  for (int q = laidOutPages + 1; q <= p; ++q) {
    QRNPaper* paper = paperList != nullptr ? paperList->PaperOfPage(q) : nullptr;
    placed = LayoutPage(q, paper, fonts);
  }
  std::int32_t newFirst = 0, newLast = -1;
  pageMap.GetPageRange(p, newFirst, newLast);
  if (hadPage && newLast < oldLast) {
    // Words that left the page wait, undrawn, for the layout of their new page.
    for (std::int32_t i = std::max(newLast + 1, 0); i <= oldLast && i < GetCount(); ++i) {
      BaseWord& word = *GetWord(i);
      int x = 0, y = 0, w = 0, h = 0;
      word.GetPosition(x, y);
      word.GetBounds(w, h);
      if (w > 0 && h > 0) AddWordDirtyRect(word, x, y, x + w - 1, y + h - 1);
      word.SetCurrentSize(0);
    }
  }
  return laidOut || placed;
}

bool LinkTextStream::LayoutPage(int p, QRNPaper* paper, FontData* fonts) {
  if (laidOutPages < p - 1) LayoutToPage(p - 1, fonts);
  laidOutPages = static_cast<std::int16_t>(p);
  if (laidOut) return true;
  TextFrameList* cells = paper != nullptr ? paper->FindFrameList(name.c_str()) : nullptr;
  if (cells == nullptr || cells->GetCount() == 0) return false;
  return LayoutPageFrames(p, *cells, fonts);
}

bool LinkTextStream::LayoutPageFrames(int p, TextFrameList& cells, FontData* fonts) {
  if (laidOutPages < p - 1) LayoutToPage(p - 1, fonts);
  laidOutPages = static_cast<std::int16_t>(p);
  if (laidOut) return true;
  LinkTextPageInfo* before = pageMap.FindPage(p);
  std::int32_t start = 0;
  if (before != nullptr) {
    std::int32_t first = 0, last = -1;
    before->GetRange(first, last);
    start = before->GetPage() == p ? first : last + 1;
  }
  if (start >= GetCount()) {
    laidOut = true;
    insertPoint = kNoInsertPoint;
    pageMap.DropPagesFrom(p);
    if (GetCount() == 0) {
      lastPage = 1;
      pageMap.DeleteAll();
      if (cells.GetCount() > 0) BindFrame(CellAt(cells, 0), true, 0);
    }
    return true;
  }
  SetCursorShape(CURSOR_WAIT);
  int frame = 1;
  std::int32_t index = start;
  if (before != nullptr && before->GetPage() == p && staleFrom != start) {
    // Stale from inside the page: restart one cell before the cell of the stale word.
    const int c = before->FrameOfIndex(staleFrom - 1);
    if (c - 1 > 1) {
      frame = c - 1;
      std::int32_t last = 0;
      before->GetFrameRange(frame, index, last);
    }
  }
  const bool flowed = FlowIntoCells(p, cells, frame - 1, frame, index, fonts);
  SetCursorShape(CURSOR_ARROW);
  return flowed;
}

bool LinkTextStream::FlowIntoCells(int p, TextFrameList& cells, int cellIndex, int frame,
                                   std::int32_t index, FontData* fonts) {
  for (; cellIndex < cells.GetCount(); ++cellIndex, ++frame) {
    TableFrame* cell = CellAt(cells, cellIndex);
    if (index >= insertPoint && (index == 0 || IsBreak(GetWord(index - 1))))
      formatted = restyled = false;  // text read in takes the format of the cell it reaches
    BindFrame(cell, false, index);
    std::int32_t next = Layout(fonts, index);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetInnerRect(x1, y1, x2, y2);
    if (next <= index && x2 > x1 && y2 > y1) {
      ForceWord(index, x1, y1, x2, y2);
      next = index + 1;
    }
    if (index >= insertPoint) insertPoint = next;
    if (!pageMap.SetFrame(p, frame, index, next - 1)) return false;
    index = next;
    if (index >= GetCount()) {
      laidOut = true;
      insertPoint = kNoInsertPoint;
      break;
    }
    if (GetWord(index - 1)->GetCode() == BaseWord::kPageBreak) break;
  }
  lastPage = static_cast<std::int16_t>(p);
  staleFrom = index;
  std::int32_t first = 0, last = -1;
  pageMap.GetPageRange(p, first, last);
  return last >= first;
}

void LinkTextStream::ForceWord(std::int32_t index, int x1, int y1, int x2, int y2) {
  BaseWord& word = *GetWord(index);
  word.SetPosition(x1, y1);
  word.SetCurrentSize(std::min({x2 - x1, y2 - y1, word.GetSize()}));
  if (auto* frameWord = dynamic_cast<FrameTextWord*>(&word))
    frameWord->SetMarks(frameWord->GetMarks() | FrameTextWord::kLineStart |
                        FrameTextWord::kSegmentStart);
  int w = 0, h = 0;
  word.GetBounds(w, h);
  AddWordDirtyRect(word, x1, y1, x1 + w - 1, y1 + h - 1);
}

// --- the caret's cell --------------------------------------------------------------------------

TableFrame* LinkTextStream::NextCell(int& page, int frame) {
  if (TextFrameList* cells = FrameListOfPage(page); cells != nullptr && frame < cells->GetCount())
    return CellAt(*cells, frame);
  if (TextFrameList* next = FrameListOfPage(page + 1)) {
    ++page;
    return CellAt(*next, 0);
  }
  return nullptr;
}

bool LinkTextStream::FindCaretFrame(std::int32_t& index, int& page, TableFrame*& cell,
                                    FontData* fonts) {
  cell = nullptr;
  const std::int32_t count = GetCount();
  if (count == 0) {
    index = 0;
    for (int q = 1; q < page; ++q) {
      if (TextFrameList* cells = FrameListOfPage(q)) {
        caretAfterBreak = true;
        cell = CellAt(*cells, 0);
        BindFrame(cell, false, 0);
        page = q;
        return true;
      }
    }
    return false;
  }
  const std::int32_t i = std::min(index, count - 1);
  int p = 0, f = 0;
  pageMap.PageFrameOfIndex(i, p, f);
  if (p == 0) {
    LayoutAll(fonts);
    pageMap.PageFrameOfIndex(i, p, f);
  }
  if (p != 0 && index > count - 1) {
    const int code = GetWord(count - 1)->GetCode();
    bool toNext = code == BaseWord::kFrameBreak || code == BaseWord::kPageBreak;
    if (code == BaseWord::kPageBreak) {
      TextFrameList* cells = FrameListOfPage(p);
      f = cells != nullptr ? cells->GetCount() : f;
    } else if (code == BaseWord::kLineEnd) {
      TextFrameList* cells = FrameListOfPage(p);
      TableFrame* own = cells != nullptr ? CellAt(*cells, f - 1) : nullptr;
      toNext = own != nullptr && own->GetText() != nullptr && own->GetText()->IsOneLine();
    }
    if (toNext) {
      if (TableFrame* next = NextCell(p, f)) {
        BindFrame(next, false, 0);
        caretAfterBreak = true;
        if (code != BaseWord::kLineEnd) cell = next;
      }
    }
  }
  if (p == 0) {
    const int first = pageMap.GetFirstPage();
    if (first != 0) {
      index = 0;
      p = first;
    } else {
      p = page;
    }
  }
  if (p != page) {
    LayoutToPage(p, fonts);
    page = p;
    return true;
  }
  return false;
}
