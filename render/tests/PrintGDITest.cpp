// The printer back-end on a fake queue: the copies table and the passes each page is played
// for, records that break off, page records refused, and positions on the paper with and
// without logic units.
#include "render/PrintGDI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "platform/FileSystem.h"
#include "render/FontTables.h"
#include "render/StationPrinters.h"
#include "render/ZvnuxGDI.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/draw/PdfPages.h"

namespace print_gdi_test {

using print_test::kFile;
using print_test::kOffice;
using print_test::Paper;
using print_test::RecordPage;

TEST(PrintGDICopies, DeviceCopiesAlwaysDivideTheCopiesAsked) {
  struct Case {
    int copies, maxCopies, device;
  };
  for (const Case& c : std::vector<Case>{{6, 4, 3},
                                         {9, 4, 3},
                                         {12, 2, 1},
                                         {5, 4, 1},  // 5 copies: five passes, none lost
                                         {35, 6, 5},
                                         {49, 10, 7},
                                         {7, 1, 1},
                                         {4, 99, 4},
                                         {0, 4, 1}}) {
    EXPECT_EQ(PrintGDI::DeviceCopiesFor(c.copies, c.maxCopies), c.device)
        << c.copies << " on " << c.maxCopies;
  }
  for (int copies = 1; copies <= 120; ++copies) {
    for (int most = 1; most <= 12; ++most) {
      const int device = PrintGDI::DeviceCopiesFor(copies, most);
      ASSERT_TRUE(device >= 1 && device <= most && copies % device == 0) << copies << "/" << most;
    }
  }
}

class PrintGDITest : public print_test::PrintTest {
 protected:
  static std::unique_ptr<Memory> BoxPage() {
    return RecordPage([](GDI& gdi) { gdi.FillBox(100, 200, 300, 150, 0, 1, 0, 0); });
  }

  /// Prints the pages into one document and ends it; false when any step failed.
  static bool PrintPages(PrintGDI& printer, const std::vector<Memory*>& pages, int copies) {
    if (!printer.StartDoc("doc", Paper(kOffice, 0), copies)) return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0 && !printer.StartPage()) return false;
      if (!printer.OpenPageFile(pages[i]) || !printer.PlayAll() || !printer.EndPage()) return false;
    }
    return printer.EndDoc();
  }
};

TEST_F(PrintGDITest, CopiesThePrinterCannotMakeArePlayedAgain) {
  struct Case {
    int maxCopies, pages, copies, deviceCopies, sheets;
  };
  for (const Case& c : std::vector<Case>{{4, 1, 6, 3, 2},  // two passes of three copies
                                         {1, 1, 3, 1, 3},
                                         {1, 2, 2, 1, 4},  // every page gets its passes
                                         {99, 3, 5, 5, 3}}) {
    UseOffice(c.maxCopies);
    std::vector<std::unique_ptr<Memory>> pages;
    std::vector<Memory*> given;
    for (int i = 0; i < c.pages; ++i) given.push_back(pages.emplace_back(BoxPage()).get());
    PrintGDI printer;
    ASSERT_TRUE(PrintPages(printer, given, c.copies)) << GetErrorText();
    EXPECT_EQ(printer.GetDeviceCopies(), c.deviceCopies);
    ASSERT_EQ(catalogue->Jobs().size(), 1u);
    const auto& options = catalogue->Jobs()[0].options;
    const auto copies = std::find_if(options.begin(), options.end(),
                                     [](const auto& o) { return o.name == "copies"; });
    ASSERT_NE(copies, options.end());
    EXPECT_EQ(copies->value, std::to_string(c.deviceCopies));
    if (platform::test::OnPath("pdfinfo")) {
      EXPECT_EQ(print_test::ReadPdfInfo(dir, JobFile(0)).pages, c.sheets) << c.copies;
    }
  }
}

// A page record cut anywhere after its header never reaches the printer as a shorter page.
TEST_F(PrintGDITest, CutPageAbortsTheDocumentWithError17) {
  std::unique_ptr<Memory> whole = RecordPage([](GDI& gdi) {
    gdi.FillBox(100, 200, 300, 150, 0, 1, 0, 0);
    gdi.DrawLine(0, 0, 500, 500, 5, 0, 0, nullptr, nullptr);
    gdi.FillRect(10, 10, 90, 90, 0, 1, 0xFF, 0);
  });
  ASSERT_TRUE(whole->Open("r"));
  std::string bytes(static_cast<std::size_t>(whole->GetSize()), '\0');
  ASSERT_EQ(whole->Read(bytes.data(), static_cast<std::int32_t>(bytes.size())),
            static_cast<std::int32_t>(bytes.size()));
  ASSERT_TRUE(whole->Close());
  const std::size_t header = 20;  // signature, box and two empty font tables at least
  for (std::size_t cut = bytes.size() - 1; cut > header; cut -= 3) {
    ClearError();
    Memory page;
    ASSERT_TRUE(page.Open("c") && page.Write(bytes.data(), static_cast<std::int32_t>(cut)) &&
                page.Close());
    PrintGDI printer;
    ASSERT_TRUE(printer.StartDoc("cut", Paper(kOffice, 0), 1));
    if (!printer.OpenPageFile(&page)) continue;  // cut inside the font tables
    EXPECT_FALSE(printer.PlayAll()) << cut;
    EXPECT_FALSE(printer.IsDocumentOpen()) << cut;
    EXPECT_NE(std::strstr(GetErrorText(), "圖檔"), nullptr) << cut << GetErrorText();
    EXPECT_FALSE(printer.EndPage());
    EXPECT_FALSE(printer.EndDoc());
  }
  EXPECT_TRUE(catalogue->Jobs().empty());
}

// A cancel seen while the page plays stops it at the next record and abandons the document.
TEST_F(PrintGDITest, CancelDuringAPageAbortsTheDocument) {
  std::unique_ptr<Memory> page = RecordPage([](GDI& gdi) {
    for (int i = 0; i < 50; ++i) gdi.FillBox(10 * i, 10, 5, 5, 0, 1, 0, 0);
  });
  bool cancelled = false;
  PrintGDI printer;
  printer.SetAbortFlag(&cancelled);
  ASSERT_TRUE(printer.StartDoc("cancelled", Paper(kOffice, 0), 1));
  ASSERT_TRUE(printer.OpenPageFile(page.get()));
  int calls = 0;
  EXPECT_FALSE(printer.PlayAll([&](int) {
    if (++calls == 10) cancelled = true;
  }));
  EXPECT_EQ(calls, 11);  // the record after the cancel is not played
  EXPECT_FALSE(printer.EndPage());
  EXPECT_FALSE(printer.IsDocumentOpen());
  EXPECT_FALSE(printer.EndDoc());
  EXPECT_TRUE(catalogue->Jobs().empty());
}

TEST_F(PrintGDITest, OnlyPageRecordsOfKnownVersionsAreOpened) {
  struct Case {
    std::string bytes;
    const char* message;
  };
  const std::string rest(16, '\0');
  for (const Case& c : std::vector<Case>{
           {std::string("XV\x61\x01", 4).append(rest), "不是Zavon交換檔"},
           {std::string("ZV\x62\x01", 4).append(rest),
            "該檔屬於新版格式，\n請先更新本軟體後才能讀取"},
           {std::string("ZV\x40\x01", 4).append(rest), "不是Zavon交換檔"},  // the old form
           {"Z", "不是Zavon交換檔"}}) {
    ClearError();
    Memory page;
    ASSERT_TRUE(page.Open("c") &&
                page.Write(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size())) &&
                page.Close());
    PrintGDI printer;
    EXPECT_FALSE(printer.OpenPageFile(&page));
    EXPECT_STREQ(GetErrorText(), c.message);
    int percent = 0;
    EXPECT_TRUE(printer.PlayPage(percent));
    EXPECT_EQ(percent, 100);
  }
}

// A print station is no printer: each page, and each paper change, becomes a finished job
// file of its slot, with the records as drawn (no logic units, no passes).
TEST_F(PrintGDITest, StationPagesBecomeItsJobFiles) {
  constexpr int kStation = 7;
  ASSERT_TRUE(platform::MakeDirectory(dir / "prn012"));
  SetStationDirectory(dir.path());
  StationRecord record;
  record.slot = 12;
  record.dpiX = record.dpiY = 300;
  record.papers = {0, 5};
  SetStationPrinter(kStation, record);
  std::unique_ptr<Memory> page = BoxPage();
  PrintGDI printer;
  ASSERT_TRUE(printer.StartDoc("station", Paper(kStation, 0), 3));
  EXPECT_FALSE(printer.IsLogicMode());
  EXPECT_EQ(printer.GetPasses(), 1);  // the station makes the copies
  ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll() && printer.EndPage());
  ASSERT_TRUE(printer.StartPage());
  ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll() && printer.EndPage());
  ASSERT_TRUE(printer.ChangePaper(Paper(kStation, 5)));
  ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll());
  ASSERT_TRUE(printer.EndDoc());
  std::vector<platform::FileInfo> entries;
  ASSERT_TRUE(platform::ListDirectory(dir / "prn012", "*", entries));
  ASSERT_EQ(entries.size(), 3u);
  for (const auto& entry : entries) {
    EXPECT_TRUE(entry.name.ends_with(".tmp")) << entry.name;
    std::ifstream job(dir / std::string("prn012/").append(entry.name), std::ios::binary);
    const int magic = job.get() | job.get() << 8;
    EXPECT_EQ(magic, ZvnuxGDI::kMagic);
  }
  EXPECT_TRUE(catalogue->Jobs().empty());
}

// The ink's bounding box within a region of the page: left, top, right, bottom.
std::vector<int> InkBox(const platform::test::Image& page, int x1, int y1, int x2, int y2) {
  std::vector<int> box{x2, y2, x1 - 1, y1 - 1};
  for (int y = y1; y < y2 && y < page.height; ++y) {
    for (int x = x1; x < x2 && x < page.width; ++x) {
      if (platform::test::Near(page.At(x, y), 0xFFFFFF)) continue;
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
  }
  return box;
}

// A box, a clipped fill, an arc and a character land at the same dots of the paper whether
// the printer is addressed in thousandths of an inch or in its dots: measured from the
// paper's corner, not from the printable area's 120 dots in. Within two dots (0.08 mm):
// thousandths of an inch do not fall on the printer's dots.
TEST_F(PrintGDITest, DrawingLiesAtOneSpotWithLogicUnitsOnAndOff) {
  if (!platform::test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  ASSERT_TRUE(InitGraphics());
  std::unique_ptr<Memory> page = RecordPage([](GDI& gdi) {
    gdi.FillBox(100, 200, 300, 150, 0, 1, 0, 0);
    gdi.SetClip(600, 200, 800, 350);
    gdi.FillBox(550, 150, 400, 300, 0, 1, 0, 0);
    gdi.ResetClip();
    gdi.DrawArc(300, 700, 150, 80, 0, 90, 0, 10, 0, 0, nullptr, nullptr);
    FontAttr attr;
    attr[FontAttr::kWidth] = 150;
    attr[FontAttr::kHeight] = 150;
    attr[FontAttr::kFontIndex] = GetDefaultChineseFont();
    gdi.SetFont(attr, attr[FontAttr::kFontIndex]);
    gdi.DrawChar(600, 600, 0xB0EA);  // 國
  });
  constexpr int kCorner = 2400;  // the 100 mm square at the paper's corner, in dots
  std::vector<std::vector<std::vector<int>>> boxes;
  for (const char* logic : {"1", "0"}) {
    ASSERT_TRUE(SetSetting("PRINT", "UseLogicUnit", logic));
    const std::size_t job = catalogue->Jobs().size();
    PrintGDI printer;
    ASSERT_TRUE(printer.StartDoc("spot", Paper(kOffice, 0), 1));
    EXPECT_EQ(printer.IsLogicMode(), logic[0] == '1');
    ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll() && printer.EndPage() &&
                printer.EndDoc());
    const std::string corner = dir / "corner";
    ASSERT_EQ(
        platform::test::RunTool({"pdftoppm", "-r", "600", "-x", "0", "-y", "0", "-W",
                                 std::to_string(kCorner), "-H", std::to_string(kCorner), "-aa",
                                 "no", "-aaVector", "no", "-singlefile", JobFile(job), corner}),
        0);
    const platform::test::Image shown = platform::test::ReadPpm(std::string(corner).append(".ppm"));
    ASSERT_EQ(shown.width, kCorner);
    const int h = kCorner / 2;
    boxes.push_back({InkBox(shown, 0, 0, h, h), InkBox(shown, h, 0, kCorner, h),
                     InkBox(shown, 0, h, h, kCorner), InkBox(shown, h, h, kCorner, kCorner)});
  }
  // 0.1 mm at 600 dots an inch: x / 254 * 600 from the paper's corner.
  const std::vector<int> box{236, 472, 944, 826};
  const std::vector<int> clipped{1417, 472, 1889, 826};
  for (const auto& page : boxes) {
    const char* mode = &page == &boxes[0] ? " logic" : " dots";
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(page[0][i], box[i], 2) << i << mode;
      EXPECT_NEAR(page[1][i], clipped[i], 2) << i << mode;
    }
    EXPECT_LT(page[2][0], page[2][2]) << mode;  // the arc printed
    EXPECT_LT(page[3][0], page[3][2]) << mode;  // the character printed
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(boxes[0][2][i], boxes[1][2][i], 3) << "arc " << i;
    EXPECT_NEAR(boxes[0][3][i], boxes[1][3][i], 3) << "character " << i;
  }
}

}  // namespace print_gdi_test
