// The table modes driven by real presses, drags and releases: new tables, divisions, single
// rulings, distances, stretching, cutting, corners, diagonals and triangle fills; every
// cancelled drag leaves the screen as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ui/IntegerInput.h"
#include "content/BaseTableHVLine.h"
#include "content/CellHit.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "dialogs/ui/AveragePart.h"
#include "dialogs/ui/BorderTypeSelector.h"
#include "dialogs/ui/FillPatternSelector.h"
#include "dialogs/ui/TwoLineDistanceInput.h"
#include "editor/ui/tests/MouseDrive.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/Clock.h"
#include "platform/draw/RasterDevice.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace editor_test {
namespace {

// Drives the table modes of the view with simulated mouse input and checks the rulings, corners,
// diagonals and repeat record that result. A test puts a grid on the page at (px, py), sets a mode
// by its number, makes the gesture and then reads the table back, or compares pictures of the
// screen. PutGrid takes columns before rows and makes cells of 200 x 200 units, which is what the
// offsets in the gestures count on. Where a gesture opens a dialog or a question, the answer has
// to be registered before the gesture, because the gesture does not return until it is answered.
class QelEditViewTableModesTest : public MouseDriveTest {
 protected:
  void SetUp() override {
    MouseDriveTest::SetUp();
    // The dialogs that the modes open are registered before any test makes a gesture.
    for (const int id : {static_cast<int>(AveragePart::IDD_AVERAGE_PART),
                         static_cast<int>(TwoLineDistanceInput::IDD_VERTICAL_DISTANCE),
                         static_cast<int>(TwoLineDistanceInput::IDD_HORIZONTAL_DISTANCE),
                         static_cast<int>(FillPatternSelector::IDD_FILL_PATTERN),
                         static_cast<int>(BorderTypeSelector::IDD_BORDER_TYPE),
                         static_cast<int>(IntegerInput::IDD_INTEGER_INPUT)})
      dialogtest::RegisterDialog(id);
    OpenAtShownPoint();
  }

  /// The positions of the table's horizontal (vertical) rulings in grid order.
  static std::vector<int> Positions(Table* table, bool horizontal) {
    // The positions are page coordinates, so the tests compare them with px or py plus an offset.
    std::vector<int> out;
    for (BaseTableHVLine* line : table->GridOrder(horizontal)) out.push_back(line->GetPosition());
    return out;
  }

  /// A 2 x 2 grid at (px, py) and, 500 units to its right, a cell crossed by a diagonal.
  void PutGridAndDiagonal() {
    PutGrid(px, py, 2, 2);
    // The grid ends at px + 400, which leaves a gap of 100 before this cell at px + 500 to px +
    // 700.
    Table* diagonals = PutGrid(px + 500, py, 1, 1);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    diagonals->GetBorderLines(l, t, r, b);
    // The left and top borders name the crossing where the diagonal starts, the right and bottom
    // ones where it ends, so it falls from top left to bottom right.
    ASSERT_TRUE(diagonals->AddDLine(l, t, r, b, 5, 0, 0));
  }
  /// The page at its actual size, (px, py) a point 300 units above and left of a third into
  /// what it shows.
  void ShowActualSize() {
    view->CmActualSize();
    Settle();
    // The shown point is asked for again because the change of scale moves what the window shows.
    // AtX and AtY then give the coordinates that a mouse position really reads as.
    ShownPoint(px, py);
    px = AtX(px - 300);
    py = AtY(py - 300);
  }

  std::unique_ptr<platform::RasterDevice> Screen() {
    // Outstanding redrawing has to be finished first, or two pictures of the same page could
    // differ.
    Settle();
    return Picture(*view);
  }
  static bool Same(const platform::RasterDevice& a, const platform::RasterDevice& b) {
    return SamePicture(a, b);
  }
};

TEST_F(QelEditViewTableModesTest, ANewTableNeedsADragAndSpansIt) {
  view->SetMode(1201);
  // A press and release on one spot spans nothing, so no table may appear and the document stays
  // unmodified.
  Click(px, py);
  EXPECT_EQ(Tables().FirstTable(), nullptr);
  EXPECT_FALSE(view->IsModified());
  DragFromTo(px + 300, py + 200, px, py);  // drawn backwards: the corners are ordered
  Table* table = Tables().FirstTable();
  ASSERT_NE(table, nullptr);
  int x1, y1, x2, y2;
  table->GetRect(x1, y1, x2, y2);
  EXPECT_EQ(x1, px);
  EXPECT_EQ(y1, py);
  // The far corner is compared through AtX and AtY, since the mouse reaches page coordinates only
  // in whole screen steps.
  EXPECT_EQ(x2, AtX(px + 300));
  EXPECT_EQ(y2, AtY(py + 200));
  EXPECT_TRUE(view->IsModified());
}

// The number typed for across gives the rows and the one for down the columns, so "3" and "2"
// split the box into 3 rows and 2 columns. A division by 1 and 1 adds no ruling.
TEST_F(QelEditViewTableModesTest, DivisionFlashesTheBoxAndSplitsItAtWholeSteps) {
  struct Case {
    const char* across;
    const char* down;
    int rows;
    int columns;
  };
  for (const Case& c : {Case{"3", "2", 3, 2}, Case{"1", "1", 1, 1}, Case{"7", "3", 7, 3}}) {
    Tables().DeleteAll();
    Table* table = PutGrid(px, py, 1, 1);
    const int right = px + 200;
    const int bottom = py + 200;
    ExpectDialog(AveragePart::IDD_AVERAGE_PART, [&c](platform::TDialog& dialog) {
      dialog.SetDlgItemText(AveragePart::IDC_ACROSS, c.across);
      dialog.SetDlgItemText(AveragePart::IDC_DOWN, c.down);
      dialogtest::Click(dialog, platform::IDOK);
    });
    view->SetMode(1210);
    const std::uint32_t before = platform::TickCount();
    DragFromTo(px + 10, py + 10, right - 10, bottom - 10);
    EXPECT_GE(platform::TickCount() - before, 50u) << "the flashed box pauses";
    std::vector<int> rows{py};
    // Multiplying before dividing keeps the rounding from adding up: with 7 rows in 200 units the
    // rulings fall at 28, 57, 85, 114, 142 and 171, where steps of 200 / 7 = 28 would end at 168.
    for (int i = 1; i < c.rows; ++i) rows.push_back(py + i * (bottom - py) / c.rows);
    rows.push_back(bottom);
    std::vector<int> columns{px};
    for (int i = 1; i < c.columns; ++i) columns.push_back(px + i * (right - px) / c.columns);
    columns.push_back(right);
    EXPECT_EQ(Positions(table, true), rows) << c.across;
    EXPECT_EQ(Positions(table, false), columns) << c.down;
    EXPECT_TRUE(view->IsModified());
  }
}

TEST_F(QelEditViewTableModesTest, DivisionStaysInsideTheTableOfItsFirstCrossing) {
  Table* first = PutGrid(px, py, 1, 1);
  Table* second = PutGrid(px + 300, py - 300, 1, 1);
  ExpectDialog(AveragePart::IDD_AVERAGE_PART, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(AveragePart::IDC_ACROSS, "2");
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->SetMode(1210);
  // The drag starts near the first table's lower left crossing and ends in the middle of the
  // second table, which spans px + 300 to px + 500 and py - 300 to py - 100.
  DragFromTo(px + 10, py + 190, px + 400, py - 200);
  // The first table is halved at 200 / 2 = 100; the second keeps just its borders.
  EXPECT_EQ(Positions(first, true), (std::vector<int>{py, py + 100, py + 200}));
  EXPECT_EQ(Positions(second, true), (std::vector<int>{py - 300, py - 100}));
  EXPECT_EQ(Positions(second, false), (std::vector<int>{px + 300, px + 500}));
}

TEST_F(QelEditViewTableModesTest, ASingleRulingJoinsTwoRulingsAndNotOneToItself) {
  Table* table = PutGrid(px, py, 2, 1);
  view->SetMode(1211);
  // Back onto the ruling it started from: nothing.
  Press(px + 40, py + 100);
  // The pointer goes well away and comes back, so it is the place of the release that counts and
  // not the distance travelled.
  Move(px + 150, py + 100);
  Move(px + 10, py + 100);
  Release(px + 10, py + 100);
  EXPECT_EQ(table->GetHLines().GetCount(), 2);
  EXPECT_FALSE(view->IsModified());
  // Both ends lie near a vertical ruling, 40 from the one at px and 20 from the one at px + 200,
  // and the new ruling is drawn out to meet them exactly.
  DragFromTo(px + 40, py + 100, px + 180, py + 100);
  ASSERT_EQ(table->GetHLines().GetCount(), 3);
  TableHLine* added = HLineAt(table, px + 100, AtY(py + 100));
  ASSERT_NE(added, nullptr);
  int low = 0, high = 0;
  added->GetExtent(low, high);
  EXPECT_EQ(low, px);
  EXPECT_EQ(high, px + 200);
  EXPECT_TRUE(view->IsModified());
}

// The rulings start at 0, 200 and 400, and the distance between the first two goes from 2.00 to
// 1.50, that is from 200 to 150 units. Either the second moves up to 150 or the first moves down
// to 50. With the inner frame the rulings on the moving side go along, so the last one goes from
// 400 to 350.
TEST_F(QelEditViewTableModesTest, DistanceBetweenTwoRulingsByEachChoice) {
  struct Case {
    bool firstMoves;
    bool innerFrame;
    std::vector<int> rows;  // offsets from the table's old top
  };
  const Case cases[] = {
      {false, false, {0, 150, 400}},
      {true, false, {50, 200, 400}},
      {false, true, {0, 150, 350}},
      // the lower ruling stays; everything above it moves
      {true, true, {50, 200, 400}},
  };
  for (const Case& c : cases) {
    // Each choice starts from a fresh table, as the gesture before has moved the rulings.
    Tables().DeleteAll();
    Table* table = PutGrid(px, py, 1, 2);
    ExpectDialog(TwoLineDistanceInput::IDD_VERTICAL_DISTANCE, [&c](platform::TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE), "2.00");
      dialog.SetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE, "1.50");
      if (c.firstMoves) dialogtest::Click(dialog, TwoLineDistanceInput::IDC_MOVE_FIRST);
      if (c.innerFrame) dialogtest::Click(dialog, TwoLineDistanceInput::IDC_INNER_FRAME);
      dialogtest::Click(dialog, platform::IDOK);
    });
    view->SetMode(1221);
    // The click lies between the rulings at 0 and 200, which makes them the pair to be set apart.
    Click(px + 100, py + 100);
    std::vector<int> want;
    for (const int offset : c.rows) want.push_back(py + offset);
    EXPECT_EQ(Positions(table, true), want) << c.firstMoves << c.innerFrame;
    EXPECT_EQ(view->GetRepeatRecord().command, 1221);
    // The record keeps the distance in page units, so the typed 1.50 is stored as 150.
    EXPECT_EQ(view->GetRepeatRecord().value1, 150);
    EXPECT_EQ(view->GetRepeatRecord().value2, c.firstMoves ? 1 : 0);
    EXPECT_EQ(view->GetRepeatRecord().value3, c.innerFrame ? 1 : 0);
  }
}

TEST_F(QelEditViewTableModesTest, StretchingEndsOnTheRulingNearestTheReleaseOrRemovesTheRuling) {
  struct Case {
    int releaseX;
    bool kept;
  };
  // Released on the middle ruling it ends there; back at the fixed end it goes.
  for (const Case& c : {Case{190, true}, Case{390, false}}) {
    Tables().DeleteAll();
    Table* table = PutGrid(px, py, 2, 2);
    view->SetMode(1224);
    // The press at 10 takes hold of the middle ruling's left end, and the right end at 400 stays
    // fixed. Released at 190 the end goes to the vertical ruling at 200, which leaves 200 to 400;
    // released at 390 it goes to 400, nothing is left between the ends and the ruling is removed.
    DragFromTo(px + 10, py + 200, px + c.releaseX, py + 200);
    TableHLine* left = HLineAt(table, px + 100, py + 200);
    TableHLine* right = HLineAt(table, px + 300, py + 200);
    EXPECT_EQ(left, nullptr) << c.releaseX;
    EXPECT_EQ(right != nullptr, c.kept) << c.releaseX;
    if (right != nullptr) {
      int low = 0, high = 0;
      right->GetExtent(low, high);
      EXPECT_EQ(low, px + 200);
      EXPECT_EQ(high, px + 400);
    }
  }
}

TEST_F(QelEditViewTableModesTest, CuttingAsksFirstAndRefusesBorderRulings) {
  Table* table = PutGrid(px, py, 2, 2);
  view->SetMode(1225);
  Press(px + 100, py + 2);  // the top border
  // A border ruling starts no drag, so no question is asked and none is registered for this press.
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  Release(px + 100, py + 2);
  ExpectMessageBox(B5("確定要截除該部份線段？"), platform::IDCANCEL);
  // The click is 5 units above the ruling at 200, near enough to pick it.
  Click(px + 100, py + 195);
  EXPECT_NE(HLineAt(table, px + 100, py + 200), nullptr);
  ExpectMessageBox(B5("確定要截除該部份線段？"), platform::IDOK);
  Click(px + 100, py + 195);
  EXPECT_EQ(HLineAt(table, px + 100, py + 200), nullptr);
  // Only the piece between the two vertical rulings beside the click is cut; the piece from 200 to
  // 400 stays.
  EXPECT_NE(HLineAt(table, px + 300, py + 200), nullptr);
  EXPECT_EQ(view->GetRepeatRecord().command, 1225);
  EXPECT_EQ(view->GetRepeatRecord().value1, 0);
}

TEST_F(QelEditViewTableModesTest, CornersToggleAndDiagonalsCrossTheCell) {
  Table* table = PutGrid(px, py, 2, 1);
  view->SetMode(1203);
  // The table spans 400 x 200, so this point is nearest its top right corner. The second click on
  // the same spot takes the flag away again.
  Click(px + 390, py + 20);
  EXPECT_EQ(table->GetCornerFlags(), Table::kTopRight);
  Click(px + 390, py + 20);
  EXPECT_EQ(table->GetCornerFlags(), 0);
  struct Case {
    int mode;
    int cellX;
    bool rising;
  };
  for (const Case& c : {Case{1217, 100, true}, Case{1218, 300, false}}) {
    view->SetMode(c.mode);
    Click(px + c.cellX, py + 100);
    auto* diagonal = static_cast<TableDLine*>(table->GetDLines().Last());
    ASSERT_NE(diagonal, nullptr);
    int x1, y1, x2, y2;
    diagonal->GetSegment(x1, y1, x2, y2);
    // A cell is 200 wide and the click is at its middle, so its sides lie 100 to either side. Both
    // kinds of diagonal run from left to right; the rising one starts at the bottom at 200 and
    // ends at the top at 0.
    EXPECT_EQ(x1, px + c.cellX - 100);
    EXPECT_EQ(x2, px + c.cellX + 100);
    EXPECT_EQ(y1, c.rising ? py + 200 : py);
    EXPECT_EQ(y2, c.rising ? py : py + 200);
    EXPECT_EQ(view->GetRepeatRecord().command, c.mode);
  }
  EXPECT_EQ(table->GetDLines().GetCount(), 2);
}

TEST_F(QelEditViewTableModesTest, ABorderStyleRescalesTheBordersByItsWeight) {
  Table* table = PutGrid(px, py, 2, 1);
  ExpectDialog(BorderTypeSelector::IDD_BORDER_TYPE, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, BorderTypeSelector::IDC_EQUAL_DOUBLE);
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->SetMode(1202);
  DragFromTo(px + 100, py + 100, px + 110, py + 110);
  EXPECT_EQ(table->GetBorderStyle(), Table::kDouble);
  const std::vector<BaseTableHVLine*> columns = table->GridOrder(false);
  // The outer ruling is 5 wide at first: 5 x 15 = 75, 75 x 3 = 225 and 225 / 15 = 15.
  EXPECT_EQ(columns.front()->GetWidth(), 15);  // 5 x (15 / 1) x 3 / 15
  EXPECT_EQ(columns[1]->GetWidth(), 5) << "inner rulings keep their width";
  EXPECT_EQ(view->GetRepeatRecord().command, 1202);
  EXPECT_EQ(view->GetRepeatRecord().value1, Table::kDouble);
}

TEST_F(QelEditViewTableModesTest, TheCornerRadiusIsTheDistanceFromTheNearestCorner) {
  Table* table = PutGrid(px, py, 2, 1);
  view->SetMode(1204);
  const int x = AtX(px + 30);
  const int y = AtY(py + 40);
  DragFromTo(px + 5, py + 5, x, y);
  // The distance counts from the table's corner at (px, py), not from the press 5 units inside it.
  // An offset of 30 and 40 would give 50; AtX and AtY may shift that a little, and the cast drops
  // the fraction.
  const int radius = static_cast<int>(std::sqrt(double((x - px) * (x - px) + (y - py) * (y - py))));
  EXPECT_EQ(table->GetCornerRadius(), radius);
  EXPECT_EQ(view->GetRepeatRecord().command, 1204);
  EXPECT_EQ(view->GetRepeatRecord().value1, radius);
}

TEST_F(QelEditViewTableModesTest, CrossingsJoinedByADiagonalOnlyWhenTheyDifferInBothRulings) {
  Table* table = PutGrid(px, py, 2, 2);
  view->SetMode(1216);
  // The ends pick the crossings at (0, 0) and (200, 0), which share the top ruling, so a diagonal
  // would only lie on it.
  DragFromTo(px + 5, py + 5, px + 190, py + 10);  // the same horizontal ruling
  EXPECT_EQ(table->GetDLines().GetCount(), 0);
  // These ends pick (0, 0) and (400, 200), so one diagonal runs across both cells.
  DragFromTo(px + 5, py + 5, px + 395, py + 190);
  ASSERT_EQ(table->GetDLines().GetCount(), 1);
  int x1, y1, x2, y2;
  static_cast<TableDLine*>(table->GetDLines().First())->GetSegment(x1, y1, x2, y2);
  EXPECT_EQ(x1, px);
  EXPECT_EQ(y1, py);
  EXPECT_EQ(x2, px + 400);
  EXPECT_EQ(y2, py + 200);
}

TEST_F(QelEditViewTableModesTest, RulingsHideAndShowAndAlignToTheFirstPicked) {
  Table* left = PutGrid(px, py, 1, 2);
  Table* right = PutGrid(px + 300, py + 50, 1, 2);
  view->SetMode(1230);
  // The drag ends where it starts, which is enough to pick the ruling at 200 and switch it between
  // hidden and shown.
  DragFromTo(px + 100, py + 196, px + 100, py + 196);
  TableHLine* middle = HLineAt(left, px + 100, py + 200);
  ASSERT_NE(middle, nullptr);
  EXPECT_TRUE(middle->IsHidden());
  DragFromTo(px + 100, py + 196, px + 100, py + 196);
  EXPECT_FALSE(middle->IsHidden());

  view->SetMode(1220);
  Click(px + 100, py + 196);
  Click(px + 400, py + 246);
  // The right click, clear of both tables, ends the picking and carries out the alignment.
  RightClick(px + 200, py + 500);
  // The first ruling picked lies at 200 and stays. The second, at 50 + 200 = 250, moves to 200,
  // while its table's borders keep their places.
  EXPECT_EQ(Positions(right, true), (std::vector<int>{py + 50, py + 200, py + 450}));
  EXPECT_EQ(Positions(left, true), (std::vector<int>{py, py + 200, py + 400}));
}

TEST_F(QelEditViewTableModesTest, ARulingMovesWithItsInnerFrameByDragOrByTheValueAsked) {
  Table* table = PutGrid(px, py, 1, 3);
  view->SetMode(1223);
  DragFromTo(px + 100, py + 196, px + 100, AtY(py + 246));
  // The ruling moves by the distance the pointer travelled and does not jump to the pointer: the
  // press is 4 units above it, and those 4 units remain. The travel is taken between the two
  // positions as the mouse reads them.
  const int moved = AtY(py + 246) - AtY(py + 196);
  EXPECT_EQ(Positions(table, true),
            (std::vector<int>{py, py + 200 + moved, py + 400 + moved, py + 600 + moved}));
  // A double click after the press asks for the position.
  const int target = py + 300;
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [target](platform::TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_LABEL), B5("距上邊界（Ｙ）："));
    // The field takes centimetres with two decimals, and the last two digits are written one by
    // one so that a zero is kept: 1205 becomes 12.05.
    const std::string centimetres = std::to_string(target / 100) + "." +
                                    std::to_string(target % 100 / 10) + std::to_string(target % 10);
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, centimetres.c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  const int at = py + 200 + moved;
  Click(px + 100, at);
  // A double click arrives as press, release, double click and release, and the Click just above
  // supplies the first two.
  Mouse(QEvent::MouseButtonDblClick, px + 100, at, Qt::LeftButton, Qt::LeftButton);
  Release(px + 100, at);
  const std::vector<int> now = Positions(table, true);
  ASSERT_EQ(now.size(), 4u);
  // The typed value is the ruling's position on the page, not a distance to move it by.
  EXPECT_EQ(now[1], target);
  EXPECT_EQ(now[3] - now[2], 200) << "the rulings beyond keep their distances";
}

TEST_F(QelEditViewTableModesTest, ARuledTableWithRoundedCornersAndFilledTriangles) {
  view->CmActualSize();
  Settle();
  ShownPoint(px, py);
  px = AtX(px - 200);
  py = AtY(py - 100);
  Table* table = PutGrid(px, py, 2, 1);
  table->SetCornerRadius(60);
  view->SetMode(1203);
  // The radius shows only at corners that are switched on, here the top left and the bottom right.
  Click(px + 5, py + 5);
  Click(px + 395, py + 195);
  view->SetMode(1217);
  Click(px + 100, py + 100);
  view->SetMode(1218);
  Click(px + 300, py + 100);
  // The lower triangle of the first diagonal, the upper one of the second.
  view->SetMode(1240);
  for (const int x : {140, 340}) {
    ExpectDialog(FillPatternSelector::IDD_FILL_PATTERN, [](platform::TDialog& dialog) {
      dialogtest::Click(dialog, FillPatternSelector::IDC_PATTERN_FILL);
      dialog.GetDlgItem(FillPatternSelector::kSwatchIds[4])->SendMessage(platform::WM_LBUTTONDOWN);
      dialogtest::Click(dialog, platform::IDOK);
    });
    // At 140 the rising diagonal passes at height 60, so a press at 100 lies below it and the drag
    // to 180 stays there. In the second cell the falling diagonal passes at 140, so 100 lies above
    // it and the drag goes on up to 20.
    DragFromTo(px + x, py + 100, px + x, x == 140 ? py + 180 : py + 20);
  }
  EXPECT_EQ(view->GetRepeatRecord().command, 1240);
  Settle();
  ExpectGoldenView(*view, "edit-view-ruled-table.png");
}

// A cell pick shows its order numbers in the picked cells, a ruling pick its number labels on
// the picked rulings (a ruling across the first one gets none); once the pick ends the page
// shows as it did before.
TEST_F(QelEditViewTableModesTest, PicksShowTheirNumbersUntilTheyEnd) {
  ASSERT_TRUE(UseRealFaces());  // the numbers' glyphs
  ShowActualSize();
  PutGrid(px, py, 3, 3);
  // The whole view is drawn again so that the new grid is already in the first picture taken for
  // comparison.
  view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  struct Case {
    int mode;
    std::vector<std::pair<int, int>> clicks;
    const char* picture;
  };
  // The cell clicks jump about the grid, so the picture tells the order of picking from the order
  // of the cells. Of the ruling clicks the first two pick the horizontal rulings at 200 and 400;
  // the third is beside the vertical one at 200, which crosses them.
  const Case cases[] = {
      {1914, {{100, 100}, {500, 300}, {300, 100}, {100, 500}}, "pick-cells.png"},
      {1220, {{100, 196}, {300, 396}, {196, 100}}, "pick-rulings.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    view->SetMode(c.mode);
    const std::unique_ptr<platform::RasterDevice> before = Screen();
    for (const auto& [x, y] : c.clicks) Click(px + x, py + y);
    Settle();
    ExpectGoldenView(*view, c.picture);
    // Changing to another mode is what ends the pick here.
    view->SetMode(1501);
    EXPECT_TRUE(Same(*before, *Screen()));
  }
}

TEST_F(QelEditViewTableModesTest, ACancelledDragLeavesTheScreenAsItWas) {
  PutGridAndDiagonal();
  struct Case {
    int mode;
    int x0, y0, x1, y1;
  };
  // The new table is drawn below the grid, which ends at 400, and the triangle fill is made in the
  // cell with the diagonal, which starts at 500. The other gestures take place in the grid's first
  // cell or on its edges.
  const Case cases[] = {
      {1201, 50, 450, 250, 600},  {1202, 100, 100, 120, 120}, {1204, 5, 5, 40, 40},
      {1210, 10, 10, 190, 190},   {1211, 40, 100, 180, 100},  {1216, 10, 10, 190, 190},
      {1221, 100, 100, 120, 150}, {1223, 100, 195, 100, 260}, {1224, 10, 200, 190, 200},
      {1225, 100, 195, 120, 195}, {1230, 100, 195, 120, 195}, {1240, 560, 100, 520, 180},
  };
  view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  for (const Case& c : cases) {
    view->SetMode(c.mode);
    const std::unique_ptr<platform::RasterDevice> before = Screen();
    Press(px + c.x0, py + c.y0);
    EXPECT_NE(view->GetActivePuller(), nullptr) << c.mode;
    // Two moves make the drag draw its outline and then replace it, so the cancel has to clear up
    // after a redrawn outline too.
    Move(px + (c.x0 + c.x1) / 2, py + (c.y0 + c.y1) / 2);
    Move(px + c.x1, py + c.y1);
    CancelWithBothButtons(px + c.x1, py + c.y1);
    EXPECT_EQ(view->GetActivePuller(), nullptr) << c.mode;
    const std::unique_ptr<platform::RasterDevice> after = Screen();
    const bool same = Same(*before, *after);
    EXPECT_TRUE(same) << c.mode;
    // The pictures are written out only when they differ and the environment variable is set.
    if (!same && std::getenv("ZV_DEBUG_SHOTS") != nullptr) {
      static_cast<void>(before->SavePng("/tmp/before.png"));
      static_cast<void>(after->SavePng("/tmp/after.png"));
    }
  }
  // One check after the loop covers all the modes, since a change made by any of them would leave
  // the mark set.
  EXPECT_FALSE(view->IsModified());
}

namespace table_modes_caret {

/// What a table tool's press does to a caret in a cell's text.
enum class Caret { kEnds, kStays };
/// What the tool's gesture asks, answered Cancel.
enum class Asks { kNothing, kDialog, kCutQuestion };

// The dialog number counts only when the gesture asks for a dialog and is 0 otherwise.
struct Case {
  int mode;
  int x0, y0, x1, y1;  ///< the gesture, from (px, py); a click when both ends are alike
  Asks asks;
  int dialog;
  Caret caret;
};

}  // namespace table_modes_caret

// One rule for every table tool: those whose press hits a table's rulings take the caret out
// of a cell's text, so the cursor box stops and a key types nowhere; a new table's frame,
// which hits nothing, and the tools that only restyle a table, a corner or a cell's diagonal
// leave the editing as it was.
TEST_F(QelEditViewTableModesTest, TheTableToolsThatHitRulingsEndTheCellsTextEditing) {
  using table_modes_caret::Asks;
  using table_modes_caret::Caret;
  using table_modes_caret::Case;
  // The caret stands in the first cell, from 0 to 200 both ways. The division, the single ruling
  // and the joining diagonal are made in the lower right cell, so they leave the first cell whole
  // for the check of the typed key.
  const Case cases[] = {
      {1201, 50, 450, 250, 600, Asks::kNothing, 0, Caret::kStays},
      {1202, 300, 300, 310, 310, Asks::kDialog, BorderTypeSelector::IDD_BORDER_TYPE, Caret::kStays},
      {1203, 390, 20, 390, 20, Asks::kNothing, 0, Caret::kStays},
      {1204, 5, 5, 40, 40, Asks::kNothing, 0, Caret::kStays},
      {1210, 210, 210, 390, 390, Asks::kDialog, AveragePart::IDD_AVERAGE_PART, Caret::kEnds},
      {1211, 240, 300, 380, 300, Asks::kNothing, 0, Caret::kEnds},
      {1216, 210, 210, 390, 390, Asks::kNothing, 0, Caret::kEnds},
      {1217, 300, 300, 300, 300, Asks::kNothing, 0, Caret::kStays},
      {1218, 300, 300, 300, 300, Asks::kNothing, 0, Caret::kStays},
      {1220, 300, 396, 300, 396, Asks::kNothing, 0, Caret::kEnds},
      {1221, 300, 300, 320, 350, Asks::kDialog, TwoLineDistanceInput::IDD_VERTICAL_DISTANCE,
       Caret::kEnds},
      {1222, 300, 300, 350, 320, Asks::kDialog, TwoLineDistanceInput::IDD_HORIZONTAL_DISTANCE,
       Caret::kEnds},
      {1223, 300, 195, 300, 260, Asks::kNothing, 0, Caret::kEnds},
      {1224, 10, 200, 190, 200, Asks::kNothing, 0, Caret::kEnds},
      {1225, 300, 195, 320, 195, Asks::kCutQuestion, 0, Caret::kEnds},
      {1230, 300, 195, 320, 195, Asks::kNothing, 0, Caret::kStays},
      {1240, 560, 100, 520, 180, Asks::kDialog, FillPatternSelector::IDD_FILL_PATTERN,
       Caret::kStays},
  };
  ShowActualSize();  // which editing text keeps, so that the presses land where meant
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A fresh 2 x 2 grid and a cell with a diagonal beside it; the caret in the first cell.
    view->EndTextEditing();
    // Editing is ended before the tables go, because after a tool that leaves the caret in place
    // it still stands in the text of a cell about to be deleted.
    Tables().DeleteAll();
    PutGridAndDiagonal();
    view->SendMessage(platform::WM_COMMAND, QelEditView::kTextEditing);
    Click(px + 100, py + 100);
    // The rest of the case proves something only if the caret really is in a cell and its cursor
    // box is on before the tool is chosen.
    ASSERT_EQ(view->GetCaretKind(), QelEditView::kCellStream);
    ASSERT_NE(view->GetViewFlags() & PrintWindow::kCursorBoxOn, 0u);

    view->SendMessage(platform::WM_COMMAND, static_cast<unsigned>(c.mode));
    if (c.asks == Asks::kDialog) ExpectDialog(c.dialog, {});
    if (c.asks == Asks::kCutQuestion)
      ExpectMessageBox(B5("確定要截除該部份線段？"), platform::IDCANCEL);
    DragFromTo(px + c.x0, py + c.y0, px + c.x1, py + c.y1);
    Settle();

    const bool stays = c.caret == Caret::kStays;
    EXPECT_EQ(view->GetCaretStream() != nullptr, stays);
    // The cursor box blinks, or is away with the focus while a dialog asks.
    const unsigned box = PrintWindow::kCursorBoxOn | PrintWindow::kCursorBoxAway;
    // Either flag counts as a cursor box, as a dialog may have taken the focus just before.
    EXPECT_EQ((view->GetViewFlags() & box) != 0, stays);
    platform::test::PressKey(*view, 'A', platform::test::kNoModifier, "A");
    CellHit hit;
    bool typed = false;
    // The cell is looked up again by its position, since the tool may have changed the table.
    // Without a cell or a text in it, nothing counts as typed.
    if (Tables().FindCellAt(px + 100, py + 100, hit) && hit.cell != nullptr &&
        hit.cell->GetText() != nullptr) {
      FrameText* text = hit.cell->GetText();
      for (std::int32_t i = 0; i < text->GetCount(); ++i)
        typed |= text->GetWord(i)->GetCode() == 'A';
    }
    EXPECT_EQ(typed, stays) << "the key goes into the cell only while it is edited";
  }
}

}  // namespace
}  // namespace editor_test
