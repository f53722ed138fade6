// The custom phrase order: the texts take their new places, the counters stay with the
// positions; Cancel and an empty dictionary change nothing.
#include "input/ui/ArrangeDictionField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/ArrangeListDialog.h"
#include "base/ui/StringDragList.h"
#include "input/DictionField.h"
#include "input/DictionWord.h"
#include "input/tests/DictionListing.h"
#include "platform/MessageBox.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dictiontest::Listed;

using platform::TDialog;

// Both halves are cut to whole numbers, so edges 0 and 15 give 7, a point still inside the
// rectangle; a press there hits the line itself and not its border.
platform::Point Centre(const platform::Rect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Each test hands its dialog script to Drive first and calls ArrangeDictionField after it, because
// the script has to be waiting when the dialog opens. The outcome is then read from the field and
// from the recorded message boxes.
class ArrangeDictionFieldTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({ArrangeListDialog::IDD_ARRANGE_LIST});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    // The counter falls with each phrase, giving 30, 29 and 28. Since the values differ, a counter
    // that travelled with its text would show up in the listing.
    int count = 30;
    for (const char* text : {"請查照", "請鑒核", "請核示"}) {
      DictionWord* word = field.AppendWord(text);
      ASSERT_NE(word, nullptr);
      word->SetCount(count--);
    }
  }

  /// Drags the first line onto the last and ends the dialog with `button`.
  static void DragFirstToLast(int button) {
    Drive([button](TDialog& dialog) {
      EXPECT_EQ(dialog.GetWindowText(), "自行排序詞庫資料");
      auto* items = dynamic_cast<StringDragList*>(dialog.GetDlgItem(ArrangeListDialog::IDC_ITEMS));
      ASSERT_NE(items, nullptr);
      items->PressAt(Centre(items->GetItemRect(0)));
      items->ReleaseAt(Centre(items->GetItemRect(2)));
      dialogtest::Click(dialog, button);
    });
  }

  DictionField field{"期望語"};
  std::vector<std::string> boxes;
};

TEST_F(ArrangeDictionFieldTest, TextsMoveAndCountersStayWithTheirPositions) {
  DragFirstToLast(platform::IDOK);
  ASSERT_TRUE(ArrangeDictionField(nullptr, field));
  // 請查照 goes from place 0 to place 2 and the other two move up by one, while 30, 29 and 28 stay in
  // that order.
  EXPECT_EQ(Listed(field), (std::vector<std::string>{"請鑒核:30", "請核示:29", "請查照:28"}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ArrangeDictionFieldTest, CancelAndAnEmptyDictionaryChangeNothing) {
  DragFirstToLast(platform::IDCANCEL);
  EXPECT_FALSE(ArrangeDictionField(nullptr, field));
  EXPECT_EQ(Listed(field), (std::vector<std::string>{"請查照:30", "請鑒核:29", "請核示:28"}));

  int shown = 0;
  // This script only counts the dialogs that reach it, so a count of zero means the empty
  // dictionary is turned away before anything opens.
  Drive([&shown](TDialog&) { ++shown; });
  DictionField empty;
  EXPECT_FALSE(ArrangeDictionField(nullptr, empty));
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
