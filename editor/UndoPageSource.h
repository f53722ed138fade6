// What the undo records of a view are taken from and put back into: the page contents the
// view edits, the snapshot of everything a whole-content record keeps, and the fields of a
// view that has them. The document view hands over its pages and fields; the form view its
// one page.
#pragma once

#include <memory>

class DocData;
class FontData;
class Object;
class QELTextStreamList;

class UndoPageSource {
 public:
  virtual ~UndoPageSource() = default;

  /// The font table the copies lay out with.
  virtual FontData* Fonts() const = 0;
  /// The content of the page; null when it has none.
  virtual DocData* Page(int page) = 0;
  /// The content of the page, made for a page without one; null when it cannot be had.
  virtual DocData* PageOrAdd(int page) = 0;
  /// The fresh contents take the places of the pages of those numbers, all or none, and are
  /// laid out there; the source keeps what it placed. False, with nothing changed and the
  /// contents still the caller's, when a place could not be had.
  virtual bool ReplacePages(const int* pages, std::unique_ptr<DocData>* fresh, int count) = 0;
  /// A new copy of everything a whole-content record keeps; null when out of memory.
  virtual Object* CopyWhole() = 0;
  /// Everything becomes a copy of such a snapshot; false, with nothing changed, when the
  /// copy cannot be made.
  virtual bool PutWhole(Object& snapshot) = 0;

  /// The fields of the set being edited; null for a view without fields.
  virtual QELTextStreamList* Fields() { return nullptr; }
  /// After the whole field list was put back: the fields laid out on their papers again.
  virtual void FieldsPutBack() {}
};
