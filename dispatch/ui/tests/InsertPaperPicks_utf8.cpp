// The inserted-page paper dialog over a form whose file name Big5 cannot write: chosen from
// the paper box with the keyboard, it is refused by name when added, and no entry is made; a
// form whose Chinese name has blanks is added as before.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "dispatch/ui/QELInsertPaperSelector.h"
#include "platform/Big5.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/ListPicks.h"

namespace {

using Dialog = QELInsertPaperSelector;

class InsertPaperPicks : public dialogtest::PickRefusalTest {
 protected:
  void SetUp() override {
    PickRefusalTest::SetUp();
    RegisterDialogs({Dialog::IDD_INSERT_PAPER});
  }

  platform::test::TempDir dir;
};

TEST_F(InsertPaperPicks, AFormBig5CannotNameIsRefusedWhenAddedAndNoEntryIsMade) {
  for (const char* name : {"café é.qrn", "公文 用紙.qrn"})
    std::ofstream(dir / name) << "not a titled file";
  const std::string listed = "caf? ?.qrn";
  const std::string paper = platform::Utf8ToBig5("公文 用紙.qrn");
  StringList entries;
  RunPickCases({{"inserted pages",
                 [&] { return RunQELInsertPaperSelector(nullptr, dir.path().c_str(), entries); },
                 [&](platform::TDialog& dialog) {
                   dialog.SetDlgItemText(Dialog::IDC_PAGE, "3");
                   dialogtest::ArrowTo(dialog, Dialog::IDC_PAPER, listed);
                   dialogtest::Click(dialog, Dialog::IDC_ADD);
                   auto* list =
                       dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Dialog::IDC_ENTRIES));
                   EXPECT_EQ(list->GetCount(), 0);
                 },
                 1,
                 [&](platform::TDialog& dialog) {
                   dialogtest::ArrowTo(dialog, Dialog::IDC_PAPER, paper);
                   dialogtest::Click(dialog, Dialog::IDC_ADD);
                   dialogtest::Click(dialog, platform::IDOK);
                 },
                 [&] {
                   std::vector<std::string> texts;
                   for (std::int32_t i = 0; i < entries.GetCount(); ++i)
                     texts.emplace_back(entries.GetAt(i));
                   return texts;
                 },
                 {InsertPaperEntry(3, paper)}}},
               listed);
}

}  // namespace
