// Owner-drawn items: a delegate draws each item into a backing store through the owner's
// callback and shows the store's pixels.
#include "platform/ui/OwnerDraw.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QPainter>
#include <QStylePainter>

#include "platform/ui/BackingStoreImpl_p.h"
#include "platform/ui/OwnerDrawDelegate_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

// Puts the owner's callbacks into an item delegate that Qt's view asks for sizes and painting.
// List items and a combo box's closed field both go through PaintItem, which has DrawItem fill a
// temporary store and then copies its image to the painter. PaintOwnerDrawnItem calls DrawItem
// straight on the caller's device, so both ways give the same clearing and callback. The delegate
// is found again through its widget, which also tells whether a control is owner-drawn.
constexpr Colour kItemBackground = 0xFFFFFF;

// Disabled is the absence of Qt's enabled flag. A selected, focused, enabled item gives 0x0001 |
// 0x0010 = 0x0011.
unsigned ItemState(const QStyleOptionViewItem& option) {
  unsigned state = 0;
  if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
  if (option.state & QStyle::State_HasFocus) state |= ODS_FOCUS;
  if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
  return state;
}

}  // namespace

OwnerDrawDelegate::OwnerDrawDelegate(OwnerDraw ownerDraw, QObject* parent)
    : QStyledItemDelegate(parent), ownerDraw_(std::move(ownerDraw)) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  PaintItem(*painter, option.rect, index.row(), ItemState(option));
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // Only the height is the owner's; the width, and the height when there is no measure callback,
  // stay as Qt computes them.
  if (ownerDraw_.measure) size.setHeight(ownerDraw_.measure(index.row()));
  return size;
}

void OwnerDrawDelegate::DrawItem(DrawDevice& dc, const Rect& rect, int index,
                                 unsigned state) const {
  Brush background;
  background.colour = kItemBackground;
  dc.FillRect(rect, background);
  // Without a draw callback the item stays a cleared rectangle.
  if (ownerDraw_.draw) ownerDraw_.draw(dc, OwnerDrawItem{index, rect, state});
}

void OwnerDrawDelegate::PaintItem(QPainter& painter, const QRect& rect, int index,
                                  unsigned state) const {
  if (rect.isEmpty()) return;
  BackingStore store;
  store.Resize(rect.width(), rect.height(), kItemBackground);
  // The owner draws from 0, 0 wherever the item lies: one at y 40 is drawn at the store's top, and
  // drawImage below moves it to 40.
  DrawItem(store, Rect{0, 0, rect.width(), rect.height()}, index, state);
  painter.drawImage(rect.topLeft(), ImplOf(store).image);
}

void OwnerDrawComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // With text and icon blanked, the style cannot show the item itself beside the owner's drawing.
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const OwnerDrawDelegate* delegate = OwnerDrawDelegateOf(this);
  if (delegate == nullptr) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The field's state comes from the widget, not from a view option: with focus and enabled it is
  // 0x1000 | 0x0001 | 0x0010 = 0x1011.
  unsigned state = ODS_COMBOBOXEDIT;
  if (hasFocus()) state |= ODS_SELECTED | ODS_FOCUS;
  if (!isEnabled()) state |= ODS_DISABLED;
  delegate->PaintItem(painter, field, currentIndex(), state);
}

OwnerDrawDelegate* OwnerDrawDelegateOf(const QWidget* widget) {
  // A combo box is not an item view, so it needs its own branch. The dynamic_cast gives null for
  // Qt's standard delegate; qobject_cast would need a Q_OBJECT macro, which the class does not
  // have.
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
    return dynamic_cast<OwnerDrawDelegate*>(combo->itemDelegate());
  }
  if (const auto* list = qobject_cast<const QAbstractItemView*>(widget)) {
    return dynamic_cast<OwnerDrawDelegate*>(list->itemDelegate());
  }
  return nullptr;
}

bool SetOwnerDraw(TWindow& control, OwnerDraw ownerDraw) {
  QWidget* widget = ImplOf(control).client;
  auto* combo = qobject_cast<QComboBox*>(widget);
  auto* list = qobject_cast<QListWidget*>(widget);
  if (combo == nullptr && list == nullptr) return false;
  // The widget is the parent and so deletes the delegate; setItemDelegate does not take ownership.
  auto* delegate = new OwnerDrawDelegate(std::move(ownerDraw), widget);
  if (combo != nullptr) {
    combo->setItemDelegate(delegate);
  } else {
    list->setItemDelegate(delegate);
    // The owner may give each item another height, which uniform sizes would ignore.
    list->setUniformItemSizes(false);
  }
  widget->update();
  return true;
}

bool PaintOwnerDrawnItem(const TWindow& control, int index, unsigned state, DrawDevice& dc,
                         const Rect& rect) {
  const OwnerDrawDelegate* delegate = OwnerDrawDelegateOf(ImplOf(control).client);
  if (delegate == nullptr) return false;
  delegate->DrawItem(dc, rect, index, state);
  return true;
}

}  // namespace platform
