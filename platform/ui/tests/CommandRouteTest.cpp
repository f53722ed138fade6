// Command routing: response-table precedence, commands and enablers going from the focus
// window up to the frame, enablers run before a menu opens, idle work.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/QuitRequest.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

constexpr unsigned kOpen = 100, kBold = 101, kNothing = 102, kFrameOnly = 103;

// The base's handler and a derived class's handler for the same key.
class Base : public TWindow {
 public:
  Base() : TWindow(nullptr) {
    Responses.AddCommand(kOpen, [this] { log += "base "; });
    Responses.AddMessage(WM_USER, [this](const TMessage&) -> TResult { return 1; });
  }
  std::string log;
};

class Derived : public Base {
 public:
  Derived() {
    Responses.AddCommand(kOpen, [this] { log += "derived "; });
  }
};

TEST(ResponseTableTest, TheDerivedEntryHidesTheBasesAndUnknownKeysFindNothing) {
  Derived window;
  EXPECT_TRUE(window.RouteCommand(kOpen));
  EXPECT_EQ(window.log, "derived ");
  EXPECT_EQ(window.SendMessage(WM_USER), 1);  // inherited entries still answer
  EXPECT_FALSE(window.RouteCommand(kNothing));
  EXPECT_EQ(window.SendMessage(WM_USER + 1), 0);
}

// A client that takes Open and decides Bold's state; the frame takes FrameOnly.
class Client : public TWindow {
 public:
  Client() : TWindow(nullptr, "Client") {
    Attr.W = 200;
    Attr.H = 100;
    Responses.AddCommand(kOpen, [this] { ++opened; });
    Responses.AddCommandEnable(kBold, [this](TCommandEnabler& enabler) {
      enabler.Enable(boldAllowed);
      enabler.SetCheck(BF_CHECKED);
      enabler.SetText("&Bold\tCtrl+B");
    });
  }
  int opened = 0;
  bool boldAllowed = false;
};

class CommandRouteTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    client_ = new Client;
    frame_ = std::make_unique<TFrameWindow>(nullptr, "Frame", client_);
    frame_->Responses.AddCommand(kFrameOnly, [this] { ++frameCommands_; });
    auto popup = std::make_unique<TMenu>();
    popup->AppendItem(kOpen, "&Open");
    popup->AppendSeparator();
    popup->AppendItem(kBold, "Bold");
    popup->AppendItem(kNothing, "Nothing");
    popup->AppendItem(kFrameOnly, "Frame");
    auto bar = std::make_unique<TMenu>();
    bar->AppendPopup("&File", std::move(popup));
    frame_->AssignMenu(std::move(bar));
    ASSERT_TRUE(frame_->Create());
  }

  QMenu* FileMenu() const {
    auto* frame = static_cast<QMainWindow*>(test::OuterWidget(*frame_));
    return frame->menuBar()->actions().front()->menu();
  }

  Client* client_ = nullptr;
  std::unique_ptr<TFrameWindow> frame_;
  int frameCommands_ = 0;
};

TEST_F(CommandRouteTest, MenuCommandsGoFromTheClientUpToTheFrame) {
  EXPECT_EQ(frame_->GetClientWindow(), client_);
  EXPECT_EQ(client_->GetParent(), frame_.get());
  FileMenu()->actions()[0]->trigger();
  EXPECT_EQ(client_->opened, 1);
  FileMenu()->actions()[4]->trigger();
  EXPECT_EQ(frameCommands_, 1);
  EXPECT_FALSE(frame_->RouteMenuCommand(kNothing));
}

TEST_F(CommandRouteTest, EnablersRunBeforeTheMenuOpensAndUnhandledCommandsAreGrey) {
  TMenu& file = *frame_->GetMenu()->GetSubMenu(0);
  Q_EMIT FileMenu()->aboutToShow();
  EXPECT_EQ(file.GetMenuState(kOpen), 0u);  // a handler takes it
  EXPECT_EQ(file.GetMenuState(kBold), MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(file.GetMenuString(2), "&Bold\tCtrl+B");
  EXPECT_EQ(file.GetMenuState(kNothing), unsigned{MF_GRAYED});
  EXPECT_EQ(file.GetMenuState(kFrameOnly), 0u);
  EXPECT_FALSE(FileMenu()->actions()[2]->isEnabled());
  EXPECT_TRUE(FileMenu()->actions()[2]->isChecked());

  client_->boldAllowed = true;
  Q_EMIT FileMenu()->aboutToShow();
  EXPECT_EQ(file.GetMenuState(kBold), unsigned{MF_CHECKED});
  EXPECT_TRUE(FileMenu()->actions()[2]->isEnabled());
}

TEST_F(CommandRouteTest, TheMenuModelAnswersByPositionAndById) {
  const TMenu& bar = *frame_->GetMenu();
  EXPECT_EQ(bar.GetMenuItemCount(), 1);
  EXPECT_EQ(bar.GetMenuItemID(0), -1);  // a popup
  const TMenu& file = *bar.GetSubMenu(0);
  EXPECT_EQ(file.GetMenuItemCount(), 5);
  EXPECT_EQ(file.GetMenuItemID(0), static_cast<int>(kOpen));
  EXPECT_EQ(file.GetMenuItemID(1), 0);  // the line
  EXPECT_EQ(file.GetMenuItemID(9), -1);
  EXPECT_EQ(file.GetSubMenu(0), nullptr);
  EXPECT_EQ(file.GetMenuString(0), "&Open");
  EXPECT_EQ(bar.GetMenuState(kOpen), 0u);  // found through the popup
  EXPECT_EQ(bar.GetMenuState(999), 0xFFFFFFFFu);
}

// A window with three rounds of idle work; the last ends the loop.
class IdleWindow : public TWindow {
 public:
  IdleWindow() : TWindow(nullptr) { Attr.Style = WS_POPUP; }
  bool IdleAction(long idleCount) override {
    counts.push_back(idleCount);
    if (counts.size() < 3) return true;
    QuitMessageLoop(7);
    return false;
  }
  std::vector<long> counts;
};

TEST_F(CommandRouteTest, TheLoopKeepsRunningIdleWorkWhileItIsWanted) {
  IdleWindow idle;
  ASSERT_TRUE(idle.Create());
  // Nothing else happens meanwhile: without more idle calls the loop would wait here.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QuitMessageLoop(-1); });
  guard.start(2000);  // reached only on failure
  EXPECT_EQ(RunMessageLoop(), 7);
  EXPECT_EQ(idle.counts, (std::vector<long>{0, 1, 2}));
}

// A quit that came while no loop ran (during a wait that pumped messages) ends the next loop
// at once, with its code; one asked inside the loop is taken when the loop ends.
TEST_F(CommandRouteTest, AQuitPostedBeforeTheLoopEndsIt) {
  QuitMessageLoop(4);  // no loop runs: Qt alone would forget it
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QuitMessageLoop(-1); });
  guard.start(2000);  // reached only on failure
  EXPECT_EQ(RunMessageLoop(), 4);
  int left = 0;
  EXPECT_FALSE(TakeQuitRequest(left));
  IdleWindow idle;
  ASSERT_TRUE(idle.Create());
  EXPECT_EQ(RunMessageLoop(), 7);
  EXPECT_FALSE(TakeQuitRequest(left)) << "the loop took its own quit";
}

}  // namespace
}  // namespace platform
