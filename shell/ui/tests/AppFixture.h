// The application's tests: a system directory with a two-user database (a clerk with a
// password and a reader), the sample letter and its paper, the settings pointed there, and
// dialogs and file dialogs answered from scripts in the order they open.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/FileUtil.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "base/ui/StringInput.h"
#include "docfile/QELFileData.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "resources/DialogResources.h"
#include "resources/IconResources.h"
#include "resources/MenuResources.h"
#include "shell/BatchRequest.h"
#include "shell/RunBatchRequest.h"
#include "shell/RunContext.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/StartLoaders.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/tests/LoginFixture.h"
#include "users/ui/QELUserSelector.h"

namespace apptest {

/// Runs one step of a script each time the program's loop has nothing else to do, so a
/// test drives a running program as its user would. When the steps are done and the loop
/// still runs after a while, it ends the loop with -99 rather than wait for ever.
class IdleScript : public platform::TWindow {
 public:
  IdleScript() : TWindow(nullptr, "script") { Attr.Style = platform::WS_POPUP; }

  bool IdleAction(long) override {
    // A step that runs a dialog idles in the dialog's loop: the next step waits for it.
    if (running_) return false;
    if (!steps.empty()) {
      const auto step = steps.front();
      steps.pop_front();
      running_ = true;
      step();
      running_ = false;
      return true;
    }
    if (++spare_ < kSpareRounds) return true;
    platform::QuitMessageLoop(-99);
    return false;
  }

  std::deque<std::function<void()>> steps;

 private:
  static constexpr int kSpareRounds = 200;
  int spare_ = 0;
  bool running_ = false;
};

class AppFixture : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    // The start registers the program's file types with the desktop: a desktop of the test's.
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", dir / "desktop"));
    ASSERT_TRUE(platform::EnsureWindowApplication());
    ASSERT_TRUE(RegisterDialogResources() && RegisterMenuResources() && RegisterIconResources());
    // The users' papers are those of the system directory.
    ASSERT_TRUE(
        CreateUserDatabase(system.c_str(), system.c_str(), nullptr, logintest::kWords, "setup"));
    clerk = AddUser("秘書室", "A01", "王小明", 0, "pw");
    reader = AddUser("人事室", "B01", "陳美", 2, nullptr);
    const std::string key = std::string("SystemPath ") + ProgramVersion;
    ASSERT_TRUE(SetSetting("ZVQEL", key.c_str(), system.c_str()));
    ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
    ASSERT_TRUE(SetSetting("ZVQEL", "UserIndex", std::to_string(clerk).c_str()));
    ASSERT_TRUE(MakeDirectory(documents.c_str()));
    const std::string samples = std::string(ZV_SOURCE_DIR) + "/data/samples/";
    for (const char* paper : {"letter.qrn", "sample.qrn"}) {
      ASSERT_TRUE(CopyFileTo((samples + paper).c_str(), (system + "/" + paper).c_str()));
    }
    // The field tables the importers read.
    for (const char* table : {"notes.nam", "dtddi.nam", "tca.nam", "ZVHYPHEN.TAB"}) {
      const std::string from = std::string(ZV_SOURCE_DIR) + "/data/" + table;
      ASSERT_TRUE(CopyFileTo(from.c_str(), (system + "/" + table).c_str()));
    }
    MakeLetter(samples + "letter.txt");
    platform::TDialog::SetExecuteHook([this](platform::TDialog& dialog) {
      // The view's own questions (a paper to choose, say) are cancelled where a test
      // does not look at them.
      if (steps.empty() && !strictDialogs) return;
      ASSERT_FALSE(steps.empty()) << "dialog " << dialog.GetResourceId() << " not expected"
                                  << (boxes.empty() ? "" : ", last box: " + boxes.back());
      const auto step = steps.front();
      steps.pop_front();
      step(dialog);
    });
    platform::FileDialog::SetExecuteHook([this](platform::FileDialog& dialog) {
      if (files.empty()) return int{platform::IDCANCEL};
      dialog.GetData().FileName = files.front();
      files.pop_front();
      return int{platform::IDOK};
    });
  }
  void TearDown() override {
    app.reset();
    platform::TDialog::SetExecuteHook({});
    platform::FileDialog::SetExecuteHook({});
    ResetSignIn();
    EXPECT_TRUE(steps.empty()) << steps.size() << " dialog steps left";
  }

  /// The sample letter as a document file, on its paper in the system directory.
  void MakeLetter(const std::string& text) {
    ASSERT_TRUE(
        WriteWholeFile(paperHeader, "用紙目錄：" + system +
                                        "\r\n檔名型態：英文\r\n首頁用紙：letter.qrn\r\n"
                                        "續頁用紙：letter.qrn\r\n末頁用紙：letter.qrn\r\n"));
    Convert(text, 1, sample, 0);
    ClearError();
  }

  /// Converts a file as an outside caller's request does, on the letter's paper.
  void Convert(const std::string& in, int inFormat, const std::string& out, int outFormat) {
    const std::string request = dir / "convert.par";
    ASSERT_TRUE(WriteWholeFile(
        request, "EXECUTE=7\r\nIN_FORMAT=" + std::to_string(inFormat) + "\r\nIN_FILE=" + in +
                     "\r\nOUT_FORMAT=" + std::to_string(outFormat) + "\r\nOUT_FILE=" + out +
                     "\r\nUSE_PAPER=" + paperHeader + "\r\n"));
    auto previous = ReplaceCurrentRun(std::make_unique<RunContext>());
    BatchRequest batch(CurrentRun());
    const BatchResult result = RunBatchRequest(batch, request.c_str(), 0, nullptr);
    ReplaceCurrentRun(std::move(previous));
    ASSERT_EQ(BatchOutcome::kConverted, result.outcome);
    ClearError();
  }

  /// The outside caller's request in `requestFile` run as the start-up runs a window
  /// request, in a run of its own: the application started in the request's mode and the
  /// request's window opened, its first events settled.
  void OpenRequest(const std::string& requestFile) {
    app.reset();
    ReplaceCurrentRun(std::make_unique<RunContext>());
    BatchRequest batch(CurrentRun());
    const BatchResult result = RunBatchRequest(batch, requestFile.c_str(), 0, nullptr);
    ASSERT_EQ(BatchOutcome::kWindow, result.outcome);
    StartApp(result.mode);
    CurrentRun().OutsideCaller = true;
    app->OpenRequestWindow();
    platform::PumpMessages();
  }

  /// The sign-in's dialogs answered as the clerk answers them: the user the picker shows,
  /// then `password` when one is given (a user without one is asked none).
  void SignInSteps(const char* password) {
    steps.push_back([](platform::TDialog& dialog) {
      EXPECT_EQ(QELUserSelector::IDD_USER_SELECTOR, dialog.GetResourceId());
      dialogtest::Click(dialog, platform::IDOK);
    });
    if (password == nullptr) return;
    steps.push_back([password](platform::TDialog& dialog) {
      EXPECT_EQ(StringInput::IDD_PASSWORD_INPUT, dialog.GetResourceId());
      dialog.SetDlgItemText(StringInput::IDC_TEXT, password);
      dialogtest::Click(dialog, platform::IDOK);
    });
  }

  /// The run of a signed-in user of `rights` without the start: the application with its
  /// frame shown.
  void StartApp(int rights) {
    RunContext& run = CurrentRun();
    run.info.SystemPath = system;
    run.info.UserIndex = clerk;
    run.UserRights = rights;
    run.UserDocumentDirectory = documents;
    run.UserTableDirectory = system;
    app = std::make_unique<QelApp>();
    ASSERT_TRUE(app->InitMainWindow(1));
  }

  std::int32_t clerk = 0;
  std::int32_t reader = 0;
  std::string documents = dir / "docs";
  std::string sample = documents + "/letter.qel";
  std::string paperHeader = dir / "paper.txt";
  std::unique_ptr<QelApp> app;
  /// Whether a dialog without a step fails the test.
  bool strictDialogs = true;
  /// One step for each dialog that opens, in order.
  std::deque<std::function<void(platform::TDialog&)>> steps;
  /// The paths the file dialogs choose, in order; none left cancels.
  std::deque<std::string> files;
};

}  // namespace apptest
