// The preview against the printed page: the letter's first page as the preview shows it,
// drawn at the actual-size zoom where one screen pixel is one printed dot, and the same page
// as the print command prints it from the preview to a printing system of the test's own,
// rasterised by poppler's pdftoppm at that resolution.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/print/PrinterCatalogue.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "preview/QELPrintOptionSelector.h"
#include "preview/tests/PreviewFixture.h"
#include "render/FontTables.h"
#include "render/PrinterTable.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/draw/PdfPages.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace previewtest {
namespace {

using platform::test::Image;

constexpr KeyCode kEscapeKey = 27;
// The screen's own resolution: the preview is drawn as at any actual-size zoom.
constexpr int kComparedDpi = 96;
// The printed page is also rasterised this many times finer for where its lines stand: at the
// compared resolution pdftoppm puts each glyph's baseline on the whole row at or above it,
// which draws a line up to a pixel higher than it is printed.
constexpr int kFineFactor = 4;
// A frame large enough for the whole A4 sheet at that resolution (794 x 1123 pixels).
constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 1400;

// The view's window as it shows now, pixel for pixel.
Image ViewPicture(const platform::TWindow& view) {
  Image image;
  const platform::BackingStore* store = view.GetBackingStore();
  if (store == nullptr) return image;
  image.width = store->Caps().width;
  image.height = store->Caps().height;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(store->GetPixel(x, y));
  }
  return image;
}

// How dark a pixel is: 0 white paper, 255 black; red ink counts two thirds.
int Darkness(platform::Colour c) {
  return 255 - (int(c & 0xFF) + int(c >> 8 & 0xFF) + int(c >> 16 & 0xFF)) / 3;
}

// One line of print: the rows it spans, its ink, the ink's mean row and its outer columns.
struct InkLine {
  int top = 0, bottom = 0;
  long ink = 0;
  double centreRow = 0;
  int left = -1, right = -1;
};

// The ink of the sheet of `width` columns at (dx, dy) in `image`, between rows top and bottom
// of the sheet.
InkLine MeasureInk(const Image& image, int width, int top, int bottom, int dx, int dy) {
  // A column holds ink when it is darker than a quarter of one black pixel.
  constexpr int kColumnInk = 64;
  InkLine line{top, bottom};
  double rowSum = 0;
  for (int x = 0; x < width; ++x) {
    long column = 0;
    for (int y = top; y < bottom; ++y) {
      const int darkness = Darkness(image.At(x + dx, y + dy));
      column += darkness;
      rowSum += double(darkness) * y;
    }
    if (column > kColumnInk) {
      if (line.left < 0) line.left = x;
      line.right = x;
    }
    line.ink += column;
  }
  line.centreRow = line.ink > 0 ? rowSum / double(line.ink) : 0;
  return line;
}

// The mean row of the ink between rows top and bottom at the compared resolution, in rows of
// that resolution, measured in `fine`, the same page drawn `factor` times finer.
double FineCentreRow(const Image& fine, int factor, int top, int bottom) {
  double ink = 0, rowSum = 0;
  for (int y = top * factor; y < bottom * factor && y < fine.height; ++y) {
    for (int x = 0; x < fine.width; ++x) {
      const int darkness = Darkness(fine.At(x, y));
      ink += darkness;
      rowSum += darkness * ((y + 0.5) / factor - 0.5);
    }
  }
  return ink > 0 ? rowSum / ink : 0;
}

// The printed page's lines of horizontal text: runs of rows with ink, each widened by three
// rows either side; the narrow runs of the page number written upright are left out, as rows
// cut its characters apart.
std::vector<InkLine> PrintedLines(const Image& page) {
  constexpr int kWiden = 3;
  constexpr int kNarrowest = 40;
  std::vector<InkLine> lines;
  int start = -1;
  for (int y = 0; y <= page.height; ++y) {
    bool ink = false;
    for (int x = 0; y < page.height && x < page.width && !ink; ++x)
      ink = Darkness(page.At(x, y)) > 0;
    if (ink && start < 0) start = y;
    if (ink || start < 0) continue;
    const InkLine line = MeasureInk(page, page.width, std::max(0, start - kWiden),
                                    std::min(page.height, y + kWiden), 0, 0);
    if (line.right - line.left >= kNarrowest) lines.push_back(line);
    start = -1;
  }
  return lines;
}

class PreviewAgainstPrintTest : public PreviewFixture {
 protected:
  void TearDown() override {
    platform::SetPrinterCatalogue(nullptr);
    ResetPrinterTable();
    PreviewFixture::TearDown();
  }

  /// Dialog 228 answered with the preview ticked.
  static void AnswerWithPreview() {
    platform::TDialog::SetExecuteHook([](platform::TDialog& dialog) {
      using Options = qelview::QELPrintOptionSelector;
      if (dialog.IsDlgButtonChecked(Options::IDC_PREVIEW) != platform::BF_CHECKED)
        dialogtest::Click(dialog, Options::IDC_PREVIEW);
      dialogtest::Click(dialog, platform::IDOK);
    });
  }

  /// The shown sheet at the compared resolution in a frame that holds all of it, with the
  /// field frames and the printable area's frame left out by the view's own switch of the
  /// hairlines (only the screen shows them); then the shown page printed and the preview
  /// ended. The sheet's place in the picture is the view's page area.
  void TakePreviewAndPrint(qelview::QelEditView& view) {
    FontTables& tables = GetFontTables();
    const int screenX = tables.dpiX, screenY = tables.dpiY;
    tables.dpiX = tables.dpiY = kComparedDpi;
    platform::TDecoratedMDIFrame* frame = qelview::QelApp::Current()->GetMainWindow();
    frame->Show(platform::SW_RESTORE);
    frame->MoveWindow(0, 0, kFrameWidth, kFrameHeight, true);
    view.SetThinLines(false);
    view.SetZoomMode(0);
    view.ScrollTo(0, 0);
    view.Invalidate();
    view.UpdateWindow();
    picture = ViewPicture(view);
    int x = 0, y = 0, width = 0, height = 0;
    view.GetClientArea(x, y, width, height);
    int pageWidth = 0, pageHeight = 0;
    view.GetPageSize(pageWidth, pageHeight);
    sheetLeft = x + view.ToDeviceX(0);
    sheetTop = y + view.ToDeviceY(0);
    sheetRight = x + view.ToDeviceX(pageWidth);
    sheetBottom = y + view.ToDeviceY(pageHeight);
    tables.dpiX = screenX;
    tables.dpiY = screenY;
    ASSERT_TRUE(view.RouteCommand(1131));
    view.KeyInput(0, kEscapeKey);
  }

  Image picture;
  int sheetLeft = 0, sheetTop = 0, sheetRight = 0, sheetBottom = 0;
};

// The sheet is the printed page's size and place; every line of text stands where it is
// printed. Not pixel by pixel: Latin letters are spaced a little differently inside a line,
// while the lines' ends agree. So, per printed line: its first and last inked columns
// within 1 pixel (each device rounds 0.1 mm positions to its own dots, half a dot either
// way); its ink within 15 % (the screen's antialiasing gives 2 to 5 % less); its mean row,
// against the finer picture of the print, from half a pixel above to one and a quarter
// below. Both devices put the baseline the font's exact ascent below the text's top; the
// screen then draws it on the nearest row and places the top on a whole pixel, while the
// finer picture draws it up to a quarter pixel high, so the screen's lines stand between
// 0.15 above and 1.0 below (the lowest one's top is placed 0.7 pixel below the printer's).
// A page moved by 1 pixel, or scaled by half a percent, fails.
TEST_F(PreviewAgainstPrintTest, ThePreviewedPageIsThePrintedPage) {
  if (const std::string missing = platform::test::CupsQueue::Missing(); !missing.empty())
    GTEST_SKIP() << missing;
  if (!platform::test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  // Text in its own colours: the red copy label of the first copy in the Kai face.
  ASSERT_TRUE(SetSetting("ZVQEL", "WordColorBlack", "0"));
  platform::test::TempDir cupsDirectory;
  platform::test::CupsQueue cups(cupsDirectory);
  ASSERT_TRUE(cups.Started());
  platform::SetPrinterCatalogue(nullptr);
  ResetPrinterTable();
  AnswerWithPreview();
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    view->SetPrintOptions(1, 1, -1, -1, -1, -1, -1, 1, 1, 0);
    ASSERT_TRUE(view->PrintDocument());
    ASSERT_TRUE(view->GetPrintRun().previewShown);
    TakePreviewAndPrint(*view);
    platform::QuitMessageLoop(7);
  });
  ASSERT_EQ(7, result);
  ASSERT_TRUE(cups.AwaitJob()) << cups.Log();
  const std::vector<std::string> pdfs = cups.JobPdfs();
  ASSERT_EQ(1u, pdfs.size());
  platform::test::TempDir pages;
  ASSERT_EQ(0, platform::test::RunTool(
                   {"pdftoppm", "-r", std::to_string(kComparedDpi), pdfs.front(), pages / "p"}));
  const Image page = platform::test::ReadPpm(pages / "p-1.ppm");
  ASSERT_EQ(0,
            platform::test::RunTool({"pdftoppm", "-r", std::to_string(kComparedDpi * kFineFactor),
                                     "-f", "1", "-l", "1", pdfs.front(), pages / "f"}));
  const Image fine = platform::test::ReadPpm(pages / "f-1.ppm");
  ASSERT_LE(std::abs(page.height * kFineFactor - fine.height), kFineFactor) << "the same page";

  // The sheet in the picture: the printed page's size, its edges drawn black, the desk
  // beyond them.
  ASSERT_EQ(page.width, sheetRight - sheetLeft);
  ASSERT_EQ(page.height, sheetBottom - sheetTop);
  ASSERT_LT(sheetRight + 1, picture.width);
  ASSERT_LT(sheetBottom + 1, picture.height);
  const int middleX = (sheetLeft + sheetRight) / 2, middleY = (sheetTop + sheetBottom) / 2;
  EXPECT_EQ(0u, picture.At(sheetRight, middleY));
  EXPECT_EQ(0u, picture.At(middleX, sheetBottom));
  EXPECT_EQ(0x808080u, picture.At(sheetRight + 1, middleY));
  EXPECT_EQ(0x808080u, picture.At(middleX, sheetBottom + 1));

  const std::vector<InkLine> printed = PrintedLines(page);
  ASSERT_GE(printed.size(), 10u) << "the letter's lines of text";
  for (const InkLine& want : printed) {
    SCOPED_TRACE("printed rows " + std::to_string(want.top) + "-" + std::to_string(want.bottom));
    const InkLine got = MeasureInk(picture, page.width, want.top, want.bottom, sheetLeft, sheetTop);
    EXPECT_LE(std::abs(got.left - want.left), 1);
    EXPECT_LE(std::abs(got.right - want.right), 1);
    const double printedRow = FineCentreRow(fine, kFineFactor, want.top, want.bottom);
    EXPECT_GE(got.centreRow - printedRow, -0.5);
    EXPECT_LE(got.centreRow - printedRow, 1.25);
    EXPECT_NEAR(1.0, double(got.ink) / double(want.ink), 0.15);
  }
}

}  // namespace
}  // namespace previewtest
