// The preview program from its start to its end: requests that end at once, a request that
// loads the document and closes (exit 0, nothing written), a document shown read-only with
// its pages drawn, papers that do not load with and without somebody to answer, a document
// opened twice, the recent files, the command line's empty frame and its tool bar, the print
// queue's idle turns and help.
#include <string>

#include "platform/Big5.h"
#include "platform/Clock.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/TStatusBar.h"
#include "preview/QelApp.h"
#include "preview/QelEditView.h"
#include "preview/QelMDIChild.h"
#include "preview/QelMDIClient.h"
#include "preview/tests/PreviewFixture.h"
#include "render/GDI.h"
#include "shell/RunContext.h"

namespace previewtest {
namespace {

std::string FileBytes(const std::string& path) { return ReadWholeFile(path); }

/// A drawing interface that counts the characters drawn.
class CountingGdi : public GDI {
 public:
  CountingGdi() : GDI(nullptr, 0, 0, 1.0f, 1.0f, -30000, -30000, 30000, 30000) {}
  void CharOut(int, int, int) override { ++characters; }
  int characters = 0;
};

using PreviewStartTest = PreviewFixture;

TEST_F(PreviewStartTest, RequestsThatEndAtOnce) {
  struct Case {
    std::vector<std::string> lines;
    int result;
    std::vector<std::string> boxes;
  } cases[] = {
      {{"EXECUTE=5"}, 1, {"未指明輸入檔名"}},
      // A format this program does not read opens nothing, and the request fails.
      {{"IN_FILE=" + std::string("x.txt"), "IN_FORMAT=3", "EXECUTE=5"}, 1, {}},
      // A form request without a file: an empty form, loaded and closed.
      {{"IN_FORMAT=110", "EXECUTE=5"}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    boxes.clear();
    EXPECT_EQ(c.result, Run({"/F", Request(c.lines)}));
    EXPECT_EQ(c.boxes, boxes);
  }
}

TEST_F(PreviewStartTest, ALoadAndCloseRequestEndsWithZeroAndWritesNothing) {
  const std::string request = Request({"IN_FILE=" + document, "EXECUTE=5", "QEL_NAME=abc"});
  const std::string before = FileBytes(document);
  const std::string requestBefore = FileBytes(request);
  EXPECT_EQ(0, Run({"/F", request}));
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : platform::Big5ToUtf8(boxes.front()));
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(before, FileBytes(document));
  EXPECT_EQ(requestBefore, FileBytes(request));
}

TEST_F(PreviewStartTest, AShownDocumentIsLockedDrawsItsPagesAndClosesWithZero) {
  const std::string before = FileBytes(document);
  const int result = Run({"/F", Request({"IN_FILE=" + document, "DATE_TYPE=2"})}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    qelview::QelMDIChild* child = qelview::QelApp::Current()->GetActiveChild();
    EXPECT_TRUE(view->IsLocked());
    EXPECT_EQ(2, view->GetDateType());
    // The caption names the file without the attachment mark.
    EXPECT_EQ(std::string::npos, child->GetWindowText().find("附件"));
    EXPECT_EQ(0u, child->GetWindowText().find("[公文]"));
    CountingGdi gdi;
    view->Draw(gdi);
    EXPECT_GT(gdi.characters, 0);
    // The user closes the window: the request ran as asked.
    child->CloseWindow();
  });
  EXPECT_EQ(0, result);
  EXPECT_EQ(before, FileBytes(document));
}

TEST_F(PreviewStartTest, AWrongCommandLineShowsTheFrameAlone) {
  const int result = Run({"/F"}, [] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(nullptr, app->GetActiveChild());
    EXPECT_FALSE(CurrentRun().OutsideCaller);
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
  EXPECT_EQ(std::vector<std::string>{"不正確之呼叫參數"}, boxes);
}

TEST_F(PreviewStartTest, AFileArgumentOfAnotherKindOpensNothingAndSaysNothing) {
  // An exchange file is not read here: its request fails at once.
  EXPECT_EQ(1, Run({dir / "a.ofm"}));
  // A file of an unknown kind leaves the frame alone, without a request.
  EXPECT_EQ(7, Run({dir / "a.txt"}, [] {
              EXPECT_FALSE(CurrentRun().OutsideCaller);
              platform::QuitMessageLoop(7);
            }));
  EXPECT_TRUE(boxes.empty());
}

// A document named on the command line or in a request, in a folder with a capital, a blank
// and a dot: named whole or without its ending (found as zvqel32 finds it) it is shown; one
// that is not there is refused by name, and no empty window stands in for it.
TEST_F(PreviewStartTest, ADocumentIsFoundWithoutItsEndingAndRefusedWhenMissing) {
  const std::string folder = dir / "Incoming 夾.d";
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string letter = folder + "/來文 三.qel";
  ASSERT_TRUE(CopyFileTo(document.c_str(), letter.c_str()));
  struct Case {
    bool request;         ///< named by IN_FILE of a request, else on the command line
    std::string named;    ///< as named
    std::string missing;  ///< the document refused; empty when it is shown
  };
  const Case cases[] = {
      {false, letter, ""},
      {false, folder + "/來文 三", ""},
      {true, folder + "/來文 三", ""},
      {false, folder + "/不在.qel", folder + "/不在.qel"},
      {false, folder + "/不在", folder + "/不在.qel"},
      {true, folder + "/不在", folder + "/不在.qel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.named) + (c.request ? " in a request" : ""));
    boxes.clear();
    std::string opened;
    const std::vector<std::string> arguments =
        c.request ? std::vector<std::string>{"/F", Request({"IN_FILE=" + c.named})}
                  : std::vector<std::string>{c.named};
    const int result = Run(arguments, [&] {
      qelview::QelApp* app = qelview::QelApp::Current();
      if (app != nullptr && app->GetActiveChild() != nullptr) {
        opened = ActiveView()->GetDocumentPath();
        app->GetActiveChild()->CloseWindow();
      }
      platform::QuitMessageLoop(7);
    });
    if (c.missing.empty()) {
      EXPECT_EQ(opened, letter);
      EXPECT_TRUE(boxes.empty()) << platform::Big5ToUtf8(boxes.front());
      continue;
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(opened, "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(c.missing), std::string::npos) << platform::Big5ToUtf8(boxes[0]);
  }
}

TEST_F(PreviewStartTest, APaperThatDoesNotLoadAsksOnlyWhenSomebodyCanAnswer) {
  ASSERT_TRUE(RemoveFile((system + "/letter.qrn").c_str(), true));
  // Load and close: nobody answers a paper dialog, so none opens; the request fails.
  EXPECT_EQ(1, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=5"})}));
  EXPECT_TRUE(dialogs.empty()) << dialogs.front();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(0u, boxes[0].find("無法載入原公文基本用紙"));
  // Shown: the paper dialog is offered; given up (OK to the question), the window goes.
  boxes.clear();
  EXPECT_EQ(1, Run({"/F", Request({"IN_FILE=" + document})}));
  EXPECT_FALSE(dialogs.empty());
}

TEST_F(PreviewStartTest, OpeningTwiceShowsOneWindowAndClosingNotesItInTheRecentFiles) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""))
        << (boxes.empty() ? "" : platform::Big5ToUtf8(boxes.front())) << dialogs.size();
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""));
    EXPECT_EQ(1u, app->GetClient()->GetMDIChildren().size());
    qelview::QelMDIChild* child = app->GetActiveChild();
    ASSERT_NE(child, nullptr);
    const std::string caption = child->GetWindowText();
    child->CloseWindow();
    platform::PumpMessages();
    EXPECT_EQ(caption, app->GetRecentFiles().Entry(0));
    // Without a request the program goes on with its frame.
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

TEST_F(PreviewStartTest, ASecondWindowOfTheSameTextFileIsRefused) {
  const std::string text = std::string(ZV_SOURCE_DIR) + "/data/samples/letter.txt";
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->OpenDocumentFile(1, text.c_str(), "", paperHeader.c_str()));
    EXPECT_FALSE(app->OpenDocumentFile(1, text.c_str(), "", paperHeader.c_str()));
    EXPECT_EQ(1u, app->GetClient()->GetMDIChildren().size());
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
  EXPECT_EQ(std::vector<std::string>{"目前已有同類形之交換檔在編輯中，\n請先關閉該編輯視窗"},
            boxes);
}

TEST_F(PreviewStartTest, TheToolBarHoldsTheViewersButtons) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    const platform::TDockableControlBar* bar = nullptr;
    for (platform::TWindow* child : app->GetMainWindow()->GetChildren())
      if (auto* found = dynamic_cast<platform::TDockableControlBar*>(child)) bar = found;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((std::vector<int>{1110, 1131, 0, 1580, 1581, 1582, 0, 2090, 2086}),
              bar->GetGadgetCommands());
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

TEST_F(PreviewStartTest, IdleTurnsShowThePrintQueueWhileNoWindowIsActive) {
  // The client's tick also steers the idle turns, by how long the user has been quiet; the
  // clock stands still so that no tick comes between a window's hand-over and the check.
  platform::SetTestClock(platform::DateTime{2026, 12, 17, 9, 0, 0, 0, 0});
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    platform::TDecoratedMDIFrame& frame = *app->GetMainWindow();
    platform::TStatusBar& bar = *frame.GetStatusBar();
    // Without a window the idle turns step the queue: the empty queue is shown.
    EXPECT_TRUE(app->IsIdleWorkEnabled());
    EXPECT_FALSE(frame.IdleAction(0));
    EXPECT_EQ("0 (0%)", bar.GetGadgetText(2));
    // An active window keeps them for itself; its close hands them back.
    ASSERT_TRUE(app->OpenDocumentFile(0, document.c_str(), "", ""));
    EXPECT_FALSE(app->IsIdleWorkEnabled());
    app->GetActiveChild()->CloseWindow();
    platform::PumpMessages();
    EXPECT_TRUE(app->IsIdleWorkEnabled());
    platform::QuitMessageLoop(7);
  });
  platform::ResetTestClock();
  EXPECT_EQ(7, result);
}

TEST_F(PreviewStartTest, HelpNeedsTheSystemDirectoryAndItsPage) {
  const int result = Run({}, [&] {
    qelview::QelApp* app = qelview::QelApp::Current();
    ASSERT_NE(app, nullptr);
    platform::TDecoratedMDIFrame& frame = *app->GetMainWindow();
    const std::string system = CurrentRun().info.SystemPath;
    CurrentRun().info.SystemPath.clear();
    EXPECT_TRUE(frame.RouteMenuCommand(2201));
    CurrentRun().info.SystemPath = system;
    // Neither qelview.hlp nor the page beside it; help on help looks for the same page.
    EXPECT_TRUE(frame.RouteMenuCommand(2210));
    EXPECT_FALSE(app->WasHelpUsed());
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
  EXPECT_EQ((std::vector<std::string>{"找不到系統目錄", "找不到指定的說明檔"}), boxes);
}

}  // namespace
}  // namespace previewtest
