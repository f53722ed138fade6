// A frame's menu bar replaced by a command chosen from it (and the bar's code still running
// around the command, inside a nested loop), commands reaching the frame's client from
// wherever the focus is in the frame, and the frame's keys left to the dialogs and floating
// windows they are typed in.
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TEdit.h"
#include "platform/ui/TFloatingFrame.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/tests/MenuTestSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

using test::ClientWidget;

constexpr unsigned kSwap = 200, kOther = 201, kClientOnly = 202;
constexpr int kFocusRounds = 50, kFocusWaitMs = 10;

std::unique_ptr<TMenu> MenuOf(std::vector<unsigned> commands) {
  auto popup = std::make_unique<TMenu>();
  for (unsigned id : commands) popup->AppendItem(id, "item");
  auto bar = std::make_unique<TMenu>();
  bar->AppendPopup("File", std::move(popup));
  return bar;
}

// Runs `work` inside a nested loop (as a dialog runs), with time for the loop to serve what
// was posted meanwhile, Qt's deferred deletions among it.
void InNestedLoop(const std::function<void()>& work) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, work);
  QTimer::singleShot(50, &loop, [&loop] { loop.quit(); });
  loop.exec();
}

class FrameMenuTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    client_ = new TWindow(nullptr, "Client");
    client_->Attr.W = 200;
    client_->Attr.H = 100;
    client_->Responses.AddCommand(kClientOnly, [this] { ++clientCommands_; });
    client_->Responses.AddCommandEnable(kClientOnly,
                                        [this](TCommandEnabler& ce) { ce.Enable(clientAllows_); });
    frame_ = std::make_unique<TFrameWindow>(nullptr, "Frame", client_);
    frame_->AssignMenu(MenuOf({kSwap, kClientOnly}));
    ASSERT_TRUE(frame_->Create());
  }
  void TearDown() override {
    frame_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TWindow* client_ = nullptr;
  std::unique_ptr<TFrameWindow> frame_;
  int clientCommands_ = 0;
  bool clientAllows_ = true;
};

// Opening a document from a manager started from the menu gives the frame another menu while
// the manager's loop still runs above the old bar's popup.
TEST_F(FrameMenuTest, ABarReplacedByItsOwnCommandLastsUntilTheCommandHasReturned) {
  const struct {
    const char* name;
    std::function<void()> replace;
  } cases[] = {
      {"another menu",
       [this] {
         frame_->AssignMenu(MenuOf({kOther, kSwap, kClientOnly}));
       }},
      {"the menu drawn again", [this] { frame_->DrawMenuBar(); }},
  };
  std::function<void()> replace;
  QPointer<QMenu> oldPopup;
  bool keptInTheLoop = false;
  frame_->Responses.AddCommand(kSwap, [&] {
    InNestedLoop(replace);
    keptInTheLoop = !oldPopup.isNull();
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    replace = c.replace;
    oldPopup = test::MenuBarPopup(*frame_, 0);
    ASSERT_TRUE(oldPopup);
    keptInTheLoop = false;
    ASSERT_TRUE(test::ClickMenuItem(*frame_, kSwap));
    EXPECT_TRUE(keptInTheLoop);
    EXPECT_NE(test::MenuBarPopup(*frame_, 0), oldPopup.data()) << "the new bar shows";
    // Back in the loop that started the command, the old bar goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldPopup.isNull());
    // The new bar works as the old one did.
    const int before = clientCommands_;
    ASSERT_TRUE(test::ClickMenuItem(*frame_, kClientOnly));
    EXPECT_EQ(clientCommands_, before + 1);
  }
}

// A bar replaced while no command runs goes as Qt would let it go.
TEST_F(FrameMenuTest, ABarReplacedOutsideACommandGoesWhenTheLoopIsBack) {
  const QPointer<QMenu> oldPopup = test::MenuBarPopup(*frame_, 0);
  frame_->AssignMenu(MenuOf({kOther}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldPopup.isNull());
  EXPECT_EQ(frame_->GetMenu()->GetSubMenu(0)->GetMenuItemID(0), static_cast<int>(kOther));
}

// The focus on the frame itself or on a window of the frame outside the client (a tool bar's
// box): the client still hears what nobody nearer takes, before the frame.
TEST_F(FrameMenuTest, TheClientHearsCommandsWhereverTheFocusIsInTheFrame) {
  auto* bar = new TWindow(frame_.get(), "Bar");
  bar->Attr.Style = WS_CHILD | WS_VISIBLE;
  bar->Attr.W = bar->Attr.H = 20;
  ASSERT_TRUE(bar->Create());
  const struct {
    const char* name;
    TWindow* focus;
    std::vector<TWindow*> route;
  } cases[] = {
      {"no focus", nullptr, {client_, frame_.get()}},
      {"the frame", frame_.get(), {client_, frame_.get()}},
      {"a bar of the frame", bar, {bar, client_, frame_.get()}},
      {"the client", client_, {client_, frame_.get()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.focus != nullptr) {
      // The frame's activation by the desktop comes as an event; the focus is taken after it.
      for (int round = 0; round < kFocusRounds && TWindow::GetFocus() != c.focus; ++round) {
        c.focus->SetFocus();
        QCoreApplication::processEvents(QEventLoop::AllEvents, kFocusWaitMs);
      }
    } else if (QWidget* focused = QApplication::focusWidget()) {
      focused->clearFocus();
    }
    ASSERT_EQ(TWindow::GetFocus(), c.focus);
    EXPECT_EQ(frame_->GetCommandRoute(), c.route);
    for (bool allows : {false, true}) {
      clientAllows_ = allows;
      TCommandEnabler enabler(kClientOnly);
      frame_->RouteMenuCommandEnable(enabler);
      EXPECT_EQ(enabler.GetEnabled(), allows);
    }
    const int before = clientCommands_;
    EXPECT_TRUE(frame_->RouteMenuCommand(kClientOnly));
    EXPECT_EQ(clientCommands_, before + 1);
  }
}

// Ctrl+V stands for a command of the client: typed in the client it runs the command; typed
// in a dialog or a floating window, the frame behind never sees it and the key acts where it
// was typed (an edit pastes).
TEST_F(FrameMenuTest, TheFramesKeysStayOutOfTheDialogsAndFloatingWindowsTheyAreTypedIn) {
  frame_->SetAccelerators(AcceleratorTable({{'V', kAccelControl, kClientOnly}}));
  std::string error;
  ASSERT_TRUE(DialogResourceTable::Register(
      "dialog 901 \"Keys\"\nrow\nedit 101 width 80\nbuttons\nbutton 2 \"Cancel\"\n", error))
      << error;
  TDialog dialog(client_, 901);
  auto* edit = new TEdit(&dialog, 101, 20);
  ASSERT_TRUE(dialog.Create());
  auto* palette = new TWindow(nullptr, "Palette");
  palette->Attr.W = palette->Attr.H = 40;
  TFloatingFrame floating(client_, "Floating", palette, 0, 0);
  ASSERT_TRUE(floating.Create());
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

  const struct {
    const char* name;
    TWindow* window;
    int commands;  ///< the client's commands the key ran
  } cases[] = {
      {"the frame's client", client_, 1},
      {"an edit of a dialog", edit, 0},
      {"a floating window", palette, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = clientCommands_;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(ClientWidget(*c.window), &press);
    EXPECT_EQ(clientCommands_ - before, c.commands);
  }
  EXPECT_EQ(qobject_cast<QLineEdit*>(ClientWidget(*edit))->text(), QStringLiteral("pasted"));
}

}  // namespace
}  // namespace platform
