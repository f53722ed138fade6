// The built program as an outside system starts it: a load-and-close request on the letter
// ends with 0 and leaves the document and the request file as they were, and a print request
// puts each copy on a real printing system's queue, read back by pdfinfo and pdftotext. Run
// offscreen with the other tests and once more under a virtual X server (label
// preview_xvfb).
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "preview/tests/PreviewFixture.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/CupsQueue.h"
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

// EXECUTE=4 with two copies: with AutoPack each copy is a job of its own, without it both
// copies are one job; every copy's first page carries its copy label "正本" (the current
// copy is the first throughout).
TEST_F(PreviewProgram, APrintRequestPutsEachCopyOnARealQueue) {
  using platform::test::CupsQueue;
  if (const std::string missing = CupsQueue::Missing(); !missing.empty()) GTEST_SKIP() << missing;
  if (!platform::test::OnPath("pdfinfo") || !platform::test::OnPath("pdftotext"))
    GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are missing";
  StampCopyLabels();
  struct Case {
    const char* autoPack;
    std::size_t jobs;
  };
  for (const Case& c : {Case{"1", 2}, Case{"0", 1}}) {
    SCOPED_TRACE(std::string("AutoPack=") + c.autoPack);
    platform::test::TempDir cupsDirectory;
    CupsQueue cups(cupsDirectory);
    ASSERT_TRUE(cups.Started());
    ASSERT_TRUE(SetSetting("ZVQEL", "AutoPack", c.autoPack));
    ASSERT_TRUE(FlushSettings());
    platform::test::ToolOptions options;
    options.timeoutSeconds = 150;
    const platform::test::ToolRun run = platform::test::RunToolCapturing(
        {std::string(ZV_BIN_DIR) + "/qelview", "/F",
         Request({"IN_FILE=" + document, "EXECUTE=4", "COPY_NO=2", "USE_PAPER=" + paperHeader})},
        options);
    EXPECT_EQ(0, run.status) << run.err;
    ASSERT_TRUE(cups.AwaitJobs(c.jobs)) << cups.Log();
    const std::vector<std::string> pdfs = cups.JobPdfs();
    ASSERT_EQ(c.jobs, pdfs.size());
    std::vector<int> jobPages;
    for (const std::string& pdf : pdfs) jobPages.push_back(print_test::ReadPdfInfo(dir, pdf).pages);
    const int pages = std::accumulate(jobPages.begin(), jobPages.end(), 0);
    ASSERT_TRUE(pages > 0 && pages % 2 == 0) << "both copies whole";
    const int perCopy = pages / 2;
    int copies = 0;
    for (std::size_t job = 0; job < pdfs.size(); ++job) {
      for (int page = 1; page <= jobPages[job]; page += perCopy, ++copies) {
        const std::string text = PdfPageText(pdfs[job], page);
        EXPECT_NE(std::string::npos, text.find(reinterpret_cast<const char*>(u8"正本")))
            << "job " << job << " page " << page << ": " << text;
      }
    }
    EXPECT_EQ(2, copies);
  }
}

}  // namespace
}  // namespace previewtest
