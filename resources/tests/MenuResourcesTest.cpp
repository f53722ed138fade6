// The menus and icons the programs carry: all of them read, the document program's frame
// menus hold the popups the application looks for, and the keys show after their items.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/IconResourceTable.h"
#include "platform/ui/MenuResourceTable.h"
#include "platform/ui/TMenu.h"
#include "resources/IconResources.h"
#include "resources/MenuResources.h"
#include "resources/ViewerResources.h"

namespace {

using platform::MenuResourceTable;
using platform::TMenu;

// The popup of the menu bar (or of a popup) with the text; null when none.
const TMenu* FindPopup(const TMenu& menu, const char* text) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    if (menu.GetSubMenu(i) != nullptr && menu.GetMenuString(i) == text) return menu.GetSubMenu(i);
  }
  return nullptr;
}

std::string ItemText(const TMenu& menu, unsigned id) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    if (const TMenu* popup = menu.GetSubMenu(i)) {
      if (std::string text = ItemText(*popup, id); !text.empty()) return text;
    } else if (menu.GetMenuItemID(i) == static_cast<int>(id)) {
      return menu.GetMenuString(i);
    }
  }
  return {};
}

TEST(MenuResourcesTest, TheFrameMenusReadAndHoldWhatTheApplicationLooksFor) {
  ASSERT_TRUE(RegisterMenuResources());
  for (const int id : {20100, 20110, 20120}) {
    SCOPED_TRACE(id);
    const platform::MenuResource* resource = MenuResourceTable::Find(id);
    ASSERT_NE(resource, nullptr);
    const std::unique_ptr<TMenu> bar = resource->MakeMenu();
    const TMenu* file = FindPopup(*bar, "檔案");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(FindPopup(*file, "檔案管理"), nullptr);
    EXPECT_EQ(ItemText(*bar, 1110), "開啟舊檔");
    EXPECT_EQ(ItemText(*bar, 1170), "結束系統\tAlt+F4");
    EXPECT_EQ(ItemText(*bar, 2220), "關於本系統");
    EXPECT_EQ(ItemText(*bar, 24361), "重疊排列\tShift+F5");
    // The recent files and the interpellation manager are the application's to add.
    for (const unsigned added : {1141u, 1180u, 1184u}) EXPECT_EQ(ItemText(*bar, added), "");
  }
  const std::unique_ptr<TMenu> editor = MenuResourceTable::Find(20110)->MakeMenu();
  EXPECT_EQ(ItemText(*editor, 1112), "存檔\tCtrl+S");
  EXPECT_EQ(ItemText(*editor, 1203), "直角←→圓角");
  EXPECT_EQ(ItemText(*editor, 2086), "拉框放大顯示\tAlt+V");
  EXPECT_EQ(ItemText(*editor, 1743), "");  // a command without an item
  // The editors' keys leave the views' own punctuation keys alone.
  for (const int id : {20110, 20120}) {
    for (const platform::Accelerator& key : MenuResourceTable::Find(id)->keys) {
      EXPECT_FALSE(key.modifiers == platform::kAccelControl &&
                   (key.virtualKey == 'O' || key.virtualKey == 'Q' || key.virtualKey == '0'))
          << id << ": " << key.virtualKey;
    }
  }
}

TEST(MenuResourcesTest, TheFormMenuGivesTheFormItsOwnKeys) {
  ASSERT_TRUE(RegisterMenuResources());
  const std::unique_ptr<TMenu> form = MenuResourceTable::Find(20120)->MakeMenu();
  const TMenu* edit = FindPopup(*form, "編輯");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(FindPopup(*edit, "編輯表格套字欄位資訊"), nullptr);
  ASSERT_NE(FindPopup(*form, "重複"), nullptr);
  const struct {
    unsigned id;
    const char* text;
  } items[] = {
      // Keys the document menu gives to other commands.
      {1101, "開新檔案"},
      {1223, "內框拉大縮小\tCtrl+N"},
      {1221, "上下線間隔\tCtrl+H"},
      {1543, "字形大小\tCtrl+P"},
      {1131, "印出"},
      {1902, "取消回復"},
      {1350, "直線折線\tCtrl+Y"},
      {1731, "搜尋並取代\tShift+F2"},
      // Punctuation keys, function keys and the form's own items.
      {1210, "表格等分\tCtrl+="},
      {1218, "框內右斜線＼\tCtrl+\\"},
      {1220, "橫直線對齊\tCtrl+-"},
      {1217, "框內左斜線／\tCtrl+/"},
      {1120, "表格組合\tShift+Ins"},
      {1854, "區域放大縮小\tShift+F10"},
      {1515, "編輯各欄欄名\tF8"},
      {2013, "表格檔資訊設定"},
      {2222, "關於本表格"},
      {1599, "結束文字編輯"},  // Esc is the view's own key
      // Commands without an item.
      {1514, ""},
      {1516, ""},
      {1574, ""},
      {1666, ""},
      {1743, ""},
  };
  for (const auto& item : items) EXPECT_EQ(ItemText(*form, item.id), item.text) << item.id;
}

TEST(MenuResourcesTest, TheIconsReadUnderTheNumbersOfTheirFiles) {
  ASSERT_TRUE(RegisterIconResources());
  for (const int id : {20501, 20502, 20503}) EXPECT_TRUE(platform::IconResourceTable::Contains(id));
}

TEST(MenuResourcesTest, EachProgramRegistersItsOwnFrameMenus) {
  // The document program's menu 20100 opens new files; the preview's of the same id does not,
  // and its document menu 20101 only views.
  ASSERT_TRUE(RegisterMenuResources());
  const std::unique_ptr<TMenu> document = MenuResourceTable::Find(20100)->MakeMenu();
  EXPECT_EQ(ItemText(*document, 1101), "開新檔案\tCtrl+N");
  ASSERT_TRUE(RegisterViewerMenuResources());
  const std::unique_ptr<TMenu> viewer = MenuResourceTable::Find(20100)->MakeMenu();
  EXPECT_EQ(ItemText(*viewer, 1101), "");
  EXPECT_EQ(ItemText(*viewer, 1110), "開啟舊檔");
  const platform::MenuResource* view = MenuResourceTable::Find(20101);
  ASSERT_NE(view, nullptr);
  const std::unique_ptr<TMenu> viewBar = view->MakeMenu();
  EXPECT_EQ(ItemText(*viewBar, 2086), "拉框放大顯示\tAlt+V");
  EXPECT_EQ(ItemText(*viewBar, 2040), "中國海註腳");
  for (unsigned editing : {1112u, 1740u, 1742u}) EXPECT_EQ(ItemText(*viewBar, editing), "");
  ASSERT_NE(MenuResourceTable::Find(20102), nullptr);
  // The document program registers its own again.
  ASSERT_TRUE(RegisterMenuResources());
  EXPECT_EQ(ItemText(*MenuResourceTable::Find(20100)->MakeMenu(), 1101), "開新檔案\tCtrl+N");
}

}  // namespace
