// Internal to platform/ui (includes Qt): the item delegate that has the owner draw each item
// of a list or combo box through a drawing device, and the combo box that shows its current
// item so in its closed field.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

#include "platform/ui/OwnerDraw.h"

namespace platform {

class OwnerDrawDelegate final : public QStyledItemDelegate {
 public:
  OwnerDrawDelegate(OwnerDraw ownerDraw, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  /// Draws one item at `rect` of the painter's device, through a backing store.
  void PaintItem(QPainter& painter, const QRect& rect, int index, unsigned state) const;
  /// The same into a drawing device of ours.
  void DrawItem(DrawDevice& dc, const Rect& rect, int index, unsigned state) const;

 private:
  OwnerDraw ownerDraw_;
};

/// A combo box whose closed field shows the current item as its owner draws it.
class OwnerDrawComboBox final : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// The delegate of an owner-drawn list or combo widget; null for any other.
OwnerDrawDelegate* OwnerDrawDelegateOf(const QWidget* widget);

}  // namespace platform
