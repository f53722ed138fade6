// The check list: items with check marks, the caret, and what the user's clicks report.
#include <QListWidget>

#include "platform/ui/TCheckList.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {
namespace {

constexpr int kList = 504;

class CheckListTest : public UiTest {};

QListWidget* ListWidget(const TCheckList& list) {
  return qobject_cast<QListWidget*>(ClientWidget(list));
}

TEST_F(CheckListTest, ChecksCaretAndTheUsersClicks) {
  RecordingWindow parent({});
  int notes = 0;
  parent.Responses.AddNotify(kList, LBN_SELCHANGE, [&notes](const TMessage&) { ++notes; });
  parent.Attr.W = 260;
  parent.Attr.H = 160;
  auto* list = new TCheckList(&parent, kList, 24, 28, 200, 118);
  ASSERT_TRUE(parent.Create());
  for (const char* item : {"One", "Two", "Three"}) list->AddItem(item, item[0] == 'T');
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_FALSE(list->IsChecked(0));
  EXPECT_TRUE(list->IsChecked(2));
  EXPECT_TRUE(list->CheckItem(0, true));
  EXPECT_TRUE(list->CheckItem(2, false));
  EXPECT_TRUE(list->SetItemText(1, "Deux"));
  EXPECT_EQ(list->GetString(1), "Deux");
  EXPECT_TRUE(list->IsChecked(1));  // a new text keeps the check
  EXPECT_FALSE(list->CheckItem(3, true));
  EXPECT_FALSE(list->IsChecked(-1));
  EXPECT_EQ(list->SetCaretIndex(1), 0);
  EXPECT_EQ(list->GetCaretIndex(), 1);
  EXPECT_EQ(notes, 0);  // the program's own changes

  // The user picks item 2, then ticks item 0's box.
  QListWidget* widget = ListWidget(*list);
  widget->setCurrentRow(2);
  EXPECT_EQ(list->GetCaretIndex(), 2);
  EXPECT_EQ(notes, 1);
  widget->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(list->IsChecked(0));
  EXPECT_EQ(widget->item(0)->flags() & Qt::ItemIsUserCheckable, Qt::ItemIsUserCheckable);
  parent.Destroy();
}

}  // namespace
}  // namespace platform::test
