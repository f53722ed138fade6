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
  explicit THarbor(TFrameWindow& frame);
  ~THarbor();
  THarbor(const THarbor&) = delete;
  THarbor& operator=(const THarbor&) = delete;

  /// Puts the bar (made now when it is not yet) at an edge at `point` within the edge, or
  /// floating with its window's top-left at the screen point. Bars of an edge stand in lines:
  /// along a top or bottom edge those with the same y share a line, ordered by x; along a
  /// side those with the same x share a column, ordered by y. False when the bar cannot be
  /// made or the frame does not exist.
  bool Insert(TDockableControlBar& bar, DockLocation location, Point point);
  /// Moves a docked bar to another point of its edge, a floating one on the screen.
  bool Move(TDockableControlBar& bar, Point point);
  /// Takes the bar out of the harbour (hidden; the window stays).
  void Remove(TDockableControlBar& bar);
  bool Contains(const TDockableControlBar& bar) const;
  /// The bar's location; Floating also for a bar not in the harbour.
  DockLocation GetLocation(const TDockableControlBar& bar) const;
  /// A docked bar's rectangle relative to the top-left of its edge's bars; a floating bar's
  /// window on the screen.
  Rect GetBarRect(const TDockableControlBar& bar) const;

 private:
  struct Place {
    TDockableControlBar* bar;
    DockLocation location;
    Point point;
  };
  void Relayout(DockLocation location);
  Place* Find(const TDockableControlBar& bar);
  const Place* Find(const TDockableControlBar& bar) const;

  TFrameWindow& frame_;
  std::vector<Place> places_;
};

}  // namespace platform
