// The built program as an outside program starts it: "/F" with a parameter file that signs a
// user of the system directory in and asks for the sample letter printed to page images and
// the window closed, with nobody at the screen. The pages are compared with goldens pixel for
// pixel by ImageMagick (ZV_UPDATE_GOLDEN=1 writes them afresh); the letter printed to the
// file printer is read back by pdftotext; a user whose rights allow no printing is refused. Only
// under a virtual X server (QT_QPA_PLATFORM=xcb): the refusal's box is answered as a person would,
// through the X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/SliceSupport.h"
#include "testsupport/ToolRunner.h"

namespace apptest {
namespace {

// Long enough for a cold start under the sanitizers on a loaded machine; a run that waits for
// someone ends here. The CTest entry's limit covers both tests at this limit.
constexpr int kBatchTimeLimitSeconds = 150;
// Small pages keep the run and the goldens small.
constexpr char kImageDpi[] = "60";
// The warning box's caption as the X server names the window (UTF-8).
constexpr char kWarningCaption[] = "^\xE6\xB3\xA8\xE6\x84\x8F$";
// Starts the program ($2 /F $3, in the shell's own process) with xdotool pressing Enter in the
// window named $1 once a second for as long as the program runs, at most $4 seconds: a key that
// reaches the box before it takes keys is pressed again, and a slow start is no failure.
constexpr char kAnswerWarning[] =
    "program=$$; end=$(( $(date +%s) + $4 ));"
    " ( while kill -0 \"$program\" && [ \"$(date +%s)\" -lt \"$end\" ]; do"
    " timeout 10 /usr/bin/xdotool search --name \"$1\" windowfocus --sync %1 key Return;"
    " sleep 1; done ) >/dev/null 2>&1 &"
    " exec \"$2\" /F \"$3\"";
// The outside caller's run ends with 1 once its window has closed, as a refusal does.
constexpr int kCallerRunEnded = 1;

const char kClerk[] = "USER_UNIT=秘書室\r\nUSER_NAME=王小明\r\nUSER_ID=A01\r\nPASSWORD=pw\r\n";
const char kReader[] = "USER_UNIT=人事室\r\nUSER_NAME=陳美\r\nUSER_ID=B01\r\n";

class Zvqel32Batch : public AppFixture {
 protected:
  void SetUp() override {
    if (WindowPlatform() != "xcb") GTEST_SKIP() << "runs under a virtual X server only";
    AppFixture::SetUp();
    // The users' default dictionary, which the start loads, in the database's directory.
    ASSERT_TRUE(MakeDirectory((system + "/dic").c_str()));
    ASSERT_TRUE(
        CopyFileTo(ZV_BIN_DIR "/dic/公文基本詞庫.dic", (system + "/dic/公文基本詞庫.dic").c_str()));
    ASSERT_TRUE(MakeDirectory(pages.c_str()));
  }

  /// Writes the request (Big5 lines) and runs the program on it in the system directory;
  /// `answerWarning`: a warning box that shows is answered with Enter, through the X server.
  platform::test::ToolRun RunRequest(const std::string& user, bool answerWarning = false) {
    const std::string request = dir / "print.par";
    EXPECT_TRUE(WriteWholeFile(request, user + "IN_FILE=" + sample + "\r\nOUT_FILE=" + sample +
                                            "\r\nIN_FORMAT=0\r\nOUT_FORMAT=0\r\nEXECUTE=3\r\n" +
                                            output));
    // The program reads its system directory from the settings the fixture wrote.
    EXPECT_TRUE(FlushSettings());
    platform::test::ToolOptions options;
    options.directory = system;
    options.timeoutSeconds = kBatchTimeLimitSeconds;
    if (!answerWarning) {
      return platform::test::RunToolCapturing({ZV_BIN_DIR "/zvqel32", "/F", request}, options);
    }
    return platform::test::RunToolCapturing(
        {"/bin/sh", "-c", kAnswerWarning, "sh", kWarningCaption, ZV_BIN_DIR "/zvqel32", request,
         std::to_string(kBatchTimeLimitSeconds)},
        options);
  }

  std::string pages = dir / "pages";
  /// Where the request prints: page images unless a test says otherwise.
  std::string output = std::string("PRINT_OUTPUT_TYPE=1\r\nIMAGE_DPI=") + kImageDpi +
                       "\r\nPRINT_FILENAME=" + pages + "/page.bmp\r\n";
};

// The pixels by which two pictures differ, as ImageMagick counts them; -1 when it cannot.
int Differences(const std::string& a, const std::string& b) {
  const auto run =
      platform::test::RunToolCapturing({"/usr/bin/compare", "-metric", "AE", a, b, "null:"});
  return run.status == 0 ? std::atoi(run.err.c_str()) : -1;
}

TEST_F(Zvqel32Batch, SignsInPrintsPageImagesAndCloses) {
  const platform::test::ToolRun run = RunRequest(kClerk);
  ASSERT_FALSE(run.timedOut) << "the program waited for someone";
  EXPECT_EQ(kCallerRunEnded, run.status) << run.err;
  // The letter is one page: the first copy's first page.
  const std::string page = pages + "/page1-1.bmp";
  ASSERT_TRUE(FileExists(page.c_str())) << run.err;
  EXPECT_FALSE(FileExists((pages + "/page1-2.bmp").c_str()));
  const std::string golden = std::string(ZV_TEST_DATA) + "/zvqel32-batch-page1.png";
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    ASSERT_EQ(0, platform::test::RunTool({"/usr/bin/convert", page, golden}));
    return;
  }
  EXPECT_EQ(0, Differences(page, golden)) << page;
}

// The default printer, the file printer, writes the file the request names; nobody is asked.
TEST_F(Zvqel32Batch, PrintsToTheFilePrinterUnattended) {
  if (!platform::test::OnPath("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  // The file printer is the default, whatever queues the machine has.
  ASSERT_TRUE(WriteWholeFile(dir / "win/zvnux.ini", "[ZVNUX]\r\nDefault=FILE: PDF\r\n"));
  const std::string pdf = dir / "printed.pdf";
  output = "PRINT_OUTPUT_TYPE=0\r\nPRINT_FILENAME=" + pdf + "\r\n";
  const platform::test::ToolRun run = RunRequest(kClerk);
  ASSERT_FALSE(run.timedOut) << "the program waited for someone";
  EXPECT_EQ(kCallerRunEnded, run.status) << run.err;
  // The letter's document number.
  EXPECT_NE(std::string::npos, PrintedText(pdf).find("1150001234")) << PrintedText(pdf);
}

TEST_F(Zvqel32Batch, RefusesAUserWhoMayNotPrint) {
  // The refusal shows its box; answering it ends the program.
  const platform::test::ToolRun run = RunRequest(kReader, true);
  ASSERT_FALSE(run.timedOut) << "the refusal's box was not answered";
  EXPECT_EQ(kCallerRunEnded, run.status) << run.err;
  EXPECT_FALSE(FileExists((pages + "/page1-1.bmp").c_str()));
}

}  // namespace
}  // namespace apptest
