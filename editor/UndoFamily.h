// The families of undo records: which commands record what before they change the document
// or the form. The views write a record and read it back by the family of its command, so
// both sides go by this one table.
#pragma once

namespace undo_family {

enum class Family {
  kNone,            ///< nothing after the header
  kFieldList,       ///< a copy of every field of the current set
  kElementAdded,    ///< the list kind that received the element and the list's length before
  kElementChanged,  ///< list kind, element index, a copy of the element
  kPieceOrElement,  ///< a flag (1 the whole element goes), then as kElementChanged
  kElementDeleted,  ///< list kind, the deleted element's index, a copy of the element
  kPageTables,      ///< a copy of the page's table list
  kText,            ///< the kind of text, then the field or the cell
  kConversion,      ///< a flag (1 without a text), then as kWholeDocument or kText
  kWholeDocument,   ///< everything the view's whole snapshot keeps: the document's field
                    ///< streams and every page's content, or the form's content
  kPageContent,     ///< a copy of the page's content
  kPageMove,        ///< source page and its content, target page and its content
};

/// The page content lists by kind, in the order the hit tests rank them.
enum ListKind : int { kTables = 0, kFigures = 1, kImages = 2, kGraphFiles = 3, kOleObjects = 4 };
constexpr int kListKinds = 5;

Family FamilyOf(unsigned command);

/// The list a command of the kElementAdded family adds to; `given` is the kind the command
/// passed, taken by the commands whose list varies.
int AddedListKind(unsigned command, int given);

}  // namespace undo_family
