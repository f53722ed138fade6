// Paths as the file system spells them, through the File menu's windows: a Word document in a
// folder whose name holds a capital, a blank and a dot reaches the converter, the window's
// caption and the recent files as written; of two folders that differ only in case, 開啟舊檔
// and 另存新檔 reach the one chosen, never its twin; and the system's own save dialog proposes
// the document file beside the exchange file it was opened from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/FileSelector.h"
#include "platform/Big5.h"
#include "platform/ui/MessageLoop.h"
#include "shell/tests/WordConverterStandIn.h"
#include "shell/ui/tests/FileMenuFixture.h"
#include "shell/ui/tests/UserActions.h"
#include "testsupport/PosixSupport.h"

namespace apptest {
namespace {

constexpr int kDocumentRow = 0;  ///< 公文文案卷 in 文件種類
constexpr unsigned kFileSaveAs = 1113;

class SpelledPathsTest : public FileMenuFixture {
 protected:
  void SetUp() override {
    FileMenuFixture::SetUp();
    ASSERT_TRUE(MakeDirectory(incoming.c_str()));
  }
  /// The arguments the converter stand-in was last started with, after the count.
  std::vector<std::string> ConverterArguments() const {
    std::vector<std::string> lines;
    std::string text = ReadWholeFile(system + "/args.log");
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 1;
    }
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
  /// A document file on the sample paper whose 主旨 is `subject`.
  void MakeDocument(const std::string& path, const std::string& subject) {
    const std::string text = dir / "subject.txt";
    ASSERT_TRUE(WriteWholeFile(text, "＠主旨\r\n" + subject + "\r\n"));
    Convert(text, 1, path, 0);
  }
  /// 開啟舊檔 → 公文文案卷 through the desktop's dialog, which hands back `path`.
  void OpenDocument(const std::string& path) {
    steps.push_back([](platform::TDialog& dialog) {
      auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
      ASSERT_NE(nullptr, list);
      list->SetSelIndex(kDocumentRow);
      dialogtest::Click(dialog, platform::IDOK);
    });
    files.push_back(path);
    EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(kFileOpen));
  }
  void CloseActive() {
    ASSERT_NE(nullptr, app->GetActiveChild());
    app->GetActiveChild()->CloseLater();
    platform::PumpMessages();
  }

  const std::string incoming = dir / "Incoming 夾.d";
};

// 開檔 → Microsoft Word on 來文 三.doc in "Incoming 夾.d": the converter is started on the path
// as it is on disk, the window's caption shows it, and its recent entry, stored as the window
// closes unsaved, opens it again through the converter on that same path.
TEST_F(SpelledPathsTest, AWordDocumentReachesTheConverterCaptionAndRecentFilesAsWritten) {
  InstallWordConverter(system, "＠主旨\r\n請查照。\r\n");
  const std::string document = incoming + "/來文 三.doc";
  ASSERT_TRUE(WriteWholeFile(document, "word document"));
  const std::string spelled = platform::Big5ToUtf8(document);
  StartApp(0);
  OpenFromFileMenu(kWordRow, document);
  ASSERT_NE(nullptr, ActiveView()) << (boxes.empty() ? "" : boxes.front());
  EXPECT_EQ(ConverterArguments().at(0), spelled);
  EXPECT_NE(app->GetActiveChild()->GetWindowText().find(incoming), std::string::npos)
      << app->GetActiveChild()->GetWindowText();
  CloseActive();
  EXPECT_NE(app->GetRecentFiles().Entry(0).find(incoming), std::string::npos)
      << app->GetRecentFiles().Entry(0);

  ASSERT_TRUE(RemoveFile((system + "/args.log").c_str(), true));
  boxes.clear();  // the question about saving, as the window closed
  ChoosePaper();
  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(kFirstRecentFile));
  ASSERT_NE(nullptr, ActiveView()) << (boxes.empty() ? "" : boxes.front());
  EXPECT_EQ(ConverterArguments().at(0), spelled);
  EXPECT_EQ(FieldText(ActiveView()->GetDocument(), "主旨").substr(0, 8), "請查照。");
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Two folders that differ only in case, "Case 1.d" holding documents on 甲文 and "case 1.d"
// on 乙文. Each row opens a document of one of them, then saves it as a file of "Case 1.d"
// (over a file there, or under a new name typed without its ending) through either dialog:
// the window holds the document opened, the file chosen gets it, and its twin keeps its
// bytes. The desktop's dialog asked about the file it names; the system's own asks after it,
// also when the twin of the name is the window's own file.
TEST_F(SpelledPathsTest, OfTwoFoldersDifferingInCaseTheOneChosenIsOpenedAndWritten) {
  const std::string upper = dir / "Case 1.d";
  const std::string lower = dir / "case 1.d";
  struct Case {
    const char* what;
    bool desktop;
    const char* opened;  ///< below the test's folder
    const char* typed;   ///< the name chosen in "Case 1.d", as typed
    const char* saved;   ///< the file it makes there
    int questions;
  };
  const Case cases[] = {
      {"over a file, desktop dialog", true, "Case 1.d/丙.qel", "乙.qel", "乙.qel", 0},
      {"a new name, desktop dialog", true, "Case 1.d/丙.qel", "新", "新.qel", 0},
      {"over the twin of its own file, own dialog", false, "case 1.d/丙.qel", "丙.qel", "丙.qel",
       1},
  };
  StartApp(0);
  ASSERT_TRUE(SetSetting("SelectFile", "UseInternalName", "0"));  // the own dialog: file names
  const auto makeTwins = [&] {
    for (const std::string& folder : {upper, lower}) {
      if (!platform::test::NativeExists(folder)) {
        ASSERT_TRUE(platform::test::MakeNativeDirectory(folder));
      }
      const char* subject = folder == upper ? "甲文" : "乙文";
      MakeDocument(folder + "/丙.qel", subject);
      MakeDocument(folder + "/乙.qel", subject);
      static_cast<void>(RemoveFile((folder + "/新.qel").c_str(), true));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeTwins();
    const std::string opened = dir / c.opened;
    const std::string subject = opened.find(upper) == 0 ? "甲文" : "乙文";
    const std::string target = upper + "/" + c.saved;
    const std::string twin = lower + "/" + c.saved;
    const std::string twinBefore = ReadWholeFile(twin);
    boxes.clear();

    OpenDocument(opened);
    ASSERT_NE(nullptr, ActiveView()) << (boxes.empty() ? "" : boxes.front());
    EXPECT_EQ(ActiveView()->GetDocumentPath(), opened);
    EXPECT_EQ(FieldText(ActiveView()->GetDocument(), "主旨").substr(0, 4), subject);

    ASSERT_TRUE(SetSetting("ZVOpenSave", "OpenSaveFlag", c.desktop ? "1" : "0"));
    const std::string typed = upper + "/" + c.typed;
    if (c.desktop) {
      files.push_back(typed);
    } else {
      steps.push_back([typed](platform::TDialog& dialog) {
        dialog.SetDlgItemText(FileSelector::IDC_NAME, typed.c_str());
        dialogtest::Click(dialog, platform::IDOK);
      });
    }
    EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(kFileSaveAs));
    EXPECT_EQ(static_cast<int>(boxes.size()), c.questions);
    if (!boxes.empty()) {
      EXPECT_NE(boxes.front().find(c.saved), std::string::npos) << boxes.front();
    }
    EXPECT_EQ(Field(target, "主旨").substr(0, 4), subject);
    EXPECT_EQ(ReadWholeFile(twin), twinBefore);
    EXPECT_EQ(ActiveView()->GetDocumentPath(), target);
    CloseActive();
    ASSERT_TRUE(SetSetting("ZVOpenSave", "OpenSaveFlag", "1"));
  }
  // With one of two twins open, 開啟舊檔 of the other opens it in a window of its own.
  makeTwins();
  OpenDocument(upper + "/丙.qel");
  OpenDocument(lower + "/丙.qel");
  ASSERT_NE(nullptr, ActiveView());
  EXPECT_EQ(ActiveView()->GetDocumentPath(), lower + "/丙.qel");
  EXPECT_EQ(app->GetClient()->GetMDIChildren().size(), 2u);
}

// With the system's own dialog, Save on a tagged text opened from "Incoming 夾.d", beside which
// a document file of its name is another's, goes to Save As: the dialog opens in that folder
// with that name, and its OK writes the letter there after the question, not into the clerk's
// document folder.
TEST_F(SpelledPathsTest, TheOwnSaveDialogProposesTheDocumentFileBesideTheExchangeFile) {
  const std::string opened = incoming + "/文字 四.txt";
  const std::string beside = incoming + "/文字 四.qel";
  ASSERT_TRUE(WriteWholeFile(opened, "＠主旨\r\n請查照。\r\n"));
  ASSERT_TRUE(WriteWholeFile(beside, "another letter"));
  StartApp(0);
  OpenFromFileMenu(kTextRow, opened);
  QelEditView* view = ActiveView();
  ASSERT_NE(nullptr, view);
  ASSERT_TRUE(SetSetting("ZVOpenSave", "OpenSaveFlag", "0"));
  ASSERT_TRUE(SetSetting("SelectFile", "UseInternalName", "0"));  // the dialog shows file names
  std::string shownDirectory, shownName;
  steps.push_back([&](platform::TDialog& dialog) {
    shownDirectory = dynamic_cast<FileSelector&>(dialog).GetCurrentDirectory();
    shownName = dialog.GetDlgItemText(FileSelector::IDC_NAME);
    dialogtest::Click(dialog, platform::IDOK);
  });
  PressCtrlLetter(*view, 'S');
  EXPECT_EQ(shownDirectory, incoming);
  EXPECT_EQ(shownName, "文字 四.qel");
  ASSERT_EQ(boxes.size(), 1u);  // the question about the file there, answered OK
  EXPECT_NE(boxes.front().find("文字 四.qel"), std::string::npos) << boxes.front();
  EXPECT_EQ(Field(beside, "主旨").substr(0, 8), "請查照。");
  EXPECT_FALSE(FileExists((documents + "/文字 四.qel").c_str()));
  EXPECT_EQ(view->GetDocumentPath(), beside);
}

}  // namespace
}  // namespace apptest
