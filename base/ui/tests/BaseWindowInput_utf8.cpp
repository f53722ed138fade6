// Keyboard and mouse input of the base window driven by Qt events as the desktop sends them:
// key codes, whole Big5 characters, Ctrl+Tab, the focus dropping a half-typed character,
// and mouse input in client-area coordinates with the capture rules.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>
#include <vector>

#include "base/KeyCode.h"
#include "base/ui/BaseWindow.h"
#include "base/ui/PumpMessages.h"
#include "testsupport/ui/UiTestSupport.h"

namespace {

using namespace platform;

struct KeyCall {
  int character;
  KeyCode keyCode;
  bool operator==(const KeyCall&) const = default;
};

void PrintTo(const KeyCall& call, std::ostream* os) {
  *os << "{0x" << std::hex << call.character << ", 0x" << call.keyCode << std::dec << "}";
}

struct MouseCall {
  unsigned message;
  int x;
  int y;
  unsigned keyState;
  bool operator==(const MouseCall&) const = default;
};

void PrintTo(const MouseCall& call, std::ostream* os) {
  *os << "{0x" << std::hex << call.message << std::dec << ", " << call.x << ", " << call.y << ", "
      << call.keyState << "}";
}

// Records its key and mouse input. Its client area leaves out a ruler band of 20 pixels at
// the left and 10 at the top, as the page views do.
class InputWindow : public BaseWindow {
 public:
  InputWindow() : BaseWindow(nullptr, "Input") {
    Attr.X = 10;
    Attr.Y = 10;
    Attr.W = 200;
    Attr.H = 120;
  }
  void GetClientArea(int& x, int& y, int& width, int& height) override {
    BaseWindow::GetClientArea(x, y, width, height);
    x += 20;
    y += 10;
  }
  void KeyInput(int character, KeyCode keyCode) override { keys.push_back({character, keyCode}); }
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override {
    mice.push_back({message, x, y, keyState});
  }

  std::vector<KeyCall> keys;
  std::vector<MouseCall> mice;
};

class BaseWindowInputTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(window_.Create());
    // No key or button held from the input of an earlier test.
    Mouse(QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
    window_.mice.clear();
  }

  static void Key(InputWindow& window, int key, Qt::KeyboardModifiers modifiers,
                  const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(test::ClientWidget(window), &event);
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* client = test::ClientWidget(window_);
    QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(client, &event);
  }

  static void Commit(InputWindow& window, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(test::ClientWidget(window), &commit);
  }

  static void Focus(InputWindow& window, QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(test::ClientWidget(window), &event);
  }

  InputWindow window_;
};

struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  std::vector<KeyCall> expected;
};

TEST_F(BaseWindowInputTest, KeysReachKeyInputWithTheirKeyCodes) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers alt = Qt::AltModifier;
  const KeyCase cases[] = {
      {"letter", Qt::Key_A, none, "a", {{'a', 0x0041}}},
      {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", {{'A', 0x1041}}},
      {"escape", Qt::Key_Escape, none, "\x1b", {{27, 0x001B}}},
      {"page up", Qt::Key_PageUp, none, "", {{0, 0x0821}}},
      {"shift F1", Qt::Key_F1, Qt::ShiftModifier, "", {{0, 0x1870}}},
      {"ctrl digit", Qt::Key_1, ctrl, "", {{0, 0x2031}}},
      {"ctrl letter comes as its control character", Qt::Key_C, ctrl, "\x03", {{3, 0x2043}}},
      {"ctrl enter comes as a line feed", Qt::Key_Return, ctrl, "", {{10, 0x200D}}},
      {"ctrl home", Qt::Key_Home, ctrl, "", {{0, 0x2824}}},
      {"ctrl shift letter has no code", Qt::Key_Z, ctrl | Qt::ShiftModifier, "", {{26, 0}}},
      {"alt letter", Qt::Key_X, alt, "x", {{'x', 0x4058}}},
      {"alt F4", Qt::Key_F4, alt, "", {{0, 0x4873}}},
      {"alt left has no code", Qt::Key_Left, alt, "", {{0, 0}}},
      {"alt enter as key and as character", Qt::Key_Return, alt, "\r", {{0, 0x400D}, {13, 0x400D}}},
      {"num lock is left to the platform", Qt::Key_NumLock, none, "", {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    window_.keys.clear();
    Key(window_, c.qtKey, c.modifiers, QString::fromLatin1(c.text));
    EXPECT_EQ(window_.keys, c.expected);
  }
}

TEST_F(BaseWindowInputTest, ABig5CharacterTypedAsTwoBytesArrivesOnce) {
  // U+4E2D is Big5 A4 A4, U+6587 A4 E5: each one call with its second byte's key code.
  Commit(window_, QString(QChar(0x4E2D)) + QChar(u'a') + QChar(0x6587));
  EXPECT_EQ(window_.keys, (std::vector<KeyCall>{{0xA4A4, 0xA4}, {'a', 0x41}, {0xA4E5, 0xE5}}));
}

TEST_F(BaseWindowInputTest, TextWaitingFromTheInputMethodIsAPendingKey) {
  QCoreApplication::processEvents();
  EXPECT_FALSE(IsKeyPending());
  auto* commit = new QInputMethodEvent;
  commit->setCommitString(QString(QChar(0x4E2D)));
  QCoreApplication::postEvent(test::ClientWidget(window_), commit);
  EXPECT_TRUE(IsKeyPending());
  EXPECT_TRUE(window_.keys.empty());
  PumpMessages();
  EXPECT_EQ(window_.keys, (std::vector<KeyCall>{{0xA4A4, 0xA4}}));
  EXPECT_FALSE(IsKeyPending());
}

TEST_F(BaseWindowInputTest, ARepeatCountDeliversTheKeyThatOften) {
  window_.SendMessage(WM_CHAR, 'x', MakeLParam(4, 45));
  EXPECT_EQ(window_.keys, std::vector<KeyCall>(4, KeyCall{'x', 0x58}));
}

TEST_F(BaseWindowInputTest, ALeadByteDoesNotJoinAByteTypedAfterTheFocusMoved) {
  InputWindow other;
  ASSERT_TRUE(other.Create());
  // Lead byte in one window, second byte in the same window: one character.
  window_.SendMessage(WM_CHAR, 0xA4, MakeLParam(1, 0));
  window_.SendMessage(WM_CHAR, 0xA4, MakeLParam(1, 0));
  EXPECT_EQ(window_.keys, (std::vector<KeyCall>{{0xA4A4, 0xA4}}));

  // Lead byte here, then the focus goes to the other window: the next byte stands alone.
  window_.SendMessage(WM_CHAR, 0xA4, MakeLParam(1, 0));
  Focus(window_, QEvent::FocusOut);
  Focus(other, QEvent::FocusIn);
  other.SendMessage(WM_CHAR, 'b', MakeLParam(1, 48));
  EXPECT_EQ(other.keys, (std::vector<KeyCall>{{'b', 0x42}}));

  // The same when the focus leaves and comes back to the window.
  window_.keys.clear();
  window_.SendMessage(WM_CHAR, 0xA4, MakeLParam(1, 0));
  Focus(window_, QEvent::FocusOut);
  Focus(window_, QEvent::FocusIn);
  window_.SendMessage(WM_CHAR, 'c', MakeLParam(1, 46));
  EXPECT_EQ(window_.keys, (std::vector<KeyCall>{{'c', 0x43}}));
}

TEST_F(BaseWindowInputTest, CtrlTabIsKeptForTheWindowWithTheFocus) {
  window_.SetFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(TWindow::GetFocus(), &window_);
  Key(window_, Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t"));
  EXPECT_EQ(window_.keys, (std::vector<KeyCall>{{9, 0x2009}}));
}

TEST_F(BaseWindowInputTest, MouseInputComesInClientAreaCoordinates) {
  const auto press = QEvent::MouseButtonPress;
  const auto release = QEvent::MouseButtonRelease;
  Mouse(press, {30, 25}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(TWindow::GetCapture(), &window_);
  Mouse(QEvent::MouseMove, {-5, 40}, Qt::NoButton, Qt::LeftButton);
  Mouse(release, {-5, 40}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(TWindow::GetCapture(), nullptr);
  Mouse(QEvent::MouseButtonDblClick, {21, 11}, Qt::RightButton, Qt::RightButton);
  Mouse(release, {21, 11}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(window_.mice, (std::vector<MouseCall>{
                              {WM_LBUTTONDOWN, 10, 15, MK_LBUTTON},
                              {WM_MOUSEMOVE, -25, 30, MK_LBUTTON},
                              {WM_LBUTTONUP, -25, 30, 0},
                              {WM_RBUTTONDBLCLK, 1, 1, MK_RBUTTON},
                              {WM_RBUTTONUP, 1, 1, 0},
                          }));
}

TEST_F(BaseWindowInputTest, APressBegunElsewhereGivesNoMovesAndALostReleaseComesAtTheNextMove) {
  // Dragged in from another window: no moves until the button is up.
  Mouse(QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, {60, 50}, Qt::LeftButton, Qt::NoButton);  // never pressed
  EXPECT_TRUE(window_.mice.empty());
  Mouse(QEvent::MouseMove, {70, 50}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window_.mice, (std::vector<MouseCall>{{WM_MOUSEMOVE, 50, 40, 0}}));

  // Pressed here, released where this window did not see it.
  window_.mice.clear();
  Mouse(QEvent::MouseButtonPress, {40, 30}, Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseMove, {45, 30}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window_.mice, (std::vector<MouseCall>{
                              {WM_RBUTTONDOWN, 20, 20, MK_RBUTTON},
                              {WM_RBUTTONUP, 25, 20, 0},
                              {WM_MOUSEMOVE, 25, 20, 0},
                          }));
  EXPECT_EQ(window_.GetFlags() & (BaseWindow::kLeftCaptured | BaseWindow::kRightCaptured), 0);
  EXPECT_EQ(TWindow::GetCapture(), nullptr);
}

}  // namespace
