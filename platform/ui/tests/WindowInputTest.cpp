// Keyboard, input-method and mouse input: Qt events reach the window as Windows' messages,
// with virtual keys, set-1 scan codes, Big5 bytes and client coordinates.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/KeyState.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

using test::ClientWidget;
using test::RecordingWindow;

constexpr unsigned kScanMask = 0xFF;

struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  unsigned message;  // the key-down message
  unsigned virtualKey;
  unsigned flags;               // scan code and KF_* bits
  std::vector<unsigned> chars;  // WM_CHAR or WM_SYSCHAR parameters
};

class WindowInputTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window_ = std::make_unique<RecordingWindow>(std::vector<unsigned>{
        WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
        WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP});
    ASSERT_TRUE(window_->Create());
  }

  void Key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(ClientWidget(*window_), &event);
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(ClientWidget(*window_)->mapToGlobal(at)), button,
                      buttons, modifiers);
    QCoreApplication::sendEvent(ClientWidget(*window_), &event);
  }

  std::unique_ptr<RecordingWindow> window_;
};

TEST_F(WindowInputTest, KeysArriveWithVirtualKeyScanCodeAndTheirCharacters) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const KeyCase cases[] = {
      {"letter", Qt::Key_A, none, "a", WM_KEYDOWN, 'A', 30, {'a'}},
      {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", WM_KEYDOWN, 'A', 30, {'A'}},
      {"shifted digit", Qt::Key_Exclam, Qt::ShiftModifier, "!", WM_KEYDOWN, '1', 2, {'!'}},
      {"minus", Qt::Key_Minus, none, "-", WM_KEYDOWN, VK_OEM_MINUS, 12, {'-'}},
      {"enter", Qt::Key_Return, none, "\r", WM_KEYDOWN, VK_RETURN, 28, {13}},
      {"keypad enter",
       Qt::Key_Enter,
       Qt::KeypadModifier,
       "\r",
       WM_KEYDOWN,
       VK_RETURN,
       28 | KF_EXTENDED,
       {13}},
      {"escape", Qt::Key_Escape, none, "\x1b", WM_KEYDOWN, VK_ESCAPE, 1, {27}},
      {"tab", Qt::Key_Tab, none, "\t", WM_KEYDOWN, VK_TAB, 15, {9}},
      {"F5", Qt::Key_F5, none, "", WM_KEYDOWN, VK_F1 + 4, 63, {}},
      {"F10 is a system key", Qt::Key_F10, none, "", WM_SYSKEYDOWN, VK_F1 + 9, 68, {}},
      {"F12", Qt::Key_F12, none, "", WM_KEYDOWN, VK_F12, 88, {}},
      {"grey page down", Qt::Key_PageDown, none, "", WM_KEYDOWN, VK_NEXT, 81 | KF_EXTENDED, {}},
      {"keypad home", Qt::Key_Home, Qt::KeypadModifier, "", WM_KEYDOWN, VK_HOME, 71, {}},
      {"keypad five", Qt::Key_5, Qt::KeypadModifier, "5", WM_KEYDOWN, VK_NUMPAD0 + 5, 76, {'5'}},
      {"delete types nothing",
       Qt::Key_Delete,
       none,
       "\x7f",
       WM_KEYDOWN,
       VK_DELETE,
       83 | KF_EXTENDED,
       {}},
      {"num lock", Qt::Key_NumLock, none, "", WM_KEYDOWN, VK_NUMLOCK, 69 | KF_EXTENDED, {}},
      {"ctrl letter", Qt::Key_C, Qt::ControlModifier, "\x03", WM_KEYDOWN, 'C', 46, {3}},
      {"ctrl digit types nothing", Qt::Key_2, Qt::ControlModifier, "", WM_KEYDOWN, '2', 3, {}},
      {"ctrl tab types nothing",
       Qt::Key_Tab,
       Qt::ControlModifier,
       "\t",
       WM_KEYDOWN,
       VK_TAB,
       15,
       {}},
      {"ctrl enter", Qt::Key_Return, Qt::ControlModifier, "", WM_KEYDOWN, VK_RETURN, 28, {10}},
      {"alt letter", Qt::Key_X, Qt::AltModifier, "x", WM_SYSKEYDOWN, 'X', 45 | KF_ALTDOWN, {'x'}},
      {"alt enter",
       Qt::Key_Return,
       Qt::AltModifier,
       "\r",
       WM_SYSKEYDOWN,
       VK_RETURN,
       28 | KF_ALTDOWN,
       {13}},
      {"ctrl shift letter",
       Qt::Key_Z,
       Qt::ControlModifier | Qt::ShiftModifier,
       "",
       WM_KEYDOWN,
       'Z',
       44,
       {26}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    window_->messages.clear();
    Key(c.qtKey, c.modifiers, QString::fromLatin1(c.text));
    ASSERT_FALSE(window_->messages.empty());
    const TMessage& down = window_->messages.front();
    EXPECT_EQ(down.Message, c.message);
    EXPECT_EQ(down.WParam, c.virtualKey);
    EXPECT_EQ(down.KeyFlags(), c.flags);
    EXPECT_EQ(down.RepeatCount(), 1u);
    std::vector<unsigned> chars;
    for (std::size_t i = 1; i < window_->messages.size(); ++i) {
      const TMessage& msg = window_->messages[i];
      EXPECT_EQ(msg.Message,
                c.message == WM_SYSKEYDOWN && c.modifiers != Qt::NoModifier ? WM_SYSCHAR : WM_CHAR);
      EXPECT_EQ(msg.KeyFlags() & kScanMask, c.flags & kScanMask);
      chars.push_back(static_cast<unsigned>(msg.WParam));
    }
    EXPECT_EQ(chars, c.chars);
  }
}

TEST_F(WindowInputTest, AnInputMethodCommitArrivesAsBig5BytesLeadFirst) {
  // U+4E2D is Big5 A4 A4 and U+6587 is A4 E5; characters without a Big5 code are refused
  // (InputMethodTest).
  QInputMethodEvent commit;
  commit.setCommitString(QString(QChar(0x4E2D)) + QChar(u'A') + QChar(0x6587));
  QCoreApplication::sendEvent(ClientWidget(*window_), &commit);
  std::vector<unsigned> bytes;
  for (const TMessage& msg : window_->messages) {
    EXPECT_EQ(msg.Message, WM_CHAR);
    bytes.push_back(static_cast<unsigned>(msg.WParam));
  }
  EXPECT_EQ(bytes, (std::vector<unsigned>{0xA4, 0xA4, 'A', 0xA4, 0xE5}));
}

TEST_F(WindowInputTest, MouseMessagesCarryClientPointsAndKeyState) {
  const QEvent::Type press = QEvent::MouseButtonPress;
  const QEvent::Type release = QEvent::MouseButtonRelease;
  Mouse(press, {12, 7}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(QEvent::MouseMove, {-3, 40}, Qt::NoButton, Qt::LeftButton);  // dragged outside
  Mouse(release, {-3, 40}, Qt::LeftButton, Qt::NoButton);
  Mouse(QEvent::MouseButtonDblClick, {5, 6}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  Mouse(press, {1, 2}, Qt::RightButton, Qt::RightButton);
  Mouse(release, {1, 2}, Qt::RightButton, Qt::NoButton);

  struct Expected {
    unsigned message;
    unsigned keyState;
    Point at;
  };
  const Expected expected[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, {12, 7}},
      {WM_MOUSEMOVE, MK_LBUTTON, {-3, 40}},
      {WM_LBUTTONUP, 0, {-3, 40}},
      {WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, {5, 6}},
      {WM_RBUTTONDOWN, MK_RBUTTON, {1, 2}},
      {WM_RBUTTONUP, 0, {1, 2}},
  };
  ASSERT_EQ(window_->messages.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(window_->messages[i].Message, expected[i].message);
    EXPECT_EQ(window_->messages[i].WParam, expected[i].keyState);
    EXPECT_EQ(window_->messages[i].MousePoint(), expected[i].at);
  }
}

TEST_F(WindowInputTest, GetKeyStateAnswersForTheInputBeingHandled) {
  short ctrlDuringKey = 0;
  short leftDuringPress = 0;
  window_->Responses.AddMessage(WM_KEYDOWN,
                                [&](const TMessage&) { ctrlDuringKey = GetKeyState(VK_CONTROL); });
  window_->Responses.AddMessage(
      WM_LBUTTONDOWN, [&](const TMessage&) { leftDuringPress = GetKeyState(VK_LBUTTON); });
  Key(Qt::Key_F2, Qt::ControlModifier, QString());
  Mouse(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_LT(ctrlDuringKey, 0);
  EXPECT_LT(leftDuringPress, 0);
  Mouse(QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

// A window that takes Ctrl+Tab before it is dispatched, as the system's drawn windows do.
class CtrlTabWindow : public RecordingWindow {
 public:
  CtrlTabWindow() : RecordingWindow({WM_KEYDOWN, WM_CHAR}) {}
  bool PreProcessMsg(const TMessage& msg) override {
    const bool ctrlTab =
        msg.Message == WM_KEYDOWN && msg.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0;
    if (ctrlTab) ++consumed;
    return ctrlTab;
  }
  int consumed = 0;
};

TEST_F(WindowInputTest, PreProcessMsgSeesKeysBeforeDispatchAndMayConsumeThem) {
  CtrlTabWindow window;
  ASSERT_TRUE(window.Create());
  QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t"));
  QCoreApplication::sendEvent(ClientWidget(window), &ctrlTab);
  EXPECT_EQ(window.consumed, 1);
  EXPECT_TRUE(window.messages.empty());
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QCoreApplication::sendEvent(ClientWidget(window), &tab);
  ASSERT_EQ(window.messages.size(), 2u);  // a plain Tab is the window's key and character
  EXPECT_EQ(window.messages[1].WParam, 9u);
}

TEST_F(WindowInputTest, AKeyAChildWindowLeavesGoesToItsParentAndOneItTakesStops) {
  TWindow child(window_.get());
  child.Attr = TWindowAttr{WS_CHILD | WS_VISIBLE, 0, 0, 40, 30, 5};
  ASSERT_TRUE(child.Create());
  QKeyEvent first(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  QCoreApplication::sendEvent(ClientWidget(child), &first);
  ASSERT_EQ(window_->messages.size(), 2u);  // the parent's key-down and character
  EXPECT_EQ(window_->messages[0].WParam, unsigned{'B'});

  int childKeys = 0;
  child.Responses.AddMessage(WM_KEYDOWN, [&](const TMessage&) { ++childKeys; });
  child.Responses.AddMessage(WM_CHAR, [](const TMessage&) {});
  window_->messages.clear();
  QKeyEvent second(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  QCoreApplication::sendEvent(ClientWidget(child), &second);
  EXPECT_EQ(childKeys, 1);
  EXPECT_TRUE(window_->messages.empty());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The desktop's activation of a top-level window arrives as WM_ACTIVATE; a child window
// hears nothing of it.
TEST_F(WindowInputTest, ActivationOfATopLevelWindowArrivesAsItsMessage) {
  RecordingWindow top({WM_ACTIVATE});
  ASSERT_TRUE(top.Create());
  RecordingWindow child({WM_ACTIVATE}, &top);
  child.Attr.Style = WS_CHILD | WS_VISIBLE;
  ASSERT_TRUE(child.Create());
  for (const QEvent::Type type : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
    test::SendWindowEvent(top, type);
    test::SendWindowEvent(child, type);
  }
  ASSERT_EQ(top.messages.size(), 2u);
  EXPECT_EQ(top.messages[0].WParam, WA_ACTIVE);
  EXPECT_EQ(top.messages[1].WParam, WA_INACTIVE);
  EXPECT_TRUE(child.messages.empty());
}

}  // namespace
}  // namespace platform
