// The message box on QMessageBox.
#include "platform/ui/WindowMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowApplication.h"

namespace platform {
namespace {

struct Choice {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<Choice> ChoicesOf(unsigned style) {
  switch (style & 0xF) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & 0xF0) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int ShowWindowMessageBox(std::string_view big5Text, std::string_view big5Caption, unsigned style) {
  if (!EnsureWindowApplication()) return IDCANCEL;
  // Over the active window, when one shows. On the heap: that window may go while the box
  // is open, and takes the box along (the answer is then Cancel).
  QWidget* owner = QApplication::activeWindow();
  if (owner != nullptr && !owner->isVisible()) owner = nullptr;
  const QPointer<QMessageBox> box = new QMessageBox(
      IconOf(style), ToQString(big5Caption), ToQString(big5Text), QMessageBox::NoButton, owner);
  const std::vector<Choice> choices = ChoicesOf(style);
  for (const Choice& choice : choices) box->addButton(choice.button);
  const std::size_t defaultIndex = (style >> 8) & 0xF;
  box->setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
  // Escape and the close box answer as Qt's escape button: Cancel, else No, else OK.
  box->exec();
  if (!box) return IDCANCEL;
  const QAbstractButton* clicked = box->clickedButton();
  int answer = choices.size() == 1 ? choices.front().answer : IDCANCEL;
  for (const Choice& choice : choices) {
    if (clicked == box->button(choice.button)) answer = choice.answer;
  }
  delete box.data();
  return answer;
}

}  // namespace platform
