// Text from an input method: what has no Big5 code is refused with the desktop's beep, and
// the input method is told where the window's caret is.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>

#include "platform/ui/DesktopBeep.h"
#include "platform/ui/WindowCanvas_p.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

using test::ClientWidget;
using test::RecordingWindow;

// Sends made-up Qt input-method and key events to the client widget of a recording window, then
// checks the messages, beeps and caret rectangle that come out. SetUp gives each test a new window
// that records WM_KEYDOWN and WM_CHAR, and a beep hook that counts. Messages and beep count pile
// up from event to event, so a test that sends several clears both in between.
class InputMethodTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window_ = std::make_unique<RecordingWindow>(std::vector<unsigned>{WM_KEYDOWN, WM_CHAR});
    ASSERT_TRUE(window_->Create());
    SetBeepHook([this] { ++beeps_; });
  }

  /// The WM_CHAR bytes the window received.
  std::vector<unsigned> Chars() const {
    // A two-byte character arrives as two WM_CHAR messages, lead byte first, so U+4E2D adds A4 and
    // A4 here.
    std::vector<unsigned> bytes;
    for (const TMessage& msg : window_->messages) {
      if (msg.Message == WM_CHAR) bytes.push_back(static_cast<unsigned>(msg.WParam));
    }
    return bytes;
  }

  // Asks the widget itself, so the rectangle is in client coordinates.
  QRect AnsweredRect() const {
    return ClientWidget(*window_)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  }

  std::unique_ptr<RecordingWindow> window_;
  int beeps_ = 0;
};

TEST_F(InputMethodTest, CommitsTypeTheirBig5AndRefuseWhatHasNone) {
  const QString zhong(QChar(0x4E2D));                    // Big5 A4 A4
  const QString wen(QChar(0x6587));                      // Big5 A4 E5
  const QString thai(QChar(0x0E01));                     // no Big5 code
  const QString far = QString::fromUcs4(U"\U00020000");  // beyond U+FFFF: no Big5 code
  struct Case {
    const char* name;
    QString commit;
    std::vector<unsigned> bytes;
    // Counted per commit, not per refused character: the case with both `far` and `thai` still
    // expects 1.
    int beeps;
  };
  const Case cases[] = {
      {"Chinese", zhong + wen, {0xA4, 0xA4, 0xA4, 0xE5}, 0},
      {"mixed with ASCII and a full-width comma",
       QStringLiteral("a") + zhong + QChar(0xFF0C) + QStringLiteral("1"),
       {'a', 0xA4, 0xA4, 0xA1, 0x41, '1'},
       0},
      {"a character without Big5", thai, {}, 1},
      {"a character beyond U+FFFF", far, {}, 1},
      {"the refused one left out of the rest",
       zhong + far + thai + wen,
       {0xA4, 0xA4, 0xA4, 0xE5},
       1},
      {"a lone surrogate", QString(QChar(0xD840)), {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->messages.clear();
    beeps_ = 0;
    QInputMethodEvent commit;
    commit.setCommitString(c.commit);
    QCoreApplication::sendEvent(ClientWidget(*window_), &commit);
    EXPECT_EQ(Chars(), c.bytes);
    // Chars() skips other kinds, so equal sizes show that a commit brings no WM_KEYDOWN with it.
    EXPECT_EQ(window_->messages.size(), c.bytes.size());
    EXPECT_EQ(beeps_, c.beeps);
  }
}

TEST_F(InputMethodTest, ACompositionStillBeingEditedTypesNothingAndStaysSilent) {
  // This constructor fills only the preedit text; the commit string stays empty.
  QInputMethodEvent preedit(QString(QChar(0x4E2D)), {});
  QCoreApplication::sendEvent(ClientWidget(*window_), &preedit);
  EXPECT_TRUE(window_->messages.empty());
  EXPECT_EQ(beeps_, 0);
}

TEST_F(InputMethodTest, AKeyWhoseTextHasNoBig5StillGoesDownButTypesNothing) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0E01)));
  QCoreApplication::sendEvent(ClientWidget(*window_), &key);
  ASSERT_EQ(window_->messages.size(), 1u);
  EXPECT_EQ(window_->messages.front().Message, WM_KEYDOWN);
  EXPECT_EQ(beeps_, 1);
}

TEST_F(InputMethodTest, TheCaretRectangleIsAnsweredAndAnnouncedWhereTheWindowPutsIt) {
  QWidget* client = ClientWidget(*window_);
  EXPECT_EQ(AnsweredRect().topLeft(), QPoint(0, 0));  // before the window placed its caret

  // QInputMethod works from the focus object, so the window is activated and the client focused
  // before counting begins.
  client->window()->windowHandle()->requestActivate();
  QCoreApplication::processEvents();
  client->setFocus();
  QInputMethod* method = QGuiApplication::inputMethod();
  int announced = 0;
  const QMetaObject::Connection counting =
      QObject::connect(method, &QInputMethod::cursorRectangleChanged, [&] { ++announced; });
  window_->SetInputMethodRect(Rect{30, 20, 32, 38});
  // Edges become a size: 32 - 30 = 2 wide and 38 - 20 = 18 high.
  EXPECT_EQ(AnsweredRect(), QRect(30, 20, 2, 18));
  window_->SetInputMethodRect(Rect{50, 40, 50, 40});  // an empty box still marks a point
  EXPECT_EQ(AnsweredRect(), QRect(50, 40, 1, 1));
  ASSERT_TRUE(client->hasFocus());
  EXPECT_EQ(announced, 2);
  // QInputMethod reports in window coordinates, hence the mapping from the client's.
  EXPECT_EQ(method->cursorRectangle().toRect().topLeft(),
            client->mapTo(client->window(), QPoint(50, 40)));
  // The lambda holds a reference to the local `announced`, and the application's input method
  // outlives this test.
  QObject::disconnect(counting);
}

}  // namespace
}  // namespace platform
