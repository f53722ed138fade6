// The form's name and order picks driven by real presses, drags and right clicks: the picked
// cells named in order with later names shifted past them, field numbers toggled after the
// highest one, random pick walks against a plain list, and the number labels on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/ui/IntegerInput.h"
#include "content/NumberLabel.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dialogs/ui/AveragePart.h"
#include "dialogs/ui/FrameNameInput.h"
#include "editor/ui/tests/PageMouse.h"
#include "editor/ui/tests/ViewGolden.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/draw/RasterDevice.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace formeditor_test {
namespace {

class QrnEditViewPicksTest : public FormViewTest, public editor_test::PageMouse {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    dialogtest::RegisterDialog(FrameNameInput::IDD_FRAME_NAME);
    dialogtest::RegisterDialog(IntegerInput::IDD_INTEGER_INPUT);
    dialogtest::RegisterDialog(AveragePart::IDD_AVERAGE_PART);
    // An untitled form of a user with a system directory, where the field styles lie.
    FormViewRequest request;
    request.systemDirectory = systemDirectory;
    request.userIndex = 1;
    OpenForm(request);
    TakeShownPoint();
  }
  PrintWindow& MouseTarget() override { return *form; }
  TableList& Tables() { return form->GetForm().GetTables(); }
  /// A grid of 200-unit cells at (px, py), shown.
  void PutGrid(int columns, int rows) {
    static_cast<void>(PutGridInto(Tables(), px, py, columns, rows));
    form->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  }
  /// The cell of column c, row r of the grid at (px, py), made when missing.
  TableFrame* Cell(int c, int r, int dx = 0) {
    CellHit hit;
    if (!Tables().FindCellAt(px + dx + 200 * c + 100, py + 200 * r + 100, hit)) return nullptr;
    if (hit.cell == nullptr)
      hit.cell = hit.table->AddCell(hit.left, hit.top, hit.right, hit.bottom);
    return hit.cell;
  }
  void ClickCell(int c, int r, int dx = 0) { Click(px + dx + 200 * c + 100, py + 200 * r + 100); }
  void AnswerName(const char* utf8) {
    const std::string name = B5(utf8);
    ExpectDialog(FrameNameInput::IDD_FRAME_NAME, [name](platform::TDialog& dialog) {
      dialog.SetDlgItemText(FrameNameInput::IDC_NAME, name.c_str());
      dialogtest::Click(dialog, platform::IDOK);
    });
  }
  std::unique_ptr<platform::RasterDevice> Screen() {
    platform::PumpMessages();
    form->UpdateWindow();
    return editor_test::StorePicture(*form);
  }
  /// Whether a pixel of colour (the labels' dark red; the rest is black on white) lies near
  /// the cell's top-left corner.
  bool LabelShown(const platform::RasterDevice& screen, TableFrame* cell) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    const int left = form->ToDeviceX(x1), top = form->ToDeviceY(y1);
    for (int y = top; y < top + 2 * NumberLabel::kDigitSize; ++y)
      for (int x = left; x < left + 2 * NumberLabel::kDigitSize; ++x) {
        const std::uint32_t rgb = screen.GetPixelRgb(x, y) & 0xFFFFFF;
        const std::uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (r != g || g != b) return true;
      }
    return false;
  }
};

// Names finished with 欄3 go to the picked cells in pick order; a 欄5 not picked moves past
// them, a 欄2 below the start stays.
TEST_F(QrnEditViewPicksTest, ANamePickNamesTheCellsInOrderAndShiftsLaterNames) {
  PutGrid(5, 1);
  ASSERT_TRUE(Cell(4, 0)->SetName(B5("欄5").c_str()));
  ASSERT_TRUE(Cell(0, 0)->SetName(B5("欄2").c_str()));
  form->CmSetNames();
  ASSERT_EQ(form->GetCurrentMode(), QrnEditView::kSetNames);
  ClickCell(2, 0);
  Click(px + 100, py + 300);                           // below the grid: nothing
  DragFromTo(px + 300, py + 100, px + 350, py + 120);  // within one cell: numbered once
  ClickCell(2, 0);  // the first cell again, after another: its number goes
  ClickCell(3, 0);
  ClickCell(2, 0);  // and comes back as the last
  AnswerName("欄3");
  RightClick(px + 100, py + 400);
  EXPECT_FALSE(form->IsCellPickActive());
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kSetNames) << "the tool stays";
  form->CmEditText(QrnEditView::kTextEditing);
  const char* names[] = {"欄2", "欄3", "欄5", "欄4", "欄8"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(Cell(c, 0)->GetName(), B5(names[c])) << c;
    EXPECT_EQ(Cell(c, 0)->GetOrderNumber(), 0) << c;
  }
  EXPECT_TRUE(form->IsModified());
}

// Cancelled in the dialog, or ended by both buttons, a name pick names nothing.
TEST_F(QrnEditViewPicksTest, ANamePickCancelledNamesNothing) {
  PutGrid(2, 1);
  form->CmSetNames();
  ClickCell(0, 0);
  ClickCell(1, 0);
  ExpectDialog(FrameNameInput::IDD_FRAME_NAME,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDCANCEL); });
  RightClick(px + 100, py + 400);
  ClickCell(0, 0);
  CancelWithBothButtons(px + 100, py + 100);
  EXPECT_FALSE(form->IsCellPickActive());
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(Cell(c, 0)->GetName(), "") << c;
    EXPECT_EQ(Cell(c, 0)->GetOrderNumber(), 0) << c;
  }
}

// After a highest field number of 7 the first unnumbered cell clicked gets 8; a numbered cell
// clicked loses its number and the higher ones close the gap; the right button goes back to
// text editing with the numbers kept. The field numbers are drawn while the pick runs.
TEST_F(QrnEditViewPicksTest, AnOrderPickNumbersAfterTheHighestNumber) {
  ASSERT_TRUE(UseRealFaces());
  PutGrid(3, 3);
  for (int i = 0; i < 7; ++i) Cell(i % 3, i / 3)->SetFieldNumber(i + 1);
  form->CmSetOrders();
  ASSERT_TRUE(form->IsCellPickActive());
  ClickCell(1, 2);
  EXPECT_EQ(Cell(1, 2)->GetFieldNumber(), 8);
  EXPECT_TRUE(LabelShown(*Screen(), Cell(1, 2)));
  ClickCell(2, 0);  // number 3
  EXPECT_EQ(Cell(2, 0)->GetFieldNumber(), 0);
  EXPECT_EQ(Cell(1, 2)->GetFieldNumber(), 7);
  EXPECT_EQ(Cell(0, 1)->GetFieldNumber(), 3);
  ClickCell(2, 2);
  EXPECT_EQ(Cell(2, 2)->GetFieldNumber(), 8);
  RightClick(px + 100, py + 700);
  EXPECT_FALSE(form->IsCellPickActive());
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kTextEditing);
  EXPECT_EQ(Cell(2, 2)->GetFieldNumber(), 8);
  EXPECT_TRUE(form->IsModified());
}

// A double click moves the clicked cell to the order typed; Cancel leaves the order as the
// click made it.
TEST_F(QrnEditViewPicksTest, ADoubleClickPutsACellAtATypedOrder) {
  PutGrid(4, 1);
  for (int c = 0; c < 3; ++c) Cell(c, 0)->SetFieldNumber(c + 1);
  form->CmSetOrders();
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, "2");
    dialogtest::Click(dialog, platform::IDOK);
  });
  ClickCell(3, 0);
  Mouse(QEvent::MouseButtonDblClick, px + 700, py + 100, Qt::LeftButton, Qt::LeftButton);
  Release(px + 700, py + 100);
  std::vector<int> numbers;
  for (int c = 0; c < 4; ++c) numbers.push_back(Cell(c, 0)->GetFieldNumber());
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 2}));
}

// Random walks of presses, drags back and forth and releases over a grid, against a plain
// list of the picked cells: a cell picked again leaves the list, a new one goes to its end,
// and each cell's number is its place in the list. The copies skip their first cell.
TEST_F(QrnEditViewPicksTest, RandomPickWalksNumberTheCellsAsAPlainListDoes) {
  constexpr int kColumns = 4, kRows = 3;
  PutGrid(kColumns, kRows);
  std::mt19937 random(8716);
  for (const int mode : {1918, QrnEditView::kSetOrders, QrnEditView::kSetNames}) {
    for (int walk = 0; walk < 12; ++walk) {
      Tables().ClearFieldNumbers();
      if (mode == QrnEditView::kSetOrders)
        form->CmSetOrders();
      else
        form->SetMode(mode);
      std::vector<TableFrame*> model;
      TableFrame* source = nullptr;
      TableFrame* last = nullptr;
      auto visit = [&](TableFrame* cell) {
        if (mode != QrnEditView::kSetOrders && source == nullptr) {
          source = last = cell;
          model.push_back(cell);
          return;
        }
        if (cell == last || (mode == 1918 && cell == source)) return;
        last = cell;
        const auto at = std::find(model.begin(), model.end(), cell);
        if (at != model.end())
          model.erase(at);
        else
          model.push_back(cell);
      };
      for (int stroke = 0; stroke < 6; ++stroke) {
        int c = static_cast<int>(random() % kColumns), r = static_cast<int>(random() % kRows);
        Press(px + 200 * c + 100, py + 200 * r + 100);
        visit(Cell(c, r));

        const int moves = static_cast<int>(random() % 5);
        for (int m = 0; m < moves; ++m) {
          // A neighbour or back: drags go to and fro.
          c = std::clamp(c + static_cast<int>(random() % 3) - 1, 0, kColumns - 1);
          r = std::clamp(r + static_cast<int>(random() % 3) - 1, 0, kRows - 1);
          Move(px + 200 * c + 60 + static_cast<int>(random() % 80), py + 200 * r + 100);
          visit(Cell(c, r));
        }
        Release(px + 200 * c + 100, py + 200 * r + 100);
      }
      for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
          TableFrame* cell = Cell(c, r);
          const auto at = std::find(model.begin(), model.end(), cell);
          const int expected = at == model.end() ? 0 : static_cast<int>(at - model.begin()) + 1;
          const int shown =
              mode == QrnEditView::kSetOrders ? cell->GetFieldNumber() : cell->GetOrderNumber();
          ASSERT_EQ(shown, expected)
              << "mode " << mode << " walk " << walk << " cell " << c << "," << r;
        }
      CancelWithBothButtons(px, py);
      Mouse(QEvent::MouseButtonRelease, px, py, Qt::RightButton, Qt::LeftButton);
      Release(px, py);
    }
  }
}

// While names are edited the text menu offers the name pick after its first separator.
TEST_F(QrnEditViewPicksTest, TheTextMenuOffersTheNamePickWhileNamesAreEdited) {
  PutGrid(1, 1);
  std::vector<unsigned> ids;
  platform::SetPopupMenuHook([&ids](const platform::TMenu& menu, platform::Point) {
    ids.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      ids.push_back(static_cast<unsigned>(menu.GetMenuItemID(i)));
    return 0u;
  });
  form->CmEditText(QrnEditView::kShowNames);
  RightClick(px + 100, py + 100);
  ASSERT_GE(ids.size(), 5u);
  EXPECT_EQ(std::vector<unsigned>(ids.begin(), ids.begin() + 5),
            (std::vector<unsigned>{1501, 1515, 0, 1518, 0}));
  form->CmEditText(QrnEditView::kTextEditing);
  RightClick(px + 100, py + 100);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 1518u), 0);
  platform::SetPopupMenuHook({});
}

// The number labels of a running pick on a divided table with rounded corners.
TEST_F(QrnEditViewPicksTest, NumberLabelsDuringAPick) {
  ASSERT_TRUE(UseRealFaces());
  PutGrid(3, 2);
  Table* table = Tables().FirstTable();
  table->SetCornerFlags(Table::kTopLeft | Table::kBottomRight);
  table->SetCornerRadius(60);
  form->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  form->SetMode(1918);
  ClickCell(0, 0);
  DragFromTo(px + 300, py + 100, px + 500, py + 300);
  ClickCell(0, 1);
  ASSERT_TRUE(form->IsCellPickActive());
  static_cast<void>(Screen());
  editor_test::ExpectGoldenView(*form, "form_pick_numbers.png");
}

// A box divided into three rows of two by the division tool, two corners rounded by their tool, all
// by presses.
TEST_F(QrnEditViewPicksTest, ADividedTableWithRoundedCorners) {
  ASSERT_TRUE(UseRealFaces());
  form->SetMode(1201);
  DragFromTo(px, py, px + 600, py + 400);
  ExpectDialog(AveragePart::IDD_AVERAGE_PART, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(AveragePart::IDC_ACROSS, "3");
    dialog.SetDlgItemText(AveragePart::IDC_DOWN, "2");
    dialogtest::Click(dialog, platform::IDOK);
  });
  form->SetMode(1210);
  DragFromTo(px + 10, py + 10, px + 590, py + 390);
  form->SetMode(1203);
  Click(px + 20, py + 20);
  Click(px + 580, py + 380);
  Table* table = Tables().FirstTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetCornerFlags(), Table::kTopLeft | Table::kBottomRight);
  EXPECT_EQ(table->GetHLines().GetCount(), 4) << "three rows";
  EXPECT_EQ(table->GetVLines().GetCount(), 3) << "two columns";
  static_cast<void>(Screen());
  editor_test::ExpectGoldenView(*form, "form_divided_rounded.png");
}

}  // namespace
}  // namespace formeditor_test
