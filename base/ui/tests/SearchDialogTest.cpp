// The find and replace dialogs: the option word in and out through their radios and check
// boxes, "replace all", texts only on confirmation, and other bits passed through.
#include <cstring>

#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/SearchStringSelector.h"
#include "base/ui/tests/ValueDialogFixture.h"

namespace valuedialogtest {
namespace {

using platform::BF_CHECKED;
using platform::TDialog;
using S = SearchStringSelector;

std::vector<int> Checked(const TDialog& dialog, std::initializer_list<int> ids) {
  std::vector<int> checked;
  for (const int id : ids) {
    if (dialog.IsDlgButtonChecked(id) == BF_CHECKED) checked.push_back(id);
  }
  return checked;
}

TEST_F(ValueDialogTest, SearchFlagsOpenTheirControlsAndComeBackUnchangedOnOk) {
  struct Case {
    SearchFlags in;
    std::vector<int> checked;
    SearchFlags out;
  };
  const Case cases[] = {
      {0, {S::IDC_FORWARD, S::IDC_FROM_CURSOR}, 0},
      {0x03, {S::IDC_BACKWARD, S::IDC_FROM_START}, 0x03},
      {0x0C, {S::IDC_IGNORE_CASE, S::IDC_IN_BLOCK, S::IDC_FORWARD, S::IDC_FROM_CURSOR}, 0x0C},
      {0x100 | 0x20 | 0x10, {S::IDC_FORWARD, S::IDC_FROM_CURSOR}, 0x110},  // 0x20 cleared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    Drive([&](TDialog& dialog) {
      EXPECT_EQ(dialog.GetResourceId(), 103);
      EXPECT_EQ(Checked(dialog, {S::IDC_IGNORE_CASE, S::IDC_IN_BLOCK, S::IDC_BACKWARD,
                                 S::IDC_FORWARD, S::IDC_FROM_START, S::IDC_FROM_CURSOR}),
                c.checked);
      Click(dialog, platform::IDOK);
    });
    char text[kSearchTextSize] = "";
    SearchFlags flags = c.in;
    ASSERT_TRUE(SelectSearchString(nullptr, text, flags));
    EXPECT_EQ(flags, c.out);
    EXPECT_STREQ(text, "");  // an empty edit gives an empty text
  }
}

TEST_F(ValueDialogTest, SearchTakesTheUsersChoicesOnOkAndNothingOnCancel) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(S::IDC_FIND), "公文");
    dialog.SetDlgItemText(S::IDC_FIND, "函稿");
    Click(dialog, S::IDC_FROM_START);
    Click(dialog, S::IDC_BACKWARD);
    Click(dialog, S::IDC_IGNORE_CASE);
    Click(dialog, platform::IDOK);
  });
  char text[kSearchTextSize] = "公文";
  SearchFlags flags = 0x04 | 0x40;
  ASSERT_TRUE(SelectSearchString(nullptr, text, flags));
  EXPECT_STREQ(text, "函稿");
  EXPECT_EQ(flags, 0x40u | 0x08 | 0x04 | 0x02 | 0x01);

  Drive([](TDialog& dialog) {
    Click(dialog, S::IDC_FROM_CURSOR);
    Click(dialog, S::IDC_IN_BLOCK);
    dialog.SetDlgItemText(S::IDC_FIND, "x");
    Click(dialog, platform::IDCANCEL);
  });
  ASSERT_FALSE(SelectSearchString(nullptr, text, flags));
  EXPECT_STREQ(text, "函稿");
  EXPECT_EQ(flags, 0x4Fu);
}

TEST_F(ValueDialogTest, SearchTextIsCutToItsBufferOnACharacterBoundary) {
  std::string typed = "a";
  for (int i = 0; i < 40; ++i) typed += "字";  // 81 bytes
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(S::IDC_FIND, typed.c_str());
    Click(dialog, platform::IDOK);
  });
  char text[kSearchTextSize + 1];
  std::memset(text, 'Z', sizeof text);
  text[0] = '\0';
  SearchFlags flags = 0;
  ASSERT_TRUE(SelectSearchString(nullptr, text, flags));
  EXPECT_EQ(std::strlen(text), 79u);  // "a" and 39 characters
  EXPECT_EQ(text[kSearchTextSize], 'Z');
}

TEST_F(ValueDialogTest, ReplaceAllSetsItsBitAndOkClearsIt) {
  using R = ReplaceStringSelector;
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all);
    Drive([all](TDialog& dialog) {
      EXPECT_EQ(dialog.GetResourceId(), 104);
      EXPECT_EQ(dialog.GetDlgItemText(R::IDC_FIND), "甲");
      EXPECT_EQ(dialog.GetDlgItemText(R::IDC_REPLACEMENT), "乙");
      EXPECT_EQ(dialog.IsDlgButtonChecked(R::IDC_NO_ASK), BF_CHECKED);
      dialog.SetDlgItemText(R::IDC_REPLACEMENT, "丙");
      Click(dialog, R::IDC_NO_ASK);
      Click(dialog, all ? int{R::IDC_REPLACE_ALL} : int{platform::IDOK});
      EXPECT_FALSE(dialog.IsModal());
    });
    char find[kSearchTextSize] = "甲";
    char replacement[kSearchTextSize] = "乙";
    SearchFlags flags = 0x20 | 0x10 | 0x01;
    ASSERT_TRUE(SelectReplaceString(nullptr, find, replacement, flags));
    EXPECT_STREQ(find, "甲");
    EXPECT_STREQ(replacement, "丙");
    EXPECT_EQ(flags, all ? 0x21u : 0x01u);
  }

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(R::IDC_REPLACEMENT, "丁");
    Click(dialog, platform::IDCANCEL);
  });
  char find[kSearchTextSize] = "";
  char replacement[kSearchTextSize] = "乙";
  SearchFlags flags = 0x20;
  EXPECT_FALSE(SelectReplaceString(nullptr, find, replacement, flags));
  EXPECT_STREQ(replacement, "乙");
  EXPECT_EQ(flags, 0x20u);
}

}  // namespace
}  // namespace valuedialogtest
