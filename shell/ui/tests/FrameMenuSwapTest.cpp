// A document opened by a command the user started from the frame gives the frame the
// document menu while the command, and the menu bar it came from, still run: from the file
// manager's loop, from a recent-file entry and from a tool-bar button. The old bar must
// outlive them all (the sanitizer build sees any use of it after its end). A form window
// gives the frame the form menu, whose items the form view greys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/InputAidSettings.h"
#include "platform/ui/MenuResourceTable.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TMenu.h"
#include "shell/ui/QELManager.h"
#include "shell/ui/QelControlBars.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/FrameCommands.h"
#include "shell/ui/tests/UserActions.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace apptest {
namespace {

constexpr unsigned kDocumentManager = 1137;
constexpr unsigned kSave = 1112;  // in the document menu only
constexpr int kFileBar = 0;
constexpr int kPickList = 32514;

class FrameMenuSwapTest : public AppFixture {
 protected:
  std::size_t Children() const { return app->GetClient()->GetMDIChildren().size(); }
  bool ShowsDocumentMenu() const {
    return app->GetMainWindow()->GetMenu()->GetMenuState(kSave) != 0xFFFFFFFFu;
  }
  static std::vector<std::string> BarTexts(const platform::TMenu& bar) {
    std::vector<std::string> texts;
    for (int i = 0; i < bar.GetMenuItemCount(); ++i) texts.push_back(bar.GetMenuString(i));
    return texts;
  }
  static std::vector<std::string> BarTextsOf(int menu) {
    return BarTexts(*platform::MenuResourceTable::Find(menu)->MakeMenu());
  }
  std::vector<std::string> ShownBarTexts() const {
    return BarTexts(*app->GetMainWindow()->GetMenu());
  }
};

TEST_F(FrameMenuSwapTest, ADocumentOpenedUnderACommandOfTheOldMenuLeavesItUntilTheCommandEnds) {
  StartApp(0);
  platform::TDecoratedMDIFrame& frame = *app->GetMainWindow();
  // The letter closed once is the first recent file.
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  ASSERT_EQ(1u, Children());
  app->GetActiveChild()->CloseWindow();
  platform::PumpMessages();
  ASSERT_EQ(0u, Children());

  const struct {
    const char* name;
    std::function<bool()> start;
  } cases[] = {
      {"the document manager's 編輯, then 結束",
       [&] {
         const MenuBarWatch oldBar(frame);
         steps.push_back([this, &oldBar](platform::TDialog& dialog) {
           ASSERT_EQ(QELManager::IDD_MANAGER, dialog.GetResourceId());
           dynamic_cast<platform::TListBox&>(*dialog.GetDlgItem(QELManager::IDC_LIST))
               .SetSel(0, true);
           dialogtest::Click(dialog, QELManager::IDC_EDIT);
           EXPECT_EQ(1u, Children()) << "opened while the manager runs";
           // The manager's loop turns before the clerk clicks 結束: the bar whose item
           // started the manager is still below it.
           ServeDeferredDeletions();
           EXPECT_TRUE(oldBar.Exists());
           dialogtest::Click(dialog, QELManager::IDC_CLOSE);
         });
         return ClickMenuItem(frame, kDocumentManager);
       }},
      {"a recent file", [&] { return ClickMenuItem(frame, kFirstRecentFile); }},
      {"the open button of the file bar",
       [&] {
         steps.push_back([](platform::TDialog& dialog) {
           ASSERT_EQ(kPickList, dialog.GetResourceId());
           dialogtest::Click(dialog, platform::IDOK);
         });
         SetOpenSaveFlag(true);  // the desktop's file dialog, as the start sets it
         files.push_back(sample);
         platform::TDockableControlBar* bar = app->GetControlBars()->Bar(kFileBar);
         return bar != nullptr && ClickBarButton(*bar, static_cast<int>(kFileOpen));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.start());
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(1u, Children());
    EXPECT_TRUE(ShowsDocumentMenu());
    // Back in the loop: the old bar goes. The new one works, and closing the window from it
    // swaps the menu again under its own item.
    platform::PumpMessages();
    ASSERT_TRUE(ClickMenuItem(frame, kCloseWindow));
    platform::PumpMessages();
    EXPECT_EQ(0u, Children());
    EXPECT_FALSE(ShowsDocumentMenu());
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(FrameMenuSwapTest, AFormWindowShowsTheFormMenuWhoseItemsTheFormViewGreys) {
  StartApp(0);
  const std::vector<std::string> documentBar = BarTextsOf(20110);
  const std::vector<std::string> formBar = BarTextsOf(20120);
  ASSERT_NE(documentBar, formBar);
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  EXPECT_EQ(documentBar, ShownBarTexts());
  const std::string form = system + "/letter.qrn";
  app->OpenTableWindow(100, form.c_str(), "公函", 100, form.c_str());
  ASSERT_EQ(2u, Children());
  EXPECT_EQ(formBar, ShownBarTexts());

  // Clicked as the user clicks them: the view's rules decide, and a command whose rule
  // never holds in a form stays grey; the frame's own commands stay open.
  platform::TDecoratedMDIFrame& frame = *app->GetMainWindow();
  const struct {
    unsigned command;
    bool enabled;
  } items[] = {
      {2090, true},   // the whole page, always open
      {1112, false},  // saving an unchanged form
      {1201, true},   // the table tool
      {1302, true},   // the line tool
      {1916, true},   // copying a cell's contents
      {1574, false},  // never open in a form
      {1599, false},  // ending text editing with no text edited
      {24361, true},  // the frame's window arrangement
  };
  for (const auto& item : items) {
    EXPECT_EQ(item.enabled, ClickMenuItem(frame, item.command)) << item.command;
    platform::PumpMessages();
  }
  EXPECT_EQ(formBar, ShownBarTexts());

  // The document brought back shows its menu; the form brought back, the form's.
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  EXPECT_EQ(documentBar, ShownBarTexts());
  app->OpenTableWindow(100, form.c_str(), "公函", 100, form.c_str());
  EXPECT_EQ(formBar, ShownBarTexts());
  EXPECT_EQ(2u, Children());
}

// A window asking for the kind of menu the frame shows keeps the bar as it is: a second
// document's activation and the first one brought back build no new menu; the form's window
// and a document after it do.
TEST_F(FrameMenuSwapTest, AWindowAskingForTheMenuShownKeepsIt) {
  StartApp(0);
  platform::TDecoratedMDIFrame& frame = *app->GetMainWindow();
  const std::string second = documents + "/second.qel";
  ASSERT_TRUE(CopyFileTo(sample.c_str(), second.c_str()));
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  ASSERT_TRUE(ShowsDocumentMenu());
  const platform::TMenu* documentMenu = frame.GetMenu();
  app->OpenDocumentWindow(0, second.c_str(), "second", 0, second.c_str());
  ASSERT_EQ(2u, Children());
  EXPECT_EQ(documentMenu, frame.GetMenu());
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  EXPECT_EQ(2u, Children()) << "brought to the top, not opened again";
  EXPECT_EQ(documentMenu, frame.GetMenu());

  const std::string form = system + "/letter.qrn";
  app->OpenTableWindow(100, form.c_str(), "公函", 100, form.c_str());
  EXPECT_EQ(BarTextsOf(20120), ShownBarTexts());
  app->OpenDocumentWindow(0, second.c_str(), "second", 0, second.c_str());
  EXPECT_EQ(BarTextsOf(20110), ShownBarTexts());
  platform::PumpMessages();
}

}  // namespace
}  // namespace apptest
