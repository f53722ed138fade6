// The font size and compression dialogs driven by control id: an untouched dialog returns
// what it was given, typed grades and centimetres follow each other within their bounds,
// presets snap, and the compression's presets, radio buttons and refused percentages.
#include "dialogs/ui/FontPressRateSelector.h"
#include "dialogs/ui/FontSizeSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"

namespace dialogstest {
namespace {

using Size = FontSizeSelector;
using Rate = FontPressRateSelector;

// The dialog shows a rounded grade, but an OK without any edit must not turn that grade back into
// a size, or 162 would become 163. A size below the lowest grade is the exception: 0 opens as
// grade 6 and returns 15.
TEST_F(DialogsTest, AnUntouchedSizeDialogReturnsTheSizeItWasGiven) {
  struct Case {
    int given;
    const char* grade;
    const char* centimetres;
    // Row in the preset list, or -1 when the grade is no preset, as with 62.
    int preset;
    int returned;
  } const cases[] = {
      {162, "64 (初號字)", "1.62", 0, 162},  // grade 64, yet not grade 64's 163
      {163, "64 (初號字)", "1.63", 0, 163}, {0, "6", "0.15", -1, 15},
      {158, "62", "1.58", -1, 158},         {20, "8 (七號字)", "0.20", 7, 20},
  };
  for (const Case& c : cases) {
    // Names the given size in a failure message, since the cases share the same lines.
    SCOPED_TRACE(c.given);
    Drive([&c](TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), c.grade);
      EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), c.centimetres);
      EXPECT_EQ(List(dialog, Size::IDC_PRESETS).GetSelIndex(), c.preset);
      Click(dialog, Size::IDC_OK);
    });
    int size = c.given;
    ASSERT_TRUE(RunFontSizeSelector(nullptr, &size));
    EXPECT_EQ(size, c.returned);
  }
}

TEST_F(DialogsTest, TypedGradesAndCentimetresFollowEachOtherWithinTheirBounds) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(List(dialog, Size::IDC_PRESETS).GetCount(), 8);
    // The numbers agree with size = grade * 2.54, rounded, in hundredths of a centimetre.
    // Backwards, 1.60 gives 160 / 2.54, about 62.99, and so grade 63.
    dialog.SetDlgItemText(Size::IDC_GRADE, "64");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "1.63");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "64");  // the typing is left alone
    dialog.SetDlgItemText(Size::IDC_CENTIMETRES, "1.60");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "63");
    // 1000 counts as the upper bound 999, which makes 2537.46 and so 25.37. Only the other field
    // shows the bounded value; the one being typed in keeps its text, so that typing is not
    // disturbed.
    dialog.SetDlgItemText(Size::IDC_GRADE, "1000");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "25.37");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "1000");
    dialog.SetDlgItemText(Size::IDC_CENTIMETRES, "300");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "999");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "300");
    // The spins at their bounds.
    Spin(dialog, Size::IDC_GRADE_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "999");
    // The field still reads "300" here, so the step also brings the text back to the largest size.
    Spin(dialog, Size::IDC_CENTIMETRES_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "25.37");
    dialog.SetDlgItemText(Size::IDC_GRADE, "6");
    Spin(dialog, Size::IDC_GRADE_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "6");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "0.15");
    Spin(dialog, Size::IDC_CENTIMETRES_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "0.15");
    // From 6 to 7: 7 * 2.54 is 17.78, hence 0.18 and the 18 returned after OK.
    Spin(dialog, Size::IDC_GRADE_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "0.18");
    Click(dialog, Size::IDC_OK);
  });
  int size = 400;
  ASSERT_TRUE(RunFontSizeSelector(nullptr, &size));
  EXPECT_EQ(size, 18);

  // A picked preset snaps; a double click confirms; Cancel writes nothing.
  Drive([](TDialog& dialog) {
    PickInList(dialog, Size::IDC_PRESETS, 3);
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_GRADE), "24 (三號字)");
    EXPECT_EQ(dialog.GetDlgItemText(Size::IDC_CENTIMETRES), "0.61");
    dialog.SendMessage(platform::WM_COMMAND, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunFontSizeSelector(nullptr, &size));
  EXPECT_EQ(size, 18);
  // Enter (id 1) is OK as well.
  Drive([](TDialog& dialog) {
    // 40 * 2.54 is 101.6, which returns as 102.
    dialog.SetDlgItemText(Size::IDC_GRADE, "40");
    dialog.SendMessage(platform::WM_COMMAND, platform::IDOK);
  });
  ASSERT_TRUE(RunFontSizeSelector(nullptr, &size));
  EXPECT_EQ(size, 102);
  Drive([](TDialog& dialog) {
    // The row is only selected, without the notification that a pick sends, so the double click
    // itself has to take over the preset before it closes the dialog.
    List(dialog, Size::IDC_PRESETS).SetSelIndex(0);
    Notify(dialog, Size::IDC_PRESETS, platform::LBN_DBLCLK);
    EXPECT_FALSE(dialog.IsModal());
  });
  ASSERT_TRUE(RunFontSizeSelector(nullptr, &size));
  EXPECT_EQ(size, 163);
}

// Tall rates are passed as the plain percentage and flat ones with 0x80 added: 0xD0 is 0x80 + 80,
// flat at 80. A rate close to 100 is returned as 100, as with 98, although the field shows it as
// given.
TEST_F(DialogsTest, CompressionOpensOnItsPresetAndReturnsItUnchanged) {
  struct Case {
    int given;
    bool flat;
    int caret;
    const char* percent;
    // -1 marks a rate that OK refuses, in which case the caller's value must stay as it was.
    int returned;
  } const cases[] = {
      {0xD0, true, 7, "80", 0xD0}, {70, false, 3, "70", 70}, {0xE4, true, 0, "100", 0xE4},
      {98, false, 0, "98", 100},   {75, false, 3, "75", 75}, {0x80, true, 10, "0", -1},
      {0xFF, true, -1, "127", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    // The messages pile up over the whole test, so they are emptied for each case to let the count
    // at the end stand for this case alone.
    boxes.clear();
    Drive([&c](TDialog& dialog) {
      EXPECT_EQ(Checked(dialog, Rate::IDC_FLAT), c.flat);
      EXPECT_EQ(Checked(dialog, Rate::IDC_TALL), !c.flat);
      // The caret is checked instead of the selection because it can mark a row for a rate that is
      // no preset: 75 puts it on row 3, the row of 70.
      EXPECT_EQ(List(dialog, Rate::IDC_PRESETS).GetCaretIndex(), c.caret);
      EXPECT_EQ(dialog.GetDlgItemText(Rate::IDC_PERCENT), c.percent);
      Click(dialog, platform::IDOK);
      // A refused OK leaves the dialog open, and without this Cancel it would have no end.
      if (dialog.IsModal()) Click(dialog, platform::IDCANCEL);
    });
    int value = c.given;
    EXPECT_EQ(RunFontPressRateSelector(nullptr, &value), c.returned >= 0);
    EXPECT_EQ(value, c.returned >= 0 ? c.returned : c.given);
    EXPECT_EQ(boxes.size(), c.returned >= 0 ? 0u : 1u);
  }
}

TEST_F(DialogsTest, CompressionTypedPickedStepedAndRefused) {
  Drive([this](TDialog& dialog) {
    auto& presets = List(dialog, Rate::IDC_PRESETS);
    EXPECT_EQ(presets.GetString(6), "平一");
    dialog.SetDlgItemText(Rate::IDC_PERCENT, "80");
    // The same 80 is row 2 when tall and row 7 when flat: the flat rows follow the tall ones at a
    // distance of five, so changing the radio button has to move the selection.
    EXPECT_EQ(presets.GetSelIndex(), 2);
    Click(dialog, Rate::IDC_FLAT);
    EXPECT_EQ(presets.GetSelIndex(), 7);
    dialog.SetDlgItemText(Rate::IDC_PERCENT, "75");
    EXPECT_EQ(presets.GetSelIndex(), -1);
    for (const char* refused : {"0", "115"}) {
      dialog.SetDlgItemText(Rate::IDC_PERCENT, refused);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsModal()) << refused;
    }
    EXPECT_EQ(boxes, std::vector<std::string>(2, kBadInput));
    // Not refused, in contrast to 115, but the list selects no row for it, and the next step up
    // brings the text to 100 itself.
    dialog.SetDlgItemText(Rate::IDC_PERCENT, "114");  // counts as 100
    EXPECT_EQ(presets.GetSelIndex(), -1);
    Spin(dialog, Rate::IDC_PERCENT_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(Rate::IDC_PERCENT), "100");
    dialog.SetDlgItemText(Rate::IDC_PERCENT, "1");
    Spin(dialog, Rate::IDC_PERCENT_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(Rate::IDC_PERCENT), "1");
    PickInList(dialog, Rate::IDC_PRESETS, 4);  // 長四: tall 60
    EXPECT_TRUE(Checked(dialog, Rate::IDC_TALL));
    EXPECT_EQ(dialog.GetDlgItemText(Rate::IDC_PERCENT), "60");
    PickInList(dialog, Rate::IDC_PRESETS, 9);  // 平四: flat 60
    EXPECT_TRUE(Checked(dialog, Rate::IDC_FLAT));
    // Confirms the row just picked, so flat 60 is returned as 0x80 + 60 without a click on OK.
    Notify(dialog, Rate::IDC_PRESETS, platform::LBN_DBLCLK);
    EXPECT_FALSE(dialog.IsModal());
  });
  int value = 100;
  ASSERT_TRUE(RunFontPressRateSelector(nullptr, &value));
  EXPECT_EQ(value, 0x80 + 60);

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(Rate::IDC_PERCENT, "75");
    Click(dialog, Rate::IDC_FLAT);
    Click(dialog, platform::IDOK);
  });
  value = 100;
  ASSERT_TRUE(RunFontPressRateSelector(nullptr, &value));
  // 0x80 + 75 is 0xCB; a rate between two presets is returned exactly.
  EXPECT_EQ(value, 0xCB);

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(Rate::IDC_PERCENT, "50");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunFontPressRateSelector(nullptr, &value));
  EXPECT_EQ(value, 0xCB);
}

}  // namespace
}  // namespace dialogstest
