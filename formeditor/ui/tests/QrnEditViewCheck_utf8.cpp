// The data check through its command: the message of the first problem among the named cells,
// or that there is none, in the warning box.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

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
  /// The one-row grid's cells, named. Every cell has its name before any text editing ends:
  /// ending it removes the cells that have neither name nor text.
  void NameCells(Table* table, std::initializer_list<const char*> utf8Names) {
    std::vector<TableFrame*> cells;
    for (std::size_t i = 0; i < utf8Names.size(); ++i)
      cells.push_back(static_cast<TableFrame*>(table->GetCells().At(static_cast<int>(i))));
    std::size_t i = 0;
    for (const char* name : utf8Names) ASSERT_TRUE(cells[i++]->SetName(B5(name).c_str()));
    for (TableFrame* cell : cells) {
      ASSERT_TRUE(form->StartCellText(cell, false));
      form->CmEndTextEditing();
    }
  }
};

TEST_F(QrnEditViewCheckTest, TheCommandShowsTheFirstProblemOrNone) {
  OpenForm(UntitledRequest());
  Table* table = PutGridInto(form->GetForm().GetTables(), 100, 100, 3, 1);
  NameCells(table, {"金額", "合計", "本文"});
  ExpectMessageBox(B5("資料檢驗完畢，未發現任何問題"), platform::IDOK);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kCheckData);
  auto* second = static_cast<TableFrame*>(table->GetCells().At(1));
  ASSERT_TRUE(second->SetName(B5("123").c_str()));
  ExpectMessageBox(B5("欄名是空的"), platform::IDOK);
  form->SendMessage(platform::WM_COMMAND, QrnEditView::kCheckData);
  EXPECT_FALSE(form->IsModified()) << "the check changes nothing";
}

}  // namespace
}  // namespace formeditor_test
