// The form's table modes, ruling alignment, layout copy and context menus driven by real
// presses, drags and right clicks; both buttons cancel a drag, leaving the screen as it was,
// and end a pick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/BaseTableHVLine.h"
#include "content/GraphData.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "dialogs/ui/AveragePart.h"
#include "editor/ui/tests/PageMouse.h"
#include "editor/ui/tests/ViewGolden.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/Clock.h"
#include "platform/draw/RasterDevice.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/FrameText.h"

namespace formeditor_test {
namespace {

class QrnEditViewMouseTest : public FormViewTest, public editor_test::PageMouse {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    dialogtest::RegisterDialog(AveragePart::IDD_AVERAGE_PART);
    OpenForm(UntitledRequest());
    TakeShownPoint();
  }
  void TearDown() override {
    platform::SetPopupMenuHook({});
    FormViewTest::TearDown();
  }
  PrintWindow& MouseTarget() override { return *form; }

  TableList& Tables() { return form->GetForm().GetTables(); }
  /// A grid of 200-unit cells at (px, py), shown.
  Table* PutGrid(int columns, int rows, int dx = 0, int dy = 0) {
    Table* table = PutGridInto(Tables(), px + dx, py + dy, columns, rows);
    form->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
    return table;
  }
  /// The cell of the tables at the page point; null when none is there.
  TableFrame* CellAt(int x, int y) {
    CellHit hit;
    return Tables().FindCellAt(x, y, hit) ? hit.cell : nullptr;
  }
  /// The view's backing store once what is invalid is painted; the rulers' marks follow the
  /// pointer and are left out.
  std::unique_ptr<platform::RasterDevice> Screen() {
    platform::PumpMessages();
    form->UpdateWindow();
    return editor_test::StorePicture(*form);
  }
  /// The items of the next pop-up menu, chosen nothing.
  std::vector<unsigned> MenuAt(int x, int y) {
    std::vector<unsigned> ids;
    platform::SetPopupMenuHook([&ids](const platform::TMenu& menu, platform::Point) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        ids.push_back(static_cast<unsigned>(menu.GetMenuItemID(i)));
      return 0u;
    });
    RightClick(x, y);
    return ids;
  }
};

// Each case starts from a 2 x 2 grid of 200-unit cells at (px, py); offsets are from there.
TEST_F(QrnEditViewMouseTest, TheTableToolsChangeTheFormOnlyWhereTheyMayAct) {
  struct Case {
    const char* what;
    int mode;
    int x0, y0, x1, y1;
    int tables, hLines, vLines, dLines;  // after the drag; rulings of the grid
    bool tracked;                        // the press started a drag
    bool changes;
  };
  // The grid has 3 horizontal and 3 vertical rulings before a change.
  const Case cases[] = {
      {"a zero-size table", 1201, 500, 0, 500, 0, 1, 3, 3, 0, true, false},
      {"a diagonal onto a shared ruling", 1216, 0, 0, 200, 5, 1, 3, 3, 0, true, false},
      {"a ruling back to its start", 1211, 40, 100, 10, 100, 1, 3, 3, 0, true, false},
      {"a stretch pressed on a border", 1224, 100, 2, 300, 2, 1, 3, 3, 0, false, false},
      {"a cut pressed on a border", 1225, 100, 2, 120, 2, 1, 3, 3, 0, false, false},
      {"a table drawn", 1201, 500, 0, 700, 300, 2, 3, 3, 0, true, true},
      {"a diagonal across a cell", 1216, 0, 0, 200, 200, 1, 3, 3, 1, true, true},
      {"a ruling across a cell", 1211, 40, 100, 180, 100, 1, 4, 3, 0, true, true},
      {"a ruling stretched onto its own end", 1224, 10, 200, 190, 200, 1, 3, 3, 0, true, true},
  };
  bool changedSoFar = false;
  for (const Case& c : cases) {
    Tables().DeleteAll();
    Table* grid = PutGrid(2, 2);
    form->SetMode(c.mode);
    Press(px + c.x0, py + c.y0);
    EXPECT_EQ(form->GetActivePuller() != nullptr, c.tracked) << c.what;
    Move(px + c.x1, py + c.y1);
    Release(px + c.x1, py + c.y1);
    EXPECT_EQ(Tables().GetCount(), c.tables) << c.what;
    EXPECT_EQ(grid->GetHLines().GetCount(), c.hLines) << c.what;
    EXPECT_EQ(grid->GetVLines().GetCount(), c.vLines) << c.what;
    EXPECT_EQ(grid->GetDLines().GetCount(), c.dLines) << c.what;
    if (c.mode == 1224 && c.changes) {
      EXPECT_EQ(HLineAt(grid, px + 100, py + 200), nullptr) << "the stretched piece went";
    }
    // The cases that change nothing come first: until the first change the form stays
    // unmodified.
    changedSoFar = changedSoFar || c.changes;
    EXPECT_EQ(form->IsModified(), changedSoFar) << c.what;
  }
}

// The document view's rule holds here: the crossing diagonal, which hits rulings, takes the
// caret out of a cell's text at its press; a new table's frame and a cell's own diagonal
// leave it there.
TEST_F(QrnEditViewMouseTest, TheToolsThatHitRulingsEndACellsTextEditing) {
  struct Case {
    int mode;
    int x0, y0, x1, y1;
    bool stays;
  };
  const Case cases[] = {
      {1201, 50, 450, 250, 600, true},
      {1216, 210, 210, 390, 390, false},
      {1217, 300, 300, 300, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    form->CmEndTextEditing();
    Tables().DeleteAll();
    PutGrid(2, 2);
    form->SendMessage(platform::WM_COMMAND, QrnEditView::kTextEditing);
    Click(px + 100, py + 100);
    ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
    form->SendMessage(platform::WM_COMMAND, static_cast<unsigned>(c.mode));
    DragFromTo(px + c.x0, py + c.y0, px + c.x1, py + c.y1);
    EXPECT_EQ(form->GetCaretStream() != nullptr, c.stays);
    EXPECT_EQ((form->GetViewFlags() & PrintWindow::kCursorBoxOn) != 0, c.stays);
  }
}

// The form holds a divided box flashed for half a second before it asks for the parts.
TEST_F(QrnEditViewMouseTest, ADividedBoxIsFlashedForHalfASecond) {
  Table* table = PutGrid(1, 1);
  ExpectDialog(AveragePart::IDD_AVERAGE_PART, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(AveragePart::IDC_ACROSS, "2");
    dialog.SetDlgItemText(AveragePart::IDC_DOWN, "3");
    dialogtest::Click(dialog, platform::IDOK);
  });
  form->SetMode(1210);
  const std::uint32_t before = platform::TickCount();
  DragFromTo(px + 10, py + 10, px + 190, py + 190);
  EXPECT_GE(platform::TickCount() - before, 500u);
  EXPECT_EQ(table->GetHLines().GetCount(), 3);
  EXPECT_EQ(table->GetVLines().GetCount(), 4);
  EXPECT_TRUE(form->IsModified());
}

// Rulings picked after the first one, across like it, move to its position; a ruling of the
// other direction and the first one again are not numbered. Both buttons end a pick unused.
TEST_F(QrnEditViewMouseTest, RulingAlignmentMovesThePickedRulingsToTheFirst) {
  Table* left = PutGrid(1, 1);
  Table* right = PutGrid(1, 1, 400, 60);
  form->SetMode(1220);
  Click(px + 100, py);        // left's top: the first, number 1
  Click(px + 200, py + 100);  // a vertical ruling: ignored
  Click(px + 100, py);        // the first again: ignored
  Click(px + 500, py + 60);   // right's top
  ASSERT_TRUE(form->IsLinePickActive());
  CancelWithBothButtons(px, py);
  EXPECT_FALSE(form->IsLinePickActive());
  EXPECT_EQ(right->GetHLines().GetCount(), 2);
  EXPECT_EQ(static_cast<BaseTableHVLine*>(right->GetHLines().First())->GetPosition(), py + 60);

  Click(px + 100, py);
  Click(px + 500, py + 60);
  RightClick(px + 300, py + 300);
  EXPECT_FALSE(form->IsLinePickActive());
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  right->GetRect(x1, y1, x2, y2);
  EXPECT_EQ(y1, py) << "right's top now lies on left's";
  left->GetRect(x1, y1, x2, y2);
  EXPECT_EQ(y1, py);
  EXPECT_TRUE(form->IsModified());
}

// 1918: the cells picked after the first take its margins, and lose their pick numbers.
TEST_F(QrnEditViewMouseTest, ALayoutCopyGivesThePickedCellsTheFirstCellsMargins) {
  PutGrid(3, 1);
  // Named cells stay when the pick ends; empty ones go.
  for (const int x : {100, 300, 500}) ASSERT_TRUE(CellAt(px + x, py + 100)->SetName("f"));
  TableFrame* first = CellAt(px + 100, py + 100);
  first->SetMargins(30, 40, 50, 60);
  form->SetMode(1918);
  Click(px + 100, py + 100);
  Press(px + 300, py + 100);
  Move(px + 320, py + 100);  // within the cell: numbered once
  Move(px + 500, py + 100);  // dragging on numbers the next cell
  Release(px + 500, py + 100);
  ASSERT_TRUE(form->IsCellPickActive());
  RightClick(px + 300, py + 300);
  EXPECT_FALSE(form->IsCellPickActive());
  for (const int x : {300, 500}) {
    TableFrame* cell = CellAt(px + x, py + 100);
    ASSERT_NE(cell, nullptr) << x;
    int l = 0, r = 0, t = 0, b = 0;
    cell->GetMargins(l, r, t, b);
    EXPECT_EQ(std::vector<int>({l, r, t, b}), std::vector<int>({30, 40, 50, 60})) << x;
    EXPECT_EQ(cell->GetOrderNumber(), 0) << x;
  }
}

// The copies and the merge from a source cell to two cells picked after it, right to left:
// 1912 copies the text with the margins, 1914 appends the picked texts lowest number first to
// the source, 1916 copies as 1912 and also the line lying in the source. One undo restores.
TEST_F(QrnEditViewMouseTest, TheCellCopiesAndTheMergeActOnThePickedCellsAndUndoAtOnce) {
  PutGrid(3, 1);
  const char* const words[] = {"甲", "乙", "丙"};
  for (int c = 0; c < 3; ++c) {
    auto* text = new FrameText;
    ASSERT_TRUE(text->InsertText(B5(words[c]).c_str(), 0, false, text->GetDirection(), 0, 0, 0));
    CellAt(px + 200 * c + 100, py + 100)->SetText(text);
  }
  const std::vector<int> sourceMargins{30, 40, 50, 60};
  CellAt(px + 100, py + 100)->SetMargins(30, 40, 50, 60);
  form->SetMode(1302);
  DragFromTo(px + 40, py + 40, px + 160, py + 160);
  GraphData& graphics = form->GetForm().GetGraphData();
  ASSERT_EQ(graphics.GetList().GetCount(), 1);
  auto margins = [](TableFrame* cell) {
    int l = 0, r = 0, t = 0, b = 0;
    cell->GetMargins(l, r, t, b);
    return std::vector<int>{l, r, t, b};
  };
  auto texts = [&] {
    std::vector<std::string> out;
    for (const int x : {100, 300, 500}) out.push_back(CellText(CellAt(px + x, py + 100)));
    return out;
  };
  const std::vector<std::string> before = texts();
  const std::vector<int> plainMargins = margins(CellAt(px + 300, py + 100));
  const struct {
    int mode;
    std::vector<std::string> after;
    bool marginsCopied;
    int figures;
  } cases[] = {
      {1912, {B5("甲"), B5("甲"), B5("甲")}, true, 1},
      {1914, {B5("甲丙乙"), B5("乙"), B5("丙")}, false, 1},
      {1916, {B5("甲"), B5("甲"), B5("甲")}, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_TRUE(form->RouteCommand(static_cast<unsigned>(c.mode)));
    Click(px + 100, py + 100);
    Press(px + 500, py + 100);
    Move(px + 300, py + 100);
    Release(px + 300, py + 100);
    ASSERT_TRUE(form->IsCellPickActive());
    RightClick(px + 300, py + 400);
    EXPECT_FALSE(form->IsCellPickActive());
    EXPECT_EQ(texts(), c.after);
    for (const int x : {300, 500}) {
      TableFrame* cell = CellAt(px + x, py + 100);
      EXPECT_EQ(margins(cell), c.marginsCopied ? sourceMargins : plainMargins) << x;
      EXPECT_EQ(cell->GetOrderNumber(), 0) << x;
    }
    EXPECT_EQ(graphics.GetList().GetCount(), c.figures);
    EXPECT_TRUE(form->IsModified());

    ASSERT_TRUE(form->RouteCommand(QrnEditView::kUndo));
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(margins(CellAt(px + 300, py + 100)), plainMargins);
    EXPECT_EQ(form->GetForm().GetGraphData().GetList().GetCount(), 1);
  }
}

// A diagonal drawn in one cell repeats on a clicked cell, and over a region on the cells it
// wholly covers only.
TEST_F(QrnEditViewMouseTest, TheLastChangeRepeatsOnAClickedCellAndOverARegion) {
  Table* grid = PutGrid(4, 1);
  form->SetMode(1217);
  Click(px + 100, py + 100);
  ASSERT_EQ(grid->GetDLines().GetCount(), 1);
  form->SetMode(QrnEditView::kSingleRepeat);
  Click(px + 300, py + 100);
  EXPECT_EQ(grid->GetDLines().GetCount(), 2);
  form->SetMode(QrnEditView::kRegionRepeat);
  DragFromTo(px + 390, py - 10, px + 700, py + 210);  // the fourth cell half covered
  EXPECT_EQ(grid->GetDLines().GetCount(), 3);
  EXPECT_TRUE(form->IsModified());
}

TEST_F(QrnEditViewMouseTest, BothButtonsCancelADragAndTheScreenIsAsItWas) {
  PutGrid(2, 2);
  struct Case {
    int mode;
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {1201, 50, 450, 250, 600}, {1210, 10, 10, 190, 190},   {1211, 40, 100, 180, 100},
      {1216, 10, 10, 190, 190},  {1223, 100, 195, 100, 260}, {1224, 10, 200, 190, 200},
  };
  for (const Case& c : cases) {
    form->SetMode(c.mode);
    const std::unique_ptr<platform::RasterDevice> before = Screen();
    Press(px + c.x0, py + c.y0);
    ASSERT_NE(form->GetActivePuller(), nullptr) << c.mode;
    Move(px + c.x1, py + c.y1);
    CancelWithBothButtons(px + c.x1, py + c.y1);
    EXPECT_EQ(form->GetActivePuller(), nullptr) << c.mode;
    const std::unique_ptr<platform::RasterDevice> after = Screen();
    const bool same = editor_test::SamePicture(*before, *after);
    EXPECT_TRUE(same) << c.mode;
    if (!same && std::getenv("ZV_DEBUG_SHOTS") != nullptr) {
      static_cast<void>(before->SavePng("/tmp/before.png"));
      static_cast<void>(after->SavePng("/tmp/after.png"));
    }
  }
  EXPECT_FALSE(form->IsModified());
}

// The form's menus: only closing on an empty spot, the field names over a table; the chosen
// command reaches the view. A read-only form has none.
TEST_F(QrnEditViewMouseTest, TheContextMenuFollowsWhatLiesUnderThePointer) {
  form->SetMode(1201);
  EXPECT_EQ(MenuAt(px, py), std::vector<unsigned>{1111});
  PutGrid(1, 1);
  const std::vector<unsigned> table{1501, 1515, 0, 1820, 1822, 1801, 1802, 1811, 0,   1210,
                                    1211, 1216, 0, 1220, 1221, 1222, 1223, 1224, 1225};
  EXPECT_EQ(MenuAt(px + 100, py + 2), table);
  platform::SetPopupMenuHook([](const platform::TMenu&, platform::Point) { return 1216u; });
  RightClick(px + 100, py + 2);
  EXPECT_EQ(form->GetCurrentMode(), 1216);

  FormViewRequest readOnly = FormRequest();
  readOnly.viewMode = QrnEditView::kModeReadOnly;
  OpenForm(readOnly);
  EXPECT_EQ(MenuAt(px, py), std::vector<unsigned>{});
}

}  // namespace
}  // namespace formeditor_test
