// A document field: names, flags, the saved copy, the page map's upkeep, and the caret and
// hit test across the cells of a page.
#include "docfile/LinkTextStream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "content/TableFrame.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"
#include "docfile/TextFrameList.h"
#include "text/BaseWord.h"
#include "text/LinkTextPageInfo.h"

namespace {

/// The stored width of each name of the field record.
constexpr int kNameField = 80;

std::string CutName(const char* text) {
  const Big5View view(text);
  return std::string(view.Text().substr(0, view.CutLength(LinkTextStream::kMaxName)));
}

}  // namespace

LinkTextStream::LinkTextStream(const char* fieldName, QRNPaperList* list)
    : name(CutName(fieldName)), altName(name), paperList(list) {
  InvalidateFrom(0);
}

LinkTextStream::~LinkTextStream() { pageMap.DeleteAll(); }

// --- names, paper list and flags ------------------------------------------------------------

void LinkTextStream::SetName(const char* text) { name = CutName(text); }

void LinkTextStream::SetAltName(const char* text) { altName = CutName(text); }

void LinkTextStream::SetPaperList(QRNPaperList* list) {
  paperList = list;
  InvalidateFrom(0);
}

void LinkTextStream::SetSourceName(const char* text) {
  hasSourceName = text != nullptr;
  sourceName = CutName(text);
}

// --- saved copy ---------------------------------------------------------------------------

bool LinkTextStream::SaveCopy() {
  std::unique_ptr<FrameText> copy(new (std::nothrow) FrameText);
  if (copy == nullptr || !copy->CopyFrom(*this)) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  savedCopy = std::move(copy);
  return true;
}

void LinkTextStream::RestoreSavedCopy(FontData* fonts) {
  if (savedCopy == nullptr) return;
  Clear();
  while (savedCopy->GetCount() > 0) {
    BaseWord* word = savedCopy->BaseTextStream::RemoveWord(0);
    if (word == nullptr) break;
    if (!BaseTextStream::InsertWord(GetCount(), word, fonts)) {
      delete word;
      break;
    }
  }
  savedCopy.reset();
  Relayout(fonts);
}

// --- page map ---------------------------------------------------------------------------------

int LinkTextStream::PageOfIndex(std::int32_t index) {
  if (GetCount() == 0) return pageMap.GetFirstPage();
  return pageMap.PageOfIndex(std::clamp(index, 0, GetCount() - 1));
}

void LinkTextStream::FrameOfIndex(std::int32_t index, int& page, int& frame) {
  page = 0;
  frame = 0;
  if (index >= GetCount()) return;
  pageMap.PageFrameOfIndex(index, page, frame);
}

TextFrameList* LinkTextStream::FrameListOfPage(int p) {
  // A paper list may answer no paper for a page: that page has no cells.
  QRNPaper* paper = paperList != nullptr ? paperList->PaperOfPage(p) : nullptr;
  TextFrameList* cells = paper != nullptr ? paper->FindFrameList(name.c_str()) : nullptr;
  return cells != nullptr && cells->GetCount() > 0 ? cells : nullptr;
}

void LinkTextStream::InvalidateFrom(std::int32_t index) {
  if (suppressInvalidate) return;
  FrameText::InvalidateFrom(index);
  laidOut = false;
  if (index <= 0) {
    lastPage = laidOutPages = 0;
    pageMap.DeleteAll();
    staleFrom = 0;
    return;
  }
  if (staleFrom < index) return;  // already stale from an earlier word
  index = std::max(std::min(index, GetCount() - 1), 0);
  int p = pageMap.PageOfIndex(index);
  if (p > 1) {
    LinkTextPageInfo* page = pageMap.PageRecordOfIndex(index);
    if (page->FrameOfIndex(index) <= 1) {
      // The start of a page may flow back onto the page before.
      std::int32_t first = 0, last = -1;
      page->GetRange(first, last);
      index = std::max(first - 1, 0);
      p = pageMap.PageOfIndex(index);
    }
  }
  if (lastPage >= p) lastPage = static_cast<std::int16_t>(std::max(p - 1, 0));
  laidOutPages = lastPage;
  staleFrom = index;
}

// --- operations of the frame text ------------------------------------------------------------

bool LinkTextStream::CopyFrom(const BaseTextStream& other) {
  if (&other == this) return true;
  if (const auto* field = dynamic_cast<const LinkTextStream*>(&other)) {
    altName = field->altName;
    name = field->name;
    paperList = field->paperList;
    hasSourceName = field->hasSourceName;
    sourceName = field->sourceName;
    imported = field->imported;
  } else {
    hasSourceName = false;
    sourceName.clear();
  }
  CopyFormat(&other);
  const bool copied = FrameText::CopyFrom(other);
  formatted = restyled = true;
  bound = false;
  return copied;
}

void LinkTextStream::GetCaretPosition(std::int32_t index, int size, int& x, int& y, int& w, int& h,
                                      FontData* fonts) {
  FrameText::GetCaretPosition(index, size, x, y, w, h, fonts);
  if (!caretAfterBreak) return;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetRect(x1, y1, x2, y2);
  switch (GetDirection()) {
    case kRightToLeft:
    case kVertical:
      x = x2 - w, y = y1;
      break;
    case kBottomToTop:
      x = x1, y = y2 - h;
      break;
    default:
      x = x1, y = y1;
      break;
  }
  caretAfterBreak = false;
}

std::int32_t LinkTextStream::HitTest(int x, int y, std::int32_t first, std::int32_t last,
                                     FontData* fonts, int* distance) {
  LinkTextPageInfo* page = pageMap.PageRecordOfIndex(first);
  std::int32_t pageFirst = 0, pageLast = -1;
  if (page != nullptr) page->GetRange(pageFirst, pageLast);
  TextFrameList* cells = nullptr;
  if (page != nullptr && pageLast >= pageFirst && pageLast >= last)
    cells = FrameListOfPage(page->GetPage());
  for (std::int32_t i = 0; cells != nullptr && i < cells->GetCount(); ++i) {
    auto* cell = static_cast<TableFrame*>(cells->At(i));
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    if (x < x1 || x > x2 || y < y1 || y > y2) continue;
    std::int32_t a = 0, b = -1;
    page->GetFrameRange(i + 1, a, b);
    const FrameText* text = cell->GetText();
    if (b < a || text == nullptr) break;
    suppressInvalidate = true;
    SetDirection(text->GetDirection());
    suppressInvalidate = false;
    return FrameText::HitTest(x, y, a, b, fonts, distance);
  }
  return BaseTextStream::HitTest(x, y, first, last, fonts, distance);
}

bool LinkTextStream::InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) {
  const std::int32_t at = std::clamp(index, 0, GetCount());
  if (!FrameText::InsertWord(at, word, fonts)) return false;
  // A text read before its first layout has no pages to shift.
  if (!pageMap.IsEmpty()) pageMap.ShiftRanges(at, +1);
  return true;
}

BaseWord* LinkTextStream::RemoveWord(std::int32_t index) {
  BaseWord* word = FrameText::RemoveWord(index);
  if (word != nullptr) pageMap.ShiftRanges(index, -1);
  return word;
}

bool LinkTextStream::WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const {
  char names[2 * kNameField] = {};
  std::memcpy(names, altName.data(), altName.size());
  std::memcpy(names + kNameField, name.data(), name.size());
  // Writing the words leaves the stream as it was; the interface is not const.
  auto& self = const_cast<LinkTextStream&>(*this);
  return stream.Write(names, sizeof names) &&
         self.WriteWords(stream, checksum, 0, GetCount() - 1) &&
         FrameText::WriteFormat(stream, checksum);
}

bool LinkTextStream::ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context) {
  char names[2 * kNameField + 1] = {};
  if (stream.Read(names, 2 * kNameField) != 2 * kNameField) {
    PostError(ERR_READ);
    return false;
  }
  char second = names[kNameField];
  names[kNameField] = '\0';
  std::string alt = CutName(names);
  names[kNameField] = second;
  altName = std::move(alt);
  name = CutName(names + kNameField);
  if (!ReadWords(stream, checksum, context, GetCount())) return false;
  if (!FrameText::ReadFormat(stream, checksum, context)) return false;
  formatted = restyled = true;
  bound = false;
  return true;
}

bool LinkTextStream::ReadTaggedText(BaseFileIO& stream, const std::uint16_t* stops) {
  insertPoint = GetCount();
  return FrameText::ReadTaggedText(stream, stops);
}

bool LinkTextStream::ReadPlainText(BaseFileIO& stream, const std::uint16_t* stops) {
  insertPoint = GetCount();
  return FrameText::ReadPlainText(stream, stops);
}
