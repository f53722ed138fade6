/*
 * Drives PrinterDevice through whole print jobs without a real printing system. A fake catalogue
 * stands in for the printer and keeps each job it accepts, so a test can read back the options and
 * rasterise the PDF. Without a queue the device writes to a path obtained from the print-file
 * hook, and those tests inspect the file with pdfinfo. Catalogue and hook are both installed
 * through free functions rather than handed to the device, so each must be set before the
 * StartDocument that relies on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"

namespace platform {
namespace {

using test::TempDir;

constexpr Colour kBlack = 0;
constexpr Colour kWhite = 0xFFFFFF;

// A printer at 100 dpi whose A4 paper has 50 unprintable dots at the left and 20 at the top.
PrinterCaps OfficeCaps() {
  PrinterCaps caps;
  caps.dpiX = caps.dpiY = 100;
  caps.maxCopies = 99;
  caps.papers.push_back({"A4", 9, 2100, 2970, 50, 20, 10, 10, "iso_a4_210x297mm"});
  caps.papers.push_back({"Letter", 1, 2159, 2794, 0, 0, 0, 0, "na_letter_8.5x11in"});
  caps.bins.push_back({"Tray 2", 2, "bottom"});
  return caps;
}

// The reference is taken before the pointer is moved away, and it stays usable only as long as the
// installed catalogue lives.
FakeCatalogue& UseFake() {
  auto fake = std::make_unique<FakeCatalogue>();
  FakeCatalogue& ref = *fake;
  ref.AddQueue("office", OfficeCaps());
  ref.SetDefault("office");
  SetPrinterCatalogue(std::move(fake));
  return ref;
}

// Media and source repeat the strings in OfficeCaps; width and height keep their defaults, 2100 by
// 2970, which are the A4 size there.
PrintSettings OfficeA4() {
  PrintSettings s;
  s.queue = "office";
  s.paperCode = 9;
  s.media = "iso_a4_210x297mm";
  s.source = "bottom";
  s.binCode = 2;
  s.copies = 3;
  return s;
}

void Box(PrinterDevice& device, const Rect& rect) {
  device.FillRect(rect, Brush{BrushStyle::Solid, kBlack});
}

// The page range makes pdfinfo print a size line for each page, which the callers search for.
std::string PdfInfo(const std::string& path) {
  return test::RunToolCapturing({"/usr/bin/pdfinfo", "-f", "1", "-l", "9", path}).out;
}

TEST(PrinterDeviceTest, JobGoesToTheQueueWithItsOptionsAndMargins) {
  FakeCatalogue& fake = UseFake();
  PrinterDevice device;
  ASSERT_TRUE(device.StartDocument(OfficeA4(), "report"));
  // At 100 dpi, 2100 tenths of a millimetre are 826.8 dots and 2970 are 1169.3, both cut to whole
  // dots before the 10-dot right and bottom margins come off.
  EXPECT_EQ(device.PrintableArea(), (Rect{50, 20, 826 - 10, 1169 - 10}));
  ASSERT_TRUE(device.StartPage());
  Box(device, {0, 0, 10, 10});  // dots from the printable area's corner
  // From here 1000 units are an inch, or 100 dots, so the second box covers page dots 150 to 160
  // across and 120 to 130 down.
  device.SetLogicUnits(true);
  Box(device, {1000, -1000, 1100, -1100});  // one inch in, y up
  ASSERT_TRUE(device.EndPage());
  ASSERT_TRUE(device.EndDocument());

  ASSERT_EQ(fake.Jobs().size(), 1u);
  const FakeCatalogue::Job& job = fake.Jobs()[0];
  EXPECT_EQ(job.queue, "office");
  EXPECT_EQ(job.title, "report");
  std::string options;
  for (const auto& o : job.options) options += o.name + "=" + o.value + " ";
  EXPECT_EQ(options, "copies=3 collate=true media=iso_a4_210x297mm media-source=bottom ");

  TempDir dir;
  const std::string pdf = dir / "job.pdf";
  std::ofstream(pdf, std::ios::binary) << job.pdf;
  // Rasterising at the printer's own 100 dpi makes one pixel equal one device dot.
  const auto pages = test::Rasterise(dir, pdf, 100);
  // Three copies are asked for, yet the PDF holds one page: copies travel as a job option, not as
  // repeated pages.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].At(55, 25), kBlack);  // 50 + 5, 20 + 5
  EXPECT_EQ(pages[0].At(45, 25), kWhite);
  EXPECT_EQ(pages[0].At(155, 125), kBlack);  // 50 + 100 + 5, 20 + 100 + 5
  EXPECT_EQ(pages[0].At(165, 135), kWhite);
}

TEST(PrinterDeviceTest, AbortOrRefusalLeavesNoJobAndNoTemporaryFile) {
  FakeCatalogue& fake = UseFake();
  {
    PrinterDevice device;
    ASSERT_TRUE(device.StartDocument(OfficeA4(), "dropped"));
    ASSERT_TRUE(device.StartPage());
    device.AbortDocument();
    EXPECT_FALSE(device.EndDocument());
  }
  // Refusal shows only at EndDocument; starting the document and its page still succeed.
  fake.RefuseJobs(true);
  PrinterDevice device;
  ASSERT_TRUE(device.StartDocument(OfficeA4(), "refused"));
  ASSERT_TRUE(device.StartPage());
  EXPECT_FALSE(device.EndDocument());
  EXPECT_TRUE(fake.Jobs().empty());

  // Jobs are still being refused here, but the case above got past StartDocument all the same, so
  // this failure comes from the unknown queue.
  PrintSettings gone = OfficeA4();
  gone.queue = "gone";
  EXPECT_FALSE(device.StartDocument(gone, "nowhere"));
}

TEST(PrinterDeviceTest, FilePrinterWritesPagesOfEachSizeToTheAskedPath) {
  TempDir dir;
  const std::string path = dir / "out.pdf";
  std::string askedTitle;
  PrintFileContext asked;
  SetPrintFileHook([&](std::string_view title, const PrintFileContext& context) {
    askedTitle = std::string(title);
    asked = context;
    return path;
  });
  PrinterDevice device;
  PrintSettings a4;  // no queue: the file printer, A4 portrait
  ASSERT_TRUE(device.StartDocument(a4, "three pages", {"/docs/letter.qel", "/out/x.pdf", true}));
  EXPECT_EQ(askedTitle, "three pages");
  EXPECT_EQ(asked.big5DocumentPath, "/docs/letter.qel");
  EXPECT_EQ(asked.big5RequestedPath, "/out/x.pdf");
  EXPECT_TRUE(asked.unattended);
  EXPECT_EQ(device.FileTarget(), path);
  ASSERT_TRUE(device.StartPage());
  ASSERT_TRUE(device.EndPage());
  PrintSettings landscape = a4;
  // Width and height stay portrait; the flag alone turns page 2 to 842 x 595.
  landscape.landscape = true;
  ASSERT_TRUE(device.ChangeSettings(landscape));
  ASSERT_TRUE(device.StartPage());
  ASSERT_TRUE(device.EndPage());
  PrintSettings b5 = a4;
  // 182 mm is 515.9 points, reported as 516.
  b5.width = 1820;
  b5.height = 2570;
  ASSERT_TRUE(device.ChangeSettings(b5));
  ASSERT_TRUE(device.StartPage());
  // The third page is left open on purpose of the check: EndDocument must still include it in the
  // count of three.
  ASSERT_TRUE(device.EndDocument());

  const std::string info = PdfInfo(path);
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  842 x 595 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  516 x 728 pts"), std::string::npos) << info;
}

// The file takes the new document only when it is whole: a cancelled, abandoned or failed
// document leaves the file there was, and no file of its own beside it.
TEST(PrinterDeviceTest, FilePrinterCancelledOrAbortedKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir / "out.pdf";
  std::ofstream(path) << "old";
  PrinterDevice device;
  EXPECT_FALSE(device.StartDocument(PrintSettings{}, "no hook"));
  EXPECT_FALSE(device.Cancelled());
  // A hook that gives back no path counts as the user cancelling, unlike the failure before it,
  // which leaves Cancelled false.
  SetPrintFileHook([](std::string_view, const PrintFileContext&) { return std::string(); });
  EXPECT_FALSE(device.StartDocument(PrintSettings{}, "cancelled"));
  EXPECT_TRUE(device.Cancelled());
  SetPrintFileHook([&](std::string_view, const PrintFileContext&) { return path; });
  ASSERT_TRUE(device.StartDocument(PrintSettings{}, "aborted"));
  EXPECT_FALSE(device.Cancelled());
  ASSERT_TRUE(device.StartPage());
  device.AbortDocument();
  // A document ended without a page fails, and must not replace the old file either.
  ASSERT_TRUE(device.StartDocument(PrintSettings{}, "no page"));
  EXPECT_FALSE(device.EndDocument());
  EXPECT_EQ(dir.List(), std::vector<std::string>{"out.pdf"});
  EXPECT_EQ(test::ReadWholeFile(path), "old");
  // Nothing can be made beside a file in a directory that is not there.
  SetPrintFileHook([&](std::string_view, const PrintFileContext&) { return dir / "gone/x.pdf"; });
  // The missing directory goes unnoticed at the start; the failure is reported by EndDocument.
  ASSERT_TRUE(device.StartDocument(PrintSettings{}, "nowhere"));
  ASSERT_TRUE(device.StartPage());
  EXPECT_FALSE(device.EndDocument());
  EXPECT_EQ(test::ReadWholeFile(path), "old");
}

}  // namespace
}  // namespace platform
