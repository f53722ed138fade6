// The document file manager's dialog driven by control id over real documents: the opening
// state, the selection check of every operation, delete with passwords and generations,
// rename, copy, read-only, passwords and the private bit, the conditions chosen from the
// value lists, opening documents, and closing.
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EncryptSelector.h"
#include "base/ui/FileListDialog.h"
#include "base/ui/FileRestorer.h"
#include "base/ui/IntegerInput.h"
#include "base/ui/ReFileName.h"
#include "base/ui/StringInput.h"
#include "docfile/QELFileData.h"
#include "platform/Big5.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/WindowMessages.h"
#include "shell/ui/QEL2Manager.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "shell/ui/tests/UserActions.h"

namespace managerui {
namespace {

TEST_F(ManagerDialogTest, OpensWithTheListTheFieldBoxesAndTheButtonStates) {
  Make({{.file = "a.qel", .title = "公文甲"},
        {.file = "b.qel", .title = "公文乙", .readOnly = true}});
  On(400, [](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "文案卷管理");
    // The read-only mark is part of the item's text, so a test that selects such an entry by its
    // text has to include it.
    EXPECT_EQ(Items(dialog), (Texts{"*唯讀*公文乙", "公文甲"}));
    EXPECT_EQ(dialog.IsDlgButtonChecked(QELManager::IDC_USE_INTERNAL_NAME), 1);
    auto& field =
        *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(QELManager::IDC_FIRST_FIELD));
    ASSERT_EQ(field.GetCount(), 16);
    // Indexes run from 0 to 15, so this is the last of the 16 fields.
    EXPECT_EQ(field.GetString(15), "本文");
    EXPECT_EQ(field.GetWindowText(), "無");
    EXPECT_TRUE(Enabled(dialog, QELManager::IDC_SEND));
    EXPECT_TRUE(Enabled(dialog, QELManager::IDC_CONVERT));
    EXPECT_TRUE(Enabled(dialog, QELManager::IDC_BACKUP));
    EXPECT_FALSE(Enabled(dialog, QELManager::IDC_UNDELETE));  // nothing deleted yet
    // The backup list naming the document directory turns 備份 and 取回 off.
    dialog.SetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES,
                          dialog.GetDlgItemText(QELManager::IDC_DIRECTORIES).c_str());
    // The text set above takes effect at once: the buttons are already off here, with no click or
    // search in between.
    EXPECT_FALSE(Enabled(dialog, QELManager::IDC_BACKUP));
    EXPECT_FALSE(Enabled(dialog, QELManager::IDC_RESTORE));
    Click(dialog, QELManager::IDC_CLOSE);
  });
  RunManager();

  On(400, [](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "新公文樣版管理");
    EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_LIST_LABEL), "現有樣版");
    EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_DIRECTORIES_LABEL), "樣版目錄：");
    EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_CONVERT), "重置");
    EXPECT_EQ(Items(dialog), (Texts{"樣版"}));
    Select(dialog, "樣版");
    Click(dialog, QELManager::IDC_EDIT);
  });
  // The handler above does not run until RunManager opens the dialog, so the template made here is
  // in the list by then.
  MakeOne({.file = "t.nod", .title = "樣版"});
  RunManager("nod");
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].type, 10);
  EXPECT_EQ(host.opened[0].path, Doc("t.nod"));
}

// Nothing is selected in either pass. With "nod" the list has no entry at all, since the one
// document is a .qel, and the same message is still expected.
TEST_F(ManagerDialogTest, EveryOperationOnTheSelectionWantsOneSelected) {
  MakeOne({.file = "a.qel", .title = "公文甲"});
  for (const char* extension : {"qel", "nod"}) {
    // The boxes pile up over runs, so the second pass would otherwise also see the messages of the
    // first.
    boxes.clear();
    const std::string kind = std::string(extension) == "qel" ? "文卷" : "樣版";
    const int operations[] = {
        QELManager::IDC_EDIT,      QELManager::IDC_PRINT,        QELManager::IDC_RENAME,
        QELManager::IDC_COPY,      QELManager::IDC_MOVE,         QELManager::IDC_DELETE,
        QELManager::IDC_BACKUP,    QELManager::IDC_SET_PASSWORD, QELManager::IDC_REMOVE_PASSWORD,
        QELManager::IDC_READ_ONLY, QELManager::IDC_WRITABLE,     QELManager::IDC_CONVERT,
        QELManager::IDC_SEND};
    On(400, [&operations](TDialog& dialog) {
      for (const int id : operations) Click(dialog, id);
    });
    RunManager(extension);
    // Builds 13 copies of one message, one for each click. A button that stays silent, asks
    // something else or shows two boxes breaks the comparison.
    EXPECT_EQ(boxes, Texts(std::size(operations), "請先選擇要處理的" + kind + "檔"));
  }
  // Edit and print were among the clicks, so this shows that they stopped at the message.
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(ManagerDialogTest, DeleteDeselectsAWrongPasswordAndKeepsTheOthersAsGenerations) {
  Make({{.file = "a.qel", .title = "甲", .password = "pa"},
        {.file = "b.qel", .title = "乙", .password = "pb"},
        {.file = "c.qel", .title = "丙"}});
  // Answers keyed by the text of the password question: right for 甲, wrong for 乙. 丙 has no
  // password and needs no entry.
  gPasswords = {{"文卷：甲", "pa"}, {"文卷：乙", "wrong"}};
  On(400, [this](TDialog& dialog) {
    Click(dialog, QELManager::IDC_SELECT_ALL);
    Click(dialog, QELManager::IDC_DELETE);
    // The wrong password takes 乙 out of the selection without ending the operation; 甲 and 丙 are
    // still deleted.
    EXPECT_EQ(Items(dialog), (Texts{"乙"}));
    EXPECT_TRUE(Enabled(dialog, QELManager::IDC_UNDELETE));
    // Keep count 1: 丙, deleted first, is gone; 甲 is generation 0. Bringing it back
    // leaves nothing to undelete, so the undelete dialog closes itself.
    On(232, [](TDialog& undeleter) {
      EXPECT_EQ(Items(undeleter, FileListDialog::IDC_FILES), (Texts{"甲"}));
      Select(undeleter, "甲", FileListDialog::IDC_FILES);
      Click(undeleter, FileListDialog::IDC_APPLY);
      EXPECT_FALSE(undeleter.IsModal());
    });
    Click(dialog, QELManager::IDC_UNDELETE);
    EXPECT_EQ(Items(dialog), (Texts{"乙", "甲"}));
    EXPECT_FALSE(Enabled(dialog, QELManager::IDC_UNDELETE));
  });
  RunManager();
  // The order matters: the passwords are settled first, and the one confirmation comes after them
  // for what is still selected.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "密碼不正確");
  EXPECT_EQ(boxes[1], "確定要刪除表列中所選定的檔案？");
  EXPECT_TRUE(FileExists(Doc("b.qel").c_str()));
  EXPECT_TRUE(FileExists(Doc("a.qel").c_str()));
  // The restored a.qel is back under its old name, and c.qel has left no generation file behind.
  EXPECT_EQ(Names("docs"), (Texts{"a.qel", "b.qel"}));
}

TEST_F(ManagerDialogTest, KeepCountZeroDeletesForGoodAndLeavesUndeleteOff) {
  MakeOne({.file = "a.qel", .title = "甲"});
  On(400, [this](TDialog& dialog) {
    // Queued before the settings click, which opens the dialog. The count has to be set before the
    // delete, because that is when it decides whether a generation is kept.
    On(IntegerInput::IDD_INTEGER_INPUT, [](TDialog& input) {
      EXPECT_EQ(input.GetWindowText(), "設定可刪除救回的文件數目");
      input.SetDlgItemText(IntegerInput::IDC_VALUE, "0");
      Click(input, platform::IDOK);
    });
    Click(dialog, QELManager::IDC_SETTINGS);
    Select(dialog, "甲");
    Click(dialog, QELManager::IDC_DELETE);
    EXPECT_TRUE(Items(dialog).empty());
    EXPECT_FALSE(Enabled(dialog, QELManager::IDC_UNDELETE));
  });
  RunManager();
  // An empty directory means more than a.qel being gone: a generation kept beside it would show up
  // here as well.
  EXPECT_EQ(Names("docs"), Texts{});
}

TEST_F(ManagerDialogTest, RenameToATakenTitleRenamesTheFileKeepsTheTitleAndSaysSo) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "b.qel", .title = "乙"}});
  // The helper gets the dialog's number, the file to rename and a callback that opens the manager,
  // so what it queues is in place before the dialog runs.
  RenameOntoATakenTitle(400, "a.qel", [this] { RunManager(); });
  EXPECT_EQ(boxes, (Texts{"文卷〔乙〕已存在，\n不允許更改成該內部檔名"}));
  // The file name and the title are handled apart: a.qel has become renamed.qel although the new
  // title was refused.
  EXPECT_EQ(Names("docs"), (Texts{"b.qel", "renamed.qel"}));
  EXPECT_EQ(Title(Doc("renamed.qel")), "甲");
}

TEST_F(ManagerDialogTest, RenameRefusesANameBig5CannotWriteAndWritesNothing) {
  // The literals here are Big5, while TypeIntoBox takes UTF-8 like a real keyboard; text put in
  // with SetDlgItemText stays Big5.
  const auto utf8 = [](const char* big5) { return platform::Big5ToUtf8(big5); };
  const std::string cafe = "caf\xC3\xA9";  // U+00E9 has no Big5 code
  const std::string refusal = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";
  constexpr int kTitleBox = ReFileName::IDC_TITLE, kNameBox = ReFileName::IDC_FILE_NAME;
  const struct Case {
    const char* what;
    std::string title, fileName;  ///< typed (UTF-8); empty: left as shown
    int refusedBox;               ///< 0: taken
    std::string refusal;
    Texts files;
  } cases[] = {
      {"the internal name", cafe + utf8(" 題"), "", kTitleBox, refusal + "caf? 題", {"a.qel"}},
      {"the file name", "", cafe + ".qel", kNameBox, refusal + "caf?.qel", {"a.qel"}},
      {"Chinese with blanks", utf8("公文 新 題"), utf8("公文 一"), 0, "", {"公文 一.qel"}},
  };
  MakeOne({.file = "a.qel", .title = "甲"});
  const std::string bytes = ReadWholeFile(Doc("a.qel"));
  // The order of the cases matters. The two refusals leave a.qel with the title 甲 for the next
  // pass to select; the accepted case renames both and so has to be last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both refusals give a box, and the accepted case expects none, so what an earlier pass
    // collected must go.
    boxes.clear();
    bool stayed = false;
    int focused = 0;
    On(400, [&](TDialog& dialog) {
      On(ReFileName::IDD_RENAME, [&](TDialog& names) {
        if (!c.title.empty()) apptest::TypeIntoBox(*names.GetDlgItem(kTitleBox), c.title);
        if (!c.fileName.empty()) apptest::TypeIntoBox(*names.GetDlgItem(kNameBox), c.fileName);
        // Typing leaves the focus in a box, so it is moved away first. Finding it on the refused
        // box afterwards is then the work of the refusal.
        names.GetDlgItem(platform::IDCANCEL)->SetFocus();
        Click(names, platform::IDOK);
        // Read before the cancel below, which would end the dialog in any case and hide whether OK
        // had been refused.
        stayed = names.IsModal();
        focused = dialogtest::FocusId();
        // A refused dialog is still open and has to be ended here, or the manager would never get
        // to its close click.
        if (stayed) Click(names, platform::IDCANCEL);
      });
      Select(dialog, "甲");
      Click(dialog, QELManager::IDC_RENAME);
      Click(dialog, QELManager::IDC_CLOSE);
    });
    RunManager();
    EXPECT_EQ(Names("docs"), c.files);
    // 0 marks the accepted case; the other two hold the id of the box that must get the focus.
    if (c.refusedBox == 0) {
      EXPECT_FALSE(stayed);
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(Title(Doc("公文 一.qel")), "公文 新 題");
      continue;
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(focused, c.refusedBox);
    EXPECT_EQ(boxes, (Texts{c.refusal}));
    EXPECT_EQ(Title(Doc("a.qel")), "甲");
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the raw bytes
    // of two documents.
    EXPECT_TRUE(ReadWholeFile(Doc("a.qel")) == bytes) << "the document was written";
  }
}

// What is typed into the manager's boxes is taken by its buttons: 搜尋 takes the folders and
// the conditions, 備份 and 取回 the backup folders. A text Big5 cannot write is refused there
// by name, on its box; a folder list typed so is not taken, and the line under the list says
// why.
TEST_F(ManagerDialogTest, ItsButtonsRefuseWhatWasTypedThatBig5CannotWrite) {
  const std::string cafe = "caf\xC3\xA9";  // U+00E9 has no Big5 code
  const std::string refusal = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：";
  // The form in which the refusal names the folder. The é is two bytes in UTF-8 but one character,
  // so it gives a single "?".
  const std::string backup = dir / "備份 caf?";
  const struct Case {
    const char* what;
    int box, button;
    std::string typed;  ///< UTF-8
    std::string named;  ///< Big5, as refused
  } cases[] = {
      {"a condition's value", QELManager::IDC_FIRST_VALUE + 3, QELManager::IDC_SEARCH,
       cafe + platform::Big5ToUtf8(" 題"), "caf? 題"},
      {"a condition's field", QELManager::IDC_FIRST_FIELD + 3, QELManager::IDC_SEARCH, cafe,
       "caf?"},
      {"the backup folder of 備份", QELManager::IDC_BACKUP_DIRECTORIES, QELManager::IDC_BACKUP,
       platform::Big5ToUtf8(dir / "備份 ") + cafe, backup},
      {"the backup folder of 取回", QELManager::IDC_BACKUP_DIRECTORIES, QELManager::IDC_RESTORE,
       platform::Big5ToUtf8(dir / "備份 ") + cafe, backup},
  };
  MakeOne({.file = "a.qel", .title = "甲"});
  // Each refusal leaves the document and the folders as they were, so one a.qel serves all four
  // passes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    int focused = 0;
    On(400, [&](TDialog& dialog) {
      // Starts from a folder that exists, so the condition cases have nothing else to complain
      // about. In the backup cases the typed text takes its place.
      dialog.SetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES, (dir / "backup").c_str());
      apptest::TypeIntoBox(*dialog.GetDlgItem(c.box), c.typed);
      Select(dialog, "甲");
      // Moves the focus off the box just typed into, so that the check on `focused` shows the
      // refusal bringing it back.
      dialog.GetDlgItem(QELManager::IDC_LIST)->SetFocus();
      Click(dialog, c.button);
      focused = dialogtest::FocusId();
      // Still the full list: the search was refused as a whole and did not filter by the text with
      // "?" in it.
      EXPECT_EQ(Items(dialog), (Texts{"甲"}));
      Click(dialog, QELManager::IDC_CLOSE);
    });
    RunManager();
    EXPECT_EQ(boxes, (Texts{refusal + "\n" + c.named}));
    EXPECT_EQ(focused, c.box);
    EXPECT_EQ(Names("docs"), (Texts{"a.qel"}));
    // The backup click copied nothing, neither into the valid folder nor under a name with the "?"
    // put in.
    EXPECT_TRUE(Names("backup").empty());
  }

  boxes.clear();
  On(400, [&](TDialog& dialog) {
    apptest::TypeIntoBox(*dialog.GetDlgItem(QELManager::IDC_DIRECTORIES),
                         platform::Big5ToUtf8(dir / "用紙 ") + cafe);
    // The folder list is read as it is typed, without a button. As it is not taken, the entries of
    // the previous folder stay.
    EXPECT_EQ(Items(dialog), (Texts{"甲"}));
    // Under the list the folder follows the message on the same line, while the message box puts a
    // line break between them.
    EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_LEFT_OUT), refusal + dir / "用紙 caf?");
    Click(dialog, QELManager::IDC_CLOSE);
  });
  RunManager();
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ManagerDialogTest, CopyUnderANewTitleAndIntoAnotherDirectory) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "b.qel", .title = "乙"}});
  On(400, [this](TDialog& dialog) {
    Select(dialog, "甲");
    // The directory selector starts in the document directory: a copy under a new title.
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [](TDialog& d) { Click(d, platform::IDOK); });
    On(StringInput::IDD_STRING_INPUT, [](TDialog& input) {
      EXPECT_EQ(input.GetDlgItemText(StringInput::IDC_NOTE), "欲複製的文件：甲");
      input.SetDlgItemText(StringInput::IDC_TEXT, "乙");  // taken
      Click(input, platform::IDOK);
    });
    Click(dialog, QELManager::IDC_COPY);
    Select(dialog, "甲");
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [](TDialog& d) { Click(d, platform::IDOK); });
    // The second try gives a free title, so the copy goes through and the list below has three
    // entries.
    On(StringInput::IDD_STRING_INPUT, [](TDialog& input) {
      input.SetDlgItemText(StringInput::IDC_TEXT, "甲之二");
      Click(input, platform::IDOK);
    });
    Click(dialog, QELManager::IDC_COPY);
    EXPECT_EQ(Items(dialog), (Texts{"乙", "甲", "甲之二"}));
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [this](TDialog& d) {
      // In another directory the title cannot clash with its own original, so no title question is
      // queued for this copy.
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, (dir / "backup").c_str());
      Click(d, platform::IDOK);
    });
    Select(dialog, "乙");
    Click(dialog, QELManager::IDC_COPY);
  });
  RunManager();
  // Later steps may add boxes, so just the first one is checked; it belongs to the refused title.
  ASSERT_GE(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "文件<乙>已存在\n請先刪除後再複製");
  // The name of the copied file is left open here and the count alone is checked: a.qel, b.qel and
  // the copy under 甲之二.
  EXPECT_EQ(Names("docs").size(), 3u);
  EXPECT_EQ(Names("backup"), (Texts{"b.qel"}));
}

TEST_F(ManagerDialogTest, MoveTakesTheFilesIntoTheChosenDirectory) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "b.qel", .title = "乙"}});
  On(400, [this](TDialog& dialog) {
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [this](TDialog& d) {
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, (dir / "backup").c_str());
      Click(d, platform::IDOK);
    });
    Select(dialog, "甲");
    Click(dialog, QELManager::IDC_MOVE);
    // The entry leaves the list at once, since its file is no longer in the listed folder.
    EXPECT_EQ(Items(dialog), (Texts{"乙"}));
  });
  RunManager();
  EXPECT_EQ(Names("docs"), (Texts{"b.qel"}));
  EXPECT_EQ(Names("backup"), (Texts{"a.qel"}));
}

// 備份 onto a file of the same name that holds another document asks by that file's name
// and the title it holds: Cancel keeps its bytes, OK replaces it.
TEST_F(ManagerDialogTest, BackingUpAsksByTheNameAndTitleOfTheFileItWouldReplace) {
  MakeOne({.file = "a.qel", .title = "來文甲"});
  // The blanks and the dot in the folder's name check that the typed path is used whole.
  const std::string backup = dir / "Back Up 115.03";
  ASSERT_TRUE(platform::MakeDirectory(backup));
  // The same file name with another title, so the question can be seen to quote the title of the
  // file in the backup folder and not that of the selected one.
  MakeDocument(backup + "/a.qel", {.title = "簽呈乙"});
  const std::string other = ReadWholeFile(backup + "/a.qel");
  // Cancel has to come first: once OK has replaced the file, the other document needed for the
  // question is gone.
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    boxes.clear();
    // The answer that the message boxes of the coming run will get.
    boxAnswer = answer;
    On(400, [&](TDialog& dialog) {
      dialog.SetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES, backup.c_str());
      Select(dialog, "來文甲");
      Click(dialog, QELManager::IDC_BACKUP);
      Click(dialog, QELManager::IDC_CLOSE);
    });
    RunManager();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "檔案：<a.qel>（內部檔名：簽呈乙）已存在，\n是否將之覆蓋？");
    // After OK the backup must equal the document byte for byte; after Cancel it must still be
    // what was there before.
    EXPECT_EQ(ReadWholeFile(backup + "/a.qel"),
              answer == platform::IDOK ? ReadWholeFile(Doc("a.qel")) : other);
  }
}

TEST_F(ManagerDialogTest, DirectoriesTypedOrBrowsedAndTheBackupRoundTrip) {
  MakeOne({.file = "a.qel", .title = "甲"});
  ASSERT_TRUE(platform::MakeDirectory(dir / "other"));
  MakeDocument(dir / "other/z.qel", {.title = "其他"});
  On(400, [this](TDialog& dialog) {
    // A list that does not exist is not taken; one that does is listed at once.
    dialog.SetDlgItemText(QELManager::IDC_DIRECTORIES, (dir / "nowhere").c_str());
    // Still the entry of docs, so the list that does not exist left the earlier one in force.
    EXPECT_EQ(Items(dialog), (Texts{"甲"}));
    dialog.SetDlgItemText(QELManager::IDC_DIRECTORIES, (dir / "other").c_str());
    EXPECT_EQ(Items(dialog), (Texts{"其他"}));
    // 瀏覽 fills the edit that had the focus last, here the backup directories (the
    // message the platform sends when the edit gains the focus).
    dialog.GetDlgItem(QELManager::IDC_BACKUP_DIRECTORIES)->SendMessage(platform::WM_SETFOCUS);
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [this](TDialog& d) {
      // The selector's caption differs by the box it fills, so this already proves that the backup
      // box was picked.
      EXPECT_EQ(d.GetWindowText(), "選擇文卷備份目錄");
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, (dir / "docs").c_str());
      Click(d, platform::IDOK);
    });
    Click(dialog, QELManager::IDC_BROWSE);
    EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES), dir / "docs");
    // Back up 其他 into docs, then take 甲 back from there.
    Select(dialog, "其他");
    Click(dialog, QELManager::IDC_BACKUP);
    // The restorer lists the backup folder, which is now docs, and copies into the listed folder,
    // other. So a.qel travels from docs to other, the opposite way to z.qel.
    On(FileRestorer::IDD_RESTORE, [](TDialog& restorer) {
      Select(restorer, "甲", FileListDialog::IDC_FILES);
      Click(restorer, FileListDialog::IDC_APPLY);
    });
    Click(dialog, QELManager::IDC_RESTORE);
    EXPECT_EQ(Items(dialog), (Texts{"甲", "其他"}));
    // A backup list that does not exist refuses 取回.
    dialog.SetDlgItemText(QELManager::IDC_BACKUP_DIRECTORIES, (dir / "nowhere").c_str());
    Click(dialog, QELManager::IDC_RESTORE);
  });
  RunManager();
  // Both folders end with the same two files: z.qel came here by the backup, a.qel got to other by
  // the restore.
  EXPECT_EQ(Names("docs"), (Texts{"a.qel", "z.qel"}));
  EXPECT_EQ(Names("other"), (Texts{"a.qel", "z.qel"}));
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), ErrorMessage(ERR_BAD_DIRECTORY, (dir / "nowhere").c_str()));
}

TEST_F(ManagerDialogTest, ReadOnlyAndWritableStopAtTheFirstFailure) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "b.qel", .title = "乙", .password = "pb"}});
  // The helper does the steps and checks for the dialog number it gets. The fixture data gives it
  // one plain document and one with a password to fail on.
  ReadOnlyStopsAtTheFirstFailure(400, [this] { RunManager(); });
}

TEST_F(ManagerDialogTest, PasswordAndPrivateBitSetThenRemoved) {
  MakeOne({.file = "a.qel", .title = "甲"});
  On(400, [this](TDialog& dialog) {
    On(EncryptSelector::IDD_ENCRYPT, [](TDialog& encrypt) {
      encrypt.SetDlgItemText(EncryptSelector::IDC_PASSWORD, "new");
      encrypt.SetDlgItemText(EncryptSelector::IDC_CONFIRM, "new");
      Click(encrypt, EncryptSelector::IDC_PRIVATE);
      Click(encrypt, platform::IDOK);
    });
    Select(dialog, "甲");
    Click(dialog, QELManager::IDC_SET_PASSWORD);
    // Read from disk while the dialog is still open, so the password must have been written by the
    // click itself and not on closing.
    QELFileData document;
    ASSERT_TRUE(document.ReadHeader(Doc("a.qel").c_str()));
    EXPECT_TRUE(document.HasPassword());
    EXPECT_EQ(document.GetAttributes() & QELFileData::kPrivate, QELFileData::kPrivate);
    // Removing the password asks for it first, so the answer has to be the one set a moment ago.
    gPasswords = {{"文卷：甲", "new"}};
    Select(dialog, "甲");
    Click(dialog, QELManager::IDC_REMOVE_PASSWORD);
  });
  RunManager();
  // A new object reads the header again, so nothing left from the earlier read can hide a change
  // that was not saved.
  QELFileData document;
  ASSERT_TRUE(document.ReadHeader(Doc("a.qel").c_str()));
  EXPECT_FALSE(document.HasPassword());
  // The private bit was never cleared on its own: removing the password drops it as well.
  EXPECT_EQ(document.GetAttributes() & QELFileData::kPrivate, 0);
  EXPECT_EQ(Names("docs"), (Texts{"a.qel"}));  // no leftover beside it
}

// Chooses the entry `index` of a condition box as the user does.
void Choose(TDialog& dialog, int id, int index) {
  auto& box = *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
  box.SetSelIndex(index);
  // Setting the index from code does not tell the dialog, so the message that follows a user's
  // choice is sent by hand. Without it the value list would not be filled for the new field.
  Notify(dialog, id, platform::CBN_SELCHANGE);
}

TEST_F(ManagerDialogTest, ConditionsChosenFromTheValueListsFilterTheList) {
  Make({{.file = "a.qel", .title = "甲", .keywords = {"預算"}, .fields = {{"發文速別", "速件"}}},
        {.file = "b.qel", .title = "乙", .keywords = {"人事"}, .fields = {{"發文速別", "速件"}}},
        {.file = "c.qel", .title = "丙", .keywords = {"預算"}, .fields = {{"發文速別", "最速件"}}},
        {.file = "d.qel", .title = "丁", .owner = "B002", .isPrivate = true}});
  On(400, [](TDialog& dialog) {
    EXPECT_EQ(Items(dialog), (Texts{"乙", "丙", "甲"}));  // 丁 is another user's
    const int speed = QELManager::IDC_FIRST_FIELD + 3;    // condition 1
    const int speedValue = QELManager::IDC_FIRST_VALUE + 3;
    // Chooses the field 發文速別 by its place in the field list, which fills the value box beside it.
    Choose(dialog, speed, 11);
    auto& values = *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(speedValue));
    ASSERT_EQ(values.GetCount(), 3);
    Choose(dialog, speedValue, 1);
    EXPECT_EQ(values.GetWindowText(), "速件");
    Click(dialog, QELManager::IDC_SEARCH);
    // 丙 is 最速件, so it drops out: the value has to match in full, not as a part of the text.
    EXPECT_EQ(Items(dialog), (Texts{"乙", "甲"}));
    // Condition 2 from the keywords seen so far.
    const int keyword = QELManager::IDC_FIRST_FIELD + 2;
    const int keywordValue = QELManager::IDC_FIRST_VALUE + 2;
    Choose(dialog, keyword, 5);
    auto& keywords = *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(keywordValue));
    // Two entries from three listed documents: 預算 stands in both 甲 and 丙 and is offered once,
    // beside 人事.
    ASSERT_EQ(keywords.GetCount(), 2);
    // Looked up by text, so the test does not depend on the order in which the keywords were
    // collected.
    Choose(dialog, keywordValue, keywords.FindExactString("預算"));
    Click(dialog, QELManager::IDC_SEARCH);
    // The conditions narrow each other: 速件 leaves 甲 and 乙, 預算 would leave 甲 and 丙, and 甲 alone
    // meets both.
    EXPECT_EQ(Items(dialog), (Texts{"甲"}));
    // Choosing another field keeps the value typed.
    Choose(dialog, keyword, 13);
    // This field has no values to offer, so the old keywords must go from the list while the text
    // in the box stays.
    EXPECT_EQ(keywords.GetCount(), 0);
    EXPECT_EQ(keywords.GetWindowText(), "預算");
  });
  RunManager();
}

TEST_F(ManagerDialogTest, TheInternalNameCheckBoxSwitchesBetweenTitlesAndFileNames) {
  Make({{.file = "REPORT.qel", .title = "報告"}, {.file = "a.qel", .title = "甲"}});
  On(400, [](TDialog& dialog) {
    Click(dialog, QELManager::IDC_USE_INTERNAL_NAME);
    // Capital letters sort before small ones here, so the R comes ahead of the a.
    EXPECT_EQ(Items(dialog), (Texts{"REPORT.qel", "a.qel"}));  // as the file system spells them
    Click(dialog, QELManager::IDC_USE_INTERNAL_NAME);
    // Titles sort in Big5 order, which goes by stroke count for common characters: 甲 with five
    // strokes comes before 報 with twelve. By Unicode value it would be the other way round.
    EXPECT_EQ(Items(dialog), (Texts{"甲", "報告"}));
  });
  RunManager();
}

TEST_F(ManagerDialogTest, EditPrintAndDoubleClickOpenTheDocumentWindow) {
  Make({{.file = "a.qel", .title = "甲"}, {.file = "b.qel", .title = "乙", .readOnly = true}});
  // A known starting value, so the rights passed to each window and the value left at the end can
  // be told from the print rights.
  CurrentRun().UserRights = 0;
  On(400, [](TDialog& dialog) {
    Click(dialog, QELManager::IDC_SELECT_ALL);
    Click(dialog, QELManager::IDC_EDIT);
    Click(dialog, QELManager::IDC_UNSELECT_ALL);
    Select(dialog, "甲");
    Click(dialog, QELManager::IDC_PRINT);
    // The double click goes by the caret, not the selection: 甲 is still selected here, but entry 0
    // is the read-only 乙, which is what opens.
    List(dialog).SetCaretIndex(0);
    Notify(dialog, QELManager::IDC_LIST, platform::LBN_DBLCLK);
  });
  RunManager();
  // Two from edit with everything selected, one from print, one from the double click.
  ASSERT_EQ(host.opened.size(), 4u);
  // Opened in the order of the list, and the title comes without the read-only mark that the list
  // puts before it.
  EXPECT_EQ(host.opened[0].title, "乙");
  EXPECT_EQ(host.opened[0].path, Doc("b.qel"));
  // The window saves into the file it opened, not as a new document.
  EXPECT_EQ(host.opened[0].outFormat, 0);
  EXPECT_EQ(host.opened[0].outFile, Doc("b.qel"));
  EXPECT_EQ(host.opened[1].title, "甲");
  EXPECT_EQ(host.opened[1].rights, 0);
  // Printing lends its rights to the one window. The double click after it gets 0 again, and so
  // does the run's own value at the end.
  EXPECT_EQ(host.opened[2].rights, QELManager::kPrintRights);
  EXPECT_EQ(host.opened[3].title, "乙");
  EXPECT_EQ(host.opened[3].rights, 0);
  EXPECT_EQ(CurrentRun().UserRights, 0);
}

// No path of the system's reaches a document whose file name Big5 cannot write: the list
// leaves it out and says so under it at every fill, an empty list too.
TEST_F(ManagerDialogTest, TheListSaysHowManyDocumentsItLeavesOutForNamesBig5CannotWrite) {
  ASSERT_TRUE(platform::MakeDirectory(dir / "only"));
  MakeOne({.file = "開會 通知.qel", .title = "開會 通知"});
  // MakeNative takes the name in UTF-8 and so can create a file that a Big5 path could not name.
  MakeNative("docs/caf\xC3\xA9 \xC3\xA9.qel", {.title = "咖啡"}, &MakeDocument);
  MakeNative("docs/caf\xC3\xA9 2.qel", {.title = "咖啡二"}, &MakeDocument);
  MakeNative("only/caf\xC3\xA9 \xC3\xA9.qel", {.title = "咖啡"}, &MakeDocument);
  const std::string two = "有 2 個檔案的檔名含有 Big5 字集以外的字元，未列出";
  On(400, [&](TDialog& dialog) {
    // Reads the line anew at each call, as every fill of the list may change it.
    const auto note = [&dialog] { return dialog.GetDlgItemText(QELManager::IDC_LEFT_OUT); };
    EXPECT_EQ(Items(dialog), (Texts{"開會 通知"}));
    // docs holds three files: one is listed and the other two are counted here, so none goes
    // missing silently.
    EXPECT_EQ(note(), two);
    Click(dialog, QELManager::IDC_USE_INTERNAL_NAME);
    EXPECT_EQ(Items(dialog), (Texts{"開會 通知.qel"}));
    // Switching to file names cannot bring them back, because the name itself is what cannot be
    // written.
    EXPECT_EQ(note(), two);
    Select(dialog, "開會 通知.qel");
    Click(dialog, QELManager::IDC_EDIT);
    dialog.SetDlgItemText(QELManager::IDC_DIRECTORIES, (dir / "only").c_str());
    // The folder's one file is left out, so the note is the sole sign that it is not empty.
    EXPECT_TRUE(Items(dialog).empty());
    EXPECT_EQ(note(), "有 1 個檔案的檔名含有 Big5 字集以外的字元，未列出");
    dialog.SetDlgItemText(QELManager::IDC_DIRECTORIES, (dir / "backup").c_str());
    // A folder with nothing to leave out clears the line, so no count from the folder before stays
    // behind.
    EXPECT_EQ(note(), "");
    Click(dialog, QELManager::IDC_CLOSE);
  });
  RunManager();
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].path, Doc("開會 通知.qel"));
  EXPECT_TRUE(boxes.empty());
}

// Every file of the folders is listed, or counted under the list with why it is not: a name
// holding '\\', which no path reaches; a file that cannot be read (the first one named); a
// file whose title a listed file bears, which the file names list; without 使用內部檔名, a
// file of a name that an earlier folder holds too.
TEST_F(ManagerDialogTest, TheListSaysWhatItLeavesOutAndWhy) {
  ASSERT_TRUE(platform::MakeDirectory(dir / "more"));
  // Two files with one title: in the list by title 來文 三.qel stands for both, and 密件.qel is counted
  // as left out.
  Make({{.file = "來文 三.qel", .title = "來文 三"}, {.file = "密件.qel", .title = "來文 三"}});
  // The same file name as in docs but a title of its own, so it is hidden when listing by file
  // name and shown when listing by title.
  MakeDocument(dir / "more/密件.qel", {.title = "密件 二"});
  ASSERT_TRUE(WriteWholeFile(Doc("損壞 一.qel"), "not a document"));
  MakeNative("docs/\xE5\x85\xAC\xE6\x96\x87 \\ \xE4\xB8\x80.qel", {.title = "公文 一"},
             &MakeDocument);
  const std::string backslash = "有 1 個檔案的檔名含有「\\」，未列出";
  const std::string unreadable = "有 1 個檔案無法讀取，未列出（損壞 一.qel）";
  On(400, [&](TDialog& dialog) {
    const auto note = [&dialog] { return dialog.GetDlgItemText(QELManager::IDC_LEFT_OUT); };
    EXPECT_EQ(Items(dialog), (Texts{"來文 三"}));
    // docs has four files and lists one, so the other three each need a reason; the reasons come
    // one to a line.
    EXPECT_EQ(note(), backslash + "\n" + unreadable +
                          "\n有 1 個檔案的內部檔名與表列中的檔案相同，未列出；"
                          "取消「使用內部檔名」即可逐一列出");
    Click(dialog, QELManager::IDC_USE_INTERNAL_NAME);
    // 密件.qel is back, as its file name is its own. The other two reasons do not depend on the kind
    // of list and stay.
    EXPECT_EQ(Items(dialog), (Texts{"來文 三.qel", "密件.qel"}));
    EXPECT_EQ(note(), backslash + "\n" + unreadable);
    // Folders in the list are parted by a semicolon, and the earlier one wins when both hold a
    // file of the same name.
    dialog.SetDlgItemText(QELManager::IDC_DIRECTORIES, (Docs() + ";" + (dir / "more")).c_str());
    EXPECT_EQ(Items(dialog), (Texts{"來文 三.qel", "密件.qel"}));
    EXPECT_EQ(note(), backslash + "\n" + unreadable +
                          "\n有 1 個檔案與表列中的檔案同名（在其他目錄中），未列出");
    Click(dialog, QELManager::IDC_USE_INTERNAL_NAME);
    // The second entry is the file from the folder more; 密件.qel in docs is again hidden by its
    // title.
    EXPECT_EQ(Items(dialog), (Texts{"來文 三", "密件 二"}));
    Click(dialog, QELManager::IDC_CLOSE);
  });
  RunManager();
  EXPECT_TRUE(boxes.empty());
}

// The template manager over a copy of the shipped sample template, which holds its header
// alone, beside a template of the same title.
TEST_F(ManagerDialogTest, TheTemplateListSaysWhatItLeavesOut) {
  ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/samples/sample.nod", Doc("樣版 甲.nod").c_str()));
  // The title is read from the sample just copied, so the two are sure to share it. The note must
  // then give the unreadable file as the reason and not the equal title.
  MakeOne({.file = "樣版 乙.nod", .title = Title(Doc("樣版 甲.nod"))});
  On(400, [&](TDialog& dialog) {
    EXPECT_EQ(Items(dialog), (Texts{Title(Doc("樣版 乙.nod"))}));
    EXPECT_EQ(dialog.GetDlgItemText(QELManager::IDC_LEFT_OUT),
              "有 1 個檔案無法讀取，未列出（樣版 甲.nod）");
  });
  RunManager("nod");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ManagerDialogTest, ItDoesNotCloseWhileNotClosable) {
  On(400, [](TDialog& dialog) {
    auto& manager = dynamic_cast<QELManager&>(dialog);
    manager.SetClosable(false);
    Click(dialog, QELManager::IDC_CLOSE);
    // Cancel is a second way out of the dialog besides the close button, so both are tried before
    // the dialog is found still open.
    manager.CmCancel();
    EXPECT_TRUE(dialog.IsModal());
    manager.SetClosable(true);
    // The same click now ends the dialog, which shows that the flag alone held it back.
    Click(dialog, QELManager::IDC_CLOSE);
    EXPECT_FALSE(dialog.IsModal());
  });
  RunManager();
}

TEST_F(ManagerDialogTest, ReplyManagerListsRepliesNewestFirst) {
  Make({{.file = "old.qel", .title = "舊", .kind = 1},
        {.file = "new.qel", .title = "新", .kind = 2},
        {.file = "plain.qel", .title = "一般", .kind = 0}});
  // The times are set by hand, because files made one right after the other could bear the same
  // time and leave the order to chance.
  ASSERT_TRUE(platform::SetModifiedTime(Doc("old.qel"), {2003, 5, 1, 9, 0, 0, 0, 0}));
  ASSERT_TRUE(platform::SetModifiedTime(Doc("new.qel"), {2003, 5, 2, 9, 0, 0, 0, 0}));
  On(400, [](TDialog& dialog) {
    // 一般 has kind 0 and is left out; kinds 1 and 2 both count as replies, and the one changed a
    // day later comes first.
    EXPECT_EQ(Items(dialog), (Texts{"新", "舊"}));
    EXPECT_TRUE(Enabled(dialog, QEL2Manager::IDC_SEND));
  });
  RunQEL2Manager(nullptr, Docs().c_str(), (dir / "backup").c_str(), "", "", "A001", "");
}

}  // namespace
}  // namespace managerui
