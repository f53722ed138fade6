// Every drag tracker driven by real mouse events on a page view: its feedback shows inside the
// page area, hides outside it, comes back after a repaint, never repaints the page, and a
// release outside cancels it, leaving the backing store as it was before the drag, pixel for
// pixel. Then the trackers' particular duties, table outlines against the circle equation, and
// pictures of one tracker of each family.
#include <cmath>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "base/Error.h"
#include "content/ConnectGraph.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "editor/TrackerGeometry.h"
#include "editor/ui/BezierCurvePuller.h"
#include "editor/ui/BoundMoveBoxPuller.h"
#include "editor/ui/BoxPuller.h"
#include "editor/ui/ChangeGraphShapePuller.h"
#include "editor/ui/CircleCurvePuller.h"
#include "editor/ui/CirclePuller.h"
#include "editor/ui/EllipseCurvePuller.h"
#include "editor/ui/EllipsePuller.h"
#include "editor/ui/FixedBoxPuller.h"
#include "editor/ui/FixedGraphLinePuller.h"
#include "editor/ui/FixedGroupGraphPuller.h"
#include "editor/ui/FixedLinePuller.h"
#include "editor/ui/FixedTablePuller.h"
#include "editor/ui/HVLinePuller.h"
#include "editor/ui/LinePuller.h"
#include "editor/ui/LineToCirclePuller.h"
#include "editor/ui/LineToCurvePuller.h"
#include "editor/ui/LineTriangleFillPuller.h"
#include "editor/ui/MoveBoxPuller.h"
#include "editor/ui/MoveGraphLinePuller.h"
#include "editor/ui/MoveGroupGraphPuller.h"
#include "editor/ui/MoveTableHLinePuller.h"
#include "editor/ui/MoveTablePuller.h"
#include "editor/ui/MoveTableVLinePuller.h"
#include "editor/ui/P3CircleCurvePuller.h"
#include "editor/ui/ParallelogramPuller.h"
#include "editor/ui/PatternBoxPuller.h"
#include "editor/ui/PieChartPuller.h"
#include "editor/ui/RhombusPuller.h"
#include "editor/ui/RightanglePuller.h"
#include "editor/ui/ScaleBoxPuller.h"
#include "editor/ui/SnapLinePuller.h"
#include "editor/ui/TableAngleSizePuller.h"
#include "editor/ui/TableHVLinePuller.h"
#include "editor/ui/TableTwoLineDistancePuller.h"
#include "editor/ui/ZavonCurvePuller.h"
#include "editor/ui/tests/PageViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/draw/RasterDevice.h"
#include "testsupport/NothrowFailure.h"

namespace editor_test {
namespace {

using Maker = PageView::TrackerMaker;

// Gives the trackers something to work on: a table with a diagonal, and a figure of two joined
// pieces. A test stores a maker in view->maker, and the next press builds view->tracker with it.
// The release that ends the drag clears that pointer and leaves the number of points in
// finishedPoints, 0 for a cancelled drag. The members are public because the tracker list uses
// them from outside the class.
class PullerTest : public PageViewTest {
 public:
  void SetUp() override {
    PageViewTest::SetUp();
    view->SetZoomMode(PageViewport::kActualSize);
    Settle();
    table.SetCornerFlags(Table::kTopLeft | Table::kBottomRight);
    table.SetCornerRadius(150);
    // GetBorderLines() fills the four border pointers, so it has to come before AddDLine(), which
    // takes them to place the diagonal. AddDLine() is only asked whether it succeeded; the line
    // itself is then looked up by a point near it.
    table.GetBorderLines(left, top, right, bottom);
    ASSERT_TRUE(table.AddDLine(left, top, right, bottom, 0, 0, 0));
    int distance = 0;
    diagonal = table.FindNearestDLine(600, 500, distance);
    ASSERT_NE(diagonal, nullptr);
    // The second piece starts at 700,450, where this one ends, so dragging the first piece also
    // affects a joined neighbour. Both are handed over to the figure's chain and are not deleted
    // by the test.
    first = new GraphLine(300, 450, 700, 450, nullptr, 0, 0, 0);
    ASSERT_TRUE(figure.NewChainWithPiece(first, nullptr));
    ASSERT_TRUE(first->GetOwner()->AppendPiece(new GraphLine(700, 450, 700, 600, nullptr, 0, 0, 0),
                                               nullptr));
  }
  // A check that fails in the middle of a drag leaves its tracker behind. Deleting a figure
  // tracker moves the figure back, so it has to happen while the figure still exists.
  void TearDown() override {
    delete view->tracker;  // before the figure and the table it points to
    view->tracker = nullptr;
    PageViewTest::TearDown();
  }

  /// The first piece's end points, to see the figure unchanged.
  std::vector<int> FigurePoints() const {
    std::vector<int> points;
    for (int i = 0; i < 2; ++i) {
      int x, y;
      first->GetPoint(i, x, y);
      points.push_back(x);
      points.push_back(y);
    }
    return points;
  }

  // Members are initialised in the order of their declaration, so this pointer has to stand before
  // the reference bound to its target.
  std::unique_ptr<Table> owned{Table::Create(150, 250, 750, 560, 0, 0, 0)};
  Table& table = *owned;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  TableDLine* diagonal = nullptr;
  GroupGraph figure;
  GraphLine* first = nullptr;
};

// The maker is reached in two steps because the list itself holds no fixture: given the running
// test, the function returns the maker that the view calls with the press point. Makers for the
// table and the figure keep a reference to that test and must not outlive it.
struct Tracker {
  const char* name;
  std::function<Maker(PullerTest&)> maker;
};

// The x and y a maker receives are the press point in pixels of the page area; trackers that show
// something fixed ignore them. The random test picks its trackers by index, so adding or
// reordering entries changes its walks.
std::vector<Tracker> AllTrackers() {
  return {
      {"box",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new BoxPuller(v, x, y); };
       }},
      {"fixed box",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int, int) { return new FixedBoxPuller(v, 300, 300, 700, 500); };
       }},
      {"move box",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new MoveBoxPuller(v, 300, 300, 700, 500, x, y);
         };
       }},
      {"bound move box",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           // The box can move from -300 to 200 units in either direction: back from 300 to 0, and
           // on from 700 to 900 across or from 500 to 700 down.
           return new BoundMoveBoxPuller(v, 300, 300, 700, 500, 0, 0, 900, 700, x, y);
         };
       }},
      {"scale box",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new ScaleBoxPuller(v, 300, 300, 700, 500, x, y);
         };
       }},
      {"fixed table",
       [](PullerTest& t) -> Maker {
         return
             [&t](PrintWindow* v, int x, int y) { return new FixedTablePuller(v, &t.table, x, y); };
       }},
      {"move table",
       [](PullerTest& t) -> Maker {
         return
             [&t](PrintWindow* v, int x, int y) { return new MoveTablePuller(v, &t.table, x, y); };
       }},
      {"table corner radius",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new TableAngleSizePuller(v, &t.table, x, y);
         };
       }},
      {"ruling from rulings",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new TableHVLinePuller(v, t.left, t.top, x, y);
         };
       }},
      {"two rulings",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int, int) {
           return new TableTwoLineDistancePuller(v, t.left, t.right);
         };
       }},
      {"move horizontal ruling",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new MoveTableHLinePuller(v, t.top, 100, 550, x, y);
         };
       }},
      {"move vertical ruling",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new MoveTableVLinePuller(v, t.left, 100, 850, x, y);
         };
       }},
      {"pattern box",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new PatternBoxPuller(v, x, y, x + 5, y + 5);
         };
       }},
      {"diagonal triangle",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new LineTriangleFillPuller(v, t.diagonal, x, y);
         };
       }},
      {"line",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new LinePuller(v, x, y); };
       }},
      {"horizontal or vertical line",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new HVLinePuller(v, x, y); };
       }},
      {"fixed line",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int, int) { return new FixedLinePuller(v, 100, 100, 600, 400); };
       }},
      {"curve",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new ZavonCurvePuller(v, x, y); };
       }},
      {"bezier",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new BezierCurvePuller(v, x, y); };
       }},
      {"three-point arc",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new P3CircleCurvePuller(v, x, y); };
       }},
      {"circle",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new CirclePuller(v, x, y); };
       }},
      {"ellipse",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new EllipsePuller(v, x, y); };
       }},
      {"circle arc",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new CircleCurvePuller(v, x, y); };
       }},
      {"pie",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new PieChartPuller(v, x, y); };
       }},
      {"ellipse arc",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new EllipseCurvePuller(v, x, y); };
       }},
      {"rhombus",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new RhombusPuller(v, x, y); };
       }},
      {"parallelogram",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new ParallelogramPuller(v, x, y); };
       }},
      {"right triangle",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new RightanglePuller(v, x, y); };
       }},
      {"fold a line",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new SnapLinePuller(v, 10, 150, 200, 150, x, y);
         };
       }},
      {"bend a line",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new LineToCurvePuller(v, 10, 150, 200, 150, x, y);
         };
       }},
      {"line to arc",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new LineToCirclePuller(v, 100, 400, 600, 400, x, y);
         };
       }},
      {"fixed figure",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int, int) { return new FixedGroupGraphPuller(v, &t.figure); };
       }},
      {"move figure",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new MoveGroupGraphPuller(v, &t.figure, x, y);
         };
       }},
      {"fixed piece",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int, int) { return new FixedGraphLinePuller(v, t.first); };
       }},
      {"move piece",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new MoveGraphLinePuller(v, t.first, nullptr, x, y);
         };
       }},
      {"reshape piece",
       [](PullerTest& t) -> Maker {
         return [&t](PrintWindow* v, int x, int y) {
           return new ChangeGraphShapePuller(v, t.first, 1, nullptr, x, y);
         };
       }},
  };
}

TEST_F(PullerTest, EveryTrackerHidesOutsideReturnsAndCancelsWithoutATrace) {
  for (const Tracker& tracker : AllTrackers()) {
    SCOPED_TRACE(tracker.name);
    const std::vector<platform::Colour> page = Pixels(*view);
    const std::vector<int> figureBefore = FigurePoints();
    view->maker = tracker.maker(*this);
    // -1 stands for no report yet, so the 0 expected below can only come from this drag being
    // cancelled.
    view->finishedPoints = -1;
    const int paints = view->GetPaintCount();
    Press(30, 30);
    MoveMouse(110, 85, true);
    const std::vector<platform::Colour> shown = Pixels(*view);
    EXPECT_NE(shown, page) << "the feedback shows";
    // Coming back to the same point must give the same picture, which fails if the feedback is
    // erased twice on the way out or drawn twice on the way in.
    MoveMouse(-20, 85, true);
    EXPECT_EQ(Pixels(*view), page) << "hidden outside the page area";
    MoveMouse(110, 85, true);
    EXPECT_EQ(Pixels(*view), shown) << "back where it was";
    // Checked before the repaint requested below, which raises the count itself.
    EXPECT_EQ(view->GetPaintCount(), paints) << "a drag never repaints the page";
    view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
    // Painted at once: the pointer the scaling tracker moved may send a move of its own.
    view->UpdateWindow();
    EXPECT_EQ(Pixels(*view), shown) << "a repaint draws the feedback again";
    // A move after the repaint shows that the feedback was redrawn where the tracker expects it;
    // otherwise erasing it would leave a trace. The pointer then leaves at the bottom, so the
    // release cancels while nothing is on show.
    MoveMouse(120, 95, true);
    MoveMouse(125, 500, true);
    Release(125, 500);
    EXPECT_EQ(view->finishedPoints, 0) << "released outside: cancelled";
    EXPECT_EQ(view->tracker, nullptr);
    EXPECT_EQ(Pixels(*view), page);
    EXPECT_EQ(FigurePoints(), figureBefore);
  }
}

TEST_F(PullerTest, RandomDragsLeaveThePageAsItWas) {
  // The fixed seed repeats the same walks, so a failure can be run again; the size of the area and
  // the number of trackers shape them too.
  std::mt19937 random(49);
  const std::vector<Tracker> trackers = AllTrackers();
  int ax, ay, width, height;
  view->GetClientArea(ax, ay, width, height);
  for (int walk = 0; walk < 12; ++walk) {
    const Tracker& tracker = trackers[random() % trackers.size()];
    SCOPED_TRACE(tracker.name);
    const std::vector<platform::Colour> page = Pixels(*view);
    view->maker = tracker.maker(*this);
    Press(static_cast<int>(random() % width), static_cast<int>(random() % height));
    for (int step = 0; step < 30 && view->tracker != nullptr; ++step) {
      // Mostly inside the area, now and then beyond an edge.
      const int x = static_cast<int>(random() % (width + 60)) - 30;
      // The positions reach 30 pixels past the edges: with a height of 300 the remainder is 0 to
      // 359, so y runs from -30 to 329.
      const int y = static_cast<int>(random() % (height + 60)) - 30;
      const bool inside = x >= 0 && x <= width && y >= 0 && y <= height;
      switch (random() % 6) {
        case 0:
          view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
          view->UpdateWindow();
          break;
        case 1:
          Release(x, y);
          // A tracker still there after a release is waiting for more points, and a press goes on
          // with it. One that has finished or been cancelled ends the walk through the loop
          // condition.
          if (view->tracker != nullptr) Press(x, y);
          break;
        default:
          MoveMouse(x, y, true);
          if (!inside) {
            EXPECT_EQ(Pixels(*view), page) << "hidden at " << x << "," << y;
          }
      }
    }
    // The 30 steps can run out in the middle of a drag, so a release outside cancels it before the
    // page is compared.
    if (view->tracker != nullptr) Release(-10, -10);
    EXPECT_EQ(view->tracker, nullptr);
    EXPECT_EQ(Pixels(*view), page);
  }
}

TEST_F(PullerTest, TrackersCollectTheirPointsClickByClick) {
  struct Case {
    const char* name;
    Maker maker;
    int clicks;
  };
  const Case cases[] = {
      {"box", [](PrintWindow* v, int x, int y) { return new BoxPuller(v, x, y); }, 1},
      {"curve", [](PrintWindow* v, int x, int y) { return new ZavonCurvePuller(v, x, y); }, 2},
      {"bezier", [](PrintWindow* v, int x, int y) { return new BezierCurvePuller(v, x, y); }, 3},
      {"arc", [](PrintWindow* v, int x, int y) { return new CircleCurvePuller(v, x, y); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<platform::Colour> page = Pixels(*view);
    view->maker = c.maker;
    view->finishedPoints = -1;
    Press(40, 40);
    ASSERT_NE(view->tracker, nullptr);
    EXPECT_FALSE(view->tracker->WantsMorePoints()) << "the first drag is no wait";
    // The press gives the first point and each release one more. The bezier case fixes 40,40, then
    // 70,60, 100,80 and 130,100, so its three clicks report four points.
    for (int click = 1; click <= c.clicks; ++click) {
      MoveMouse(40 + 30 * click, 40 + 20 * click, true);
      Release(40 + 30 * click, 40 + 20 * click);
      EXPECT_EQ(view->tracker == nullptr, click == c.clicks);
      // The last release has cleared view->tracker, so the loop must stop before the pointer is
      // used again.
      if (click == c.clicks) break;
      EXPECT_TRUE(view->tracker->WantsMorePoints()) << "between clicks";
      Press(40 + 30 * click, 40 + 20 * click);
    }
    EXPECT_EQ(view->finishedPoints, c.clicks + 1);
    EXPECT_EQ(Pixels(*view), page) << "nothing is left once the last point is fixed";
  }
}

TEST_F(PullerTest, BoxTrackersGiveTheirResults) {
  // Bounds of 0..900 x 0..700 around a 400 x 200 box: dragged far, it stops at the edges.
  auto* bounded = new BoundMoveBoxPuller(view, 300, 300, 700, 500, 0, 0, 900, 700, 40, 40);
  // At 96 pixels to 254 units, these 260 pixels across and 190 down ask for about 688 and 503
  // units. The box has only 900 - 700 and 700 - 500 units of room, which is 200 each way.
  bounded->Move(300, 230);
  int dx, dy;
  bounded->GetDragOffset(dx, dy);
  EXPECT_EQ(dx, 200);
  EXPECT_EQ(dy, 200);
  delete bounded;

  const std::vector<platform::Colour> page = Pixels(*view);
  // Pressed just right of the box's right edge: the right edge follows the pointer, and the
  // pointer is put on the handle.
  const int pressX = view->ToDeviceX(720);
  const int pressY = view->ToDeviceY(400);
  auto* scaling = new ScaleBoxPuller(view, 300, 300, 700, 500, pressX, pressY);
  EXPECT_EQ(scaling->GetEdgeFlags(), kRightEdge);
  // The pointer's place is checked only where Qt runs without a real window system, since others
  // may not let a program move the pointer. Device coordinates count from the page area, so its
  // origin is added before mapping to the screen.
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    int ax, ay, w, h;
    view->GetClientArea(ax, ay, w, h);
    const QPoint handle = platform::test::ClientWidget(*view)->mapToGlobal(
        QPoint(ax + view->ToDeviceX(700), ay + pressY));
    EXPECT_EQ(QCursor::pos(), handle);
  }
  scaling->Move(view->ToDeviceX(200), pressY);
  // One release settles the box, so AddPoint() has to return true here.
  EXPECT_FALSE(scaling->AddPoint(view->ToDeviceX(200), pressY) == false);
  int l, t, r, b;
  scaling->GetBoxEdges(l, t, r, b);
  // A pixel cannot hit 200 units exactly: 75 pixels are 198.4 units and 76 are 201.1. The expected
  // edge therefore goes through the same conversions as the pointer.
  EXPECT_EQ(l, view->ToLogicalX(view->ToDeviceX(200)));
  EXPECT_EQ(r, 300) << "turned over: the edges are ordered";
  EXPECT_EQ(t, 300);
  EXPECT_EQ(b, 500);
  delete scaling;
  EXPECT_EQ(Pixels(*view), page);
}

TEST_F(PullerTest, FigureTrackersChangeTheFigureOnlyWhileDragging) {
  const std::vector<int> before = FigurePoints();
  auto* moving = new MoveGraphLinePuller(view, first, nullptr, 40, 40);
  // The tracker changes the pieces themselves, so AddPoint() has to put them back when it reports
  // the end of the drag. Deleting the tracker afterwards must not undo the move a second time.
  moving->Move(80, 60);
  EXPECT_NE(FigurePoints(), before) << "moved while dragging";
  int x, y;
  // The chain ends where the second piece ends, so of the neighbour only the shared point may
  // follow the drag.
  first->GetOwner()->GetEnd(x, y);
  EXPECT_EQ(x, 700) << "the far end of the joined neighbour stays";
  EXPECT_EQ(y, 600);
  EXPECT_TRUE(moving->AddPoint(80, 60));
  EXPECT_EQ(FigurePoints(), before) << "moved back at the last point";
  delete moving;
  EXPECT_EQ(FigurePoints(), before);

  auto* reshaping = new ChangeGraphShapePuller(view, first, 1, nullptr, 40, 40);
  reshaping->Move(200, 40);
  EXPECT_NE(FigurePoints(), before);
  // Without a last point it is the destructor that has to restore the figure.
  delete reshaping;  // the view goes away in the middle of the drag
  EXPECT_EQ(FigurePoints(), before);
}

TEST_F(PullerTest, ATrackerWithoutRoomForItsPointsCancelsAtOnce) {
  ClearError();
  Puller* starved = nullptr;
  {
    // The braces end the forced failures right after the construction, so the calls below run with
    // memory available again.
    NothrowFailure failing(1);  // the tracker itself, not its points
    starved = new (std::nothrow) BezierCurvePuller(view, 40, 40);
  }
  ASSERT_NE(starved, nullptr);
  EXPECT_TRUE(HasError());
  const std::vector<platform::Colour> page = Pixels(*view);
  starved->Move(80, 80);
  EXPECT_EQ(Pixels(*view), page);
  // True means finished: a tracker that cannot store points is over at the first release instead
  // of waiting for more.
  EXPECT_TRUE(starved->AddPoint(80, 80));
  EXPECT_FALSE(starved->WantsMorePoints());
  int count = -1;
  const int* xs = nullptr;
  const int* ys = nullptr;
  starved->GetPoints(count, xs, ys);
  EXPECT_EQ(count, 0);
  delete starved;
  ClearError();
}

TEST_F(PullerTest, ArcEndsStayWithinOneTurn) {
  auto* arc = new CircleCurvePuller(view, 100, 100);
  const int cx = 150, cy = 100;
  // The first drag spans the circle from 100,100 to 200,100, which puts its centre halfway, at
  // 150,100. The points after it give directions from that centre, first for the start angle and
  // then for the end angle.
  arc->Move(200, 100);
  ASSERT_FALSE(arc->AddPoint(200, 100));
  arc->Move(cx, 150);
  ASSERT_FALSE(arc->AddPoint(cx, 150));  // the start angle: straight down
  int start, end;
  // The pointer starts in the direction just fixed as the start and takes 108 steps of 10 degrees,
  // 40 pixels from the centre: step 0 is at 150,140 and step 9 at 110,100. The end angle may lie
  // on either side of the start, but the turns must not add up in it.
  for (int step = 0; step < 3 * 36; ++step) {  // three turns round the centre
    const double a = (90 + 10 * step) * M_PI / 180;
    arc->Move(cx + static_cast<int>(40 * std::cos(a)), cy + static_cast<int>(40 * std::sin(a)));
    arc->GetAngles(start, end);
    ASSERT_GT(end, start - 360);
    ASSERT_LT(end, start + 360);
  }
  delete arc;
  auto* flat = new EllipseCurvePuller(view, 100, 100);
  // Both points have y = 100, so there is no vertical radius to work out an angle with. The
  // tracker has to answer 0 for both angles instead of dividing by that radius.
  flat->Move(200, 100);  // no height: a flat ellipse
  ASSERT_FALSE(flat->AddPoint(200, 100));
  flat->Move(150, 150);
  ASSERT_FALSE(flat->AddPoint(150, 150));
  flat->Move(120, 60);
  flat->GetAngles(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  delete flat;
}

TEST_F(PullerTest, ASquareTableWithFourRoundCornersIsACircle) {
  platform::RasterDevice device(220, 220);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  const int all = Table::kTopLeft | Table::kTopRight | Table::kBottomRight | Table::kBottomLeft;
  // A radius of 5000 is far more than fits, so it has to be limited to half the side, (210 - 10) /
  // 2 = 100. The four quarter arcs then meet without straight sides between them and form a circle
  // around 110,110.
  FixedTablePuller::DrawOutline(gdi, 10, 10, 210, 210, all, 5000);
  int drawn = 0;
  for (int y = 0; y < 220; ++y) {
    for (int x = 0; x < 220; ++x) {
      if (device.GetPixel(x, y) == 0xFFFFFF) continue;
      ++drawn;
      const double r = std::hypot(x - 110.0, y - 110.0);
      // Quarter arcs of 10-degree chords (0.4 pixels off the circle) on whole pixels.
      EXPECT_NEAR(r, 100.0, 2.0) << x << "," << y;
    }
  }
  // The distance check alone would pass on an empty picture. A circle of radius 100 drawn one
  // pixel wide with diagonal steps has about 566 pixels, so this limit would also notice a missing
  // quarter.
  EXPECT_GT(drawn, 500) << "the whole circle: 2 pi r pixels and more";
}

TEST_F(PullerTest, PicturesOfATrackerOfEachFamily) {
  struct Case {
    const char* file;
    std::function<Maker(PullerTest&)> maker;
    std::vector<std::pair<int, int>> clicks;
  };
  const Case cases[] = {
      {"tracker_box.png",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) {
           return new MoveBoxPuller(v, 100, 350, 600, 580, x, y);
         };
       },
       {}},
      {"tracker_table.png",
       [](PullerTest& t) -> Maker {
         return
             [&t](PrintWindow* v, int x, int y) { return new MoveTablePuller(v, &t.table, x, y); };
       },
       {}},
      {"tracker_shape.png",
       [](PullerTest&) -> Maker {
         return [](PrintWindow* v, int x, int y) { return new PieChartPuller(v, x, y); };
       },
       {{160, 60}, {110, 140}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    view->maker = c.maker(*this);
    Press(60, 60);
    // Each further point is fixed by a release and followed by a press at the same place, so the
    // button is down when the picture is taken. The pie has then taken 60,60, 160,60 and 110,140
    // and is dragged on to 200,120; the other two go straight to 40,50.
    for (const auto& [x, y] : c.clicks) {
      MoveMouse(x, y, true);
      Release(x, y);
      Press(x, y);
    }
    MoveMouse(c.clicks.empty() ? 40 : 200, c.clicks.empty() ? 50 : 120, true);
    Settle();
    ExpectGoldenView(*view, c.file);
    // The release lies below the page area, so the feedback is gone before the next case starts
    // its own drag.
    Release(200, 600);  // cancelled
  }
}

}  // namespace
}  // namespace editor_test
