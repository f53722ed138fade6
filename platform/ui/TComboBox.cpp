// The combo box on QComboBox.
#include "platform/ui/TComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/Big5LimitValidator_p.h"
#include "platform/ui/EventBridge_p.h"
#include "platform/ui/ItemSearch_p.h"
#include "platform/ui/ProgrammaticChange_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QComboBox* Combo(const TWindow::Impl& impl) { return qobject_cast<QComboBox*>(impl.client); }

bool Valid(const QComboBox* combo, int index) {
  return combo != nullptr && index >= 0 && index < combo->count();
}

std::vector<std::string> Items(const QComboBox* combo) {
  std::vector<std::string> items;
  for (int i = 0; combo != nullptr && i < combo->count(); ++i) {
    items.push_back(FromQString(combo->itemText(i)));
  }
  return items;
}

}  // namespace

TComboBox::TComboBox(TWindow* parent, int resourceId, unsigned textLimit)
    : TControl(parent, resourceId), textLimit_(textLimit) {}

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, unsigned style,
                     unsigned textLimit)
    : TControl(parent, id, nullptr, x, y, w, h), textLimit_(textLimit) {
  Attr.Style |= style;
}

void TComboBox::SetupWindow() {
  TControl::SetupWindow();
  QComboBox* combo = Combo(ImplOf(*this));
  if (combo != nullptr && combo->lineEdit() != nullptr && textLimit_ > 1) {
    combo->lineEdit()->setValidator(new Big5LimitValidator(textLimit_ - 1, combo->lineEdit()));
  }
}

int TComboBox::AddString(const char* big5Text) { return InsertString(big5Text, -1); }

int TComboBox::InsertString(const char* big5Text, int index) {
  QComboBox* combo = Combo(ImplOf(*this));
  if (combo == nullptr || index > combo->count()) return -1;
  const int at = index < 0 ? combo->count() : index;
  const ProgrammaticChange change(ImplOf(*this));
  const int selected = combo->currentIndex();
  combo->insertItem(at, ToQString(big5Text != nullptr ? big5Text : ""));
  // Qt selects the first item put into an empty box; Windows selects nothing.
  if (selected < 0) combo->setCurrentIndex(-1);
  return at;
}

int TComboBox::DeleteString(int index) {
  QComboBox* combo = Combo(ImplOf(*this));
  if (!Valid(combo, index)) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  combo->removeItem(index);
  return combo->count();
}

void TComboBox::ClearList() {
  QComboBox* combo = Combo(ImplOf(*this));
  if (combo == nullptr) return;
  const ProgrammaticChange change(ImplOf(*this));
  combo->clear();
  if (combo->isEditable()) combo->setEditText(QString());
}

int TComboBox::GetCount() const {
  const QComboBox* combo = Combo(ImplOf(*this));
  return combo != nullptr ? combo->count() : 0;
}

std::string TComboBox::GetString(int index) const {
  const QComboBox* combo = Combo(ImplOf(*this));
  return Valid(combo, index) ? FromQString(combo->itemText(index)) : std::string();
}

int TComboBox::GetStringLen(int index) const {
  return Valid(Combo(ImplOf(*this)), index) ? static_cast<int>(GetString(index).size()) : -1;
}

int TComboBox::FindString(const char* prefix, int startIndex) const {
  return FindListItem(Items(Combo(ImplOf(*this))), prefix != nullptr ? prefix : "", startIndex,
                      false);
}

int TComboBox::FindExactString(const char* text, int startIndex) const {
  return FindListItem(Items(Combo(ImplOf(*this))), text != nullptr ? text : "", startIndex, true);
}

int TComboBox::GetSelIndex() const {
  const QComboBox* combo = Combo(ImplOf(*this));
  return combo != nullptr ? combo->currentIndex() : -1;
}

int TComboBox::SetSelIndex(int index) {
  QComboBox* combo = Combo(ImplOf(*this));
  if (combo == nullptr || (index >= 0 && !Valid(combo, index))) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  combo->setCurrentIndex(index < 0 ? -1 : index);
  if (index < 0 && combo->isEditable()) combo->setEditText(QString());
  return index;
}

bool TComboBox::CanBind(ControlKind kind) const { return kind == ControlKind::ComboBox; }

ControlKind TComboBox::KindMade() const { return ControlKind::ComboBox; }

unsigned TComboBox::OptionsMade() const {
  return (Attr.Style & CBS_DROPDOWNLIST) == CBS_DROPDOWN ? unsigned{kOptionEditable} : 0u;
}

void TComboBox::ConnectWidget() {
  QComboBox* combo = Combo(ImplOf(*this));
  if (combo == nullptr) return;
  QObject* context = ImplOf(*this).bridge.get();
  QObject::connect(combo, &QComboBox::currentIndexChanged, context, [this] {
    if (!ImplOf(*this).programmatic) ImplOf(*this).NotifyParent(CBN_SELCHANGE);
  });
  if (combo->lineEdit() != nullptr) {
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, context,
                     [this] { ImplOf(*this).NotifyParent(CBN_EDITCHANGE); });
  }
}

}  // namespace platform
