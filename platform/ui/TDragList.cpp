// The drag list on QListWidget: mouse events of its viewport become the drag calls.
#include "platform/ui/TDragList.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QListWidget* DragListWidget(const TWindow::Impl& impl) {
  return qobject_cast<QListWidget*>(impl.client);
}

QPoint ToViewport(const QListWidget* list, Point point) {
  return list->viewport()->mapFrom(list, QPoint(point.x, point.y));
}

}  // namespace

// Sees the viewport's left-button events before the list does, so that a drag does not also
// drag a selection.
class TDragList::Filter : public QObject {
 public:
  explicit Filter(TDragList& owner) : owner_(owner) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
      return QObject::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QListWidget* list = DragListWidget(ImplOf(owner_));
    if (list == nullptr) return false;
    const QPoint at = list->viewport()->mapTo(list, mouse->position().toPoint());
    const Point point{at.x(), at.y()};
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      owner_.PressAt(point);
      return false;  // the press still selects the item
    }
    if (!owner_.dragging_) return false;
    if (type == QEvent::MouseMove) {
      owner_.MoveTo(point);
    } else if (mouse->button() == Qt::LeftButton) {
      owner_.ReleaseAt(point);
    }
    return true;
  }

 private:
  TDragList& owner_;
};

TDragList::TDragList(TWindow* parent, int resourceId) : TListBox(parent, resourceId) {}

TDragList::~TDragList() = default;

int TDragList::ItemFromPoint(Point point) const {
  const QListWidget* list = DragListWidget(ImplOf(*this));
  if (list == nullptr || !ContainsPoint(point)) return -1;
  const QListWidgetItem* item = list->itemAt(ToViewport(list, point));
  return item != nullptr ? list->row(item) : -1;
}

Rect TDragList::GetItemRect(int index) const {
  const QListWidget* list = DragListWidget(ImplOf(*this));
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  const QRect area = list->visualItemRect(list->item(index));
  const QPoint topLeft = list->viewport()->mapTo(list, area.topLeft());
  return Rect{topLeft.x(), topLeft.y(), topLeft.x() + area.width(), topLeft.y() + area.height()};
}

bool TDragList::ContainsPoint(Point point) const {
  const QListWidget* list = DragListWidget(ImplOf(*this));
  return list != nullptr && list->viewport()->rect().contains(ToViewport(list, point));
}

void TDragList::PressAt(Point point) {
  dragging_ = BeginDrag(ItemFromPoint(point), point);
  if (dragging_) SetCursor(WindowCursor::SizeAll);
}

void TDragList::MoveTo(Point point) {
  if (dragging_) Dragging(ItemFromPoint(point), point);
}

void TDragList::ReleaseAt(Point point) {
  if (!dragging_) return;
  dragging_ = false;
  Dropped(ItemFromPoint(point), point);
  SetCursor(WindowCursor::Arrow);
}

bool TDragList::BeginDrag(int, Point) { return false; }

void TDragList::Dragging(int, Point) {}

void TDragList::Dropped(int, Point) {}

void TDragList::ConnectWidget() {
  TListBox::ConnectWidget();
  QListWidget* list = DragListWidget(ImplOf(*this));
  if (list == nullptr) return;
  if (!filter_) filter_ = std::make_unique<Filter>(*this);
  list->viewport()->installEventFilter(filter_.get());
}

}  // namespace platform
