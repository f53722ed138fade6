// The undo records of the views, family by family: each writer beside the restorer
// that reads its values back in the same order.
#include "editor/UndoSnapshot.h"

#include <memory>
#include <new>

#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/OleObjectList.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELTextStreamList.h"
#include "editor/UndoPageSource.h"
#include "render/GraphFileList.h"
#include "render/ImageData.h"
#include "render/ImageList.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"
#include "text/UndoData.h"
#include "text/UndoList.h"

using undo_family::Family;

namespace {

// WriteText stores one of these two kinds as the first value of a text record and RestoreText
// chooses the reader by it. WriteConversion compares the caret's kind with the same numbers, so
// writer, reader and caller must agree on them.
constexpr int kFieldText = 2400;
constexpr int kCellText = 2401;

// Gives a null pointer instead of an exception when memory runs out, so callers can test the
// result and report failure. The unique_ptr also frees a half-filled copy on an early return.
template <class T>
std::unique_ptr<T> Nothrow() {
  return std::unique_ptr<T>(new (std::nothrow) T);
}

}  // namespace

// Rows are found by family, not by position, so their order is free, but a family without a row
// can be neither written nor restored. kElementChanged and kElementDeleted share WriteElement
// because both keep the same three values; only the way back differs.
const UndoSnapshot::Row UndoSnapshot::kRows[] = {
    {Family::kNone, &UndoSnapshot::WriteNothing, &UndoSnapshot::RestoreNothing},
    {Family::kFieldList, &UndoSnapshot::WriteFieldList, &UndoSnapshot::RestoreFieldList},
    {Family::kElementAdded, &UndoSnapshot::WriteElementAdded, &UndoSnapshot::RestoreElementAdded},
    {Family::kElementChanged, &UndoSnapshot::WriteElement, &UndoSnapshot::RestoreElementChanged},
    {Family::kPieceOrElement, &UndoSnapshot::WritePieceOrElement,
     &UndoSnapshot::RestorePieceOrElement},
    {Family::kElementDeleted, &UndoSnapshot::WriteElement, &UndoSnapshot::RestoreElementDeleted},
    {Family::kPageTables, &UndoSnapshot::WritePageTables, &UndoSnapshot::RestorePageTables},
    {Family::kText, &UndoSnapshot::WriteText, &UndoSnapshot::RestoreText},
    {Family::kConversion, &UndoSnapshot::WriteConversion, &UndoSnapshot::RestoreConversion},
    {Family::kWholeDocument, &UndoSnapshot::WriteWholeDocument,
     &UndoSnapshot::RestoreWholeDocument},
    {Family::kPageContent, &UndoSnapshot::WritePageContent, &UndoSnapshot::RestorePageContent},
    {Family::kPageMove, &UndoSnapshot::WritePageMove, &UndoSnapshot::RestorePageMove},
};

// The initializer reads the parameter, which hides the member of the same name. The font table is
// fetched once here and used for all later copies and layouts, so it must outlive this object.
UndoSnapshot::UndoSnapshot(UndoPageSource& pages) : pages(pages), fonts(pages.Fonts()) {}

const UndoSnapshot::Row* UndoSnapshot::RowOf(Family family) {
  for (const Row& row : kRows)
    if (row.family == family) return &row;
  return nullptr;
}

// A false result can leave the open record half filled: several writers add their integers before
// the copy that may fail. Such a record must not be kept.
bool UndoSnapshot::Write(const Source& source, UndoList& list) {
  const Row* row = RowOf(undo_family::FamilyOf(source.command));
  return row != nullptr && (this->*row->write)(source, list);
}

// Clearing the flag and rewinding first make each attempt independent, so a record that failed for
// lack of memory can be read again from its first value. The page handed to the restorer is the
// record's parameter.
bool UndoSnapshot::Restore(UndoData& record) {
  unusable = false;
  record.Rewind();
  const Row* row = RowOf(undo_family::FamilyOf(record.GetAction()));
  if (row == nullptr) return Unusable();
  return (this->*row->restore)(record, static_cast<int>(record.GetParam()));
}

// Takes ownership in every case, which is why callers pass a released pointer or a fresh copy
// without checking it for null. After the call the caller must not touch or delete the object,
// whatever the result.
bool UndoSnapshot::Add(UndoList& list, Object* object) {
  if (object == nullptr) return false;
  if (list.AddObject(object)) return true;
  delete object;
  return false;
}

// A kind outside the five gives null, which callers treat like a page without content.
LinkList* UndoSnapshot::ListOf(DocData& page, int kind) {
  switch (kind) {
    case undo_family::kTables:
      return &page.GetTables();
    case undo_family::kFigures:
      return &page.GetGraphData().GetList();
    case undo_family::kImages:
      return &page.GetPictureLayer();
    case undo_family::kGraphFiles:
      return &page.GetGraphFiles();
    case undo_family::kOleObjects:
      return &page.GetOleObjects();
    default:
      return nullptr;
  }
}

// The casts go by `kind` alone, so it must name the element's real class. The restorers keep to
// this by taking kind and copy from the same record. Null also comes back for an unknown kind.
Object* UndoSnapshot::CopyElement(int kind, Object& element) {
  switch (kind) {
    case undo_family::kTables: {
      std::unique_ptr<Table> copy(Table::Create(0, 0, 0, 0, 0, 0, 0));
      if (copy == nullptr || !copy->CopyFrom(static_cast<Table&>(element), fonts)) return nullptr;
      return copy.release();
    }
    case undo_family::kFigures: {
      auto copy = Nothrow<GroupGraph>();
      if (copy == nullptr || !copy->CopyFrom(static_cast<GroupGraph&>(element), fonts))
        return nullptr;
      return copy.release();
    }
    case undo_family::kImages: {
      auto copy = Nothrow<ImageData>();
      if (copy == nullptr || !copy->CopyFrom(static_cast<ImageData&>(element))) return nullptr;
      return copy.release();
    }
    case undo_family::kGraphFiles: {
      auto copy = Nothrow<ZVFile>();
      if (copy == nullptr || !copy->CopyFrom(static_cast<ZVFile&>(element))) return nullptr;
      return copy.release();
    }
    case undo_family::kOleObjects: {
      auto copy = Nothrow<OleObject>();
      if (copy == nullptr || !copy->CopyFrom(static_cast<OleObject&>(element))) return nullptr;
      return copy.release();
    }
    default:
      return nullptr;
  }
}

// --- nothing ----------------------------------------------------------------------------------

bool UndoSnapshot::WriteNothing(const Source& /*source*/, UndoList& /*list*/) { return true; }

// A command without a rule cannot be taken back.
bool UndoSnapshot::RestoreNothing(UndoData& /*record*/, int /*page*/) { return Unusable(); }

// Returns false so that a restorer can flag the record and fail in one statement. A plain `return
// false` elsewhere means that the same record may succeed later.
bool UndoSnapshot::Unusable() {
  unusable = true;
  return false;
}

// --- the field list ---------------------------------------------------------------------------

bool UndoSnapshot::WriteFieldList(const Source& /*source*/, UndoList& list) {
  QELTextStreamList* fields = pages.Fields();
  if (fields == nullptr) return false;
  std::unique_ptr<QELTextStreamList> copy(new (std::nothrow)
                                              QELTextStreamList(fields->GetPaperList()));
  if (copy == nullptr || !copy->CopyFrom(*fields)) return false;
  return Add(list, copy.release());
}

bool UndoSnapshot::RestoreFieldList(UndoData& record, int /*page*/) {
  auto* recorded = static_cast<QELTextStreamList*>(record.NextObject());
  QELTextStreamList* fields = pages.Fields();
  if (recorded == nullptr || fields == nullptr) return Unusable();
  // The recorded list is copied, not moved, so the record keeps its own content. After the swap
  // the list object in the view is still the same one, and the replaced fields go away with this
  // local.
  QELTextStreamList fresh(fields->GetPaperList());
  if (!fresh.CopyFrom(*recorded)) return false;
  fields->SwapContents(fresh);
  pages.FieldsPutBack();
  return true;
}

// --- an added element -------------------------------------------------------------------------

// The list's length before the add tells whether the add happened at all.
bool UndoSnapshot::WriteElementAdded(const Source& source, UndoList& list) {
  // A missing page or list counts as length 0 and does not fail, because the command may be about
  // to create the page. When its first element arrives, the length becomes 1, which is more than
  // 0, and the restore removes that element.
  const int kind = undo_family::AddedListKind(source.command, source.kind);
  DocData* page = pages.Page(source.page);
  LinkList* elements = page != nullptr ? ListOf(*page, kind) : nullptr;
  list.AddInt(kind);
  list.AddInt(elements != nullptr ? elements->GetCount() : 0);
  return true;
}

bool UndoSnapshot::RestoreElementAdded(UndoData& record, int page) {
  const int kind = record.NextInt();
  const int lengthBefore = record.NextInt();
  DocData* content = pages.Page(page);
  LinkList* elements = content != nullptr ? ListOf(*content, kind) : nullptr;
  // With 3 recorded and 4 found, the last element is deleted; with 3 found, the add never took
  // place and the restore still succeeds. At most one element goes, so this relies on the add
  // having put it at the end.
  if (elements != nullptr && elements->GetCount() > lengthBefore)
    elements->Delete(elements->Last());
  return true;
}

// --- a changed or deleted element ----------------------------------------------------------------

bool UndoSnapshot::WriteElement(const Source& source, UndoList& list) {
  DocData* page = pages.Page(source.page);
  LinkList* elements = page != nullptr ? ListOf(*page, source.kind) : nullptr;
  // The index is settled before anything is written here and before the element is dereferenced.
  // An element that is not in the page's list of that kind therefore ends the write.
  const int index = elements != nullptr ? elements->IndexOf(source.element) : -1;
  if (index < 0) return false;
  list.AddInt(source.kind);
  list.AddInt(index);
  return Add(list, CopyElement(source.kind, *source.element));
}

bool UndoSnapshot::RestoreElementChanged(UndoData& record, int page) {
  const int kind = record.NextInt();
  const int index = record.NextInt();
  Object* recorded = record.NextObject();
  DocData* content = pages.Page(page);
  LinkList* elements = content != nullptr ? ListOf(*content, kind) : nullptr;
  Object* current = elements != nullptr ? elements->At(index) : nullptr;
  if (current == nullptr || recorded == nullptr) return Unusable();  // not the page recorded
  // The copy goes in behind the current element, which is deleted only afterwards, so a failed
  // insertion leaves the old one in place. Restoring B in A, B, C gives A, B, B', C and then A,
  // B', C, with the index kept.
  std::unique_ptr<Object> fresh(CopyElement(kind, *recorded));
  if (fresh == nullptr || !elements->InsertAfter(current, fresh.get())) return false;
  // The pointer gives up ownership only once the list has accepted the element; before that, a
  // failure frees the copy.
  fresh.release();
  elements->Delete(current);
  return true;
}

bool UndoSnapshot::RestoreElementDeleted(UndoData& record, int page) {
  const int kind = record.NextInt();
  const int index = record.NextInt();
  Object* recorded = record.NextObject();
  // The kind is checked before PageOrAdd, so that a bad record does not create a page and is
  // reported as unusable, not as a failure worth retrying.
  if (recorded == nullptr || kind < 0 || kind >= undo_family::kListKinds) return Unusable();
  DocData* content = pages.PageOrAdd(page);
  LinkList* elements = content != nullptr ? ListOf(*content, kind) : nullptr;
  if (elements == nullptr) return false;
  std::unique_ptr<Object> fresh(CopyElement(kind, *recorded));
  if (fresh == nullptr) return false;
  // Back to its index: after the element before it, first for index 0.
  const int before = index < elements->GetCount() ? index : elements->GetCount();
  // For index 2 in a list of 5, `before` is 2 and the copy follows the element at 1. If only 2
  // elements are left, index 4 is cut to 2 and the copy goes to the end.
  Object* after = before > 0 ? elements->At(before - 1) : nullptr;
  if (!elements->InsertAfter(after, fresh.get())) return false;
  fresh.release();
  return true;
}

// The flag comes first in the record because RestorePieceOrElement must know which restorer to
// call before it reads the rest.
bool UndoSnapshot::WritePieceOrElement(const Source& source, UndoList& list) {
  list.AddInt(source.flag);
  return WriteElement(source, list);
}

// Reading the flag moves the record on to the kind, which is where both element restorers expect
// to start. A nonzero flag means the element is gone and must be inserted; zero means it is still
// there and is replaced.
bool UndoSnapshot::RestorePieceOrElement(UndoData& record, int page) {
  return record.NextInt() != 0 ? RestoreElementDeleted(record, page)
                               : RestoreElementChanged(record, page);
}

// --- the page's tables ---------------------------------------------------------------------------

bool UndoSnapshot::WritePageTables(const Source& source, UndoList& list) {
  // A page without content is recorded as an empty list, so restoring it leaves the page with no
  // tables.
  auto copy = Nothrow<TableList>();
  if (copy == nullptr) return false;
  DocData* page = pages.Page(source.page);
  // Laid out when restored: the kept copy's layout would never be looked at.
  if (page != nullptr && !copy->CopyUnlaidFrom(page->GetTables())) return false;
  return Add(list, copy.release());
}

bool UndoSnapshot::RestorePageTables(UndoData& record, int page) {
  auto* recorded = static_cast<TableList*>(record.NextObject());
  if (recorded == nullptr) return Unusable();
  DocData* content = pages.PageOrAdd(page);
  if (content == nullptr) return false;
  // The record holds tables without layout, so this copy is made with the fonts. It is complete
  // before the swap, and a failure leaves the page's tables as they were.
  TableList fresh;
  if (!fresh.CopyFrom(*recorded, fonts)) return false;
  content->GetTables().SwapContents(fresh);
  return true;
}

// --- the text at the caret
// -------------------------------------------------------------------------

bool UndoSnapshot::WriteText(const Source& source, UndoList& list) {
  // For any other kind the record holds just this number and the write still succeeds. RestoreText
  // then reports such a record as unusable.
  list.AddInt(source.kind);
  if (source.kind == kFieldText) return WriteField(source, list);
  if (source.kind == kCellText) return WriteCell(source, list);
  return true;
}

bool UndoSnapshot::RestoreText(UndoData& record, int page) {
  const int kind = record.NextInt();
  if (kind == kFieldText) return RestoreField(record);
  if (kind == kCellText) return RestoreCell(record, page);
  return Unusable();
}

bool UndoSnapshot::WriteField(const Source& source, UndoList& list) {
  // The cast goes down by way of BaseTextStream, the type from which WriteConversion makes the
  // Object pointer. The element must really be a field stream, since nothing checks it here.
  auto* field = static_cast<LinkTextStream*>(static_cast<BaseTextStream*>(source.element));
  QELTextStreamList* fields = pages.Fields();
  if (field == nullptr || fields == nullptr) return false;
  // The name is kept beside the copy because the restore finds the field by name; a pointer could
  // be stale by then, as every field restore replaces the stream object.
  list.AddString(field->GetName());
  std::unique_ptr<LinkTextStream> copy(fields->NewStream(field->GetName(), fields->GetPaperList()));
  if (copy == nullptr || !copy->CopyFrom(*field)) return false;
  return Add(list, copy.release());
}

// The field is replaced by a whole copy, put in its place in the list.
bool UndoSnapshot::RestoreField(UndoData& record) {
  const char* name = record.NextString();
  auto* recorded = static_cast<LinkTextStream*>(record.NextObject());
  QELTextStreamList* fields = pages.Fields();
  if (name == nullptr || recorded == nullptr || fields == nullptr) return Unusable();
  std::unique_ptr<LinkTextStream> fresh(fields->NewStream(name, fields->GetPaperList()));
  if (fresh == nullptr || !fresh->CopyFrom(*recorded)) return false;
  // The old field is looked up before the new one is inserted, since afterwards two fields would
  // carry the same name. If the field has disappeared meanwhile, the copy is appended at the end
  // of the list.
  LinkTextStream* current = fields->Find(name);
  const bool placed =
      current != nullptr ? fields->InsertAfter(current, fresh.get()) : fields->Append(fresh.get());
  if (!placed) return false;
  LinkTextStream* field = fresh.release();
  // The old stream is deleted only once its successor is in the list, and the layout runs last,
  // when just the restored field is left. Pointers to the old stream are invalid from here on.
  if (current != nullptr) fields->Delete(current);
  field->LayoutAll(fonts);
  return true;
}

// The copy keeps no pointers into the table; the rulings are kept as their indexes.
bool UndoSnapshot::WriteCell(const Source& source, UndoList& list) {
  auto* cell = static_cast<TableFrame*>(source.element);
  DocData* page = pages.Page(source.page);
  Table* table = cell != nullptr ? cell->GetTable() : nullptr;
  // The table is recorded by its place in the page's list, and a cell whose table is not on this
  // page is refused before anything is written.
  const int tableIndex =
      page != nullptr && table != nullptr ? page->GetTables().IndexOf(table) : -1;
  if (tableIndex < 0) return false;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  cell->GetBoundLines(left, top, right, bottom);
  list.AddInt(tableIndex);
  // The copy is built without a table or rulings, so it stays valid when the live table changes or
  // goes. RestoreCell supplies them again from the indexes.
  std::unique_ptr<TableFrame> copy(new (std::nothrow)
                                       TableFrame(nullptr, nullptr, nullptr, nullptr, nullptr));
  if (copy == nullptr || !copy->CopyFrom(*cell) || !Add(list, copy.release())) return false;
  // Left and right count in the list of vertical lines, top and bottom in that of horizontal ones.
  // A cell bounded by the first and second line of each list gives 0, 0, 1, 1. RestoreCell reads
  // them in this order: left, top, right, bottom.
  list.AddInt(table->GetVLines().IndexOf(static_cast<Object*>(left)));
  list.AddInt(table->GetHLines().IndexOf(static_cast<Object*>(top)));
  list.AddInt(table->GetVLines().IndexOf(static_cast<Object*>(right)));
  list.AddInt(table->GetHLines().IndexOf(static_cast<Object*>(bottom)));
  return true;
}

bool UndoSnapshot::RestoreCell(UndoData& record, int page) {
  const int tableIndex = record.NextInt();
  auto* recorded = static_cast<TableFrame*>(record.NextObject());
  const int leftIndex = record.NextInt();
  const int topIndex = record.NextInt();
  const int rightIndex = record.NextInt();
  const int bottomIndex = record.NextInt();
  DocData* content = pages.Page(page);
  auto* table =
      content != nullptr ? static_cast<Table*>(content->GetTables().At(tableIndex)) : nullptr;
  if (table == nullptr || recorded == nullptr) return Unusable();
  // The indexes are resolved in the table as it is now, so they fit only if its lines stand in the
  // order they had at recording. If one of the four cannot be found, the cell has no place and the
  // record is unusable.
  auto* left = static_cast<TableVLine*>(table->GetVLines().At(leftIndex));
  auto* top = static_cast<TableHLine*>(table->GetHLines().At(topIndex));
  auto* right = static_cast<TableVLine*>(table->GetVLines().At(rightIndex));
  auto* bottom = static_cast<TableHLine*>(table->GetHLines().At(bottomIndex));
  if (left == nullptr || top == nullptr || right == nullptr || bottom == nullptr) return Unusable();
  std::unique_ptr<TableFrame> fresh(new (std::nothrow) TableFrame(table, left, top, right, bottom));
  if (fresh == nullptr || !fresh->CopyFrom(*recorded)) return false;
  // The cell to replace is the one with the same four bounding lines. The search must come before
  // the insertion, or it could find the new cell itself.
  TableFrame* current = table->FindCellByLines(fresh.get());
  LinkList& cells = table->GetCells();
  const bool placed =
      current != nullptr ? cells.InsertAfter(current, fresh.get()) : cells.Append(fresh.get());
  if (!placed) return false;
  TableFrame* cell = fresh.release();
  // The old cell leaves through the table, not through the cell list, and only after the new one
  // is placed. The layout follows, when the table no longer holds both.
  if (current != nullptr) table->RemoveCell(current);
  cell->Layout(fonts, false);
  return true;
}

// --- conversions -------------------------------------------------------------------------------

// Inside a field or a cell only that text is kept; otherwise the whole document.
bool UndoSnapshot::WriteConversion(const Source& source, UndoList& list) {
  // Both a stream and a known kind are needed. A caret said to be in a cell but without a
  // caretCell still counts as in text, and WriteCell then refuses it; there is no fallback to the
  // whole document.
  const bool inText = source.caretStream != nullptr &&
                      (source.caretKind == kFieldText || source.caretKind == kCellText);
  list.AddInt(inText ? 0 : 1);
  if (!inText) return WriteWholeDocument(source, list);
  // WriteText reads the kind and the element, so a copy of the source gets the caret's values
  // there while the page and the rest stay the same. From here the record is laid out like a kText
  // one.
  Source text = source;
  text.kind = source.caretKind;
  text.element = source.caretKind == kFieldText ? static_cast<Object*>(source.caretStream)
                                                : static_cast<Object*>(source.caretCell);
  return WriteText(text, list);
}

// The flag, 1 for the whole document and 0 for a text, is consumed first, so the chosen restorer
// starts at its own first value.
bool UndoSnapshot::RestoreConversion(UndoData& record, int page) {
  return record.NextInt() != 0 ? RestoreWholeDocument(record, page) : RestoreText(record, page);
}

// --- the whole document
// ----------------------------------------------------------------------------

Object* UndoSnapshot::CopyWholeDocument() { return pages.CopyWhole(); }

// Leaves the unusable flag alone, so after a direct call IsUnusable still speaks of the last
// Restore.
bool UndoSnapshot::PutWholeDocument(Object& snapshot) { return pages.PutWhole(snapshot); }

bool UndoSnapshot::WriteWholeDocument(const Source& /*source*/, UndoList& list) {
  return Add(list, CopyWholeDocument());
}

bool UndoSnapshot::RestoreWholeDocument(UndoData& record, int /*page*/) {
  Object* recorded = record.NextObject();
  if (recorded == nullptr) return Unusable();
  return PutWholeDocument(*recorded);
}

// --- page content
// ------------------------------------------------------------------------------------

DocData* UndoSnapshot::CopyPage(int page) {
  // Null means that a copy could not be made, never that the page is empty: a page without content
  // gives an empty DocData, and restoring that empties the page again.
  std::unique_ptr<DocData> copy(new (std::nothrow) DocData(page));
  if (copy == nullptr) return nullptr;
  DocData* content = pages.Page(page);
  if (content != nullptr && !copy->CopyFrom(*content, fonts)) return nullptr;
  // Set again after CopyFrom, so the copy bears this number whatever the copying did to it.
  copy->SetPage(page);
  return copy.release();
}

// The count may be at most 2, the size of the local array. All copies are finished before
// ReplacePages is called, so a failure on the second page leaves the first untouched. Contents
// that ReplacePages does not take are freed on return.
bool UndoSnapshot::PutPages(const int* numbers, DocData* const* contents, int count) {
  constexpr int kMost = 2;
  std::unique_ptr<DocData> fresh[kMost];
  for (int i = 0; i < count; ++i) {
    if (contents[i] == nullptr) return Unusable();
    fresh[i].reset(new (std::nothrow) DocData(numbers[i]));
    if (fresh[i] == nullptr || !fresh[i]->CopyFrom(*contents[i], fonts)) return false;
    fresh[i]->SetPage(numbers[i]);
  }
  return pages.ReplacePages(numbers, fresh, count);
}

bool UndoSnapshot::WritePageContent(const Source& source, UndoList& list) {
  return Add(list, CopyPage(source.page));
}

bool UndoSnapshot::RestorePageContent(UndoData& record, int page) {
  // A missing copy needs no check here, because PutPages reports a null content as unusable.
  DocData* const recorded[] = {static_cast<DocData*>(record.NextObject())};
  return PutPages(&page, recorded, 1);
}

// For a move, `kind` carries the target page. Moving from page 3 to page 5 writes 3, the copy of
// page 3, 5, the copy of page 5. Both copies must be taken before the move, since it changes both
// pages.
bool UndoSnapshot::WritePageMove(const Source& source, UndoList& list) {
  list.AddInt(source.page);
  if (!Add(list, CopyPage(source.page))) return false;
  list.AddInt(source.kind);
  return Add(list, CopyPage(source.kind));
}

bool UndoSnapshot::RestorePageMove(UndoData& record, int /*page*/) {
  // This local array hides the member `pages`; the view's pages are reached through PutPages.
  int pages[2] = {};
  DocData* recorded[2] = {};
  for (int i = 0; i < 2; ++i) {
    pages[i] = record.NextInt();
    recorded[i] = static_cast<DocData*>(record.NextObject());
  }
  // A move onto its own page holds that page twice: the first copy is the one from before.
  return PutPages(pages, recorded, pages[0] == pages[1] ? 1 : 2);
}
