// The document view's timers on the test clock: the timed backup, the take-back of text
// edited in an outside editor (a stand-in script), and background edit without an editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/StringList.h"
#include "base/ui/BaseWindow.h"
#include "content/Table.h"
#include "docfile/QRNPaper.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "testsupport/PosixSupport.h"

namespace editor_test {
namespace {

class QelEditViewTimersTest : public EditViewTest {
 protected:
  /// A new document on the sample paper, without a file.
  EditViewRequest NewDocument() const {
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = request.saveBackType = DOC_FILE_QEL;
    request.sourcePath.clear();
    return request;
  }
  /// The clock moved on by whole ticks of the window timer, the timers run at each.
  void Seconds(int seconds) {
    for (int i = 0; i < seconds * 2; ++i) {
      platform::AdvanceTestClock(BaseWindow::kWindowTimerMilliseconds);
      platform::PumpMessages();
    }
  }
  void Edit() {
    view->CmEditText();
    view->InsertTextAtCaret("x");
    view->CmEndTextEditing();
  }
  /// How many timed backups the document directory holds.
  std::int32_t Backups() {
    StringList list;
    ListFiles(documentDirectory().c_str(), "*.qe@", list);
    return list.GetCount();
  }
};

// BackupTiming 1: a minute after the set-up the edits are in the backup; a minute without
// edits writes nothing; the next edit goes to the same file. A backup an earlier run left
// under the same title is never written over.
TEST_F(QelEditViewTimersTest, TheTimedBackupFollowsTheEditsOnTheClock) {
  Set("ZVQEL", "AutoTimingBackup", "1");
  Set("ZVQEL", "BackupTiming", "1");
  OpenView(NewDocument());
  QELFileData earlier;  // a crashed run's backup of a document with the same title
  earlier.SetName(view->GetTitleText().c_str());
  const std::string earlierPath = documentDirectory() + "/earlier.qe@";
  ASSERT_TRUE(earlier.Save(earlierPath.c_str(), false, false, false, true));
  const std::string earlierBytes = ReadWholeFile(earlierPath);

  Edit();
  Seconds(59);
  EXPECT_EQ(Backups(), 1);  // not yet
  Seconds(1);
  ASSERT_EQ(Backups(), 2);
  EXPECT_FALSE(view->IsModified());
  EXPECT_TRUE(view->IsChangedInBackup());
  EXPECT_EQ(ReadWholeFile(earlierPath), earlierBytes);
  const std::string backup = view->TimedBackupFile();
  ASSERT_TRUE(FileExists(backup.c_str()));
  QELFileData written;
  ASSERT_TRUE(written.Load(backup.c_str(), false));
  EXPECT_EQ(written.GetName(), view->GetTitleText());

  ASSERT_TRUE(RemoveFile(backup.c_str(), true));
  Seconds(60);
  EXPECT_FALSE(FileExists(backup.c_str()));  // nothing changed, nothing written
  Edit();
  Seconds(60);
  EXPECT_TRUE(FileExists(backup.c_str()));
  EXPECT_EQ(view->TimedBackupFile(), backup);
}

// 1531 without an editor switches background edit on and off; Esc (1599) and 1501 in
// background edit leave it too, and the fields keep their texts through the round trips.
TEST_F(QelEditViewTimersTest, ExternalEditWithoutAnEditorTogglesBackgroundEdit) {
  OpenView(SampleLetterRequest());
  const std::string subject = FieldText("主旨");
  QELFileData& document = view->GetDocument();
  view->SendMessage(platform::WM_COMMAND, QelEditView::kExternalEdit);
  EXPECT_TRUE(document.IsBackgroundEdit());
  EXPECT_NE(view->GetCaretStream(), nullptr);
  // The single stream's cell ends at the right edge the window shows.
  QRNPaper* paper = document.GetPaperOfPage(1);
  ASSERT_NE(paper, nullptr);
  Table* table = paper->GetTables().FirstTable();
  ASSERT_NE(table, nullptr);
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  view->GetVisibleArea(x0, y0, x1, y1);
  ASSERT_LT(x1, 2050);  // the window shows less than the page's width
  EXPECT_EQ(right->GetPosition(), x1);
  view->SendMessage(platform::WM_COMMAND, QelEditView::kExternalEdit);
  EXPECT_FALSE(document.IsBackgroundEdit());
  view->SendMessage(platform::WM_COMMAND, QelEditView::kExternalEdit);
  ASSERT_TRUE(document.IsBackgroundEdit());
  view->SendMessage(platform::WM_COMMAND, QelEditView::kEndTextEditing);
  EXPECT_FALSE(document.IsBackgroundEdit());
  // Editing ended while in background edit: 1501 leaves it too.
  view->SendMessage(platform::WM_COMMAND, QelEditView::kExternalEdit);
  view->EndTextEditing();
  ASSERT_TRUE(document.IsBackgroundEdit());
  view->SendMessage(platform::WM_COMMAND, QelEditView::kTextEditing);
  EXPECT_FALSE(document.IsBackgroundEdit());
  EXPECT_EQ(FieldText("主旨"), subject);
}

// The outside editor gets the document as a file; what it saves there comes back at the
// next activation, a tenth of a second later on the view's clock. An editor that saved
// nothing changes nothing.
TEST_F(QelEditViewTimersTest, TextEditedOutsideComesBackAtTheNextActivation) {
  const std::string edited = temp / "edited.txt";
  const std::string newSubject = B5("主旨：外部編輯器改過的主旨。");
  ASSERT_TRUE(WriteWholeFile(edited, B5("＠主旨\r\n") + newSubject + "\r\n"));
  struct Case {
    const char* name;
    bool saves;
    const char* mark;  // each run its own: a late mark of the run before cannot stand for it
    // Each run its own script too: sh reads a script as it goes, so the run before, still
    // finishing, would read on into a script written over in place.
    const char* script;
  };
  for (const Case c :
       {Case{"an editor that saves nothing", false, "idle-editor.done", "idle-editor.sh"},
        Case{"an editor that saves", true, "saving-editor.done", "saving-editor.sh"}}) {
    SCOPED_TRACE(c.name);
    const std::string mark = temp / c.mark;
    const std::string script = temp / c.script;
    // What the editor was handed, kept before it saves over it: the test may look only after
    // the editor ran, which on a quick machine is before the view's command returns.
    const std::string handedCopy = mark + ".handed";
    const std::string body =
        c.saves ? "cp '" + edited + "' \"$1\"\ntouch -d '2030-01-01' \"$1\"\n" : std::string();
    ASSERT_TRUE(WriteWholeFile(script, "#!/bin/sh\ncp \"$1\" '" + handedCopy + "'\n" + body +
                                           "touch '" + mark + "'\n"));
    ASSERT_TRUE(platform::test::MakeExecutable(script));
    Set("ZVQEL", "TextEditor", script);
    OpenView(SampleLetterRequest());
    const std::string subject = FieldText("主旨");
    view->SendMessage(platform::WM_COMMAND, QelEditView::kExternalEdit);
    ASSERT_TRUE(view->IsOutAtEditor());
    const std::string handedOut = view->GetOutsideTempPath();
    for (int i = 0; i < 500 && !FileExists(mark.c_str()); ++i)
      platform::test::SleepMicroseconds(10000);
    ASSERT_TRUE(FileExists(mark.c_str())) << "the editor did not run";
    EXPECT_NE(ReadWholeFile(handedCopy).find(subject), std::string::npos);

    view->SendMessage(QelEditView::kActivateMessage, 1);
    platform::AdvanceTestClock(BaseWindow::kWindowTimerMilliseconds);
    platform::PumpMessages();
    EXPECT_EQ(FieldText("主旨"), c.saves ? newSubject : subject);
    EXPECT_EQ(view->IsModified(), c.saves);
    EXPECT_TRUE(view->IsOutAtEditor());  // the file stays out for the editor's next save

    frame.reset();  // the view deletes the file it handed out
    view = nullptr;
    EXPECT_FALSE(FileExists(handedOut.c_str()));
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    ASSERT_TRUE(frame->Create());
  }
}

}  // namespace
}  // namespace editor_test
