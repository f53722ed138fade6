// The area of a table to be divided: a patterned box from the anchor to the pointer, changed
// on the screen strip by strip as the pointer moves.
#pragma once

#include "editor/TrackerGeometry.h"
#include "editor/ui/Puller.h"

class PatternBoxPuller : public Puller {
 public:
  /// Draws the box from the anchor to the corner at once.
  PatternBoxPuller(PrintWindow* view, int anchorX, int anchorY, int cornerX, int cornerY);
  /// Erases what is shown.
  ~PatternBoxPuller() override;
  void Move(int x, int y) override;
  bool AddPoint(int x, int y) override;
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  bool IsDrawn() const { return drawn; }

 private:
  void DrawDelta(GDI& gdi, int cornerX, int cornerY);
  void Update(int cornerX, int cornerY);
  void Erase();

  bool drawn = false;
  PixelPoint anchor;
  PixelPoint lastCorner;
};
