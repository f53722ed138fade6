// A drag tracker: the rubber band a page view draws while the mouse drags, by inverting
// pixels so that drawing it twice erases it and the page is never repainted during a drag.
// Points are page-area pixels; a release outside the page area cancels the drag.
#pragma once

#include <memory>

#include "base/Object.h"

class GDI;
class PrintWindow;

class Puller : public Object {
 public:
  /// Starts at the pressed point with room for `capacity` points (at least 2). Without room
  /// error 1 is posted and the tracker has no points: every drag with it is cancelled.
  Puller(PrintWindow* view, int x, int y, int capacity);
  /// Erases nothing: by the time this runs the derived shape is gone, so the owner hides a
  /// tracker that may still show before deleting it.
  ~Puller() override;

  /// The fixed points so far (0 after a cancel).
  virtual void GetPoints(int& count, const int*& xs, const int*& ys);
  /// The current point follows the mouse; the feedback shows only inside the page area.
  virtual void Move(int x, int y);
  /// Fixes a point; true when the drag is over: finished, or cancelled outside the page area.
  virtual bool AddPoint(int x, int y);
  /// Whether a shape of several points has fixed some and waits for the next click.
  bool WantsMorePoints() const { return HasPoints() && count >= 2 && count < capacity; }
  /// The shape of `n` points (the fixed ones and the current one), in the caller's raster
  /// operation and pen.
  virtual void DrawShape(GDI& gdi, int n, const int* xs, const int* ys);

  /// Draws the feedback inverted and dotted when it is shown, or always with `force`.
  void Draw(GDI& gdi, bool force);
  /// Draw with force on a fresh drawing context of the view, while points are collected.
  void Redraw();
  /// Erases the feedback shown, at once; a tracker dropped between its clicks is hidden so
  /// before it is deleted.
  void Hide();
  PrintWindow* GetView() const { return view; }
  bool IsShown() const { return shown; }

 protected:
  /// Conversions through the view's translator.
  int ToDeviceX(int x) const;
  int ToDeviceY(int y) const;
  int ToLogicalX(int x) const;
  int ToLogicalY(int y) const;
  int ToDeviceWidth(int w) const;
  int ToDeviceHeight(int h) const;
  int ToLogicalWidth(int w) const;
  int ToLogicalHeight(int h) const;
  /// The arc of an ellipse given in page units, as pixel lines.
  void DrawArc(GDI& gdi, int cx, int cy, int rx, int ry, int start, int end, int rotation);
  /// The arc trackers' feedback of `n` points on an ellipse in page units: from the third
  /// point on, the start angle it points at with a cross there; the whole ellipse until a
  /// fourth point continues the end angle from where it was, and the arc is drawn.
  void DrawArcFeedback(GDI& gdi, int n, int cx, int cy, int rx, int ry, int startPointer,
                       int endPointer, int& start, int& end);
  bool IsInside(int x, int y) const;
  bool HasPoints() const { return xs != nullptr; }
  int PointX(int i) const { return xs[i]; }
  int PointY(int i) const { return ys[i]; }
  int Count() const { return count; }
  int Capacity() const { return capacity; }
  void SetShown(bool on) { shown = on; }

 private:
  PrintWindow* view;
  int areaWidth = 0;
  int areaHeight = 0;
  int capacity;
  int count = 0;
  std::unique_ptr<int[]> xs;
  std::unique_ptr<int[]> ys;
  bool shown = false;
};
