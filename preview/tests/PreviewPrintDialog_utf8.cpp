// The built program's preview-and-print request on a real X server (label preview_xvfb): its
// print options dialog waits for the clerk, here xdotool pressing Enter through the server;
// then the letter goes to a real printing system's queue and the program ends with 0.
// Elsewhere the test skips itself.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/tests/DesktopToolSupport.h"
#include "preview/tests/PreviewFixture.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/ToolRunner.h"

namespace previewtest {
namespace {

using PreviewDesktop = PreviewFixture;

// Why the test cannot run here; empty when it can.
std::string MissingPrintDesktop() {
  if (platform::test::WindowPlatformName() != "xcb")
    return "the windows are not on X but on " + platform::test::WindowPlatformName();
  if (!platform::test::HasDesktopTool("xdotool")) return "xdotool is missing";
  if (!platform::test::OnPath("pdftotext")) return "pdftotext (poppler-utils) is missing";
  return platform::test::CupsQueue::Missing();
}

// The dialog's X window once the program shows it; 0 when it did not within a minute.
unsigned long AwaitWindow(const std::string& name) {
  std::vector<unsigned long> found;
  platform::test::PumpUntil(
      [&] {
        found = platform::test::VisibleXWindows(name);
        return !found.empty();
      },
      60000);
  return found.empty() ? 0 : found.front();
}

TEST_F(PreviewDesktop, APreviewAndPrintRequestPrintsOnceItsDialogIsAnswered) {
  if (const std::string missing = MissingPrintDesktop(); !missing.empty()) GTEST_SKIP() << missing;
  // The copy label on the first page tells the printed letter.
  StampCopyLabels();
  platform::test::TempDir cupsDirectory;
  platform::test::CupsQueue cups(cupsDirectory);
  ASSERT_TRUE(cups.Started());
  const std::string request =
      Request({"IN_FILE=" + document, "EXECUTE=3", "COPY_NO=1", "USE_PAPER=" + paperHeader});
  platform::test::DesktopProgram program(std::string(ZV_BIN_DIR) + "/qelview", {"/F", request});
  ASSERT_TRUE(program.Started());
  const unsigned long dialog = AwaitWindow(reinterpret_cast<const char*>(u8"列印選項"));
  ASSERT_NE(0u, dialog) << "the print options never showed: " << program.Errors();
  const std::string id = std::to_string(dialog);
  EXPECT_TRUE(platform::test::RunDesktopTool("xdotool", {"windowfocus", "--sync", id}));
  EXPECT_TRUE(platform::test::RunDesktopTool("xdotool", {"key", "Return"}));
  EXPECT_EQ(0, program.Finish(150000)) << program.Errors();
  ASSERT_TRUE(cups.AwaitJobs(1)) << cups.Log();
  const std::vector<std::string> pdfs = cups.JobPdfs();
  ASSERT_EQ(1u, pdfs.size());
  const std::string text = PdfPageText(pdfs.front(), 1);
  EXPECT_NE(std::string::npos, text.find(reinterpret_cast<const char*>(u8"正本"))) << text;
}

}  // namespace
}  // namespace previewtest
