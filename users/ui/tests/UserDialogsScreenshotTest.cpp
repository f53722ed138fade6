// Pictures of the users' dialogs with a small roster, for a person to look at (the
// screenshots target writes them).
#include <gtest/gtest.h>

#include "render/FontTables.h"
#include "render/ImageData.h"
#include "users/EncDataList.h"
#include "users/MachineryDataList.h"
#include "users/SealUsageLog.h"
#include "users/SignatureSettings.h"
#include "users/ui/ElectricDataManager.h"
#include "users/ui/EncDataManager.h"
#include "users/ui/MachineryDataManager.h"
#include "users/ui/QELUserManager.h"
#include "users/ui/QELUserModifier.h"
#include "users/ui/QELUserSelector.h"
#include "users/ui/SetupElectName.h"
#include "users/ui/SystemInfoModifier.h"
#include "users/ui/UserDataInput.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UserDialogsScreenshotTest : public UserDialogFixture {};

TEST_F(UserDialogsScreenshotTest, ScreenshotsOfTheUserDialogs) {
  for (const int id :
       {int{QELUserSelector::IDD_USER_SELECTOR}, int{QELUserModifier::IDD_USER_MODIFIER},
        int{QELUserManager::IDD_USER_MANAGER}, int{SystemInfoModifier::IDD_SYSTEM_INFO},
        int{UserDataInput::IDD_USER_DATA_INPUT}})
    dialogtest::RegisterDialog(id);
  CreateDatabase("admin");
  AddUser("秘書室", "A01", "王小明", 0, "abcde");
  AddUser("人事室", "B01", "陳美", 7, nullptr);
  // Makes a step that takes the picture and then cancels. The name is kept as a pointer, which is
  // fine for literals, and the Cancel is why the selector below returns false.
  const auto shoot = [](const char* name) {
    return [name](TDialog& dialog) {
      Shoot(dialog, name);
      dialogtest::Click(dialog, platform::IDCANCEL);
    };
  };
  steps = {shoot("user-selector-210.png")};
  std::int32_t index = 1;
  EXPECT_FALSE(RunQELUserSelector(nullptr, system.c_str(), index, prompts));
  steps = {shoot("user-modifier-211.png")};
  UserDetails details;
  RunQELUserModifier(nullptr, system.c_str(), 1, nullptr, nullptr, true, details);
  // The click on Add opens the data input dialog at once, so the second step runs inside the
  // first: picture 246 is taken and its dialog cancelled before the manager's own picture 212.
  steps = {[](TDialog& dialog) {
             dialogtest::Click(dialog, QELUserManager::IDC_ADD);
             Shoot(dialog, "user-manager-212.png");
             dialogtest::Click(dialog, platform::IDCANCEL);
           },
           shoot("user-data-input-246.png")};
  RunQELUserManager(nullptr, system.c_str());
  steps = {shoot("system-info-239.png")};
  // The flag and the proposed values may be null when the database already exists. The true asks
  // for the issuing words to be shown in the picture.
  EXPECT_TRUE(RunSystemInfoModifier(nullptr, system.c_str(), false, nullptr, nullptr, nullptr, true,
                                    nullptr));
}

TEST_F(UserDialogsScreenshotTest, ScreenshotsOfTheSignatureDialogs) {
  for (const int id : {int{SetupElectName::IDD_SETUP_ELECT_NAME},
                       int{ElectricDataManager::IDD_ELECTRIC_DATA_MANAGER}})
    dialogtest::RegisterDialog(id);
  ASSERT_TRUE(InitGraphics());
  // The log is made before the two uses are written, so that the viewer opened further down has
  // entries to show.
  CreateSealUsageLog(system.c_str());
  LogSignatureUse("府授人字第1150001234號令", "王小明");
  LogSealUse("人事室簽稿", "王小明");
  SignatureSettings settings;
  settings.Reset();
  // Bounded by the size of the field, so a longer text would be cut and still terminated.
  std::snprintf(settings.text, sizeof settings.text, "%s", "秘書 王小明 Wang");
  // A red square seal with a white cross.
  unsigned char rows[24][72];
  const unsigned char* rowPointers[24];
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      // The cross is two pixels thick through the middle of 24, columns and rows 11 and 12. Column
      // 11 fills bytes 33 to 35 of its row; off the cross a pixel is 220, 20, 20, on it the last
      // two bytes rise to 255.
      const bool line = x == 11 || x == 12 || y == 11 || y == 12;
      rows[y][3 * x] = 220;
      rows[y][3 * x + 1] = line ? 255 : 20;
      rows[y][3 * x + 2] = line ? 255 : 20;
    }
    // The image is created from an array of row addresses, each row being 24 pixels of 3 bytes, 72
    // in all.
    rowPointers[y] = rows[y];
  }
  settings.seal = std::make_unique<ImageData>();
  ASSERT_TRUE(settings.seal->Create(IMAGE_24BIT, 24, 24, rowPointers, 0, nullptr));
  settings.seal->SetSize(24, 24);
  settings.leftOffset = 125;
  steps = {[](TDialog& dialog) {
             // The picture comes before the click, since the log viewer and its own step run
             // within that click.
             Shoot(dialog, "setup-elect-name-245.png");
             dialogtest::Click(dialog, SetupElectName::IDC_USAGE_LOG);
             dialogtest::Click(dialog, platform::IDCANCEL);
           },
           [](TDialog& dialog) {
             Shoot(dialog, "electric-data-manager-264.png");
             dialogtest::Click(dialog, platform::IDOK);
           }};
  EXPECT_FALSE(RunSetupElectName(nullptr, settings));
}

TEST_F(UserDialogsScreenshotTest, ScreenshotsOfThePersonnelOrderDialogs) {
  for (const int id : {int{EncDataManager::IDD_ENC_DATA_MANAGER},
                       int{MachineryDataManager::IDD_MACHINERY_DATA_MANAGER}})
    dialogtest::RegisterDialog(id);
  // The name files hold a code, a blank and the name on each line, closed by the DOS end-of-file
  // character 0x1a. The codes A101 and T1 are the ones the record below uses.
  ASSERT_TRUE(WriteWholeFile(system + "/encmac.nam", "A101 臺北市政府\r\n\x1a"));
  ASSERT_TRUE(WriteWholeFile(system + "/enccap.nam", "T1 科員\r\n\x1a"));
  EncDataList commendations;
  EncData record;
  record.SetPerson("王小明", "A123456789");
  record.SetPost("臺北市政府", "A101", "科員", "T1", "委任第五職等", "05");
  record.SetAward("嘉獎一次", "K1", "辦理業務認真", "R1", "公務人員考績法", "");
  ASSERT_TRUE(commendations.Add(record));
  // The same record is accepted twice, which gives the list more than one row.
  ASSERT_TRUE(commendations.Add(record));
  const auto shoot = [](const char* name) {
    return [name](TDialog& dialog) {
      Shoot(dialog, name);
      // These dialogs are left through their discard button, and both runs then return false.
      dialogtest::Click(dialog, PersonnelOrderDialog::IDC_DISCARD);
    };
  };
  steps = {shoot("enc-data-manager-268.png")};
  EXPECT_FALSE(EditCommendationOrderData(nullptr, system.c_str(), commendations));
  // Left empty, so this picture shows the dialog without a record.
  MachineryDataList appointments;
  steps = {shoot("machinery-data-manager-267.png")};
  EXPECT_FALSE(EditAppointmentProposalData(nullptr, system.c_str(), appointments));
}

}  // namespace
}  // namespace logintest
