// A clerk's picks in a dialog's list and drop-down boxes, found by the item's (Big5) text and
// made with the mouse and the keyboard as the desktop delivers them, and the fixture of the
// dialogs that refuse a listed file whose name has no Big5 form. Qt's headers come with it:
// only sources named *_utf8.cpp include it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace dialogtest {

/// A click (`twice`: a double click) on the line of list box `id` that shows `big5`.
inline void ClickLine(platform::TDialog& dialog, int id, const std::string& big5,
                      bool twice = false) {
  auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  ASSERT_NE(list, nullptr) << id;
  const int index = list->FindExactString(big5.c_str());
  ASSERT_GE(index, 0) << platform::Big5ToUtf8(big5);
  platform::test::ClickListItem(*list, index, twice);
}

/// The arrow keys in drop-down box `id` until it shows the item `big5`, each item on the way
/// chosen in turn.
inline void ArrowTo(platform::TDialog& dialog, int id, const std::string& big5) {
  auto* box = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
  ASSERT_NE(box, nullptr) << id;
  const int wanted = box->FindExactString(big5.c_str());
  ASSERT_GE(wanted, 0) << platform::Big5ToUtf8(big5);
  for (int i = 0; i < box->GetCount() && box->GetSelIndex() != wanted; ++i) {
    platform::test::PressKey(
        *box, box->GetSelIndex() < wanted ? platform::test::key::kDown : platform::test::key::kUp);
  }
  ASSERT_EQ(box->GetSelIndex(), wanted) << platform::Big5ToUtf8(big5);
}

/// Dialog tests whose message boxes are answered OK and kept, in Big5.
class PickRefusalTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  /// The refusal of a listed name without a Big5 form, `listed` as the list shows it.
  static std::string Refusal(const std::string& listed) {
    return platform::Utf8ToBig5("檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n") +
           listed;
  }

  /// One dialog of a table: how it runs (true when accepted), the picks and takings it
  /// refuses, one box each, after which it is still open, then the pick that ends it, and
  /// what it gave.
  struct PickCase {
    const char* what;
    std::function<bool()> run;
    std::function<void(platform::TDialog&)> refused;
    int refusals;
    std::function<void(platform::TDialog&)> picked;
    std::function<std::vector<std::string>()> taken;
    std::vector<std::string> expected;
  };

  /// Runs the cases, each refusing the entry `listed`.
  void RunPickCases(const std::vector<PickCase>& cases, const std::string& listed) {
    for (const PickCase& c : cases) {
      SCOPED_TRACE(c.what);
      boxes.clear();
      Drive([&c](platform::TDialog& dialog) {
        c.refused(dialog);
        EXPECT_TRUE(dialog.IsModal());
        c.picked(dialog);
      });
      EXPECT_TRUE(c.run());
      EXPECT_EQ(boxes, std::vector<std::string>(c.refusals, Refusal(listed)));
      EXPECT_EQ(c.taken(), c.expected);
    }
  }

  std::vector<std::string> boxes;
};

}  // namespace dialogtest
