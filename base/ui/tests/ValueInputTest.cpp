// The value-input dialogs driven by control id: values in and out, steps of the up-downs,
// refused input with its warning, and OK against Cancel.
#include <cstring>

#include "base/StringList.h"
#include "base/ui/ArrangeListDialog.h"
#include "base/ui/ChooseColour.h"
#include "base/ui/ImageDPISelector.h"
#include "base/ui/InputPositionDialog.h"
#include "base/ui/IntegerInput.h"
#include "base/ui/PaperSelector.h"
#include "base/ui/PickFromList.h"
#include "base/ui/StringDragList.h"
#include "base/ui/StringInput.h"
#include "base/ui/tests/ValueDialogFixture.h"
#include "platform/ui/TChooseColorDialog.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"
#include "render/PaperTable.h"

namespace valuedialogtest {
namespace {

using platform::TDialog;

TEST_F(ValueDialogTest, CentimetresShowTwoDecimalsStepByOneUnitAndReadTypedText) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 105);
    EXPECT_EQ(dialog.GetWindowText(), "邊界");
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_LABEL), "寬度：");
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_UNIT), "公分");
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_VALUE), "21.00");
    Spin(dialog, IntegerInput::IDC_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_VALUE), "21.01");
    Spin(dialog, IntegerInput::IDC_SPIN, -1);
    Spin(dialog, IntegerInput::IDC_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_VALUE), "20.99");
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, "21.5");
    Click(dialog, platform::IDOK);
  });
  std::int32_t value = 2100;
  ASSERT_TRUE(InputCentimetres(nullptr, value, 0, 5000, "寬度：", "公分", "邊界"));
  EXPECT_EQ(value, 2150);
  EXPECT_TRUE(boxes.empty());

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, "30.00");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(InputCentimetres(nullptr, value, 0, 5000, "寬度："));
  EXPECT_EQ(value, 2150);
}

TEST_F(ValueDialogTest, IntegerOutsideItsRangeIsRefusedAndTheDialogStays) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "數值輸入");  // a null caption keeps the resource's
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_VALUE), "5");
    for (const char* refused : {"11", "0", "abc", "99999999999999999999"}) {
      SCOPED_TRACE(refused);
      dialog.SetDlgItemText(IntegerInput::IDC_VALUE, refused);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsModal());
    }
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, "10");
    Spin(dialog, IntegerInput::IDC_SPIN, +1);  // clamped at the maximum
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_VALUE), "10");
    dialog.SetDlgItemText(IntegerInput::IDC_VALUE, "1");
    Spin(dialog, IntegerInput::IDC_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(IntegerInput::IDC_VALUE), "1");
    Spin(dialog, IntegerInput::IDC_SPIN, +1);
    Click(dialog, platform::IDOK);
  });
  std::int32_t value = 5;
  ASSERT_TRUE(InputInteger(nullptr, value, 1, 10, "份數：", "份"));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(boxes, std::vector<std::string>(4, kBadInput));
}

TEST_F(ValueDialogTest, StringInputShowsItsTextsAndCutsTheAnswerOnACharacterBoundary) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 109);
    EXPECT_EQ(dialog.GetWindowText(), "字串輸入");
    EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_LABEL), "名稱：");
    EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_NOTE), "");
    EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_TEXT), "舊");
    dialog.SetDlgItemText(StringInput::IDC_TEXT, "a公文稿");  // 7 bytes set by the program
    Click(dialog, platform::IDOK);
  });
  char buffer[7] = "舊";
  ASSERT_TRUE(InputString(nullptr, "名稱：", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "a公文");  // 6 bytes do not hold the last character

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(StringInput::IDC_TEXT, "x");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(InputString(nullptr, "名稱：", buffer, sizeof buffer, "說明", "標題"));
  EXPECT_STREQ(buffer, "a公文");
}

TEST_F(ValueDialogTest, PasswordStartsEmptyAndIsClearedEvenWhenCancelled) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 114);
    EXPECT_EQ(dialog.GetWindowText(), "密碼輸入");
    EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_LABEL), "密碼：　");
    EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_NOTE), "請輸入密碼");
    EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_TEXT), "");
    dialog.SetDlgItemText(StringInput::IDC_TEXT, "s3cret");
    Click(dialog, platform::IDOK);
  });
  char buffer[16] = "old";
  ASSERT_TRUE(InputPassword(nullptr, buffer, sizeof buffer, "請輸入密碼"));
  EXPECT_STREQ(buffer, "s3cret");

  Drive([](TDialog& dialog) { Click(dialog, platform::IDCANCEL); });
  EXPECT_FALSE(InputPassword(nullptr, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "");
}

TEST_F(ValueDialogTest, PositionRefusesNegativeValuesUnlessAllowed) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 102);  // a two-line message
    EXPECT_EQ(dialog.GetDlgItemText(InputPositionDialog::IDC_X_LABEL), "距左邊界（Ｘ）：");
    EXPECT_EQ(dialog.GetDlgItemText(InputPositionDialog::IDC_Y_LABEL), "距上邊界（Ｙ）：");
    EXPECT_EQ(dialog.GetDlgItemText(InputPositionDialog::IDC_X), "0.00");
    EXPECT_EQ(dialog.GetDlgItemText(InputPositionDialog::IDC_Y), "3.50");
    Spin(dialog, InputPositionDialog::IDC_X_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(InputPositionDialog::IDC_X), "0.00");
    Spin(dialog, InputPositionDialog::IDC_Y_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(InputPositionDialog::IDC_Y), "3.51");
    dialog.SetDlgItemText(InputPositionDialog::IDC_X, "-1");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    dialog.SetDlgItemText(InputPositionDialog::IDC_X, "1.25");
    Click(dialog, platform::IDOK);
  });
  std::int32_t x = 0, y = 350;
  ASSERT_TRUE(InputPosition(nullptr, x, y, nullptr, nullptr, "第一行\n第二行"));
  EXPECT_EQ(x, 125);
  EXPECT_EQ(y, 351);
  EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});

  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetResourceId(), 101);
    Spin(dialog, InputPositionDialog::IDC_X_SPIN, -1);
    dialog.SetDlgItemText(InputPositionDialog::IDC_Y, "-1");
    Click(dialog, platform::IDOK);
  });
  x = 0;
  ASSERT_TRUE(InputPosition(nullptr, x, y, "X", "Y", "一行", nullptr, true));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -100);
}

TEST_F(ValueDialogTest, ImageResolutionComesFromTheEditOrTheListAndStaysInRange) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(ImageDPISelector::IDC_DPI), "2048");
    Spin(dialog, ImageDPISelector::IDC_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(ImageDPISelector::IDC_DPI), "2048");
    dialog.SetDlgItemText(ImageDPISelector::IDC_DPI, "0");
    Spin(dialog, ImageDPISelector::IDC_SPIN, -1);  // below 0 becomes 1
    EXPECT_EQ(dialog.GetDlgItemText(ImageDPISelector::IDC_DPI), "1");
    dialog.SetDlgItemText(ImageDPISelector::IDC_DPI, "99999999999999999999");
    Spin(dialog, ImageDPISelector::IDC_SPIN, +1);  // read at the long's limit, stepped
    EXPECT_EQ(dialog.GetDlgItemText(ImageDPISelector::IDC_DPI), "2048");
    dialog.SetDlgItemText(ImageDPISelector::IDC_DPI, "0");
    Click(dialog, platform::IDOK);
    EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(ImageDPISelector::IDC_USUAL));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 8);
    list->SetSelIndex(1);
    Notify(dialog, ImageDPISelector::IDC_USUAL, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(ImageDPISelector::IDC_DPI), "120");
    list->SetSelIndex(list->FindExactString("300"));
    Notify(dialog, ImageDPISelector::IDC_USUAL, platform::LBN_DBLCLK);  // acts as OK
    EXPECT_FALSE(dialog.IsModal());
  });
  int dpi = 2048;
  ASSERT_TRUE(ChooseImageDPI(nullptr, dpi));
  EXPECT_EQ(dpi, 300);
}

TEST_F(ValueDialogTest, PaperIsACustomSizeOrABuiltinPaperWithItsTableSize) {
  // A custom paper keeps the typed sizes; landscape set and untouched comes back set.
  Drive([](TDialog& dialog) {
    auto* papers = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(PaperSelector::IDC_PAPERS));
    ASSERT_NE(papers, nullptr);
    ASSERT_EQ(papers->GetCount(), GetBuiltinPaperCount() + 1);
    EXPECT_EQ(papers->GetString(0), "自定紙張");
    EXPECT_EQ(papers->GetString(1), "16開");  // the names sorted by their bytes
    EXPECT_EQ(papers->GetSelIndex(), 0);
    EXPECT_EQ(dialog.IsDlgButtonChecked(PaperSelector::IDC_LANDSCAPE), platform::BF_CHECKED);
    EXPECT_TRUE(dialog.GetDlgItem(PaperSelector::IDC_WIDTH)->IsWindowEnabled());
    dialog.SetDlgItemText(PaperSelector::IDC_WIDTH, "12.34");
    Spin(dialog, PaperSelector::IDC_HEIGHT_SPIN, -1);
    Click(dialog, platform::IDOK);
  });
  int index = -1;
  std::int32_t width = 1000, height = 2000;
  bool landscape = true;
  ASSERT_TRUE(SelectPaper(nullptr, index, width, height, landscape));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(width, 1234);
  EXPECT_EQ(height, 1999);
  EXPECT_TRUE(landscape);

  // Choosing A3 disables the sizes and returns its table size; portrait chosen by the user.
  Drive([](TDialog& dialog) {
    auto* papers = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(PaperSelector::IDC_PAPERS));
    papers->SetSelIndex(papers->FindExactString("A3"));
    Notify(dialog, PaperSelector::IDC_PAPERS, platform::CBN_SELCHANGE);
    EXPECT_FALSE(dialog.GetDlgItem(PaperSelector::IDC_WIDTH)->IsWindowEnabled());
    EXPECT_EQ(dialog.GetDlgItemText(PaperSelector::IDC_WIDTH), "29.70");
    EXPECT_EQ(dialog.GetDlgItemText(PaperSelector::IDC_HEIGHT), "42.00");
    Click(dialog, PaperSelector::IDC_PORTRAIT);
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectPaper(nullptr, index, width, height, landscape));
  EXPECT_STREQ(GetBuiltinPaperName(index), "A3");
  EXPECT_EQ(width, 2970);
  EXPECT_EQ(height, 4200);
  EXPECT_FALSE(landscape);

  // Opening on a built-in paper selects its name; Cancel writes nothing back.
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(PaperSelector::IDC_PAPERS), "A3");
    EXPECT_EQ(dialog.IsDlgButtonChecked(PaperSelector::IDC_PORTRAIT), platform::BF_CHECKED);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(SelectPaper(nullptr, index, width, height, landscape));
  EXPECT_EQ(width, 2970);
}

TEST_F(ValueDialogTest, ColourChooserGetsTheColourAndTheSharedCustomColours) {
  ResetCustomColours();
  std::vector<std::string> titles;
  platform::TChooseColorDialog::SetExecuteHook([&](platform::TChooseColorDialog& chooser) {
    titles.push_back(chooser.GetTitle());
    auto& data = chooser.GetData();
    EXPECT_EQ(data.CustColors[0], 0x010101u);
    EXPECT_EQ(data.CustColors[15], 0xF0F0F0u);
    if (data.Color == 0x0000FF) {
      data.Color = 0x00FF00;
      return int{platform::IDOK};
    }
    data.Color = 0x123456;  // changed, then cancelled
    return int{platform::IDCANCEL};
  });
  std::uint32_t colour = 0x0000FF;
  EXPECT_TRUE(ChooseColour(nullptr, colour, "線條顏色"));
  EXPECT_EQ(colour, 0x00FF00u);
  EXPECT_FALSE(ChooseColour(nullptr, colour));
  EXPECT_EQ(colour, 0x00FF00u);
  EXPECT_EQ(titles, (std::vector<std::string>{"線條顏色", ""}));
  EXPECT_TRUE(boxes.empty());

  platform::TChooseColorDialog::SetExecuteHook([](platform::TChooseColorDialog&) { return -1; });
  EXPECT_FALSE(ChooseColour(nullptr, colour));
  EXPECT_EQ(boxes, std::vector<std::string>{"記憶體不夠"});
  platform::TChooseColorDialog::SetExecuteHook({});
}

TEST_F(ValueDialogTest, PickListPreselectsTheCurrentTextOrTheFirst) {
  StringList list;
  for (const char* text : {"甲", "乙", "丙"}) ASSERT_TRUE(list.Add(text));
  std::vector<std::string> preselected;
  Drive([&](TDialog& dialog) {
    auto* items = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    ASSERT_NE(items, nullptr);
    preselected.push_back(items->GetString(items->GetSelIndex()));
    items->SetSelIndex(2);
    Click(dialog, platform::IDOK);
  });
  char buffer[8] = "乙";
  ASSERT_TRUE(PickFromList(nullptr, list, buffer, sizeof buffer, "選擇"));
  EXPECT_STREQ(buffer, "丙");
  std::strcpy(buffer, "none");
  ASSERT_TRUE(PickFromList(nullptr, list, buffer, sizeof buffer));
  EXPECT_EQ(preselected, (std::vector<std::string>{"乙", "甲"}));

  Drive([](TDialog& dialog) { Click(dialog, platform::IDCANCEL); });
  std::strcpy(buffer, "kept");
  EXPECT_FALSE(PickFromList(nullptr, list, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "kept");
}

platform::Point Centre(const platform::Rect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(ValueDialogTest, ArrangeMovesADraggedItemLiveAndWritesTheOrderBackOnOk) {
  StringList list;
  for (const char* text : {"一", "二", "三", "四"}) ASSERT_TRUE(list.Add(text));
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "排列");
    auto* items = dynamic_cast<StringDragList*>(dialog.GetDlgItem(ArrangeListDialog::IDC_ITEMS));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->GetCount(), 4);
    items->PressAt(Centre(items->GetItemRect(0)));
    items->MoveTo(Centre(items->GetItemRect(2)));  // moves at once
    EXPECT_EQ(items->GetString(2), "一");
    const platform::Rect last = items->GetItemRect(3);
    items->ReleaseAt({last.left + 2, last.bottom + 5});  // below the items: to the end
    EXPECT_EQ(items->GetString(3), "一");
    items->PressAt(Centre(items->GetItemRect(0)));
    items->ReleaseAt({-50, -50});  // outside the list: stays
    EXPECT_EQ(items->GetString(0), "二");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(ArrangeStringList(nullptr, list, "排列"));
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_STREQ(list.GetAt(0), "二");
  EXPECT_STREQ(list.GetAt(1), "三");
  EXPECT_STREQ(list.GetAt(2), "四");
  EXPECT_STREQ(list.GetAt(3), "一");

  Drive([](TDialog& dialog) {
    auto* items = dynamic_cast<StringDragList*>(dialog.GetDlgItem(ArrangeListDialog::IDC_ITEMS));
    items->PressAt(Centre(items->GetItemRect(0)));
    items->ReleaseAt(Centre(items->GetItemRect(1)));
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(ArrangeStringList(nullptr, list));
  EXPECT_STREQ(list.GetAt(0), "二");
}

TEST_F(ValueDialogTest, ArrangeOfOneTextKeepsItAndOfNoneShowsNothing) {
  int shown = 0;
  Drive([&](TDialog& dialog) {
    ++shown;
    Click(dialog, platform::IDOK);
  });
  StringList list;
  EXPECT_FALSE(ArrangeStringList(nullptr, list));
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(list.Add("唯一"));
  EXPECT_TRUE(ArrangeStringList(nullptr, list));
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_STREQ(list.GetAt(0), "唯一");
}

}  // namespace
}  // namespace valuedialogtest
