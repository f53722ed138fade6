// The file managers' list side: the selected items of a multiple-selection list box, in
// list order, copied and deleted through the file operations on list selections.
#include "base/StringList.h"
#include "base/ui/ListBox.h"
#include "base/ui/ListSelectionFileOps.h"
#include "base/ui/tests/SelectorFixture.h"

namespace selectortest {
namespace {

using platform::TDialog;

constexpr int kListDialog = 950, kList = 101;

class SelectionWindowOpsTest : public SelectorTest {
 protected:
  void SetUp() override {
    SelectorTest::SetUp();
    std::string error;
    ASSERT_TRUE(platform::DialogResourceTable::Register(
        "dialog 950 \"Files\"\nrow\nlist 101 width 100 lines 5 multiselect\n"
        "buttons\nbutton 2 \"Cancel\"\n",
        error))
        << error;
    MakeDir("from");
    MakeDir("to");
  }

  /// Runs `act` on a list of the items with those at `selected` chosen.
  void WithSelection(const std::vector<std::string>& items, const std::vector<int>& selected,
                     const std::function<void(ListBox*)>& act) {
    TDialog dialog(nullptr, kListDialog);
    auto* list = new ListBox(&dialog, kList);
    Drive([&](TDialog&) {
      for (const std::string& item : items) list->AddString(item.c_str());
      for (const int index : selected) list->SetSel(index, true);
      act(list);
    });
    dialog.Execute();
  }
};

TEST_F(SelectionWindowOpsTest, CollectsTheSelectedItemsInListOrder) {
  WithSelection({"a", "b", "c", "d"}, {3, 1}, [](ListBox* list) {
    StringList selected;
    ASSERT_TRUE(selected.Add("old"));
    CollectSelectedItems(list, selected);
    ASSERT_EQ(selected.GetCount(), 2);
    EXPECT_STREQ(selected.GetAt(0), "b");
    EXPECT_STREQ(selected.GetAt(1), "d");
  });
  StringList none;
  CollectSelectedItems(nullptr, none);
  EXPECT_EQ(none.GetCount(), 0);
  CopySelectedFilesByName(static_cast<platform::TListBox*>(nullptr), "a", "", "b");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SelectionWindowOpsTest, CopiesTheSelectedFilesByName) {
  for (const char* name : {"from/a.txt", "from/b.txt", "from/c.txt"}) Write(name);
  WithSelection({"a.txt", "b.txt", "c.txt"}, {0, 2}, [&](ListBox* list) {
    CopySelectedFilesByName(list, (dir / "from").c_str(), "", (dir / "to").c_str());
  });
  EXPECT_TRUE(FileExists((dir / "to/a.txt").c_str()));
  EXPECT_FALSE(FileExists((dir / "to/b.txt").c_str()));
  EXPECT_TRUE(FileExists((dir / "to/c.txt").c_str()));
  EXPECT_EQ(boxes, (std::vector<std::string>{"選定的檔案已拷貝完畢"}));
}

TEST_F(SelectionWindowOpsTest, DeletesTheSelectedFilesAsGenerationsLastSelectedNewest) {
  Write("from/one.qel", "1");
  Write("from/two.qel", "2");
  WithSelection({"one.qel", "two.qel"}, {0, 1}, [&](ListBox* list) {
    DeleteSelectedFilesByName(list, (dir / "from").c_str(), "*.qel", 10);
  });
  EXPECT_FALSE(FileExists((dir / "from/one.qel").c_str()));
  EXPECT_TRUE(FileExists((dir / "from/one.q@1").c_str()));
  EXPECT_TRUE(FileExists((dir / "from/two.q@0").c_str()));
  ASSERT_EQ(boxes.size(), 1u);  // the question only
}

}  // namespace
}  // namespace selectortest
