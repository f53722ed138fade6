// The built program as an outside program starts it with a conversion request ("/F",
// EXECUTE=7) whose output path is longer than the program keeps: the request is refused with
// the converter's message, and nothing is written, neither at the path asked nor at the path
// cut to what the program keeps (another file of the same folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "shell/ui/tests/AppFixture.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"

namespace apptest {
namespace {

// Long enough for a cold start under the sanitizers.
constexpr int kRequestTimeLimitSeconds = 60;
// The length of the output path asked for, as the issue found it.
constexpr std::size_t kLongPath = 288;

class Zvqel32Request : public AppFixture {
 protected:
  /// Runs the program on a request file of the lines, with the arguments after it; its
  /// standard error comes back in Big5.
  platform::test::ToolRun Run(const std::string& lines, const std::vector<std::string>& items) {
    const std::string request = dir / "convert.par";
    EXPECT_TRUE(WriteWholeFile(request, lines));
    EXPECT_TRUE(FlushSettings());
    std::vector<std::string> args = {ZV_BIN_DIR "/zvqel32", "/F", request};
    args.insert(args.end(), items.begin(), items.end());
    platform::test::ToolOptions options;
    options.directory = system;
    options.timeoutSeconds = kRequestTimeLimitSeconds;
    platform::test::ToolRun run = platform::test::RunToolCapturing(args, options);
    run.err = platform::Utf8ToBig5(run.err);
    return run;
  }
};

TEST_F(Zvqel32Request, AnOutputPathLongerThanKeptIsRefusedAndNothingIsWritten) {
  // A folder of the test's own; the file name fills the path up to its length.
  const std::string folder = dir / std::string(100, 'd');
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string out = folder + "/" + std::string(kLongPath - folder.size() - 5, 'n') + ".qel";
  ASSERT_EQ(out.size(), kLongPath);
  const std::string convert =
      "EXECUTE=7\r\nIN_FORMAT=0\r\nOUT_FORMAT=0\r\nIN_FILE=" + sample + "\r\n";
  const struct Case {
    const char* what;
    std::string lines;
    std::vector<std::string> items;
    std::string message;
  } cases[] = {
      {"a line of the request file",
       convert + "OUT_FILE=" + out + "\r\n",
       {},
       "參數檔中 OUT_FILE 這一行超過 256 個字元（中文字每字算兩個）"},
      {"an item of the command line",
       convert,
       {"OUT_FILE=" + out},
       "命令列參數 OUT_FILE 超過 80 個字元（中文字每字算兩個）：請改寫在參數檔中"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::test::ToolRun run = Run(c.lines, c.items);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << Big5(run.err).bytes;
    std::vector<platform::FileInfo> written;
    ASSERT_TRUE(platform::ListDirectory(folder, "*", written));
    EXPECT_TRUE(written.empty()) << written.front().name;
  }
}

}  // namespace
}  // namespace apptest
