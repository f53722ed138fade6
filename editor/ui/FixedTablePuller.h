// A table's outline, rounded corners and all, shown while the mouse is in the page area.
#pragma once

#include "editor/ui/Puller.h"

class Table;

class FixedTablePuller : public Puller {
 public:
  /// Modes that only highlight a table pass (0, 0).
  FixedTablePuller(PrintWindow* view, Table* table, int x, int y);
  void DrawShape(GDI& gdi, int n, const int* xs, const int* ys) override;
  Table* GetTable() const { return table; }

  /// The outline of a box in page units with the rounded corners of `cornerFlags`, through
  /// the drawing interface's translator.
  static void DrawOutline(GDI& gdi, int left, int top, int right, int bottom, int cornerFlags,
                          int radius);

 protected:
  /// The outline of the table's rectangle moved by (dx, dy) page units with `radius`.
  void DrawTable(GDI& gdi, int dx, int dy, int radius) const;

 private:
  Table* table;
};
