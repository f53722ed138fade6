// The border, ruling distance and arrangement dialogs driven by control id.
#include "dialogs/ui/ArrangeParamInput.h"
#include "dialogs/ui/BorderTypeSelector.h"
#include "dialogs/ui/TwoLineDistanceInput.h"
#include "dialogs/ui/tests/DialogsFixture.h"

namespace dialogstest {
namespace {

// Each script goes to Drive before the Run call whose dialog it works on, so the two calls must
// stay paired and in this order.
TEST_F(DialogsTest, BorderStyleIsWrittenOnlyByOk) {
  // A style no button stands for: none on, and OK leaves it.
  Drive([](TDialog& dialog) {
    for (const int id : {504, 506, 509, 510}) EXPECT_FALSE(Checked(dialog, id));
    Click(dialog, platform::IDOK);
  });
  int style = 5;
  ASSERT_TRUE(RunBorderTypeSelector(nullptr, &style));
  EXPECT_EQ(style, 5);

  // A click followed by Cancel leaves the caller's value.
  Drive([](TDialog& dialog) {
    // `style` is 1 by the time this script runs, and that value opens the dialog with the
    // equal-double button on.
    EXPECT_TRUE(Checked(dialog, BorderTypeSelector::IDC_EQUAL_DOUBLE));
    Click(dialog, BorderTypeSelector::IDC_THICK_OUTSIDE);
    Click(dialog, platform::IDCANCEL);
  });
  // Set back from the 5 of the first run, so that the expected 1 differs from whatever the
  // cancelled click would have stored.
  style = 1;
  EXPECT_FALSE(RunBorderTypeSelector(nullptr, &style));
  EXPECT_EQ(style, 1);

  // Of two clicks the later one counts: outside, then inside, then OK turns the 1 into 3.
  Drive([](TDialog& dialog) {
    Click(dialog, BorderTypeSelector::IDC_THICK_OUTSIDE);
    Click(dialog, BorderTypeSelector::IDC_THICK_INSIDE);
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunBorderTypeSelector(nullptr, &style));
  EXPECT_EQ(style, 3);
}

TEST_F(DialogsTest, RulingDistanceCaptionsMovingLineAndInnerFrame) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 200);
    EXPECT_EQ(dialog.GetWindowText(), "輸入上下線間隔");
    // The caller's distance is in hundredths of the number shown, so 150 opens as "1.50".
    EXPECT_EQ(dialog.GetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE), "1.50");
    EXPECT_TRUE(Checked(dialog, TwoLineDistanceInput::IDC_MOVE_SECOND));
    EXPECT_FALSE(Checked(dialog, TwoLineDistanceInput::IDC_INNER_FRAME));
    Click(dialog, platform::IDOK);
  });
  // 7 and 9 lie outside the 0 and 1 that the dialog stores, so the zeros expected below prove that
  // OK wrote both values.
  int distance = 150, moving = 7;
  char inner = 9;
  ASSERT_TRUE(RunTwoLineDistanceInput(nullptr, &distance, &moving, &inner, true));
  EXPECT_EQ(distance, 150);
  EXPECT_EQ(moving, 0);
  EXPECT_EQ(inner, 0);

  // The last argument is now false, which selects the dialog with resource 201 and the left/right
  // captions instead of 200.
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 201);
    EXPECT_EQ(dialog.GetWindowText(), "輸入左右線間隔");
    EXPECT_EQ(dialog.GetDlgItemText(TwoLineDistanceInput::IDC_MOVE_SECOND), "左線不變，調整右線");
    dialog.SetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE, "0.00");
    // Stepping down from zero changes nothing; a negative distance can only be typed, as the next
    // step does.
    Spin(dialog, TwoLineDistanceInput::IDC_DISTANCE_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE), "0.00");
    dialog.SetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE, "-0.10");
    Click(dialog, platform::IDOK);
    // The refused OK shows one message and keeps the dialog open, so the same script can correct
    // the text and press OK again.
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});
    // Decimals may be left out: "2" is read as 200 hundredths.
    dialog.SetDlgItemText(TwoLineDistanceInput::IDC_DISTANCE, "2");
    Click(dialog, TwoLineDistanceInput::IDC_MOVE_FIRST);
    Click(dialog, TwoLineDistanceInput::IDC_INNER_FRAME);
    EXPECT_TRUE(Checked(dialog, TwoLineDistanceInput::IDC_INNER_FRAME));
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunTwoLineDistanceInput(nullptr, &distance, &moving, &inner, false));
  EXPECT_EQ(distance, 200);
  EXPECT_EQ(moving, 1);
  EXPECT_EQ(inner, 1);

  // The variables still hold 200, 1 and 1 from the run before; after Cancel `inner` must remain 1.
  Drive([](TDialog& dialog) {
    Click(dialog, TwoLineDistanceInput::IDC_INNER_FRAME);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunTwoLineDistanceInput(nullptr, &distance, &moving, &inner, false));
  EXPECT_EQ(inner, 1);
}

TEST_F(DialogsTest, ArrangementOpensOnOneByOneRefusesZeroCopiesAndTakesNegativeGaps) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(ArrangeParamInput::IDC_ACROSS), "1");
    EXPECT_EQ(dialog.GetDlgItemText(ArrangeParamInput::IDC_DOWN), "1");
    EXPECT_EQ(dialog.GetDlgItemText(ArrangeParamInput::IDC_GAP_ACROSS), "0.00");
    EXPECT_EQ(dialog.GetDlgItemText(ArrangeParamInput::IDC_GAP_DOWN), "0.00");
    // The count's spin stops at 1, whereas the gap's spin below passes zero, one hundredth a step.
    Spin(dialog, ArrangeParamInput::IDC_DOWN_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(ArrangeParamInput::IDC_DOWN), "1");
    Spin(dialog, ArrangeParamInput::IDC_GAP_DOWN_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(ArrangeParamInput::IDC_GAP_DOWN), "-0.01");
    // Takes back the step to -0.01, which is why `gapDown` ends as 0.
    Spin(dialog, ArrangeParamInput::IDC_GAP_DOWN_SPIN, +1);
    // The spin cannot reach 0, so the text is set directly to make OK itself refuse the count.
    dialog.SetDlgItemText(ArrangeParamInput::IDC_ACROSS, "0");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});
    dialog.SetDlgItemText(ArrangeParamInput::IDC_ACROSS, "3");
    dialog.SetDlgItemText(ArrangeParamInput::IDC_GAP_ACROSS, "-0.50");
    Click(dialog, platform::IDOK);
  });
  // 8 is neither shown on opening nor expected afterwards, so the results can only come from the
  // dialog's fields: "3" gives 3 and "-0.50" gives -50.
  int across = 8, down = 8, gapAcross = 8, gapDown = 8;
  ASSERT_TRUE(RunArrangeParamInput(nullptr, &across, &down, &gapAcross, &gapDown));
  EXPECT_EQ(across, 3);
  EXPECT_EQ(down, 1);
  EXPECT_EQ(gapAcross, -50);
  EXPECT_EQ(gapDown, 0);

  Drive([](TDialog& dialog) { Click(dialog, platform::IDCANCEL); });
  EXPECT_FALSE(RunArrangeParamInput(nullptr, &across, &down, &gapAcross, &gapDown));
  EXPECT_EQ(across, 3);
}

}  // namespace
}  // namespace dialogstest
