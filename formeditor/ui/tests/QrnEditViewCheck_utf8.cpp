// The data check through its command: the message of the first problem among the named cells,
// or that there is none, in the warning box.
#include <gtest/gtest.h>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "editor/ui/tests/PageMouse.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/MessageBox.h"
#include "platform/ui/WindowMessages.h"

namespace formeditor_test {
namespace {

class QrnEditViewCheckTest : public FormViewTest, public editor_test::PageMouse {
 protected:
  PrintWindow& MouseTarget() override { return *form; }
  /// The cell of the one-row grid's column named, with a text.
  void NameCell(Table* table, int column, const char* utf8Name) {
    auto* cell = static_cast<TableFrame*>(table->GetCells().At(column));
    ASSERT_TRUE(cell->SetName(B5(utf8Name).c_str()));
    ASSERT_TRUE(form->StartCellText(cell, false));
    form->CmEndTextEditing();
  }
};

TEST_F(QrnEditViewCheckTest, TheCommandShowsTheFirstProblemOrNone) {
  OpenForm(UntitledRequest());
  Table* table = PutGridInto(form->GetForm().GetTables(), 100, 100, 3, 1);
  NameCell(table, 0, "金額");
  ExpectMessageBox(B5("資料檢驗完畢，未發現任何問題"), platform::IDOK);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kCheckData);
  NameCell(table, 1, "123");
  NameCell(table, 2, "本文");
  ExpectMessageBox(B5("欄名是空的"), platform::IDOK);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kCheckData);
  EXPECT_FALSE(form->IsModified()) << "the check changes nothing";
}

}  // namespace
}  // namespace formeditor_test
