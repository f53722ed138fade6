// The frame's commands reach their handlers: after the sign-in with no document window the
// file menu's commands and Ctrl+N run wherever the focus is, and every command an enabler
// can switch on finds a handler on its route, in the frame alone and in a document view.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/ui/DirectorySelector.h"
#include "base/ui/PickFromList.h"
#include "editor/CommandEnablers.h"
#include "editor/EnableSnapshot.h"
#include "input/ui/DictionManager.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/TMenu.h"
#include "shell/ControlBarTable.h"
#include "shell/RunContext.h"
#include "shell/ui/ManageBackupFile.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/QELManager.h"
#include "shell/ui/QRNManager.h"
#include "shell/ui/QelControlBars.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/TComboBoxAsGadget.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/FrameCommands.h"
#include "shell/ui/tests/UserActions.h"

namespace apptest {
namespace {

class FrameCommandsTest : public AppFixture {
 protected:
  platform::TDecoratedMDIFrame& Frame() const { return *QelApp::Current()->GetMainWindow(); }

  /// The commands of the frame's menu and of its tool bars' buttons.
  std::set<unsigned> ShownCommands() const {
    std::set<unsigned> commands = MenuItemCommands(*Frame().GetMenu());
    for (int bar = 0; bar < kControlBars; ++bar) {
      if (const platform::TDockableControlBar* made = app->GetControlBars()->Bar(bar)) {
        for (int id : made->GetGadgetCommands())
          if (id > 0) commands.insert(static_cast<unsigned>(id));
      }
    }
    return commands;
  }

  bool EnabledOnRoute(unsigned command) const {
    platform::TCommandEnabler enabler(command);
    Frame().RouteMenuCommandEnable(enabler);
    return enabler.GetEnabled();
  }
  bool HandledOnRoute(unsigned command) const {
    for (platform::TWindow* window : Frame().GetCommandRoute())
      if (window->Responses.FindCommand(command)) return true;
    return false;
  }
};

// The view's rules tried over states that between them make every condition hold: each
// caret kind, an order or a proposal in the personnel records, editing or handed over.
std::set<int> CommandsTheViewsRulesCanEnable() {
  std::set<int> commands;
  for (int caretKind : {EnableSnapshot::kNoText, EnableSnapshot::kFieldText,
                        EnableSnapshot::kCellText, EnableSnapshot::kLineText}) {
    for (bool order : {false, true}) {
      for (int openMode : {0, 8}) {
        EnableSnapshot s;
        s.openMode = openMode;
        s.outsideCaller = openMode != 0;
        s.caretKind = caretKind;
        s.block = s.searchText = true;
        s.pageTables = s.pageFigures = s.pageObjects = s.documentContent = true;
        s.currentPage = 2;
        s.clipboardPageContent = s.clipboardText = s.clipboardFrameText = true;
        s.clipboardLineText = s.canUndo = s.canRedo = s.saveNeeded = true;
        s.printerExists = s.addressBook = s.electronicExchange = s.oleReady = true;
        s.signatureText = s.sealImage = s.dictionaryOpen = s.privateDocument = true;
        s.documentKind = 1;
        s.commendations = s.appointments = true;
        s.commendationOrder = s.appointmentOrder = order;
        for (int id : command_enablers::Commands())
          if (command_enablers::Decide(id, s).enabled) commands.insert(id);
      }
    }
  }
  return commands;
}

TEST_F(FrameCommandsTest, EveryCommandAnEnablerCanEnableHasAHandlerOnItsRoute) {
  // Commands the walk leaves out, each with its reason; none at present.
  const std::map<unsigned, const char*> leftOut = {};
  StartApp(1);
  for (const auto& [command, reason] : leftOut)
    EXPECT_FALSE(HandledOnRoute(command)) << command << " has its handler now: " << reason;

  // The frame without a document, for each kind of user.
  for (int rights : {0, 1, 2, 3}) {
    CurrentRun().UserRights = rights;
    for (unsigned id : ShownCommands()) {
      if (leftOut.contains(id) || !EnabledOnRoute(id)) continue;
      EXPECT_TRUE(HandledOnRoute(id)) << id << " enabled without a document, rights " << rights;
    }
  }
  // A document view: whatever its rules can enable, and what the frame's enablers enable
  // beside it.
  CurrentRun().UserRights = 0;
  app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
  ASSERT_NE(nullptr, app->GetActiveChild());
  const std::set<int> viewCommands = CommandsTheViewsRulesCanEnable();
  EXPECT_GT(viewCommands.size(), 200u);
  for (int id : viewCommands) {
    const auto command = static_cast<unsigned>(id);
    if (leftOut.contains(command)) continue;
    EXPECT_TRUE(HandledOnRoute(command)) << id << " in a view";
  }
  for (unsigned id : ShownCommands()) {
    if (leftOut.contains(id) || !EnabledOnRoute(id)) continue;
    EXPECT_TRUE(HandledOnRoute(id)) << id << " enabled with a document";
  }
}

// Signed in, no document window: wherever the start, the frame or a tool bar's box leaves the
// focus, each command of the file menu is enabled and runs (its dialog opens, or its box
// shows), and Ctrl+N offers the kinds of a new document.
TEST_F(FrameCommandsTest, SignedInWithoutAWindowTheFileMenusCommandsRun) {
  SignInSteps("pw");
  const struct {
    unsigned command;
    int dialog;       ///< the dialog it opens (cancelled), or 0
    const char* box;  ///< the box it shows instead
  } commands[] = {
      {1101, IDD_PICK_LIST, nullptr},
      {1110, IDD_PICK_LIST, nullptr},
      {1137, QELManager::IDD_MANAGER, nullptr},
      {1138, QRNManager::IDD_MANAGER, nullptr},
      {1143, QELManager::IDD_MANAGER, nullptr},
      {1139, ManageBackupFile::IDD_BACKUPS, nullptr},
      // The signed-in user's default dictionary has no file here.
      {1140, DictionManager::IDD_DICTION_MANAGER, "無法載入內定詞庫檔"},
      {1142, DirectorySelector::IDD_DIRECTORY_SELECTOR, nullptr},
      {1149, 0, "找不到公文樣版更新程式(qrnupd.exe)"},
  };
  std::vector<int> opened;
  const auto record = [&opened](platform::TDialog& dialog) {
    opened.push_back(dialog.GetResourceId());
  };
  const std::pair<const char*, std::function<platform::TWindow*()>> focuses[] = {
      {"as the start leaves it", [] { return nullptr; }},
      {"on the frame", [this]() -> platform::TWindow* { return &Frame(); }},
      {"on the tool bar's font box",
       []() -> platform::TWindow* {
         return QelApp::Current()->GetControlBars()->Box(QelControlBars::kChineseFontBox);
       }},
  };

  IdleScript script;
  ASSERT_TRUE(script.Create());
  for (const auto& focus : focuses) {
    script.steps.push_back([&, where = focus.first, place = &focus.second] {
      SCOPED_TRACE(where);
      platform::TWindow* focused = (*place)();
      if (focused != nullptr) {
        // The focus is taken once the desktop's activation of the frame has come.
        focused->SetFocus();
        platform::PumpMessages();
        focused->SetFocus();
        ASSERT_EQ(platform::TWindow::GetFocus(), focused);
      }
      for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        opened.clear();
        boxes.clear();
        if (c.dialog != 0) steps.push_back(record);
        EXPECT_TRUE(ClickMenuItem(Frame(), c.command)) << "disabled";
        EXPECT_EQ(opened, c.dialog != 0 ? std::vector<int>{c.dialog} : std::vector<int>{});
        EXPECT_EQ(boxes,
                  c.box != nullptr ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        steps.clear();
      }
      opened.clear();
      steps.push_back(record);
      PressCtrlLetter(focused != nullptr ? *focused : Frame(), 'N');
      EXPECT_EQ(opened, std::vector<int>{IDD_PICK_LIST}) << "Ctrl+N";
      steps.clear();
      EXPECT_TRUE(QelApp::Current()->GetClient()->GetMDIChildren().empty());
    });
  }
  script.steps.push_back([this] { EXPECT_TRUE(ClickMenuItem(Frame(), kExit)); });
  EXPECT_EQ(0, OwlMain(1, std::vector<const char*>{ZV_BIN_DIR "/zvqel32"}.data()));
  EXPECT_TRUE(script.steps.empty());
  script.Destroy();
}

}  // namespace
}  // namespace apptest
