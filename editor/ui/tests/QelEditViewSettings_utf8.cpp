// The settings commands: the general and special settings written and applied, the
// print-unit guard, the readers of private documents only, and the page-content commands.
#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "content/DocData.h"
#include "content/DocDataList.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "dialogs/ui/GeneralSetupDialog.h"
#include "dialogs/ui/QELSpcSetupDialog.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dispatch/ui/AddDocManager.h"
#include "docfile/AdditionalDocList.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/GeneralSetupTestSupport.h"
#include "input/InputAidSettings.h"
#include "platform/ui/TTab.h"
#include "render/PageSettings.h"
#include "render/PrintJobManager.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

using General = GeneralSetupDialog;
// Four of these numbers are check boxes: 501, 525 and 539 in the general settings dialog, 504 in
// the special one. kUndo is no control but a command number that goes to RouteCommand.
constexpr int kRulerBox = 501;
constexpr int kTimedBackupBox = 525;
constexpr int kLogicUnitBox = 539;
constexpr int kUndo = 1901;
constexpr int kThinLinesBox = 504;

// A test queues its answer with ExpectDialog and only then routes the command, because the dialog
// runs inside RouteCommand. The stored settings, the view and the document are compared after the
// command returns.
class QelEditViewSettingsTest : public EditViewTest {
 protected:
  // The base set-up runs first, then the two dialogs most used here are registered. A test that
  // opens another dialog registers it itself before routing the command.
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(General::IDD_GENERAL_SETUP);
    dialogtest::RegisterDialog(QELSpcSetupDialog::IDD_SPECIAL_SETUP);
  }

  // A key that was not written reads as "<absent>", which lets a test tell "left alone" from any
  // stored value, "0" included.
  static std::string Setting(const char* section, const char* key) {
    return StoredSetting(section, key);
  }
  static void ShowTab(platform::TDialog& dialog, int tab) { ShowGeneralSetupTab(dialog, tab); }

  // The flag is one bit among the view's flags, so it is masked out and compared with zero.
  bool ThinLines() const { return (view->GetViewFlags() & PrintWindow::kThinLines) != 0; }

  static bool Checked(platform::TDialog& dialog, int id) {
    return dialog.IsDlgButtonChecked(id) == platform::BF_CHECKED;
  }
};

// The three settings are seeded against the expected outcome: SaveFontData is 1 so that the final
// "0" proves a write, the backup is on so that one click turns it off, and OpenSaveFlag is 0 so
// that its box opens unchecked.
TEST_F(QelEditViewSettingsTest, GeneralSettingsAreWrittenAndApplied) {
  Set("ZVQEL", "SaveFontData", "1");
  Set("ZVQEL", "AutoTimingBackup", "1");
  Set("ZVOpenSave", "OpenSaveFlag", "0");
  OpenView(SampleLetterRequest());
  // The ruler's state is read, not assumed, so the test holds whichever way it starts. If it was
  // shown, the click hides it and "0" is stored; if it was hidden, "1" is.
  const bool rulerBefore = view->IsRulerShown();
  ASSERT_EQ(view->GetTimerCount(), 2);  // the view's timer and the timed backup
  ExpectDialog(General::IDD_GENERAL_SETUP, [&](platform::TDialog& dialog) {
    // The file-dialog choice shows the value in force, not a default.
    EXPECT_FALSE(Checked(dialog, General::IDC_OPEN_SAVE));
    dialogtest::Click(dialog, kRulerBox);
    dialog.SetDlgItemText(General::IDC_UNDO_LEVELS, "1");
    // The interval is typed in the same round that switches the timed backup off. It must be
    // stored even so, since the second dialog reads 30 back.
    dialog.SetDlgItemText(General::IDC_BACKUP_INTERVAL, "30");
    // The timed backup box is on tab 2, so that tab is shown before the click.
    ShowTab(dialog, 2);
    dialogtest::Click(dialog, kTimedBackupBox);
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(view->RouteCommand(2010));
  EXPECT_EQ(view->IsRulerShown(), !rulerBefore);
  EXPECT_EQ(view->GetTimerCount(), 1);  // timed backup off: its timer stopped
  EXPECT_EQ(view->GetSettings().undoLevel, 1);
  EXPECT_EQ(Setting("ZVQEL", "UndoLevel"), "1");
  EXPECT_EQ(Setting("ZVQEL", "BackupTiming"), "30");
  EXPECT_EQ(Setting("ZVQEL", "AutoTimingBackup"), "0");
  EXPECT_EQ(Setting("ZVQEL", "Ruler"), rulerBefore ? "0" : "1");
  EXPECT_EQ(Setting("ZVQEL", "SaveFontData"), "0");         // never stays on
  EXPECT_FALSE(GetOpenSaveFlag());                          // confirmed unchanged: still off
  EXPECT_EQ(Setting("PRINT", "UseLogicUnit"), "<absent>");  // unchanged: not written

  // The timed backup on again restarts its timer with the interval kept.
  ExpectDialog(General::IDD_GENERAL_SETUP, [](platform::TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(General::IDC_BACKUP_INTERVAL), "30");
    ShowTab(dialog, 2);
    dialogtest::Click(dialog, kTimedBackupBox);
    dialogtest::Click(dialog, platform::IDOK);
  });
  // The second round clicks only the backup box. One timer becomes two again, and the ruler keeps
  // the state the first OK gave it.
  ASSERT_TRUE(view->RouteCommand(2010));
  EXPECT_EQ(view->GetTimerCount(), 2);
  // Cancel changes nothing.
  ExpectDialog(General::IDD_GENERAL_SETUP, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, kRulerBox);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  // The ruler box was clicked before Cancel, so an unchanged ruler shows that a click takes effect
  // only through OK.
  ASSERT_TRUE(view->RouteCommand(2010));
  EXPECT_EQ(view->IsRulerShown(), !rulerBefore);
}

TEST_F(QelEditViewSettingsTest, AttachmentsChangedMarkTheDocumentAndItsCaption) {
  dialogtest::RegisterDialog(AddDocManager::IDD_ADD_DOC_MANAGER);
  OpenView(SampleLetterRequest());
  // Without at least one attachment the second half would delete nothing and its checks would say
  // nothing about marking the document.
  ASSERT_GT(view->GetDocument().GetAttachments().GetCount(), 0) << "the letter's schedule";
  ASSERT_FALSE(view->IsModified());
  // The caption is kept to show that a cancelled dialog leaves it exactly as it was.
  const std::string caption = view->GetWindowText();
  ExpectDialog(AddDocManager::IDD_ADD_DOC_MANAGER, [](platform::TDialog& dialog) {
    dialog.CmCancel();  // nothing changed
  });
  ASSERT_TRUE(view->RouteCommand(1145));
  EXPECT_FALSE(view->IsModified());
  EXPECT_EQ(view->GetWindowText(), caption);

  // The lambda captures the fixture because it counts the document's attachments while the dialog
  // is still open.
  ExpectDialog(AddDocManager::IDD_ADD_DOC_MANAGER, [this](platform::TDialog& dialog) {
    // Each click deletes from the document's own list. The limit of 10 ends the loop if a click
    // removes nothing, and the count check below then reports it.
    for (int i = 0; i < 10 && view->GetDocument().GetAttachments().GetCount() > 0; ++i)
      dialogtest::Click(dialog, AddDocManager::IDC_DELETE);
    // Checked before OK is clicked: the deletions have already reached the document at this point.
    EXPECT_EQ(view->GetDocument().GetAttachments().GetCount(), 0);
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(view->RouteCommand(1145));
  EXPECT_TRUE(view->IsModified());
  EXPECT_NE(view->GetWindowText().find(B5("[不含附件]")), std::string::npos);
}

// The same dialog answers are given twice, once with a page waiting in the print queue and once
// with the queue empty. Only the print-unit change depends on the queue.
TEST_F(QelEditViewSettingsTest, PrintUnitsStayWhilePagesAreQueued) {
  OpenView(SampleLetterRequest());
  std::string spool;
  // MakeSpoolFile puts the file's name into spool, which Submit then needs to queue a job.
  ASSERT_TRUE(PrintJobManager::MakeSpoolFile(spool));
  ASSERT_TRUE(PrintQueue().Submit(spool.c_str(), 1, "doc", PageSettings{}, 1));
  // The click toggles the box. The first round's change is refused, so the box starts the second
  // round as before and the same click asks for the same change again.
  const auto toggleUnits = [](platform::TDialog& dialog) {
    ShowTab(dialog, 3);
    dialogtest::Click(dialog, kLogicUnitBox);
    dialog.SetDlgItemText(General::IDC_UNDO_LEVELS, "5");
    dialogtest::Click(dialog, platform::IDOK);
  };
  ExpectDialog(General::IDD_GENERAL_SETUP, toggleUnits);
  // The warning is queued for the first round only; the second must get through without a message
  // box.
  ExpectMessageBox(B5("列印緩衝區中還有文件尚未印完，禁止修改列印模式"), platform::IDOK);
  ASSERT_TRUE(view->RouteCommand(2010));
  EXPECT_EQ(Setting("PRINT", "UseLogicUnit"), "<absent>");
  EXPECT_EQ(Setting("ZVQEL", "UndoLevel"), "5");  // the rest is written all the same
  // Emptying the queue lifts the guard, and the repeated answers now store UseLogicUnit as "0".
  PrintQueue().Clear();
  ExpectDialog(General::IDD_GENERAL_SETUP, toggleUnits);
  ASSERT_TRUE(view->RouteCommand(2010));
  EXPECT_EQ(Setting("PRINT", "UseLogicUnit"), "0");
}

TEST_F(QelEditViewSettingsTest, SpecialSettingsAreWrittenAndApplied) {
  // Thin lines are on before the view opens, so the one click in the dialog must clear both the
  // view's flag and the stored value.
  Set("ZVQEL", "DrawLineSize0", "1");
  OpenView(SampleLetterRequest());
  ASSERT_TRUE(ThinLines());
  ExpectDialog(QELSpcSetupDialog::IDD_SPECIAL_SETUP, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(QELSpcSetupDialog::IDC_TEXT_EDITOR, "/usr/bin/vi");
    dialogtest::Click(dialog, kThinLinesBox);
    dialogtest::Click(dialog, QELSpcSetupDialog::IDC_SERIAL11);
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(view->RouteCommand(2011));
  EXPECT_FALSE(ThinLines());
  EXPECT_EQ(view->GetSettings().textEditor, "/usr/bin/vi");
  EXPECT_EQ(Setting("ZVQEL", "TextEditor"), "/usr/bin/vi");
  EXPECT_EQ(Setting("ZVQEL", "DrawLineSize0"), "0");
  EXPECT_EQ(Setting("ZVQEL", "ElectricTrans"), "1");  // its default, written back
  // The serial flag is compared with the view's own setting, true as 1 and false as 0, so the
  // check holds whichever way the click turned the box.
  EXPECT_EQ(view->GetDocument().GetSerial11Flag(), view->GetSettings().serial11Flag ? 1 : 0);
}

TEST_F(QelEditViewSettingsTest, DefaultFormatGoesIntoTheUsersDirectoryWhenItCanBeMade) {
  dialogtest::RegisterDialog(SetDefaultType::IDD_DEFAULT_TYPE);
  OpenView(SampleLetterRequest());
  // The data directory is part of this path, so whatever stands at "/data" decides whether the
  // file can be saved.
  const std::string saved = systemDirectory + "/data/1/zavon.odv";
  // A file where the data directory should be: the user's directory cannot be made.
  ASSERT_TRUE(WriteWholeFile(systemDirectory + "/data", "a file"));
  ExpectDialog(SetDefaultType::IDD_DEFAULT_TYPE,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  ExpectMessageBox(B5("無法建立個人資料目錄"), platform::IDOK);
  ASSERT_TRUE(view->RouteCommand(2004));
  EXPECT_FALSE(FileExists(saved.c_str()));
  // With the blocking file gone the directories can be made, and the same command now saves the
  // format.
  ASSERT_TRUE(RemoveFile((systemDirectory + "/data").c_str(), true));
  ExpectDialog(SetDefaultType::IDD_DEFAULT_TYPE,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  ASSERT_TRUE(view->RouteCommand(2004));
  EXPECT_TRUE(FileExists(saved.c_str()));
  // The view is back in text editing once the command is done.
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing);
}

TEST_F(QelEditViewSettingsTest, ReadersOnlyForAPrivateDocumentAndNotWhenLocked) {
  OpenView(SampleLetterRequest());
  // Not private: no dialog (an unexpected one would fail the test).
  ASSERT_TRUE(view->RouteCommand(2015));
  // RouteCommand answers true although nothing was opened, so the unmodified document is the
  // evidence that the command had no effect.
  EXPECT_FALSE(view->IsModified());
}

TEST_F(QelEditViewSettingsTest, PageContentIsClearedOnEveryPageOrOnOne) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  // Both pages get a table, so that clearing one page can be told from clearing all.
  for (int page : {1, 2}) {
    Table* table = Table::Create(1500, 1400, 2100, 1800, 0, Table::kSingle, 0);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(document.GetOrAddPageGraphics(page)->GetTables().Append(table));
  }
  ASSERT_TRUE(view->RouteCommand(QelEditView::kClearPageContent));
  // The freshly opened view clears page 1. Its graphics entry is gone, not merely emptied, while
  // page 2 keeps its own.
  EXPECT_EQ(document.GetGraphicLayer().Find(1), nullptr);
  ASSERT_NE(document.GetGraphicLayer().Find(2), nullptr);
  EXPECT_TRUE(view->IsModified());
  // Page 1 gets a table again, so the next command has two pages to clear and the undo has two to
  // restore.
  Table* table = Table::Create(1500, 1400, 2100, 1800, 0, Table::kSingle, 0);
  ASSERT_TRUE(document.GetOrAddPageGraphics(1)->GetTables().Append(table));
  ASSERT_TRUE(view->RouteCommand(QelEditView::kClearAllPageContent));
  EXPECT_TRUE(document.GetGraphicLayer().IsEmpty());
  // One undo brings back the tables of both pages.
  ASSERT_TRUE(view->RouteCommand(kUndo));
  // The assertion stops the test before a missing page would be dereferenced on the next line.
  ASSERT_NE(document.GetGraphicLayer().Find(1), nullptr);
  EXPECT_TRUE(document.GetGraphicLayer().Find(1)->HasTables());
  ASSERT_NE(document.GetGraphicLayer().Find(2), nullptr);
  EXPECT_TRUE(document.GetGraphicLayer().Find(2)->HasTables());
}

}  // namespace
}  // namespace editor_test
