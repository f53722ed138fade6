// Typing into a cell of the form, with real mouse and key events: the text goes into the cell
// and the form is modified; the timed backup picks the edit up on the test clock; closing asks
// about the edit, and every answer does what it says; a locked form takes no typing.
#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/PageViewport.h"
#include "editor/ui/tests/AreaMouseEvent.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "text/FrameText.h"

namespace formeditor_test {
namespace {

class QrnEditViewTextTest : public FormViewTest {
 protected:
  /// A cell of the form typed into: "ab", then 表 through the input method.
  TableFrame* TypeIntoACell(const FormViewRequest& request) {
    OpenForm(request);
    TableFrame* cell = ClickFirstNamedCell();
    if (cell == nullptr) return nullptr;
    EXPECT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
    Type("ab");
    platform::test::CommitText(*form, "表");
    return cell;
  }
};

TEST_F(QrnEditViewTextTest, KeysTypeIntoTheCellUnderThePress) {
  TableFrame* cell = TypeIntoACell(FormRequest());
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(CellText(cell).find("ab" + B5("表")), std::string::npos) << CellText(cell);
  EXPECT_TRUE(form->IsModified());
  platform::test::PressKey(*form, platform::test::key::kBackspace, platform::test::kNoModifier,
                           "\b");
  EXPECT_EQ(CellText(cell).find(B5("表")), std::string::npos);
  platform::test::PressKey(*form, platform::test::key::kEscape);
  EXPECT_EQ(form->GetCaretStream(), nullptr);
}

// The phrase picker's and the palette's picks go to the caret; the zoom commands act on the
// form as on a document.
TEST_F(QrnEditViewTextTest, PicksGoToTheCaretAndTheZoomCommandsZoom) {
  TableFrame* cell = TypeIntoACell(FormRequest());
  ASSERT_NE(cell, nullptr);
  form->Notify(QrnEditView::kNotifyPhrase, B5("公文").c_str());
  form->Notify(QrnEditView::kNotifySymbol, B5("＠").c_str());
  EXPECT_NE(CellText(cell).find(B5("表公文＠")), std::string::npos) << CellText(cell);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kWholePageCommand);
  EXPECT_EQ(form->GetZoomMode(), PageViewport::kWholePage);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kActualSizeCommand);
  EXPECT_EQ(form->GetZoomMode(), PageViewport::kActualSize);
}

// Save follows the edit and the mode; the cell tools open with a table; a command whose
// rule never holds stays grey.
TEST_F(QrnEditViewTextTest, TheEnablersFollowTheEditAndTheMode) {
  OpenForm(FormRequest());
  EXPECT_FALSE(Enabled(1112));
  EXPECT_TRUE(Enabled(QrnEditView::kWholePageCommand));
  ASSERT_NE(ClickFirstNamedCell(), nullptr);
  Type("a");
  EXPECT_TRUE(Enabled(1112));
  EXPECT_TRUE(Enabled(1201));   // drawing a table frame
  EXPECT_TRUE(Enabled(1302));   // drawing a line
  EXPECT_TRUE(Enabled(1401));   // reading an image in
  EXPECT_TRUE(Enabled(1916));   // copying a cell's contents
  EXPECT_TRUE(Enabled(1918));   // copying a cell's layout
  EXPECT_FALSE(Enabled(1574));  // never open in a form
  FormViewRequest readOnly = FormRequest();
  readOnly.viewMode = QrnEditView::kModeReadOnly;
  OpenForm(readOnly);
  ASSERT_NE(ClickFirstNamedCell(), nullptr);
  EXPECT_FALSE(Enabled(1112));
}

// A read-only form takes the caret but no typing.
TEST_F(QrnEditViewTextTest, ALockedFormTakesNoTyping) {
  FormViewRequest request = FormRequest();
  request.viewMode = QrnEditView::kModeReadOnly;
  TableFrame* cell = TypeIntoACell(request);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(CellText(cell).find("ab"), std::string::npos);
  EXPECT_FALSE(form->IsModified());
}

// BackupTiming 2: two minutes after the edit the backup lies beside the file and the form is
// no longer modified but changed since its save; nothing is written without an edit.
TEST_F(QrnEditViewTextTest, TheTimedBackupTakesTheEditOnTheClock) {
  Set("ZVTABLE", "BackupTiming", "2");
  ASSERT_NE(TypeIntoACell(FormRequest()), nullptr);
  const std::string backup = paperDirectory + "/letter.zv@";
  Seconds(119);
  EXPECT_FALSE(FileExists(backup.c_str()));
  Seconds(1);
  ASSERT_TRUE(FileExists(backup.c_str()));
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(form->IsChangedSinceSave());
  QRNFileData written;
  ASSERT_TRUE(written.Load(backup.c_str()));
  EXPECT_GT(written.CountTextWords(), 0);
  ASSERT_TRUE(RemoveFile(backup.c_str(), true));
  Seconds(120);
  EXPECT_FALSE(FileExists(backup.c_str()));
}

// Every answer to the question on close: Cancel keeps the view, No drops the edit, Yes saves
// it into the file; an untitled form has no file to save to and stays open.
TEST_F(QrnEditViewTextTest, EveryAnswerOnCloseDoesWhatItSays) {
  const std::string before = ReadWholeFile(formPath);
  struct Case {
    int answer;
    bool untitled;
    bool closes;
    bool saved;
  } cases[] = {{platform::IDCANCEL, false, false, false},
               {platform::IDNO, false, true, false},
               {platform::IDYES, true, false, false},
               {platform::IDYES, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FormViewRequest request = c.untitled ? UntitledRequest() : FormRequest();
    if (c.untitled) {
      request.sourcePath = formPath;  // the sample's tables, no file of its own
      request.filePath.clear();
    }
    ASSERT_NE(TypeIntoACell(request), nullptr);
    ExpectMessageBox(B5("資料修改後尚未存檔"), c.answer);
    EXPECT_EQ(form->CanClose(), c.closes);
    EXPECT_EQ(ReadWholeFile(formPath) != before, c.saved);
  }
}

}  // namespace
}  // namespace formeditor_test
