// The check list on QListWidget with user-checkable items.
#include "platform/ui/TCheckList.h"

#include <QListWidget>

#include "platform/ui/ProgrammaticChange_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QListWidgetItem* Item(const TWindow::Impl& impl, int index) {
  auto* list = qobject_cast<QListWidget*>(impl.client);
  if (list == nullptr || index < 0 || index >= list->count()) return nullptr;
  return list->item(index);
}

}  // namespace

TCheckList::TCheckList(TWindow* parent, int id, int x, int y, int w, int h)
    : TListBox(parent, id, x, y, w, h) {}

int TCheckList::AddItem(const char* big5Text, bool checked) {
  const int index = AddString(big5Text);
  QListWidgetItem* item = Item(ImplOf(*this), index);
  if (item == nullptr) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return index;
}

bool TCheckList::SetItemText(int index, const char* big5Text) {
  QListWidgetItem* item = Item(ImplOf(*this), index);
  if (item == nullptr) return false;
  const ProgrammaticChange change(ImplOf(*this));
  item->setText(ToQString(big5Text != nullptr ? big5Text : ""));
  return true;
}

bool TCheckList::CheckItem(int index, bool checked) {
  QListWidgetItem* item = Item(ImplOf(*this), index);
  if (item == nullptr) return false;
  const ProgrammaticChange change(ImplOf(*this));
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  return true;
}

bool TCheckList::IsChecked(int index) const {
  const QListWidgetItem* item = Item(ImplOf(*this), index);
  return item != nullptr && item->checkState() == Qt::Checked;
}

}  // namespace platform
