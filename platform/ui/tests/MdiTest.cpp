// The MDI frame: children made, activated and closed with the notifications they expect,
// their captions and arrangement, the status bar's fields, menus loaded from resources, and
// commands from menu items and keys reaching the active child's view.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "platform/ui/IconResourceTable.h"
#include "platform/ui/MenuResourceTable.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

using test::ClientWidget;
using test::OuterWidget;

// These must equal the item numbers in the menu text that SetUp registers, since the menu and the
// handlers meet through the number alone.
constexpr unsigned kSave = 1112, kPrint = 1131, kExit = 1170;

// A drawn view that takes Save and decides Print's state.
class View : public TWindow {
 public:
  explicit View(std::string& log) : TWindow(nullptr, "View"), log_(log) {
    Attr.Style = WS_CHILD | WS_VISIBLE;
    // The caption is read when the command arrives, so the log tells which child's view took it,
    // for example "second:save ".
    Responses.AddCommand(kSave, [this] { log_ += GetParent()->GetWindowText() + ":save "; });
    Responses.AddCommand(kPrint, [this] { log_ += "print "; });
    // The handler reads `printable` whenever the enabler runs, so a test can flip the flag between
    // two key presses.
    Responses.AddCommandEnable(kPrint, [this](TCommandEnabler& ce) { ce.Enable(printable); });
  }
  bool printable = true;

 private:
  std::string& log_;
};

// A child that writes each activation it hears as "<caption>:+" (activated) or ":-", with
// "none" when no child is activated after it.
class Child : public TMDIChild {
 public:
  Child(TMDIClient& client, const char* title, std::string& log)
      : TMDIChild(client, title, new View(log)), log_(log) {
    Attr.W = 200;
    Attr.H = 120;
    // Both sides of a change hear this message, and LParam carries the window being activated. A
    // child therefore compares it with itself: when the second child takes over from the first,
    // the first logs "first:- " and the second "second:+ ".
    Responses.AddMessage(WM_MDIACTIVATE, [this](const TMessage& msg) {
      const auto* activated = reinterpret_cast<TWindow*>(msg.LParam);
      log_ += GetWindowText() + (activated == this ? ":+ " : ":- ");
      // A null window never equals `this`, so the last child to go logs "third:- none ".
      if (activated == nullptr) log_ += "none ";
    });
    ++alive;
  }
  ~Child() override { --alive; }
  // With `closable` false the refusal comes at once and the base class is not asked.
  bool CanClose() override { return closable && TMDIChild::CanClose(); }

  // The cast holds because the constructor passes a View as the client window.
  View& GetView() const { return *static_cast<View*>(GetClientWindow()); }
  bool closable = true;
  // Counts constructed objects, not open windows, so that a test can tell a closed window from a
  // deleted child. It is shared by all tests and has to be back at 0 when one ends.
  static int alive;

 private:
  std::string& log_;
};
int Child::alive = 0;

class MdiTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    // The menu is registered before the frame asks for it by number. Ctrl+W is bound to 1111,
    // which has no item and no handler here; the one test that uses it adds its own.
    ASSERT_TRUE(
        MenuResourceTable::Register("menu 30000\n"
                                    "popup \"File\"\n"
                                    "  item 1112 \"Save\"\n"
                                    "  item 1131 \"Print\"\n"
                                    "  item 1170 \"Exit\"\n"
                                    "end\n"
                                    "popup \"Window\"\n"
                                    "  item 24361 \"Cascade\"\n"
                                    "end\n"
                                    "key Ctrl+S 1112\n"
                                    "key Ctrl+P 1131\n"
                                    "key Alt+F4 1170\n"
                                    "key Ctrl+W 1111\n",
                                    error))
        << error;
    client_ = new TMDIClient;
    frame_ = std::make_unique<TDecoratedMDIFrame>("Frame", 30000, *client_);
    frame_->Attr.W = 640;
    frame_->Attr.H = 480;
    // Neither the view nor the child handles Exit, so "exit " in the log shows that a command
    // travelled up as far as the frame.
    frame_->Responses.AddCommand(kExit, [this] { log_ += "exit "; });
    auto bar = std::make_unique<TStatusBar>();
    for (const int chars : {6, 4, 6, 4}) bar->InsertTextGadget(chars);
    frame_->InsertStatusBar(std::move(bar));
    ASSERT_TRUE(frame_->Create());
  }

  void TearDown() override {
    // The frame is destroyed here rather than with the fixture, because the count below is right
    // only after its windows are gone. Resetting again after a test has already done so does
    // nothing.
    frame_.reset();
    EXPECT_EQ(Child::alive, 0);
  }

  // The pointer returned is borrowed: it dangles once the child has been closed and Settle has
  // run, or the frame has gone. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  Child* Open(const char* title) {
    auto* child = new Child(*client_, title, log_);
    EXPECT_TRUE(child->Create());
    return child;
  }

  // Lets Qt delete what was closed.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Looks the popup up anew at each call, so it stays right after the frame's menu has been
  // replaced or redrawn. The index is not checked and must be one of the bar's.
  QMenu* Popup(int index) const {
    auto* frame = static_cast<QMainWindow*>(OuterWidget(*frame_));
    return frame->menuBar()->actions()[index]->menu();
  }

  // sendEvent delivers before it returns, so the log can be read straight after. No key release
  // follows the press.
  void PressKey(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(at, &event);
  }

  // Reading also empties the log, so an expectation sees just what happened since the last call.
  // Tests call it with the result unused to drop the messages of their own preparations.
  std::string TakeLog() { return std::exchange(log_, {}); }

  // Children and views hold references to this string, so it is declared before the frame and
  // destroyed after it.
  std::string log_;
  // Borrowed from the window tree: it must not be used after `frame_` is reset.
  TMDIClient* client_ = nullptr;
  std::unique_ptr<TDecoratedMDIFrame> frame_;
};

TEST_F(MdiTest, ChildrenAreActivatedAsTheyComeAndEachChangeIsToldToBoth) {
  Child* first = Open("first");
  EXPECT_EQ(TakeLog(), "first:+ ");
  Child* second = Open("second");
  EXPECT_EQ(TakeLog(), "first:- second:+ ");
  EXPECT_EQ(client_->GetActiveMDIChild(), second);
  // The list is in order of creation and does not follow the activation.
  EXPECT_EQ(client_->GetMDIChildren(), (std::vector<TMDIChild*>{first, second}));
  EXPECT_EQ(first->GetParent(), client_);
  EXPECT_EQ(second->GetView().GetParent(), second);

  first->BringWindowToTop();
  EXPECT_EQ(TakeLog(), "second:- first:+ ");
  EXPECT_EQ(client_->GetActiveMDIChild(), first);
  // The user clicking into the other child activates it the same way.
  auto* area = static_cast<QMdiArea*>(OuterWidget(*client_));
  // Goes through Qt's own area instead of BringWindowToTop, so the messages have to follow from
  // the change that Qt reports.
  area->setActiveSubWindow(static_cast<QMdiSubWindow*>(OuterWidget(*second)));
  EXPECT_EQ(TakeLog(), "first:- second:+ ");
  first->BringWindowToTop();
  EXPECT_EQ(TakeLog(), "second:- first:+ ");
  first->BringWindowToTop();
  EXPECT_EQ(TakeLog(), "");  // no change, no message
}

TEST_F(MdiTest, ClosingTheActiveChildActivatesTheNextAndTheLastLeavesNone) {
  Child* first = Open("first");
  Child* second = Open("second");
  Child* third = Open("third");
  // The order of last use is now first, third, second, while the order of creation is first,
  // second, third. Closing the first must therefore bring up the third; a choice by creation would
  // give the second.
  first->BringWindowToTop();
  TakeLog();

  first->CloseWindow();  // the most recent before it was third
  EXPECT_EQ(TakeLog(), "first:- third:+ ");
  EXPECT_EQ(client_->GetActiveMDIChild(), third);
  // The window has gone at once but the object lives until Settle, so `first` may still be asked
  // here and not later.
  EXPECT_FALSE(first->IsWindow());
  Settle();
  EXPECT_EQ(Child::alive, 2);  // a closed child goes with its window

  second->Destroy();  // not active: nobody hears
  EXPECT_EQ(TakeLog(), "");
  third->CloseWindow();
  // No child is left to activate, so the message carries a null window.
  EXPECT_EQ(TakeLog(), "third:- none ");
  EXPECT_EQ(client_->GetActiveMDIChild(), nullptr);
  EXPECT_TRUE(client_->GetMDIChildren().empty());
  Settle();
  EXPECT_EQ(Child::alive, 0);
}

TEST_F(MdiTest, ACloseThatCanCloseRefusesKeepsTheChildAndCloseChildrenIsAllOrNothing) {
  Child* first = Open("first");
  Child* second = Open("second");
  TakeLog();
  second->closable = false;
  second->CloseWindow();
  EXPECT_TRUE(second->IsWindow());
  // The first child would agree to close, yet both stay: one refusal is enough to keep them all,
  // and the active child does not change.
  EXPECT_FALSE(client_->CloseChildren());
  EXPECT_EQ(client_->GetMDIChildren().size(), 2u);
  EXPECT_EQ(TakeLog(), "");

  second->closable = true;
  EXPECT_TRUE(client_->RouteCommand(CM_CLOSECHILDREN));
  EXPECT_TRUE(client_->GetMDIChildren().empty());
  EXPECT_FALSE(first->IsWindow());
  // Had the second been closed before the first, the first would have been activated and logged
  // too.
  EXPECT_EQ(TakeLog(), "second:- none ");  // the first goes while not active
  Settle();
  EXPECT_EQ(Child::alive, 0);
}

TEST_F(MdiTest, DeletingAChildOrTheFrameSendsNothingToWhatIsGoing) {
  Child* first = Open("first");
  Open("second");
  TakeLog();
  // Deleted directly instead of closed: the client drops it from its list at once, with no Settle
  // needed.
  delete first;  // not active
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(client_->GetMDIChildren().size(), 1u);
  Open("third");
  TakeLog();
  // From here `client_` and the children's pointers dangle. The count is 0 without a Settle, so
  // these deletions are not deferred.
  frame_.reset();  // the children go with the client, silently
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(Child::alive, 0);
}

TEST_F(MdiTest, CaptionsSizesAndTheWindowMenuArrangement) {
  Child* first = Open("first");
  Child* second = Open("second");
  second->SetCaption("[doc] \xA4\xA4");  // a Big5 character
  // The program's side gets back the Big5 bytes it gave, while Qt's title holds the decoded
  // character: A4 A4 becomes U+4E2D.
  EXPECT_EQ(second->GetWindowText(), "[doc] \xA4\xA4");
  EXPECT_EQ(OuterWidget(*second)->windowTitle(), QStringLiteral("[doc] ") + QChar(0x4E2D));
  // The width is the 200 that Child asks for in Attr.W.
  EXPECT_EQ(second->GetWindowRect().right - second->GetWindowRect().left, 200);
  EXPECT_FALSE(second->IsZoomed());

  EXPECT_TRUE(frame_->RouteMenuCommand(CM_CASCADECHILDREN));
  const QPoint firstAt = OuterWidget(*first)->pos(), secondAt = OuterWidget(*second)->pos();
  EXPECT_NE(firstAt, secondAt);
  EXPECT_TRUE(frame_->RouteMenuCommand(CM_TILECHILDRENHORIZ));
  const QRect top = OuterWidget(*first)->geometry(), below = OuterWidget(*second)->geometry();
  EXPECT_EQ(top.width(), below.width());
  // QRect::bottom() is the last row inside the rectangle, hence the 1. If the upper window has
  // rows 0 to 199, the lower one starts at 200, with no gap or overlap.
  EXPECT_EQ(top.bottom() + 1, below.top());
  EXPECT_TRUE(frame_->RouteMenuCommand(CM_TILECHILDREN));

  first->Show(SW_MINIMIZE);
  EXPECT_TRUE(first->IsIconic());
  EXPECT_TRUE(frame_->RouteMenuCommand(CM_ARRANGEICONS));
  const QRect icon = OuterWidget(*first)->geometry();
  EXPECT_EQ(icon.left(), 0);
  // The arranged icon sits in the bottom left corner of the visible area, measured with the same
  // last-row rule.
  EXPECT_EQ(icon.bottom() + 1, static_cast<QMdiArea*>(OuterWidget(*client_))->viewport()->height());

  // Not made with Open, because the style has to be changed between construction and Create.
  auto* maximised = new Child(*client_, "max", log_);
  maximised->Attr.Style |= WS_MAXIMIZE;
  ASSERT_TRUE(maximised->Create());
  EXPECT_TRUE(maximised->IsZoomed());
  EXPECT_EQ(client_->GetActiveMDIChild(), maximised);
}

TEST_F(MdiTest, StatusFieldsAndTheMessageAreSetAndReadBack) {
  TStatusBar& bar = *frame_->GetStatusBar();
  EXPECT_EQ(bar.GetGadgetCount(), 4);
  bar.SetGadgetText(0, "\xB2\xC4 1 \xAD\xB6");  // "page 1" in Big5
  bar.SetGadgetText(3, "INS");
  // The fields are 0 to 3, so this is one past the end: the text is dropped and reading it back
  // gives an empty string.
  bar.SetGadgetText(4, "none");  // no such field
  bar.SetText("Ready");
  EXPECT_EQ(bar.GetGadgetText(0), "\xB2\xC4 1 \xAD\xB6");
  EXPECT_EQ(bar.GetGadgetText(3), "INS");
  EXPECT_EQ(bar.GetGadgetText(4), "");
  EXPECT_EQ(bar.GetText(), "Ready");

  // What the frame shows: the message at the left, then the four fields in their order.
  auto* shown = static_cast<QMainWindow*>(OuterWidget(*frame_))->statusBar();
  // The message label comes first, so field n is labels[n + 1] and "INS" in field 3 is found at
  // labels[4].
  const QList<QLabel*> labels = shown->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(labels.size(), 5);
  EXPECT_EQ(labels[0]->text(), QStringLiteral("Ready"));
  EXPECT_EQ(labels[1]->text(), QString(QChar(0x7B2C)) + QStringLiteral(" 1 ") + QChar(0x9801));
  EXPECT_EQ(labels[4]->text(), QStringLiteral("INS"));
  EXPECT_GT(labels[1]->width(), labels[2]->width());  // 6 characters against 4
}

TEST_F(MdiTest, MenuItemsAndKeysReachTheActiveChildsViewAndDisabledKeysDoNothing) {
  Child* first = Open("first");
  Child* second = Open("second");
  TakeLog();
  Popup(0)->actions()[0]->trigger();  // File > Save
  EXPECT_EQ(TakeLog(), "second:save ");
  first->BringWindowToTop();
  TakeLog();
  // The key's name follows the item's text after a tab, though the menu text gives the two in
  // separate statements.
  EXPECT_EQ(frame_->GetMenu()->GetSubMenu(0)->GetMenuString(0), "Save\tCtrl+S");

  // A key at the view's window, at the frame with the focus elsewhere: the active child's.
  PressKey(ClientWidget(first->GetView()), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(TakeLog(), "first:save ");
  // No view gets this key directly; the frame passes the command to the active child, which is the
  // first.
  PressKey(OuterWidget(*frame_), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(TakeLog(), "first:save ");
  PressKey(ClientWidget(second->GetView()), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(TakeLog(), "exit ");  // up the route to the frame

  first->GetView().printable = false;
  // No popup has been opened since the flag changed, so the key itself has to ask the enabler
  // before it runs the command.
  PressKey(ClientWidget(first->GetView()), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(TakeLog(), "");
  // Emitted by hand in place of opening the popup; the enablers run on this signal and set the
  // item's state.
  Q_EMIT Popup(0)->aboutToShow();
  EXPECT_FALSE(Popup(0)->actions()[1]->isEnabled());
  first->GetView().printable = true;
  // The item was greyed a moment ago and its popup has not been shown since, so the key must ask
  // afresh and not trust the item's old state.
  PressKey(ClientWidget(first->GetView()), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(TakeLog(), "print ");
  PressKey(ClientWidget(first->GetView()), Qt::Key_P, Qt::NoModifier);  // not a key of the menu
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(MdiTest, AKeyAtTheViewThatClosesItsOwnChildLeavesNothingBehind) {
  // The command climbs from the view to the client, which closes the child whose view is still
  // handling the key. The child object must outlast that key press, and it is deleted when Settle
  // runs.
  client_->Responses.AddCommand(1111, [this] { client_->GetActiveMDIChild()->CloseWindow(); });
  Child* first = Open("first");
  Child* second = Open("second");
  TakeLog();
  PressKey(ClientWidget(second->GetView()), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(TakeLog(), "second:- first:+ ");
  EXPECT_EQ(client_->GetMDIChildren(), (std::vector<TMDIChild*>{first}));
  Settle();
  EXPECT_EQ(Child::alive, 1);
}

TEST_F(MdiTest, AssignedMenusPassTheHookAndChangedMenusShowAgain) {
  std::string error;
  ASSERT_TRUE(MenuResourceTable::Register(
      "menu 30001\npopup \"File\"\n  item 1181 \"old\"\n  item 1101 \"New\"\nend\nkey F2 1101\n",
      error));
  // The hook edits the menu before it is shown: "old" and "New" become "New" and "recent". The
  // second DeleteMenu of the same command returns false because the item has already gone.
  frame_->SetMenuHook([](TMenu& menu) {
    TMenu& file = *menu.GetSubMenu(0);
    EXPECT_TRUE(file.DeleteMenu(1181));
    EXPECT_FALSE(file.DeleteMenu(1181));
    file.AppendItem(1180, "recent");
  });
  // No menu is registered under this number, so the frame keeps File and Window from SetUp.
  EXPECT_FALSE(frame_->AssignMenu(39999));
  EXPECT_EQ(frame_->GetMenu()->GetMenuItemCount(), 2);  // unchanged
  ASSERT_TRUE(frame_->AssignMenu(30001));
  ASSERT_EQ(Popup(0)->actions().size(), 2);
  EXPECT_EQ(Popup(0)->actions()[1]->text(), QStringLiteral("recent"));
  // F2 alone remains: the four keys of menu 30000 were replaced, not added to.
  EXPECT_EQ(frame_->GetAccelerators().Keys().size(), 1u);  // the keys came with the menu

  frame_->GetMenu()->GetSubMenu(0)->AppendItem(1182, "later");
  // The item was added to the TMenu behind the frame's back; the menu bar is redrawn before the Qt
  // popup is looked at again.
  frame_->DrawMenuBar();
  ASSERT_EQ(Popup(0)->actions().size(), 3);
  EXPECT_EQ(Popup(0)->actions()[2]->text(), QStringLiteral("later"));
}

TEST_F(MdiTest, FramesShowTheIconsRegisteredUnderTheirNumbers) {
  std::string error;
  // A text that is refused leaves nothing under the number, and the same number can be registered
  // properly afterwards.
  EXPECT_FALSE(IconResourceTable::Register(7, "not a picture", error));
  EXPECT_FALSE(IconResourceTable::Contains(7));
  const char* const xpm =
      "/* XPM */\nstatic const char *icon[] = {\"2 2 2 1\", \". c None\", \"# c #C00000\", "
      "\"#.\", \".#\"};\n";
  ASSERT_TRUE(IconResourceTable::Register(7, xpm, error)) << error;
  frame_->SetIcon(7);
  // value(0) gives an invalid size when the icon has none, so a missing icon fails the comparison
  // instead of reading past the list.
  EXPECT_EQ(OuterWidget(*frame_)->windowIcon().availableSizes().value(0), QSize(2, 2));
  auto* child = new Child(*client_, "child", log_);
  child->SetIcon(7);  // before its window is made
  ASSERT_TRUE(child->Create());
  EXPECT_FALSE(OuterWidget(*child)->windowIcon().isNull());
}

}  // namespace
}  // namespace platform
