// The form view on a real X server with IBus and its Cangjie 5 table: a Cangjie code typed by
// xdotool into a cell lands there as the character's Big5 code, as iconv writes it. Without a
// display on X, IBus, its Cangjie table, xdotool or iconv the test skips itself and says why.
#include <gtest/gtest.h>

#include <string>

#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/ui/tests/AreaMouseEvent.h"
#include "editor/ui/tests/xvfb/IBusViewTest.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/ui/tests/DesktopToolSupport.h"
#include "text/FrameText.h"

namespace formeditor_test {
namespace {

using platform::test::PumpUntil;
using FormTypingXvfbTest = editor_test::IBusViewTestOf<FormViewTest>;

/// The cell's words as Big5 text.
std::string CellWords(TableFrame* cell) {
  FrameText* text = cell->GetText();
  std::string out;
  for (std::int32_t i = 0; text != nullptr && i < text->GetCount(); ++i) {
    const int code = text->GetWord(i)->GetCode();
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

TEST_F(FormTypingXvfbTest, ACangjieCodeTypedIntoACellLandsAsItsBig5Character) {
  const auto big5 = platform::test::RunDesktopTool("iconv", {"-f", "UTF-8", "-t", "CP950"}, "日");
  if (!big5.has_value() || big5->size() != 2) GTEST_SKIP() << "iconv cannot write CP950";
  OpenForm(FormRequest());
  TableFrame* cell = nullptr;
  (void)form->GetForm().GetTables().FirstNamedCell(cell);
  ASSERT_NE(cell, nullptr);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cell->GetInnerRect(x1, y1, x2, y2);
  const int x = form->ToDeviceX((x1 + x2) / 2), y = form->ToDeviceY((y1 + y2) / 2);
  editor_test::SendAreaMouse(*form, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
  editor_test::SendAreaMouse(*form, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  ASSERT_TRUE(platform::test::TakeKeyboardFocus(*form, kWaitMs))
      << "the view never had the input focus";
  const std::string before = CellWords(cell);
  // 日 is "a" in Cangjie; the blank commits it.
  Keys({"a", "space"});
  EXPECT_TRUE(PumpUntil([&] { return CellWords(cell).find(*big5) != std::string::npos; }, kWaitMs))
      << platform::Big5ToUtf8(CellWords(cell)) << " was " << platform::Big5ToUtf8(before);
  EXPECT_TRUE(form->IsModified());
}

}  // namespace
}  // namespace formeditor_test
