// The personnel-order entry dialogs driven by control id: the blank record, the counter,
// completion as codes and names are typed, browsing, adding and deleting, the name and ID
// check, new entries reaching both post boxes and their code files, Enter and Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/ui/ComboBox.h"
#include "platform/ui/MessageLoop.h"
#include "testsupport/ToolRunner.h"
#include "users/EncDataList.h"
#include "users/MachineryDataList.h"
#include "users/ui/EncDataManager.h"
#include "users/ui/MachineryDataManager.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Enc = EncDataManager;
using Machinery = MachineryDataManager;

// A capital letter and nine digits, the form the dialogs store. Tests that type "a123456789"
// compare the stored ID with this constant and so also check the upper-casing.
constexpr char kValidId[] = "A123456789";

using dialogtest::FocusId;

// A failed assertion here returns from this helper only, not from the test. Type then finds the
// focus elsewhere, its loop ends at once and the box stays as it was, so the failure shows up
// again in the caller's text checks.
void Focus(TDialog& dialog, int id) {
  dialog.GetDlgItem(id)->SetFocus();
  ASSERT_EQ(id, FocusId());
}

/// Types the text into a box that has the focus, a character at a time (both bytes of a
/// double-byte one at once), as the clerk would: keys typed after the focus moved on go
/// elsewhere.
void Type(TDialog& dialog, int id, const std::string& text) {
  Focus(dialog, id);
  // Completion moves the focus in the middle of a text, which ends the loop. With "a101" the box
  // completes after "a1", the focus goes to the next field, and the remaining "01" is dropped
  // instead of being appended to the completed entry.
  for (std::size_t at = 0; at < text.size() && FocusId() == id;) {
    // Only the first byte of a character is tested, because the second byte of a Big5 character
    // may lie below 0x80. 乙機關 is six bytes and is typed in three steps; cutting a character in
    // half would hand the dialog an invalid text to look up.
    const std::size_t length = static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1;
    // The box is read back each time, so a character is added to whatever the dialog left there.
    // The edit notification is sent by hand after the text is set, so the handler sees the new
    // character already in the box.
    dialog.SetDlgItemText(id, (dialog.GetDlgItemText(id) + text.substr(at, length)).c_str());
    dialogtest::Notify(dialog, id, platform::CBN_EDITCHANGE);
    at += length;
  }
}

// A control that is missing or is not a combo box gives an empty list rather than a crash, so a
// wrong id shows as a failed comparison.
std::vector<std::string> Items(TDialog& dialog, int id) {
  auto* box = dynamic_cast<ComboBox*>(dialog.GetDlgItem(id));
  std::vector<std::string> items;
  for (int i = 0; box && i < box->GetCount(); ++i) items.push_back(box->GetString(i));
  return items;
}

// Runs the order dialogs against small code files. A test queues its steps before calling the edit
// function, which returns after the dialog has closed; results are then read from the list, the
// message boxes collected in `boxes` and the code files.
class PersonnelOrderDialogsTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(Enc::IDD_ENC_DATA_MANAGER);
    dialogtest::RegisterDialog(Machinery::IDD_MACHINERY_DATA_MANAGER);
    // A1 is a prefix of A101 on purpose: it shows that completion stops at the first full code.
    // The remark has to be left out of the drop-down list and still be in the file after new
    // entries are appended.
    WriteCodeFile("encmac.nam", "A1 甲機關\r\nA101 乙機關\r\n; a remark\r\nC101 丁機關\r\n");
    WriteCodeFile("enccap.nam", "T1 科員\r\nT2 科長\r\n");
    // The two codes differ in length to show the lookup threshold: "12" is too short to be
    // completed while typing, "123" is completed.
    WriteCodeFile("encoff.nam", "12 委任\r\n123 薦任第七職等\r\n");
    WriteCodeFile("enc.nam", "K1 嘉獎一次\r\n");
    WriteCodeFile("encitem.nam", "R1 辦理業務認真\r\n");
    WriteCodeFile("encstatu.nam", "L1 公務人員考績法\r\n");
    // Units have no code, so a line is the whole entry. The lone semicolon and the blank line are
    // not offered in the box but must survive an append.
    WriteCodeFile("encunit.nam", "人事室\r\n;\r\n\r\n秘書室\r\n");
    WriteCodeFile("encprof.nam", "P1 人事行政\r\n");
    WriteCodeFile("encclass.nam", "S1 升任\r\n");
  }

  void WriteCodeFile(const char* name, const std::string& lines) {
    // The files end with the byte 0x1A. Appended lines are expected in front of it, so the
    // expected contents in the tests end with that byte too.
    ASSERT_TRUE(WriteWholeFile(system + "/" + name, lines + "\x1a"));
  }
  std::string CodeFile(const char* name) const { return ReadWholeFile(system + "/" + name); }

  /// A record with a person, a post and an award.
  static EncData Filled(const char* name) {
    EncData record;
    record.SetPerson(name, kValidId);
    // The setters take the name before the code, while the boxes show the code first: this post
    // appears as "A1 甲機關", "T1 科員" and "12 委任".
    record.SetPost("甲機關", "A1", "科員", "T1", "委任", "12");
    // The legal basis is given without a code, so its box shows the bare text and not "L1
    // 公務人員考績法".
    record.SetAward("嘉獎一次", "K1", "辦理業務認真", "R1", "公務人員考績法", "無");
    return record;
  }
};

TEST_F(PersonnelOrderDialogsTest, AnEmptyListGetsABlankRecordThatCancelKeeps) {
  EncDataList list;
  steps.push_back([](TDialog& dialog) {
    EXPECT_EQ("獎懲令", dialog.GetWindowText());
    EXPECT_EQ("第1筆/共1筆", dialog.GetDlgItemText(Enc::IDC_COUNTER));
    EXPECT_EQ("", dialog.GetDlgItemText(Enc::IDC_NAME));
    EXPECT_EQ("", dialog.GetDlgItemText(Enc::IDC_AGENCY));
    // With a single record there is nowhere to browse to, and the last one cannot be deleted.
    for (const int id : {Enc::IDC_DELETE, Enc::IDC_PREVIOUS, Enc::IDC_NEXT})
      EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ((std::vector<std::string>{"A1 甲機關", "A101 乙機關", "C101 丁機關"}),
              Items(dialog, Enc::IDC_AGENCY));
    // Esc and Enter never close it; Enter moves to the next field.
    Focus(dialog, Enc::IDC_NAME);
    dialogtest::Notify(dialog, platform::IDCANCEL, 0);
    dialogtest::Notify(dialog, platform::IDOK, 0);
    EXPECT_EQ(Enc::IDC_ID, FocusId());
    dialog.SetDlgItemText(Enc::IDC_NAME, "王小明");
    Type(dialog, Enc::IDC_AGENCY, "Z99 新機關");
    // Discarding drops the typed name as well as the new agency; the checks after the run look for
    // both.
    dialogtest::Click(dialog, Enc::IDC_DISCARD);
  });
  // False means discarded, yet the list is not empty afterwards: the blank record made for the
  // empty list stays in it, equal to a newly constructed one.
  EXPECT_FALSE(EditCommendationOrderData(nullptr, system.c_str(), list));
  ASSERT_EQ(1, list.GetCount());
  EXPECT_EQ(EncData(), *list.At(0));
  EXPECT_EQ(std::string::npos, CodeFile("encmac.nam").find("Z99"));
}

TEST_F(PersonnelOrderDialogsTest, CodesAndNamesAreCompletedAsSoonAsTheyAreTyped) {
  EncDataList list;
  steps.push_back([](TDialog& dialog) {
    struct Case {
      int box;
      const char* typed;
      const char* shown;  // as typed when nothing was found
      int focus;          // -1: the focus stays in the box
    };
    // The rows run in one open dialog. Lookup ignores case ("c101" finds C101) and works by name
    // as well as by code (乙機關 finds A101). Text that matches nothing stays as typed and keeps the
    // focus.
    for (const Case& c : {
             Case{Enc::IDC_AGENCY, "c101", "C101 丁機關", Enc::IDC_TITLE},
             // A1 is complete after two characters; A101 is reached from the list.
             Case{Enc::IDC_AGENCY, "a101", "A1 甲機關", Enc::IDC_TITLE},
             Case{Enc::IDC_AGENCY, "乙機關", "A101 乙機關", Enc::IDC_TITLE},
             Case{Enc::IDC_AGENCY, "x7", "x7", -1},
             // Rank codes are looked up from three bytes on.
             Case{Enc::IDC_RANK, "12", "12", -1},
             Case{Enc::IDC_RANK, "123", "123 薦任第七職等", Enc::IDC_KIND},
             Case{Enc::IDC_KIND, "k1", "K1 嘉獎一次", Enc::IDC_REASON},
             Case{Enc::IDC_LEGAL_BASIS, "l1", "L1 公務人員考績法", Enc::IDC_OTHER_MATTERS},
         }) {
      SCOPED_TRACE(c.typed);
      // Several rows use the same box and Type appends, so the result of the row before has to be
      // cleared first.
      dialog.SetDlgItemText(c.box, "");
      Type(dialog, c.box, c.typed);
      EXPECT_EQ(c.shown, dialog.GetDlgItemText(c.box));
      EXPECT_EQ(c.focus < 0 ? c.box : c.focus, FocusId());
    }
    dialogtest::Click(dialog, Enc::IDC_DISCARD);
  });
  EXPECT_FALSE(EditCommendationOrderData(nullptr, system.c_str(), list));
}

TEST_F(PersonnelOrderDialogsTest, BrowsingDeletingAndAddingKeepTheCounter) {
  EncDataList list;
  for (const char* name : {"甲", "乙", "丙"}) ASSERT_TRUE(list.Add(Filled(name)));
  steps.push_back([](TDialog& dialog) {
    // Positions are counted from 1. Next goes from 1 to 2 of 3; deleting 乙 there brings 丙 up to
    // position 2 of 2, which is now the last, so Next is disabled.
    dialogtest::Click(dialog, Enc::IDC_NEXT);
    EXPECT_EQ("第2筆/共3筆", dialog.GetDlgItemText(Enc::IDC_COUNTER));
    EXPECT_EQ("乙", dialog.GetDlgItemText(Enc::IDC_NAME));
    EXPECT_TRUE(dialog.GetDlgItem(Enc::IDC_PREVIOUS)->IsWindowEnabled());
    dialogtest::Click(dialog, Enc::IDC_DELETE);
    EXPECT_EQ("第2筆/共2筆", dialog.GetDlgItemText(Enc::IDC_COUNTER));
    EXPECT_EQ("丙", dialog.GetDlgItemText(Enc::IDC_NAME));
    EXPECT_FALSE(dialog.GetDlgItem(Enc::IDC_NEXT)->IsWindowEnabled());
    // The stored text was 無. Changing it just before adding shows that the new record is filled
    // from what the boxes hold now, not from the record as it was loaded.
    dialog.SetDlgItemText(Enc::IDC_OTHER_MATTERS, "另案");
    // Adding carries the post and the award over and leaves only the person blank, so that several
    // people can be entered for the same award.
    dialogtest::Click(dialog, Enc::IDC_ADD);
    EXPECT_EQ("第3筆/共3筆", dialog.GetDlgItemText(Enc::IDC_COUNTER));
    EXPECT_EQ("", dialog.GetDlgItemText(Enc::IDC_NAME));
    EXPECT_EQ("", dialog.GetDlgItemText(Enc::IDC_ID));
    EXPECT_EQ("A1 甲機關", dialog.GetDlgItemText(Enc::IDC_AGENCY));
    EXPECT_EQ("T1 科員", dialog.GetDlgItemText(Enc::IDC_TITLE));
    EXPECT_EQ("12 委任", dialog.GetDlgItemText(Enc::IDC_RANK));
    EXPECT_EQ("K1 嘉獎一次", dialog.GetDlgItemText(Enc::IDC_KIND));
    EXPECT_EQ("R1 辦理業務認真", dialog.GetDlgItemText(Enc::IDC_REASON));
    EXPECT_EQ("公務人員考績法", dialog.GetDlgItemText(Enc::IDC_LEGAL_BASIS));
    EXPECT_EQ("另案", dialog.GetDlgItemText(Enc::IDC_OTHER_MATTERS));
    // The new record's name and ID are checked before anything else happens.
    dialogtest::Click(dialog, Enc::IDC_PREVIOUS);
    // With the name given, the still empty ID is the next thing refused. It gives the same length
    // message as the four characters of "b123", hence two equal messages in the expected list.
    dialog.SetDlgItemText(Enc::IDC_NAME, "丁");
    dialogtest::Click(dialog, Enc::IDC_PREVIOUS);
    dialog.SetDlgItemText(Enc::IDC_ID, "b123");
    dialogtest::Click(dialog, Enc::IDC_PREVIOUS);
    // None of the three clicks on Previous may have moved away from the incomplete record.
    EXPECT_EQ("第3筆/共3筆", dialog.GetDlgItemText(Enc::IDC_COUNTER));
    // A lower-case letter is stored upper-cased.
    dialog.SetDlgItemText(Enc::IDC_ID, "a123456789");
    dialogtest::Click(dialog, Enc::IDC_CONFIRM);
  });
  EXPECT_TRUE(EditCommendationProposalData(nullptr, system.c_str(), list));
  // The whole list is compared, so this also shows that the final confirm, with a valid ID, raised
  // no message.
  EXPECT_EQ(
      (std::vector<std::string>{"姓名欄不可空白", "身份證字號長度不對", "身份證字號長度不對"}),
      boxes);
  // The list counts from 0: the record shown as 3 is At(2), and 丙 is at At(1) because 乙 was
  // deleted.
  ASSERT_EQ(3, list.GetCount());
  char name[12], id[20];
  list.At(2)->GetPerson(name, id);
  EXPECT_STREQ("丁", name);
  EXPECT_STREQ(kValidId, id);
  list.At(1)->GetPerson(name, id);
  EXPECT_STREQ("丙", name);
}

TEST_F(PersonnelOrderDialogsTest, TypedEntriesAreAppendedToTheirCodeFilesOnOk) {
  EncDataList list;
  // Thirty bytes go to the code file in full, while the record keeps the first twenty; both
  // lengths are checked below.
  const std::string longName(30, 'n');  // beyond the title name's 20 bytes
  steps.push_back([&longName](TDialog& dialog) {
    // Six characters of two bytes: the 11-byte field keeps five of them.
    dialog.SetDlgItemText(Enc::IDC_NAME, "歐陽王小明明");
    dialog.SetDlgItemText(Enc::IDC_ID, kValidId);
    // The code has 23 characters and the record keeps 19 of them, "R123456789012345678". The name
    // after the blank is still split off correctly and not taken from the cut position.
    dialog.SetDlgItemText(Enc::IDC_RANK, "R1234567890123456789012 超長代碼");
    Type(dialog, Enc::IDC_AGENCY, "Z99 新機關");
    dialog.SetDlgItemText(Enc::IDC_TITLE, ("T9 " + longName).c_str());
    // A text without a blank has no code part and is appended to its file as it stands.
    dialog.SetDlgItemText(Enc::IDC_LEGAL_BASIS, "依本府規定辦理");
    dialogtest::Click(dialog, Enc::IDC_CONFIRM);
  });
  ASSERT_TRUE(EditCommendationOrderData(nullptr, system.c_str(), list));
  // The new line goes after the existing ones and before the end byte; the old order and the
  // remark are kept.
  EXPECT_EQ("A1 甲機關\r\nA101 乙機關\r\n; a remark\r\nC101 丁機關\r\nZ99 新機關\r\n\x1a",
            CodeFile("encmac.nam"));
  EXPECT_EQ("T1 科員\r\nT2 科長\r\nT9 " + longName + "\r\n\x1a", CodeFile("enccap.nam"));
  EXPECT_EQ("L1 公務人員考績法\r\n依本府規定辦理\r\n\x1a", CodeFile("encstatu.nam"));
  // No kind was entered, so its file must be byte for byte what SetUp wrote.
  EXPECT_EQ("K1 嘉獎一次\r\n\x1a", CodeFile("enc.nam"));
  char agencyName[80], agencyCode[20], titleName[80], titleCode[20], rankName[80], rankCode[20];
  list.At(0)->GetPost(agencyName, agencyCode, titleName, titleCode, rankName, rankCode);
  EXPECT_STREQ("新機關", agencyName);
  EXPECT_STREQ("Z99", agencyCode);
  EXPECT_EQ(std::string(20, 'n'), titleName);
  EXPECT_STREQ("R123456789012345678", rankCode);
  EXPECT_STREQ("超長代碼", rankName);
  char name[12], id[20];
  list.At(0)->GetPerson(name, id);
  EXPECT_STREQ("歐陽王小明", name);
  // Every appended line is code page 950.
  for (const char* file : {"encmac.nam", "enccap.nam", "encstatu.nam", "encoff.nam"}) {
    // iconv exits with a non-zero status on bytes that are not valid in the source encoding, so
    // the status alone is the check. The converted text goes to a scratch file that is not read.
    EXPECT_EQ(0, platform::test::RunTool({"iconv", "-f", "CP950", "-t", "UTF-8", "-o",
                                          dir / "converted.txt", system + "/" + file}))
        << file;
  }
}

TEST_F(PersonnelOrderDialogsTest, AppointmentEntriesGoToBothPostsAndQualificationsToProposals) {
  MachineryDataList list;
  steps.push_back([](TDialog& dialog) {
    EXPECT_EQ("派令", dialog.GetWindowText());
    // Qualifications belong to proposals only; the second run below expects the same box to be
    // enabled.
    EXPECT_FALSE(dialog.GetDlgItem(Machinery::IDC_QUALIFICATIONS)->IsWindowEnabled());
    EXPECT_EQ((std::vector<std::string>{"人事室", "秘書室"}), Items(dialog, Machinery::IDC_UNIT));
    Type(dialog, Machinery::IDC_AGENCY, "c101");
    EXPECT_EQ("C101 丁機關", dialog.GetDlgItemText(Machinery::IDC_AGENCY));
    EXPECT_EQ(Machinery::IDC_UNIT, FocusId());
    Type(dialog, Machinery::IDC_GRADE, "123");
    EXPECT_EQ(Machinery::IDC_NEW_POST_NUMBER, FocusId());
    dialog.SetDlgItemText(Machinery::IDC_NAME, "王小明");
    dialog.SetDlgItemText(Machinery::IDC_ID, "a123456789");
    // The agency is entered for the new post and the unit for the current one, so that the lists
    // are checked in both directions after the add.
    dialog.SetDlgItemText(Machinery::IDC_NEW_AGENCY, "Z88 新機關");
    dialog.SetDlgItemText(Machinery::IDC_UNIT, "資訊室");
    dialogtest::Click(dialog, Machinery::IDC_ADD);
    // Typed entries are offered in the current post's and the new post's boxes alike.
    for (const int id : {Machinery::IDC_AGENCY, Machinery::IDC_NEW_AGENCY})
      EXPECT_EQ("Z88 新機關", Items(dialog, id).back()) << id;
    for (const int id : {Machinery::IDC_UNIT, Machinery::IDC_NEW_UNIT})
      EXPECT_EQ("資訊室", Items(dialog, id).back()) << id;
    EXPECT_EQ("C101 丁機關", dialog.GetDlgItemText(Machinery::IDC_AGENCY));
    EXPECT_EQ("", dialog.GetDlgItemText(Machinery::IDC_NAME));
    // The added record has no name and would be refused on confirm. Deleting it leaves the
    // completed first one.
    dialogtest::Click(dialog, Machinery::IDC_DELETE);
    EXPECT_EQ("第1筆/共1筆", dialog.GetDlgItemText(Machinery::IDC_COUNTER));
    dialogtest::Click(dialog, Machinery::IDC_CONFIRM);
  });
  ASSERT_TRUE(EditAppointmentOrderData(nullptr, system.c_str(), list));
  ASSERT_EQ(1, list.GetCount());
  char name[12], id[20];
  list.At(0)->GetPerson(name, id);
  EXPECT_STREQ(kValidId, id);
  const std::string agencies = CodeFile("encmac.nam");
  // The agency is offered in two boxes but may be written once. The count is over bytes, and 0x5A
  // can also be the second byte of a Big5 character, so an agency name added to this test must not
  // contain it.
  EXPECT_EQ(1, std::count(agencies.begin(), agencies.end(), 'Z'));
  EXPECT_EQ("人事室\r\n;\r\n\r\n秘書室\r\n資訊室\r\n\x1a", CodeFile("encunit.nam"));

  // The second run uses the list left by the first and opens the proposal form of the same dialog.
  steps.push_back([](TDialog& dialog) {
    EXPECT_EQ("派免建議函", dialog.GetWindowText());
    EXPECT_TRUE(dialog.GetDlgItem(Machinery::IDC_QUALIFICATIONS)->IsWindowEnabled());
    dialogtest::Click(dialog, Machinery::IDC_DISCARD);
  });
  EXPECT_FALSE(EditAppointmentProposalData(nullptr, system.c_str(), list));
}

}  // namespace
}  // namespace logintest
