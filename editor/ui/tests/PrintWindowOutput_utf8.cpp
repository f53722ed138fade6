// The page view's page output through the file printer and the fake office queue: two-page
// jobs that keep a setup together and end each document on a printer or change paper in the
// file printer's one file, a lost document reported, one page
// printed as poppler sees it against the same page rendered as an image, page images checked
// by ImageMagick, and background printing with one spool file per page that never leaves one
// behind.
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "editor/ui/tests/PageViewFixture.h"
#include "platform/FileSystem.h"
#include "platform/draw/tests/QtImageReader.h"
#include "render/PrintGDI.h"
#include "render/PrintJob.h"
#include "render/PrintJobManager.h"
#include "render/tests/PrintFixture.h"
#include "render/tests/PrintedPages.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/draw/PdfPages.h"

namespace editor_test {
namespace {

using print_test::kFile;
using print_test::kOffice;
using print_test::Paper;

constexpr int kBmp = 1;  // the format index of BMP among the built-in image formats
constexpr double kA4Width = 595.3;
constexpr double kA4Height = 841.9;

class PageOutputTest : public print_test::PrintTest {
 protected:
  // Spool files are counted in a temporary directory of this test's own: other test programs
  // running beside it spool into the shared one.
  void SetUp() override {
    print_test::PrintTest::SetUp();
    ASSERT_TRUE(platform::test::SetEnv("TMPDIR", spoolRoot.path()));
    platform::ResetFileSystemCaches();
  }

  /// The spool files waiting in the temporary directory.
  static int SpoolFiles() {
    const auto run = platform::test::RunToolCapturing({"/bin/ls", platform::TempDirectory()});
    int count = 0;
    std::size_t at = 0;
    while ((at = run.out.find(".tmp\n", at)) != std::string::npos) {
      ++count;
      ++at;
    }
    return count;
  }

  /// The box of what the view records, in page units.
  bool RecordedBox(int& x, int& y, int& w, int& h) {
    const std::unique_ptr<Memory> record(view.RecordPageToMemory());
    PrintGDI reader;
    if (record == nullptr || !reader.OpenPageFile(record.get())) return false;
    reader.GetPageBox(x, y, w, h);
    return reader.ClosePageFile();
  }

  platform::test::TempDir spoolRoot;
  PageView view{nullptr};
};

// On a printer a new setup ends the document and starts its own; the file printer's one file
// takes every page, the paper changing inside it.
TEST_F(PageOutputTest, TwoPageJobsKeepASetupTogetherAndEndEachDocument) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  constexpr double kA3Width = 841.9;
  const struct {
    int printer;
    std::vector<std::vector<double>> widths;  ///< of the pages of each document
  } cases[] = {
      {kOffice, {{kA4Width, kA4Width}, {kA3Width}, {kA4Width}}},
      {kFile, {{kA4Width, kA4Width, kA3Width, kA4Width}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    const int filesBefore = filesAsked;
    const std::size_t jobsBefore = catalogue->Jobs().size();
    view.draws = 0;
    view.SetTwoPagePrint(true);
    ASSERT_TRUE(view.BeginPrint("two pages", 1, nullptr, false, nullptr));
    const PageSettings a4 = Paper(c.printer, 0);
    const PageSettings a3 = Paper(c.printer, 5);
    for (const PageSettings& page : {a4, a4, a3, a4}) {
      ASSERT_TRUE(view.PrintPage(page)) << GetErrorText();
    }
    EXPECT_EQ(view.draws, 4) << "each page recorded once";
    ASSERT_TRUE(view.EndPrint()) << GetErrorText();
    std::vector<std::string> documents;
    for (int i = filesBefore + 1; i <= filesAsked; ++i)
      documents.push_back(dir / ("file" + std::to_string(i) + ".pdf"));
    for (std::size_t i = jobsBefore; i < catalogue->Jobs().size(); ++i)
      documents.push_back(JobFile(i));
    ASSERT_EQ(documents.size(), c.widths.size());
    for (std::size_t i = 0; i < documents.size(); ++i) {
      SCOPED_TRACE(i);
      const print_test::PdfInfo info = print_test::ReadPdfInfo(dir, documents[i]);
      ASSERT_EQ(info.sizes.size(), c.widths[i].size());
      for (std::size_t page = 0; page < info.sizes.size(); ++page)
        EXPECT_NEAR(info.sizes[page].first, c.widths[i][page], 1);
    }
    EXPECT_TRUE(view.EndPrint()) << "no run: nothing to end";
  }
}

TEST_F(PageOutputTest, ALostDocumentIsReportedWithItsError) {
  catalogue->RefuseJobs(true);
  const PageSettings office = Paper(kOffice, 0);
  ASSERT_TRUE(view.BeginPrint("refused", 1, nullptr, false, nullptr));
  EXPECT_FALSE(view.PrintPage(office)) << "a page alone is its own document";
  EXPECT_TRUE(HasError());
  ClearError();

  view.SetTwoPagePrint(true);
  ASSERT_TRUE(view.BeginPrint("refused", 1, nullptr, false, nullptr));
  ASSERT_TRUE(view.PrintPage(office));
  EXPECT_FALSE(view.EndPrint()) << "the queue refused the document";
  EXPECT_TRUE(HasError());
  ClearError();

  // A cancelled run is no printed job either.
  catalogue->RefuseJobs(false);
  bool cancel = false;
  ASSERT_TRUE(view.BeginPrint("cancelled", 1, &cancel, false, nullptr));
  ASSERT_TRUE(view.PrintPage(office));
  cancel = true;
  EXPECT_FALSE(view.EndPrint());
  EXPECT_TRUE(catalogue->Jobs().empty());
}

TEST_F(PageOutputTest, APrintedPageIsThePageImage) {
  if (!platform::test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  constexpr int kDpi = 50;
  ASSERT_TRUE(view.BeginPrint("one", 1, nullptr, false, nullptr));
  ASSERT_TRUE(view.PrintPage(Paper(kFile, 0)));
  ASSERT_TRUE(view.EndPrint());
  const std::vector<platform::test::Image> printed =
      platform::test::Rasterise(dir, dir / "file1.pdf", kDpi);
  ASSERT_EQ(printed.size(), 1u);

  const std::string bmp = dir / "page.bmp";
  ASSERT_TRUE(view.RenderPageImage(kBmp, bmp.c_str(), kDpi, 1, nullptr, nullptr));
  const platform::test::Image box =
      platform::test::ReadImageWithQt(platform::test::ReadWholeFile(bmp), "BMP");
  ASSERT_GT(box.width, 0);
  // The image holds the recorded box: put it on a white page where the box lies.
  int x, y, w, h;
  ASSERT_TRUE(RecordedBox(x, y, w, h));
  platform::test::Image page;
  page.width = printed[0].width;
  page.height = printed[0].height;
  page.pixels.assign(static_cast<std::size_t>(page.width) * page.height, 0xFFFFFF);
  const int left = x * kDpi * 10 / 254 / 10;
  const int top = y * kDpi * 10 / 254 / 10;
  for (int row = 0; row < box.height && top + row < page.height; ++row) {
    for (int col = 0; col < box.width && left + col < page.width; ++col) {
      page.pixels[static_cast<std::size_t>(top + row) * page.width + left + col] = box.At(col, row);
    }
  }
  std::string first;
  EXPECT_LE(print_test::WrongPixels(printed[0], page, first), page.width * page.height / 500)
      << first;
}

TEST_F(PageOutputTest, PageImagesHaveTheirSizeResolutionAndDepth) {
  if (!platform::test::OnPath("identify")) GTEST_SKIP() << "identify (ImageMagick) is missing";
  int x, y, w, h;
  ASSERT_TRUE(RecordedBox(x, y, w, h));
  for (const int colour : {0, 1}) {
    SCOPED_TRACE(colour);
    const std::string bmp = dir / ("page" + std::to_string(colour) + ".bmp");
    ASSERT_TRUE(view.RenderPageImage(kBmp, bmp.c_str(), 127, colour, nullptr, nullptr));
    const auto run =
        platform::test::RunToolCapturing({"/usr/bin/identify", "-units", "PixelsPerInch", "-format",
                                          "%w %h %[fx:int(resolution.x+0.5)] %z", bmp});
    ASSERT_EQ(run.status, 0) << run.err;
    // 127 dots an inch are half a dot a unit; a part of a dot is a dot.
    const std::string want = std::to_string((w + 1) / 2) + " " + std::to_string((h + 1) / 2) +
                             " 127 " + (colour == 0 ? "1" : "8");
    EXPECT_EQ(run.out, want);
  }
}

TEST_F(PageOutputTest, BackgroundPrintingSpoolsOneFilePerPage) {
  ResetPrintQueue();
  const int before = SpoolFiles();
  ASSERT_TRUE(view.BeginPrint("queued", 2, nullptr, true, nullptr));
  for (int page = 0; page < 3; ++page) ASSERT_TRUE(view.PrintPage(Paper(kFile, 0)));
  ASSERT_TRUE(view.EndPrint());
  ASSERT_TRUE(view.BeginPrint("again", 1, nullptr, true, nullptr));
  ASSERT_TRUE(view.PrintPage(Paper(kFile, 0)));
  ASSERT_TRUE(view.EndPrint());
  ASSERT_EQ(PrintQueue().Count(), 4);
  EXPECT_EQ(SpoolFiles(), before + 4);
  std::vector<int> numbers;
  for (Object* job = PrintQueue().First(); job != nullptr; job = PrintQueue().Next(job)) {
    numbers.push_back(static_cast<PrintJob*>(job)->GetPageNumber());
    EXPECT_TRUE(static_cast<PrintJob*>(job)->GetSpoolPath().ends_with(".tmp"));
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 1})) << "numbered from 1 in each run";
  ResetPrintQueue();
  EXPECT_EQ(SpoolFiles(), before);
}

TEST_F(PageOutputTest, ASpoolFileTheQueueDoesNotTakeIsRemoved) {
  ResetPrintQueue();
  const int before = SpoolFiles();
  ASSERT_TRUE(view.BeginPrint("short of memory", 1, nullptr, true, nullptr));
  bool printed = false;
  for (int allowed = 0; !printed && allowed < 200; ++allowed) {
    SCOPED_TRACE(allowed);
    {
      NothrowFailure failing(allowed);
      printed = view.PrintPage(Paper(kFile, 0));
    }
    EXPECT_EQ(SpoolFiles(), before + (printed ? 1 : 0));
    ClearError();
  }
  EXPECT_TRUE(printed);
  ResetPrintQueue();
}

}  // namespace
}  // namespace editor_test
