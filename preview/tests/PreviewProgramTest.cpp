// The built program as an outside system starts it: a load-and-close request on the letter
// ends with 0 and leaves the document and the request file as they were, and a print request
// puts each copy on a real printing system's queue, read back by pdfinfo and pdftotext. Run
// offscreen with the other tests and once more under a virtual X server (label
// preview_xvfb).
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "docfile/tests/LockedPaper.h"
#include "platform/Big5.h"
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

// Asked how it is called, the program prints its usage and ends, without a window.
TEST_F(PreviewProgram, AskedHowItIsCalledItPrintsItsUsage) {
  for (const char* asking : {"--help", "-h", "/?"}) {
    SCOPED_TRACE(asking);
    const platform::test::ToolRun run =
        platform::test::RunToolCapturing({std::string(ZV_BIN_DIR) + "/qelview", asking});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.err);
    const std::string out = platform::Utf8ToBig5(run.out);
    EXPECT_TRUE(out.starts_with("用法：qelview ")) << run.out;
    EXPECT_TRUE(out.ends_with("\n")) << run.out;
  }
}

// A request with nobody at the screen that fails ends with 1 and says why on standard error,
// where its caller reads it: no box waits for an answer, nor a password prompt. A line longer
// than the reader takes is refused, the document at its cut name left unprinted.
TEST_F(PreviewProgram, AFailedRequestWithNobodyThereSaysWhyOnStandardError) {
  ASSERT_TRUE(WriteWholeFile(dir / "win/zvnux.ini", "[ZVNUX]\r\nDefault=FILE: PDF\r\n"));
  // "IN_FILE=" and the path fill the line's 255 bytes; the request names a longer one.
  const std::string cut = dir / std::string(255 - 8 - (dir / "").size(), 'n');
  ASSERT_TRUE(CopyFileTo(document.c_str(), cut.c_str()));
  // A document its user may not read (file modes hold even for root in its run).
  const std::string closed = dir / "closed.qel";
  ASSERT_TRUE(CopyFileTo(document.c_str(), closed.c_str()));
  ASSERT_EQ(0, chmod(closed.c_str(), 0));
  // A document under a password, and the letter's paper under one in a folder of its own.
  const std::string secret = dir / "密 件.qel";
  QELFileData protectedDocument;
  ASSERT_TRUE(protectedDocument.Load(document.c_str(), false));
  ASSERT_TRUE(protectedDocument.SetPassword("secret"));
  ASSERT_TRUE(protectedDocument.Save(secret.c_str(), false, false, false, true));
  const std::string lockedHeader = dir / "locked.txt";
  ASSERT_NO_FATAL_FAILURE(
      SaveLockedPaper(system + "/letter.qrn", dir / "locked", "secret", lockedHeader));
  // The letter on a paper no folder holds, named in Chinese with blanks in a folder with a
  // dot, as a clerk's folders are named by year and month.
  const std::string month = dir / "來函 115.03";
  ASSERT_TRUE(MakeDirectory(month.c_str()));
  const std::string paperless = month + "/來文 一.qel";
  QELFileData onLostPaper;
  ASSERT_TRUE(onLostPaper.Load(document.c_str(), false));
  onLostPaper.AssignPapers(false, "已移走用紙", "", "");
  ASSERT_TRUE(onLostPaper.Save(paperless.c_str(), false, false, false, true));
  const std::string noHeader = month + "/用紙 設定.txt";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string says;  ///< UTF-8
  };
  const Case cases[] = {
      {"a missing document",
       {"IN_FILE=" + dir / "missing.qel", "EXECUTE=5", "USE_PAPER=" + paperHeader},
       dir / "missing.qel"},
      {"a document it may not read",
       {"IN_FILE=" + closed, "EXECUTE=4", "USE_PAPER=" + paperHeader},
       closed},
      {"a PDF in a missing folder",
       {"IN_FILE=" + document, "EXECUTE=4", "USE_PAPER=" + paperHeader,
        "PRINT_FILENAME=" + dir / "none/out.pdf"},
       dir / "none/out.pdf"},
      {"a document under a password",
       {"IN_FILE=" + secret, "EXECUTE=5", "USE_PAPER=" + paperHeader},
       reinterpret_cast<const char*>(u8"密碼不正確，不允許閱讀或編輯")},
      {"a paper under a password",
       {"IN_FILE=" + document, "EXECUTE=4", "USE_PAPER=" + lockedHeader,
        "PRINT_FILENAME=" + dir / "locked.pdf"},
       reinterpret_cast<const char*>(u8"無法載入原公文基本用紙")},
      {"a paper found nowhere",
       {"IN_FILE=" + paperless, "EXECUTE=5"},
       platform::Big5ToUtf8("無法載入原公文基本用紙：" + paperless +
                            "\n找不到表格檔：已移走用紙（用紙目錄：")},
      {"a USE_PAPER that is not there",
       {"IN_FILE=" + document, "EXECUTE=5", "USE_PAPER=" + noHeader},
       platform::Big5ToUtf8("無法讀取 USE_PAPER 指定的檔案：" + noHeader + "（檔案不存在）")},
      {"a USE_PAPER that is a folder",
       {"IN_FILE=" + document, "EXECUTE=4", "USE_PAPER=" + month,
        "PRINT_FILENAME=" + dir / "folder.pdf"},
       platform::Big5ToUtf8("無法讀取 USE_PAPER 指定的檔案：" + month + "（該名稱是一個資料夾）")},
      {"an over-long line",
       {"IN_FILE=" + cut + ".qel", "EXECUTE=4", "PRINT_FILENAME=" + dir / "cut.pdf"},
       reinterpret_cast<const char*>(u8"IN_FILE 這一行超過 255 個字元")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::test::ToolOptions options;
    options.timeoutSeconds = 150;
    options.fileModesHold = true;
    const platform::test::ToolRun run = platform::test::RunToolCapturing(
        {std::string(ZV_BIN_DIR) + "/qelview", "/F", Request(c.lines)}, options);
    ASSERT_FALSE(run.timedOut) << "a box waited for an answer";
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find(c.says)) << run.err;
  }
  EXPECT_FALSE(FileExists((dir / "cut.pdf").c_str()));
  EXPECT_FALSE(FileExists((dir / "closed.pdf").c_str()));
  EXPECT_FALSE(FileExists((dir / "locked.pdf").c_str()));
  EXPECT_FALSE(FileExists((dir / "folder.pdf").c_str()));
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
