// The selection of the mouse tools as tables: which ruling, table line and object the steps
// after a press take from what the press selected, and clearing it as a whole.
#include "editor/ViewSelection.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "editor/UndoFamily.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"

namespace {

/// One element of every kind, for selections to point at.
struct Elements {
  // The selections hold plain pointers into this struct and own nothing. Each test declares its
  // Elements before the selection, so the elements are destroyed after it.
  std::unique_ptr<Table> table{Table::Create(0, 0, 1000, 1000, 1, 0, 0)};
  TableHLine hLine{nullptr, 100};
  TableVLine vLine{nullptr, 200};
  TableDLine dLine{nullptr};
  GroupGraph group;
  ImageData image;
  ZVFile graphFile;
  OleObject oleObject;
};

// Ruling() looks at the horizontal line, then the vertical one, and ignores a diagonal.
// TableLine() uses the same order but falls back to the diagonal last, so the two differ only when
// a diagonal is selected alone.
TEST(ViewSelectionTest, TheRulingAndTheTableLineTakeHorizontalFirst) {
  Elements e;
  struct Case {
    const char* name;
    bool h, v, d;
    BaseTableHVLine* ruling;
    BaseTableLine* line;
  };
  const Case cases[] = {
      {"nothing", false, false, false, nullptr, nullptr},
      {"horizontal", true, false, false, &e.hLine, &e.hLine},
      {"vertical", false, true, false, &e.vLine, &e.vLine},
      {"a crossing is its horizontal ruling", true, true, false, &e.hLine, &e.hLine},
      {"a diagonal is no ruling", false, false, true, nullptr, &e.dLine},
      {"a straight ruling before the diagonal", false, true, true, &e.vLine, &e.vLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new selection for each row keeps a pointer set by an earlier row from deciding a later
    // one.
    ViewSelection s;
    s.hLine = c.h ? &e.hLine : nullptr;
    s.vLine = c.v ? &e.vLine : nullptr;
    s.dLine = c.d ? &e.dLine : nullptr;
    EXPECT_EQ(s.Ruling(), c.ruling);
    EXPECT_EQ(s.TableLine(), c.line);
  }
}

// ObjectKind() and AnyObject() must settle on the same element, since the kind tells which type
// stands behind the Object pointer. With several set, the table comes first, and an OLE object
// goes before an image and an image before a graphic file. The figure is checked alone and beneath
// a table. With nothing selected the kind is -1 and the pointer null.
TEST(ViewSelectionTest, TheObjectGoesByTheRankOfItsKind) {
  Elements e;
  struct Case {
    const char* name;
    bool table, group, ole, image, graphFile;
    int kind;
    Object* object;
  };
  const Case cases[] = {
      {"nothing", false, false, false, false, false, -1, nullptr},
      {"a table", true, false, false, false, false, undo_family::kTables, e.table.get()},
      {"a figure", false, true, false, false, false, undo_family::kFigures, &e.group},
      {"an OLE object", false, false, true, false, false, undo_family::kOleObjects, &e.oleObject},
      {"an image", false, false, false, true, false, undo_family::kImages, &e.image},
      {"a graphic file", false, false, false, false, true, undo_family::kGraphFiles, &e.graphFile},
      {"a table outranks all", true, true, true, true, true, undo_family::kTables, e.table.get()},
      {"an OLE object outranks an image", false, false, true, true, true, undo_family::kOleObjects,
       &e.oleObject},
      {"an image outranks a graphic file", false, false, false, true, true, undo_family::kImages,
       &e.image},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewSelection s;
    s.table = c.table ? e.table.get() : nullptr;
    s.group = c.group ? &e.group : nullptr;
    s.oleObject = c.ole ? &e.oleObject : nullptr;
    s.image = c.image ? &e.image : nullptr;
    s.graphFile = c.graphFile ? &e.graphFile : nullptr;
    EXPECT_EQ(s.ObjectKind(), c.kind);
    EXPECT_EQ(s.AnyObject(), c.object);
  }
}

TEST(ViewSelectionTest, ClearForgetsEveryElementAndTheHandle) {
  Elements e;
  ViewSelection s;
  s.table = e.table.get();
  s.hLine = &e.hLine;
  s.vLine = &e.vLine;
  s.dLine = &e.dLine;
  s.group = &e.group;
  s.handle = 3;
  s.image = &e.image;
  s.graphFile = &e.graphFile;
  s.oleObject = &e.oleObject;
  // Without this the comparison after Clear() could pass on a selection that was empty all along.
  // One differing member satisfies it, so a new member has to be set above as well for its
  // clearing to be checked.
  ASSERT_NE(s, ViewSelection{});
  s.Clear();
  EXPECT_EQ(s, ViewSelection{});
  // The queries must agree with the cleared members: no kind and no line remain.
  EXPECT_EQ(s.ObjectKind(), -1);
  EXPECT_EQ(s.TableLine(), nullptr);
}

}  // namespace
