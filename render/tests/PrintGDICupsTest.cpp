// Printing through a real printing system: a recorded three-page job with copies, a tray
// and a turned page, played into the queue of a cupsd of the test's own; and a background
// request whose tray and paper change, split into a job for each. What the queue's file
// device received is checked by poppler, page by page against the same job printed on the
// file printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/print/PrinterCatalogue.h"
#include "render/ImageData.h"
#include "render/PageSettings.h"
#include "render/PrintGDI.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/ZVGDI.h"
#include "render/tests/PrintFixture.h"
#include "render/tests/PrintedPages.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"

namespace print_gdi_cups_test {

using platform::test::CupsQueue;
using print_test::Paper;

// The table: the queue of the printing system, then the file printer.
constexpr int kQueue = 0;
constexpr int kFile = 1;
// Poppler's resolution for the comparison: the queue's dots (300 an inch) and the file
// printer's (600) both fall within a pixel of it.
constexpr int kDpi = 100;

// A page of fills in colour and hatches, a thick line, the colour image, a clipped fill, and
// a bar whose place tells the page. (Thick curves, drawn as chains of dots, would take the
// sanitised build seconds a page; the file printer's own checks draw them.)
void DrawQueuePage(GDI& gdi, ImageData& image, int page) {
  gdi.FillBox(20, 20, 200, 120, 0, 1, 0xDC9628, 0);
  gdi.FillBox(60, 60, 200, 120, 13, 0, 0, 0);
  gdi.FillRect(260, 20, 460, 140, 6, 1, 0x0000C8, 0);
  gdi.DrawLine(20, 180, 280, 180, 8, 0, 0x008000, nullptr, nullptr);
  gdi.DrawImage(40, 220, 200, 100, 1, 0, &image);
  gdi.SetClip(300, 360, 560, 560);
  gdi.FillBox(280, 300, 300, 300, 9, 0, 0x0000A0, 0);
  gdi.ResetClip();
  gdi.FillBox(40 + 120 * page, 560, 80, 30, 0, 1, 0x000080, 0);
}

class PrintGDICupsTest : public print_test::PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    if (const std::string missing = CupsQueue::Missing(); !missing.empty()) GTEST_SKIP() << missing;
    if (!platform::test::OnPath("pdftoppm") || !platform::test::OnPath("pdfinfo"))
      GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are missing";
    cups = std::make_unique<CupsQueue>(cupsDir);
    ASSERT_TRUE(cups->Started());
    platform::SetPrinterCatalogue(nullptr);  // the printing system's own catalogue
    ResetPrinterTable();
  }

  // Plays one recorded page per paper setting into one document, changing the paper where
  // the setting changes.
  static void Print(const char* title, const std::vector<PageSettings>& papers,
                    const std::vector<std::unique_ptr<Memory>>& pages, int copies,
                    PrintGDI& printer) {
    ASSERT_TRUE(printer.StartDoc(title, papers[0], copies)) << GetErrorText();
    for (std::size_t page = 0; page < pages.size(); ++page) {
      if (page > 0) {
        ASSERT_TRUE(papers[page] == papers[page - 1] ? printer.StartPage()
                                                     : printer.ChangePaper(papers[page]));
      }
      ASSERT_TRUE(printer.OpenPageFile(pages[page].get()) && printer.PlayAll() && printer.EndPage())
          << GetErrorText();
    }
    ASSERT_TRUE(printer.EndDoc()) << GetErrorText();
  }

  platform::test::TempDir cupsDir;
  std::unique_ptr<CupsQueue> cups;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST_F(PrintGDICupsTest, ThreePagesWithCopiesATrayAndATurnedPageMatchTheFilePrinter) {
  // The table holds the queue with the papers and trays of its description.
  ASSERT_EQ(GetPrinterCount(), 2);
  ASSERT_EQ(GetPrinterName(kQueue), "CUPS: zvq");
  ASSERT_EQ(GetPrinterName(kFile), "FILE: PDF");
  std::string offered;
  for (int i = 0; i < GetPaperCount(kQueue); ++i) offered += GetPaperName(kQueue, i) + " ";
  for (int i = 0; i < GetBinCount(kQueue); ++i) offered += GetBinName(kQueue, i) + " ";
  EXPECT_EQ(offered, "A4 Letter Top Bottom ");

  ImageData image;
  print_test::MakeColourImage(image);
  std::vector<std::unique_ptr<Memory>> pages;
  for (int page = 0; page < 3; ++page)
    pages.push_back(print_test::RecordPage([&](GDI& gdi) { DrawQueuePage(gdi, image, page); }));

  // Two copies from the lower tray, the second page turned: the job's paper and tray stay.
  PageSettings a4 = Paper(kQueue, -1);
  a4.paper = 0;
  a4.bin = 1;
  PageSettings turned = a4;
  turned.orientation = 1;
  PrintGDI queue;
  ASSERT_NO_FATAL_FAILURE(Print("three on a queue", {a4, turned, a4}, pages, 2, queue));
  EXPECT_EQ(queue.GetDeviceCopies(), 2);  // the queue makes the copies itself
  // The same on the file printer, which makes no copies: each page comes twice.
  PageSettings fileTurned = Paper(kFile, 0);
  fileTurned.orientation = 1;
  PrintGDI file;
  ASSERT_NO_FATAL_FAILURE(
      Print("three on file", {Paper(kFile, 0), fileTurned, Paper(kFile, 0)}, pages, 2, file));

  ASSERT_TRUE(cups->AwaitJob()) << cups->Log();
  // The filter's record: title, copies, and the options with the first paper and the tray
  // by the names the catalogue gave.
  std::istringstream record(cups->Record());
  std::string title, copies, options;
  std::getline(record, title);
  std::getline(record, copies);
  std::getline(record, options);
  EXPECT_EQ(title, "three on a queue");
  EXPECT_EQ(copies, "2");
  platform::PrinterCaps caps;
  ASSERT_TRUE(platform::Printers().Capabilities("zvq", caps));
  ASSERT_EQ(caps.bins.size(), 2u);
  for (const std::string& option :
       {"media=" + caps.papers[0].media, "media-source=" + caps.bins[1].source})
    EXPECT_NE(std::ranges::count(Words(options), option), 0) << option << " in " << options;

  const print_test::PdfInfo info = print_test::ReadPdfInfo(dir, cups->Printed());
  EXPECT_EQ(info.pages, 3);
  const std::vector<std::pair<double, double>> sizes{{595, 842}, {842, 595}, {595, 842}};
  ASSERT_EQ(info.sizes.size(), sizes.size());
  for (std::size_t page = 0; page < sizes.size(); ++page) {
    EXPECT_NEAR(info.sizes[page].first, sizes[page].first, 0.5) << "page " << page;
    EXPECT_NEAR(info.sizes[page].second, sizes[page].second, 0.5) << "page " << page;
  }

  platform::test::TempDir queuePages, filePages;
  const auto printed = platform::test::Rasterise(queuePages, cups->Printed(), kDpi);
  const auto wanted = platform::test::Rasterise(filePages, dir / "file1.pdf", kDpi);
  ASSERT_EQ(printed.size(), 3u);
  ASSERT_EQ(wanted.size(), 6u);
  for (std::size_t page = 0; page < printed.size(); ++page) {
    const platform::test::Image& got = printed[page];
    const platform::test::Image& want = wanted[2 * page];
    EXPECT_EQ(got.width, want.width) << "page " << page;
    EXPECT_EQ(got.height, want.height) << "page " << page;
    // The page's own bar, measured from the paper's corner and not from the printable area.
    const int barX = (80 + 120 * static_cast<int>(page)) * kDpi / 254;
    EXPECT_TRUE(platform::test::NearbyMatch(got, barX, 575 * kDpi / 254, 0x000080))
        << "page " << page;
    std::string first;
    EXPECT_LE(print_test::WrongPixels(got, want, first), want.width * want.height / 250)
        << "page " << page << first;
  }
}

// A request printed in the background whose first page comes from the upper tray (a
// letterhead), the next two from the lower, the last on Letter: the queue takes one paper and
// one tray a job, so the request goes out as three jobs, in order and under one title, each
// page with its own tray and paper.
TEST_F(PrintGDICupsTest, ABackgroundRequestIsAJobForEachTrayAndPaper) {
  PageSettings upper = Paper(kQueue, -1);
  upper.paper = 0;
  upper.bin = 0;
  PageSettings lower = upper;
  lower.bin = 1;
  PageSettings letter = lower;
  letter.paper = 1;
  const std::vector<PageSettings> papers{upper, lower, lower, letter};
  for (std::size_t page = 0; page < papers.size(); ++page) {
    std::string spool;
    ASSERT_TRUE(PrintJobManager::MakeSpoolFile(spool));
    ZVGDI recorder;
    ASSERT_TRUE(recorder.Create(spool.c_str()));
    recorder.FillBox(40 + 120 * static_cast<int>(page), 560, 80, 30, 0, 1, 0x000080, 0);
    ASSERT_TRUE(recorder.Close());
    ASSERT_TRUE(PrintQueue().Submit(spool.c_str(), static_cast<int>(page) + 1, "letterhead",
                                    papers[page], 1));
  }
  int percent = 0;
  for (int steps = 0; PrintQueue().Count() > 0 && steps < 10000; ++steps)
    PrintQueue().Step(percent);
  EXPECT_TRUE(shown.empty()) << shown.front();

  ASSERT_TRUE(cups->AwaitJobs(3)) << cups->Log();
  platform::PrinterCaps caps;
  ASSERT_TRUE(platform::Printers().Capabilities("zvq", caps));
  struct Job {
    std::string media, source;
    int pages;
  };
  const std::vector<Job> wanted{{caps.papers[0].media, caps.bins[0].source, 1},
                                {caps.papers[0].media, caps.bins[1].source, 2},
                                {caps.papers[1].media, caps.bins[1].source, 1}};
  std::istringstream records(cups->Records());
  const std::vector<std::string> pdfs = cups->JobPdfs();
  ASSERT_EQ(pdfs.size(), wanted.size());
  for (std::size_t job = 0; job < wanted.size(); ++job) {
    SCOPED_TRACE(job);
    std::string title, copies, options;
    std::getline(records, title);
    std::getline(records, copies);
    std::getline(records, options);
    EXPECT_EQ(title, "letterhead");
    const std::vector<std::string> words = Words(options);
    for (const std::string& option :
         {"media=" + wanted[job].media, "media-source=" + wanted[job].source})
      EXPECT_EQ(std::ranges::count(words, option), 1) << option << " in " << options;
    EXPECT_EQ(print_test::ReadPdfInfo(dir, pdfs[job]).pages, wanted[job].pages);
  }
}

}  // namespace print_gdi_cups_test
