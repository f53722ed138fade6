// The fields of a document: finding and making them, binding them to a paper, their layout,
// their page's drawing, and the operations over every field.
#include "docfile/TextStreamList.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "render/GDI.h"

TextStreamList::TextStreamList(QRNPaperList* list) : LinkList(true), paperList(list) {}

TextStreamList::~TextStreamList() = default;

LinkTextStream* TextStreamList::FieldAt(std::int32_t index) {
  return static_cast<LinkTextStream*>(At(index));
}

LinkTextStream* TextStreamList::NewStream(const char* name, QRNPaperList* list) {
  auto* field = new (std::nothrow) LinkTextStream(name, list);
  if (field == nullptr) PostError(ERR_NO_MEMORY);
  return field;
}

bool TextStreamList::CopyFrom(TextStreamList& other) {
  if (&other == this) return true;
  DeleteAll();
  paperList = other.paperList;
  for (std::int32_t i = 0; i < other.GetCount(); ++i) {
    const LinkTextStream& source = *other.FieldAt(i);
    LinkTextStream* copy = NewStream(source.GetName(), paperList);
    if (copy == nullptr || !Append(copy) || !copy->CopyFrom(source)) {
      if (copy != nullptr && IndexOf(copy) < 0) delete copy;
      DeleteAll();
      PostError(ERR_NO_MEMORY);
      return false;
    }
  }
  return true;
}

void TextStreamList::SetPaperList(QRNPaperList* list) {
  paperList = list;
  for (std::int32_t i = 0; i < GetCount(); ++i) FieldAt(i)->SetPaperList(list);
}

LinkTextStream* TextStreamList::Find(const char* name) {
  if (name == nullptr) return nullptr;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (std::strcmp(FieldAt(i)->GetName(), name) == 0) return FieldAt(i);
  return nullptr;
}

LinkTextStream* TextStreamList::Get(const char* name) {
  if (LinkTextStream* found = Find(name)) return found;
  LinkTextStream* field = NewStream(name, paperList);
  if (field == nullptr) return nullptr;
  if (!Append(field)) {
    delete field;
    return nullptr;
  }
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, back = 0;
  field->GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
  // Size 0: the field's first binding gives its words the format of its cell.
  field->SetDefaultFormat(chinese, english, 0, 100, 0, 0, 0);
  return field;
}

bool TextStreamList::BindFields(QRNPaper* paper) {
  if (paper == nullptr) return true;
  for (const char* name = paper->FirstFieldName(); name != nullptr; name = paper->NextFieldName()) {
    LinkTextStream* field = Get(name);
    if (field == nullptr) return false;
    TextFrameList* cells = paper->FindFrameList(name);
    if (!field->IsFormatted() && cells != nullptr && cells->GetCount() > 0)
      field->BindFrame(static_cast<TableFrame*>(cells->First()), false, 0);
  }
  return true;
}

void TextStreamList::ClearBound() {
  for (std::int32_t i = 0; i < GetCount(); ++i) FieldAt(i)->ClearBound();
}

void TextStreamList::SetFormatted() {
  for (std::int32_t i = 0; i < GetCount(); ++i) FieldAt(i)->SetFormatted();
}

// --- layout and drawing -------------------------------------------------------------------

int TextStreamList::GetPageCount() {
  int pages = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (field.HasSourceName()) continue;
    if (!field.IsLaidOut()) return 0;
    pages = std::max(pages, field.GetLastPage());
  }
  return pages;
}

void TextStreamList::RelayoutAll(FontData* fonts) {
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (!FieldAt(i)->HasSourceName()) FieldAt(i)->Relayout(fonts);
}

void TextStreamList::LayoutAll(FontData* fonts) {
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (!FieldAt(i)->HasSourceName()) FieldAt(i)->LayoutAll(fonts);
}

int TextStreamList::BarcodeTypeOfName(const char* name) {
  struct Kind {
    const char* name;
    int type;
  };
  static const Kind kKinds[] = {{"條碼", 0},    {"39碼", 0},    {"EAN-13碼", 1},   {"EAN-8碼", 2},
                                {"UPC-A碼", 3}, {"UPC-E碼", 4}, {"交錯式25碼", 5}, {"CODABAR碼", 6},
                                {"NW-7碼", 6},  {"128碼", 7}};
  if (name == nullptr) return -1;
  for (const Kind& kind : kKinds)
    if (std::strcmp(kind.name, name) == 0) return kind.type;
  return -1;
}

void TextStreamList::DrawPage(GDI& gdi, int page, int dx, int dy) {
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (field.HasSourceName()) continue;
    std::int32_t first = 0, last = -1;
    field.GetPageRange(page, first, last);
    if (last < first) continue;
    TextFrameList* cells = gdi.IsScreen() ? nullptr : field.FrameListOfPage(page);
    if (cells == nullptr) {
      field.Draw(gdi, dx, dy, first, last, false);
      continue;
    }
    const int barcode = BarcodeTypeOfName(field.GetName());
    for (std::int32_t f = 1; f <= cells->GetCount(); ++f) {
      auto* cell = static_cast<TableFrame*>(cells->At(f - 1));
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      cell->GetInnerRect(x1, y1, x2, y2);
      field.SetRect(x1, y1, x2, y2);
      std::int32_t a = 0, b = -1;
      field.GetFrameRange(page, f, a, b);
      if (b < a || (cell->GetText() != nullptr && cell->GetText()->IsNotPrinted())) continue;
      if (barcode >= 0 && field.DrawBarcode(barcode, gdi, dx, dy, a, b)) continue;
      field.Draw(gdi, dx, dy, a, b, false);
    }
  }
}

// --- whole-field texts and conversions -------------------------------------------------------

void TextStreamList::GetFieldText(const char* name, char* buffer, std::int32_t size, bool crlf) {
  if (buffer == nullptr || size <= 0) return;
  buffer[0] = '\0';
  if (LinkTextStream* field = Find(name))
    field->GetText(buffer, size, crlf, 0, field->GetCount() - 1, false);
}

void TextStreamList::GetFieldTextPadded(const char* name, char* buffer, std::int32_t length,
                                        char fill) {
  if (buffer == nullptr || length <= 0) return;
  std::string text;
  if (LinkTextStream* field = Find(name)) {
    text.assign(static_cast<std::size_t>(field->GetCount()) * 2 + 1, '\0');
    field->GetText(text.data(), static_cast<std::int32_t>(text.size()), false, 0,
                   field->GetCount() - 1, false);
    text.resize(std::strlen(text.c_str()));
  }
  // A double-byte character that would not fit whole is left out and its byte filled, so
  // that a fixed-width record never ends on a lone lead byte.
  const std::size_t kept = Big5View(text.c_str()).CutLength(static_cast<std::size_t>(length));
  std::memcpy(buffer, text.data(), kept);
  std::memset(buffer + kept, fill, static_cast<std::size_t>(length) - kept);
}

bool TextStreamList::SetFieldText(const char* name, const char* text) {
  LinkTextStream* field = Get(name);
  return field != nullptr &&
         field->InsertText(text, field->GetCount(), false, field->GetDirection(), 0, 0, 0xFFFFFF);
}

std::int32_t TextStreamList::SumCodes() {
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (field.GetCount() > 0 && !field.IsImported()) field.SumCodes(sum);
  }
  return sum;
}

std::int32_t TextStreamList::CountCharacters() {
  std::int32_t characters = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if ((field.IsBound() || field.HasSourceName()) && !field.IsImported())
      characters += field.CountCharacters();
  }
  return characters;
}

void TextStreamList::ReleaseBitmaps(bool writeFirst) {
  for (std::int32_t i = 0; i < GetCount(); ++i) FieldAt(i)->ReleaseBitmaps(writeFirst);
}

void TextStreamList::ClearSelections() {
  for (std::int32_t i = 0; i < GetCount(); ++i)
    FieldAt(i)->ClearSelection(nullptr, 0, LinkTextStream::kAllVisible);
}

bool TextStreamList::ConvertAll(int kind) {
  bool changed = false;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    changed |= FieldAt(i)->ConvertRange(kind, 0, FieldAt(i)->GetCount() - 1) >= 0;
  return changed;
}

bool TextStreamList::ConvertPunctuationAll() {
  bool changed = false;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    changed |= FieldAt(i)->ConvertPunctuationForDirection(0, FieldAt(i)->GetCount() - 1) >= 0;
  return changed;
}

bool TextStreamList::ConvertSpecialCodesAll(int from, int to) {
  bool changed = false;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    changed |= FieldAt(i)->ConvertSpecialCodes(from, to, 0, FieldAt(i)->GetCount() - 1) >= 0;
  return changed;
}
