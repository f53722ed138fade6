// A system directory set up by "/I" on an empty folder, as the README sets one up: the
// program started by a relative path installs the shipped files and the administrator signs
// in afterwards without a warning, with the basic dictionary loaded, and F1 shows the
// installed help page through the desktop's viewer of web pages (a stand-in registered in the
// test's own desktop directories, which writes down what it was given).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/PathName.h"
#include "base/ui/StringInput.h"
#include "input/DictionFile.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/FrameCommands.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "testsupport/ui/StandInViewer.h"
#include "users/UserDatabase.h"
#include "users/ui/SystemInfoModifier.h"

namespace apptest {
namespace {

constexpr char kPassword[] = "first-day";
// How long the viewer, started and not waited for, may take to write down its argument.
constexpr int kViewerWaitMilliseconds = 20000;

class FreshSystemDirectory : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig = config;
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", dir / "config"));
    ASSERT_NO_FATAL_FAILURE(viewer.Register(dir / "desktop", dir / "config"));
  }
  void TearDown() override {
    if (savedConfig) {
      EXPECT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", *savedConfig));
    } else {
      EXPECT_TRUE(platform::test::UnsetEnv("XDG_CONFIG_HOME"));
    }
    AppFixture::TearDown();
  }

  // What the viewer wrote down, once it has.
  std::string ViewerArguments() const { return viewer.Arguments(kViewerWaitMilliseconds); }

  // The program as a shell in the current directory names it by a relative path.
  static std::string RelativeProgramPath() {
    std::string up;
    for (const char c : platform::CurrentDirectory()) {
      if (c == '/') up += "../";
    }
    return up + std::string(ZV_BIN_DIR).substr(1) + "/zvqel32";
  }

  std::string fresh = dir / "fresh";
  platform::test::StandInViewer viewer{dir.path()};
  std::optional<std::string> savedConfig;
};

TEST_F(FreshSystemDirectory, SetUpBySwitchThenSignedInWithDictionaryAndHelp) {
  ASSERT_TRUE(MakeDirectory(fresh.c_str()));
  // The administrator's new password, then typed again to confirm it, then the system
  // information as offered.
  std::vector<std::string> notes;
  for (int i = 0; i < 2; ++i) {
    steps.push_back([&notes](platform::TDialog& dialog) {
      EXPECT_EQ(StringInput::IDD_PASSWORD_INPUT, dialog.GetResourceId());
      char note[256] = {};
      dialog.GetDlgItemText(StringInput::IDC_NOTE, note, sizeof note);
      notes.emplace_back(note);
      dialog.SetDlgItemText(StringInput::IDC_TEXT, kPassword);
      dialogtest::Click(dialog, platform::IDOK);
    });
  }
  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ(SystemInfoModifier::IDD_SYSTEM_INFO, dialog.GetResourceId());
    dialog.SetDlgItemText(SystemInfoModifier::IDC_NAME, "測試機關");
    dialogtest::Click(dialog, platform::IDOK);
  });
  std::vector<unsigned> styles;
  const platform::MessageBoxHook recording = platform::SetMessageBoxHook(
      [this, &styles](std::string_view text, std::string_view, unsigned style) {
        boxes.emplace_back(text);
        styles.push_back(style);
        return int{platform::IDOK};
      });
  const std::string program = RelativeProgramPath();
  std::vector<const char*> install = {program.c_str(), "/I", fresh.c_str()};
  // A complete installation ends the run with 0.
  EXPECT_EQ(0, OwlMain(static_cast<int>(install.size()), install.data()));
  platform::SetMessageBoxHook(recording);
  ASSERT_TRUE(steps.empty());
  EXPECT_EQ(
      (std::vector<std::string>{"請設定系統管理員密碼：", "請再輸入一次系統管理員密碼，以確認："}),
      notes);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ("安裝完畢", boxes.back());
  EXPECT_EQ(platform::MB_ICONINFORMATION, styles.back() & 0xF0u);
  // The sample paper in the new paper directory, for the first document.
  ASSERT_TRUE(FileExists((fresh + "/qrn/letter.qrn").c_str()));
  EXPECT_EQ(ReadWholeFile(std::string(ZV_BIN_DIR) + "/samples/letter.qrn"),
            ReadWholeFile(fresh + "/qrn/letter.qrn"));
  char local[PathSize] = {};
  ASSERT_TRUE(GetSetting("ZVQEL", "LOCAL_PATH", local, PathSize));
  EXPECT_EQ('/', local[0]) << local;
  EXPECT_TRUE(IsSameDirectory(local, ZV_BIN_DIR)) << local;

  // The administrator, the only user, signs in with the password alone.
  boxes.clear();
  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ(StringInput::IDD_PASSWORD_INPUT, dialog.GetResourceId());
    dialog.SetDlgItemText(StringInput::IDC_TEXT, kPassword);
    dialogtest::Click(dialog, platform::IDOK);
  });
  IdleScript script;
  ASSERT_TRUE(script.Create());
  auto frame = [] { return QelApp::Current()->GetMainWindow(); };
  script.steps = {
      [&] {
        ASSERT_NE(nullptr, DefaultDictionary());
        EXPECT_EQ(fresh + "/dic/" + kBasicDictionaryName + ".dic", DefaultDictionary()->GetPath());
        EXPECT_TRUE(frame()->PreProcessMsg({platform::WM_KEYDOWN, platform::VK_F1, 1}));
      },
      [&] { EXPECT_TRUE(frame()->RouteMenuCommand(kExit)); },
  };
  EXPECT_EQ(0, OwlMain(1, std::vector<const char*>{ZV_BIN_DIR "/zvqel32"}.data()));
  EXPECT_TRUE(script.steps.empty());
  script.Destroy();
  EXPECT_EQ(std::vector<std::string>{}, boxes);
  EXPECT_EQ(fresh + "/Zvqel.html\n", ViewerArguments());
}

}  // namespace
}  // namespace apptest
