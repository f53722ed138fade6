// The drawing and conversion modes of a page-content view: figures made from a tracker's
// points, pieces folded, bent or reshaped, and the free polygon drawn vertex by vertex until
// the right button closes it. It works on its view and holds the polygon being drawn.
#pragma once

class BaseGraph;
class ConnectGraph;
class ContentEditView;
class Object;

class ContentShapeModes {
 public:
  explicit ContentShapeModes(ContentEditView& owner) : view(owner) {}
  ContentShapeModes(const ContentShapeModes&) = delete;
  ContentShapeModes& operator=(const ContentShapeModes&) = delete;

  /// The release of a drawing or conversion mode: the figure made or changed from the
  /// tracker's points (page units). Other modes are left alone.
  void FinishShapeDrag(int count, const int* xs, const int* ys, bool& contentChanged);
  /// A line conversion pressed on a piece already converted back to a line; true when that
  /// press acted.
  bool ConvertPieceBack(int mode, bool& contentChanged);
  /// The free polygon being drawn, or null.
  ConnectGraph* GetPendingPolygon() const { return polygonChain; }
  /// The vertex step of the free polygon.
  void AddPolygonPoint(int x, int y);
  /// The free polygon finished by the right button.
  void CommitPendingGraph();

 private:
  /// A piece added as a figure of its own, under the undo record of `mode`.
  bool AddNewShape(int mode, BaseGraph* piece);
  /// A figure of several pieces made by the graphics, under the undo record of `mode`.
  bool AddShapeFigure(int mode, int count, const int* xs, const int* ys);
  bool AddRegularPolygon(int cx, int cy, int r);
  /// The first drag of a free polygon: its figure and first side.
  bool BeginPolygon(int x0, int y0, int x1, int y1);
  /// The polygon abandoned or finished: the tracker gone, the page repainted, the mode again.
  void EndPolygon();

  ContentEditView& view;
  ConnectGraph* polygonChain = nullptr;  ///< not owned: it lies in the page's graphics
  Object* polygonRecord = nullptr;       ///< the polygon's undo record while it is on top
};
