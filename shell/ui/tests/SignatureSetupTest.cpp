// The signed-in user's seals at start and in the setup command: a seal file of the older,
// unsealed formats is never used as it stands, but prefills the setup, which stores it sealed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/FileUtil.h"
#include "platform/ui/TDialog.h"
#include "shell/ui/StartLoaders.h"
#include "shell/ui/tests/AppFixture.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/SignatureSettings.h"
#include "users/tests/SealFileSupport.h"
#include "users/ui/SetupElectName.h"

namespace apptest {
namespace {

const std::string kNotLoaded = "無法載入電子簽章資訊，電子簽章功能將無法作用";

class SignatureSetupTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    logintest::SignInUser(system, clerk, "pw", user);
    StoreSignIn(user);
    folder = system + "/data/" + std::to_string(clerk);
    ASSERT_TRUE(MakeDirectory(folder.c_str()));
  }

  LoginResult user;
  std::string folder;
};

TEST_F(SignatureSetupTest, AnOlderFilePrefillsTheSetupAndIsStoredSealed) {
  logintest::WriteOlderSealFile(folder + "/qelspc.cfg", 258, "A01");
  const std::string old = ReadWholeFile(folder + "/qelspc.cfg");
  LoadSignatureSettings();
  EXPECT_EQ(1, std::ranges::count(boxes, kNotLoaded));
  EXPECT_EQ(nullptr, SignedInSignature());

  // Cancelled, the setup leaves the old file and uses nothing.
  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ("舊簽名", dialog.GetDlgItemText(SetupElectName::IDC_TEXT));
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  RunSignatureSetup(nullptr);
  EXPECT_EQ(nullptr, SignedInSignature());
  EXPECT_EQ(old, ReadWholeFile(folder + "/qelspc.cfg"));

  // Confirmed, it stores the settings sealed and keeps the old file beside them.
  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ("舊簽名", dialog.GetDlgItemText(SetupElectName::IDC_TEXT));
    dialogtest::Click(dialog, platform::IDOK);
  });
  RunSignatureSetup(nullptr);
  ASSERT_NE(nullptr, SignedInSignature());
  EXPECT_STREQ("舊簽名", SignedInSignature()->text);
  EXPECT_EQ(old, ReadWholeFile(folder + "/qelspc.bak"));
  EXPECT_NE(old, ReadWholeFile(folder + "/qelspc.cfg"));

  // The next start takes the sealed file without a word.
  boxes.clear();
  LoadSignatureSettings();
  EXPECT_EQ(0, std::ranges::count(boxes, kNotLoaded));
  ASSERT_NE(nullptr, SignedInSignature());
  EXPECT_STREQ("舊簽名", SignedInSignature()->text);
  EXPECT_EQ(30, logintest::Tag(SignedInSignature()->seal));
}

}  // namespace
}  // namespace apptest
