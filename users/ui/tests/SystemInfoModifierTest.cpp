// The system information dialog: a database created on an empty directory after the
// administrator's password was asked twice (nothing made when cancelled), one that exists
// but does not read never replaced, the quiet run, the name and code looked up as the
// organisation-code fixture's own oracle says, and saving.
#include "users/ui/SystemInfoModifier.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/Settings.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/ListBox.h"
#include "base/ui/StringInput.h"
#include "exchange/LtdIDDatabase.h"
#include "platform/SecureBuffer.h"
#include "testsupport/ToolRunner.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Info = SystemInfoModifier;

class SystemInfoModifierTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(Info::IDD_SYSTEM_INFO);
    dialogtest::RegisterDialog(StringInput::IDD_PASSWORD_INPUT);
    // A fresh system directory: no data folder yet.
    ASSERT_TRUE(platform::RemoveDirectory(system + "/data"));
  }
  // The step keeps the pointer and not a copy of the text, so the text must live until the dialog
  // opens; the string literals passed here do.
  static std::function<void(TDialog&)> Password(const char* text) {
    return [text](TDialog& dialog) {
      dialog.SetDlgItemText(StringInput::IDC_TEXT, text);
      dialogtest::Click(dialog, platform::IDOK);
    };
  }
  // The paper directory and the agency name are the values offered for a new database; the first
  // test finds them in the dialog and then in what was saved.
  bool Run(bool quiet, bool showWords, bool* created) {
    return RunSystemInfoModifier(nullptr, system.c_str(), quiet, created, (dir / "paper").c_str(),
                                 nullptr, showWords, "測試機關");
  }
};

TEST_F(SystemInfoModifierTest, CreatesTheDatabaseAfterTheAdministratorsPassword) {
  // Cancelled at the second password: nothing is made.
  steps = {Password("Root1"),
           [](TDialog& dialog) { dialogtest::Click(dialog, platform::IDCANCEL); }};
  // Set to true beforehand so that the false below proves the call wrote it. The run itself
  // returns true even though the password was cancelled, so callers must look at this flag to
  // learn whether a database was made.
  bool created = true;
  EXPECT_TRUE(Run(false, true, &created));
  EXPECT_FALSE(created);
  EXPECT_FALSE(IsUserDatabase(system.c_str()));

  // Two equal passwords let the creation go on, and the information dialog opens third with the
  // proposed values filled in.
  steps = {Password("Root1"), Password("Root1"), [this](TDialog& dialog) {
             EXPECT_EQ("測試機關", dialog.GetDlgItemText(Info::IDC_NAME));
             EXPECT_EQ(dir / "paper", dialog.GetDlgItemText(Info::IDC_PAPER));
             EXPECT_EQ(system + "/dic", dialog.GetDlgItemText(Info::IDC_DICTIONARY));
             EXPECT_EQ("公文基本詞庫", dialog.GetDlgItemText(Info::IDC_DICTIONARY_NAME));
             EXPECT_TRUE(dialog.GetDlgItem(Info::kWordEdits[0])->IsWindowVisible());
             // The third word is changed here and looked for twice below, in the system
             // information and in the first user's own details.
             dialog.SetDlgItemText(Info::kWordEdits[2], "院");
             dialog.SetDlgItemText(Info::IDC_ENC_DATA, "/srv/enc");
             dialogtest::Click(dialog, platform::IDOK);
           }};
  EXPECT_TRUE(Run(false, true, &created));
  EXPECT_TRUE(created);
  UserSystemInfo info;
  ASSERT_TRUE(ReadSystemInfo(system.c_str(), info));
  EXPECT_EQ("測試機關", info.agencyName);
  EXPECT_EQ("院", info.issuingWords[2]);
  File stream;
  ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
  UserDetails details;
  // User 0 is the administrator made along with the database; the paper directory and the issuing
  // words are stored for that user too.
  ASSERT_TRUE(ReadUserDetails(stream, 0, details));
  EXPECT_EQ(dir / "paper", details.paperDirectory);
  EXPECT_EQ("院", details.issuingWords[2]);
  platform::SecureBuffer secret;
  // The password was typed as Root1 and matches as root1, so its letter case need not be repeated.
  EXPECT_EQ(PasswordCheck::Match, CheckUserPassword(stream, 0, "root1", secret));
  char enc[256] = {};
  // The result can be dropped: the buffer starts empty, so a missing setting fails the comparison
  // below.
  static_cast<void>(GetSetting("ZVQEL", "EncData_Path", enc, sizeof enc));
  EXPECT_STREQ("/srv/enc", enc);

  // Quiet on a readable database: only the directory is recorded, no dialog, no creation.
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", ""));
  // No step is queued, so the fixture's hook would fail the test if a dialog opened.
  EXPECT_TRUE(Run(true, false, &created));
  EXPECT_FALSE(created);
  char last[256] = {};
  static_cast<void>(GetSetting("ZVQEL", "LastSystemPath", last, sizeof last));
  EXPECT_EQ(system, last);
}

TEST_F(SystemInfoModifierTest, AnUnreadableDatabaseIsNeverReplaced) {
  ASSERT_TRUE(MakeDirectory((system + "/data").c_str()));
  const std::string path = system + "/data/zvqel.cfg";
  // Three bytes make a file that exists but cannot be read as a database. The same three bytes
  // must be there at the end.
  ASSERT_TRUE(WriteWholeFile(path, "ZVC"));
  bool created = true;
  EXPECT_TRUE(Run(false, true, &created));
  EXPECT_FALSE(created);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ("無法讀取系統資訊檔", boxes.back());
  EXPECT_EQ("ZVC", ReadWholeFile(path));
}

TEST_F(SystemInfoModifierTest, NameAndCodeLookedUpAsTheOrganisationCodesSay) {
  ASSERT_TRUE(MakeDirectory((system + "/data").c_str()));
  dialogtest::RegisterDialog(DirectorySelector::IDD_DIRECTORY_SELECTOR);
  // With a readable database in place the run goes straight to the information dialog and asks for
  // no password.
  CreateDatabase("admin");
  LtdIDDatabase codes(system.c_str());
  const std::string source = std::string(ZV_SOURCE_DIR) + "/data/porgan.doc";
  ASSERT_TRUE(codes.Build(source.c_str(), nullptr, nullptr));
  const std::string expected = dir / "expected";
  // The script works out the answers from the same source file by itself, so the lookups are not
  // checked against the code under test.
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", std::string(ZV_SOURCE_DIR) + "/exchange/tests/data/orgcode_oracle.py",
       source, expected});
  ASSERT_EQ(0, run.status) << run.err;
  // A name that is the first of its code, and a code, from the oracle's answers.
  std::string knownName, itsCode, knownCode, itsName;
  std::istringstream lines(ReadWholeFile(expected));
  // Each line holds a kind, a key and its answer, parted by tabs: N leads from a name to its code,
  // C from a code to its name. The first fitting N line is kept, while for C the last one wins.
  // Codes must be shorter than 17 characters, the column where the name begins in a record.
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind, first, second;
    std::getline(fields, kind, '\t');
    std::getline(fields, first, '\t');
    std::getline(fields, second, '\t');
    if (kind == "N" && knownName.empty() && second.size() < 17)
      std::tie(knownName, itsCode) = std::tie(first, second);
    if (kind == "C" && first.size() < 17) std::tie(knownCode, itsName) = std::tie(first, second);
  }
  ASSERT_FALSE(knownName.empty());
  ASSERT_FALSE(knownCode.empty());
  // Capturing by reference is enough, as the step runs inside the Run call below while these
  // locals still exist.
  steps = {[&](TDialog& dialog) {
    EXPECT_FALSE(dialog.GetDlgItem(Info::kWordEdits[0])->IsWindowVisible());
    // Setting the text is enough to start the lookup, in both directions; no button is pressed.
    dialog.SetDlgItemText(Info::IDC_NAME, knownName.c_str());
    EXPECT_EQ(itsCode, dialog.GetDlgItemText(Info::IDC_CODE));
    dialog.SetDlgItemText(Info::IDC_CODE, knownCode.c_str());
    EXPECT_EQ(itsName, dialog.GetDlgItemText(Info::IDC_NAME));
    dialogtest::Click(dialog, Info::IDC_LIST_ALL);
    auto* list = dynamic_cast<ListBox*>(dialog.GetDlgItem(Info::IDC_CODES));
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(codes.GetCount(), list->GetCount());
    list->SetSelIndex(1);
    // The selection is set from code, so the notification that follows a user's choice is sent by
    // hand.
    dialogtest::Notify(dialog, Info::IDC_CODES, platform::LBN_SELCHANGE);
    // One byte more than a record, zeroed, so that the text is terminated even when the record
    // fills its whole size.
    char record[LtdIDDatabase::kRecordSize + 1] = {};
    ASSERT_TRUE(codes.GetRecord(1, record));
    const std::string line = record;
    // A record is the code, blanks up to column 17, then the name.
    EXPECT_EQ(line.substr(0, line.find(' ')), dialog.GetDlgItemText(Info::IDC_CODE));
    EXPECT_EQ(line.substr(17), dialog.GetDlgItemText(Info::IDC_NAME));
    // Browsing serves the directory edit that last had the focus, with its caption.
    dialogtest::Click(dialog, Info::IDC_BROWSE);
    // The focus arriving at the edit, as the platform delivers it.
    dialog.GetDlgItem(Info::IDC_ENC_DATA)->SendMessage(platform::WM_SETFOCUS, 0);
    dialogtest::Click(dialog, Info::IDC_BROWSE);
    dialogtest::Click(dialog, platform::IDOK);
  }};
  // The captions follow the two clicks on Browse: the paper directory before any edit was given
  // the focus, then the directory of the edit that received it.
  for (const char* caption : {"選擇內定公文用紙目錄", "選擇獎懲、派令詞庫目錄"}) {
    steps.push_back([caption](TDialog& dialog) {
      EXPECT_EQ(DirectorySelector::IDD_DIRECTORY_SELECTOR, dialog.GetResourceId());
      EXPECT_EQ(caption, dialog.GetWindowText());
      dialogtest::Click(dialog, platform::IDCANCEL);
    });
  }
  bool created = true;
  EXPECT_TRUE(Run(false, false, &created));
  EXPECT_FALSE(created);
  UserSystemInfo info;
  ASSERT_TRUE(ReadSystemInfo(system.c_str(), info));
  EXPECT_EQ("府", info.issuingWords[0]);  // hidden words keep their stored values
  // The code taken over from the list was saved on OK.
  EXPECT_NE("", info.agencyCode);
}

}  // namespace
}  // namespace logintest
