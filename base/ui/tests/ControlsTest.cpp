// The shared controls driven by control id in a dialog of the system's shape: values in and
// out, refused input kept open with its warning, OK against Cancel; the add modes and text
// selection of list and combo boxes, the group box's report, the colour swatch, centring,
// and menu command texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ColorShower.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/GroupBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/MenuItemText.h"
#include "base/ui/tests/PromptFixture.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TRadioButton.h"

namespace prompttest {
namespace {

using platform::TDialog;

constexpr int kDialogId = 9116;
constexpr int kNumber = 601, kList = 602, kCombo = 603, kGroup = 604, kPortrait = 605,
              kLandscape = 606, kSwatch = 607;

constexpr char kResource[] =
    "dialog 9116 \"Controls\"\n"
    "row\n"
    "static -1 \"Number:\"\n"
    "edit 601 width 60\n"
    "row\n"
    "list 602 span 2 lines 4\n"
    "row\n"
    "combo 603 span 2 editable\n"
    "row\n"
    "group 604 \"Direction\" span 2\n"
    "row\n"
    "radio 605 \"Portrait\"\n"
    "radio 606 \"Landscape\"\n"
    "end\n"
    "row\n"
    "drawn 607 width 30 lines 1\n"
    "buttons\n"
    "button 1 \"OK\" default\n"
    "button 2 \"Cancel\"\n";

struct Values {
  std::string number = "12";
  std::string item = "beta";
  int direction = kPortrait;
};

// A dialog in the system's shape: controls made in the constructor, values shown at set-up,
// read and checked on OK; the runner copies them back only on OK.
class SampleDialog : public TDialog {
 public:
  SampleDialog(platform::TWindow* parent, const Values& start)
      : TDialog(parent, kDialogId), values(start) {
    new EditBox(this, kNumber, 4);
    list = new ListBox(this, kList);
    combo = new ComboBox(this, kCombo, 0);
    new GroupBox(this, kGroup, &values.direction);
    swatch = new ColorShower(this, kSwatch, 0x00FF00);
  }

  void SetupWindow() override {
    TDialog::SetupWindow();
    StringList items;
    for (const char* item : {"alpha", "beta", "gamma"}) ASSERT_TRUE(items.Add(item));
    list->Fill(items, values.item.c_str());
    combo->Fill(items, values.item.c_str());
    SetDlgItemText(kNumber, values.number.c_str());
    CheckRadioButton(kPortrait, kLandscape, values.direction);
    CenterWindow(this);
  }

  void CmOk() override {
    const std::string number = GetDlgItemText(kNumber);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
      WarningBox(ErrorMessage(ERR_BAD_INPUT));
      return;
    }
    values.number = number;
    values.item = list->GetString(list->GetSelIndex());
    TDialog::CmOk();
  }

  Values values;
  ListBox* list;
  ComboBox* combo;
  ColorShower* swatch;
};

bool RunSample(Values& values) {
  SampleDialog dialog(nullptr, values);
  if (dialog.Execute() != platform::IDOK) return false;
  values = dialog.values;
  return true;
}

class ControlsTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    std::string error;
    ASSERT_TRUE(platform::DialogResourceTable::Register(kResource, error)) << error;
  }
};

TEST_F(ControlsTest, ValuesComeBackOnlyOnOkAndRefusedInputKeepsTheDialogOpen) {
  Drive([this](TDialog& dialog) {
    auto& sample = static_cast<SampleDialog&>(dialog);
    EXPECT_EQ(dialog.GetDlgItemText(kNumber), "12");
    EXPECT_EQ(sample.list->GetSelIndex(), 1);  // filled, the start value marked
    EXPECT_EQ(dialog.GetDlgItemText(kCombo), "beta");
    dialog.SetDlgItemText(kNumber, "4x");
    Click(dialog, platform::IDOK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kBadInput);
    EXPECT_EQ(boxes[0].caption, kAttention);
    EXPECT_TRUE(dialog.IsModal());  // still open for another try
    dialog.SetDlgItemText(kNumber, "345");
    sample.list->SelectText("G");
    static_cast<platform::TRadioButton*>(dialog.GetDlgItem(kLandscape))->Click();
    Click(dialog, platform::IDOK);
  });
  Values values;
  ASSERT_TRUE(RunSample(values));
  EXPECT_EQ(values.number, "345");
  EXPECT_EQ(values.item, "gamma");
  EXPECT_EQ(values.direction, kLandscape);

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(kNumber, "9");
    static_cast<platform::TRadioButton*>(dialog.GetDlgItem(kPortrait))->Click();
    Click(dialog, platform::IDCANCEL);
  });
  Values untouched = values;
  EXPECT_FALSE(RunSample(untouched));
  EXPECT_EQ(untouched.number, "345");
  EXPECT_EQ(untouched.direction, kLandscape);
}

TEST_F(ControlsTest, TheGroupBoxHearsOnlyTheUsersChoice) {
  SampleDialog dialog(nullptr, Values{});
  ASSERT_TRUE(dialog.Create());
  dialog.values.direction = 0;
  dialog.CheckRadioButton(kPortrait, kLandscape, kLandscape);  // the dialog's own check
  EXPECT_EQ(dialog.values.direction, 0);
  static_cast<platform::TRadioButton*>(dialog.GetDlgItem(kPortrait))->Click();
  EXPECT_EQ(dialog.values.direction, kPortrait);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kLandscape), platform::BF_UNCHECKED);
}

// The items of a list or a combo box, in order.
template <class Box>
std::vector<std::string> BoxItems(const Box& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.GetCount(); ++i) items.push_back(box.GetString(i));
  return items;
}

// The list and the combo box add alike; the last item added is marked on request.
template <class Box>
void CheckAddModes(Box& box, int (*marked)(const Box&)) {
  struct Case {
    std::uint8_t mode;
    std::vector<std::string> order;
    int lastAdded;
  };
  const Case cases[] = {
      {Box::kAppend, {"B", "A", "C"}, 2},
      {Box::kFirst, {"C", "A", "B"}, 0},
      {Box::kBeforeSmaller, {"C", "B", "A"}, 0},  // descending, unlike a sorted StringList
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    box.ClearList();
    box.SetAddMode(c.mode).Add("B").Add("A").Add(nullptr).Add("C");
    EXPECT_EQ(BoxItems(box), c.order);
    box.SetAddMode(Box::kMarkLastAdded);
    EXPECT_EQ(marked(box), c.lastAdded);
  }
  box.ClearList();
  box.SetAddMode(Box::kBeforeSmaller).Add("\xA4\xA4").Add("b").Add("\xA4\xA4");
  EXPECT_EQ(BoxItems(box), (std::vector<std::string>{"\xA4\xA4", "\xA4\xA4", "b"}));  // bytes
  StringList& copied = box.GetAllStrings();
  ASSERT_EQ(copied.GetCount(), 3);
  EXPECT_STREQ(copied.GetAt(2), "b");
  EXPECT_EQ(&box.GetAllStrings(), &copied);  // the box keeps it
  EXPECT_FALSE(HasError());
}

TEST_F(ControlsTest, ListAndComboBoxesAddByTheirModeAndMarkTheLastAdded) {
  SampleDialog dialog(nullptr, Values{});
  ASSERT_TRUE(dialog.Create());
  CheckAddModes<ListBox>(*dialog.list, [](const ListBox& box) { return box.GetCaretIndex(); });
  CheckAddModes<ComboBox>(*dialog.combo, [](const ComboBox& box) { return box.GetSelIndex(); });
}

TEST_F(ControlsTest, ABoxThatRefusesAnItemLeavesErrorOne) {
  ListBox list(nullptr, kList);  // no window: the control refuses
  list.Add("x");
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_NO_MEMORY));
  ClearError();
  ComboBox combo(nullptr, kCombo, 0);
  combo.SetAddMode(ComboBox::kFirst).Add("x");
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_NO_MEMORY));
}

TEST_F(ControlsTest, FillAndSelectionByText) {
  SampleDialog dialog(nullptr, Values{});
  ASSERT_TRUE(dialog.Create());
  ListBox& list = *dialog.list;
  ComboBox& combo = *dialog.combo;
  StringList items;
  for (const char* item : {"Apple", "apple", "Berry"}) ASSERT_TRUE(items.Add(item));

  list.Fill(items, "apple");  // byte for byte: not "Apple"
  EXPECT_EQ(list.GetSelIndex(), 1);
  list.Fill(items, "pear");
  EXPECT_EQ(list.GetSelIndex(), -1);
  list.Fill(items, nullptr);
  EXPECT_EQ(BoxItems(list), (std::vector<std::string>{"Apple", "apple", "Berry"}));
  combo.Fill(items, "Berry");
  EXPECT_EQ(combo.GetSelIndex(), 2);
  combo.Fill(items, "pear");
  EXPECT_EQ(combo.GetSelIndex(), -1);

  list.SelectText("be");  // a prefix in either case
  EXPECT_EQ(list.GetSelIndex(), 2);
  list.SelectText("kiwi");  // no match: the list keeps its selection
  EXPECT_EQ(list.GetSelIndex(), 2);
  combo.SelectText("BERRY");
  EXPECT_EQ(combo.GetSelIndex(), 2);
  combo.SelectText("kiwi");  // no match: the combo box takes its first item
  EXPECT_EQ(combo.GetSelIndex(), 0);
  combo.SelectExact("apple");
  EXPECT_EQ(combo.GetSelIndex(), 1);
  combo.SelectExact("APPLE");
  EXPECT_EQ(combo.GetSelIndex(), 0);

  list.ClearList();
  combo.ClearList();
  list.SelectText("a");  // empty boxes: nothing happens
  combo.SelectText("a");
  combo.SelectExact("a");
  EXPECT_EQ(list.GetSelIndex(), -1);
  EXPECT_EQ(combo.GetSelIndex(), -1);
}

TEST_F(ControlsTest, ReplacingAnItemKeepsItsPlaceAndMark) {
  SampleDialog dialog(nullptr, Values{});
  ASSERT_TRUE(dialog.Create());
  ListBox& list = *dialog.list;
  list.SetSelIndex(1);
  list.ReplaceString(1, "BETA");
  EXPECT_EQ(BoxItems(list), (std::vector<std::string>{"alpha", "BETA", "gamma"}));
  EXPECT_EQ(list.GetSelIndex(), 1);
  EXPECT_EQ(list.GetCaretIndex(), 1);
  list.ReplaceString(3, "beyond");  // no such item
  EXPECT_EQ(list.GetCount(), 3);

  ComboBox& combo = *dialog.combo;
  combo.SetSelIndex(2);
  combo.ReplaceString(2, "GAMMA");
  EXPECT_EQ(dialog.GetDlgItemText(kCombo), "GAMMA");
  combo.ReplaceString(0, "ALPHA");  // another item than the selected one
  EXPECT_EQ(combo.GetSelIndex(), 2);
  EXPECT_EQ(BoxItems(combo), (std::vector<std::string>{"ALPHA", "beta", "GAMMA"}));
}

TEST_F(ControlsTest, SelectAllAndUnselectAllOfAMultipleSelectionList) {
  auto dialog = std::make_unique<TDialog>(nullptr, kDialogId);
  auto* list = new ListBox(dialog.get(), 700, 0, 0, 80, 60);
  list->Attr.Style |= platform::LBS_MULTIPLESEL;
  ASSERT_TRUE(dialog->Create());
  for (const char* item : {"a", "b", "c"}) list->Add(item);
  list->SelectAll();
  EXPECT_EQ(list->GetSelCount(), 3);
  list->UnselectAll();
  EXPECT_EQ(list->GetSelCount(), 0);
}

TEST_F(ControlsTest, TheSwatchShowsItsColourInABlackFrame) {
  SampleDialog dialog(nullptr, Values{});
  ASSERT_TRUE(dialog.Create());
  ColorShower& swatch = *dialog.swatch;
  swatch.UpdateWindow();
  const platform::Rect client = swatch.GetClientRect();
  ASSERT_GT(client.right, 4);
  ASSERT_GT(client.bottom, 4);
  const auto pixel = [&](int x, int y) { return swatch.GetBackingStore()->GetPixel(x, y); };
  const int w = client.right;
  const int h = client.bottom;
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{w - 1, h - 1}, std::pair{w - 1, 0}, std::pair{0, h - 1}}) {
    EXPECT_EQ(pixel(x, y), 0x000000u) << x << "," << y;
  }
  EXPECT_EQ(pixel(1, 1), 0x00FF00u);
  EXPECT_EQ(pixel(w - 2, h - 2), 0x00FF00u);
  swatch.SetColor(0x0000FF);
  swatch.UpdateWindow();
  EXPECT_EQ(pixel(w / 2, h / 2), 0x0000FFu);
  EXPECT_EQ(swatch.GetColor(), 0x0000FFu);
}

TEST_F(ControlsTest, CenteringLeavesRoomForTheTaskBar) {
  SampleDialog dialog(nullptr, Values{});
  CenterWindow(nullptr);
  CenterWindow(&dialog);  // no window yet: nothing
  ASSERT_TRUE(dialog.Create());
  const platform::Size screen = platform::ScreenSize();
  // Centred at the end of its set-up, before it showed: the platform's frame around the
  // dialog was not known yet, so the size then was the client area's.
  const platform::Rect client = dialog.GetClientRect();
  platform::Rect rect = dialog.GetWindowRect();
  EXPECT_EQ(rect.left, (screen.width - client.right) / 2);
  EXPECT_EQ(rect.top, (screen.height - 24 - client.bottom) / 2);

  CenterWindow(&dialog);  // shown, with its frame
  rect = dialog.GetWindowRect();
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  EXPECT_EQ(rect.left, (screen.width - w) / 2);
  EXPECT_EQ(rect.top, (screen.height - 24 - h) / 2);
}

TEST(MenuItemTextTest, FindsACommandInPopupsAndLeavesOutItsKeyText) {
  platform::TMenu menu;
  auto file = std::make_unique<platform::TMenu>();
  file->AppendItem(10, "開啟(&O)...  \tCtrl+O");
  auto recent = std::make_unique<platform::TMenu>();
  recent->AppendItem(21, "\xA5\x5C\xAF\xE0 ");  // a Big5 text whose second byte is '\'
  file->AppendPopup("最近", std::move(recent));
  file->AppendSeparator();
  menu.AppendPopup("檔案(&F)", std::move(file));
  menu.AppendItem(30, "說明");

  struct Case {
    unsigned id;
    bool found;
    const char* text;
  };
  const Case cases[] = {
      {10, true, "開啟(&O)..."},
      {21, true, "\xA5\x5C\xAF\xE0"},
      {30, true, "說明"},
      {99, false, "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    char buffer[64] = "unchanged";
    EXPECT_EQ(FindMenuItemText(&menu, c.id, buffer, sizeof buffer), c.found);
    EXPECT_STREQ(buffer, c.text);
  }
  char small[4];
  ASSERT_TRUE(FindMenuItemText(&menu, 30, small, sizeof small));
  EXPECT_STREQ(small, "\xBB\xA1");  // cut on a character boundary
  EXPECT_FALSE(FindMenuItemText(nullptr, 30, small, sizeof small));
}

}  // namespace
}  // namespace prompttest
