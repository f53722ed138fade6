// The owner-drawn pattern and line lists and the dialogs on them: items drawn as the drawing
// interface draws the same fills and lines (on the PDF device too, read back by pdftoppm), block
// attributes, fills with their swatches and modes, and line styles with the arrow bits split off
// and joined again.
#include "base/ui/ChooseColour.h"
#include "dialogs/ui/BlockAttrbSelector.h"
#include "dialogs/ui/FillPatternSelector.h"
#include "dialogs/ui/LineComboBox.h"
#include "dialogs/ui/LinePantter.h"
#include "dialogs/ui/LineTypeSelector.h"
#include "dialogs/ui/PTNComboBox.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "platform/ui/TChooseColorDialog.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/draw/PdfPages.h"

namespace dialogstest {
namespace {

using platform::ODS_SELECTED;
using platform::RasterDevice;

// Each test hands Drive a callback that works the controls of the open dialog, then calls the Run
// function that opens it. The drawing tests take the owner-drawn lists out of that dialog and
// paint their items one by one onto devices of their own for comparison. The value tests pass
// plain ints by pointer and look at them after the run; runs in one test often share these ints,
// so what one returns is what the next opens with.
constexpr int kItemWidth = 90;
constexpr int kItemHeight = 20;
constexpr platform::Rect kItem{0, 0, kItemWidth, kItemHeight};

// Counts exact mismatches over one item, from 0 to 90 x 20 = 1800, with no tolerance. Both devices
// must be at least one item in size, as the loop takes its bounds from the constants and not from
// the devices.
int DifferingPixels(const RasterDevice& a, const RasterDevice& b) {
  int differ = 0;
  for (int y = 0; y < kItemHeight; ++y) {
    for (int x = 0; x < kItemWidth; ++x) differ += a.GetPixel(x, y) != b.GetPixel(x, y);
  }
  return differ;
}

// Rows of the item's middle column that are not white.
int InkedRows(const RasterDevice& device) {
  int rows = 0;
  for (int y = 0; y < kItemHeight; ++y) rows += device.GetPixel(kItemWidth / 2, y) != 0xFFFFFF;
  return rows;
}

// The button-down message alone makes a swatch take its colour; no button-up has to follow. The id
// must belong to the open dialog, as the control found is used at once.
void Swatch(TDialog& dialog, int id) {
  dialog.GetDlgItem(id)->SendMessage(platform::WM_LBUTTONDOWN);
}

TEST_F(DialogsTest, PatternAndLineItemsAreTheDrawingInterfacesOwnFillsAndLines) {
  Drive([](TDialog& dialog) {
    // A failed cast means that the dialog built some other control for this id. An ASSERT inside
    // the lambda leaves only the lambda, so the test body still goes on.
    auto* patterns =
        dynamic_cast<PTNComboBox*>(dialog.GetDlgItem(FillPatternSelector::IDC_PATTERN));
    ASSERT_NE(patterns, nullptr);
    ASSERT_EQ(patterns->GetCount(), 16);
    for (int i = 0; i < 16; ++i) {
      for (const unsigned state : {0u, unsigned{ODS_SELECTED}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << i << " state " << state);
        RasterDevice item(kItemWidth, kItemHeight);
        ASSERT_TRUE(platform::PaintOwnerDrawnItem(*patterns, i, state, item, kItem));
        // The reference is drawn on a fresh device at scale 1 with the same colours. Red is the
        // lowest byte, so 0x00FFFF is yellow and 0xFF0000 blue: a selected pattern is yellow on
        // blue, the others black on white.
        RasterDevice direct(kItemWidth, kItemHeight);
        GDI gdi(&direct, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
        gdi.SetColor(state ? 0x00FFFF : 0);
        gdi.SetBkColor(state ? 0xFF0000 : 0xFFFFFF);
        gdi.SetPattern(i);
        // The far corner is included: 89 and 18 fill columns 0 to 89 and rows 0 to 18, which
        // leaves row 19 white. The check of pixel (89, 18) below holds the item to the same edge.
        gdi.FillRectangle(0, 0, kItemWidth - 1, kItemHeight - 2);
        EXPECT_EQ(DifferingPixels(item, direct), 0);
        EXPECT_EQ(item.GetPixel(5, kItemHeight - 1), 0xFFFFFFu);  // the bottom row is left
        if (i == 0) {  // solid black, solid yellow when selected
          EXPECT_EQ(item.GetPixel(5, 5), state ? 0x00FFFFu : 0u);
          EXPECT_EQ(item.GetPixel(kItemWidth - 1, kItemHeight - 2), state ? 0x00FFFFu : 0u);
        }
      }
    }
    Click(dialog, platform::IDCANCEL);
  });
  int pattern = 0, mode = 2, colour = 0;
  EXPECT_FALSE(RunFillPatternSelector(nullptr, &pattern, &mode, &colour, true));

  Drive([](TDialog& dialog) {
    auto* lines = dynamic_cast<LineComboBox*>(dialog.GetDlgItem(LinePantter::IDC_STYLE));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->GetCount(), 18);
    for (int i = 0; i < 18; ++i) {
      for (const unsigned state : {0u, unsigned{ODS_SELECTED}}) {
        SCOPED_TRACE(testing::Message() << "style " << i << " state " << state);
        RasterDevice item(kItemWidth, kItemHeight);
        ASSERT_TRUE(platform::PaintOwnerDrawnItem(*lines, i, state, item, kItem));
        // The width expected for each list index. GetLastWidth is read straight after the paint,
        // before another item can change it.
        const int width = i == 1 ? 10 : i == 3 ? 2 : 1;
        EXPECT_EQ(lines->GetLastWidth(), width);
        RasterDevice direct(kItemWidth, kItemHeight);
        GDI gdi(&direct, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
        // One line at half height, y = 10, and no background fill. With no pixel allowed to
        // differ, a selected line item has to be red on white, unlike the patterns, which also
        // change their background.
        gdi.DrawLine(0, kItemHeight / 2, kItemWidth, kItemHeight / 2, width, i,
                     state ? 0x0000FF : 0, nullptr, nullptr);
        EXPECT_EQ(DifferingPixels(item, direct), 0);
      }
    }
    // The double line spans more rows than the solid one, at most its width and the pen.
    RasterDevice solid(kItemWidth, kItemHeight), doubled(kItemWidth, kItemHeight);
    ASSERT_TRUE(platform::PaintOwnerDrawnItem(*lines, 0, 0, solid, kItem));
    ASSERT_TRUE(platform::PaintOwnerDrawnItem(*lines, 1, 0, doubled, kItem));
    EXPECT_LE(InkedRows(solid), 2);
    EXPECT_GT(InkedRows(doubled), InkedRows(solid));
    EXPECT_LE(InkedRows(doubled), 11);
    RasterDevice empty(kItemWidth, kItemHeight);
    // Index -1 is the item of a combo box with nothing selected: the paint still has to succeed
    // but must leave the middle column white.
    ASSERT_TRUE(platform::PaintOwnerDrawnItem(*lines, -1, 0, empty, kItem));
    EXPECT_EQ(InkedRows(empty), 0);
    Click(dialog, platform::IDCANCEL);
  });
  int style = 0;
  EXPECT_FALSE(RunLinePantter(nullptr, &style));
}

// Three runs share the same ints: the first gives everything back as it was, the second changes
// all three, and the third is cancelled and must drop its edits.
TEST_F(DialogsTest, BlockAttributesPatternAndShadeColour) {
  ResetCustomColours();
  int chooserRuns = 0;
  platform::TChooseColorDialog::SetExecuteHook([&](platform::TChooseColorDialog& chooser) {
    EXPECT_EQ(chooser.GetTitle(), "");
    // The hook answers in place of the colour chooser: the first opening is cancelled, later ones
    // choose 0x123456.
    if (chooserRuns++ == 0) return int{platform::IDCANCEL};
    chooser.GetData().Color = 0x123456;
    return int{platform::IDOK};
  });
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "設定字塊屬性");
    for (const int id : BlockAttrbSelector::kBitBoxes) {
      EXPECT_EQ(Checked(dialog, id), id == 502 || id == 505 || id == 504) << id;
    }
    // Pattern 16 matches no item of the list, so nothing is selected, and OK hands 16 back rather
    // than the -1 of the empty selection.
    EXPECT_EQ(Combo(dialog, BlockAttrbSelector::IDC_SHADE_PATTERN).GetSelIndex(), -1);
    Click(dialog, BlockAttrbSelector::IDC_SHADE_BUTTON);  // cancelled
    Click(dialog, platform::IDOK);
  });
  int attributes = 0xA1, pattern = 16, colour = 0xFFFFFF;
  ASSERT_TRUE(RunBlockAttrbSelector(nullptr, &attributes, &pattern, &colour));
  EXPECT_EQ(attributes, 0xA1);
  EXPECT_EQ(pattern, 16);
  EXPECT_EQ(colour, 0xFFFFFF);

  Drive([](TDialog& dialog) {
    EXPECT_EQ(Combo(dialog, BlockAttrbSelector::IDC_SHADE_PATTERN).GetSelIndex(), 0);
    // 509 is bit 0x02 and 502 bit 0x01, each toggled on its own: 0xA1 + 0x02 - 0x01 = 0xA2.
    // Ticking one does not clear the other, or the click on 502 would turn it back on.
    Click(dialog, 509);  // double underline on
    Click(dialog, 502);  // underline off
    Click(dialog, 503);
    Click(dialog, 503);  // twice: as it was
    Pick(dialog, BlockAttrbSelector::IDC_SHADE_PATTERN, 7);
    Click(dialog, BlockAttrbSelector::IDC_SHADE_BUTTON);  // chosen
    Click(dialog, platform::IDOK);
  });
  pattern = 0;
  ASSERT_TRUE(RunBlockAttrbSelector(nullptr, &attributes, &pattern, &colour));
  EXPECT_EQ(attributes, 0xA2);
  EXPECT_EQ(pattern, 7);
  EXPECT_EQ(colour, 0x123456);

  Drive([](TDialog& dialog) {
    Click(dialog, 504);
    Pick(dialog, BlockAttrbSelector::IDC_SHADE_PATTERN, 2);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunBlockAttrbSelector(nullptr, &attributes, &pattern, &colour));
  EXPECT_EQ(attributes, 0xA2);
  EXPECT_EQ(pattern, 7);
}

TEST_F(DialogsTest, FillModesSwatchesAndTheInverseThatMayBeDisallowed) {
  // Mode 7 opens as "不塗" and comes back 0; a swatch click takes its colour.
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, FillPatternSelector::IDC_NO_FILL));
    EXPECT_EQ(Combo(dialog, FillPatternSelector::IDC_PATTERN).GetSelIndex(), 4);
    Swatch(dialog, 503);  // yellow
    Click(dialog, platform::IDOK);
  });
  int pattern = 4, mode = 7, colour = 0;
  ASSERT_TRUE(RunFillPatternSelector(nullptr, &pattern, &mode, &colour, true));
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(colour, 0x00FFFF);
  EXPECT_EQ(pattern, 4);

  // Inverse not allowed: on yet disabled, and returned unless another mode is picked.
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, FillPatternSelector::IDC_INVERSE));
    EXPECT_FALSE(dialog.GetDlgItem(FillPatternSelector::IDC_INVERSE)->IsWindowEnabled());
    Click(dialog, platform::IDOK);
  });
  mode = 1;
  ASSERT_TRUE(RunFillPatternSelector(nullptr, &pattern, &mode, &colour, false));
  EXPECT_EQ(mode, 1);

  Drive([](TDialog& dialog) {
    Click(dialog, FillPatternSelector::IDC_PATTERN_FILL);
    Swatch(dialog, 508);  // blue
    Pick(dialog, FillPatternSelector::IDC_PATTERN, 15);
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunFillPatternSelector(nullptr, &pattern, &mode, &colour, false));
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(colour, 0xFF0000);
  EXPECT_EQ(pattern, 15);

  Drive([](TDialog& dialog) {
    Click(dialog, FillPatternSelector::IDC_NO_FILL);
    Swatch(dialog, 502);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunFillPatternSelector(nullptr, &pattern, &mode, &colour, true));
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(colour, 0xFF0000);
}

TEST_F(DialogsTest, LineStyleArrowBitsAreSplitOffAndJoinedAgain) {
  // A style value is one byte: 0x80 is the start arrow, 0x40 the end arrow and the low six bits
  // the item. 0xC5 is both arrows and style 5, and unticking the start arrow gives 0x45. Bits
  // above the byte are dropped even on Cancel, so 0x1203 comes back as 0x03. 0x3F is item 63, past
  // the last one, 17: nothing is selected, yet OK keeps the 63.
  struct Case {
    int given;
    bool confirm;
    int untick;  // a box unticked before closing, 0 for none
    int style;   // the item selected at opening
    int returned;
  } const cases[] = {
      {0xC5, false, 0, 5, 0xC5},
      {0xC5, true, LinePantter::IDC_START_ARROW, 5, 0x45},
      {0xC5, false, LinePantter::IDC_START_ARROW, 5, 0xC5},
      {0x1203, true, 0, 3, 0x03},
      {0x1203, false, 0, 3, 0x03},
      {0x3F, true, 0, -1, 0x3F},  // a style beyond the list selects nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given << " " << c.confirm << " " << c.untick);
    Drive([&c](TDialog& dialog) {
      EXPECT_EQ(Combo(dialog, LinePantter::IDC_STYLE).GetSelIndex(), c.style);
      EXPECT_EQ(Checked(dialog, LinePantter::IDC_START_ARROW), (c.given & 0x80) != 0);
      EXPECT_EQ(Checked(dialog, LinePantter::IDC_END_ARROW), (c.given & 0x40) != 0);
      if (c.untick != 0) Click(dialog, c.untick);
      Click(dialog, c.confirm ? platform::IDOK : platform::IDCANCEL);
    });
    int value = c.given;
    EXPECT_EQ(RunLinePantter(nullptr, &value), c.confirm);
    EXPECT_EQ(value, c.returned);
  }

  Drive([](TDialog& dialog) {
    Pick(dialog, LinePantter::IDC_STYLE, 17);
    Click(dialog, LinePantter::IDC_END_ARROW);
    Click(dialog, platform::IDOK);
  });
  int value = 0x80;
  ASSERT_TRUE(RunLinePantter(nullptr, &value));
  EXPECT_EQ(value, 0xC0 | 17);
}

TEST_F(DialogsTest, LineAttributesWidthColourAndStyle) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(LineTypeSelector::IDC_WIDTH), "0.00");
    EXPECT_EQ(Combo(dialog, LineTypeSelector::IDC_STYLE).GetSelIndex(), 2);
    EXPECT_TRUE(Checked(dialog, LineTypeSelector::IDC_END_ARROW));
    Spin(dialog, LineTypeSelector::IDC_WIDTH_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(LineTypeSelector::IDC_WIDTH), "0.00");
    dialog.SetDlgItemText(LineTypeSelector::IDC_WIDTH, "-0.10");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});
    dialog.SetDlgItemText(LineTypeSelector::IDC_WIDTH, "0.00");
    Spin(dialog, LineTypeSelector::IDC_WIDTH_SPIN, +1);
    Swatch(dialog, 505);  // yellow
    Click(dialog, LineTypeSelector::IDC_START_ARROW);
    Pick(dialog, LineTypeSelector::IDC_STYLE, 1);
    Click(dialog, platform::IDOK);
  });
  // 0x42 is the end arrow and style 2. Ticking the start arrow and picking style 1 gives 0x80 +
  // 0x40 + 1 = 0xC1, and one step of the up-down control from 0.00 comes back as width 1.
  int value = 0x42, width = 0, colour = 0;
  ASSERT_TRUE(RunLineTypeSelector(nullptr, &value, &width, &colour));
  EXPECT_EQ(value, 0xC1);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(colour, 0x00FFFF);

  platform::TChooseColorDialog::SetExecuteHook([](platform::TChooseColorDialog& chooser) {
    chooser.GetData().Color = 0x00AA00;
    return int{platform::IDOK};
  });
  Drive([](TDialog& dialog) {
    Click(dialog, LineTypeSelector::IDC_CHOOSE);
    dialog.SetDlgItemText(LineTypeSelector::IDC_WIDTH, "0.5");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunLineTypeSelector(nullptr, &value, &width, &colour));
  EXPECT_EQ(value, 0xC1);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(colour, 0x00FFFF);
}

}  // namespace
}  // namespace dialogstest

namespace dialogstest {
namespace {

using platform::test::Image;

// The items drawn on the PDF device and rasterised by pdftoppm against the same items on the
// raster device: patterns in the left column, lines in the right, every other one selected.
TEST_F(DialogsTest, PatternAndLineItemsOnThePdfDeviceMatchTheRasterDevice) {
  if (!platform::test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  constexpr int kWidth = 2 * kItemWidth + 20;
  constexpr int kHeight = 18 * kItemHeight;
  platform::test::TempDir dir;
  // PDF units are 1/72 inch, so at 72 dots per inch the page and the raster device both come to
  // 200 by 360 pixels and can be compared point for point.
  platform::PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(dir / "items.pdf", "items"));
  ASSERT_TRUE(pdf.StartPage({kWidth, kHeight}));
  RasterDevice raster(kWidth, kHeight, 72);
  // Each item goes to both devices from the same control with the same index, state and rectangle,
  // so that the device is the only difference left. Item 3, for example, is selected and fills
  // rows 60 to 79.
  const auto drawColumn = [&](platform::TWindow& list, int count, int left) {
    for (int i = 0; i < count; ++i) {
      const platform::Rect rect{left, i * kItemHeight, left + kItemWidth, (i + 1) * kItemHeight};
      const unsigned state = i % 2 == 1 ? unsigned{ODS_SELECTED} : 0u;
      ASSERT_TRUE(platform::PaintOwnerDrawnItem(list, i, state, pdf, rect));
      ASSERT_TRUE(platform::PaintOwnerDrawnItem(list, i, state, raster, rect));
    }
  };
  // The two lists live in different dialogs, so the page stays open over both runs; each run is
  // cancelled, as only its list is wanted.
  Drive([&](TDialog& dialog) {
    drawColumn(*dialog.GetDlgItem(FillPatternSelector::IDC_PATTERN), 16, 0);
    Click(dialog, platform::IDCANCEL);
  });
  int pattern = 0, mode = 0, colour = 0;
  EXPECT_FALSE(RunFillPatternSelector(nullptr, &pattern, &mode, &colour, true));
  Drive([&](TDialog& dialog) {
    drawColumn(*dialog.GetDlgItem(LinePantter::IDC_STYLE), 18, kItemWidth + 20);
    Click(dialog, platform::IDCANCEL);
  });
  int style = 0;
  EXPECT_FALSE(RunLinePantter(nullptr, &style));
  ASSERT_TRUE(pdf.EndPage());
  ASSERT_TRUE(pdf.EndDocument());

  const std::vector<Image> pages = platform::test::Rasterise(dir, dir / "items.pdf", 72, 4);
  ASSERT_EQ(pages.size(), 1u);
  const platform::test::PageDifference difference =
      platform::test::ComparePages(pages[0], platform::test::FromRaster(raster));
  // Small differences between the two rasterisers are allowed: up to 10 wrong pixels, and fewer
  // than 200 x 360 / 50 = 1440 misplaced ones.
  EXPECT_LE(difference.wrong, 10) << "exact " << difference.exact << ", misplaced "
                                  << difference.misplaced << difference.firstWrong;
  EXPECT_LT(difference.misplaced, kWidth * kHeight / 50) << "exact " << difference.exact;
}

}  // namespace
}  // namespace dialogstest
