// The content of a view's undo records: what each family of commands writes before it
// changes the page content, and how the record puts it back. Writing and
// putting back of a family stand side by side in one table, so they read the values in the
// order they were written.
//
// Putting back builds the restored content aside first and swaps it in only when it is
// complete: a restore that fails changes nothing, and its record stays good for another try.
#pragma once

#include "editor/UndoFamily.h"

class BaseTextStream;
class DocData;
class FontData;
class LinkList;
class Object;
class TableFrame;
class UndoPageSource;
class UndoData;
class UndoList;

class UndoSnapshot {
 public:
  /// What a command records: its arguments and the caret's text at that moment.
  struct Source {
    unsigned command = 0;
    int kind = 0;  ///< element kind, text kind (1501) or the target page (1860)
    int flag = 0;
    Object* element = nullptr;  ///< the element, the field stream or the cell
    int page = 0;
    BaseTextStream* caretStream = nullptr;
    int caretKind = 0;
    TableFrame* caretCell = nullptr;
  };

  /// Over the pages (and fields) of the view that records.
  explicit UndoSnapshot(UndoPageSource& pages);

  /// The command's values into the record just opened on the list; false when a copy could
  /// not be made (the caller cancels the record).
  bool Write(const Source& source, UndoList& list);
  /// Puts back what the record (read from its first value) describes; false, with the
  /// content unchanged, when that failed or the command has nothing to put back.
  bool Restore(UndoData& record);
  /// After a failed Restore: the record can never work (its command has no rule, or what
  /// it names is no longer there), as opposed to a lack of memory that may pass.
  bool IsUnusable() const { return unusable; }
  /// Everything a whole-content record keeps becomes a copy of the snapshot's; false, with
  /// nothing changed, when the copies cannot be made.
  bool PutWholeDocument(Object& snapshot);
  /// A new copy of everything a whole-content record keeps; null when out of memory.
  Object* CopyWholeDocument();

  /// The page content list of a kind (tables, figures, images, graph files, OLE objects).
  static LinkList* ListOf(DocData& page, int kind);

 private:
  using Writer = bool (UndoSnapshot::*)(const Source&, UndoList&);
  using Restorer = bool (UndoSnapshot::*)(UndoData&, int page);
  struct Row {
    undo_family::Family family;
    Writer write;
    Restorer restore;
  };
  static const Row kRows[];
  static const Row* RowOf(undo_family::Family family);

  // Each family: its writer beside its restorer.
  bool WriteNothing(const Source& source, UndoList& list);
  bool RestoreNothing(UndoData& record, int page);
  bool WriteFieldList(const Source& source, UndoList& list);
  bool RestoreFieldList(UndoData& record, int page);
  bool WriteElementAdded(const Source& source, UndoList& list);
  bool RestoreElementAdded(UndoData& record, int page);
  bool WriteElement(const Source& source, UndoList& list);
  bool RestoreElementChanged(UndoData& record, int page);
  bool RestoreElementDeleted(UndoData& record, int page);
  bool WritePieceOrElement(const Source& source, UndoList& list);
  bool RestorePieceOrElement(UndoData& record, int page);
  bool WritePageTables(const Source& source, UndoList& list);
  bool RestorePageTables(UndoData& record, int page);
  bool WriteText(const Source& source, UndoList& list);
  bool RestoreText(UndoData& record, int page);
  bool WriteConversion(const Source& source, UndoList& list);
  bool RestoreConversion(UndoData& record, int page);
  bool WriteWholeDocument(const Source& source, UndoList& list);
  bool RestoreWholeDocument(UndoData& record, int page);
  bool WritePageContent(const Source& source, UndoList& list);
  bool RestorePageContent(UndoData& record, int page);
  bool WritePageMove(const Source& source, UndoList& list);
  bool RestorePageMove(UndoData& record, int page);

  // The two kinds of text.
  bool WriteField(const Source& source, UndoList& list);
  bool RestoreField(UndoData& record);
  bool WriteCell(const Source& source, UndoList& list);
  bool RestoreCell(UndoData& record, int page);

  /// Notes that the record can never be put back; false.
  bool Unusable();
  /// Hands the object to the open record; false (the object deleted) when it is null or no
  /// record takes it.
  static bool Add(UndoList& list, Object* object);
  /// A copy of an element through its own class's copy; null when out of memory.
  Object* CopyElement(int kind, Object& element);
  /// A copy of the page's content; an empty page of that number for a page without any.
  DocData* CopyPage(int page);
  /// The pages become copies of the recorded contents, all or none.
  bool PutPages(const int* numbers, DocData* const* contents, int count);

  UndoPageSource& pages;
  FontData* fonts;
  bool unusable = false;
};
