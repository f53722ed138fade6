// The docking harbour and its tool bars: where bars go and say they are, and what their
// gadgets send and show.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "platform/ui/OwnerDraw.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/THarbor.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {
namespace {

class HarborTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    client = new TMDIClient;
    frame = std::make_unique<TDecoratedMDIFrame>("Frame", 0, *client);
    frame->Attr.W = 800;
    frame->Attr.H = 600;
    frame->InsertStatusBar(std::make_unique<TStatusBar>());
    ASSERT_TRUE(frame->Create());
    harbor = std::make_unique<THarbor>(*frame);
  }
  void TearDown() override {
    harbor.reset();
    bars.clear();
    frame.reset();
  }
  TDockableControlBar& NewBar(const char* caption) {
    bars.push_back(std::make_unique<TDockableControlBar>(frame.get(), caption));
    return *bars.back();
  }
  QMainWindow* Window() const { return qobject_cast<QMainWindow*>(OuterWidget(*frame)); }
  static QToolBar* Widget(const TDockableControlBar& bar) {
    return qobject_cast<QToolBar*>(OuterWidget(bar));
  }

  TMDIClient* client = nullptr;
  std::unique_ptr<TDecoratedMDIFrame> frame;
  std::unique_ptr<THarbor> harbor;
  std::vector<std::unique_ptr<TDockableControlBar>> bars;
};

TEST_F(HarborTest, BarsDockInLinesAtTheEdgesOrFloatAndSayWhereTheyAre) {
  TDockableControlBar& first = NewBar("First");
  TDockableControlBar& second = NewBar("Second");
  TDockableControlBar& below = NewBar("Below");
  TDockableControlBar& side = NewBar("Side");
  TDockableControlBar& floating = NewBar("Floating");
  for (TDockableControlBar* bar : {&first, &second, &below, &side, &floating})
    bar->InsertTextGadget(2372, "A");
  // Inserted out of order: the harbour orders each edge by line, then along the line.
  ASSERT_TRUE(harbor->Insert(second, DockLocation::Top, {300, 0}));
  ASSERT_TRUE(harbor->Insert(below, DockLocation::Top, {0, 32}));
  ASSERT_TRUE(harbor->Insert(first, DockLocation::Top, {0, 0}));
  ASSERT_TRUE(harbor->Insert(side, DockLocation::Left, {0, 0}));
  ASSERT_TRUE(harbor->Insert(floating, DockLocation::Floating, {300, 200}));
  QApplication::processEvents();

  EXPECT_EQ(Window()->toolBarArea(Widget(first)), Qt::TopToolBarArea);
  EXPECT_EQ(Window()->toolBarArea(Widget(side)), Qt::LeftToolBarArea);
  EXPECT_FALSE(Window()->toolBarBreak(Widget(second)));
  EXPECT_TRUE(Window()->toolBarBreak(Widget(below)));
  const Rect a = harbor->GetBarRect(first);
  const Rect b = harbor->GetBarRect(second);
  const Rect c = harbor->GetBarRect(below);
  EXPECT_EQ(a.left, 0);
  EXPECT_EQ(a.top, 0);
  EXPECT_EQ(b.top, 0);
  EXPECT_GE(b.left, a.right);
  EXPECT_EQ(c.left, 0);
  EXPECT_GE(c.top, a.bottom);
  EXPECT_EQ(harbor->GetLocation(side), DockLocation::Left);
  EXPECT_EQ(harbor->GetLocation(floating), DockLocation::Floating);
  EXPECT_TRUE(Widget(floating)->isWindow());
  const Rect f = harbor->GetBarRect(floating);
  EXPECT_EQ(f.left, 300);
  EXPECT_EQ(f.top, 200);
  EXPECT_EQ(Widget(floating)->windowTitle(), QStringLiteral("Floating"));

  // The bar below moves up onto the first line; the second bar leaves the harbour.
  ASSERT_TRUE(harbor->Move(below, {100, 0}));
  EXPECT_FALSE(Window()->toolBarBreak(Widget(below)));
  harbor->Remove(second);
  EXPECT_FALSE(harbor->Contains(second));
  EXPECT_FALSE(Widget(second)->isVisible());
  EXPECT_TRUE(second.IsWindow());
  // A floating bar docks again.
  ASSERT_TRUE(harbor->Insert(floating, DockLocation::Right, {0, 0}));
  EXPECT_FALSE(Widget(floating)->isWindow());
  EXPECT_EQ(Window()->toolBarArea(Widget(floating)), Qt::RightToolBarArea);
}

TEST_F(HarborTest, GadgetsSendTheirCommandsShowHintsAndChangeTextInPlace) {
  std::vector<unsigned> commands;
  for (const unsigned id : {1101u, 2370u, 2372u})
    client->Responses.AddCommand(id, [&commands, id] { commands.push_back(id); });
  TDockableControlBar& bar = NewBar("Bar");
  ASSERT_TRUE(harbor->Insert(bar, DockLocation::Top, {0, 0}));
  bar.SetHintSource([](int id) { return "hint " + std::to_string(id); });
  bar.InsertButtonGadget(1101);
  bar.InsertTextGadget(2370, "^");
  bar.InsertSeparatorGadget(6);
  bar.InsertTextGadget(2372, "A");
  auto* combo = new TComboBox(&bar, 2362, 0, 0, 50, 120, CBS_DROPDOWN);
  ASSERT_TRUE(bar.InsertControlGadget(*combo));
  EXPECT_EQ(bar.GetGadgetCommands(), (std::vector<int>{1101, 2370, 0, 2372, 0}));
  // The combo gadget keeps its owner-drawn items inside the bar.
  ASSERT_TRUE(
      SetOwnerDraw(*combo, {[](int) { return 14; }, [](DrawDevice&, const OwnerDrawItem&) {}}));
  combo->AddString("16");
  auto* box = qobject_cast<QComboBox*>(ClientWidget(*combo));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->view()->sizeHintForRow(0), 14);
  EXPECT_EQ(box->parentWidget(), Widget(bar));

  QToolBar* widget = Widget(bar);
  for (QAction* action : widget->actions()) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget->widgetForAction(action)))
      button->click();
  }
  EXPECT_EQ(commands, (std::vector<unsigned>{1101, 2370, 2372}));

  auto* symbol = qobject_cast<QToolButton*>(widget->widgetForAction(widget->actions()[3]));
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->size(), QSize(24, 24));
  EXPECT_TRUE(bar.SetGadgetText(2372, "B"));
  EXPECT_EQ(widget->widgetForAction(widget->actions()[3]), symbol);  // the same button
  EXPECT_EQ(bar.GetGadgetText(2372), "B");
  EXPECT_FALSE(bar.SetGadgetText(1101, "C"));  // a picture button has no text

  // Hints follow the mouse over the picture button, and stay away while hints are off.
  QWidget* picture = widget->widgetForAction(widget->actions()[0]);
  QEvent enter(QEvent::Enter);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(picture, &enter);
  EXPECT_EQ(frame->GetStatusBar()->GetText(), "hint 1101");
  QApplication::sendEvent(picture, &leave);
  EXPECT_EQ(frame->GetStatusBar()->GetText(), "");
  bar.SetHintMode(false);
  QApplication::sendEvent(picture, &enter);
  EXPECT_EQ(frame->GetStatusBar()->GetText(), "");

  bar.RemoveGadgets();
  EXPECT_EQ(bar.GetGadgetCount(), 0);
  EXPECT_FALSE(combo->IsWindow());
}

}  // namespace
}  // namespace platform::test
