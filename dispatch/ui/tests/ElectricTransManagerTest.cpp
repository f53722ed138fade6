// The exchange settings dialog: the always-on services, what each method and class opens,
// the refused posting without a deadline, the agency box filled from the agency codes built
// from data/porgan.doc, and the caller's values changed only by an accepted OK.
#include "dispatch/ui/ElectricTransManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/FileIO.h"
#include "platform/MessageBox.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace electric_trans_test {

using platform::TDialog;
using Dialog = ElectricTransManager;
using Settings = QELFileData::ExchangeSettings;

// Opens the exchange settings dialog with given settings and an agency name, works its controls
// from inside, and compares what the caller gets back. Drive sets the steps and
// RunElectricTransManager then runs them, so the settings are prepared between the two. The
// directory dir is handed to the dialog as the place of the agency codes; it is empty unless a
// test calls BuildCodes first. Without codes the dialog still works but leaves an error pending,
// which those tests clear at their end.
class ElectricTransManagerTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Dialog::IDD_ELECTRIC_TRANS});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
  static bool Checked(TDialog& dialog, int id) { return dialog.IsDlgButtonChecked(id) != 0; }
  // Null when the control is no combo box.
  static platform::TComboBox* Agencies(TDialog& dialog) {
    return dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(Dialog::IDC_AGENCY_LIST));
  }

  /// The agency codes built from the shipped source text into the test's directory.
  void BuildCodes() {
    // Builds into the same directory that the tests pass to the dialog, so it must run before the
    // dialog opens. A failed ASSERT ends this helper only, not the calling test.
    LtdIDDatabase codes(dir.path().c_str());
    const std::string source = std::string(ZV_SOURCE_DIR) + "/data/porgan.doc";
    ASSERT_TRUE(codes.Build(source.c_str(), {}, nullptr));
  }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
};

// The settings start with services 0, so the bits in the result come from the dialog. The four
// fixed services give 29, which is 1 + 4 + 8 + 16; envelope encryption adds 2 and makes 31.
TEST_F(ElectricTransManagerTest, ServicesAreAlwaysOnButEnvelopeEncryption) {
  for (const bool envelope : {false, true}) {
    // envelope is captured by value, so the steps keep the value of their own round.
    Drive([envelope](TDialog& dialog) {
      for (const int id : {Dialog::IDC_SERVICE_RECORDS, Dialog::IDC_SERVICE_GROUPS,
                           Dialog::IDC_SERVICE_NEGLIGENCE, Dialog::IDC_SERVICE_DEPOSIT}) {
        EXPECT_TRUE(Checked(dialog, id)) << id;
        EXPECT_FALSE(Enabled(dialog, id)) << id;
      }
      EXPECT_FALSE(Checked(dialog, Dialog::IDC_SERVICE_ENVELOPE));
      EXPECT_TRUE(Enabled(dialog, Dialog::IDC_SERVICE_ENVELOPE));
      if (envelope) dialogtest::Click(dialog, Dialog::IDC_SERVICE_ENVELOPE);
      dialogtest::Click(dialog, platform::IDOK);
    });
    Settings settings;
    // Category 3 is electronic exchange, the method under which the envelope box can be clicked.
    settings.category = 3;
    settings.services = 0;
    std::string agency = "甲機關";
    ASSERT_TRUE(RunElectricTransManager(nullptr, settings, dir.path().c_str(), agency));
    EXPECT_EQ(settings.services, envelope ? 31 : 29);
    // OK without touching the agency gives the caller's name back, even with no codes to find it
    // in.
    EXPECT_EQ(agency, "甲機關");
  }
  ClearError();  // no agency codes here
}

// Walks through the methods and classes and watches which controls open. The deadline needs both
// electronic exchange and the third class: fax closes it, and so does the first class. The run
// ends on paper, to show that values of a method left behind are not written.
TEST_F(ElectricTransManagerTest, MethodAndClassOpenTheirControls) {
  Drive([](TDialog& dialog) {
    const int electronicOnly[] = {Dialog::IDC_CLASS_FIRST, Dialog::IDC_CLASS_SECOND,
                                  Dialog::IDC_CLASS_THIRD, Dialog::IDC_SERVICE_ENVELOPE};
    EXPECT_TRUE(Checked(dialog, Dialog::IDC_ELECTRONIC));
    EXPECT_TRUE(Enabled(dialog, Dialog::IDC_DEADLINE));  // the third class is set
    dialogtest::Click(dialog, Dialog::IDC_FAX);
    for (const int id : electronicOnly) EXPECT_FALSE(Enabled(dialog, id)) << id;
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_DEADLINE));
    dialogtest::Click(dialog, Dialog::IDC_ELECTRONIC);
    for (const int id : electronicOnly) EXPECT_TRUE(Enabled(dialog, id)) << id;
    dialogtest::Click(dialog, Dialog::IDC_CLASS_FIRST);
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_DEADLINE));
    dialogtest::Click(dialog, Dialog::IDC_CLASS_THIRD);
    EXPECT_TRUE(Enabled(dialog, Dialog::IDC_DEADLINE));
    // The deadline given by the caller is still there after the changes of method and class;
    // closing the control does not erase its text.
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_DEADLINE), "九十年一月一日");
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_EXAMPLE), "範例：八十九年十二月三十一日");
    // Paper is chosen last, with the third class and the deadline still set in the dialog. OK must
    // therefore reset them itself, which the zeros and the empty deadline below prove.
    dialogtest::Click(dialog, Dialog::IDC_PAPER);
    // The agency is typed into its own field, without the list, and is returned as it stands.
    dialog.SetDlgItemText(Dialog::IDC_AGENCY, "乙機關");
    dialogtest::Click(dialog, platform::IDOK);
  });
  Settings settings;
  // Categories and classes are counted differently: category 3 is electronic and 1 is paper, while
  // exchangeClass counts from 0, so that 2 is the third class.
  settings.category = 3;
  settings.exchangeClass = 2;
  settings.deadline = "九十年一月一日";
  std::string agency;
  ASSERT_TRUE(RunElectricTransManager(nullptr, settings, dir.path().c_str(), agency));
  EXPECT_EQ(settings.category, 1);
  EXPECT_EQ(settings.exchangeClass, 0);
  EXPECT_EQ(settings.services, 0);
  EXPECT_EQ(settings.deadline, "");
  EXPECT_EQ(agency, "乙機關");
  ClearError();
}

// An OK that is refused must neither close the dialog nor write anything. Category 2 and services
// 0 are given, the clerk switches to electronic posting, and after the cancel both values must be
// as before.
TEST_F(ElectricTransManagerTest, PostingWithoutDeadlineStaysOpenAndCancelKeepsAll) {
  Drive([this](TDialog& dialog) {
    dialogtest::Click(dialog, Dialog::IDC_ELECTRONIC);
    dialogtest::Click(dialog, Dialog::IDC_CLASS_THIRD);
    dialog.SetDlgItemText(Dialog::IDC_AGENCY, "乙機關");
    dialogtest::Click(dialog, platform::IDOK);
    // Compared as a whole list, so the missing deadline must bring one warning and no second one.
    EXPECT_EQ(boxes, std::vector<std::string>{"登載期限未輸入"});
    EXPECT_TRUE(dialog.IsWindow());  // still open for the deadline
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  Settings settings;
  settings.category = 2;
  settings.services = 0;
  std::string agency = "甲機關";
  EXPECT_FALSE(RunElectricTransManager(nullptr, settings, dir.path().c_str(), agency));
  EXPECT_EQ(settings.category, 2);
  EXPECT_EQ(settings.services, 0);  // not even the always-on services are written
  EXPECT_EQ(agency, "甲機關");
  ClearError();
}

// Checks the order of the filled box at both ends and in between, then how it works with the
// agency field. The field follows a choice from the list but not text typed into the box.
TEST_F(ElectricTransManagerTest, AgenciesInByteOrderAndOnlyAChoiceNamesOne) {
  BuildCodes();
  Drive([](TDialog& dialog) {
    platform::TComboBox* box = Agencies(dialog);
    // Returns from the steps only. The dialog's box is used on the following lines, so a null must
    // stop here.
    ASSERT_NE(box, nullptr);
    // What Python's sort of the names' CP950 bytes gives for data/porgan.doc.
    ASSERT_EQ(box->GetCount(), 4340);
    EXPECT_EQ(box->GetString(0), "三軍總醫院");
    EXPECT_EQ(box->GetString(1), "中央印製廠");
    EXPECT_EQ(box->GetString(1000), "南投縣竹山鎮戶政事務所");
    EXPECT_EQ(box->GetString(2000), "國立金門大學");
    EXPECT_EQ(box->GetString(4339), "觀光局北海岸及觀音山國家風景區管理處");
    // The caller's agency picks the first item it begins.
    EXPECT_EQ(box->GetString(box->GetSelIndex()).rfind("總統府", 0), 0u);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_AGENCY), "總統府");
    // Sets the text and then sends the notification that typing would cause. The agency field must
    // still show the old name afterwards.
    box->SetWindowText("國史館");
    dialogtest::Notify(dialog, Dialog::IDC_AGENCY_LIST, platform::CBN_EDITCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_AGENCY), "總統府");
    // The last of the 4340 items; the index counts from 0. The notification must follow, since the
    // dialog copies the name when it is told of the choice.
    box->SetSelIndex(4339);
    dialogtest::Notify(dialog, Dialog::IDC_AGENCY_LIST, platform::CBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_AGENCY), "觀光局北海岸及觀音山國家風景區管理處");
    dialogtest::Click(dialog, platform::IDOK);
  });
  Settings settings;
  std::string agency = "總統府";
  ASSERT_TRUE(RunElectricTransManager(nullptr, settings, dir.path().c_str(), agency));
  EXPECT_EQ(agency, "觀光局北海岸及觀音山國家風景區管理處");
  // With the codes present nothing is left pending, unlike in the tests that run without them.
  EXPECT_FALSE(HasError());
}

// The codes are built properly and then their record file is emptied. The dialog must open all the
// same, with no agencies listed, and leave the error for its caller.
TEST_F(ElectricTransManagerTest, DamagedCodesLeaveTheBoxEmptyWithTheirError) {
  BuildCodes();
  const std::string records = dir / "porgan.db";
  const int handle = platform::OpenFile(records, platform::kOpenCreate);  // emptied
  ASSERT_GE(handle, 0);
  ASSERT_TRUE(platform::CloseFile(handle));
  // Cleared before the dialog runs, so the error found at the end can only come from it.
  ClearError();
  Drive([](TDialog& dialog) {
    EXPECT_EQ(Agencies(dialog)->GetCount(), 0);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  Settings settings;
  std::string agency;
  // False because of the cancel, not because of the damaged file; the damage shows in HasError
  // alone.
  EXPECT_FALSE(RunElectricTransManager(nullptr, settings, dir.path().c_str(), agency));
  EXPECT_TRUE(HasError());
  ClearError();
}

// Electronic exchange of the third class with its deadline, the agency found in the codes;
// compared with its golden picture.
TEST_F(ElectricTransManagerTest, ScreenshotOfTheDialog) {
  BuildCodes();
  Drive([](TDialog& dialog) {
    const std::string path = testsupport::ScreenshotPath("electric-trans-272.png");
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    // The picture is taken inside the steps, while the window still exists, so this must come
    // before the cancel. The screenshot above is optional, but this comparison is made in each
    // run.
    platform::test::ExpectGoldenPng(
        [&dialog](const std::string& golden) {
          return platform::SaveWindowSnapshot(dialog, golden.c_str());
        },
        std::string(ZV_SOURCE_DIR) + "/dispatch/ui/tests/data", "electric_trans.png");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  Settings settings;
  settings.category = 3;
  settings.exchangeClass = 2;
  settings.deadline = "八十九年十二月三十一日";
  std::string agency = "總統府";
  EXPECT_FALSE(RunElectricTransManager(nullptr, settings, dir.path().c_str(), agency));
  ClearError();
}

}  // namespace electric_trans_test
