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
  // The top edge's first line stands below its rim.
  const Rect edge = harbor->GetEdgeRect(DockLocation::Top);
  const Rect a = harbor->GetBarRect(first);
  const Rect b = harbor->GetBarRect(second);
  const Rect c = harbor->GetBarRect(below);
  EXPECT_EQ(a.left, edge.left);
  EXPECT_EQ(a.top, edge.top + THarbor::kTopEdgeRim);
  EXPECT_EQ(b.top, a.top);
  EXPECT_GE(b.left, a.right);
  EXPECT_EQ(c.left, edge.left);
  EXPECT_GE(c.top, a.bottom);
  EXPECT_EQ(edge.bottom, c.bottom);
  // The other edges start at their first bar.
  const Rect sideEdge = harbor->GetEdgeRect(DockLocation::Left);
  const Rect s = harbor->GetBarRect(side);
  EXPECT_EQ(sideEdge.left, s.left);
  EXPECT_EQ(sideEdge.top, s.top);
  EXPECT_GE(s.top, edge.bottom);
  EXPECT_EQ(harbor->GetEdgeRect(DockLocation::Bottom), Rect{});
  EXPECT_EQ(harbor->GetEdgeRect(DockLocation::Floating), Rect{});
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

  // With the top edge empty its rim goes too: nothing is left above the side's bar.
  harbor->Remove(first);
  harbor->Remove(below);
  QApplication::processEvents();
  EXPECT_EQ(harbor->GetEdgeRect(DockLocation::Top), Rect{});
  EXPECT_EQ(harbor->GetBarRect(side).top, 0);
}

// The user drags bars with the mouse: the harbour reports them where they went, and putting
// another bar leaves them there.
TEST_F(HarborTest, ABarTheUserDraggedIsReportedWhereItWent) {
  TDockableControlBar& dragged = NewBar("Dragged");
  TDockableControlBar& other = NewBar("Other");
  for (TDockableControlBar* bar : {&dragged, &other}) bar->InsertTextGadget(2372, "A");
  ASSERT_TRUE(harbor->Insert(dragged, DockLocation::Top, {0, 0}));
  ASSERT_TRUE(harbor->Insert(other, DockLocation::Top, {100, 0}));
  Window()->addToolBar(Qt::LeftToolBarArea, Widget(dragged));  // where the drop puts it
  QApplication::processEvents();
  EXPECT_EQ(harbor->GetLocation(dragged), DockLocation::Left);
  EXPECT_EQ(harbor->GetEdgeRect(DockLocation::Left), harbor->GetBarRect(dragged));
  const Rect top = harbor->GetEdgeRect(DockLocation::Top);
  EXPECT_EQ(top.bottom, harbor->GetBarRect(other).bottom);

  ASSERT_TRUE(harbor->Move(other, {0, 0}));
  EXPECT_EQ(Window()->toolBarArea(Widget(dragged)), Qt::LeftToolBarArea);
  harbor->Remove(dragged);
  EXPECT_FALSE(Widget(dragged)->isVisible());
  EXPECT_EQ(Window()->toolBarArea(Widget(dragged)), Qt::NoToolBarArea);
}

// Where a location comes from a setting it may be any number: what is no edge floats.
TEST_F(HarborTest, ALocationThatIsNoEdgeFloatsTheBar) {
  for (const int stored : {-1, 5, 9, 1 << 30}) {
    TDockableControlBar& bar = NewBar("Bar");
    bar.InsertTextGadget(2372, "A");
    ASSERT_TRUE(harbor->Insert(bar, static_cast<DockLocation>(stored), {120, 80})) << stored;
    EXPECT_EQ(harbor->GetLocation(bar), DockLocation::Floating) << stored;
    EXPECT_TRUE(Widget(bar)->isWindow()) << stored;
    EXPECT_EQ(Window()->toolBarArea(Widget(bar)), Qt::NoToolBarArea) << stored;
    const Rect at = harbor->GetBarRect(bar);
    EXPECT_EQ((Point{at.left, at.top}), (Point{120, 80})) << stored;
    EXPECT_EQ(harbor->GetEdgeRect(static_cast<DockLocation>(stored)), Rect{}) << stored;
  }
}

// A floating bar takes the size it is laid out at and reports it back, its gadgets in a
// row or a column by its shape; a docked bar keeps its line.
TEST_F(HarborTest, AFloatingBarTakesItsSizeAndReportsIt) {
  TDockableControlBar& bar = NewBar("Floating");
  TDockableControlBar& docked = NewBar("Docked");
  for (TDockableControlBar* each : {&bar, &docked})
    for (const int id : {2372, 2373, 2374}) each->InsertTextGadget(id, "A");
  ASSERT_TRUE(harbor->Insert(bar, DockLocation::Floating, {39, 326}));
  ASSERT_TRUE(harbor->Insert(docked, DockLocation::Top, {0, 0}));
  const struct {
    Size size;
    Qt::Orientation orientation;
  } cases[] = {
      {{358, 53}, Qt::Horizontal}, {{46, 269}, Qt::Vertical}, {{120, 120}, Qt::Horizontal}};
  for (const auto& c : cases) {
    ASSERT_TRUE(harbor->Layout(bar, c.size));
    QApplication::processEvents();
    EXPECT_EQ(harbor->GetBarRect(bar), (Rect{39, 326, 39 + c.size.width, 326 + c.size.height}))
        << c.size.width;
    EXPECT_EQ(Widget(bar)->orientation(), c.orientation) << c.size.width;
  }
  // Moved, it keeps its size.
  ASSERT_TRUE(harbor->Move(bar, {40, 106}));
  ASSERT_TRUE(harbor->Layout(bar, {46, 269}));
  EXPECT_EQ(harbor->GetBarRect(bar), (Rect{40, 106, 86, 375}));

  const Rect line = harbor->GetBarRect(docked);
  EXPECT_TRUE(harbor->Layout(docked, {46, 269}));
  QApplication::processEvents();
  EXPECT_EQ(harbor->GetBarRect(docked), line);
  EXPECT_EQ(Widget(docked)->orientation(), Qt::Horizontal);
  harbor->Remove(docked);
  EXPECT_FALSE(harbor->Layout(docked, {46, 269}));
}

// The gadgets write in the bar's font; the desktop's size until the bar is given one.
TEST_F(HarborTest, GadgetsTakeTheBarsFontSize) {
  TDockableControlBar& bar = NewBar("Bar");
  EXPECT_EQ(bar.GetGadgetFontSize(), 0);
  bar.SetGadgetFontSize(10);
  ASSERT_TRUE(harbor->Insert(bar, DockLocation::Top, {0, 0}));
  bar.InsertTextGadget(2372, "A");
  auto* combo = new TComboBox(&bar, 2362, 0, 0, 50, 120, CBS_DROPDOWN);
  ASSERT_TRUE(bar.InsertControlGadget(*combo));
  QToolBar* widget = Widget(bar);
  EXPECT_EQ(bar.GetGadgetFontSize(), 10);
  for (QAction* action : widget->actions())
    EXPECT_EQ(widget->widgetForAction(action)->font().pointSize(), 10);
  // Set on a bar that is shown, it applies at once.
  bar.SetGadgetFontSize(14);
  EXPECT_EQ(widget->widgetForAction(widget->actions()[0])->font().pointSize(), 14);
  bar.SetGadgetFontSize(0);
  EXPECT_EQ(widget->font().pointSize(), Window()->font().pointSize());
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
