// The document program from start to end, in-process through OwlMain with no arguments: the
// clerk signs in through the user picker and the password, opens the sample letter with File
// Open, types Chinese text through the input method, saves, prints to the file printer, whose
// file is chosen in the desktop's save dialog, closes the window and leaves the program,
// which withdraws the document published for the send programs; the saved document and the
// printed file hold the text. Pictures after the sign-in (the whole frame, within a
// tolerance, one per window platform) and after typing (the view's store, exactly) are
// compared with goldens; ZV_UPDATE_GOLDEN=1 writes them afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ui/PickFromList.h"
#include "content/RegistryFile.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dispatch/PublishedDocument.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "editor/ui/QelEditView.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "render/PrintJobManager.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/FrameCommands.h"
#include "shell/ui/tests/SliceSupport.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/OnlinePresence.h"

namespace apptest {
namespace {

constexpr unsigned kFileSave = 1112;
constexpr unsigned kPrint = 1131;
// The idle rounds the print queue may take.
constexpr int kMostRounds = 2000;
// The text typed, in UTF-8 as the input method commits it, and as the document keeps it.
constexpr char kTypedUtf8[] = "\xE5\x85\xAC\xE6\x96\x87\xE6\xB8\xAC\xE8\xA9\xA6";
constexpr char kTyped[] = "公文測試";
constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 960;

class Zvqel32Slice : public AppFixture {};

TEST_F(Zvqel32Slice, SignInEditSavePrint) {
  // The picker shows the clerk of the settings; the password dialog takes "pw".
  SignInSteps("pw");
  // File Open: the kind list's first entry, the document, then the file.
  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ(IDD_PICK_LIST, dialog.GetResourceId());
    dialogtest::Click(dialog, platform::IDOK);
  });
  files.push_back(sample);
  // Print: the run's print options as they stand, the pages to the file printer.
  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ(QELPrintOptionSelector::IDD_PRINT_OPTIONS, dialog.GetResourceId());
    dialogtest::Click(dialog, platform::IDOK);
  });
  // The file printer's file, in the desktop's save dialog.
  const std::string printed = dir / "printed.pdf";
  files.push_back(printed);

  IdleScript script;
  ASSERT_TRUE(script.Create());
  QelEditView* view = nullptr;
  auto frame = [] { return QelApp::Current()->GetMainWindow(); };
  // The print queue is worked off in idle time once no window is active.
  int rounds = 0;
  std::function<void()> waitForPrinting = [&] {
    if (PrintQueue().Count() > 0 && ++rounds < kMostRounds)
      script.steps.push_front(waitForPrinting);
  };
  script.steps = {
      [&] {
        // The same size on every window platform, so the view's picture is one.
        frame()->Show(platform::SW_RESTORE);
        frame()->MoveWindow(0, 0, kFrameWidth, kFrameHeight);
      },
      [&] { ExpectGoldenFrame(*frame(), "zvqel32-signed-in-" + WindowPlatform() + ".png"); },
      [&] { EXPECT_TRUE(frame()->RouteMenuCommand(kFileOpen)); },
      [&] {
        QelMDIChild* child = QelApp::Current()->GetActiveChild();
        ASSERT_NE(nullptr, child);
        view = dynamic_cast<QelEditView*>(&child->GetView());
        ASSERT_NE(nullptr, view);
        // The caret at the start of the subject, then the input method's text.
        LinkTextStream* subject = view->GetDocument().FindField("主旨");
        ASSERT_NE(nullptr, subject);
        view->SetCaretStream(subject, QelEditView::kFieldStream);
        view->SetCaretIndex(0);
        view->StartTextEditing();
        CommitUtf8Text(*view, kTypedUtf8);
      },
      [&] { ExpectGoldenViewStore(*view, "zvqel32-typed.png"); },
      [&] { EXPECT_TRUE(frame()->RouteMenuCommand(kFileSave)); },
      [&] { EXPECT_TRUE(frame()->RouteMenuCommand(kPrint)); },
      [&] { EXPECT_TRUE(frame()->RouteMenuCommand(kCloseWindow)); },
      waitForPrinting,
      [&] {
        // The document handed to the send programs during the day.
        PublishDocumentName(sample);
        EXPECT_TRUE(frame()->RouteMenuCommand(kExit));
      },
  };
  EXPECT_EQ(0, OwlMain(1, std::vector<const char*>{ZV_BIN_DIR "/zvqel32"}.data()));
  EXPECT_TRUE(script.steps.empty());
  script.Destroy();
  EXPECT_EQ(nullptr, QelApp::Current());

  // The closing steps: the window offered again, the clerk no longer online.
  char kept[PathSize] = {};
  ASSERT_TRUE(GetSetting("ZVQEL", "KeepFile0", kept, PathSize));
  EXPECT_EQ("[公文]" + sample, std::string(kept));
  std::string published;
  EXPECT_FALSE(RegistryQueryValue(kClassesRoot, ".qeldataname", nullptr, published)) << published;
  std::int32_t online = -1;
  ASSERT_TRUE(ReadOnlineUsers(system.c_str(), online, nullptr));
  EXPECT_EQ(0, online);
  // The saved document read back as the batch path reads it holds the typed text.
  const std::string text = dir / "reloaded.txt";
  Convert(sample, 0, text, 1);
  EXPECT_NE(std::string::npos, ReadWholeFile(text).find(kTyped)) << ReadWholeFile(text);
  // A reader written in Python from the published layout alone parses the saved file.
  if (platform::test::OnPath("python3")) {
    const std::string parsed = dir / "parsed.txt";
    EXPECT_EQ(0, platform::test::RunTool({"python3",
                                          ZV_SOURCE_DIR "/docfile/tests/data/document_reader.py",
                                          sample, parsed}));
    EXPECT_NE(std::string::npos, ReadWholeFile(parsed).find("version=1105"));
  }
  EXPECT_TRUE(files.empty());
  EXPECT_NE(std::string::npos, PrintedText(printed).find(kTypedUtf8)) << PrintedText(printed);
  EXPECT_EQ(0, PrintQueue().Count()) << rounds;
}

}  // namespace
}  // namespace apptest
