// The form view's settings and information commands through the view, with their dialogs
// scripted: the code conventions chosen and checked, which commands each view mode allows,
// the general settings stored even when cancelled, the table's password kept only as its
// digest, and the working paper.
#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "base/PasswordDigest.h"
#include "base/Settings.h"
#include "base/ui/EncryptSelector.h"
#include "base/ui/PaperSelector.h"
#include "dialogs/ui/GeneralSetupDialog.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dialogs/ui/StringListManager.h"
#include "editor/ui/tests/GeneralSetupTestSupport.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/ui/TTab.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace formeditor_test {
namespace {

using General = GeneralSetupDialog;
constexpr int kRulerBox = 501;
constexpr int kTimedBackupBox = 525;

class QrnEditViewSettingsTest : public FormViewTest {
 protected:
  static std::string Setting(const char* section, const char* key) {
    return editor_test::StoredSetting(section, key);
  }
  static void ShowTab(platform::TDialog& dialog, int tab) {
    editor_test::ShowGeneralSetupTab(dialog, tab);
  }
  FormViewRequest InMode(int mode) const {
    FormViewRequest request = FormRequest();
    request.viewMode = mode;
    return request;
  }
};

// "轉主計處字集顯示" is display code set 8; the check mark moves to it, the choice is the
// user's from now on, and it needs no editing: a read-only form takes it too.
TEST_F(QrnEditViewSettingsTest, TheCodeConventionsAreChosenCheckedAndStored) {
  for (const int mode : {QrnEditView::kModeNormal, QrnEditView::kModeReadOnly}) {
    SCOPED_TRACE(mode);
    OpenForm(InMode(mode));
    ASSERT_TRUE(form->RouteCommand(2059));
    ASSERT_TRUE(form->RouteCommand(2042));
    EXPECT_EQ(form->GetForm().GetDisplayType(), 8);
    EXPECT_EQ(form->GetForm().GetFootnoteType(), 11);
    EXPECT_EQ(Setting("SpecialCode", "DisplayType"), "8");
    EXPECT_EQ(Setting("SpecialCode", "FootnoteType"), "11");
    int checked = -1;
    for (const auto& [command, on] :
         {std::pair{2059, true}, {2051, false}, {2042, true}, {2031, false}}) {
      EXPECT_TRUE(Enabled(command, &checked)) << command;
      EXPECT_EQ(checked, on ? platform::BF_CHECKED : platform::BF_UNCHECKED) << command;
    }
    EXPECT_FALSE(form->IsModified()) << "the form keeps them for its next save";
  }
}

// Editing mode allows every settings command; a read-only form (mode 3) only those that do
// not change the form.
TEST_F(QrnEditViewSettingsTest, EachViewModeAllowsItsSettingsCommands) {
  struct Case {
    unsigned command;
    bool editing, readOnly;
  };
  const Case cases[] = {
      {2004, true, true},   {2010, true, true}, {2013, true, false}, {2014, true, false},
      {2015, false, false},  // the sample form is not private
      {2031, true, true},   {2059, true, true}, {2070, true, false}, {2081, true, true},
      {2083, true, true},   {2085, true, true}, {2090, true, true},  {2222, true, true},
  };
  for (const int mode : {QrnEditView::kModeNormal, QrnEditView::kModeReadOnly}) {
    OpenForm(InMode(mode));
    for (const Case& c : cases)
      EXPECT_EQ(Enabled(c.command), mode == 0 ? c.editing : c.readOnly)
          << c.command << " in mode " << mode;
  }
  OpenForm(FormRequest());
  form->GetForm().SetAttributes(QRNFileData::kPrivate);
  EXPECT_TRUE(Enabled(2015)) << "a private form lists its readers";
}

// A cancelled dialog still applies and stores the settings as they were; fonts are never
// embedded. OK with the timed backup off stops its timer and stores what was chosen.
TEST_F(QrnEditViewSettingsTest, GeneralSetupStoresTheSettingsEvenWhenCancelled) {
  dialogtest::RegisterDialog(General::IDD_GENERAL_SETUP);
  Set("ZVTABLE", "SaveFontData", "1");
  OpenForm(FormRequest());
  const bool ruler = form->IsRulerShown();
  ASSERT_EQ(form->GetTimerCount(), 2);  // the object poll and the timed backup
  ExpectDialog(General::IDD_GENERAL_SETUP, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, kRulerBox);
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  ASSERT_TRUE(form->RouteCommand(2010));
  EXPECT_EQ(form->IsRulerShown(), ruler);
  EXPECT_EQ(Setting("ZVTABLE", "Ruler"), ruler ? "1" : "0");
  EXPECT_EQ(Setting("ZVTABLE", "BackupTiming"), "2");
  EXPECT_EQ(Setting("ZVTABLE", "SaveFontData"), "0");
  EXPECT_EQ(form->GetTimerCount(), 2);

  ExpectDialog(General::IDD_GENERAL_SETUP, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(General::IDC_BACKUP_INTERVAL, "1440");
    ShowTab(dialog, 2);
    dialogtest::Click(dialog, kTimedBackupBox);
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(form->RouteCommand(2010));
  EXPECT_EQ(form->GetTimerCount(), 1);
  EXPECT_EQ(Setting("ZVTABLE", "BackupTiming"), "1440");
  EXPECT_EQ(Setting("ZVTABLE", "AutoTimingBackup"), "0");
  EXPECT_FALSE(form->IsModified());
}

// The form keeps only its password's digest: the boxes show a mask while it has one, the
// untouched mask keeps it, equal new texts replace it, both boxes emptied remove it.
TEST_F(QrnEditViewSettingsTest, TheTablePasswordIsSetKeptAndRemovedButNeverShown) {
  dialogtest::RegisterDialog(EncryptSelector::IDD_ENCRYPT);
  OpenForm(FormRequest());
  const auto answer = [this](const char* typed, bool clickPrivate, const char* shown) {
    ExpectDialog(EncryptSelector::IDD_ENCRYPT, [=](platform::TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(EncryptSelector::IDC_PASSWORD), shown);
      if (typed != nullptr) {
        dialog.SetDlgItemText(EncryptSelector::IDC_PASSWORD, typed);
        dialog.SetDlgItemText(EncryptSelector::IDC_CONFIRM, typed);
      }
      if (clickPrivate) dialogtest::Click(dialog, EncryptSelector::IDC_PRIVATE);
      dialogtest::Click(dialog, platform::IDOK);
    });
    ASSERT_TRUE(form->RouteCommand(2013));
  };
  answer("abc", true, "");
  EXPECT_TRUE(PasswordMatches(form->GetForm().GetPasswordField(), "abc"));
  EXPECT_EQ(form->GetForm().GetAttributes() & QRNFileData::kPrivate, QRNFileData::kPrivate);
  EXPECT_TRUE(form->IsModified());
  answer(nullptr, false, "********");
  EXPECT_TRUE(PasswordMatches(form->GetForm().GetPasswordField(), "abc")) << "the mask keeps it";
  answer("", true, "********");
  EXPECT_FALSE(form->GetForm().HasPassword());
  EXPECT_EQ(form->GetForm().GetAttributes() & QRNFileData::kPrivate, 0);
}

// The paper turned landscape turns the page; a form with content is then modified.
TEST_F(QrnEditViewSettingsTest, TheWorkingPaperTurnsThePage) {
  dialogtest::RegisterDialog(PaperSelector::IDD_PAPER);
  OpenForm(FormRequest());
  int width = 0, height = 0;
  form->GetPageSize(width, height);
  ASSERT_LT(width, height);
  ExpectDialog(PaperSelector::IDD_PAPER, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, PaperSelector::IDC_LANDSCAPE);
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(form->RouteCommand(2070));
  int turnedWidth = 0, turnedHeight = 0;
  form->GetPageSize(turnedWidth, turnedHeight);
  EXPECT_EQ(turnedWidth, height);
  EXPECT_EQ(turnedHeight, width);
  int code = 0, paperWidth = 0, paperHeight = 0, orientation = 0;
  form->GetForm().GetPaperSize(code, paperWidth, paperHeight, orientation);
  EXPECT_NE(orientation, 0);
  EXPECT_TRUE(form->IsModified());
}

// The user's default format goes into the user's data directory; keywords edited in their
// list dialog are the form's and modify it.
TEST_F(QrnEditViewSettingsTest, DefaultsAndKeywordsOfTheForm) {
  dialogtest::RegisterDialog(SetDefaultType::IDD_DEFAULT_TYPE);
  dialogtest::RegisterDialog(StringListManager::IDD_STRING_LIST_MANAGER);
  OpenForm(FormRequest());
  ExpectDialog(SetDefaultType::IDD_DEFAULT_TYPE,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  ASSERT_TRUE(form->RouteCommand(2004));
  EXPECT_TRUE(FileExists((systemDirectory + "/data/1/zavon.odv").c_str()));
  EXPECT_FALSE(form->IsModified());
  const int before = form->GetForm().GetKeywords().GetCount();
  ExpectDialog(StringListManager::IDD_STRING_LIST_MANAGER, [this](platform::TDialog& dialog) {
    dialog.SetDlgItemText(StringListManager::IDC_NEW_ENTRY, B5("人事").c_str());
    dialogtest::Click(dialog, StringListManager::IDC_ADD);
    dialogtest::Click(dialog, StringListManager::IDC_CLOSE);
  });
  ASSERT_TRUE(form->RouteCommand(2014));
  EXPECT_EQ(form->GetForm().GetKeywords().GetCount(), before + 1);
  EXPECT_TRUE(form->IsModified());
}

}  // namespace
}  // namespace formeditor_test
