// The document view's caption, menu texts and activation: the caption names the document as
// written and numbers documents without a path, activation brings the frame's menu and the
// insert pane up, and a paper edited on disk is reloaded with the fields laid out anew.
#include <gtest/gtest.h>

#include <string>

#include "docfile/LinkTextStream.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNFileData.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "text/BaseWord.h"

namespace editor_test {
namespace {

using QelEditViewTitleTest = EditViewTest;

TEST_F(QelEditViewTitleTest, CaptionNamesTheDocumentAsWrittenAndNumbersTheUnsaved) {
  OpenView(SampleLetterRequest());
  ASSERT_GT(view->GetDocument().GetAttachments().GetCount(), 0) << "the letter's schedule";
  ProgramNewDocumentCounter() = NewDocumentCounter();
  for (const char* number : {"0", "1"}) {
    view->SetTitle("");
    const std::string caption = B5("[公文]新文卷:") + number + B5("[內含附件]");
    EXPECT_EQ(view->GetWindowText(), caption);
    EXPECT_EQ(host.captions.back(), caption) << "the MDI child shows it too";
    EXPECT_EQ(view->GetTitleText(), B5("新文卷:") + number);
  }
}

TEST_F(QelEditViewTitleTest, FirstTwoNewDocumentsOfTheRunAreNumberedZeroAndOne) {
  EditViewRequest request = SampleLetterRequest();
  request.openFileType = 0;
  request.sourcePath.clear();
  for (const char* number : {"0", "1"}) {
    OpenView(request);
    EXPECT_EQ(view->GetTitleText(), B5("新文卷:") + number);
    EXPECT_EQ(host.captions.back(), B5("[公文]新文卷:") + number + B5("[不含附件]"));
    delete view;  // the next document opens a view of its own
    view = nullptr;
  }
}

TEST_F(QelEditViewTitleTest, CaptionKeepsThePathsCase) {
  EditViewRequest request = SampleLetterRequest();
  request.documentPath = documentDirectory() + "/Letters/Report.QEL";
  OpenView(request);
  view->SetTitle("");
  EXPECT_EQ(view->GetWindowText(),
            B5("[公文]") + documentDirectory() + "/Letters/Report.QEL" + B5("[內含附件]"));
  EXPECT_EQ(view->GetTitleText(), "Report.QEL");
  view->SetTitle(B5("新名稱").c_str());
  EXPECT_EQ(view->GetTitleText(), B5("新名稱"));
  EXPECT_STREQ(view->GetDocument().GetName(), B5("新名稱").c_str()) << "the internal name";
}

TEST_F(QelEditViewTitleTest, MenuTextIsCutOnWholeCharacters) {
  OpenView(SampleLetterRequest());
  host.menuTexts[1126] = B5("更換基本公文用紙");
  struct Case {
    int command;
    int size;
    bool application;
    std::string expected;
  };
  const Case cases[] = {
      {1126, 80, true, B5("更換基本公文用紙")},
      {1126, 6, true, B5("更換")},  // five bytes hold two characters and half a third
      {1127, 80, true, ""},
      {1126, 80, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    host.application = c.application;
    char text[80] = "old";
    view->GetMenuText(c.command, text, c.size);
    EXPECT_EQ(std::string(text), c.expected);
  }
}

class QelEditViewActivationTest : public EditViewTest {
 protected:
  /// The paper moved down by `dy` on disk, written at another time than it was read.
  void MovePaperOnDisk(int dy) {
    const std::string path = paperDirectory + "/letter.qrn";
    QRNFileData paper;
    ASSERT_TRUE(paper.Load(path.c_str()));
    paper.MoveBy(0, dy, nullptr);
    ASSERT_TRUE(paper.Save(path.c_str(), false));
    ASSERT_TRUE(platform::SetModifiedTime(path, platform::DateTime{2026, 3, 5, 11, 0, 0, 0, 0}));
    ASSERT_TRUE(view->GetDocument().GetPapers().AnyPaperChanged());
  }
  /// Where the subject's first word stands.
  int SubjectTop() const {
    LinkTextStream* subject = view->GetDocument().FindField(B5("主旨").c_str());
    if (subject == nullptr || subject->GetCount() == 0) return -1;
    int x = 0, y = 0;
    subject->GetWord(0)->GetPosition(x, y);
    return y;
  }
  void Activate() {
    view->SendMessage(QelEditView::kActivateMessage, 1);
    Settle();
  }
};

TEST_F(QelEditViewActivationTest, BringsTheMenuAndInsertPaneUp) {
  OpenView(SampleLetterRequest());
  host.frameMenus.clear();
  host.statusTexts.clear();
  Activate();
  EXPECT_EQ(host.frameMenus, std::vector<int>{1 * 100000 + 20110});
  EXPECT_EQ(host.statusTexts[QelEditView::kInsertPane], B5("插入"));
  EXPECT_EQ(host.closes, 0);
}

TEST_F(QelEditViewActivationTest, PaperEditedOnDiskIsReloadedAndTheFieldsFollowIt) {
  OpenView(SampleLetterRequest());
  const int before = SubjectTop();
  ASSERT_GT(before, 0);
  MovePaperOnDisk(200);
  Activate();
  EXPECT_FALSE(view->GetDocument().GetPapers().AnyPaperChanged());
  EXPECT_EQ(SubjectTop(), before + 200);
  EXPECT_EQ(host.closes, 0);
}

TEST_F(QelEditViewActivationTest, ViewNotSetUpLeavesItsPapersAlone) {
  OpenView(SampleLetterRequest(), /*setup=*/false);
  ASSERT_TRUE(view->GetDocument().LoadPapers(nullptr, "", ""));
  MovePaperOnDisk(200);
  Activate();
  EXPECT_TRUE(view->GetDocument().GetPapers().AnyPaperChanged());
  EXPECT_EQ(host.frameMenus.back(), 1 * 100000 + 20110) << "the menu comes up all the same";
}

}  // namespace
}  // namespace editor_test
