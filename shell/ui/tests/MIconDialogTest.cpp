// The tool bar settings dialog driven by control id: bars and buttons chosen and stored on
// OK, the symbol strings checked as they are typed, and the two resets.
#include <string>

#include "base/ui/StringInput.h"
#include "platform/ui/TCheckList.h"
#include "shell/ControlBarSettings.h"
#include "shell/SymbolTexts.h"
#include "shell/ui/MIcon.h"
#include "shell/ui/tests/ShellDialogFixture.h"
#include "testsupport/Big5Print.h"

namespace shelldialogs {
namespace {

platform::TCheckList& CheckList(TDialog& dialog, int id) {
  return *dynamic_cast<platform::TCheckList*>(dialog.GetDlgItem(id));
}

// The texts of the check list's items and their checks ('1'/'0').
std::pair<Texts, std::string> Checks(TDialog& dialog, int id) {
  platform::TCheckList& list = CheckList(dialog, id);
  std::pair<Texts, std::string> state;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (list.GetString(i).empty()) continue;
    state.first.push_back(list.GetString(i));
    state.second += list.IsChecked(i) ? '1' : '0';
  }
  return state;
}

void ShowBar(TDialog& dialog, int bar) {
  CheckList(dialog, MIcon::IDC_BARS).SetCaretIndex(bar);
  Notify(dialog, MIcon::IDC_BARS, platform::LBN_SELCHANGE);
}

class MIconTest : public ShellDialogTest {
 protected:
  void SetUp() override {
    ShellDialogTest::SetUp();
    dialogtest::RegisterDialog(MIcon::IDD_ICON_BARS);
    dialogtest::RegisterDialog(StringInput::IDD_STRING_INPUT);
  }
  /// The next string input answers with `text`.
  void Type(const std::string& text) {
    On(StringInput::IDD_STRING_INPUT, [text](TDialog& input) {
      input.SetDlgItemText(StringInput::IDC_TEXT, text.c_str());
      Click(input, platform::IDOK);
    });
  }
  bool Run() {
    reset = true;  // cleared by the run
    return RunMIcon(nullptr, reset);
  }
  bool reset = false;
};

TEST_F(MIconTest, BarsAndButtonsAreChosenPerBarAndStoredOnOk) {
  // A twelfth '1' for the graphics bar, which the dialog has no name for, stays as it is.
  ASSERT_TRUE(SetSetting("ZVQEL", "ControlBar2", "110111111111"));
  On(MIcon::IDD_ICON_BARS, [](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "快速圖示列設定");
    const auto bars = Checks(dialog, MIcon::IDC_BARS);
    EXPECT_EQ(bars.first, (Texts{"檔案", "表格", "圖形", "圖像", "文字", "排法", "編輯", "調整",
                                 "重複", "設定", "說明", "符號"}));
    EXPECT_EQ(bars.second, "100011101101");
    EXPECT_EQ(CheckList(dialog, MIcon::IDC_BUTTONS).GetCount(), 40);
    const auto files = Checks(dialog, MIcon::IDC_BUTTONS);
    EXPECT_EQ(files.first.front(), "開新檔案");
    EXPECT_EQ(files.second, "11110000");
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).size(), 9u);  // the built-in sets

    CheckList(dialog, MIcon::IDC_BARS).CheckItem(1, true);      // 表格 comes in
    CheckList(dialog, MIcon::IDC_BARS).CheckItem(9, false);     // 設定 goes
    CheckList(dialog, MIcon::IDC_BUTTONS).CheckItem(0, false);  // no 開新檔案
    ShowBar(dialog, 2);
    const auto graphics = Checks(dialog, MIcon::IDC_BUTTONS);
    EXPECT_EQ(graphics.first.size(), 11u);
    EXPECT_EQ(graphics.second, "11011111111");
    CheckList(dialog, MIcon::IDC_BUTTONS).CheckItem(2, true);
    ShowBar(dialog, 0);
    EXPECT_EQ(Checks(dialog, MIcon::IDC_BUTTONS).second, "01110000");  // kept while away
    Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(Run());
  EXPECT_FALSE(reset);
  EXPECT_EQ(Setting("IconBarEnable"), "110011101001");
  EXPECT_EQ(Setting("ControlBar0"), "01110000");
  EXPECT_EQ(Setting("ControlBar2"), "111111111111");
  EXPECT_EQ(Setting("ControlBar1Pos"), "0");  // a bar enabled now floats
  EXPECT_EQ(Setting("ControlBar9Pos"), "");
  EXPECT_EQ(Big5(Setting("SymbolText0")), Big5("A" + LoadSymbolText(0)));
}

TEST_F(MIconTest, SymbolStringsAreCheckedAsTheyAreTyped) {
  On(MIcon::IDD_ICON_BARS, [this](TDialog& dialog) {
    struct Case {
      const char* typed;
      const char* warning;  // "" when the string goes in
    };
    const Case cases[] = {
        {"甲乙a", "符號限制只能使用中文字"},
        {"甲乙", ""},
        {"甲乙", "輸入的字串已存在"},
        {"", "輸入的字串已存在"},  // another slot is empty too
    };
    for (const Case& c : cases) {
      boxes.clear();
      Type(c.typed);
      Click(dialog, MIcon::IDC_ADD);
      EXPECT_EQ(boxes, c.warning[0] != '\0' ? Texts{c.warning} : Texts{})
          << testing::PrintToString(Big5(c.typed));
    }
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).back(), "甲乙");

    boxes.clear();
    Click(dialog, MIcon::IDC_MODIFY);
    Click(dialog, MIcon::IDC_DELETE);
    EXPECT_EQ(boxes, Texts(2, "請先選擇要處理的符號字串"));

    Select(dialog, MIcon::IDC_SYMBOLS, "甲乙");
    Type("丙丁");
    Click(dialog, MIcon::IDC_MODIFY);
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).back(), "丙丁");
    Select(dialog, MIcon::IDC_SYMBOLS, "丙丁");
    Type("戊己");  // a double click edits the string under the caret
    Notify(dialog, MIcon::IDC_SYMBOLS, platform::LBN_DBLCLK);
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).back(), "戊己");
    for (const char* text : {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉"}) {
      Type(text);
      Click(dialog, MIcon::IDC_ADD);
    }
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).size(), 20u);
    boxes.clear();
    Click(dialog, MIcon::IDC_ADD);
    EXPECT_EQ(boxes, Texts{"已設定太多符號組了"});
    Select(dialog, MIcon::IDC_SYMBOLS, "子");
    Select(dialog, MIcon::IDC_SYMBOLS, "丑");
    Click(dialog, MIcon::IDC_DELETE);
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).size(), 18u);
    Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(Run());
  EXPECT_EQ(Big5(LoadSymbolText(9)), Big5("戊己"));
  EXPECT_EQ(LoadSymbolText(10), "");  // emptied, not back to a built-in text
  EXPECT_EQ(Setting("SymbolText10"), "A");
  EXPECT_EQ(Big5(LoadSymbolText(12)), Big5("寅"));
}

TEST_F(MIconTest, RestoringSymbolsWritesAtOnceAndTheDefaultLayoutResets) {
  ASSERT_TRUE(SaveSymbolText(0, "甲"));
  ASSERT_TRUE(SetSetting("ZVQEL", "IconBarEnable", "111111111111"));
  ASSERT_TRUE(SetSetting("ZVQEL", "ControlBar4Pos", "0"));
  On(MIcon::IDD_ICON_BARS, [this](TDialog& dialog) {
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).front(), "甲");
    boxAnswer = platform::IDCANCEL;
    Click(dialog, MIcon::IDC_RESTORE_SYMBOLS);
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).front(), "甲");
    boxAnswer = platform::IDOK;
    Click(dialog, MIcon::IDC_RESTORE_SYMBOLS);
    EXPECT_EQ(Items(dialog, MIcon::IDC_SYMBOLS).front(), LoadSymbolText(0));
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(Run());
  EXPECT_EQ(Setting("SymbolText0"), "");  // written although the dialog was cancelled
  EXPECT_EQ(Setting("IconBarEnable"), "111111111111");

  On(MIcon::IDD_ICON_BARS, [](TDialog& dialog) { Click(dialog, MIcon::IDC_DEFAULT_LAYOUT); });
  EXPECT_TRUE(Run());
  EXPECT_TRUE(reset);
  EXPECT_EQ(Setting("IconBarEnable"), "");
  EXPECT_EQ(Setting("ControlBar4Pos"), "1");
  EXPECT_EQ(Setting("ControlBar4X"), "86");
  EXPECT_EQ(boxes.back(), "確定將所有的圖示工具列還原成為內定的排列方式");
}

// The two check lists stand side by side in the room the dialog keeps for them, above the
// symbol list, which they leave whole: none covers another.
TEST_F(MIconTest, TheCheckListsStandBesideEachOtherAboveTheSymbolList) {
  On(MIcon::IDD_ICON_BARS, [](TDialog& dialog) {
    const platform::Rect bars = dialog.GetDlgItem(MIcon::IDC_BARS)->GetWindowRect();
    const platform::Rect buttons = dialog.GetDlgItem(MIcon::IDC_BUTTONS)->GetWindowRect();
    const platform::Rect symbols = dialog.GetDlgItem(MIcon::IDC_SYMBOLS)->GetWindowRect();
    for (const platform::Rect& list : {bars, buttons, symbols}) {
      EXPECT_GT(list.right - list.left, 100);
      EXPECT_GT(list.bottom - list.top, 60);
    }
    EXPECT_LE(bars.right, buttons.left);
    EXPECT_EQ(bars.top, buttons.top);
    EXPECT_LE(bars.bottom, symbols.top);
    EXPECT_LE(buttons.bottom, symbols.top);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(Run());
}

}  // namespace
}  // namespace shelldialogs
