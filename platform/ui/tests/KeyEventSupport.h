// Keys and input-method text sent to a window as the desktop delivers them, for the tests of
// the system's windows (which never include Qt themselves). Keys are named by these constants
// (Qt's key numbers); printable keys are also their upper-case ASCII codes.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <string>

#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {

namespace key {
constexpr int kReturn = Qt::Key_Return;
constexpr int kBackspace = Qt::Key_Backspace;
constexpr int kDelete = Qt::Key_Delete;
constexpr int kInsert = Qt::Key_Insert;
constexpr int kEscape = Qt::Key_Escape;
constexpr int kTab = Qt::Key_Tab;
constexpr int kBacktab = Qt::Key_Backtab;
constexpr int kLeft = Qt::Key_Left;
constexpr int kRight = Qt::Key_Right;
constexpr int kUp = Qt::Key_Up;
constexpr int kDown = Qt::Key_Down;
constexpr int kHome = Qt::Key_Home;
constexpr int kEnd = Qt::Key_End;
constexpr int kF10 = Qt::Key_F10;
}  // namespace key

/// Modifier bits of PressKey.
enum : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

/// A key press with the modifiers and the text (Latin-1) the desktop gives it.
inline void PressKey(const TWindow& window, int key, unsigned modifiers = kNoModifier,
                     const char* text = "") {
  Qt::KeyboardModifiers qtModifiers = Qt::NoModifier;
  if ((modifiers & kShift) != 0) qtModifiers |= Qt::ShiftModifier;
  if ((modifiers & kCtrl) != 0) qtModifiers |= Qt::ControlModifier;
  if ((modifiers & kAlt) != 0) qtModifiers |= Qt::AltModifier;
  QKeyEvent press(QEvent::KeyPress, key, qtModifiers, QString::fromLatin1(text));
  QCoreApplication::sendEvent(ClientWidget(window), &press);
}

/// Text an input method commits (UTF-8).
inline void CommitText(const TWindow& window, const char* utf8) {
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8(utf8));
  QCoreApplication::sendEvent(ClientWidget(window), &commit);
}

/// Replaces the whole text of an edit box or an editable combo box with `utf8`, committed by
/// an input method as a clerk types it.
inline void TypeInto(const TWindow& box, const std::string& utf8) {
  QWidget* client = ClientWidget(box);
  if (auto* combo = qobject_cast<QComboBox*>(client)) client = combo->lineEdit();
  auto* line = qobject_cast<QLineEdit*>(client);
  ASSERT_NE(line, nullptr) << box.GetId();
  line->selectAll();
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(utf8));
  QCoreApplication::sendEvent(line, &commit);
}

}  // namespace platform::test
