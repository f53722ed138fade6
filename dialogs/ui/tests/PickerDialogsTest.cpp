// The small pickers driven by control id: dates and times offered at the moment of the call,
// the number conversion chooser and keypad, the go-to-page dialog, the named list manager
// and the footnote conversion chooser.
#include <cstdlib>
#include <cstring>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/DateTime.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/PickFromList.h"
#include "dialogs/ui/DisplayPageSelector.h"
#include "dialogs/ui/FootnoteTranslateSelector.h"
#include "dialogs/ui/NumberInput.h"
#include "dialogs/ui/SelectDateString.h"
#include "dialogs/ui/StringListManager.h"
#include "dialogs/ui/TransNumber.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "platform/Clock.h"
#include "testsupport/ToolRunner.h"

namespace dialogstest {
namespace {

// Works the small pickers through their controls and checks what reaches the caller's buffer,
// number or list. The fixture registers the templates, points ZAVON_WINDIR at a temporary
// directory of its own and records the text of message boxes in boxes; a box with a Cancel button
// is answered with the member answer, which a callback may change while its dialog is open. A
// callback given to Drive serves the runs that follow until another replaces it. TearDown puts
// back the clock and the settings cache, which would otherwise reach the next test.
class PickerDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({IDD_PICK_LIST, 204, 205, 227, 251, 255});
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned style) {
      boxes.emplace_back(text);
      return int{(style & platform::MB_OKCANCEL) != 0 ? answer : platform::IDOK};
    });
  }
  void TearDown() override {
    platform::ResetTestClock();
    ResetSettingsCache();
  }

  platform::test::TempDir dir;
  int answer = platform::IDOK;
};

TEST_F(PickerDialogsTest, DateAndTimePickersOfferEveryFormatMadeAtTheCall) {
  // Two seconds before the year ends: the step of 3000 further down passes midnight, so day, month
  // and year all change and the two offered lists must differ.
  platform::SetTestClock({2026, 12, 31, 23, 59, 58});
  std::vector<std::vector<std::string>> offered;
  std::vector<std::string> captions, preselected;
  // One callback serves the three date and time runs and the small-buffer run; each adds to the
  // vectors, so offered[0] is the first day's list and offered[1] the next day's. It picks the
  // second line each time, hence the comparisons with GetAt(1).
  Drive([&](TDialog& dialog) {
    captions.push_back(dialog.GetWindowText());
    platform::TListBox& list = List(dialog, IDC_PICK_LIST);
    offered.push_back(Lines(list));
    preselected.push_back(list.GetString(list.GetSelIndex()));
    list.SetSelIndex(1);
    Click(dialog, platform::IDOK);
  });
  char buffer[160] = "";
  ASSERT_TRUE(SelectDateString(nullptr, buffer, sizeof buffer));
  StringList today;
  ASSERT_TRUE(ListDateFormats(today));
  EXPECT_STREQ(buffer, today.GetAt(1));
  ASSERT_EQ(offered[0].size(), static_cast<std::size_t>(today.GetCount()));

  // After midnight the list holds the new day; the buffer's text is preselected.
  platform::AdvanceTestClock(3000);
  StringList tomorrow;
  ASSERT_TRUE(ListDateFormats(tomorrow));
  std::strcpy(buffer, tomorrow.GetAt(3));
  ASSERT_TRUE(SelectDateString(nullptr, buffer, sizeof buffer));
  EXPECT_NE(offered[1], offered[0]);
  EXPECT_EQ(preselected, (std::vector<std::string>{offered[0][0], tomorrow.GetAt(3)}));

  ASSERT_TRUE(SelectTimeString(nullptr, buffer, sizeof buffer));
  StringList now;
  ASSERT_TRUE(ListTimeFormats(now));
  EXPECT_STREQ(buffer, now.GetAt(1));
  EXPECT_EQ(captions, (std::vector<std::string>{"選擇輸入的日期字串", "選擇輸入的日期字串",
                                                "選擇輸入的時間字串"}));

  // A small buffer gets whole characters and its terminator; Cancel leaves the buffer.
  char small[4] = "";
  ASSERT_TRUE(SelectDateString(nullptr, small, sizeof small));
  // Three bytes are left beside the terminator. A Big5 character takes one or two bytes, so with
  // two double-byte characters in front only the first, 2 bytes, is kept and none is split.
  EXPECT_EQ(small, Big5Cut(offered[1][1].c_str(), 3));
  Drive([](TDialog& dialog) { Click(dialog, platform::IDCANCEL); });
  std::strcpy(buffer, "kept");
  EXPECT_FALSE(SelectTimeString(nullptr, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "kept");
}

TEST_F(PickerDialogsTest, NumberConversionAlwaysOpensOnTheFirstType) {
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, TransNumber::IDC_FIRST_TYPE));
    Click(dialog, 507);
    Click(dialog, platform::IDOK);
  });
  // Neither the 9 here nor the 6 left for the second run has a say in what is ticked at opening.
  // Control 507 comes back as type 6.
  int type = 9;
  ASSERT_TRUE(RunTransNumber(nullptr, &type));
  EXPECT_EQ(type, 6);
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, TransNumber::IDC_FIRST_TYPE));
    Click(dialog, 512);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunTransNumber(nullptr, &type));
  EXPECT_EQ(type, 6);
}

// Clicks the keypad for every character of `keys` ('<' the back key, 'C' clear).
void Keys(TDialog& dialog, const char* keys) {
  for (; *keys != '\0'; ++keys) {
    if (*keys == '<') {
      Click(dialog, NumberInput::IDC_BACK);
    } else if (*keys == 'C') {
      Click(dialog, NumberInput::IDC_CLEAR);
    } else {
      // Relies on the digit controls having consecutive ids, so '7' clicks IDC_DIGIT_0 + 7. Any
      // other character in keys would reach an unrelated id.
      Click(dialog, NumberInput::IDC_DIGIT_0 + (*keys - '0'));
    }
  }
}

// Expected text straight from the formatter, so the keypad cases check which formatter is used and
// with what number, not its wording. The parameter is 64 bits wide for the fifteen-digit case.
std::string Upper(long long value) {
  char out[NumeralTextSize];
  FormatChineseNumberUpper(value, out);
  return out;
}

TEST_F(PickerDialogsTest, KeypadFormatsItsDigitsInTheChosenStyle) {
  // Here box is what the digit box shows and output the formatted text; where box is empty, the
  // run returns false and the result stays as it was. In "<C12<3" the back and clear keys meet an
  // empty box and do nothing, then 12 loses its 2 and gains a 3: 13.
  struct Case {
    const char* keys;
    int styleButton;  // 0: the starting style
    std::string box, output;
  };
  char digitsLower[NumeralTextSize], fullWidth[NumeralTextSize];
  DigitsToChineseLower("905", digitsLower);
  AsciiDigitsToFullWidth("905", fullWidth);
  const Case cases[] = {
      {"1234567", 507, "1234567", "1,234,567"},
      {"1234567", 0, "1234567", Upper(1234567)},
      {"123", 507, "123", "123"},
      {"1234", 507, "1234", "1,234"},
      {"905", 503, "905", digitsLower},
      {"905", 508, "905", fullWidth},
      {"<C12<3", 506, "13", "13"},
      {"12C", 0, "", ""},
      // The keypad stops at fifteen digits; the largest amount needs 64 bits.
      {"9999999999999999", 0, "999999999999999", Upper(999'999'999'999'999)},
  };
  for (const Case& c : cases) {
    Drive([&](TDialog& dialog) {
      EXPECT_TRUE(Checked(dialog, 504));
      if (c.styleButton != 0) Click(dialog, c.styleButton);
      Keys(dialog, c.keys);
      EXPECT_EQ(dialog.GetDlgItemText(NumberInput::IDC_DIGITS), c.box) << c.keys;
      EXPECT_EQ(dialog.GetDlgItemText(NumberInput::IDC_OUTPUT), c.output) << c.keys;
      Click(dialog, platform::IDOK);
    });
    char result[NumberInput::kResultSize] = "kept";
    EXPECT_EQ(RunNumberInput(nullptr, result), !c.box.empty()) << c.keys;
    EXPECT_EQ(result, c.box.empty() ? "kept" : c.output) << c.keys;
  }
}

TEST_F(PickerDialogsTest, KeypadTakesTypedDigitsAndKeepsItsOwnWhenCancelled) {
  Drive([](TDialog& dialog) {
    Click(dialog, 507);
    // Seventeen digits are set without the keys. The output uses the first fifteen,
    // 123456789012345, and two back keys then leave thirteen, 1234567890123.
    dialog.SetDlgItemText(NumberInput::IDC_DIGITS, "12345678901234567");
    EXPECT_EQ(dialog.GetDlgItemText(NumberInput::IDC_OUTPUT), "123,456,789,012,345");
    Keys(dialog, "9");  // already full
    EXPECT_EQ(dialog.GetDlgItemText(NumberInput::IDC_OUTPUT), "123,456,789,012,345");
    Keys(dialog, "<<");
    EXPECT_EQ(dialog.GetDlgItemText(NumberInput::IDC_OUTPUT), "1,234,567,890,123");
    Click(dialog, platform::IDCANCEL);
  });
  char result[NumberInput::kResultSize] = "kept";
  EXPECT_FALSE(RunNumberInput(nullptr, result));
  EXPECT_STREQ(result, "kept");
}

TEST_F(PickerDialogsTest, ThousandsSeparatorsAgreeWithPython) {
  const std::vector<std::string> numbers = {
      "1",       "12",       "123",    "1234",    "12345",          "123456",
      "1234567", "12345678", "100000", "1000000", "999999999999999"};
  // Python's ',' format is the independent reference. The numbers sit on both sides of a new
  // separator, such as 123 and 1234 or 123456 and 1234567, and go in as arguments, with one output
  // line for each.
  std::vector<std::string> args = {"/usr/bin/python3", "-c",
                                   "import sys\nfor a in sys.argv[1:]: print(format(int(a), ','))"};
  args.insert(args.end(), numbers.begin(), numbers.end());
  const auto run = platform::test::RunToolCapturing(args);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string ours;
  for (const std::string& n : numbers) ours += FormatNumberText(n, NumberInput::kThousands) + "\n";
  EXPECT_EQ(ours, run.out);
}

TEST_F(PickerDialogsTest, PageSelectorStepsWithinTheRangeAndRefusesOthers) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(DisplayPageSelector::IDC_RANGE), " 頁　（範圍：1～12）");
    EXPECT_EQ(dialog.GetDlgItemText(DisplayPageSelector::IDC_PAGE), "11");
    // From page 11 of 12 the second step up has to stop at 12; likewise the step down from the
    // first page stays at 1.
    Spin(dialog, DisplayPageSelector::IDC_PAGE_SPIN, +1);
    Spin(dialog, DisplayPageSelector::IDC_PAGE_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(DisplayPageSelector::IDC_PAGE), "12");
    Click(dialog, DisplayPageSelector::IDC_FIRST_PAGE);
    Spin(dialog, DisplayPageSelector::IDC_PAGE_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(DisplayPageSelector::IDC_PAGE), "1");
    // Below and above the range, no number, a number with a tail, and empty: five refusals, each
    // with one message, which the count of 5 below checks.
    for (const char* refused : {"0", "13", "abc", "3a", ""}) {
      dialog.SetDlgItemText(DisplayPageSelector::IDC_PAGE, refused);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsModal()) << refused;
    }
    EXPECT_EQ(boxes, std::vector<std::string>(5, kBadInput));
    Click(dialog, DisplayPageSelector::IDC_LAST_PAGE);
    Click(dialog, platform::IDOK);
  });
  std::int32_t page = 11;
  ASSERT_TRUE(RunDisplayPageSelector(nullptr, &page, 12));
  EXPECT_EQ(page, 12);

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(DisplayPageSelector::IDC_PAGE, "3");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunDisplayPageSelector(nullptr, &page, 12));
  EXPECT_EQ(page, 12);
}

// Clears all lines before it sets the wanted ones, because a multiple-selection list keeps earlier
// choices.
void Select(TDialog& dialog, std::initializer_list<int> lines) {
  platform::TListBox& list = List(dialog, StringListManager::IDC_ENTRIES);
  for (int i = 0; i < list.GetCount(); ++i) list.SetSel(i, false);
  for (const int line : lines) list.SetSel(line, true);
}

void AddEntry(TDialog& dialog, const char* text) {
  dialog.SetDlgItemText(StringListManager::IDC_NEW_ENTRY, text);
  Click(dialog, StringListManager::IDC_ADD);
}

// The first five of the eight entries are fixed by the 5 in the call. Adding "ABC" makes nine, and
// deleting it with "abc" leaves seven. The messages in boxes are in the order of the steps:
// nothing selected, a fixed line, an empty text, a duplicate, and two questions, the first
// declined.
TEST_F(PickerDialogsTest, ListManagerAddsAndDeletesWithItsNameInEveryText) {
  StringList list;
  for (const char* text : {"函", "令", "公告", "書函", "開會通知單", "簽", "abc", "便簽"}) {
    ASSERT_TRUE(list.Add(text));
  }
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "公文性質管理");
    EXPECT_EQ(dialog.GetDlgItemText(StringListManager::IDC_ENTRIES_LABEL), "現有公文性質");
    platform::TListBox& lines = List(dialog, StringListManager::IDC_ENTRIES);
    EXPECT_EQ(lines.GetCount(), 8);
    Click(dialog, StringListManager::IDC_DELETE);  // nothing selected
    Select(dialog, {4, 7});                        // the fifth is fixed: neither goes
    Click(dialog, StringListManager::IDC_DELETE);
    AddEntry(dialog, "");
    AddEntry(dialog, "abc");
    AddEntry(dialog, "ABC");  // differs in letter case only: added
    EXPECT_EQ(dialog.GetDlgItemText(StringListManager::IDC_NEW_ENTRY), "");
    EXPECT_EQ(lines.GetString(8), "ABC");
    // Choosing a line copies it into the entry box.
    lines.SetCaretIndex(2);
    Notify(dialog, StringListManager::IDC_ENTRIES, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(StringListManager::IDC_NEW_ENTRY), "公告");
    Click(dialog, StringListManager::IDC_SELECT_ALL);
    EXPECT_EQ(lines.GetSelCount(), 9);
    Click(dialog, StringListManager::IDC_UNSELECT_ALL);
    EXPECT_EQ(lines.GetSelCount(), 0);
    Select(dialog, {6, 8});
    answer = platform::IDCANCEL;  // asked, and declined
    Click(dialog, StringListManager::IDC_DELETE);
    EXPECT_EQ(lines.GetCount(), 9);
    answer = platform::IDOK;
    Click(dialog, StringListManager::IDC_DELETE);
    EXPECT_EQ(Lines(lines),
              (std::vector<std::string>{"函", "令", "公告", "書函", "開會通知單", "簽", "便簽"}));
    Click(dialog, StringListManager::IDC_CLOSE);
  });
  EXPECT_TRUE(RunStringListManager(nullptr, list, "公文性質", 5));
  EXPECT_EQ(list.GetCount(), 7);
  EXPECT_EQ(boxes,
            (std::vector<std::string>{"請先選擇要處理的公文性質", "內定的公文性質不可刪除",
                                      "請先輸入要增加的公文性質", "欲新增的公文性質已存在",
                                      "確定要刪除選定的公文性質？", "確定要刪除選定的公文性質？"}));

  // Closing at once changes nothing; adding and deleting the same entry is a change.
  Drive([](TDialog& dialog) { Click(dialog, StringListManager::IDC_CLOSE); });
  EXPECT_FALSE(RunStringListManager(nullptr, list, "關鍵字", 0));
  Drive([](TDialog& dialog) {
    AddEntry(dialog, "x");
    Select(dialog, {7});
    Click(dialog, StringListManager::IDC_DELETE);
    Click(dialog, StringListManager::IDC_CLOSE);
  });
  // The count is 7 before and after, so the result tells that an edit took place, not that the
  // list differs.
  EXPECT_TRUE(RunStringListManager(nullptr, list, "關鍵字", 0));
  EXPECT_EQ(list.GetCount(), 7);
}

TEST_F(PickerDialogsTest, ListManagerProtectsTheFixedEntriesWhereverASortedListMovesThem) {
  StringList list;
  list.SetAddMode(StringList::ADD_SORTED);
  for (const char* text : {"b", "c", "x"}) ASSERT_TRUE(list.Add(text));
  Drive([](TDialog& dialog) {
    AddEntry(dialog, "a");  // shown at its sorted place, before the fixed ones
    platform::TListBox& lines = List(dialog, StringListManager::IDC_ENTRIES);
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"a", "b", "c", "x"}));
    Select(dialog, {2});  // "c", fixed though now third
    Click(dialog, StringListManager::IDC_DELETE);
    Select(dialog, {0});
    Click(dialog, StringListManager::IDC_DELETE);
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"b", "c", "x"}));
    Click(dialog, StringListManager::IDC_CLOSE);
  });
  EXPECT_TRUE(RunStringListManager(nullptr, list, "關鍵字", 2));
  EXPECT_EQ(boxes, (std::vector<std::string>{"內定的關鍵字不可刪除", "確定要刪除選定的關鍵字？"}));
}

TEST_F(PickerDialogsTest, FootnoteConversionStartsAtTheStoredConventionOfNewDocuments) {
  // Old conventions start at button 521 and new ones at 501: old 1 is 522, new 2 is 503. A valid
  // stored value takes the place of newIn, so "3" gives 504.
  struct Case {
    const char* stored;  // null: none
    int oldIn, newIn;
    int oldButton, newButton;
  };
  const Case cases[] = {
      {"3", 1, 2, 524, 504},
      {nullptr, 1, 2, 522, 503},
      {nullptr, -1, 12, 521, 501},  // out of range: the first convention
      {"40", 7, 0, 528, 501},       // a stored value that is no convention is not taken
  };
  for (const Case& c : cases) {
    // Without this the "3" of the first case would still hold in the second, which would then open
    // on 504 and not on 503.
    ResetSettingsCache();
    if (c.stored != nullptr) {
      ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteType", c.stored));
    }
    Drive([&](TDialog& dialog) {
      EXPECT_TRUE(Checked(dialog, c.oldButton)) << c.oldButton;
      EXPECT_TRUE(Checked(dialog, c.newButton)) << c.newButton;
      Click(dialog, platform::IDCANCEL);
    });
    int oldConvention = c.oldIn, newConvention = c.newIn;
    EXPECT_FALSE(RunFootnoteTranslateSelector(nullptr, &oldConvention, &newConvention));
    EXPECT_EQ(oldConvention, c.oldIn);
    EXPECT_EQ(newConvention, c.newIn);
  }
  Drive([](TDialog& dialog) {
    Click(dialog, 522);  // 華康註腳
    Click(dialog, 506);  // 文鼎註腳
    Click(dialog, platform::IDOK);
  });
  int oldConvention = 0, newConvention = 0;
  ASSERT_TRUE(RunFootnoteTranslateSelector(nullptr, &oldConvention, &newConvention));
  EXPECT_EQ(oldConvention, 1);
  EXPECT_EQ(newConvention, 5);
}

}  // namespace
}  // namespace dialogstest
