// The drag trackers of the mouse modes: a mode's row names its tracker (a box, a line, a
// curve, a moved ruling or object, ...), which starts on what the press selected. Boxes go to
// the trackers in page units, pressed points in pixels.
#include "editor/ui/ContentMouseTrackers.h"

#include "content/ConnectGraph.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"
#include "editor/PressHit.h"
#include "editor/ui/BezierCurvePuller.h"
#include "editor/ui/BoxPuller.h"
#include "editor/ui/ChangeGraphShapePuller.h"
#include "editor/ui/CircleCurvePuller.h"
#include "editor/ui/CirclePuller.h"
#include "editor/ui/ContentEditView.h"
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

using mouse_mode::Start;

// The selection and ruling pair must already be stored in the view by the press, since most cases
// here read them instead of the hit. The caller takes over the new tracker and passes it to the
// view; null means that no drag starts. Kinds not listed here go on to NewBoxTracker, which needs
// the hit's box.
Puller* ContentMouseTrackers::NewTracker(int mode, const PressHit& hit, int x, int y) {
  switch (view.ModeRow(mode).start) {
    case Start::Box:
      return new BoxPuller(&view, x, y);
    case Start::Line: {
      // With both a horizontal and a vertical ruling hit, the line starts exactly at their
      // crossing instead of at the pressed point. The vertical ruling's position gives x and the
      // horizontal one's gives y, both turned into pixels. With one ruling or none, the line
      // starts where the mouse is.
      if (view.selection.hLine == nullptr || view.selection.vLine == nullptr)
        return new LinePuller(&view, x, y);
      const int cx = view.ToDeviceX(view.selection.vLine->GetPosition());
      const int cy = view.ToDeviceY(view.selection.hLine->GetPosition());
      return new LinePuller(&view, cx, cy);
    }
    case Start::HVLine:
      return new HVLinePuller(&view, x, y);
    case Start::ZavonCurve:
      return new ZavonCurvePuller(&view, x, y);
    case Start::BezierCurve:
      return new BezierCurvePuller(&view, x, y);
    case Start::Circle:
      return new CirclePuller(&view, x, y);
    case Start::Ellipse:
      return new EllipsePuller(&view, x, y);
    case Start::PieChart:
      return new PieChartPuller(&view, x, y);
    case Start::CircleCurve:
      return new CircleCurvePuller(&view, x, y);
    case Start::EllipseCurve:
      return new EllipseCurvePuller(&view, x, y);
    case Start::P3CircleCurve:
      return new P3CircleCurvePuller(&view, x, y);
    case Start::Rightangle:
      return new RightanglePuller(&view, x, y);
    case Start::Rhombus:
      return new RhombusPuller(&view, x, y);
    case Start::Parallelogram:
      return new ParallelogramPuller(&view, x, y);
    case Start::FixedTable:
      return new FixedTablePuller(&view, view.selection.table, x, y);
    case Start::TableAngleSize:
      return new TableAngleSizePuller(&view, view.selection.table, x, y);
    case Start::TableHVLine:
      return new TableHVLinePuller(&view, view.selection.vLine, view.selection.hLine, x, y);
    case Start::PatternBox:
      // The box is anchored at the crossing of the two selected rulings, so both must be set;
      // neither is checked here.
      return new PatternBoxPuller(&view, view.ToDeviceX(view.selection.vLine->GetPosition()),
                                  view.ToDeviceY(view.selection.hLine->GetPosition()), x, y);
    case Start::LineTriangleFill:
      return new LineTriangleFillPuller(&view, view.selection.dLine, x, y);
    case Start::TwoLineDistance:
      // The pair was stored by the press step; the pressed point plays no part.
      return new TableTwoLineDistancePuller(&view, view.tools.pairFirst, view.tools.pairSecond);
    case Start::FixedLine:
    case Start::FixedRulingOrLine: {
      // A graph piece goes before a ruling. Without either there is nothing to show, so no tracker
      // is made.
      if (view.selection.piece != nullptr)
        return new FixedGraphLinePuller(&view, view.selection.piece);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (view.selection.hLine == nullptr && view.selection.vLine == nullptr) return nullptr;
      // The flag must agree with the kind of ruling that is passed, as it decides which coordinate
      // is the ruling's own position.
      RulingExtent(view.selection.Ruling(), view.selection.hLine != nullptr, x1, y1, x2, y2);
      return new FixedLinePuller(&view, x1, y1, x2, y2);
    }
    case Start::SnapLine:
    case Start::LineConversion: {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      // Both kinds need a selected piece, which is not checked here. A line conversion arrives
      // here only when StartForPress could not convert the piece back.
      view.selection.piece->GetStart(x1, y1);
      view.selection.piece->GetEnd(x2, y2);
      // The folding and bending trackers take the line in pixels, the arc tracker in page units.
      if (mode == cmd::kLineToThreePointArc)
        return new LineToCirclePuller(&view, x1, y1, x2, y2, x, y);
      // This has to stay below the arc case: the ends are overwritten with pixels here, and the
      // arc tracker would then get them in the wrong units.
      x1 = view.ToDeviceX(x1);
      y1 = view.ToDeviceY(y1);
      x2 = view.ToDeviceX(x2);
      y2 = view.ToDeviceY(y2);
      if (mode == cmd::kSnapLine) return new SnapLinePuller(&view, x1, y1, x2, y2, x, y);
      return new LineToCurvePuller(&view, x1, y1, x2, y2, x, y);
    }
    case Start::ChangeGraphShape:
      return new ChangeGraphShapePuller(&view, view.selection.piece, view.selection.handle,
                                        view.GetContentFonts(), x, y);
    case Start::MoveRulingOrLine:
      // A selected piece is moved as a graph line. Otherwise the case falls through and is handled
      // like a plain ruling move.
      if (view.selection.piece != nullptr)
        return new MoveGraphLinePuller(&view, view.selection.piece, view.GetContentFonts(), x, y);
      [[fallthrough]];
    case Start::MoveRuling: {
      int low = 0, high = 0;
      if (view.selection.hLine != nullptr) {
        // The table gives the range for this ruling, and the tracker receives it as low and high
        // along with the ruling. If both kinds are selected, the horizontal ruling is the one
        // moved.
        view.selection.hLine->GetTable()->GetHLineLimits(view.selection.hLine, low, high);
        return new MoveTableHLinePuller(&view, view.selection.hLine, low, high, x, y);
      }
      // With no ruling selected there is no table to ask for limits, so the drag does not start.
      if (view.selection.vLine == nullptr) return nullptr;
      view.selection.vLine->GetTable()->GetVLineLimits(view.selection.vLine, low, high);
      return new MoveTableVLinePuller(&view, view.selection.vLine, low, high, x, y);
    }
    default:
      return NewBoxTracker(mode, hit, x, y);
  }
}

// Called only from NewTracker, for the kinds that it does not handle itself. An object is tried as
// a table, then as a group, and only then as the bare box of the hit, because the first two have
// trackers that work on the object itself.
Puller* ContentMouseTrackers::NewBoxTracker(int mode, const PressHit& hit, int x, int y) {
  // Boxes go to the trackers in page units, the pressed point in pixels.
  const int left = hit.box[0];
  const int top = hit.box[1];
  const int right = hit.box[2];
  const int bottom = hit.box[3];
  switch (view.ModeRow(mode).start) {
    case Start::MoveObject:
      if (view.selection.table != nullptr)
        return new MoveTablePuller(&view, view.selection.table, x, y);
      if (view.selection.group != nullptr)
        return new MoveGroupGraphPuller(&view, view.selection.group, x, y);
      // Neither a table nor a group: just the hit's rectangle follows the mouse.
      return new MoveBoxPuller(&view, left, top, right, bottom, x, y);
    // The same order as for moving, but with trackers that hold the object in place. The group and
    // box trackers take no pressed point.
    case Start::FixedObject:
      if (view.selection.table != nullptr)
        return new FixedTablePuller(&view, view.selection.table, x, y);
      if (view.selection.group != nullptr)
        return new FixedGroupGraphPuller(&view, view.selection.group);
      return new FixedBoxPuller(&view, left, top, right, bottom);
    case Start::FixedCellOrFigure:
      // No cell means that a figure was hit, so the group must be set in that case.
      if (view.selection.cell == nullptr)
        return new FixedGroupGraphPuller(&view, view.selection.group);
      return new FixedBoxPuller(&view, left, top, right, bottom);
    case Start::FixedBox:
      return new FixedBoxPuller(&view, left, top, right, bottom);
    case Start::ScaleBox:
      return new ScaleBoxPuller(&view, left, top, right, bottom, x, y);
    case Start::MoveBox:
      return new MoveBoxPuller(&view, left, top, right, bottom, x, y);
    default:
      // Kinds that start no drag end up here, and StartForPress then sets no tracker.
      return nullptr;
  }
}

// A ruling stores only its position across; how far it runs comes from the two rulings it ends at.
// A horizontal ruling at 300 between vertical ones at 100 and 500 gives (100, 300) to (500, 300).
// A vertical ruling at 300 between horizontal ones at 100 and 500 gives (300, 100) to (300, 500).
// All values are in page units, and the ruling must not be null.
void ContentMouseTrackers::RulingExtent(BaseTableHVLine* ruling, bool horizontal, int& x1, int& y1,
                                        int& x2, int& y2) {
  BaseTableHVLine* lower = nullptr;
  BaseTableHVLine* higher = nullptr;
  ruling->GetEnds(lower, higher);
  // An end without a ruling counts as position 0.
  const int from = lower != nullptr ? lower->GetPosition() : 0;
  const int to = higher != nullptr ? higher->GetPosition() : 0;
  x1 = horizontal ? from : ruling->GetPosition();
  x2 = horizontal ? to : ruling->GetPosition();
  y1 = horizontal ? ruling->GetPosition() : from;
  y2 = horizontal ? ruling->GetPosition() : to;
}
