// Internal to platform/ui (includes Qt): lays a dialog resource out in a Qt dialog: a grid
// of rows and columns (group boxes hold grids of their own) above a right-aligned row of
// buttons, in the resource's font, sized by its dialog units and text lines.
#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <map>
#include <vector>

#include "platform/ui/DialogResource.h"

namespace platform {

class DialogBuilder {
 public:
  DialogBuilder(const DialogResource& resource, QDialog* dialog);

  /// Makes and lays out the controls; the widgets in the order of the resource's controls.
  std::vector<QWidget*> Build();

 private:
  struct Metrics {
    int averageWidth;
    int lineHeight;
    int Horizontal(int units) const { return (units * averageWidth + 2) / 4; }
  };

  static Metrics MetricsOf(const QFont& font);
  QWidget* ParentOf(const ControlResource& control) const;
  void ApplySize(const ControlResource& control, QWidget* widget) const;
  void Place(std::size_t index, QWidget* widget);
  void Attach(std::size_t index, QWidget* upDown);
  void SetBuddies();

  const DialogResource& resource_;
  QDialog* dialog_;
  Metrics metrics_{1, 1};
  QGridLayout* body_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  std::vector<QWidget*> widgets_;
  std::map<std::size_t, QGridLayout*> groupGrids_;  ///< by the group box's index
  std::map<std::size_t, QHBoxLayout*> cells_;       ///< a control and its up-down
};

}  // namespace platform
