// The docking harbour of a frame: its tool bars docked at the four edges, each at a place
// within its edge, or floating in a small window of its own at a place on the screen.
#pragma once

#include <vector>

#include "platform/draw/DrawTypes.h"

namespace platform {

class TDockableControlBar;
class TFrameWindow;

/// Where a bar sits.
enum class DockLocation : int { Floating = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

class THarbor {
 public:
  /// The top edge keeps a rim this many pixels high above its bars, between the frame's top
  /// (or its menu) and the first line of bars.
  static constexpr int kTopEdgeRim = 2;

  explicit THarbor(TFrameWindow& frame);
  ~THarbor();
  THarbor(const THarbor&) = delete;
  THarbor& operator=(const THarbor&) = delete;

  /// Puts the bar (made now when it is not yet) at an edge at `point` within the edge, or
  /// floating with its window's top-left at the screen point. Bars of an edge stand in lines:
  /// along a top or bottom edge those with the same y share a line, ordered by x; along a
  /// side those with the same x share a column, ordered by y. False when the bar cannot be
  /// made or the frame does not exist. A location that is none of these floats the bar.
  bool Insert(TDockableControlBar& bar, DockLocation location, Point point);
  /// Lays the bar out for its place: a floating bar's window takes `size`, its gadgets in a
  /// row when it is wider than high and in a column otherwise; a docked bar keeps the line
  /// its edge gives it. False for a bar not in the harbour.
  bool Layout(TDockableControlBar& bar, Size size);
  /// Moves a docked bar to another point of its edge, a floating one on the screen.
  bool Move(TDockableControlBar& bar, Point point);
  /// Takes the bar out of the harbour (hidden; the window stays).
  void Remove(TDockableControlBar& bar);
  bool Contains(const TDockableControlBar& bar) const;
  /// The bar's location, also after the user dragged it elsewhere; Floating also for a bar
  /// not in the harbour.
  DockLocation GetLocation(const TDockableControlBar& bar) const;
  /// A docked bar's rectangle in the frame's coordinates; a floating bar's window on the
  /// screen: its top-left with the desktop's frame around it, its size without, as Insert
  /// and Layout take them.
  Rect GetBarRect(const TDockableControlBar& bar) const;
  /// The window of an edge's bars in the frame's coordinates, the top edge's rim included;
  /// empty for Floating and for an edge without bars.
  Rect GetEdgeRect(DockLocation location) const;

 private:
  struct Place {
    TDockableControlBar* bar;
    DockLocation location;
    Point point;
  };
  void Relayout(DockLocation location);
  DockLocation LocationNow(const Place& place) const;
  Place* Find(const TDockableControlBar& bar);
  const Place* Find(const TDockableControlBar& bar) const;

  TFrameWindow& frame_;
  std::vector<Place> places_;
};

}  // namespace platform
