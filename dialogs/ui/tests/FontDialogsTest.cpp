// The font sample's cells and placing, and the font face and character format dialogs driven
// by control id.
#include <cmath>

#include "dialogs/ui/FontTypeSelector.h"
#include "dialogs/ui/FontTypeShower.h"
#include "dialogs/ui/SimpleFontTypeSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "render/FontTables.h"
#include "testsupport/render/FontTestSupport.h"

namespace dialogstest {
namespace {

using Cells = FontTypeShower::Cells;
using Format = FontTypeSelector;

// Each expected row lists line height, character width, character height, advance and turned.
// Sizes are hundredths of a centimetre: 41 gives 0.41 / 2.54 * 96 = 15.5, cut to 15 and left alone
// because it is under the limit of 50. With 120 dpi across, the width starts as 236 pixels against
// a height of 188, so shrinking the height to 50 leaves 50 * 236 / 188, rounded to 63. In 0xD0 the
// bit 0x80 marks flat and the remaining 0x50 is 80 percent.
TEST(FontTypeShowerTest, CellsShrinkToHalfTheControlAndFollowCompressionAndRotation) {
  struct Case {
    int dpiX, dpiY, size, compression, rotation, rectHeight;
    Cells want;
  } const cases[] = {
      // 5 cm at 96 dpi is 188 pixels: shrunk to half of 100, the ratio kept.
      {96, 96, 500, 100, 0, 100, {50, 50, 50, 50, false}},
      {120, 96, 500, 100, 0, 100, {50, 63, 50, 63, false}},
      {96, 96, 500, 0xD0, 0, 100, {50, 50, 40, 50, false}},     // flat 80 %: the height
      {96, 96, 500, 70, 0, 100, {50, 35, 50, 35, false}},       // tall 70 %: the width
      {96, 96, 500, 70, 90, 100, {50, 35, 50, 50, true}},       // turned: height advances
      {96, 96, 500, 0xD0, 0x85A, 100, {50, 50, 40, 40, true}},  // bold 90
      {96, 96, 500, 100, 44, 100, {50, 50, 50, 50, false}},
      {96, 96, 500, 100, 45, 100, {50, 50, 50, 50, true}},
      {96, 96, 41, 100, 0, 100, {15, 15, 15, 15, false}},  // small enough: as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.dpiX << " " << c.size << " " << c.compression << " " << c.rotation);
    const Cells got =
        FontTypeShower::Measure(c.dpiX, c.dpiY, c.size, c.compression, c.rotation, c.rectHeight);
    EXPECT_EQ(got.lineHeight, c.want.lineHeight);
    EXPECT_EQ(got.charWidth, c.want.charWidth);
    EXPECT_EQ(got.charHeight, c.want.charHeight);
    EXPECT_EQ(got.advance, c.want.advance);
    // Characters count as turned from 45 degrees, so the rows for 44 and 45 differ in this field
    // alone. 0x85A is the bold bit 0x800 plus 90 degrees and turns just as a plain 90 does.
    EXPECT_EQ(got.turned, c.want.turned);
  }
}

class FontSampleTest : public FontTablesFixture {};

// Arial's advances (Liberation Sans keeps them, of 2048 units) scaled to the cell, as the font
// tables measure them from the installed face; turned characters all advance by the height.
TEST_F(FontSampleTest, LatinCharactersAdvanceByTheirFontsWidthsUnlessTurned) {
  ASSERT_TRUE(InitGraphics());
  const int arial = GetDefaultEnglishFont();
  // A control 256 high limits the cell to 128, and the 188 pixels of 5 cm shrink to that. The
  // assertion below pins the cell, since the widths expected later are scaled from it.
  const Cells upright = FontTypeShower::Measure(96, 96, 500, 100, 0, 256);
  ASSERT_EQ(upright.advance, 128);
  const auto steps = FontTypeShower::LayOut("ABWQij", upright, arial);
  const double arialUnits[] = {1366, 1366, 1933, 1593, 455, 455};
  // One step comes back for each character. The count must hold before the loop, which uses the
  // same index into the six widths.
  ASSERT_EQ(steps.size(), 6u);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].offset, 0);
    // For A this expects 1366 * 127.7 / 2048 = 85.2 pixels and for i 28.4, so a layout that gave
    // Latin letters the full cell would fail. The tolerance leaves room for rounding to whole
    // pixels.
    EXPECT_NEAR(steps[i].advance, arialUnits[i] * 127.7 / 2048, 1.5);
  }
  const auto chinese = FontTypeShower::LayOut("中文", upright, arial);
  ASSERT_EQ(chinese.size(), 2u);
  // Chinese characters take the whole cell even though an English font is passed, and the two
  // multi-byte characters give two steps, not one for each byte.
  EXPECT_EQ(chinese[0].advance, 128);

  // Compression 70 makes the width smaller than the height, so an advance taken from the wrong one
  // of the two shows up below.
  const Cells turned = FontTypeShower::Measure(96, 96, 500, 70, 90, 256);
  for (const auto& step : FontTypeShower::LayOut("ABWQij", turned, arial)) {
    EXPECT_EQ(step.offset, 0);
    EXPECT_EQ(step.advance, turned.charHeight);
  }
}

using FontDialogsTest = FontTablesDialogsTest;

TEST_F(FontDialogsTest, FontFacesFromTheTablesWithTheirNamesAndTheSample) {
  const int chineseCount = GetChineseFontCount();
  const int allCount = GetFontCount();
  ASSERT_EQ(chineseCount, 2);
  // The callback is handed over before the dialog exists and runs inside the next Run call. What
  // it sees therefore comes from the values set just before that call: row 1 for the Chinese font,
  // and no English row for 99.
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(List(dialog, SimpleFontTypeSelector::IDC_CHINESE_FONTS).GetCount(), chineseCount);
    EXPECT_EQ(List(dialog, SimpleFontTypeSelector::IDC_ENGLISH_FONTS).GetCount(), allCount);
    EXPECT_EQ(List(dialog, SimpleFontTypeSelector::IDC_CHINESE_FONTS).GetCaretIndex(), 1);
    EXPECT_EQ(dialog.GetDlgItemText(SimpleFontTypeSelector::IDC_CHINESE_NAME),
              GetChineseFontName(1));
    EXPECT_EQ(dialog.GetDlgItemText(SimpleFontTypeSelector::IDC_ENGLISH_NAME), "");
    // Picking a row updates the name beside the list at once, before anything is accepted.
    PickInList(dialog, SimpleFontTypeSelector::IDC_CHINESE_FONTS, 0);
    EXPECT_EQ(dialog.GetDlgItemText(SimpleFontTypeSelector::IDC_CHINESE_NAME),
              GetChineseFontName(0));
    Click(dialog, platform::IDOK);
  });
  int chinese = 1, english = 99;
  ASSERT_TRUE(RunSimpleFontTypeSelector(nullptr, &chinese, &english));
  EXPECT_EQ(chinese, 0);
  EXPECT_EQ(english, 99);  // outside the table: unchanged

  Drive([](TDialog& dialog) {
    // The row is selected directly and the double click is then delivered as its notification,
    // which has to accept the dialog without a click on OK.
    List(dialog, SimpleFontTypeSelector::IDC_ENGLISH_FONTS).SetSelIndex(1);
    Notify(dialog, SimpleFontTypeSelector::IDC_ENGLISH_FONTS, platform::LBN_DBLCLK);
    EXPECT_FALSE(dialog.IsModal());
  });
  ASSERT_TRUE(RunSimpleFontTypeSelector(nullptr, &chinese, &english));
  EXPECT_EQ(english, 1);

  Drive([](TDialog& dialog) {
    PickInList(dialog, SimpleFontTypeSelector::IDC_CHINESE_FONTS, 1);
    Click(dialog, platform::IDCANCEL);
  });
  // Row 1 was picked before cancelling, so the 0 left by the first run shows that picks are
  // written back only on acceptance.
  EXPECT_FALSE(RunSimpleFontTypeSelector(nullptr, &chinese, &english));
  EXPECT_EQ(chinese, 0);
}

// The values are both input and output: Run passes their addresses, so an accepted dialog
// overwrites them and a second Run on the same object opens on those results.
struct FormatValues {
  int chinese = 0, english = 0, size = 162, compression = 100, style = 0, rotation = 0;
  bool Run() {
    return RunFontTypeSelector(nullptr, &chinese, &english, &size, &compression, &style, &rotation);
  }
};

TEST_F(FontDialogsTest, AnUntouchedFormatComesBackAsGivenButForItsCompressionPreset) {
  // A value that is no preset, such as 75, gets an entry of its own at index 11 and survives. 0xE4
  // is the flat bit 0x80 plus 100 percent, which is no compression at all, so it selects entry 0
  // and comes back as plain 100.
  struct Case {
    int compression;
    int entry;
    int returned;
  } const cases[] = {{0xD0, 7, 0xD0}, {75, 11, 75}, {0xE4, 0, 100}, {50, 5, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compression);
    Drive([&c](TDialog& dialog) {
      EXPECT_EQ(Combo(dialog, Format::IDC_COMPRESSION).GetSelIndex(), c.entry);
      EXPECT_EQ(Combo(dialog, Format::IDC_GRADE).GetSelIndex(), 0);  // 162 is grade 64
      EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_GRADE), "64 (初號字)");
      EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_CENTIMETRES), "1.62");
      EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_ROTATION), "90");
      EXPECT_TRUE(Checked(dialog, Format::IDC_ITALIC));
      EXPECT_TRUE(Checked(dialog, Format::IDC_BOLD));
      // The dialog is accepted through its own button id. IDOK is what Enter sends, and here that
      // only applies a typed field.
      Click(dialog, Format::IDC_OK);
    });
    FormatValues values;
    values.chinese = 1;
    values.english = 7;  // beyond the table: nothing selected, returned as it was
    values.compression = c.compression;
    // Any italic value in the high byte checks the box, and 0x12 must come back as 0x12. Only a
    // click on the box replaces it with 0xF.
    values.style = 0x1203;
    // This is 90 degrees (0x5A), the bold bit 0x800 and the further bits 0x9200, which the dialog
    // does not show but must hand back.
    values.rotation = 0x9A5A;
    ASSERT_TRUE(values.Run());
    EXPECT_EQ(values.chinese, 1);
    EXPECT_EQ(values.english, 7);
    EXPECT_EQ(values.size, 162);
    EXPECT_EQ(values.compression, c.returned);
    EXPECT_EQ(values.style, 0x1203);
    EXPECT_EQ(values.rotation, 0x9A5A);
  }
}

TEST_F(FontDialogsTest, SizeRotationCompressionAndStyleChanges) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_GRADE), "79");
    // Typing 1.58 cm: no preset, the grade with a blank after it.
    dialog.SetDlgItemText(Format::IDC_CENTIMETRES, "1.58");
    // Setting the centimetres is enough to recompute the grade: 1.58 / 2.54 * 100 = 62.2, shown as
    // 62.
    EXPECT_EQ(Combo(dialog, Format::IDC_GRADE).GetSelIndex(), -1);
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_GRADE), "62 ");
    // Enter applies the field used last (the centimetres): the grade text goes back.
    dialog.SetDlgItemText(Format::IDC_GRADE, "40");
    dialog.SendMessage(platform::WM_COMMAND, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_GRADE), "62 ");
    // Typing a grade applies it and makes it the field Enter applies.
    dialog.SetDlgItemText(Format::IDC_GRADE, "40");
    // Setting the combo's text does not announce an edit, as the step above relied on, so the
    // notification is sent by hand. Grade 40 is then 40 * 0.0254 = 1.016 cm, shown as 1.02.
    Notify(dialog, Format::IDC_GRADE, platform::CBN_EDITCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_CENTIMETRES), "1.02");
    dialog.SetDlgItemText(Format::IDC_GRADE, "24");
    // No edit was announced for 24, yet Enter applies it, because the grade is still the field
    // used last.
    dialog.SendMessage(platform::WM_COMMAND, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_CENTIMETRES), "0.61");
    // The focus moved to the centimetres and back to the grade: Enter applies the grade.
    dialog.GetDlgItem(Format::IDC_CENTIMETRES)->SendMessage(platform::WM_SETFOCUS);
    dialog.GetDlgItem(Format::IDC_GRADE)->SendMessage(platform::WM_SETFOCUS);
    dialog.SetDlgItemText(Format::IDC_GRADE, "40");
    dialog.SendMessage(platform::WM_COMMAND, platform::IDOK);
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_CENTIMETRES), "1.02");
    Spin(dialog, Format::IDC_GRADE_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_GRADE), "41");
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_CENTIMETRES), "1.04");
    // Rotations wrap; bold and the other high bits stay.
    for (const char* typed : {"-90", "450"}) {
      dialog.SetDlgItemText(Format::IDC_ROTATION, typed);
      Notify(dialog, Format::IDC_ROTATION, platform::CBN_EDITCHANGE);
    }
    Spin(dialog, Format::IDC_ROTATION_SPIN, -1);
    // The field keeps showing what was typed, less one, and is not reduced to a single turn. Only
    // the returned value wraps: 449 - 360 = 89.
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_ROTATION), "449");
    Pick(dialog, Format::IDC_COMPRESSION, 3);
    Pick(dialog, Format::IDC_COMPRESSION, 11);  // back to the opening value
    Click(dialog, Format::IDC_ITALIC);          // off: the low byte
    Click(dialog, Format::IDC_BOLD);            // on
    Click(dialog, Format::IDC_OK);
  });
  FormatValues values;
  values.size = 200;
  values.compression = 75;
  values.style = 0x1203;
  values.rotation = 0x4000;
  ASSERT_TRUE(values.Run());
  // The size follows the last spin step: grade 41 is 1.04 cm.
  EXPECT_EQ(values.size, 104);
  EXPECT_EQ(values.rotation, 0x4000 | 0x800 | 89);
  EXPECT_EQ(values.compression, 75);
  EXPECT_EQ(values.style, 0x03);

  Drive([](TDialog& dialog) {
    Click(dialog, Format::IDC_ITALIC);  // on: the low byte and 0xF00
    Pick(dialog, Format::IDC_ROTATION, 3);
    Pick(dialog, Format::IDC_GRADE, 7);
    EXPECT_EQ(dialog.GetDlgItemText(Format::IDC_CENTIMETRES), "0.20");
    Pick(dialog, Format::IDC_CHINESE_FONTS, 1);
    Click(dialog, Format::IDC_OK);
  });
  ASSERT_TRUE(values.Run());
  EXPECT_EQ(values.style, 0xF03);
  // 270 is 0x10E and needs more than the low byte, so the angle reaches into bit 0x100. Picking it
  // leaves bold and 0x4000 from the previous run in place.
  EXPECT_EQ(values.rotation, 0x4800 | 270);
  EXPECT_EQ(values.size, 20);
  EXPECT_EQ(values.chinese, 1);

  Drive([](TDialog& dialog) {
    Pick(dialog, Format::IDC_COMPRESSION, 6);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(values.Run());
  EXPECT_EQ(values.compression, 75);
}

}  // namespace
}  // namespace dialogstest
