// The preview program's window tests: a system directory beside a stand-in program path with
// the sample papers and the sample letter as a document, the settings pointed there, message
// boxes noted and dialogs cancelled (their ids noted), and a way to end a running loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "preview/OwlMain.h"
#include "preview/QelApp.h"
#include "preview/QelEditView.h"
#include "preview/QelMDIChild.h"
#include "shell/BatchRequest.h"
#include "shell/RunBatchRequest.h"
#include "shell/RunContext.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace previewtest {

/// Runs `step` once the program's loop has nothing else to do, then ends the loop with -99
/// when the step left it running.
class LoopStep : public platform::TWindow {
 public:
  explicit LoopStep(std::function<void()> step) : TWindow(nullptr, "step"), step_(std::move(step)) {
    Attr.Style = platform::WS_POPUP;
  }
  bool IdleAction(long) override {
    if (step_) {
      const auto step = std::move(step_);
      step_ = nullptr;
      step();
      return true;
    }
    if (++spare_ < kSpareRounds) return true;
    platform::QuitMessageLoop(-99);
    return false;
  }

 private:
  static constexpr int kSpareRounds = 200;
  std::function<void()> step_;
  int spare_ = 0;
};

class PreviewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    setenv("ZAVON_WINDIR", (dir / "win").c_str(), 1);
    // The start registers the program's file types with the desktop: the tests' desktop in
    // the build tree, where the types stand after the first start, so that the later ones
    // find nothing to write.
    setenv("XDG_DATA_HOME", ZV_BIN_DIR "/../test-data-home", 1);
    setenv("XDG_CONFIG_HOME", ZV_BIN_DIR "/../test-config-home", 1);
    ASSERT_TRUE(MakeDirectory((dir / "win").c_str()));
    ASSERT_TRUE(MakeDirectory(system.c_str()));
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    const std::string samples = std::string(ZV_SOURCE_DIR) + "/data/samples/";
    ASSERT_TRUE(CopyFileTo((samples + "letter.qrn").c_str(), (system + "/letter.qrn").c_str()));
    ASSERT_TRUE(
        WriteWholeFile(paperHeader, "用紙目錄：" + system +
                                        "\r\n檔名型態：英文\r\n首頁用紙：letter.qrn\r\n"
                                        "續頁用紙：letter.qrn\r\n末頁用紙：letter.qrn\r\n"));
    MakeDocument(samples + "letter.txt");
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    platform::TDialog::SetExecuteHook(
        [this](platform::TDialog& dialog) { dialogs.push_back(dialog.GetResourceId()); });
  }
  void TearDown() override {
    platform::TDialog::SetExecuteHook({});
    platform::SetMessageBoxHook({});
    ResetSettingsCache();
  }

  /// The tagged text at `text` as the document file, on the letter's paper, as the
  /// converter's request makes it.
  void MakeDocument(const std::string& text) {
    const std::string request = dir / "convert.par";
    ASSERT_TRUE(WriteWholeFile(request, "EXECUTE=7\r\nIN_FORMAT=1\r\nIN_FILE=" + text +
                                            "\r\nOUT_FORMAT=0\r\nOUT_FILE=" + document +
                                            "\r\nUSE_PAPER=" + paperHeader + "\r\n"));
    auto previous = ReplaceCurrentRun(std::make_unique<RunContext>());
    BatchRequest batch(CurrentRun());
    const BatchResult result = RunBatchRequest(batch, request.c_str(), 0, nullptr);
    ReplaceCurrentRun(std::move(previous));
    ASSERT_EQ(BatchOutcome::kConverted, result.outcome);
    ClearError();
  }

  /// OwlMain as the program at the system directory runs it; `step` runs in its loop.
  int Run(std::vector<std::string> arguments, std::function<void()> step = {}) {
    arguments.insert(arguments.begin(), system + "/qelview");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    LoopStep stepper(std::move(step));
    EXPECT_TRUE(stepper.Create());
    const int result = qelview::OwlMain(static_cast<int>(argv.size()), argv.data());
    stepper.Destroy();
    return result;
  }

  /// The active window's document view; null, with the failure noted, when there is none.
  static qelview::QelEditView* ActiveView() {
    qelview::QelApp* app = qelview::QelApp::Current();
    qelview::QelMDIChild* child = app != nullptr ? app->GetActiveChild() : nullptr;
    auto* view =
        child != nullptr ? dynamic_cast<qelview::QelEditView*>(&child->GetView()) : nullptr;
    if (view == nullptr) ADD_FAILURE() << "no document window is active";
    return view;
  }

  /// A parameter file of `lines` ("\r\n" added to each); its path.
  std::string Request(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::string path = dir / "view.par";
    EXPECT_TRUE(WriteWholeFile(path, text));
    return path;
  }

  /// The letter saved with copy labels of kind 1, so that its printed copies can be told
  /// apart by their first pages ("正本" on the first copy).
  void StampCopyLabels() {
    QELFileData letter;
    ASSERT_TRUE(letter.Load(document.c_str(), false));
    QELFileData::PrintSettings settings = letter.GetPrintSettings();
    settings.copyClassStamp = 1;
    letter.SetPrintSettings(settings);
    ASSERT_TRUE(letter.Save(document.c_str(), false, false, false, true));
  }

  /// One page of a PDF as pdftotext reads it (UTF-8), its line ends dropped: upright marks
  /// come out a character a line.
  static std::string PdfPageText(const std::string& pdf, int page) {
    std::string text = platform::test::RunToolCapturing({"/usr/bin/pdftotext", "-enc", "UTF-8",
                                                         "-f", std::to_string(page), "-l",
                                                         std::to_string(page), pdf, "-"})
                           .out;
    std::erase(text, '\n');
    return text;
  }

  platform::test::TempDir dir;
  std::string system = dir / "sys";
  std::string document = dir / "letter.qel";
  std::string paperHeader = dir / "paper.txt";
  std::vector<std::string> boxes;
  std::vector<int> dialogs;
};

}  // namespace previewtest
