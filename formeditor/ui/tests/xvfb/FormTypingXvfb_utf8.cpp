// The form view on a real X server with IBus and its Cangjie 5 table: a Cangjie code typed by
// xdotool into a cell lands there as the character's Big5 code, as iconv writes it, and typed
// into an empty field name it becomes the name, shown after "＠". Without a display on X,
// IBus, its Cangjie table, xdotool or iconv the test skips itself and says why.
#include <gtest/gtest.h>

#include <string>

#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/ui/tests/xvfb/IBusViewTest.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/ui/tests/DesktopToolSupport.h"

namespace formeditor_test {
namespace {

using platform::test::PumpUntil;
using FormTypingXvfbTest = editor_test::IBusViewTestOf<FormViewTest>;

TEST_F(FormTypingXvfbTest, ACangjieCodeTypedIntoACellLandsAsItsBig5Character) {
  const auto big5 = platform::test::RunDesktopTool("iconv", {"-f", "UTF-8", "-t", "CP950"}, "日");
  if (!big5.has_value() || big5->size() != 2) GTEST_SKIP() << "iconv cannot write CP950";
  OpenForm(FormRequest());
  TableFrame* cell = ClickFirstNamedCell();
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  ASSERT_TRUE(platform::test::TakeKeyboardFocus(*form, kWaitMs))
      << "the view never had the input focus";
  const std::string before = CellText(cell);
  // 日 is "a" in Cangjie; the blank commits it.
  Keys({"a", "space"});
  EXPECT_TRUE(PumpUntil([&] { return CellText(cell).find(*big5) != std::string::npos; }, kWaitMs))
      << platform::Big5ToUtf8(CellText(cell)) << " was " << platform::Big5ToUtf8(before);
  EXPECT_TRUE(form->IsModified());
}

// While the cells show their field names, the character typed into a cell without a name is
// its name, and the cell shows it after "＠".
TEST_F(FormTypingXvfbTest, ACangjieCodeTypedIntoAnEmptyNameNamesTheCell) {
  const auto big5 = platform::test::RunDesktopTool("iconv", {"-f", "UTF-8", "-t", "CP950"}, "日");
  const auto at = platform::test::RunDesktopTool("iconv", {"-f", "UTF-8", "-t", "CP950"}, "＠");
  if (!big5.has_value() || big5->size() != 2 || !at.has_value() || at->size() != 2)
    GTEST_SKIP() << "iconv cannot write CP950";
  OpenForm(FormRequest());
  TableFrame* cell = nullptr;
  (void)form->GetForm().GetTables().FirstNamedCell(cell);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->SetName(""));
  ClickCell(cell);
  form->SetCellTextKind(TableFrame::kShowsName);
  ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  ASSERT_EQ(CellText(cell), "") << "an unnamed cell shows an empty name";
  ASSERT_TRUE(platform::test::TakeKeyboardFocus(*form, kWaitMs))
      << "the view never had the input focus";
  Keys({"a", "space"});
  EXPECT_TRUE(PumpUntil([&] { return CellText(cell) == *at + *big5; }, kWaitMs))
      << platform::Big5ToUtf8(CellText(cell));
  EXPECT_EQ(cell->GetName(), *big5);
}

}  // namespace
}  // namespace formeditor_test
