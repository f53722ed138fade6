// The drawing and conversion modes: figures made from a tracker's points, pieces folded, bent
// or reshaped, and the free polygon drawn vertex by vertex until the right button closes it.
#include "editor/ui/ContentShapeModes.h"

#include <cmath>
#include <cstdlib>

#include "base/Error.h"
#include "base/ui/IntegerInput.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/DocData.h"
#include "content/GraphBezierCurve.h"
#include "content/GraphCircle.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphData.h"
#include "content/GraphEllipse.h"
#include "content/GraphEllipseCurve.h"
#include "content/GraphLine.h"
#include "content/GraphP3CircleCurve.h"
#include "content/GraphZavonCurve.h"
#include "content/GroupGraph.h"
#include "editor/CommandIds.h"
#include "editor/ui/CircleCurvePuller.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/EllipseCurvePuller.h"
#include "editor/ui/HVLinePuller.h"
#include "editor/ui/RightanglePuller.h"
#include "text/DefaultTextFormat.h"

namespace {

/// The circle over the diameter p0-p1: the centre halved toward zero, the radius truncated.
void CircleOverDiameter(const int* xs, const int* ys, int& cx, int& cy, int& r) {
  // From (0,0) to (5,3) the centre is (2,1) and the radius hypot(2,1) = 2.23, cut to 2. The radius
  // is measured from p0.
  cx = (xs[0] + xs[1]) / 2;
  cy = (ys[0] + ys[1]) / 2;
  r = static_cast<int>(
      std::hypot(static_cast<double>(xs[0] - cx), static_cast<double>(ys[0] - cy)));
}

// The tests are ranges over the command numbers, so the order of the ids in CommandIds.h matters:
// a drawing command numbered outside these four ranges is not treated as one here.
bool IsDrawingMode(int mode) {
  return (mode >= cmd::kDrawLine && mode <= cmd::kDrawBezierCurve) ||
         (mode >= cmd::kDrawCircle && mode <= cmd::kDrawPieChart) ||
         (mode >= cmd::kDrawCircleArc && mode <= cmd::kDrawThreePointArc) ||
         (mode >= cmd::kDrawPolygon && mode <= cmd::kDrawParallelogram);
}

}  // namespace

// Splits the release into two kinds of work. Drawing modes add a figure to the page through
// AddShapeFigure or the polygon steps; conversion modes change the selected piece inside its
// chain. The points are read as xs[0], ys[0] for the press and index 1 for the far end, with
// further points only where a figure needs them.
void ContentShapeModes::FinishShapeDrag(int count, const int* xs, const int* ys,
                                        bool& contentChanged) {
  const int mode = view.MouseTools().mode;
  if (IsDrawingMode(mode)) {
    if (view.IsBackgroundEdit() || count < 2) return;
    // The first drag gives two vertices, and each later drag adds only its end point.
    // contentChanged is left as it was, because CommitPendingGraph marks the content modified once
    // the polygon is closed.
    if (mode == cmd::kDrawPolygon) {
      if (polygonChain != nullptr) {
        AddPolygonPoint(xs[1], ys[1]);
      } else {
        static_cast<void>(BeginPolygon(xs[0], ys[0], xs[1], ys[1]));
      }
      return;
    }
    contentChanged = AddShapeFigure(mode, count, xs, ys);
    return;
  }
  if ((mode < cmd::kSnapLine || mode > cmd::kLineToThreePointArc) &&
      mode != cmd::kChangeFigureShape)
    return;
  ViewSelection& selection = view.Selection();
  // A conversion needs a selected piece that lies in a chain, since the chain does the work and
  // may put another piece in its place.
  if (selection.piece == nullptr || selection.piece->GetOwner() == nullptr) return;
  ConnectGraph& chain = *selection.piece->GetOwner();
  // Recorded before the switch, so that the undo record holds the group as it was before the
  // conversion.
  view.RecordUndo(static_cast<unsigned>(mode), 1, 0, selection.group);
  FontData* fonts = view.GetContentFonts();
  switch (mode) {
    case cmd::kSnapLine:
      contentChanged = chain.SplitLine(selection.piece, xs[1], ys[1], fonts);
      break;
    case cmd::kLineToZavonCurve:
      contentChanged = chain.ToZavonCurve(selection.piece, xs[1], ys[1]);
      break;
    case cmd::kLineToThreePointArc:
      contentChanged = chain.ToP3Circle(selection.piece, xs[1], ys[1]);
      break;
    default:
      // Only reshaping uses the selected handle; the other conversions need just the piece and the
      // point it is pulled to.
      contentChanged = chain.ReshapePiece(selection.piece, selection.handle, xs[1], ys[1], fonts,
                                          ConnectGraph::kNoHeldAngle);
      break;
  }
  selection.piece = nullptr;  // a conversion replaced it
  if (contentChanged) chain.UpdateLength(fonts);
}

// Makes a line conversion work as a toggle: pressed on a piece that already has the target shape,
// it turns the piece back into a line. The result says that the press was used up here, even when
// ToLine changes nothing; contentChanged tells whether the content changed.
bool ContentShapeModes::ConvertPieceBack(int mode, bool& contentChanged) {
  ViewSelection& selection = view.Selection();
  if (selection.piece == nullptr || selection.piece->GetOwner() == nullptr) return false;
  // Every mode other than kLineToZavonCurve is taken as the three-point arc, so callers should
  // pass only those two conversions.
  const int converted =
      mode == cmd::kLineToZavonCurve ? BaseGraph::kZavonCurve : BaseGraph::kP3CircleCurve;
  if (selection.piece->GetType() != converted) return false;
  ConnectGraph& chain = *selection.piece->GetOwner();
  view.RecordUndo(static_cast<unsigned>(mode), 1, 0, selection.group);
  contentChanged = chain.ToLine(selection.piece);
  selection.piece = nullptr;  // replaced by the line
  if (contentChanged) chain.UpdateLength(view.GetContentFonts());
  return true;
}

// --- new figures
// -----------------------------------------------------------------------------------

bool ContentShapeModes::AddShapeFigure(int mode, int count, const int* xs, const int* ys) {
  // New figures take line width, style and colour from the view's default format.
  const DefaultTextFormat& format = view.GetDefaultFormat();
  const int w = format.graphLineWidth;
  const int s = format.graphLineStyle;
  const std::int32_t c = format.graphLineColor;
  int cx = 0, cy = 0, r = 0;
  // Computed for every mode but used only by the circle, circle arc, regular polygon and pie
  // chart. It reads two points, which FinishShapeDrag has made sure of.
  CircleOverDiameter(xs, ys, cx, cy, r);
  // An ellipse has its centre at the first point and its half axes from the drag: (10,10) to
  // (40,30) gives 30 and 20.
  const int rx = std::abs(xs[1] - xs[0]);
  const int ry = std::abs(ys[1] - ys[0]);
  // The angles are held by the active puller, so it must still exist here. With another kind of
  // puller both stay 0.
  int start = 0, end = 0;
  if (auto* arc = dynamic_cast<CircleCurvePuller*>(view.GetActivePuller()))
    arc->GetAngles(start, end);
  if (auto* arc = dynamic_cast<EllipseCurvePuller*>(view.GetActivePuller()))
    arc->GetAngles(start, end);
  const bool three = count >= 3;
  switch (mode) {
    case cmd::kDrawLine:
      return AddNewShape(
          mode, new (std::nothrow) GraphLine(xs[0], ys[0], xs[1], ys[1], nullptr, w, s, c));
    case cmd::kDrawHVLine: {
      auto* hv = dynamic_cast<HVLinePuller*>(view.GetActivePuller());
      // The puller decides the axis and the other coordinate is kept from the start: a drag from
      // (10,10) to (50,14) that counts as horizontal ends at (50,10). Without such a puller the
      // line is vertical.
      const bool across = hv != nullptr && hv->IsHorizontal();
      return AddNewShape(mode,
                         new (std::nothrow) GraphLine(xs[0], ys[0], across ? xs[1] : xs[0],
                                                      across ? ys[0] : ys[1], nullptr, w, s, c));
    }
    case cmd::kDrawZavonCurve:
      if (!three) return false;
      return AddNewShape(mode, new (std::nothrow) GraphZavonCurve(xs[0], ys[0], xs[1], ys[1], xs[2],
                                                                  ys[2], nullptr, w, s, c));
    case cmd::kDrawBezierCurve:
      if (count < 4) return false;
      return AddNewShape(
          mode, new (std::nothrow) GraphBezierCurve(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3],
                                                    ys[3], nullptr, w, s, c));
    case cmd::kDrawCircle:
      return AddNewShape(mode, new (std::nothrow) GraphCircle(cx, cy, r, nullptr, w, s, c));
    case cmd::kDrawEllipse:
      return AddNewShape(
          mode, new (std::nothrow) GraphEllipse(xs[0], ys[0], rx, ry, 0, nullptr, w, s, c));
    case cmd::kDrawCircleArc:
      return AddNewShape(
          mode, new (std::nothrow) GraphCircleCurve(cx, cy, r, start, end, nullptr, w, s, c));
    case cmd::kDrawEllipseArc:
      return AddNewShape(mode, new (std::nothrow) GraphEllipseCurve(xs[0], ys[0], rx, ry, start,
                                                                    end, 0, nullptr, w, s, c));
    case cmd::kDrawThreePointArc:
      if (!three) return false;
      return AddNewShape(mode, new (std::nothrow) GraphP3CircleCurve(
                                   xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], nullptr, w, s, c));
    case cmd::kDrawRegularPolygon:
      return AddRegularPolygon(cx, cy, r);
    default:
      break;
  }
  // The figures of several pieces that the graphics builds.
  DocData* page = view.GetOrAddPageContent();
  if (page == nullptr) return false;
  // Checked before the undo record is opened, so a drag with too few points leaves no record to
  // cancel.
  if ((mode == cmd::kDrawRightTriangle || mode == cmd::kDrawParallelogram) && !three) return false;
  GraphData& graphics = page->GetGraphData();
  FontData* fonts = view.GetContentFonts();
  Object* record = view.OpenAddRecord(mode);
  bool added = false;
  if (mode == cmd::kDrawPieChart) {
    added = graphics.AddSector(cx, cy, r, start, end, w, s, c, fonts);
  } else if (mode == cmd::kDrawRightTriangle) {
    int kx = 0, ky = 0;
    // The third vertex is worked out from all three tracker points; the first two are used as they
    // are.
    RightanglePuller::GetCorner(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], kx, ky);
    added = graphics.AddTriangle(xs[0], ys[0], xs[1], ys[1], kx, ky, w, s, c, fonts);
  } else if (mode == cmd::kDrawRhombus) {
    // Sorting the corners lets the drag run in any direction: (40,50) to (10,20) gives the box
    // (10,20)-(40,50).
    added = graphics.AddDiamond(std::min(xs[0], xs[1]), std::min(ys[0], ys[1]),
                                std::max(xs[0], xs[1]), std::max(ys[0], ys[1]), w, s, c, fonts);
  } else if (mode == cmd::kDrawParallelogram) {
    added = graphics.AddParallelogram(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], w, s, c, fonts);
  }
  // A mode that matched no branch also ends here with `added` false, so its record is taken back
  // too.
  if (!added) view.CancelAddRecord(record);
  return added;
}

bool ContentShapeModes::AddRegularPolygon(int cx, int cy, int r) {
  std::int32_t sides = 3;
  // The question comes before the page content and the undo record are made, so cancelling it
  // leaves nothing behind.
  if (!InputInteger(&view, sides, 3, 10000, "畫正", "邊形", "選擇正多邊形邊數")) return false;
  DocData* page = view.GetOrAddPageContent();
  if (page == nullptr) return false;
  Object* record = view.OpenAddRecord(cmd::kDrawRegularPolygon);
  const DefaultTextFormat& format = view.GetDefaultFormat();
  const bool added = page->GetGraphData().AddRegularPolygon(
      cx, cy, r, sides, format.graphLineWidth, format.graphLineStyle, format.graphLineColor,
      view.GetContentFonts());
  if (!added) view.CancelAddRecord(record);
  return added;
}

// Takes over `piece`: on success it belongs to the page's graphics, on any failure it is deleted
// here. A null piece, from a failed allocation, returns false before any page content is added.
bool ContentShapeModes::AddNewShape(int mode, BaseGraph* piece) {
  DocData* page = piece != nullptr ? view.GetOrAddPageContent() : nullptr;
  if (page == nullptr) {
    delete piece;
    return false;
  }
  Object* record = view.OpenAddRecord(mode);
  if (page->GetGraphData().AddShape(piece, view.GetContentFonts())) return true;
  delete piece;
  view.CancelAddRecord(record);
  return false;
}

// --- the free polygon
// --------------------------------------------------------------------------------

bool ContentShapeModes::BeginPolygon(int x0, int y0, int x1, int y1) {
  // The undo record opened here stays open over all the later vertex steps, until
  // CommitPendingGraph keeps or cancels it.
  DocData* page = view.GetOrAddPageContent();
  if (page == nullptr) return false;
  Object* record = view.OpenAddRecord(cmd::kDrawPolygon);
  // Cleared first so that ShowError can only report what NewChain left.
  ClearError();
  ConnectGraph* chain = page->GetGraphData().NewChain(view.GetContentFonts());
  if (chain == nullptr) {
    view.CancelAddRecord(record);
    static_cast<void>(ShowError());
    return false;
  }
  // The members must be set before the first point, because AddPolygonPoint works on polygonChain
  // and does nothing while it is null.
  polygonChain = chain;
  polygonRecord = record;
  view.MouseTools().pendingPolygon = true;
  AddPolygonPoint(x0, y0);
  // A failed point calls EndPolygon, which nulls polygonChain; hence the test before each further
  // step and in the result.
  if (polygonChain != nullptr) AddPolygonPoint(x1, y1);
  if (polygonChain != nullptr)
    view.ShowStatus(ContentEditView::kModePane, "請在視窗內按下滑鼠右鍵，結束並封閉任意多邊形");
  return polygonChain != nullptr;
}

void ContentShapeModes::AddPolygonPoint(int x, int y) {
  // Uses only page content that already exists: a pending polygon lies in it, so none is made
  // here.
  DocData* page = view.GetPageContent();
  if (polygonChain == nullptr || page == nullptr) return;
  const DefaultTextFormat& format = view.GetDefaultFormat();
  // A side that cannot be added ends the drawing mode's hold on the polygon, and the page is
  // repainted in either case.
  if (!page->GetGraphData().AddLineTo(polygonChain, x, y, format.graphLineWidth,
                                      format.graphLineStyle, format.graphLineColor,
                                      view.GetContentFonts()))
    EndPolygon();
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

// Closes the polygon and settles its undo record, then resets the drawing state. The reset and
// repaint also run when no polygon is pending.
void ContentShapeModes::CommitPendingGraph() {
  DocData* page = view.GetPageContent();
  if (polygonChain != nullptr && page != nullptr) {
    // A single side makes no polygon: the graphics removes it, and its record with it.
    if (page->GetGraphData().ClosePolygon(polygonChain, view.GetContentFonts()))
      view.MarkModified();
    else
      view.CancelAddRecord(polygonRecord);
  }
  EndPolygon();
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

// Only forgets the chain and the record, as neither is owned here, so whoever needs them must use
// them before this call. Setting the current mode again makes the view ready for the next drag
// after the tracker is deleted.
void ContentShapeModes::EndPolygon() {
  polygonChain = nullptr;
  polygonRecord = nullptr;
  view.MouseTools().pendingPolygon = false;
  view.DeleteTracker();
  view.SetMode(view.MouseTools().mode);
}
