// The form view's clipboard against another X program's under a virtual X server: a cell's
// block copied reads back through xclip as iconv turns its Big5 bytes into UTF-8, and text
// xclip puts on the clipboard pastes into a cell as the same Big5 characters. Run under
// xvfb-run; without a display on X, xclip or iconv the test skips itself and says why.
#include <gtest/gtest.h>

#include <string>

#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/ui/tests/xvfb/ClipboardXvfbTest.h"
#include "formeditor/ui/tests/FormViewFixture.h"

namespace formeditor_test {
namespace {

class FormClipboardXvfbTest : public editor_test::ClipboardXvfbTestOf<FormViewTest> {
 protected:
  /// The sample form open, its first named cell holding `big5Text` with the caret at `caret`.
  TableFrame* EditCell(const std::string& big5Text, std::int32_t caret) {
    OpenForm(FormRequest());
    TableFrame* cell = nullptr;
    (void)form->GetForm().GetTables().FirstNamedCell(cell);
    EXPECT_NE(cell, nullptr);
    if (cell == nullptr) return nullptr;
    FillCell(cell, big5Text);
    form->SetCaretIndex(caret);
    return cell;
  }
};

TEST_F(FormClipboardXvfbTest, ACellsBlockReadsBackThroughXclipAsIconvGivesIt) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_NE(EditCell(B5("甲乙丙丁"), 0), nullptr);
  form->MarkRange(1, 2);
  ASSERT_TRUE(form->RouteCommand(1741));  // Ctrl+C
  ExpectXclipReads(B5("乙丙"));
}

TEST_F(FormClipboardXvfbTest, TextPutThereByXclipPastesIntoACellAsTheSameBig5) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  TableFrame* cell = EditCell(B5("甲乙"), 1);
  ASSERT_NE(cell, nullptr);
  const std::string big5 = B5("天地玄黃");
  XclipCopies(big5);
  ASSERT_TRUE(form->RouteCommand(1742));  // Ctrl+V
  EXPECT_EQ(CellText(cell), B5("甲") + big5 + B5("乙"));
  EXPECT_EQ(form->GetCaretIndex(), 5);
}

}  // namespace
}  // namespace formeditor_test
