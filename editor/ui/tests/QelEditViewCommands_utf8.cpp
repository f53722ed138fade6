// The document view's command table through the window layer's routing: enablers asked by
// identifier as the menus ask them, the outside caller's mask, and a menu item and an
// accelerator of the frame reaching their handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/DocData.h"
#include "editor/CommandEnablers.h"
#include "editor/EnableSnapshot.h"
#include "editor/ui/EnableCommand.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/MenuTestSupport.h"
#include "shell/RunContext.h"
#include "testsupport/base/ClipboardTestSupport.h"
#include "text/BaseTextStream.h"

namespace editor_test {
namespace {

constexpr int kEndEditing = 1599;
constexpr int kZoomTwice = 2083;
constexpr int kWidowControl = 1666;
constexpr int kSave = 1112;

class QelEditViewCommandsTest : public EditViewTest {
 protected:
  void TearDown() override {
    if (menuFrame) {
      menuFrame.reset();  // deletes the view it holds
      view = nullptr;
    }
    ReplaceCurrentRun(nullptr);
    EditViewTest::TearDown();
  }

  QelEditView* OpenWithOpenMode(int openMode) {
    EditViewRequest request = SampleLetterRequest();
    request.openMode = openMode;
    return OpenView(request);
  }

  /// The enabler's answer as the route from the view gives it to a menu item.
  platform::TCommandEnabler Ask(int command) {
    platform::TCommandEnabler enabler(static_cast<unsigned>(command));
    view->RouteCommandEnable(enabler);
    return enabler;
  }
  bool Enabled(int command) { return Ask(command).GetEnabled(); }

  std::set<int> EnabledCommands() {
    std::set<int> enabled;
    for (int id : command_enablers::Commands())
      if (Enabled(id)) enabled.insert(id);
    return enabled;
  }

  void StartEditing() {
    if (view->GetCaretStream() == nullptr) view->CmEditText();
    ASSERT_NE(view->GetCaretStream(), nullptr);
  }

  /// The view as the client of a frame with a menu (zoom twice, end editing, widow control)
  /// and Ctrl+E standing for end editing.
  void OpenInMenuFrame() {
    view = new QelEditView(nullptr, SampleLetterRequest());
    view->Attr.W = kWidth;
    view->Attr.H = kHeight;
    menuFrame = std::make_unique<platform::TFrameWindow>(nullptr, "Frame", view);
    auto popup = std::make_unique<platform::TMenu>();
    popup->AppendItem(kZoomTwice, B5("2倍放大顯示").c_str());
    popup->AppendItem(kEndEditing, B5("結束文字編輯").c_str());
    popup->AppendItem(kWidowControl, "");
    auto bar = std::make_unique<platform::TMenu>();
    bar->AppendPopup(B5("顯示").c_str(), std::move(popup));
    menuFrame->AssignMenu(std::move(bar));
    platform::Accelerator key;
    ASSERT_TRUE(platform::AcceleratorTable::ParseKey("Ctrl+E", key));
    key.command = kEndEditing;
    menuFrame->SetAccelerators(platform::AcceleratorTable({key}));
    ASSERT_TRUE(menuFrame->Create());
    view->SetupNewDocument();
    Settle();
  }

  int VisibleHeight() const {
    int x0, y0, x1, y1;
    view->GetVisibleArea(x0, y0, x1, y1);
    return y1 - y0;
  }
  unsigned MenuState(unsigned id) const { return menuFrame->GetMenu()->GetMenuState(id); }

  std::unique_ptr<platform::TFrameWindow> menuFrame;
};

TEST_F(QelEditViewCommandsTest, AHandOverLeavesOnlyPagingZoomMovingAndTheAboutBox) {
  CurrentRun().OutsideCaller = true;
  OpenWithOpenMode(QelEditView::kModeSignImages);
  // The exchange attributes (1185) as well.
  const std::set<int> allowed = {1185, 1580, 1581, 1820, 2081, 2083, 2084, 2085, 2086, 2090};
  for (int id : EnabledCommands()) EXPECT_TRUE(allowed.count(id)) << id << " enabled";
  for (int id : {1820, 2081, 2083, 2086, 2090}) EXPECT_TRUE(Enabled(id)) << id;
  // The about box has no enabler: it is enabled wherever a window takes it.
  EXPECT_FALSE(view->Responses.FindCommandEnable(2221));
}

TEST_F(QelEditViewCommandsTest, ALockedViewSwitchesStyleFootnotesAndDisplayOnly) {
  OpenWithOpenMode(QelEditView::kModeReadOnly);
  std::vector<int> enabled = {1545, 1546};
  for (int id = 2031; id <= 2042; ++id) enabled.push_back(id);
  for (int id = 2051; id <= 2059; ++id) enabled.push_back(id);
  for (int id : enabled) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : {1501, 1541, 1112, 1113, 1701, 1901, 2004, 1574, 1575, 1666, 1743})
    EXPECT_FALSE(Enabled(id)) << id;
  // The current convention and display set carry the check mark.
  const int footnote = 2031 + view->GetDocument().GetFootnoteType();
  const int display = 2051 + view->GetDocument().GetDisplayType();
  for (int id : enabled) {
    if (id < 2031) continue;
    const auto check = Ask(id).GetCheck();
    ASSERT_TRUE(check.has_value()) << id;
    EXPECT_EQ(*check,
              id == footnote || id == display ? platform::BF_CHECKED : platform::BF_UNCHECKED)
        << id;
  }
}

TEST_F(QelEditViewCommandsTest, TheCaretInAFieldEnablesTheTextCommandsOfAField) {
  OpenView(SampleLetterRequest());
  EXPECT_FALSE(Enabled(1541));
  StartEditing();
  ASSERT_EQ(view->GetCaretKind(), QelEditView::kFieldStream);
  for (int id : {1541, 1631, 1641, 1599, 1701, 1730, 2360}) EXPECT_TRUE(Enabled(id)) << id;
  // Cell and figure-text layout, blocks without a mark, undo without a record: off.
  for (int id : {1611, 1621, 1656, 1682, 1709, 1550, 1901, 1902, 1574, 1575, 1666, 1743})
    EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Ask(kWidowControl).GetCheck().has_value());
  // The snapshot the rules saw is the view's own.
  const EnableSnapshot s = view->MakeEnableSnapshot();
  EXPECT_EQ(s.caretKind, EnableSnapshot::kFieldText);
  EXPECT_EQ(s.currentPage, view->GetCurrentPage());
  EXPECT_FALSE(s.IsLocked());
  EXPECT_FALSE(s.block);
}

TEST_F(QelEditViewCommandsTest, TheOutsideCallersMaskDisablesWhatTheViewWouldAllow) {
  OpenView(SampleLetterRequest());
  StartEditing();
  CurrentRun().info.MenuControl.set(1542 - 1100);
  for (int id : {1542, 2360, 2361}) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : {1541, 1543, 2362}) EXPECT_TRUE(Enabled(id)) << id;
  // A wish of false never asks the mask; a true one is refused only where it is set.
  platform::TCommandEnabler off(1541), masked(1542), allowed(1543);
  EnableCommand(off, false);
  EnableCommand(masked, true);
  EnableCommand(allowed, true);
  EXPECT_FALSE(off.GetEnabled());
  EXPECT_FALSE(masked.GetEnabled());
  EXPECT_TRUE(allowed.GetEnabled());
}

TEST_F(QelEditViewCommandsTest, PasteFollowsTheFormatsOnTheClipboard) {
  // Never the user's clipboard: the store lives under the test's own runtime directory.
  const std::string runtime = temp / "run";
  ASSERT_TRUE(MakeDirectory(runtime.c_str()));
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  OpenView(SampleLetterRequest());
  StartEditing();
  EXPECT_FALSE(Enabled(1742)) << "an empty clipboard";
  PutOnClipboard("Text", "abc");
  EXPECT_TRUE(Enabled(1742));
  PutOnClipboard(BaseTextStream::kLineTextFormat, "words");
  EXPECT_FALSE(Enabled(1742)) << "a field takes no words of a figure's text";
  PutOnClipboard(BaseTextStream::kFrameTextFormat, "words");
  EXPECT_TRUE(Enabled(1742));
  view->EndTextEditing();
  EXPECT_FALSE(Enabled(1742)) << "text needs a caret";
  PutOnClipboard(DocData::kClipboardFormat, "content");
  EXPECT_TRUE(Enabled(1742)) << "page content needs none";
}

TEST_F(QelEditViewCommandsTest, AMenuItemAndAnAcceleratorReachTheirHandlers) {
  OpenInMenuFrame();
  StartEditing();
  platform::test::OpenMenuBarPopup(*menuFrame, 0);
  EXPECT_EQ(MenuState(kZoomTwice), 0u);
  EXPECT_EQ(MenuState(kEndEditing), 0u);
  EXPECT_EQ(MenuState(kWidowControl) & platform::MF_GRAYED, unsigned{platform::MF_GRAYED});

  int width, height;
  view->GetPageSize(width, height);
  ASSERT_GT(std::abs(VisibleHeight() - height / 2), height / 40) << "already showing half";
  ASSERT_TRUE(platform::test::ChooseMenuItem(*menuFrame, 0, 0));
  Settle();
  EXPECT_NEAR(VisibleHeight(), height / 2, height / 40) << "2083 shows half the page";
  EXPECT_FALSE(platform::test::ChooseMenuItem(*menuFrame, 0, 2)) << "1666 cannot be chosen";

  platform::test::PressKey(*view, 'E', platform::test::kCtrl);
  EXPECT_EQ(view->GetCaretStream(), nullptr) << "Ctrl+E ended editing";

  // A key whose command the mask forbids does nothing.
  StartEditing();
  CurrentRun().info.MenuControl.set(kEndEditing - 1100);
  platform::test::PressKey(*view, 'E', platform::test::kCtrl);
  EXPECT_NE(view->GetCaretStream(), nullptr);
  platform::test::OpenMenuBarPopup(*menuFrame, 0);
  EXPECT_EQ(MenuState(kEndEditing), unsigned{platform::MF_GRAYED});
  EXPECT_EQ(MenuState(kSave), 0xFFFFFFFFu) << "not in this menu";
}

}  // namespace
}  // namespace editor_test
