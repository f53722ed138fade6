// The built program as an outside system starts it: a load-and-close request on the letter
// ends with 0 and leaves the document and the request file as they were. Run offscreen with
// the other tests and once more under a virtual X server (label preview_xvfb).
#include <string>

#include "preview/tests/PreviewFixture.h"
#include "testsupport/ToolRunner.h"

namespace previewtest {
namespace {

using PreviewProgram = PreviewFixture;

TEST_F(PreviewProgram, ALoadAndCloseRequestEndsWithZero) {
  // The papers come with the request: the program's own directory holds none.
  const std::string request =
      Request({"IN_FILE=" + document, "EXECUTE=5", "USE_PAPER=" + paperHeader});
  const std::string before = ReadWholeFile(document);
  const std::string requestBefore = ReadWholeFile(request);
  platform::test::ToolOptions options;
  options.timeoutSeconds = 150;
  const platform::test::ToolRun run = platform::test::RunToolCapturing(
      {std::string(ZV_BIN_DIR) + "/qelview", "/F", request}, options);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(before, ReadWholeFile(document));
  EXPECT_EQ(requestBefore, ReadWholeFile(request));
}

}  // namespace
}  // namespace previewtest
