// The form file manager's dialog driven by control id over real forms: its fields, button
// states and the selection check; opening and printing forms; delete with passwords and the
// keep count; rename and copy onto other forms' titles and files; the typing room with
// private forms; read-only stopping at the first failure; the shift of a form's content;
// mail of at most 128 forms; and a picture of it.
#include <string>
#include <tuple>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/InputPositionDialog.h"
#include "base/ui/IntegerInput.h"
#include "base/ui/StringInput.h"
#include "docfile/QRNFileData.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSnapshot.h"
#include "shell/DocFileType.h"
#include "shell/ui/QRNManager.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ToolRunner.h"

namespace managerui {
namespace {

// Runs the form manager over real form files in a temporary directory and checks both what the
// dialog shows and what is left on disk. A test writes its forms, queues handlers with On for the
// manager and for the dialogs it will open, then calls RunForms, which runs those handlers.
// Message boxes, menu entries and opened forms are recorded in boxes, menuTexts and host.opened,
// and are mostly compared after the run. Handlers must be queued before the click that opens their
// dialog, and several for one dialog id are used up in order.
Texts Forms(TDialog& dialog) { return Items(dialog, QRNManager::IDC_LIST); }

void Pick(TDialog& dialog, const std::string& text) { Select(dialog, text, QRNManager::IDC_LIST); }

// Gives the list box itself, for the tests that need its caret or its selected indexes rather than
// its texts. The cast is dereferenced at once, so the dialog must hold a list box under IDC_LIST.
platform::TListBox& FormList(TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(QRNManager::IDC_LIST));
}

class FormManagerTest : public ManagerDialogTest {
 protected:
  // The base fixture is set up first. The two dialogs registered here are the ones this file needs
  // beyond it: the manager and the two-line position input used by the shift.
  void SetUp() override {
    ManagerDialogTest::SetUp();
    for (const int id : {static_cast<int>(QRNManager::IDD_MANAGER),
                         static_cast<int>(InputPositionDialog::IDD_POSITION_TWO_LINES)})
      dialogtest::RegisterDialog(id);
  }

  // Writes into the form directory only; a form meant for another directory is made with
  // MakeFormFile and a full path.
  void MakeForms(const std::vector<DocSpec>& specs) {
    for (const DocSpec& spec : specs) MakeFormFile(Doc(spec.file), spec);
  }
  /// Runs the manager over `directories` (the form directory when empty).
  void RunForms(const std::string& directories = {}) {
    // A temporary string from Docs() would live until this whole call ends, so the pointer stays
    // valid while the manager runs. backup and typingRoom are read here, so a test changes them
    // before calling RunForms.
    RunQRNManager(nullptr, directories.empty() ? Docs().c_str() : directories.c_str(),
                  backup.c_str(), typingRoom.c_str(), "A001");
  }

  std::string backup = dir / "backup";
};

TEST_F(FormManagerTest, OpensWithTheFormFieldsAndOpensFormsInTheFormEditor) {
  ASSERT_TRUE(platform::MakeDirectory(dir / "more"));
  MakeForms({{.file = "a.qrn", .title = "甲"}, {.file = "b.qrn", .title = "乙", .readOnly = true}});
  // The same title in the second directory is listed once; of two forms of one age the
  // first directory's opens.
  MakeFormFile(dir / "more/c.qrn", {.title = "甲"});
  MakeFormFile(dir / "more/d.qrn", {.title = "丙"});
  // The two forms titled 甲 get the same time, so age cannot decide between them and the order of
  // the directories must.
  for (const std::string& path : {Doc("a.qrn"), dir / "more/c.qrn"})
    ASSERT_TRUE(platform::SetModifiedTime(path, {2003, 5, 1, 9, 0, 0, 0, 0}));
  backup = Docs();  // no backups into the form directory itself
  // Rights start at 0 so that the check after the run can tell whether printing, which opens its
  // form with kPrintRights, left the run's own rights changed.
  CurrentRun().UserRights = 0;
  On(QRNManager::IDD_MANAGER, [](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "表格檔管理");
    EXPECT_EQ(Forms(dialog), (Texts{"*唯讀*乙", "丙", "甲"}));
    auto& field =
        *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(QRNManager::IDC_FIRST_FIELD + 3));
    Texts fields;
    for (int i = 0; i < field.GetCount(); ++i) fields.push_back(field.GetString(i));
    EXPECT_EQ(fields, (Texts{"無", "建立日期", "更新日期", "內部檔名", "關鍵字"}));
    EXPECT_EQ(field.GetWindowText(), "無");
    EXPECT_FALSE(Enabled(dialog, QRNManager::IDC_BACKUP));
    EXPECT_FALSE(Enabled(dialog, QRNManager::IDC_RESTORE));
    EXPECT_FALSE(Enabled(dialog, QRNManager::IDC_UNDELETE));
    EXPECT_TRUE(Enabled(dialog, QRNManager::IDC_SHIFT));
    Pick(dialog, "甲");
    Click(dialog, QRNManager::IDC_EDIT);
    // Drops 甲 from the selection so that Print handles 乙 alone; exactly three openings are
    // expected in the end.
    Click(dialog, QRNManager::IDC_UNSELECT_ALL);
    Pick(dialog, "*唯讀*乙");
    Click(dialog, QRNManager::IDC_PRINT);
    // Index 1 is 丙, while 乙 at index 0 is still the selected one. The double click must open the
    // entry at the caret, which is why the third opening is d.qrn.
    FormList(dialog).SetCaretIndex(1);
    Notify(dialog, QRNManager::IDC_LIST, platform::LBN_DBLCLK);
  });
  RunForms(Docs() + ";" + (dir / "more"));
  ASSERT_EQ(host.opened.size(), 3u);
  EXPECT_EQ(host.opened[0].type, DOC_FILE_FORM);
  EXPECT_EQ(host.opened[0].path, Doc("a.qrn"));
  EXPECT_EQ(host.opened[0].title, "甲");
  EXPECT_EQ(host.opened[0].rights, 0);
  EXPECT_EQ(host.opened[1].title, "乙");
  EXPECT_EQ(host.opened[1].rights, QRNManager::kPrintRights);
  EXPECT_EQ(host.opened[2].path, dir / "more/d.qrn");
  EXPECT_EQ(host.opened[2].rights, 0);
  EXPECT_EQ(CurrentRun().UserRights, 0);
}

TEST_F(FormManagerTest, AFolderHoldingOnlyFormsBig5CannotNameSaysSoUnderTheEmptyList) {
  // MakeNative takes the file name as raw bytes, here UTF-8 for a letter outside Big5. The letter
  // occurs twice in the name, yet the notice says 1, as it counts files and not characters.
  MakeNative("docs/caf\xC3\xA9 \xC3\xA9.qrn", {.title = "用紙"}, &MakeFormFile);
  On(QRNManager::IDD_MANAGER, [](TDialog& dialog) {
    EXPECT_TRUE(Forms(dialog).empty());
    EXPECT_EQ(dialog.GetDlgItemText(QRNManager::IDC_LEFT_OUT),
              "有 1 個檔案的檔名含有 Big5 字集以外的字元，未列出");
  });
  RunForms();
  // The notice belongs to the dialog itself; no message box may appear for it.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FormManagerTest, EveryOperationOnTheSelectionWantsOneSelected) {
  MakeForms({{.file = "a.qrn", .title = "甲"}});
  const int operations[] = {
      QRNManager::IDC_EDIT,      QRNManager::IDC_PRINT,        QRNManager::IDC_RENAME,
      QRNManager::IDC_COPY,      QRNManager::IDC_MOVE,         QRNManager::IDC_DELETE,
      QRNManager::IDC_BACKUP,    QRNManager::IDC_SET_PASSWORD, QRNManager::IDC_REMOVE_PASSWORD,
      QRNManager::IDC_READ_ONLY, QRNManager::IDC_WRITABLE,     QRNManager::IDC_SEND,
      QRNManager::IDC_SHIFT};
  On(QRNManager::IDD_MANAGER, [&operations](TDialog& dialog) {
    for (const int id : operations) Click(dialog, id);
  });
  RunForms();
  // The parentheses build a list of 13 equal texts, one refusal for each button clicked. The empty
  // menuTexts below shows that Send checks the selection before it offers its menu.
  EXPECT_EQ(boxes, Texts(std::size(operations), "請先選擇要處理的表格檔"));
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(menuTexts.empty());
}

TEST_F(FormManagerTest, DeleteDeselectsAWrongPasswordAndKeepCountZeroTurnsUndeleteOff) {
  MakeForms({{.file = "a.qrn", .title = "甲", .password = "pa"},
             {.file = "b.qrn", .title = "乙", .password = "pb"},
             {.file = "c.qrn", .title = "丙"}});
  // 乙 is given a wrong password on purpose, so it survives both deletions, while 甲 can be deleted.
  gPasswords = {{"表格：甲", "pa"}, {"表格：乙", "wrong"}};
  On(QRNManager::IDD_MANAGER, [this](TDialog& dialog) {
    // With 乙 deselected nothing is left to delete, so this first attempt adds a password refusal
    // to boxes but no confirmation question.
    Pick(dialog, "乙");
    Click(dialog, QRNManager::IDC_DELETE);
    EXPECT_TRUE(FormList(dialog).GetSelIndexes().empty());
    EXPECT_EQ(Forms(dialog), (Texts{"乙", "丙", "甲"}));
    // Keep count 1: 丙, deleted first, is gone; 甲 is generation 0.
    Click(dialog, QRNManager::IDC_SELECT_ALL);
    Click(dialog, QRNManager::IDC_DELETE);
    EXPECT_EQ(Forms(dialog), (Texts{"乙"}));
    EXPECT_TRUE(Enabled(dialog, QRNManager::IDC_UNDELETE));
    // Queued inside the manager's handler, ahead of the Settings click that opens the input.
    On(IntegerInput::IDD_INTEGER_INPUT, [](TDialog& input) {
      EXPECT_EQ(input.GetWindowText(), "設定可刪除救回的表格檔數目");
      EXPECT_EQ(input.GetDlgItemText(IntegerInput::IDC_LABEL), "可刪除救回的表格檔數目(0～10)：");
      input.SetDlgItemText(IntegerInput::IDC_VALUE, "0");
      Click(input, platform::IDOK);
    });
    Click(dialog, QRNManager::IDC_SETTINGS);
    // A generation lies there, but none is kept any more.
    EXPECT_FALSE(Enabled(dialog, QRNManager::IDC_UNDELETE));
  });
  RunForms();
  // The first refusal comes from deleting 乙 alone, the second from deleting all three, and the
  // question then covers 丙 and 甲.
  EXPECT_EQ(boxes, (Texts{"密碼不正確", "密碼不正確", "確定要刪除表列中所選定的檔案？"}));
  // a.q@0 is the kept generation of a.qrn. It is still on disk after the count became 0, so
  // Undelete is off because of the setting and not for want of a file.
  EXPECT_EQ(Names("docs"), (Texts{"a.q@0", "b.qrn"}));
  char count[8] = "";
  ASSERT_TRUE(GetSetting("ZVTABLE", "UndeleteFileNo", count, sizeof count));
  EXPECT_STREQ(count, "0");
}

TEST_F(FormManagerTest, RenameOntoAnotherFormsTitleRenamesTheFileAndKeepsTheTitle) {
  MakeForms({{.file = "a.qrn", .title = "甲"}, {.file = "b.qrn", .title = "乙"}});
  // The shared helper works the dialog and calls the lambda to run this manager. The title 乙 is
  // refused while the new file name is accepted, so a.qrn becomes renamed.qrn and still bears 甲.
  RenameOntoATakenTitle(QRNManager::IDD_MANAGER, "a.qrn", [this] { RunForms(); });
  EXPECT_EQ(boxes, (Texts{"表格〔乙〕已存在，\n不允許更改成該內部檔名"}));
  EXPECT_EQ(Names("docs"), (Texts{"b.qrn", "renamed.qrn"}));
  EXPECT_EQ(Title(Doc("renamed.qrn")), "甲");
  EXPECT_EQ(Title(Doc("b.qrn")), "乙");
}

// A new title that another form bears, or whose file name another form's file has, is
// refused; that file is never replaced.
TEST_F(FormManagerTest, CopyUnderANewTitleNeverTakesAnotherFormsTitleOrFile) {
  // The third form's file name and title differ, so the title 丙 is free while the file 丙.qrn is
  // taken. That separates the file check from the title check.
  MakeForms({{.file = "a.qrn", .title = "甲"},
             {.file = "b.qrn", .title = "乙"},
             {.file = "丙.qrn", .title = "丁"}});
  const std::string other = platform::test::ReadWholeFile(Doc("丙.qrn"));
  On(QRNManager::IDD_MANAGER, [this](TDialog& dialog) {
    // 乙 fails on the title, 丙 on the file name, and 甲二 passes and becomes 甲二.qrn. Each round
    // queues a directory answer and a title answer before Copy is clicked.
    for (const char* title : {"乙", "丙", "甲二"}) {
      On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [this](TDialog& d) {
        d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, Docs().c_str());
        Click(d, platform::IDOK);
      });
      On(StringInput::IDD_STRING_INPUT, [title](TDialog& input) {
        EXPECT_EQ(input.GetDlgItemText(StringInput::IDC_LABEL), "新的表格名稱：");
        EXPECT_EQ(input.GetDlgItemText(StringInput::IDC_NOTE), "欲複製的表格：甲");
        EXPECT_EQ(input.GetDlgItemText(StringInput::IDC_TEXT), "甲");
        input.SetDlgItemText(StringInput::IDC_TEXT, title);
        Click(input, platform::IDOK);
      });
      Pick(dialog, "甲");
      Click(dialog, QRNManager::IDC_COPY);
    }
    EXPECT_EQ(Forms(dialog), (Texts{"乙", "丁", "甲", "甲二"}));
  });
  RunForms();
  EXPECT_EQ(boxes, (Texts{"表格<乙>已存在\n請先刪除後再複製", "表格<丙>已存在\n請先刪除後再複製"}));
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("丙.qrn")), other);
  EXPECT_EQ(Names("docs"), (Texts{"a.qrn", "b.qrn", "丙.qrn", "甲二.qrn"}));
  EXPECT_EQ(Title(Doc("甲二.qrn")), "甲二");
}

// The wrong password deselects 乙; the form directory is no typing room; the private form
// arrives without its private bit, keeping its password.
TEST_F(FormManagerTest, PrivateFormsHandedToTheTypingRoom) {
  MakeForms({{.file = "a.qrn", .title = "甲", .isPrivate = true, .password = "pa"},
             {.file = "b.qrn", .title = "乙", .password = "pb"},
             {.file = "c.qrn", .title = "丙"}});
  ASSERT_TRUE(platform::MakeDirectory(dir / "room"));
  typingRoom = dir / "room";
  gPasswords = {{"表格：甲", "pa"}, {"表格：乙", "wrong"}};
  On(QRNManager::IDD_MANAGER, [this](TDialog& dialog) {
    Click(dialog, QRNManager::IDC_SELECT_ALL);
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [this](TDialog& d) {
      EXPECT_EQ(d.GetWindowText(), "選擇繕打室目錄");
      EXPECT_EQ(d.GetDlgItemText(DirectorySelector::IDC_DIRECTORY), dir / "room");
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, Docs().c_str());
      Click(d, platform::IDOK);
    });
    // This attempt ends in a refusal, since the chosen directory is the form directory, but the
    // wrong password has already taken 乙 out of the selection.
    Send(dialog, QRNManager::kSendTypingRoom);
    EXPECT_EQ(menuTexts, (Texts{"傳送方式", "", "MAPI界面", "繕打室目錄"}));
    // The list reads 乙, 丙, 甲, so indexes 1 and 2 are the two forms still selected. They stay
    // selected for the second attempt.
    EXPECT_EQ(FormList(dialog).GetSelIndexes(), (std::vector<int>{1, 2}));
    // Only OK is pressed, so the selector's starting directory is used. The forms arrive in room,
    // which shows that the refused directory was not remembered.
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [](TDialog& d) { Click(d, platform::IDOK); });
    Send(dialog, QRNManager::kSendTypingRoom);
  });
  RunForms();
  EXPECT_EQ(boxes, (Texts{"密碼不正確", "繕打室目錄不能為目前文案卷所在目錄",
                          "傳送前是否先解除私人文案卷的保密措施？"}));
  EXPECT_EQ(Names("room"), (Texts{"a.qrn", "c.qrn"}));
  QRNFileData copy;
  ASSERT_TRUE(copy.LoadHeader((dir / "room/a.qrn").c_str()));
  EXPECT_EQ(copy.GetAttributes() & QRNFileData::kPrivate, 0);
  EXPECT_TRUE(copy.HasPassword());
  QRNFileData source;
  ASSERT_TRUE(source.LoadHeader(Doc("a.qrn").c_str()));
  // The private bit is removed from the copy only; the form in the form directory must keep it.
  EXPECT_NE(source.GetAttributes() & QRNFileData::kPrivate, 0);
}

TEST_F(FormManagerTest, ReadOnlyAndWritableStopAtTheFirstFailure) {
  MakeForms({{.file = "a.qrn", .title = "甲"}, {.file = "b.qrn", .title = "乙", .password = "pb"}});
  // The steps are in the shared helper, which is given the dialog id and the call that runs this
  // manager. Only 乙 has a password here.
  ReadOnlyStopsAtTheFirstFailure(QRNManager::IDD_MANAGER, [this] { RunForms(); });
}

// The shift is asked per form in centimetres; 0 and 0 leaves the form as it is, a shift
// moves its content and a read-only form stays read-only.
TEST_F(FormManagerTest, ShiftMovesTheContentAndZeroAndZeroChangesNothing) {
  for (const char* name : {"letter.qrn", "zero.qrn"})
    ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/samples/letter.qrn", Doc(name).c_str()));
  // The form to be shifted is made read-only beforehand, so the test covers both writing to such a
  // form and leaving it read-only afterwards.
  ASSERT_TRUE(platform::SetReadOnly(Doc("letter.qrn"), true));
  const std::string zero = platform::test::ReadWholeFile(Doc("zero.qrn"));
  int x1, y1, x2, y2;
  // Takes the extent of the content before the shift, to be compared with a second Probe after it.
  ASSERT_TRUE(QRNFileData::Probe(Doc("letter.qrn").c_str(), x1, y1, x2, y2));
  On(QRNManager::IDD_MANAGER, [this](TDialog& dialog) {
    Click(dialog, QRNManager::IDC_USE_INTERNAL_NAME);  // both bear the sample's title
    ASSERT_EQ(Forms(dialog), (Texts{"*唯讀*letter.qrn", "zero.qrn"}));
    // One click on Shift asks once per selected form, so the answers are queued in list order,
    // letter.qrn before zero.qrn. The lambda copies entry, x and y because it runs after the
    // loop's variables are gone.
    for (const auto& [entry, x, y] :
         {std::tuple{"letter.qrn", "1.20", "-0.40"}, std::tuple{"zero.qrn", "0.00", "0.00"}}) {
      On(InputPositionDialog::IDD_POSITION_TWO_LINES, [entry, x, y](TDialog& position) {
        EXPECT_EQ(position.GetWindowText(), "輸入表格資料偏移量");
        EXPECT_EQ(position.GetDlgItemText(InputPositionDialog::IDC_MESSAGE),
                  "表格：" + std::string(entry) + "\n（往左上移動請輸入負值）");
        EXPECT_EQ(position.GetDlgItemText(InputPositionDialog::IDC_X_LABEL), "水平向右移動：");
        EXPECT_EQ(position.GetDlgItemText(InputPositionDialog::IDC_Y_LABEL), "垂直向下移動：");
        position.SetDlgItemText(InputPositionDialog::IDC_X, x);
        position.SetDlgItemText(InputPositionDialog::IDC_Y, y);
        Click(position, platform::IDOK);
      });
    }
    Click(dialog, QRNManager::IDC_SELECT_ALL);
    Click(dialog, QRNManager::IDC_SHIFT);
    EXPECT_EQ(Forms(dialog), (Texts{"*唯讀*letter.qrn", "zero.qrn"}));
  });
  RunForms();
  EXPECT_EQ(boxes, Texts{});
  int m1, n1, m2, n2;
  ASSERT_TRUE(QRNFileData::Probe(Doc("letter.qrn").c_str(), m1, n1, m2, n2));
  // The coordinates are in hundredths of a centimetre: 1.20 to the right adds 120 to both x
  // values, and -0.40 takes 40 from both y values. Both corners move alike, so the size stays the
  // same.
  EXPECT_EQ((std::vector<int>{m1, n1, m2, n2}),
            (std::vector<int>{x1 + 120, y1 - 40, x2 + 120, y2 - 40}));
  EXPECT_TRUE(IsReadOnly(Doc("letter.qrn").c_str()));
  // A shift of 0 and 0 must leave the file the same byte for byte, not merely its content in the
  // same place.
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("zero.qrn")), zero);
  EXPECT_EQ(Names("docs"), (Texts{"letter.qrn", "zero.qrn"}));
}

// The message goes to a stand-in sendmail; Python's mail parser reads its attachments.
TEST_F(FormManagerTest, MailOfAtMost128Forms) {
  MakeForms({{.file = "f000.qrn", .title = "同名"}});
  // The pattern numbers the files from f000, so f127 as the last attachment is the 128th.
  EXPECT_EQ(MailAtMost128(QRNManager::IDD_MANAGER, "f%03d.qrn", [this] { RunForms(); }),
            "128 f000.qrn f127.qrn to@example.org files\n");
}

// A mail program that fails: the mailer's error is shown rather than passed over.
TEST_F(FormManagerTest, AFailedMailShowsTheMailersError) {
  MakeForms({{.file = "a.qrn", .title = "甲"}});
  // The script reads the whole message before it exits, so the failure comes from its exit status
  // and not from a pipe closed early.
  StandInMail("cat > /dev/null; exit 75");
  On(QRNManager::IDD_MANAGER, [this](TDialog& dialog) {
    Pick(dialog, "甲");
    Send(dialog, QRNManager::kSendMapi);
  });
  RunForms();
  EXPECT_EQ(boxes, (Texts{"MAPI 呼叫程式無法正常使用"}));
}

// A picture of the manager over a few forms with a condition chosen, for the screenshots
// target.
TEST_F(FormManagerTest, ScreenshotOfTheManager) {
  // Only the first form has a keyword, which is why the value box checked below holds a single
  // entry.
  MakeForms({{.file = "a.qrn", .title = "公文函用紙", .keywords = {"函"}},
             {.file = "b.qrn", .title = "簽呈用紙", .readOnly = true},
             {.file = "c.qrn", .title = "會議紀錄表"}});
  On(QRNManager::IDD_MANAGER, [](TDialog& dialog) {
    const int field = QRNManager::IDC_FIRST_FIELD + 3;
    // Index 4 is 關鍵字, counting from 無 at 0. The notification after it is what makes the dialog
    // take up the new field and fill the value box beside it.
    dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(field))->SetSelIndex(4);
    Notify(dialog, field, platform::CBN_SELCHANGE);
    auto& values =
        *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(QRNManager::IDC_FIRST_VALUE + 3));
    EXPECT_EQ(values.GetCount(), 1);  // the keywords of the forms listed
    Pick(dialog, "*唯讀*簽呈用紙");
    const std::string path = testsupport::ScreenshotPath("manager-401.png");
    // Without a path no picture is saved, but the check of the value box has been made all the
    // same.
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
  });
  RunForms();
}

}  // namespace
}  // namespace managerui
