// The form's drawing, adjustment and region modes driven by real presses, drags, double and
// right clicks: each shape family against the mathematics, the regular polygon's side count,
// the free polygon, the shrink question, the two-drag region and arranged copies, the inert
// modes, and a picture of every shape family on the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/ListNode.h"
#include "base/ui/InputPositionDialog.h"
#include "base/ui/IntegerInput.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/GraphData.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "dialogs/ui/ArrangeParamInput.h"
#include "docfile/QRNFileData.h"
#include "editor/MouseModeTable.h"
#include "editor/ui/FixedBoxPuller.h"
#include "editor/ui/tests/ViewGolden.h"
#include "editor/ui/tests/WaitingShapes.h"
#include "formeditor/FormMouseModes.h"
#include "formeditor/ui/tests/FormPageTest.h"
#include "platform/ui/WindowMessages.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/FrameText.h"

namespace formeditor_test {
namespace {

using Point = std::pair<int, int>;

class QrnEditViewShapesTest : public FormPageTest {
 protected:
  std::vector<int> Dialogs() const override {
    return {IntegerInput::IDD_INTEGER_INPUT, ArrangeParamInput::IDD_ARRANGE_PARAM,
            InputPositionDialog::IDD_POSITION_ONE_LINE};
  }

  /// The page point a press at (px + dx, py + dy) lands on.
  Point At(int dx, int dy) { return {AtX(px + dx), AtY(py + dy)}; }
  /// A drag between offsets from (px, py).
  void Drag(int x0, int y0, int x1, int y1) { DragFromTo(px + x0, py + y0, px + x1, py + y1); }
  /// The first drag, then each later point moved to, pressed and released, as the trackers of
  /// three and four points take them.
  void Points(const std::vector<Point>& points) {
    Drag(points[0].first, points[0].second, points[1].first, points[1].second);
    for (std::size_t i = 2; i < points.size(); ++i) {
      Move(px + points[i].first, py + points[i].second);
      Click(px + points[i].first, py + points[i].second);
    }
  }
  /// Page units as the position dialog takes them, in centimetres.
  static std::string Centimetres(int units) {
    const int whole = std::abs(units);
    return (units < 0 ? "-" : "") + std::to_string(whole / 100) + "." +
           std::to_string(whole % 100 / 10) + std::to_string(whole % 10);
  }

  GraphData& Graphics() { return form->GetForm().GetGraphData(); }
  TableList& Tables() { return form->GetForm().GetTables(); }
  std::size_t FigureCount() { return static_cast<std::size_t>(Graphics().GetList().GetCount()); }
  /// The first chain of the figure drawn last; null before any.
  ConnectGraph* LastChain() {
    ListNode* last = Graphics().GetList().GetHead();
    while (last != nullptr && last->next != nullptr) last = last->next;
    if (last == nullptr) return nullptr;
    auto* figure = static_cast<GroupGraph*>(last->object);
    return static_cast<ConnectGraph*>(figure->GetChains().GetHead()->object);
  }
  /// Its pieces in order.
  std::vector<BaseGraph*> LastPieces() {
    std::vector<BaseGraph*> pieces;
    ConnectGraph* chain = LastChain();
    BaseGraph* piece = chain != nullptr ? chain->FirstPiece() : nullptr;
    for (; piece != nullptr; piece = static_cast<BaseGraph*>(chain->GetPieces().Next(piece)))
      pieces.push_back(piece);
    return pieces;
  }
  /// Each piece's start: the vertices of a chain of straight lines.
  std::vector<Point> LastVertices() {
    std::vector<Point> vertices;
    for (BaseGraph* p : LastPieces()) {
      int x = 0, y = 0;
      p->GetStart(x, y);
      vertices.emplace_back(x, y);
    }
    return vertices;
  }
  static void TypeInteger(platform::TDialog& dialog, const char* value) {
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, value);
    dialogtest::Click(dialog, platform::IDOK);
  }
  Table* PutTable(int dx, int dy, int columns = 1, int rows = 1) {
    Table* table = PutGridInto(Tables(), px + dx, py + dy, columns, rows);
    form->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
    return table;
  }
  static std::set<Point> Corners(TableList& tables) {
    std::set<Point> corners;
    for (ListNode* n = tables.GetHead(); n != nullptr; n = n->next) {
      int l = 0, t = 0, r = 0, b = 0;
      static_cast<Table*>(n->object)->GetRect(l, t, r, b);
      corners.emplace(l, t);
    }
    return corners;
  }
};

// Every shape family from real drags; the geometric ones against their mathematics. The
// circle through (0,0)-(300,400) has its centre at (150,200) and radius 250, as far as the
// pixels the presses land on allow.
TEST_F(QrnEditViewShapesTest, EachShapeFamilyStandsWhereTheMathematicsPutsIt) {
  const double pixel = std::abs(AtX(px + 40) - px) / 10.0 + 1.0;  // a few units a pixel

  form->SetMode(1311);
  Drag(0, 0, 300, 400);
  auto pieces = LastPieces();
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0]->GetType(), BaseGraph::kCircle);
  int cx = 0, cy = 0, r = 0, unused = 0;
  pieces[0]->GetPoint(0, cx, cy);
  pieces[0]->GetPoint(1, r, unused);
  EXPECT_NEAR(cx - px, 150, pixel);
  EXPECT_NEAR(cy - py, 200, pixel);
  EXPECT_NEAR(r, 250, pixel);
  const Point a = At(0, 0), b = At(300, 400);
  for (const Point& p : {a, b})
    EXPECT_NEAR(std::hypot(p.first - cx, p.second - cy), r, 1.0) << "through the diameter's ends";

  // A drag at exactly 45 degrees: across equals down, and the line lies across.
  ASSERT_EQ(AtX(px + 200) - px, AtY(py + 200) - py) << "the drag must be square";
  form->SetMode(1303);
  Drag(0, 0, 200, 200);
  pieces = LastPieces();
  ASSERT_EQ(pieces.size(), 1u);
  int ex = 0, ey = 0;
  pieces[0]->GetEnd(ex, ey);
  EXPECT_EQ(Point(ex, ey), Point(At(200, 0)));

  // The regular hexagon: vertices on the circle over the drag, evenly spaced.
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) { TypeInteger(d, "6"); });
  form->SetMode(1332);
  Drag(0, 0, 400, 0);
  auto vertices = LastVertices();
  ASSERT_EQ(vertices.size(), 6u);
  const Point left = At(0, 0), right = At(400, 0);
  const double centreX = (left.first + right.first) / 2.0,
               radius = (right.first - left.first) / 2.0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& [vx, vy] = vertices[i];
    const auto& [nx, ny] = vertices[(i + 1) % vertices.size()];
    EXPECT_NEAR(std::hypot(vx - centreX, vy - left.second), radius, 1.5) << i;
    EXPECT_NEAR(std::hypot(nx - vx, ny - vy), radius, 2.0) << "a hexagon's side is its radius";
  }

  // The right triangle's corner is a right angle: its longest side squared is the sum of the
  // other two squared.
  form->SetMode(1333);
  Points({{0, 0}, {300, 200}, {300, 0}});
  vertices = LastVertices();
  ASSERT_EQ(vertices.size(), 3u);
  std::vector<long> squares;
  for (std::size_t i = 0; i < 3; ++i) {
    const long sx = vertices[(i + 1) % 3].first - vertices[i].first;
    const long sy = vertices[(i + 1) % 3].second - vertices[i].second;
    squares.push_back(sx * sx + sy * sy);
  }
  std::sort(squares.begin(), squares.end());
  EXPECT_EQ(squares[0] + squares[1], squares[2]);

  // The rhombus's vertices are the box's side midpoints.
  form->SetMode(1334);
  Drag(0, 0, 400, 200);
  const Point tl = At(0, 0), br = At(400, 200);
  const int mx = (tl.first + br.first) / 2, my = (tl.second + br.second) / 2;
  vertices = LastVertices();
  EXPECT_EQ(std::set<Point>(vertices.begin(), vertices.end()),
            (std::set<Point>{{mx, tl.second}, {br.first, my}, {mx, br.second}, {tl.first, my}}));

  // The families whose shape the graphics computes: the kind each leaves.
  const struct {
    int mode;
    std::vector<Point> points;
    int type;
  } kinds[] = {
      {1302, {{0, 0}, {120, 90}}, BaseGraph::kLine},
      {1304, {{0, 0}, {200, 0}, {100, 60}}, BaseGraph::kZavonCurve},
      {1305, {{0, 0}, {200, 0}, {60, 60}, {140, -60}}, BaseGraph::kBezierCurve},
      {1312, {{0, 0}, {100, 60}}, BaseGraph::kEllipse},
      {1321, {{0, 0}, {200, 0}, {100, -100}, {200, 0}}, BaseGraph::kCircleCurve},
      {1322, {{0, 0}, {160, 80}, {160, 0}, {0, 80}}, BaseGraph::kEllipseCurve},
      {1323, {{0, 0}, {200, 0}, {100, 60}}, BaseGraph::kP3CircleCurve},
  };
  for (const auto& k : kinds) {
    const std::size_t before = FigureCount();
    form->SetMode(k.mode);
    Points(k.points);
    ASSERT_EQ(FigureCount(), before + 1) << k.mode;
    EXPECT_EQ(LastPieces().at(0)->GetType(), k.type) << k.mode;
  }
  EXPECT_TRUE(form->IsModified());
}

// The side count is asked: Cancel adds nothing, 2 is refused and the dialog stays.
TEST_F(QrnEditViewShapesTest, ARegularPolygonCancelledOrRefusedAtTwoAddsNothing) {
  form->SetMode(1332);
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, {});
  Drag(0, 0, 200, 0);
  EXPECT_EQ(FigureCount(), 0u);
  ExpectMessageBox("", platform::IDOK);  // the bad input's warning
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) {
    TypeInteger(d, "2");
    dialogtest::Click(d, platform::IDCANCEL);
  });
  Drag(0, 0, 200, 0);
  EXPECT_EQ(FigureCount(), 0u);
  EXPECT_FALSE(form->IsModified());
}

// The right button closes a free polygon; a single side makes none and goes.
TEST_F(QrnEditViewShapesTest, AFreePolygonClosesOnTheRightButtonAndASingleSideGoes) {
  form->SetMode(1331);
  Drag(0, 0, 200, 0);
  EXPECT_NE(form->GetPendingPolygon(), nullptr);
  EXPECT_NE(form->GetActivePuller(), nullptr) << "the next side follows the pointer";
  RightClick(px + 200, py);
  EXPECT_EQ(form->GetPendingPolygon(), nullptr);
  EXPECT_EQ(FigureCount(), 0u);
  EXPECT_FALSE(form->IsModified());
  EXPECT_FALSE(form->GetUndoList().CanUndo()) << "the side's record went with it";

  Drag(0, 0, 200, 0);
  Move(px + 200, py + 150);
  Click(px + 200, py + 150);
  RightClick(px + 200, py + 150);
  EXPECT_EQ(form->GetPendingPolygon(), nullptr);
  EXPECT_EQ(form->GetActivePuller(), nullptr);
  ASSERT_EQ(FigureCount(), 1u);
  EXPECT_TRUE(LastChain()->IsClosed());
  EXPECT_EQ(LastVertices(), (std::vector<Point>{At(0, 0), At(200, 0), At(200, 150)}));
  EXPECT_TRUE(form->IsModified());
}

// Another tool chosen, or 編輯文字, ends a free polygon as the right button does (closed with
// two sides, gone with one), and drops a shape still waiting for its further points; the
// next tool's drag is its own.
TEST_F(QrnEditViewShapesTest, ChoosingAnotherToolEndsAFreePolygonAndDropsAWaitingShape) {
  struct Case {
    int command;
    int sides;
  };
  std::vector<Case> cases = {{1311, 1}, {1201, 1}};
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const mouse_mode::Row row = mouse_mode::At(i);
    if (form_mouse_mode::IsFormMode(row.mode) && row.hit != mouse_mode::Hit::Placing &&
        row.mode != 1331)
      cases.push_back({row.mode, 2});
  }
  cases.push_back({QrnEditView::kTextEditing, 1});  // last: text editing may zoom
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + ", sides " + std::to_string(c.sides));
    form->SendMessage(platform::WM_COMMAND, 1331);
    const std::size_t before = FigureCount();
    Drag(0, 0, 200, 0);
    if (c.sides == 2) {
      Move(px + 200, py + 150);
      Click(px + 200, py + 150);
    }
    ASSERT_NE(form->GetPendingPolygon(), nullptr);
    const std::vector<Point> want = {At(0, 0), At(200, 0), At(200, 150)};
    form->SendMessage(platform::WM_COMMAND, static_cast<unsigned>(c.command));
    EXPECT_EQ(form->GetMode(), c.command);
    EXPECT_EQ(form->GetPendingPolygon(), nullptr);
    EXPECT_EQ(form->GetActivePuller(), nullptr);
    ASSERT_EQ(FigureCount(), before + (c.sides == 2 ? 1 : 0));
    if (c.sides == 2) {
      EXPECT_TRUE(LastChain()->IsClosed());
      EXPECT_EQ(LastVertices(), want);
    }
  }

  // A curve of four points after its first drag, then a line: nothing is made of the curve.
  form->SendMessage(platform::WM_COMMAND, 1305);
  const std::size_t before = FigureCount();
  Drag(0, 300, 200, 300);
  ASSERT_NE(form->GetActivePuller(), nullptr);
  form->SendMessage(platform::WM_COMMAND, 1302);
  EXPECT_EQ(form->GetActivePuller(), nullptr);
  Drag(300, 300, 400, 350);
  ASSERT_EQ(FigureCount(), before + 1);
  const std::vector<BaseGraph*> pieces = LastPieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->GetType(), BaseGraph::kLine);
  EXPECT_EQ(LastVertices(), std::vector<Point>{At(300, 300)});
}

// What a dropped shape or region drew is erased as it is dropped; a repaint while it waits
// draws its outline once, where it was.
TEST_F(QrnEditViewShapesTest, ADroppedShapeLeavesNoOutline) {
  using editor_test::WaitingShape;
  PutTable(0, 0);  // content for the region
  const auto wait = [this](const WaitingShape& shape) {
    if (editor_test::IsRegionTool(shape.mode)) {
      Drag(-20, -20, 220, 220);
      return;
    }
    Drag(0, 300, 200, 300);
    for (int i = 0; i < shape.clicks; ++i) {
      Move(px + 100, py + 450);
      Click(px + 100, py + 450);
    }
  };
  editor_test::ExpectDroppedShapesLeaveNoOutline(*form, wait);
}

// A scale to 40 % asks first; Cancel leaves the table and the repeat record as they were.
TEST_F(QrnEditViewShapesTest, AShrinkToFortyPercentAsksAndCancelChangesNothing) {
  Table* table = PutTable(0, 0);
  int l0 = 0, t0 = 0, r0 = 0, b0 = 0;
  table->GetRect(l0, t0, r0, b0);
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    ExpectDialog(IntegerInput::IDD_INTEGER_INPUT,
                 [](platform::TDialog& d) { TypeInteger(d, "40"); });
    ExpectMessageBox(B5("圖表縮小的比例太大，會造成將來再放大時有誤差"), answer);
    form->SetMode(1825);
    Click(px + 2, py + 100);
    int l = 0, t = 0, r = 0, b = 0;
    table->GetRect(l, t, r, b);
    if (answer == platform::IDCANCEL) {
      EXPECT_EQ(r - l, r0 - l0);
      EXPECT_EQ(form->GetRepeatRecord().command, 0) << "no record of a change not made";
      EXPECT_FALSE(form->GetUndoList().CanUndo());
      EXPECT_FALSE(form->IsModified());
    } else {
      EXPECT_NEAR(r - l, (r0 - l0) * 0.4, 1.0);
      EXPECT_TRUE(form->GetUndoList().CanUndo());
      EXPECT_EQ(form->GetRepeatRecord().command, 1825);
      EXPECT_EQ(form->GetRepeatRecord().value1, 40);
    }
  }
}

// The region's first drag on nothing leaves no tracker; around a table the outline stays, and
// the second drag moves what it holds.
TEST_F(QrnEditViewShapesTest, TheRegionsFirstDragKeepsAnOutlineOnlyAroundContent) {
  form->SetMode(1851);
  Drag(600, 600, 700, 700);
  EXPECT_EQ(form->GetActivePuller(), nullptr);
  Table* table = PutTable(0, 0);
  Drag(-20, -20, 220, 220);
  ASSERT_NE(dynamic_cast<FixedBoxPuller*>(form->GetActivePuller()), nullptr);
  EXPECT_FALSE(form->IsModified());
  int l0 = 0, t0 = 0, r0 = 0, b0 = 0;
  table->GetRect(l0, t0, r0, b0);
  Drag(100, 100, 160, 140);
  EXPECT_EQ(form->GetActivePuller(), nullptr);
  int l = 0, t = 0, r = 0, b = 0;
  table->GetRect(l, t, r, b);
  EXPECT_EQ(Point(l - l0, t - t0),
            Point(AtX(px + 160) - AtX(px + 100), AtY(py + 140) - AtY(py + 100)));
  EXPECT_TRUE(form->IsModified());
}

// 1845 (the whole page) and 1856 (a region) put copies at i x (width + gap), j x (height + gap).
TEST_F(QrnEditViewShapesTest, ArrangedCopiesStandAtWholeStepsOfSizeAndGap) {
  for (const int mode : {1845, 1856}) {
    Tables().DeleteAll();
    Table* table = PutTable(0, 0);
    int l = 0, t = 0, r = 0, b = 0;
    table->GetRect(l, t, r, b);
    ExpectDialog(ArrangeParamInput::IDD_ARRANGE_PARAM, [](platform::TDialog& d) {
      d.SetDlgItemText(ArrangeParamInput::IDC_ACROSS, "3");
      d.SetDlgItemText(ArrangeParamInput::IDC_DOWN, "2");
      d.SetDlgItemText(ArrangeParamInput::IDC_GAP_ACROSS, "0.50");
      d.SetDlgItemText(ArrangeParamInput::IDC_GAP_DOWN, "0.20");
      dialogtest::Click(d, platform::IDOK);
    });
    form->SetMode(mode);
    if (mode == 1845)
      Click(px + 100, py + 100);
    else
      Drag(-20, -20, 220, 220);
    std::set<Point> want;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) want.emplace(l + i * (r - l + 50), t + j * (b - t + 20));
    EXPECT_EQ(Corners(Tables()), want) << mode;
  }
}

// A double click asks the exact place: 1820 moves the table to the typed corner, 1841 the
// whole form's content; without print preview the offsets stay.
TEST_F(QrnEditViewShapesTest, ADoubleClickMovesToTheTypedCorner) {
  Table* table = PutTable(0, 0);
  int l = 0, t = 0, r = 0, b = 0;
  table->GetRect(l, t, r, b);
  const struct {
    int mode;
    int dx, dy;
  } cases[] = {{1820, 200, 100}, {1841, -50, 30}};
  for (const auto& c : cases) {
    ExpectDialog(InputPositionDialog::IDD_POSITION_ONE_LINE, [&](platform::TDialog& d) {
      d.SetDlgItemText(InputPositionDialog::IDC_X, Centimetres(l + c.dx).c_str());
      d.SetDlgItemText(InputPositionDialog::IDC_Y, Centimetres(t + c.dy).c_str());
      d.CmOk();
    });
    form->SetMode(c.mode);
    const int x = (l + r) / 2, y = (t + b) / 2;
    Click(x, y);
    Mouse(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
    Release(x, y);
    int nl = 0, nt = 0;
    table->GetRect(nl, nt, r, b);
    EXPECT_EQ(Point(nl, nt), Point(l + c.dx, t + c.dy)) << c.mode;
    l = nl;
    t = nt;
  }
  EXPECT_TRUE(form->IsModified());
}

// The menu selects each drawing and adjustment mode; the inert ones are selected but their
// press changes nothing; the form lacks 1860 and never enables 1574 and 1575.
TEST_F(QrnEditViewShapesTest, TheMenuSelectsTheModesAndTheInertOnesDoNothing) {
  PutTable(0, 0);
  for (const unsigned mode : {1302u, 1331u, 1801u, 1824u, 1851u, 1856u, 2086u}) {
    Command(mode);
    EXPECT_EQ(form->GetMode(), static_cast<int>(mode));
  }
  for (const unsigned mode : {1361u, 1370u, 1371u, 1421u, 1430u}) {
    Command(mode);
    EXPECT_EQ(form->GetMode(), static_cast<int>(mode));
    Drag(100, 100, 300, 300);
    EXPECT_EQ(form->GetActivePuller(), nullptr) << mode;
  }
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(Enabled(1302));
  for (const unsigned never : {1574u, 1575u, 1860u}) EXPECT_FALSE(Enabled(never)) << never;
}

// Tool 1120: a file that is no form is refused at the first move and nothing changes; a form
// follows the pointer, both buttons give it up, and a click reads it in where it leaves it.
TEST_F(QrnEditViewShapesTest, AnotherFormIsCombinedWhereTheClickLeavesIt) {
  const std::string note = temp / "note.qrn";
  ASSERT_TRUE(WriteWholeFile(note, "not a form"));
  form->StartCombining(note);
  ExpectMessageBox(B5("不是表格檔，或為DOS版表格"), platform::IDOK);
  Hover(px, py);
  EXPECT_EQ(form->GetActivePuller(), nullptr);
  EXPECT_EQ(form->GetMode(), QrnEditView::kTextEditing);
  EXPECT_FALSE(form->GetForm().HasContent());
  EXPECT_FALSE(form->IsModified());
  EXPECT_FALSE(form->GetUndoList().CanUndo());

  int box[4] = {};
  ASSERT_TRUE(QRNFileData::Probe(formPath.c_str(), box[0], box[1], box[2], box[3]));
  // Both buttons give the placing up; a click reads the form in.
  for (const bool cancelled : {true, false}) {
    form->StartCombining(formPath);
    Hover(px, py);
    ASSERT_NE(form->GetActivePuller(), nullptr);
    if (cancelled)
      CancelWithBothButtons(px + 200, py + 100);
    else
      Click(px + 200, py + 100);
    EXPECT_EQ(form->GetActivePuller(), nullptr);
    EXPECT_EQ(form->GetMode(), QrnEditView::kTextEditing);
    EXPECT_EQ(form->GetForm().HasContent(), !cancelled);
  }
  int l = 0, t = 0, r = 0, b = 0;
  form->GetForm().GetBounds(l, t, r, b);
  EXPECT_EQ(Point(l - box[0], t - box[1]), Point(AtX(px + 200) - AtX(px), AtY(py + 100) - AtY(py)));
  EXPECT_TRUE(form->IsModified());
}

// 1513 clears the pressed cell's field name; a single repeat clears the next one, and a
// remembered line deletion (1802) repeats on the next ruling.
TEST_F(QrnEditViewShapesTest, ClearedNamesAndDeletedLinesRepeatOnTheNextOne) {
  Table* grid = PutTable(0, 0, 2, 2);
  CellHit hit;
  for (const Point& at : {Point{100, 100}, Point{300, 100}}) {
    ASSERT_TRUE(Tables().FindCellAt(px + at.first, py + at.second, hit));
    ASSERT_TRUE(hit.cell->SetName("amount"));
  }
  // A cell left with neither text nor name goes with its name.
  const auto unnamed = [this, &hit](int x, int y) {
    return Tables().FindCellAt(px + x, py + y, hit) &&
           (hit.cell == nullptr || hit.cell->GetName().empty());
  };
  form->SetMode(QrnEditView::kClearFieldName);
  Click(px + 100, py + 100);
  EXPECT_TRUE(unnamed(100, 100));
  EXPECT_EQ(form->GetRepeatRecord().command, QrnEditView::kClearFieldName);
  form->SetMode(QrnEditView::kSingleRepeat);
  Click(px + 300, py + 100);
  EXPECT_TRUE(unnamed(300, 100));

  ExpectMessageBox(B5("是否刪除該線段？"), platform::IDOK);
  form->SetMode(1802);
  Click(px + 100, py + 200);  // the middle horizontal ruling's left half
  const int after = grid->GetHLines().GetCount();
  form->SetMode(QrnEditView::kSingleRepeat);
  Click(px + 200, py + 100);  // the middle vertical ruling's upper half
  EXPECT_EQ(form->GetRepeatRecord().command, 1802);
  EXPECT_EQ(grid->GetHLines().GetCount(), after);
  EXPECT_LT(grid->GetVLines().GetCount(), 3);
  EXPECT_TRUE(form->IsModified());
}

// A region repeat of 1513 clears the name of every cell wholly inside the box, texts kept,
// and one undo gives them all back; a cell half covered keeps its name.
TEST_F(QrnEditViewShapesTest, ARegionRepeatClearsTheNamesInsideInOneStep) {
  PutTable(0, 0, 3, 2);
  CellHit hit;
  const auto cellAt = [this, &hit](int c, int r) {
    EXPECT_TRUE(Tables().FindCellAt(px + 200 * c + 100, py + 200 * r + 100, hit));
    if (hit.cell == nullptr)
      hit.cell = hit.table->AddCell(hit.left, hit.top, hit.right, hit.bottom);
    return hit.cell;
  };
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) ASSERT_TRUE(cellAt(c, r)->SetName("amount"));
  auto* text = new FrameText;
  ASSERT_TRUE(text->InsertText("x", 0, false, text->GetDirection(), 0, 0, 0));
  cellAt(1, 1)->SetText(text);
  const auto names = [&] {
    std::string shown;
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) shown += cellAt(c, r)->GetName().empty() ? '-' : 'n';
    return shown;
  };
  form->SetMode(QrnEditView::kClearFieldName);
  Click(px + 500, py + 300);
  ASSERT_EQ(names(), "nnnnn-");
  form->SetMode(QrnEditView::kRegionRepeat);
  Drag(-10, -10, 500, 410);  // the third column half covered
  EXPECT_EQ(names(), "--n---");
  EXPECT_EQ(cellAt(1, 1)->GetText()->GetCount(), 1) << "the text stays";
  ASSERT_TRUE(form->RouteCommand(QrnEditView::kUndo));
  EXPECT_EQ(names(), "nnnnn-") << "the whole box in one step";
}

// One figure of each family, as the form shows them.
TEST_F(QrnEditViewShapesTest, EveryShapeFamilyAsTheFormShowsIt) {
  form->ZoomToRect(0, 0, 1600, 1600);
  TakeShownPoint();
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) { TypeInteger(d, "5"); });
  const struct {
    int mode;
    std::vector<Point> points;
  } shapes[] = {
      {1302, {{0, 0}, {150, 100}}},
      {1303, {{200, 0}, {350, 40}}},
      {1304, {{400, 0}, {550, 0}, {475, 80}}},
      {1305, {{600, 0}, {750, 0}, {640, 80}, {710, -60}}},
      {1311, {{0, 200}, {150, 300}}},
      {1312, {{275, 250}, {350, 300}}},
      {1313, {{400, 250}, {550, 250}, {475, 180}, {550, 250}}},
      {1321, {{600, 250}, {750, 250}, {675, 180}, {750, 250}}},
      {1322, {{75, 500}, {150, 550}, {150, 500}, {75, 550}}},
      {1323, {{200, 450}, {350, 450}, {275, 520}}},
      {1332, {{400, 450}, {550, 450}}},
      {1333, {{600, 400}, {750, 550}, {750, 400}}},
      {1334, {{0, 650}, {150, 750}}},
      {1335, {{200, 650}, {320, 750}, {350, 750}}},
  };
  for (const auto& s : shapes) {
    form->SetMode(s.mode);
    Points(s.points);
  }
  form->SetMode(1331);
  Drag(400, 650, 550, 650);
  Move(px + 500, py + 750);
  Click(px + 500, py + 750);
  RightClick(px + 500, py + 750);
  EXPECT_EQ(FigureCount(), 15u);
  form->SetMode(QrnEditView::kTextEditing);
  platform::PumpMessages();
  form->UpdateWindow();
  editor_test::ExpectGoldenView(*form, "form_shapes.png");
}

}  // namespace
}  // namespace formeditor_test
