// The equal-division, layout, indent, margin and spacing dialogs driven by control id: values
// in and out, OK against Cancel, refused input with its warning, steps at the bounds and the
// disable mask.
#include "dialogs/ui/AveragePart.h"
#include "dialogs/ui/LineShrinkWordInput.h"
#include "dialogs/ui/SegLineInput.h"
#include "dialogs/ui/SelectTypeSet.h"
#include "dialogs/ui/TextAreaInput.h"
#include "dialogs/ui/tests/DialogsFixture.h"

namespace dialogstest {
namespace {

// Drive takes its script before the dialog exists: the checks run inside the later RunAveragePart
// call, on the dialog that call opens. The caller's values of 7 must not appear, since both boxes
// open at "1".
TEST_F(DialogsTest, EqualDivisionStartsAtOneRefusesCountsBelowOneAndStepsNotBelowOne) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "輸入表格等分數目");
    EXPECT_EQ(dialog.GetDlgItemText(AveragePart::IDC_ACROSS), "1");
    EXPECT_EQ(dialog.GetDlgItemText(AveragePart::IDC_DOWN), "1");
    Spin(dialog, AveragePart::IDC_DOWN_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(AveragePart::IDC_DOWN), "1");
    // One run covers three refusals. "0" and "-3" are below 1 and "abc" has no number to read;
    // after each OK the dialog must still be modal, and the three together leave exactly three
    // warnings in boxes.
    for (const char* refused : {"0", "abc", "-3"}) {
      dialog.SetDlgItemText(AveragePart::IDC_ACROSS, refused);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsModal()) << refused;
    }
    EXPECT_EQ(boxes, std::vector<std::string>(3, kBadInput));
    // A refusal must not spoil the dialog for a later OK. The down box was not touched by the
    // refused input, so two steps up from 1 give the 3 expected after the run.
    dialog.SetDlgItemText(AveragePart::IDC_ACROSS, "4");
    Spin(dialog, AveragePart::IDC_DOWN_SPIN, +1);
    Spin(dialog, AveragePart::IDC_DOWN_SPIN, +1);
    Click(dialog, platform::IDOK);
  });
  // Both variables start at 7, a value that is neither the opening 1 nor an expected result, so an
  // output left unwritten would fail the checks below.
  int across = 7, down = 7;
  ASSERT_TRUE(RunAveragePart(nullptr, &across, &down));
  EXPECT_EQ(across, 4);
  EXPECT_EQ(down, 3);

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(AveragePart::IDC_ACROSS, "9");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunAveragePart(nullptr, &across, &down));
  // Cancel returns false but still sets both outputs to 1. The 4 and 3 of the first run are
  // replaced and the typed 9 is dropped, so a caller has to test the return value before using the
  // counts.
  EXPECT_EQ(across, 1);
  EXPECT_EQ(down, 1);
}

TEST_F(DialogsTest, LayoutListsSwitchesAndTheDisableMask) {
  // Mask 0: all fifteen controls enabled. A direction of 6 selects nothing and comes back
  // unchanged; a switch clicked twice is as it was; a picked entry is taken.
  Drive([](TDialog& dialog) {
    for (const int id : SelectTypeSet::kSwitchIds)
      EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowEnabled());
    for (const int id : {501, 514, 513, 512, 511, 502}) {
      EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowEnabled());
    }
    // The list has six entries, indexes 0 to 5, so the caller's 6 is one past the end and shows as
    // no selection, -1.
    EXPECT_EQ(Combo(dialog, SelectTypeSet::IDC_DIRECTION).GetSelIndex(), -1);
    EXPECT_EQ(Combo(dialog, SelectTypeSet::IDC_DIRECTION).GetCount(), 6);
    EXPECT_EQ(Combo(dialog, SelectTypeSet::IDC_LINE_ALIGN).GetString(1), "各行齊頭尾中文對齊");
    EXPECT_EQ(Combo(dialog, SelectTypeSet::IDC_PLACEMENT).GetSelIndex(), 2);
    EXPECT_TRUE(Checked(dialog, 504));   // 0x001
    EXPECT_TRUE(Checked(dialog, 516));   // 0x100
    EXPECT_FALSE(Checked(dialog, 510));  // 0x002
    // These clicks work on the starting flags 0x109. Clicking 508 twice cancels out, 510 adds
    // 0x002 and 504 removes 0x001, while 0x100 and 0x008 pass through: 0x109 + 2 - 1 = 0x10A.
    Click(dialog, 508);
    Click(dialog, 508);
    Click(dialog, 510);
    EXPECT_TRUE(Checked(dialog, 510));
    Click(dialog, 504);
    EXPECT_FALSE(Checked(dialog, 504));
    Pick(dialog, SelectTypeSet::IDC_ROTATION_MODE, 3);
    Click(dialog, platform::IDOK);
  });
  int direction = 6, placement = 2, lineAlign = 4, englishBreak = 2, smallAlign = 1,
      rotationMode = 0, flags = 0x109;
  ASSERT_TRUE(RunSelectTypeSet(nullptr, &direction, &placement, &lineAlign, &englishBreak,
                               &smallAlign, &rotationMode, &flags, 0));
  EXPECT_EQ(direction, 6);
  EXPECT_EQ(placement, 2);
  EXPECT_EQ(rotationMode, 3);
  EXPECT_EQ(flags, 0x10A);

  // Bit 21 disables only the rotation-mode list; bits 0 and 8 their boxes; Cancel writes
  // nothing.
  Drive([](TDialog& dialog) {
    EXPECT_FALSE(dialog.GetDlgItem(SelectTypeSet::IDC_ROTATION_MODE)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(SelectTypeSet::IDC_DIRECTION)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(SelectTypeSet::IDC_SMALL_ALIGN)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(504)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(510)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(516)->IsWindowEnabled());
    // Both changes would show in the results if Cancel stored them: direction would become 2 and
    // flag 0x002 would be cleared. The variables still hold the first run's 6 and 0x10A, which is
    // what has to survive.
    Pick(dialog, SelectTypeSet::IDC_DIRECTION, 2);
    Click(dialog, 510);
    Click(dialog, platform::IDCANCEL);
  });
  // Shifts bind tighter than |, so the mask is bit 21, bit 30, and bits 8 and 0 from 0x101. Bit 30
  // is set as well, and the direction list, the small-align list and box 510 must stay enabled in
  // spite of it.
  EXPECT_FALSE(RunSelectTypeSet(nullptr, &direction, &placement, &lineAlign, &englishBreak,
                                &smallAlign, &rotationMode, &flags, 1 << 21 | 0x101 | 1 << 30));
  EXPECT_EQ(direction, 6);
  EXPECT_EQ(flags, 0x10A);
}

// The three dialogs of non-negative values: what each field reads as, what is refused, and
// the lower arrow at 0.
TEST_F(DialogsTest, IndentsMarginsAndSpacingsRefuseNegativeValuesAndStayOpen) {
  // One margin input: the text typed, whether OK takes it, and the stored result in hundredths of
  // a centimetre. The value is not used for a refused row, where the caller's old margin is
  // expected instead.
  struct Case {
    const char* typed;
    bool accepted;
    int value;
  };
  // Indents: the leading number of the first nine characters.
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(LineShrinkWordInput::IDC_PARAGRAPH), "2");
    EXPECT_EQ(dialog.GetDlgItemText(LineShrinkWordInput::IDC_START), "0");
    EXPECT_EQ(dialog.GetDlgItemText(LineShrinkWordInput::IDC_END), "5");
    Spin(dialog, LineShrinkWordInput::IDC_START_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(LineShrinkWordInput::IDC_START), "0");
    Spin(dialog, LineShrinkWordInput::IDC_END_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(LineShrinkWordInput::IDC_END), "6");
    // A typed negative is refused with a warning, whereas the arrow above simply stops at 0. The
    // bad text stays in the box until the script replaces it, so the next OK can succeed.
    dialog.SetDlgItemText(LineShrinkWordInput::IDC_START, "-1");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});
    // Trailing letters are ignored, so "3abc" is stored as 3, and an empty box counts as 0 and is
    // not refused.
    dialog.SetDlgItemText(LineShrinkWordInput::IDC_PARAGRAPH, "3abc");
    dialog.SetDlgItemText(LineShrinkWordInput::IDC_START, "");
    Click(dialog, platform::IDOK);
  });
  int paragraph = 2, start = 0, end = 5;
  ASSERT_TRUE(RunLineShrinkWordInput(nullptr, &paragraph, &start, &end));
  EXPECT_EQ(paragraph, 3);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 6);

  // Margins in centimetres.
  for (const Case& c : {Case{"-0.50", false, 0}, Case{"0.00", true, 0}, Case{"1.255", true, 125},
                        Case{"300", true, 20000}}) {
    SCOPED_TRACE(c.typed);
    // The warning from the indents section, and those of earlier rows, must go before this run
    // because the size check below expects only this row's count, 0 or 1.
    boxes.clear();
    Drive([&c](TDialog& dialog) {
      // The integers are hundredths shown with two decimals, so left = 10 appears as "0.10".
      EXPECT_EQ(dialog.GetDlgItemText(TextAreaInput::IDC_LEFT), "0.10");
      EXPECT_EQ(dialog.GetDlgItemText(TextAreaInput::IDC_BOTTOM), "0.00");
      Spin(dialog, TextAreaInput::IDC_BOTTOM_SPIN, -1);
      EXPECT_EQ(dialog.GetDlgItemText(TextAreaInput::IDC_BOTTOM), "0.00");
      // "1.255" comes back as 125, not 126. "300" would be 30000 hundredths but comes back as
      // 20000, so a large margin is limited without a warning while a negative one is refused.
      dialog.SetDlgItemText(TextAreaInput::IDC_TOP, c.typed);
      Click(dialog, platform::IDOK);
      EXPECT_EQ(dialog.IsModal(), !c.accepted);
    });
    int left = 10, right = 20, top = 30, bottom = 0;
    // For "-0.50" the script ends with the dialog still open and the run returns false, so top
    // keeps its 30. The untouched left margin must return as 10 in every row.
    EXPECT_EQ(RunTextAreaInput(nullptr, &left, &right, &top, &bottom), c.accepted);
    EXPECT_EQ(top, c.accepted ? c.value : 30);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(boxes.size(), c.accepted ? 0u : 1u);
  }

  // Spacings: refused, corrected and stored; Cancel after a refusal stores nothing.
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(SegLineInput::IDC_LINE), "0.25");
    Spin(dialog, SegLineInput::IDC_CHARACTER_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(SegLineInput::IDC_CHARACTER), "0.00");
    // One step is a hundredth here, so a paragraph spacing of 25 becomes 26, while the character
    // arrow pressed at 0 just before leaves "0.00".
    Spin(dialog, SegLineInput::IDC_PARAGRAPH_SPIN, +1);
    dialog.SetDlgItemText(SegLineInput::IDC_LINE, "-1");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    dialog.SetDlgItemText(SegLineInput::IDC_LINE, "0.5");
    Click(dialog, platform::IDOK);
  });
  // The script has not run yet at this point, so clearing here still lets the check after the run
  // count the single refusal of "-1".
  boxes.clear();
  int character = 0, line = 25, paragraphSpacing = 25;
  ASSERT_TRUE(RunSegLineInput(nullptr, &character, &line, &paragraphSpacing));
  EXPECT_EQ(character, 0);
  EXPECT_EQ(line, 50);
  EXPECT_EQ(paragraphSpacing, 26);
  EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});

  Drive([](TDialog& dialog) {
    // The "3" typed after the refusal is valid input, so character staying 0 proves that Cancel
    // discards it, not that it was refused.
    dialog.SetDlgItemText(SegLineInput::IDC_CHARACTER, "-1");
    Click(dialog, platform::IDOK);
    dialog.SetDlgItemText(SegLineInput::IDC_CHARACTER, "3");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunSegLineInput(nullptr, &character, &line, &paragraphSpacing));
  EXPECT_EQ(character, 0);
  EXPECT_EQ(line, 50);
}

}  // namespace
}  // namespace dialogstest
