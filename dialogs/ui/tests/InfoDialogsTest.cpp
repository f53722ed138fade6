// The about dialogs and the document-information dialogs driven by control id: what they
// show, the modification history and the online list, the catalogue lists, names typed, the
// private flag and the password that is never shown.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/LinkList.h"
#include "base/ui/PickFromList.h"
#include "dialogs/ui/AboutDocInfo.h"
#include "dialogs/ui/AboutInfo.h"
#include "dialogs/ui/AboutUserList.h"
#include "dialogs/ui/QELInfo2Selector.h"
#include "dialogs/ui/QELInfo3Selector.h"
#include "dialogs/ui/QELInfoSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "docfile/DocCatalogue.h"
#include "platform/FileSystem.h"
#include "text/RevisionRecord.h"
#include "users/OnlinePresence.h"
#include "users/UserDatabase.h"

namespace dialogstest {
namespace {

// The fixture registers the dialog resources these tests open and loads the catalogue that fills
// their type and nature lists. The base SetUp runs first, and a failed load in SetUp keeps the
// test body from running.
class InfoDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({214, 220, 247, 252, 269, 271, 32514});
    ASSERT_TRUE(DocCatalogue::Load("", 0));  // the built-in catalogue
  }

  /// Runs `drive` in the dialog with the resource `id` only; others are left to the caller.
  template <class F>
  static auto In(int id, F drive) {
    // Both the id and the callback are copied into the returned lambda, so it can outlive this
    // call. Whatever the callback itself captured by reference must still live until the dialog
    // has run.
    return [id, drive](TDialog& dialog) {
      if (dialog.GetResourceId() == id) drive(dialog);
    };
  }
};

TEST_F(InfoDialogsTest, AboutDocumentShowsTheNewestModifierAndListsTheHistoryOldestFirst) {
  // Dates are packed as year, month and day from bit 16 down, and times as hour, minute and second
  // from bit 24 down with the low byte unused: 13 << 24 | 5 << 16 | 9 << 8 is 13:05:09.
  LinkList revisions(true);
  ASSERT_TRUE(AppendRevision(revisions, "秘書室", "王", 2024 << 16 | 1 << 8 | 2, 8 << 24));
  ASSERT_TRUE(AppendRevision(revisions, "人事室", "李", 2025 << 16 | 11 << 8 | 30,
                             13 << 24 | 5 << 16 | 9 << 8));
  ASSERT_TRUE(AppendRevision(revisions, "會計室", "陳", 2026 << 16 | 3 << 8 | 4, 23 << 24));
  std::vector<std::string> history;
  Drive([&](TDialog& dialog) {
    // The same callback serves two dialogs. The click on the history button opens the pick list
    // while the first call is still active, so the resource id decides which one is being driven.
    if (dialog.GetResourceId() == IDD_PICK_LIST) {
      EXPECT_EQ(dialog.GetWindowText(), "修改歷史一覽表");
      for (int i = 0; i < List(dialog, IDC_PICK_LIST).GetCount(); ++i)
        history.push_back(List(dialog, IDC_PICK_LIST).GetString(i));
      return;
    }
    EXPECT_EQ(dialog.GetWindowText(), "關於本文件");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_NAME), "公文一");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_WORDS), "1234");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_CREATE_UNIT), "總務處");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_CREATE_NAME), "張");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_CREATE_DATE), "2023/07/08 09:10:11");
    // The modifier fields come from the revision appended last, while the creator fields come from
    // the arguments of the call.
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_MODIFY_UNIT), "會計室");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_MODIFY_NAME), "陳");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_MODIFY_DATE), "2026/03/04 23:00:00");
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_ATTACHMENTS), "內含附件");
    Click(dialog, AboutDocInfo::IDC_HISTORY);
  });
  RunAboutDocInfo(nullptr, "公文一", 1234, "總務處", "張", 2023 << 16 | 7 << 8 | 8,
                  9 << 24 | 10 << 16 | 11 << 8, revisions, true);
  // The history keeps the order of appending, and showing it must leave the caller's list with its
  // three revisions.
  EXPECT_EQ(history, (std::vector<std::string>{"2024/01/02 08:00:00 王 (秘書室)",
                                               "2025/11/30 13:05:09 李 (人事室)",
                                               "2026/03/04 23:00:00 陳 (會計室)"}));
  EXPECT_EQ(revisions.GetCount(), 3);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(InfoDialogsTest, AboutAFormWithoutRevisionsHasEmptyModifierFieldsAndNoHistory) {
  LinkList revisions(true);
  Drive([](TDialog& dialog) {
    for (const int id : {AboutDocInfo::IDC_MODIFY_UNIT, AboutDocInfo::IDC_MODIFY_NAME,
                         AboutDocInfo::IDC_MODIFY_DATE}) {
      EXPECT_EQ(dialog.GetDlgItemText(id), "") << id;
    }
    EXPECT_EQ(dialog.GetDlgItemText(AboutDocInfo::IDC_ATTACHMENTS), "不含附件");
    // With nothing to list, the button brings up a message instead of the pick list, and the
    // document dialog stays open.
    Click(dialog, AboutDocInfo::IDC_HISTORY);
    EXPECT_TRUE(dialog.IsModal());
  });
  RunAboutDocInfo(nullptr, "表單", 0, "", "", 0, 0, revisions, false);
  EXPECT_EQ(boxes, std::vector<std::string>{"本文件尚無修改歷史記錄"});
}

TEST_F(InfoDialogsTest, AboutSystemShowsTheLoginAndListsTheUsersOnline) {
  platform::test::TempDir system;
  // The system folder is pointed at the temporary one, and the caches are reset afterwards so that
  // nothing looked up under the earlier setting is used.
  setenv("ZAVON_WINDIR", system.path().c_str(), 1);
  platform::ResetFileSystemCaches();
  ASSERT_TRUE(MakeDirectory((system / "data").c_str()));
  const std::array<std::string, 5> words = {};
  ASSERT_TRUE(CreateUserDatabase(system.path().c_str(), nullptr, nullptr, words, "pw"));
  {
    File stream;
    // The inner scope ends with the stream closed, so both records are written out before the
    // calls below open the database again by path.
    ASSERT_TRUE(OpenUserDatabase(system.path().c_str(), stream));
    ASSERT_TRUE(AppendUserRecord(stream, "秘書室", "c1", "王", 0, nullptr, words, ""));
    ASSERT_TRUE(AppendUserRecord(stream, "人事室", "c2", "李", 0, nullptr, words, ""));
    ASSERT_TRUE(stream.Close());
  }
  // Only the second of the two appended users goes online. The other must be missing from the
  // list, which shows that it is filtered by presence and is not simply the whole database.
  ASSERT_TRUE(MarkUserOnline(system.path().c_str(), 2));

  std::vector<std::string> seen;
  Drive([&](TDialog& dialog) {
    // The user list opens from inside the click at the end of this callback, so its lines are
    // collected in this branch: first the count, then one entry for each user.
    if (dialog.GetResourceId() == AboutUserList::IDD_ABOUT_USER_LIST) {
      seen.push_back(dialog.GetDlgItemText(AboutUserList::IDC_COUNT));
      for (int i = 0; i < List(dialog, AboutUserList::IDC_USERS).GetCount(); ++i)
        seen.push_back(List(dialog, AboutUserList::IDC_USERS).GetString(i));
      return;
    }
    EXPECT_EQ(dialog.GetDlgItemText(AboutInfo::IDC_PROGRAM), "公文製作");
    EXPECT_EQ(dialog.GetDlgItemText(AboutInfo::IDC_VERSION), "5.0");
    EXPECT_EQ(dialog.GetDlgItemText(AboutInfo::IDC_AGENCY), "某部");
    EXPECT_EQ(dialog.GetDlgItemText(AboutInfo::IDC_UNIT), "人事室");
    EXPECT_EQ(dialog.GetDlgItemText(AboutInfo::IDC_USER), "李");
    EXPECT_TRUE(dialog.GetDlgItem(AboutInfo::IDC_ONLINE)->IsWindowEnabled());
    Click(dialog, AboutInfo::IDC_ONLINE);
  });
  RunAboutInfo(nullptr, system.path().c_str(), "公文製作", "5.0", "某部", "人事室", "李");
  EXPECT_EQ(seen, (std::vector<std::string>{"目前已有1人上線使用", "人事室．李"}));

  // No database: its error is shown and the list is empty.
  seen.clear();
  Drive(In(AboutUserList::IDD_ABOUT_USER_LIST, [&](TDialog& dialog) {
    seen.push_back(dialog.GetDlgItemText(AboutUserList::IDC_COUNT));
    EXPECT_EQ(List(dialog, AboutUserList::IDC_USERS).GetCount(), 0);
  }));
  // The path names a folder that was never created. The dialog still opens after the error message
  // and reports a count of 0.
  RunAboutUserList(nullptr, (system / "none").c_str());
  EXPECT_EQ(seen, std::vector<std::string>{"目前已有0人上線使用"});
  EXPECT_EQ(boxes, std::vector<std::string>{"無法開啟使用者資料庫"});
}

TEST_F(InfoDialogsTest, DocumentInformationNamesTypedAndThePrivateFlag) {
  // Type 3 is "函", nature 1 "訴願案件". A known type typed is taken, an unknown nature keeps
  // the index given; the flag toggled three times ends set and other bits stay.
  Drive([](TDialog& dialog) {
    EXPECT_EQ(Combo(dialog, QELInfoSelector::IDC_TYPE).GetCount(), DocCatalogue::TypeCount());
    EXPECT_EQ(Combo(dialog, QELInfoSelector::IDC_TYPE).GetSelIndex(), 3);
    EXPECT_EQ(dialog.GetDlgItemText(QELInfoSelector::IDC_NATURE), "訴願案件");
    EXPECT_FALSE(Checked(dialog, QELInfoSelector::IDC_PRIVATE));
    // An odd number of clicks leaves the flag set and also shows that it can be cleared in
    // between. The flag is bit 0, so 0x40 becomes 0x41.
    for (int i = 0; i < 3; ++i) Click(dialog, QELInfoSelector::IDC_PRIVATE);
    EXPECT_TRUE(Checked(dialog, QELInfoSelector::IDC_PRIVATE));
    // The names are typed as text without picking an entry, so the indexes must be looked up when
    // OK is clicked: the type becomes 4, while the nature has no match and stays 1.
    dialog.SetDlgItemText(QELInfoSelector::IDC_TYPE, "公告");
    dialog.SetDlgItemText(QELInfoSelector::IDC_NATURE, "不在表中");
    Click(dialog, platform::IDOK);
  });
  std::int32_t type = 3, nature = 1, attributes = 0x40;
  // The change starts as Set so that Keep afterwards proves the dialog wrote it. No password
  // existed and both boxes stayed empty, so there was nothing to change.
  PasswordChange change = PasswordChange::Set;
  char password[QELInfoSelector::kPasswordSize] = "x";
  ASSERT_TRUE(RunQELInfoSelector(nullptr, &type, &nature, &attributes, false, &change, password));
  EXPECT_EQ(type, 4);
  EXPECT_EQ(nature, 1);
  EXPECT_EQ(attributes, 0x41);
  EXPECT_EQ(change, PasswordChange::Keep);

  Drive([](TDialog& dialog) {
    Click(dialog, QELInfoSelector::IDC_PRIVATE);
    dialog.SetDlgItemText(QELInfoSelector::IDC_TYPE, "令");
    // The flag and the type are both altered before cancelling, and neither may reach the caller's
    // values.
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunQELInfoSelector(nullptr, &type, &nature, &attributes, true, &change, password));
  EXPECT_EQ(type, 4);
  EXPECT_EQ(attributes, 0x41);
}

TEST_F(InfoDialogsTest, DocumentPasswordIsKeptRemovedOrSetAndNeverShown) {
  // The result depends on whether the boxes were touched and whether a password exists: two empty
  // boxes remove an existing password but mean Keep when there is none. Refused rows are checked
  // only for the refusal, so their last two columns are not read.
  struct Case {
    bool hasPassword;
    const char* first;  // null: the box is left as it opened
    const char* second;
    bool refused;
    PasswordChange change;
    const char* text;
  };
  const Case cases[] = {
      {true, nullptr, nullptr, false, PasswordChange::Keep, ""},
      {true, "", "", false, PasswordChange::Remove, ""},
      {false, "", "", false, PasswordChange::Keep, ""},
      {false, "abc", "abc", false, PasswordChange::Set, "abc"},
      {true, "新密碼", "新密碼", false, PasswordChange::Set, "新密碼"},
      {true, "abc", nullptr, true, PasswordChange::Keep, ""},
      {false, "abc", "abd", true, PasswordChange::Keep, ""},
  };
  for (const Case& c : cases) {
    boxes.clear();
    bool stayed = false;
    Drive([&](TDialog& dialog) {
      // An existing password is represented by a fixed mask in both boxes. Leaving the mask alone
      // means Keep, and typing in only the first box is refused because the second still holds the
      // mask.
      const std::string opened = c.hasPassword ? QELInfoSelector::kMask : "";
      EXPECT_EQ(dialog.GetDlgItemText(QELInfoSelector::IDC_PASSWORD), opened);
      EXPECT_EQ(dialog.GetDlgItemText(QELInfoSelector::IDC_CONFIRM), opened);
      if (c.first != nullptr) dialog.SetDlgItemText(QELInfoSelector::IDC_PASSWORD, c.first);
      if (c.second != nullptr) dialog.SetDlgItemText(QELInfoSelector::IDC_CONFIRM, c.second);
      Click(dialog, platform::IDOK);
      // Whether the dialog is still open is noted right after the click, since a refusal has to
      // leave it running for another try.
      stayed = dialog.IsModal();
    });
    std::int32_t type = 0, nature = 0, attributes = 0;
    // The values start as Remove and old text. An accepted run must overwrite them, so Keep also
    // clears the buffer, while a refused one must leave the change as it was.
    PasswordChange change = PasswordChange::Remove;
    char text[QELInfoSelector::kPasswordSize] = "old";
    const bool ok =
        RunQELInfoSelector(nullptr, &type, &nature, &attributes, c.hasPassword, &change, text);
    const std::string what =
        std::string(c.first ? c.first : "-") + "/" + (c.second ? c.second : "-");
    EXPECT_EQ(stayed, c.refused) << what;
    EXPECT_EQ(ok, !c.refused) << what;
    if (c.refused) {
      EXPECT_EQ(boxes, std::vector<std::string>{"請將兩密碼輸入成一致，以避免密碼設定錯誤"});
      EXPECT_EQ(change, PasswordChange::Remove) << what;  // untouched
      continue;
    }
    EXPECT_EQ(change, c.change) << what;
    EXPECT_STREQ(text, c.text) << what;
  }
}

TEST_F(InfoDialogsTest, TypeAndNatureWithTheCallersMessage) {
  // The cast gives both list elements the type const char*. A bare nullptr beside a string literal
  // would leave the list without a single element type.
  for (const char* message : {"檔案：a.qel", static_cast<const char*>(nullptr)}) {
    Drive([message](TDialog& dialog) {
      // A null message is allowed and shows as empty text.
      EXPECT_EQ(dialog.GetDlgItemText(QELInfo2Selector::IDC_MESSAGE),
                message != nullptr ? message : "");
      EXPECT_EQ(Combo(dialog, QELInfo2Selector::IDC_NATURE).GetSelIndex(), 2);
      Pick(dialog, QELInfo2Selector::IDC_NATURE, 4);
      // The type is typed and the nature picked, so both ways of choosing are covered. The typed
      // name is found at index 14.
      dialog.SetDlgItemText(QELInfo2Selector::IDC_TYPE, "簽");
      Click(dialog, platform::IDOK);
    });
    std::int32_t type = 0, nature = 2;
    ASSERT_TRUE(RunQELInfo2Selector(nullptr, &type, &nature, message));
    EXPECT_EQ(type, 14);
    EXPECT_EQ(nature, 4);
  }
}

TEST_F(InfoDialogsTest, XmlKindOpensOnTheLetterKindAndOtherKindsClearTheLetterKind) {
  // The expected index is looked up by name, so it does not depend on where the entry stands in
  // the catalogue.
  const std::int32_t letter = DocCatalogue::FindXmlKind("函");
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(QELInfo3Selector::IDC_XML_KIND), "函");
    EXPECT_EQ(Combo(dialog, QELInfo3Selector::IDC_LETTER_KIND).GetSelIndex(), 0);
    EXPECT_TRUE(dialog.GetDlgItem(QELInfo3Selector::IDC_LETTER_KIND)->IsWindowEnabled());
    Pick(dialog, QELInfo3Selector::IDC_LETTER_KIND, 2);
    Click(dialog, platform::IDOK);
  });
  // With -1 for both values neither names an entry, and the dialog falls back to this XML kind and
  // the first letter kind.
  std::int32_t letterKind = -1, xmlKind = -1;
  ASSERT_TRUE(RunQELInfo3Selector(nullptr, &letterKind, &xmlKind));
  EXPECT_EQ(xmlKind, letter);
  EXPECT_EQ(letterKind, 2);

  Drive([](TDialog& dialog) {
    Pick(dialog, QELInfo3Selector::IDC_XML_KIND, 0);  // 令
    EXPECT_EQ(dialog.GetDlgItemText(QELInfo3Selector::IDC_XML_KIND), "令");
    // The letter kind applies to one XML kind only, so choosing another disables its list at once.
    EXPECT_FALSE(dialog.GetDlgItem(QELInfo3Selector::IDC_LETTER_KIND)->IsWindowEnabled());
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunQELInfo3Selector(nullptr, &letterKind, &xmlKind));
  EXPECT_EQ(xmlKind, 0);
  // The run started with letter kind 2 from the previous one. Getting 0 back shows that the
  // disabled list's old choice is not returned.
  EXPECT_EQ(letterKind, 0);
}

}  // namespace
}  // namespace dialogstest
