// The list box on QListWidget.
#include "platform/ui/TListBox.h"

#include <QListWidget>
#include <algorithm>

#include "platform/ui/EventBridge_p.h"
#include "platform/ui/ItemSearch_p.h"
#include "platform/ui/ProgrammaticChange_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QListWidget* List(const TWindow::Impl& impl) { return qobject_cast<QListWidget*>(impl.client); }

bool Valid(const QListWidget* list, int index) {
  return list != nullptr && index >= 0 && index < list->count();
}

std::vector<std::string> Items(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; list != nullptr && i < list->count(); ++i) {
    items.push_back(FromQString(list->item(i)->text()));
  }
  return items;
}

}  // namespace

TListBox::TListBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, nullptr, x, y, w, h) {}

int TListBox::AddString(const char* big5Text) { return InsertString(big5Text, -1); }

int TListBox::InsertString(const char* big5Text, int index) {
  QListWidget* list = List(ImplOf(*this));
  if (list == nullptr || index > list->count()) return -1;
  const int at = index < 0 ? list->count() : index;
  const ProgrammaticChange change(ImplOf(*this));
  list->insertItem(at, ToQString(big5Text != nullptr ? big5Text : ""));
  return at;
}

int TListBox::DeleteString(int index) {
  QListWidget* list = List(ImplOf(*this));
  if (!Valid(list, index)) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  delete list->takeItem(index);
  return list->count();
}

void TListBox::ClearList() {
  QListWidget* list = List(ImplOf(*this));
  if (list == nullptr) return;
  const ProgrammaticChange change(ImplOf(*this));
  list->clear();
}

int TListBox::GetCount() const {
  const QListWidget* list = List(ImplOf(*this));
  return list != nullptr ? list->count() : 0;
}

std::string TListBox::GetString(int index) const {
  const QListWidget* list = List(ImplOf(*this));
  return Valid(list, index) ? FromQString(list->item(index)->text()) : std::string();
}

int TListBox::GetStringLen(int index) const {
  const QListWidget* list = List(ImplOf(*this));
  return Valid(list, index) ? static_cast<int>(GetString(index).size()) : -1;
}

int TListBox::FindString(const char* prefix, int startIndex) const {
  return FindListItem(Items(List(ImplOf(*this))), prefix != nullptr ? prefix : "", startIndex,
                      false);
}

int TListBox::FindExactString(const char* text, int startIndex) const {
  return FindListItem(Items(List(ImplOf(*this))), text != nullptr ? text : "", startIndex, true);
}

int TListBox::GetSelIndex() const {
  const QListWidget* list = List(ImplOf(*this));
  if (list == nullptr) return -1;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

int TListBox::SetSelIndex(int index) {
  QListWidget* list = List(ImplOf(*this));
  if (list == nullptr || (index >= 0 && !Valid(list, index))) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  if (index < 0) {
    list->clearSelection();
    return -1;
  }
  list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  return index;
}

int TListBox::GetSelCount() const { return static_cast<int>(GetSelIndexes().size()); }

std::vector<int> TListBox::GetSelIndexes() const {
  std::vector<int> indexes;
  const QListWidget* list = List(ImplOf(*this));
  for (int i = 0; list != nullptr && i < list->count(); ++i) {
    if (list->item(i)->isSelected()) indexes.push_back(i);
  }
  return indexes;
}

int TListBox::SetSel(int index, bool select) {
  QListWidget* list = List(ImplOf(*this));
  if (list == nullptr || (index != -1 && !Valid(list, index))) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  for (int i = 0; i < list->count(); ++i) {
    if (index == -1 || i == index) list->item(i)->setSelected(select);
  }
  return 0;
}

bool TListBox::GetSel(int index) const {
  const QListWidget* list = List(ImplOf(*this));
  return Valid(list, index) && list->item(index)->isSelected();
}

int TListBox::SetCaretIndex(int index) {
  QListWidget* list = List(ImplOf(*this));
  if (!Valid(list, index)) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
  return 0;
}

int TListBox::GetCaretIndex() const {
  const QListWidget* list = List(ImplOf(*this));
  return list != nullptr ? list->currentRow() : -1;
}

bool TListBox::CanBind(ControlKind kind) const { return kind == ControlKind::ListBox; }

ControlKind TListBox::KindMade() const { return ControlKind::ListBox; }

unsigned TListBox::OptionsMade() const {
  if (Attr.Style & LBS_MULTIPLESEL) return kOptionMultiSelect;
  if (Attr.Style & LBS_EXTENDEDSEL) return kOptionExtendedSelect;
  return 0;
}

void TListBox::ConnectWidget() {
  QListWidget* list = List(ImplOf(*this));
  if (list == nullptr) return;
  QObject* context = ImplOf(*this).bridge.get();
  QObject::connect(list, &QListWidget::itemSelectionChanged, context, [this] {
    if (!ImplOf(*this).programmatic) ImplOf(*this).NotifyParent(LBN_SELCHANGE);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, context,
                   [this] { ImplOf(*this).NotifyParent(LBN_DBLCLK); });
}

}  // namespace platform
