// The releases of the drawing, adjustment, page and region modes, driven by real presses,
// drags and releases: each shape from its points against the mathematics, the free polygon,
// line attributes on a chain and on a ruling, the shrink question, fills, the two-drag region
// move, a region to another page, the zoom box's floor, and a figure that cannot be added.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/ListNode.h"
#include "base/ui/InputPositionDialog.h"
#include "base/ui/IntegerInput.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "dialogs/ui/ArrangeParamInput.h"
#include "dialogs/ui/FillPatternSelector.h"
#include "docfile/QRNPaper.h"
#include "editor/MouseModeTable.h"
#include "editor/ui/FixedBoxPuller.h"
#include "editor/ui/tests/AreaMouseEvent.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "editor/ui/tests/WaitingShapes.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/WindowMessages.h"
#include "render/PrinterTable.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/UndoList.h"

namespace editor_test {
namespace {

// Drives an edit view with synthetic mouse events and reads the resulting figures and tables back
// out of the document. A test picks a mode, drags or clicks at pixel offsets from a shared origin,
// and compares the stored points with the same offsets put through PageX and PageY, so both sides
// share the view's own conversion and rounding. Answers to dialogs and message boxes are queued
// before the release that brings them up. Figures and tables that a test needs beforehand are put
// straight into the document by PutChain and PutTable, which leaves the view unmodified until the
// mode under test acts.
class DrawingModesTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    // These are the dialogs answered through ExpectDialog in the tests below; a test that meets
    // another dialog has to add its id here. Message boxes need no entry.
    for (const int id :
         {int{IntegerInput::IDD_INTEGER_INPUT}, int{FillPatternSelector::IDD_FILL_PATTERN},
          int{InputPositionDialog::IDD_POSITION_ONE_LINE},
          int{ArrangeParamInput::IDD_ARRANGE_PARAM}})
      dialogtest::RegisterDialog(id);
    OpenView(SampleLetterRequest());
    view->EndTextEditing();
    int x0, y0, x1, y1;
    // The origin starts from a point a third of the way into the visible area: with 0 to 900
    // across, (0 * 2 + 900) / 3 gives 300. That page point is turned into a pixel and then moved
    // back by 40 pixels.
    view->GetVisibleArea(x0, y0, x1, y1);
    // A pixel well inside what the view shows; the tests work in pixels from there, so that
    // the page points they expect are the ones the view converts.
    originX = view->ToDeviceX((x0 * 2 + x1) / 3) - 40;
    originY = view->ToDeviceY((y0 * 2 + y1) / 3) - 40;
  }

  // Takes raw view pixels, without the origin. The first button is the one that changed and the
  // second argument is the set still held after the event, so a move passes NoButton and a release
  // leaves its own button out of the set.
  void AtPixel(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons) {
    SendAreaMouse(*view, type, x, y, button, buttons);
  }
  /// Pixel offsets from the origin.
  void Press(int x, int y) {
    AtPixel(QEvent::MouseButtonPress, originX + x, originY + y, Qt::LeftButton, Qt::LeftButton);
  }
  // A drag move: no button changes, but the left one is reported as held, which is what sets it
  // apart from Hover.
  void Move(int x, int y) {
    AtPixel(QEvent::MouseMove, originX + x, originY + y, Qt::NoButton, Qt::LeftButton);
  }
  void Release(int x, int y) {
    AtPixel(QEvent::MouseButtonRelease, originX + x, originY + y, Qt::LeftButton, Qt::NoButton);
  }
  /// The pointer passing over the page with no button held.
  void Hover(int x, int y) {
    AtPixel(QEvent::MouseMove, originX + x, originY + y, Qt::NoButton, Qt::NoButton);
  }
  // The stop halfway gives the tracker a move before the final one; from (0, 0) to (60, 45) it is
  // at (30, 22) by integer division. With equal end points the whole drag amounts to a click, and
  // tests use it that way.
  void DragTo(int x0, int y0, int x1, int y1) {
    Press(x0, y0);
    Move((x0 + x1) / 2, (y0 + y1) / 2);
    Move(x1, y1);
    Release(x1, y1);
  }
  /// Each point pressed and released in turn after the first drag, as the multi-point
  /// trackers take them.
  void Points(const std::vector<std::pair<int, int>>& points) {
    // The first two points are read without a check, so the list must hold at least two.
    DragTo(points[0].first, points[0].second, points[1].first, points[1].second);
    // Each later point is reached with a move first, so that the tracker has followed the pointer
    // there before the press fixes it.
    for (std::size_t i = 2; i < points.size(); ++i) {
      Move(points[i].first, points[i].second);
      Press(points[i].first, points[i].second);
      Release(points[i].first, points[i].second);
    }
  }
  // Follows Qt's order for a double click: press, release, then a double-click event in place of
  // the second press, then its release.
  void DoubleClick(int x, int y) {
    Press(x, y);
    Release(x, y);
    AtPixel(QEvent::MouseButtonDblClick, originX + x, originY + y, Qt::LeftButton, Qt::LeftButton);
    Release(x, y);
  }
  /// The position dialog answered with a page point, typed in centimetres.
  void ExpectPosition(int x, int y) {
    // The coordinates are captured by value because the dialog opens later, when this call has
    // long returned.
    ExpectDialog(InputPositionDialog::IDD_POSITION_ONE_LINE, [x, y](platform::TDialog& d) {
      d.SetDlgItemText(InputPositionDialog::IDC_X, Centimetres(x).c_str());
      d.SetDlgItemText(InputPositionDialog::IDC_Y, Centimetres(y).c_str());
      d.CmOk();
    });
  }
  // One hundred units make a centimetre, so 1234 becomes "12.34". The sign is written apart from
  // the digits because integer division would lose it for small values: -5 / 100 is 0, and the
  // text has to be "-0.05".
  static std::string Centimetres(int units) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", units < 0 ? "-" : "", std::abs(units) / 100,
                  std::abs(units) % 100);
    return text;
  }
  // The left button is not held here. This is the click that ends a free polygon, unlike the press
  // of both buttons that gives up a paste.
  void RightClick(int x, int y) {
    AtPixel(QEvent::MouseButtonPress, originX + x, originY + y, Qt::RightButton, Qt::RightButton);
    AtPixel(QEvent::MouseButtonRelease, originX + x, originY + y, Qt::RightButton, Qt::NoButton);
  }
  /// The page point of a pixel offset.
  int PageX(int x) const { return view->ToLogicalX(originX + x); }
  int PageY(int y) const { return view->ToLogicalY(originY + y); }

  // Number 0 stands for the current page. The result can be null for a page that has no graphics
  // yet, so callers that run before anything is drawn must check it.
  DocData* Page(int number = 0) {
    return view->GetDocument().GetPageGraphics(number == 0 ? view->GetCurrentPage() : number);
  }
  // A page without graphics counts as having no figures, which lets tests take a count before the
  // first shape. The list is in drawing order, so back() is the newest figure.
  std::vector<GroupGraph*> Figures() {
    std::vector<GroupGraph*> figures;
    DocData* page = Page();
    if (page == nullptr) return figures;
    for (ListNode* n = page->GetGraphData().GetList().GetHead(); n != nullptr; n = n->next)
      figures.push_back(static_cast<GroupGraph*>(n->object));
    return figures;
  }
  /// The pieces of the last figure's first chain.
  static ConnectGraph* FirstChain(GroupGraph* figure) {
    // The head is used without a check, so the figure must have at least one chain.
    return static_cast<ConnectGraph*>(figure->GetChains().GetHead()->object);
  }
  // The pointers belong to the chain. They are good only until an edit replaces or deletes a
  // piece, so tests collect them again after each change.
  static std::vector<BaseGraph*> Pieces(ConnectGraph* chain) {
    std::vector<BaseGraph*> pieces;
    for (BaseGraph* p = chain->FirstPiece(); p != nullptr;
         p = static_cast<BaseGraph*>(chain->GetPieces().Next(p)))
      pieces.push_back(p);
    return pieces;
  }
  // Gives an empty list when there is no figure, so a test that expects a shape should assert the
  // size before it indexes the result.
  std::vector<BaseGraph*> LastFigurePieces() {
    const auto figures = Figures();
    if (figures.empty()) return {};
    return Pieces(FirstChain(figures.back()));
  }
  /// The vertices of a chain of straight lines: each piece's start.
  static std::vector<std::pair<int, int>> Vertices(const std::vector<BaseGraph*>& pieces) {
    // The end of the last piece is not included. A closed triangle gives three vertices, while an
    // open chain of two lines gives two and leaves out its final point.
    std::vector<std::pair<int, int>> vertices;
    for (BaseGraph* p : pieces) {
      int x, y;
      p->GetStart(x, y);
      vertices.emplace_back(x, y);
    }
    return vertices;
  }

  /// A table of one cell over the pixel box, on the current page.
  Table* PutTable(int x0, int y0, int x1, int y1) {
    // The table goes into the page directly and not through the view, so it sets no modified mark.
    // The border lines are fetched because a cell is defined by its four lines, and the fill test
    // needs a cell to hit.
    Table* table = Table::Create(PageX(x0), PageY(y0), PageX(x1), PageY(y1), 0, Table::kSingle, 0);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    EXPECT_NE(table->AddCell(l, t, r, b), nullptr);
    EXPECT_TRUE(view->GetDocument()
                    .GetOrAddPageGraphics(view->GetCurrentPage())
                    ->GetTables()
                    .Append(table));
    return table;
  }
  /// A figure of one open chain through the pixel points.
  GroupGraph* PutChain(const std::vector<std::pair<int, int>>& points) {
    // The points are converted one by one into the two coordinate arrays that AddLinesTo takes.
    // The chain stays open even if its last point meets its first; a test that needs an inside
    // calls ClosePolygon afterwards.
    std::vector<int> xs, ys;
    for (const auto& [x, y] : points) {
      xs.push_back(PageX(x));
      ys.push_back(PageY(y));
    }
    GraphData& graphics =
        view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage())->GetGraphData();
    // With no figure passed in, the chain gets one of its own, and that is the figure returned
    // below.
    ConnectGraph* chain = graphics.NewChain(nullptr);
    EXPECT_TRUE(graphics.AddLinesTo(chain, static_cast<int>(xs.size()), xs.data(), ys.data(), 3, 0,
                                    0, nullptr));
    return chain->GetGroup();
  }

  // The field is filled before OK is clicked, since the click ends the dialog and the value is
  // read from the field.
  static void TypeInteger(platform::TDialog& dialog, const char* value) {
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, value);
    dialogtest::Click(dialog, platform::IDOK);
  }

  // In view pixels, and added by Press, Move, Release and Hover. Code that already has a device
  // pixel must subtract the origin before calling them.
  int originX = 0;
  int originY = 0;
};

// The shapes pile up on one page from the same origin. Reading only the last figure keeps the
// earlier ones out of each check.
TEST_F(DrawingModesTest, EachShapeStandsWhereTheMathematicsPutsIt) {
  // The line modes and the circle over its diameter.
  view->SetMode(1302);
  DragTo(0, 0, 60, 45);
  auto pieces = LastFigurePieces();
  ASSERT_EQ(pieces.size(), 1u);
  int x, y;
  pieces[0]->GetEnd(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(PageX(60), PageY(45)));

  view->SetMode(1303);  // more across than down: horizontal at the press's height
  DragTo(0, 0, 80, 20);
  pieces = LastFigurePieces();
  pieces[0]->GetEnd(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(PageX(80), PageY(0)));

  // The drag is the circle's diameter. From (0, 0) to (60, 80) it is 100 pixels long, so the
  // centre falls at (30, 40) and both ends lie 50 away from it.
  view->SetMode(1311);
  DragTo(0, 0, 60, 80);
  pieces = LastFigurePieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->GetType(), BaseGraph::kCircle);
  int cx, cy, r, unused;
  pieces[0]->GetPoint(0, cx, cy);
  // Point 1 of a circle carries the radius in its first value; the second is not looked at.
  pieces[0]->GetPoint(1, r, unused);
  for (const auto& [px, py] : {std::make_pair(PageX(0), PageY(0)), {PageX(60), PageY(80)}}) {
    // Centre and radius are whole units, so the distance may differ from the radius by a rounding
    // step, hence the tolerance of 1.
    const double d = std::hypot(px - cx, py - cy);
    EXPECT_NEAR(d, r, 1.0) << "the circle passes through the press and the release";
  }

  view->SetMode(1312);  // the ellipse about the press, its radii the drag
  DragTo(0, 0, 50, 30);
  pieces = LastFigurePieces();
  EXPECT_EQ(pieces[0]->GetType(), BaseGraph::kEllipse);
  int rx, ry;
  pieces[0]->GetPoint(0, cx, cy);
  pieces[0]->GetPoint(1, rx, ry);
  EXPECT_EQ(std::make_pair(cx, cy), std::make_pair(PageX(0), PageY(0)));
  // The radii are lengths, so they are expected as differences of two converted points. PageX(50)
  // alone would also contain the origin's place on the page.
  EXPECT_EQ(std::make_pair(rx, ry), std::make_pair(PageX(50) - PageX(0), PageY(30) - PageY(0)));

  // The rhombus through the box's side midpoints.
  view->SetMode(1334);
  DragTo(0, 0, 80, 60);
  const int l = PageX(0), t = PageY(0), rr = PageX(80), b = PageY(60);
  // For a box from (0, 0) to (80, 60) these are (40, 0), (80, 30), (40, 60) and (0, 30). Comparing
  // sets leaves the starting corner and the direction of drawing open.
  const std::set<std::pair<int, int>> mids = {
      {(l + rr) / 2, t}, {rr, (t + b) / 2}, {(l + rr) / 2, b}, {l, (t + b) / 2}};
  auto vertices = Vertices(LastFigurePieces());
  const std::set<std::pair<int, int>> corners(vertices.begin(), vertices.end());
  EXPECT_EQ(corners, mids);

  // The right triangle's corner is the right angle.
  view->SetMode(1333);
  Points({{0, 0}, {80, 60}, {80, 0}});
  vertices = Vertices(LastFigurePieces());
  ASSERT_EQ(vertices.size(), 3u);
  bool rightAngle = false;
  for (int i = 0; i < 3; ++i) {
    const auto& [ax, ay] = vertices[i];
    const auto& [bx, by] = vertices[(i + 1) % 3];
    const auto& [kx, ky] = vertices[(i + 2) % 3];
    // The dot product of the two arms that meet at k is zero exactly when they are perpendicular.
    // With k at (80, 0) and the others at (0, 0) and (80, 60) it is (-80) * 0 + 0 * 60 = 0. The
    // arms there run along the axes, so rounding in the conversion cannot disturb the exact
    // comparison.
    rightAngle |= (ax - kx) * (bx - kx) + (ay - ky) * (by - ky) == 0;
  }
  EXPECT_TRUE(rightAngle);

  // The regular polygon: every vertex on the circle, the sides all alike.
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) { TypeInteger(d, "6"); });
  view->SetMode(1332);
  DragTo(0, 0, 100, 0);
  vertices = Vertices(LastFigurePieces());
  ASSERT_EQ(vertices.size(), 6u);
  // The drag is the diameter of the polygon's circle: from 0 to 100 the centre is at 50 and the
  // radius is 50. The drag is level, so the centre keeps the height of the press.
  const int centreX = (PageX(0) + PageX(100)) / 2, radius = (PageX(100) - PageX(0)) / 2;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& [vx, vy] = vertices[i];
    // The remainder brings the last vertex back to the first, so the closing side is measured too.
    const auto& [nx, ny] = vertices[(i + 1) % vertices.size()];
    EXPECT_NEAR(std::hypot(vx - centreX, vy - PageY(0)), radius, 1.5) << i;
    EXPECT_NEAR(std::hypot(nx - vx, ny - vy), radius, 2.0) << "a hexagon's side is its radius";
  }

  // Cancel of the side count adds nothing.
  const std::size_t before = Figures().size();
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, {});
  // The mode is not set again: the polygon tool stays chosen after a shape, so this drag asks for
  // a side count once more.
  DragTo(0, 0, 100, 0);
  EXPECT_EQ(Figures().size(), before);
  EXPECT_TRUE(view->IsModified());
}

// The first two points come from a drag and the rest from clicks. The circle arc, the ellipse arc
// and the Bezier curve take four points, the other two curves three, and only the kind of piece is
// checked.
TEST_F(DrawingModesTest, ArcsTakeTheirAnglesFromTheLaterPoints) {
  view->SetMode(1321);
  Points({{0, 0}, {100, 0}, {50, -50}, {100, 0}});
  auto pieces = LastFigurePieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->GetType(), BaseGraph::kCircleCurve);
  view->SetMode(1322);
  Points({{0, 0}, {80, 40}, {80, 0}, {0, 40}});
  pieces = LastFigurePieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->GetType(), BaseGraph::kEllipseCurve);
  view->SetMode(1304);
  Points({{0, 0}, {100, 0}, {50, 30}});
  // The checked access turns a missing figure into a test failure by exception instead of a read
  // past the end.
  EXPECT_EQ(LastFigurePieces().at(0)->GetType(), BaseGraph::kZavonCurve);
  view->SetMode(1305);
  Points({{0, 0}, {100, 0}, {30, 30}, {70, -30}});
  EXPECT_EQ(LastFigurePieces().at(0)->GetType(), BaseGraph::kBezierCurve);
  view->SetMode(1323);
  Points({{0, 0}, {100, 0}, {50, 30}});
  EXPECT_EQ(LastFigurePieces().at(0)->GetType(), BaseGraph::kP3CircleCurve);
}

TEST_F(DrawingModesTest, AFreePolygonOfOneSideGoesAndOneOfTwoCloses) {
  view->SetMode(1331);
  DragTo(0, 0, 80, 0);
  EXPECT_NE(view->GetPendingPolygon(), nullptr);
  EXPECT_NE(view->GetActivePuller(), nullptr) << "the next side follows the pointer";
  // One side has been drawn, so ending the polygon here has nothing to close and the pending side
  // is thrown away.
  RightClick(80, 0);
  EXPECT_EQ(view->GetPendingPolygon(), nullptr);
  EXPECT_TRUE(Figures().empty()) << "a single side makes no polygon";

  // The tool is still chosen after the right click, so a plain drag begins a fresh polygon, this
  // time with a second side added by a click.
  DragTo(0, 0, 80, 0);
  Move(80, 60);
  Press(80, 60);
  Release(80, 60);
  RightClick(80, 60);
  EXPECT_EQ(view->GetPendingPolygon(), nullptr);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  ASSERT_EQ(Figures().size(), 1u);
  ConnectGraph* chain = FirstChain(Figures()[0]);
  EXPECT_TRUE(chain->IsClosed());
  // Two sides were drawn, yet three vertices are expected. Each vertex is the start of a piece, so
  // the third one shows that the closing side from (80, 60) back to (0, 0) exists as a piece of
  // its own.
  const auto vertices = Vertices(Pieces(chain));
  const std::vector<std::pair<int, int>> want = {
      {PageX(0), PageY(0)}, {PageX(80), PageY(0)}, {PageX(80), PageY(60)}};
  EXPECT_EQ(vertices, want);
  EXPECT_TRUE(view->IsModified());
}

// Choosing any other tool, or 編輯文字, ends a free polygon as the right button does: closed
// with two sides or more, gone with one; the tracker of its next side goes with it.
TEST_F(DrawingModesTest, ChoosingAnotherModeEndsAFreePolygonAsTheRightButtonDoes) {
  struct Case {
    int command;
    int sides;
  };
  // Every tool with two sides; text editing and a few tools with one.
  std::vector<Case> cases = {{ContentEditView::kTextEditing, 2},
                             {ContentEditView::kTextEditing, 1},
                             {1311, 1},
                             {1201, 1},
                             {1851, 1}};
  // Taking the tools from the mode table means that a mode added there is covered here without an
  // edit to this test.
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const mouse_mode::Row row = mouse_mode::At(i);
    // Placing and text editing are commands of their own; the polygon's own tool goes on.
    if (row.hit != mouse_mode::Hit::Placing && row.hit != mouse_mode::Hit::Text && row.mode != 1331)
      cases.push_back({row.mode, 2});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + ", sides " + std::to_string(c.sides));
    // Both the polygon tool and the tool that replaces it are chosen by WM_COMMAND, so the switch
    // passes through the view's command handling.
    view->SendMessage(platform::WM_COMMAND, 1331);
    // Polygons closed in earlier cases stay on the page, so each case counts from where it starts.
    const std::size_t before = Figures().size();
    DragTo(0, 0, 80, 0);
    if (c.sides == 2) {
      Move(80, 60);
      Press(80, 60);
      Release(80, 60);
    }
    ASSERT_NE(view->GetPendingPolygon(), nullptr);
    // Taken before text editing zooms in.
    const std::vector<std::pair<int, int>> want = {
        {PageX(0), PageY(0)}, {PageX(80), PageY(0)}, {PageX(80), PageY(60)}};
    view->SendMessage(platform::WM_COMMAND, static_cast<unsigned>(c.command));
    EXPECT_EQ(view->GetMode(), c.command);
    EXPECT_EQ(view->GetPendingPolygon(), nullptr);
    EXPECT_EQ(view->GetActivePuller(), nullptr);
    if (c.sides == 1) {
      EXPECT_EQ(Figures().size(), before) << "a single side makes no polygon";
      continue;
    }
    ASSERT_EQ(Figures().size(), before + 1);
    ConnectGraph* chain = FirstChain(Figures().back());
    EXPECT_TRUE(chain->IsClosed());
    EXPECT_EQ(Vertices(Pieces(chain)), want);
  }
}

// After the switch the next tool's drag starts where it is pressed, not at the polygon's last
// vertex: a circle over its own diameter, a line, a table's frame.
TEST_F(DrawingModesTest, TheToolChosenDuringAFreePolygonDrawsFromItsOwnPress) {
  view->SendMessage(platform::WM_COMMAND, 1331);
  DragTo(0, 0, 80, 0);
  Move(80, 60);
  Press(80, 60);
  Release(80, 60);
  view->SendMessage(platform::WM_COMMAND, 1311);
  // A move with no button held, between the switch and the new press. A tracker left over from the
  // polygon would still be following the pointer at this point.
  Hover(150, 0);
  DragTo(150, 0, 210, 80);
  // The closed polygon and the circle. The polygon was finished by the switch itself, before the
  // circle was drawn, so it comes first in the list.
  ASSERT_EQ(Figures().size(), 2u);
  EXPECT_TRUE(FirstChain(Figures()[0])->IsClosed());
  auto pieces = LastFigurePieces();
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0]->GetType(), BaseGraph::kCircle);
  int cx, cy, r, unused;
  pieces[0]->GetPoint(0, cx, cy);
  pieces[0]->GetPoint(1, r, unused);
  for (const auto& [x, y] : {std::make_pair(PageX(150), PageY(0)), {PageX(210), PageY(80)}})
    EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 1.0) << "the circle over the drag's diameter";

  // One side, then a line: the side is gone, the line is the drag.
  view->SendMessage(platform::WM_COMMAND, 1331);
  DragTo(0, 100, 80, 100);
  view->SendMessage(platform::WM_COMMAND, 1302);
  DragTo(150, 100, 210, 140);
  // Polygon, circle and line. The single side drawn just before has added nothing to the count.
  ASSERT_EQ(Figures().size(), 3u);
  pieces = LastFigurePieces();
  ASSERT_EQ(pieces.size(), 1u);
  int x0, y0, x1, y1;
  pieces[0]->GetStart(x0, y0);
  pieces[0]->GetEnd(x1, y1);
  EXPECT_EQ(std::make_pair(x0, y0), std::make_pair(PageX(150), PageY(100)));
  EXPECT_EQ(std::make_pair(x1, y1), std::make_pair(PageX(210), PageY(140)));

  // Two sides, then a table's frame.
  view->SendMessage(platform::WM_COMMAND, 1331);
  DragTo(0, 160, 80, 160);
  Move(80, 200);
  Press(80, 200);
  Release(80, 200);
  view->SendMessage(platform::WM_COMMAND, 1201);
  DragTo(150, 160, 210, 200);
  // The fourth figure is the second polygon, closed by the switch. The table is kept in the page's
  // table list and does not count as a figure.
  EXPECT_EQ(Figures().size(), 4u);
  Table* table = Page()->GetTables().FirstTable();
  ASSERT_NE(table, nullptr);
  int l, t, rr, b;
  table->GetRect(l, t, rr, b);
  EXPECT_EQ(std::vector<int>({l, t, rr, b}),
            std::vector<int>({PageX(150), PageY(160), PageX(210), PageY(200)}));
}

// A shape of several points still waiting for its next click, and a chosen region waiting
// for its second drag, are dropped when another tool is chosen: nothing is made of them, and
// the new tool's drag is its own.
TEST_F(DrawingModesTest, ChoosingAnotherModeDropsAShapeStillWaitingForPoints) {
  // Placed well to the right of where the shapes are drawn, so that the region tools find content
  // and the other tools do not touch it.
  GroupGraph* region = PutChain({{300, 0}, {340, 40}});  // content for the region
  int bounds[4];
  region->GetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
  struct Case {
    int mode;
    int clicks;  ///< further clicks after the first drag
  };
  // The clicks stop short of completing the shape. Mode 1305 takes four points and the drag gives
  // two, so none or one more click leaves it waiting; mode 1304 takes three, so only the bare drag
  // does.
  const Case cases[] = {
      {1304, 0}, {1305, 0}, {1305, 1}, {1313, 0}, {1313, 1}, {1321, 1}, {1322, 0},
      {1323, 0}, {1333, 0}, {1335, 0}, {1851, 0}, {1854, 0}, {1855, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    view->SendMessage(platform::WM_COMMAND, static_cast<unsigned>(c.mode));
    const std::size_t before = Figures().size();
    // Among these cases the modes from 1851 up are the region tools. Their box leaves 10 pixels
    // around the chain, which spans 300 to 340 across and 0 to 40 down.
    if (c.mode >= 1851) {
      DragTo(290, -10, 350, 50);
    } else {
      DragTo(0, 0, 80, 0);
      for (int i = 0; i < c.clicks; ++i) {
        Move(40, 30);
        Press(40, 30);
        Release(40, 30);
      }
    }
    ASSERT_NE(view->GetActivePuller(), nullptr) << "it waits for another click";
    view->SendMessage(platform::WM_COMMAND, 1302);
    EXPECT_EQ(view->GetActivePuller(), nullptr);
    EXPECT_EQ(Figures().size(), before);
    // The line is drawn far from the points given to the dropped shape, so a start taken over from
    // that shape would show in the end points checked below.
    DragTo(100, 100, 160, 140);
    ASSERT_EQ(Figures().size(), before + 1);
    const auto pieces = LastFigurePieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->GetType(), BaseGraph::kLine);
    int x0, y0, x1, y1;
    pieces[0]->GetStart(x0, y0);
    pieces[0]->GetEnd(x1, y1);
    EXPECT_EQ(std::make_pair(x0, y0), std::make_pair(PageX(100), PageY(100)));
    EXPECT_EQ(std::make_pair(x1, y1), std::make_pair(PageX(160), PageY(140)));
    EXPECT_EQ(view->GetActivePuller(), nullptr);
  }
  int after[4];  // the region's content stayed where it was
  region->GetBounds(after[0], after[1], after[2], after[3]);
  EXPECT_TRUE(std::equal(bounds, bounds + 4, after));
}

// What a dropped shape or region drew is erased as it is dropped; a repaint while it waits
// draws its outline once, where it was.
TEST_F(DrawingModesTest, ADroppedShapeLeavesNoOutline) {
  PutChain({{300, 0}, {340, 40}});  // content for the region
  // This callback only brings the view to the state where the shape or region waits. Region tools
  // drag a box around the chain; the others give the first drag and then the number of further
  // clicks the shape asks for.
  ExpectDroppedShapesLeaveNoOutline(*view, [this](const WaitingShape& shape) {
    if (IsRegionTool(shape.mode)) {
      DragTo(290, -10, 350, 50);
      return;
    }
    DragTo(0, 0, 80, 0);
    for (int i = 0; i < shape.clicks; ++i) {
      Move(40, 30);
      Press(40, 30);
      Release(40, 30);
    }
  });
}

TEST_F(DrawingModesTest, AConversionBackHappensAtThePress) {
  GroupGraph* figure = PutChain({{0, 0}, {100, 0}});
  view->SetMode(1351);
  // The press takes hold of the line at its middle, and the release 30 pixels lower bends it into
  // a curve.
  DragTo(50, 0, 50, 30);  // bent through the release point
  BaseGraph* piece = Pieces(FirstChain(figure)).at(0);
  ASSERT_EQ(piece->GetType(), BaseGraph::kZavonCurve);
  Press(50, 30);  // a curve turns straight again at once, with no tracker
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  Release(50, 30);
  // The piece is looked up again because the conversion may have put a new object in place of the
  // one found before.
  piece = Pieces(FirstChain(figure)).at(0);
  EXPECT_EQ(piece->GetType(), BaseGraph::kLine);
  int x, y;
  piece->GetEnd(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(PageX(100), PageY(0)));
}

TEST_F(DrawingModesTest, LineWidthChangesAWholeChainButOnlyTheHitRuling) {
  GroupGraph* figure = PutChain({{0, 100}, {60, 100}, {60, 160}});
  Table* table = PutTable(100, 0, 200, 80);
  // The dialog takes a decimal and the model keeps hundredths: 0.12 typed is a width of 12 when
  // read back.
  const auto typeWidth = [](platform::TDialog& d) {
    d.SetDlgItemText(IntegerInput::IDC_VALUE, "0.12");
    dialogtest::Click(d, platform::IDOK);
  };
  view->SetMode(1812);
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, typeWidth);
  // A click one pixel below the first line, so being close is enough to hit it. The chain's second
  // piece is not touched by the click and must change as well.
  DragTo(30, 101, 30, 101);
  for (BaseGraph* p : Pieces(FirstChain(figure))) EXPECT_EQ(p->GetWidth(), 12);
  // The record keeps the command together with the width that was entered, so that the change can
  // be repeated on something else.
  EXPECT_EQ(view->GetRepeatRecord().command, 1812);
  EXPECT_EQ(view->GetRepeatRecord().value1, 12);

  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  table->GetBorderLines(l, t, r, b);
  // The new table has only its four borders. This adds a ruling across its middle, from the left
  // border to the right one.
  ASSERT_TRUE(table->AddHLine(PageY(40), l, r, 1, 0, 0, nullptr));
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, typeWidth);
  DragTo(150, 41, 150, 41);  // next to the inner ruling
  int changed = 0;
  // Counts over all the horizontal lines, so a width that spread to the top or bottom border would
  // raise the count above one.
  for (ListNode* n = table->GetHLines().GetHead(); n != nullptr; n = n->next) {
    auto* ruling = static_cast<TableHLine*>(n->object);
    if (ruling->GetWidth() == 12) {
      ++changed;
      EXPECT_EQ(ruling->GetPosition(), PageY(40));
    }
  }
  EXPECT_EQ(changed, 1);
  EXPECT_NE(l->GetWidth(), 12);
}

// The boundary lies just below one half: 50 percent scales without a question, while 49 asks
// first. Cancel keeps the size, a factor of 1.0, and OK carries the scaling out.
TEST_F(DrawingModesTest, ScalingAsksFirstBelowHalfSize) {
  PutTable(0, 0, 100, 100);
  DocData* page = Page();
  struct Case {
    const char* percent;
    bool asks;
    int answer;
    double factor;  ///< of the width after the change
  };
  const Case cases[] = {{"50", false, 0, 0.5},
                        {"49", true, platform::IDCANCEL, 1.0},
                        {"49", true, platform::IDOK, 0.49}};
  for (const Case& c : cases) {
    Table* table = static_cast<Table*>(page->GetTables().GetHead()->object);
    int l0, t0, r0, b0;
    table->GetRect(l0, t0, r0, b0);
    ExpectDialog(IntegerInput::IDD_INTEGER_INPUT,
                 [&c](platform::TDialog& d) { TypeInteger(d, c.percent); });
    // Queued only for the cases that are meant to ask, after the number dialog, in the order in
    // which the two appear.
    if (c.asks) ExpectMessageBox(B5("圖表縮小的比例太大，會造成將來再放大時資料有誤差"), c.answer);
    view->SetMode(1825);
    DragTo(1, 1, 1, 1);
    int l, t, r, b;
    table->GetRect(l, t, r, b);
    // The tolerance of one unit covers the rounding of the scaled edges to whole units.
    EXPECT_NEAR(r - l, (r0 - l0) * c.factor, 1.0) << c.percent << " " << c.answer;
    // Back to the size the next case starts from.
    if (c.factor != 1.0)
      table->Scale(double(r0 - l0) / (r - l), double(b0 - t0) / (b - t), nullptr);
  }
}

TEST_F(DrawingModesTest, FiguresAndCellsTakeTheFillChosen) {
  GroupGraph* figure = PutChain({{0, 0}, {80, 0}, {80, 80}, {0, 80}});
  // PutChain leaves its four points open. The chain is closed here so that the click at (40, 40)
  // falls inside a closed outline.
  ASSERT_TRUE(view->GetDocument()
                  .GetPageGraphics(view->GetCurrentPage())
                  ->GetGraphData()
                  .ClosePolygon(FirstChain(figure), nullptr));
  Table* table = PutTable(120, 0, 200, 80);
  // Each answer takes a mode by its button; a figure is not offered the inverted one.
  bool inverseOffered = false;
  // The flag is captured by reference so the test can read it after the dialog has closed. The
  // button is captured by value, because the parameter of the outer lambda is gone by the time the
  // dialog opens.
  const auto choose = [&inverseOffered](int button) {
    return [&inverseOffered, button](platform::TDialog& d) {
      inverseOffered = d.GetDlgItem(FillPatternSelector::IDC_INVERSE)->IsWindowEnabled();
      // Checking sets the state of the whole radio group, and the click after it lets the dialog
      // react to the choice.
      d.CheckRadioButton(FillPatternSelector::IDC_NO_FILL, FillPatternSelector::IDC_PATTERN_FILL,
                         button);
      dialogtest::Click(d, button);
      dialogtest::Click(d, platform::IDOK);
    };
  };
  view->SetMode(1830);
  ExpectDialog(FillPatternSelector::IDD_FILL_PATTERN,
               choose(FillPatternSelector::IDC_PATTERN_FILL));
  DragTo(40, 40, 40, 40);
  EXPECT_FALSE(inverseOffered);
  int pattern, mode, reserved;
  std::int32_t colour;
  figure->GetFill(pattern, mode, colour, reserved);
  // The stored mode is 2 for the pattern button; further down the inverted button is read back
  // from the cell as 1.
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(view->GetRepeatRecord().command, 1830);
  EXPECT_TRUE(view->IsModified());

  ExpectDialog(FillPatternSelector::IDD_FILL_PATTERN, choose(FillPatternSelector::IDC_INVERSE));
  DragTo(160, 40, 160, 40);
  EXPECT_TRUE(inverseOffered);
  TableFrame* cell = static_cast<TableFrame*>(table->GetCells().GetHead()->object);
  cell->GetFill(pattern, mode, colour);
  EXPECT_EQ(mode, 1);
}

// The first drag only chooses, and the view must stay unmodified after it. The second drag starts
// inside the chosen region and carries its content along by the pointer's way.
TEST_F(DrawingModesTest, ARegionIsChosenByOneDragAndMovedByTheNext) {
  Table* table = PutTable(10, 10, 50, 50);
  view->SetMode(1851);
  DragTo(0, 0, 70, 70);
  ASSERT_NE(dynamic_cast<FixedBoxPuller*>(view->GetActivePuller()), nullptr)
      << "the region shows, shrunk to its content";
  EXPECT_FALSE(view->IsModified());
  DragTo(20, 20, 50, 40);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  int l, t, r, b;
  table->GetRect(l, t, r, b);
  // The second drag runs 30 pixels right and 20 down, so a table whose corner was at pixel (10,
  // 10) ends at (40, 30). The sum is formed from converted points, to round as the view does.
  EXPECT_EQ(std::make_pair(l, t),
            std::make_pair(PageX(10) + PageX(50) - PageX(20), PageY(10) + PageY(40) - PageY(20)));
  EXPECT_TRUE(view->IsModified());

  // A box with nothing inside chooses nothing.
  DragTo(200, 200, 220, 220);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
}

TEST_F(DrawingModesTest, AChosenRegionIsCopiedOrScaledByTheSecondDrag) {
  Table* table = PutTable(10, 10, 50, 50);
  int l, t, r, b;
  table->GetRect(l, t, r, b);
  view->SetMode(1855);
  DragTo(0, 0, 70, 70);
  // A level drag of 60 pixels: the copy's left edge moves by that much and its top stays equal to
  // the original's.
  DragTo(30, 30, 90, 30);
  ASSERT_EQ(Page()->GetTables().GetCount(), 2);
  // The copy is added behind the original, so it is the second item of the list.
  auto* copy = static_cast<Table*>(Page()->GetTables().GetHead()->next->object);
  int cl, ct, cr, cb;
  copy->GetRect(cl, ct, cr, cb);
  EXPECT_EQ(std::make_pair(cl, ct), std::make_pair(l + PageX(90) - PageX(30), t));

  // The bottom-right handle dragged up to a third of the size: asked first, then scaled.
  Page()->GetTables().Remove(copy);
  delete copy;
  view->SetMode(1854);
  DragTo(0, 0, 70, 70);
  ExpectMessageBox(B5("區域縮小的比例太大"), platform::IDOK);
  // The region shrinks to its content, so its bottom-right handle is at the table's corner, pixel
  // (50, 50), and not at the end of the choosing drag. Ending at 23 leaves 13 of 40 pixels, about
  // a third.
  Press(50, 50);
  Move(30, 30);
  Move(23, 23);
  Release(23, 23);
  table->GetRect(cl, ct, cr, cb);
  // The corner opposite the dragged handle stays fixed while the table shrinks towards it.
  EXPECT_EQ(std::make_pair(cl, ct), std::make_pair(l, t));
  EXPECT_NEAR(cr - cl, PageX(23) - l, 2);
}

TEST_F(DrawingModesTest, DeletingTheOnlyPieceOfAFigureDeletesTheFigure) {
  PutChain({{0, 0}, {80, 0}});
  GroupGraph* twoPieces = PutChain({{0, 100}, {80, 100}, {80, 160}});
  view->SetMode(1802);
  ExpectMessageBox(B5("是否刪除該線段"), platform::IDCANCEL);
  DragTo(40, 1, 40, 1);
  EXPECT_EQ(Figures().size(), 2u) << "Cancel keeps it";
  ExpectMessageBox(B5("是否刪除該線段"), platform::IDOK);
  DragTo(40, 1, 40, 1);
  ASSERT_EQ(Figures().size(), 1u);
  // Comparing the pointer shows that the figure left is the one with two pieces, and that the one
  // with a single line has gone.
  EXPECT_EQ(Figures()[0], twoPieces);
  ExpectMessageBox(B5("是否刪除該線段"), platform::IDOK);
  // One pixel to the right of the vertical piece, which runs from (80, 100) to (80, 160).
  DragTo(81, 130, 81, 130);
  EXPECT_EQ(Pieces(FirstChain(twoPieces)).size(), 1u) << "one piece of two goes alone";
}

TEST_F(DrawingModesTest, ARegionGoesToAnotherPageOnlyWhenItsCopySucceeds) {
  PutTable(10, 10, 50, 50);
  view->SetMode(1860);
  // The current page as the answer does nothing.
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) { TypeInteger(d, "1"); });
  DragTo(0, 0, 70, 70);
  EXPECT_EQ(Page()->GetTables().GetCount(), 1);

  // A copy that fails keeps the elements here.
  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) { TypeInteger(d, "2"); });
  ExpectMessageBox(B5("記憶體不夠"), platform::IDOK);
  {
    // The target page's graphics are made ahead of time, so that the failure strikes the copying
    // and not the creation of the page.
    ASSERT_NE(view->GetDocument().GetOrAddPageGraphics(2), nullptr);
    Press(0, 0);
    Move(70, 70);
    // Begins only after the press and the move, so that the release alone meets failing
    // allocations. The end of the block restores them before the next attempt.
    NothrowFailure failing;
    Release(70, 70);
  }
  EXPECT_EQ(Page()->GetTables().GetCount(), 1);

  ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [](platform::TDialog& d) { TypeInteger(d, "2"); });
  DragTo(0, 0, 70, 70);
  EXPECT_EQ(Page()->GetTables().GetCount(), 0);
  ASSERT_NE(Page(2), nullptr);
  Table* moved = static_cast<Table*>(Page(2)->GetTables().GetHead()->object);
  int l, t, r, b;
  moved->GetRect(l, t, r, b);
  // The table has changed pages but not coordinates: its corner is still the page point of pixel
  // (10, 10).
  EXPECT_EQ(std::make_pair(l, t), std::make_pair(PageX(10), PageY(10))) << "at the same place";
}

TEST_F(DrawingModesTest, AZoomBoxIsNeverSmallerThanItsFloor) {
  // A box of a few pixels shows as much as a box of 300 × 300 units would. The first zoom
  // brings the scroll bars, so the comparison is made once they are there.
  view->SetMode(QelEditView::kZoomBox);
  DragTo(0, 0, 4, 4);
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing);
  int x0, y0, x1, y1;
  view->GetVisibleArea(x0, y0, x1, y1);
  // Kept in page units because zooming changes what a pixel stands for; a corner noted in pixels
  // would mean another place after the next zoom.
  const int left = x0 + 50, top = y0 + 50;
  view->SetMode(QelEditView::kZoomBox);
  // Press adds the origin, so it is taken off here to hit exactly the pixel of the chosen page
  // point.
  Press(view->ToDeviceX(left) - originX, view->ToDeviceY(top) - originY);
  Move(view->ToDeviceX(left) - originX + 3, view->ToDeviceY(top) - originY + 3);
  Release(view->ToDeviceX(left) - originX + 3, view->ToDeviceY(top) - originY + 3);
  view->GetVisibleArea(x0, y0, x1, y1);
  // The view is first sent to a box of 1000 units, so that the zoom to 300 units is worked out
  // from a different state and not from the one just measured.
  view->ZoomToRect(left - 500, top - 500, left + 500, top + 500);
  view->ZoomToRect(left, top, left + 300, top + 300);
  int w0, h0, w1, h1;
  view->GetVisibleArea(w0, h0, w1, h1);
  // Only the extents are compared. The two views may start at different places, but they must show
  // the same width and height.
  EXPECT_EQ(x1 - x0, w1 - w0);
  EXPECT_EQ(y1 - y0, h1 - h0);
}

TEST_F(DrawingModesTest, ACancelledDragLeavesThePixelsAsTheyWere) {
  // Lets the view finish its painting first, since the pixels read next serve as the reference for
  // every mode in the list.
  Settle();
  const auto pixels = [this] {
    std::vector<std::uint32_t> values;
    const platform::BackingStore* store = view->GetBackingStore();
    // Every second pixel from -20 to 138 in both directions, 80 by 80 samples, which covers the
    // drag down to (100, 90) and a margin around it.
    for (int y = -20; y < 140; y += 2)
      for (int x = -20; x < 140; x += 2)
        values.push_back(store->GetPixel(originX + x, originY + y));
    return values;
  };
  const auto before = pixels();
  for (const int mode : {1302, 1303, 1304, 1305, 1311, 1312, 1313, 1321, 1322, 1323, 1331,
                         1332, 1333, 1334, 1335, 1740, 1851, 1853, 1856, 1860, 2086}) {
    view->SetMode(mode);
    Press(0, 0);
    Move(60, 40);
    Move(100, 90);
    // Sent as raw pixels, since Release would add the origin. A release at (-5, -5) lies outside
    // the view, and that is what cancels the drag.
    AtPixel(QEvent::MouseButtonRelease, -5, -5, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(view->GetActivePuller(), nullptr) << mode;
    // The equality is tested as a plain truth value, so a failure reports the mode and does not
    // list thousands of pixel values.
    EXPECT_TRUE(pixels() == before) << mode;
  }
  EXPECT_TRUE(Figures().empty());
}

TEST_F(DrawingModesTest, AFigureThatCannotBeAddedLeavesNothing) {
  view->SetMode(1311);
  Press(0, 0);
  Move(40, 40);
  {
    // In force for the release alone; the press and the move before it have run with normal
    // allocation.
    NothrowFailure failing;
    Release(40, 40);
  }
  EXPECT_TRUE(Figures().empty());
  EXPECT_FALSE(view->IsModified());
  EXPECT_EQ(view->GetActivePuller(), nullptr);
}

TEST_F(DrawingModesTest, AFigureThatCannotBeAddedTakesBackItsUndoRecord) {
  view->SetMode(1302);
  DragTo(0, 0, 60, 45);
  // The line's record is now on top of the undo list, and the loop below uses it as the mark that
  // nothing was left behind.
  ASSERT_EQ(view->GetUndoList().GetUndoAction(), 1302);
  // Fail the allocations of the circle's release one after another: a circle that is not
  // there must leave the line's record on top, or a later undo would delete the line.
  for (int allowed = 0; allowed < 400; ++allowed) {
    const std::size_t before = Figures().size();
    view->SetMode(1311);
    Press(0, 0);
    Move(30, 40);
    {
      NothrowFailure failing(allowed);
      Release(30, 40);
    }
    // The circle stands, so its own record must be on top now. Rounds before this one must still
    // show the line's record.
    if (Figures().size() > before) {
      EXPECT_EQ(view->GetUndoList().GetUndoAction(), 1311) << allowed;
      return;
    }
    ASSERT_EQ(view->GetUndoList().GetUndoAction(), 1302) << allowed;
  }
  ADD_FAILURE() << "the circle was never added";
}

TEST_F(DrawingModesTest, PastedPageContentIsPlacedWhereTheDragLeavesIt) {
  // A table 200 units square on the clipboard as page content.
  {
    DocData source;
    ASSERT_TRUE(source.GetTables().Append(Table::Create(100, 100, 300, 300, 0, Table::kSingle, 0)));
    // A box that encloses the table, which spans 100 to 300, with room to spare.
    int x1 = 0, y1 = 0, x2 = 5000, y2 = 5000;
    ASSERT_TRUE(source.CopySelectionToClipboard(x1, y1, x2, y2));
  }
  // The page is looked up on each call, and a page without graphics counts as having no tables, so
  // the count works before the first paste as well.
  const auto tables = [&] { return Page() == nullptr ? 0 : Page()->GetTables().GetCount(); };
  const int before = tables();
  ASSERT_TRUE(view->RouteCommand(1742));
  ASSERT_NE(view->GetPendingContent(), nullptr);

  // The first move picks it up; the release places it moved by the pointer's way.
  Hover(0, 0);
  ASSERT_EQ(view->GetMode(), 1742);
  Press(0, 0);
  Move(20, 20);
  Release(40, 30);
  EXPECT_EQ(view->GetPendingContent(), nullptr);
  EXPECT_EQ(view->GetMode(), 1501);
  ASSERT_EQ(tables(), before + 1);
  // Pasted content is added at the end of the list, so the last table is the placed one.
  auto* placed = static_cast<Table*>(Page()->GetTables().Last());
  int left, top, right, bottom;
  placed->GetRect(left, top, right, bottom);
  // The table went out 200 units square and has to come back the same size.
  EXPECT_EQ(right - left, 200);
  EXPECT_EQ(bottom - top, 200);

  // One undo takes the whole paste back.
  ASSERT_TRUE(view->RouteCommand(1901));
  EXPECT_EQ(tables(), before);

  // Given up by both buttons: nothing is placed and nothing waits any more.
  ASSERT_TRUE(view->RouteCommand(1742));
  Hover(0, 0);
  Press(0, 0);
  // The right button goes down while the left is still held, so both are in the set of held
  // buttons.
  AtPixel(QEvent::MouseButtonPress, originX + 10, originY + 10, Qt::RightButton,
          Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(view->GetPendingContent(), nullptr);
  EXPECT_EQ(tables(), before);
}

TEST_F(DrawingModesTest, DoubleClicksMoveToTypedPlaces) {
  Table* table = PutTable(10, 10, 50, 50);
  int l, t, r, b;
  table->GetRect(l, t, r, b);
  view->SetMode(QelEditView::kMoveObject);
  ExpectPosition(l + 200, t + 100);
  // Pixel (10, 30) lies on the table's left edge, between its top at 10 and its bottom at 50.
  DoubleClick(10, 30);
  int nl, nt;
  table->GetRect(nl, nt, r, b);
  EXPECT_EQ(std::make_pair(nl, nt), std::make_pair(l + 200, t + 100));

  // A region chosen by a drag moves by the typed corner.
  view->SetMode(1851);
  DragTo(0, 0, 200, 200);
  ASSERT_NE(view->GetActivePuller(), nullptr);
  table->GetRect(l, t, r, b);
  // The typed place is meant for the region's top-left corner. The region shrinks to its content,
  // so that corner is the table's own.
  ExpectPosition(l - 50, t + 30);
  // The table's middle as an offset from the origin, so that the double click lands inside the
  // chosen region.
  const int cx = view->ToDeviceX((l + r) / 2) - originX,
            cy = view->ToDeviceY((t + b) / 2) - originY;
  DoubleClick(cx, cy);
  table->GetRect(nl, nt, r, b);
  EXPECT_EQ(std::make_pair(nl, nt), std::make_pair(l - 50, t + 30));
  EXPECT_TRUE(view->IsModified());
}

TEST_F(DrawingModesTest, ArrangedCopiesStandAtWholeStepsOfTheRegion) {
  PutTable(10, 10, 30, 30);
  // The gaps are typed in centimetres: 0.50 is 50 units across and 0.20 is 20 units down.
  const auto answer = [](const char* across, const char* down) {
    return [across, down](platform::TDialog& d) {
      d.SetDlgItemText(ArrangeParamInput::IDC_ACROSS, across);
      d.SetDlgItemText(ArrangeParamInput::IDC_DOWN, down);
      d.SetDlgItemText(ArrangeParamInput::IDC_GAP_ACROSS, "0.50");
      d.SetDlgItemText(ArrangeParamInput::IDC_GAP_DOWN, "0.20");
      dialogtest::Click(d, platform::IDOK);
    };
  };
  view->SetMode(1856);
  ExpectDialog(ArrangeParamInput::IDD_ARRANGE_PARAM, answer("1", "1"));
  DragTo(0, 0, 60, 40);
  EXPECT_EQ(Page()->GetTables().GetCount(), 1) << "one by one copies nothing";
  EXPECT_FALSE(view->IsModified());

  // Past the paper's edge the question comes first.
  ExpectDialog(ArrangeParamInput::IDD_ARRANGE_PARAM, answer("40", "1"));
  ExpectMessageBox(B5("排列複製結果將會超出紙張"), platform::IDCANCEL);
  DragTo(0, 0, 60, 40);
  EXPECT_EQ(Page()->GetTables().GetCount(), 1);

  ExpectDialog(ArrangeParamInput::IDD_ARRANGE_PARAM, answer("3", "2"));
  DragTo(0, 0, 60, 40);
  Table* first = static_cast<Table*>(Page()->GetTables().GetHead()->object);
  int l, t, r, b;
  first->GetRect(l, t, r, b);
  std::set<std::pair<int, int>> want, got;
  // The original counts as the copy at step 0, 0, so three across and two down give six corners. A
  // step is the table's own size plus the gap, not the size of the dragged box, because the region
  // shrinks to its content.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) want.emplace(l + i * (r - l + 50), t + j * (b - t + 20));
  for (ListNode* n = Page()->GetTables().GetHead(); n != nullptr; n = n->next) {
    int x1, y1, x2, y2;
    static_cast<Table*>(n->object)->GetRect(x1, y1, x2, y2);
    got.emplace(x1, y1);
  }
  EXPECT_EQ(got, want);
}

TEST_F(DrawingModesTest, MovingThePageInPrintPreviewMovesOnlyThePrinterOffsets) {
  PutTable(10, 10, 50, 50);
  view->SetPrintPreview(true);
  // While print preview is on, asking for text editing gives the mode that moves the page, as the
  // next line checks.
  view->SetMode(QelEditView::kTextEditing);
  ASSERT_EQ(view->GetMode(), QelEditView::kPrintPreviewMove);
  QRNPaper* paper = view->GetDocument().GetPaperOfPage(view->GetCurrentPage());
  ASSERT_NE(paper, nullptr);
  // The offset is looked up by printer, paper size, orientation and the chosen paper, all read
  // from the paper object each time. Both values start at 0 before the lookup.
  const auto offsets = [paper] {
    int printer, chosenPaper, chosenOrientation, bin, sizeCode, width, height, orientation;
    paper->GetPrinterSettings(printer, chosenPaper, chosenOrientation, bin);
    paper->GetPaperSize(sizeCode, width, height, orientation);
    int x = 0, y = 0;
    GetPrintOffset(printer, sizeCode, width, height, orientation, chosenPaper, chosenOrientation, x,
                   y);
    return std::make_pair(x, y);
  };
  const auto before = offsets();
  Table* table = static_cast<Table*>(Page()->GetTables().GetHead()->object);
  int l, t, r, b;
  table->GetRect(l, t, r, b);
  DragTo(30, 30, 70, 50);
  // The drag covers 40 pixels across and 20 down, and the printer offset must grow by that way in
  // page units.
  EXPECT_EQ(offsets(), std::make_pair(before.first + PageX(70) - PageX(30),
                                      before.second + PageY(50) - PageY(30)));
  int nl, nt;
  table->GetRect(nl, nt, r, b);
  EXPECT_EQ(std::make_pair(nl, nt), std::make_pair(l, t)) << "the page's content stays";
  EXPECT_FALSE(view->IsModified());
}

TEST_F(DrawingModesTest, EachShapeFamilyAsTheScreenShowsIt) {
  // On the paper, 2 cm from its left and 3 cm from its top.
  originX = view->ToDeviceX(200);
  originY = view->ToDeviceY(300);
  // Goes through Points, so the first two points are dragged and any others are clicked.
  const auto draw = [this](int mode, const std::vector<std::pair<int, int>>& points) {
    view->SetMode(mode);
    Points(points);
  };
  struct Family {
    const char* picture;
    std::function<void()> shapes;
  };
  const Family families[] = {
      {"shapes_lines.png",
       [&] {
         draw(1302, {{0, 0}, {140, 30}});
         draw(1303, {{0, 50}, {140, 60}});
         draw(1304, {{0, 90}, {140, 90}, {70, 130}});
         draw(1305, {{0, 160}, {140, 160}, {40, 120}, {100, 200}});
       }},
      {"shapes_circles.png",
       [&] {
         draw(1311, {{0, 0}, {60, 60}});
         draw(1312, {{110, 30}, {150, 60}});
         draw(1313, {{0, 100}, {80, 100}, {80, 100}, {40, 60}});
       }},
      {"shapes_arcs.png",
       [&] {
         draw(1321, {{0, 0}, {80, 0}, {80, 0}, {0, 0}});
         draw(1322, {{110, 70}, {150, 100}, {150, 70}, {110, 100}});
         draw(1323, {{0, 150}, {100, 150}, {50, 120}});
       }},
      {"shapes_polygons.png",
       [&] {
         // The side count is asked for when the drag ends, so the answer has to be waiting before
         // the shape is drawn.
         ExpectDialog(IntegerInput::IDD_INTEGER_INPUT,
                      [](platform::TDialog& d) { TypeInteger(d, "5"); });
         draw(1332, {{0, 0}, {70, 0}});
         draw(1333, {{90, 0}, {150, 50}, {150, 0}});
         draw(1334, {{0, 80}, {60, 130}});
         draw(1335, {{80, 80}, {110, 130}, {150, 130}});
         // A free polygon takes any number of sides and needs the right click to end it, so it is
         // driven by hand here.
         view->SetMode(1331);
         DragTo(0, 160, 60, 160);
         Move(40, 210);
         Press(40, 210);
         Release(40, 210);
         RightClick(40, 210);
       }},
  };
  for (const Family& family : families) {
    DocData* page = view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage());
    // Removes the figures of the previous family, so that each picture holds one family only.
    page->GetGraphData().Clear();
    // The page was cleared behind the view's back, so the whole view is marked for repainting to
    // get rid of the old shapes on screen.
    view->InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
    family.shapes();
    // The view has to be painted in full before it is compared with the stored picture.
    Settle();
    ExpectGoldenView(*view, family.picture);
  }
}

}  // namespace
}  // namespace editor_test
