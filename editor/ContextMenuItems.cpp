#include "editor/ContextMenuItems.h"

namespace context_menu {
namespace {

constexpr Item kLine{0, ""};

void Add(std::vector<Item>& items, std::initializer_list<Item> more) {
  items.insert(items.end(), more);
}

void BlockItems(std::vector<Item>& items, bool canPaste) {
  Add(items, {{1541, "字形全部屬性"},
              {1542, "字體"},
              {1543, "字形大小"},
              {1548, "字色"},
              {1550, "字塊屬性"},
              kLine,
              {1601, "設定全部基本排法"},
              {1681, "段行首尾縮"},
              kLine,
              {1720, "置入詞庫"},
              {1711, "刪除區塊"},
              {1740, "剪下"},
              {1741, "複製"}});
  if (canPaste) Add(items, {{1742, "貼上"}});
}

void EditingItems(std::vector<Item>& items, bool canPaste) {
  Add(items, {{1501, "文字編輯"},
              {1530, "換欄"},
              kLine,
              {1541, "字形全部屬性"},
              {1601, "設定全部基本排法"},
              {1680, "字行段落間隔"},
              {1681, "段行首尾縮"},
              kLine,
              {1730, "搜尋"},
              {1731, "搜尋並取代"}});
  if (canPaste) Add(items, {{1742, "貼上"}});
  Add(items, {kLine, {1599, "結束文字編輯"}});
}

// The object's own operations, after the text entries each menu puts first.
void ObjectOperations(std::vector<Item>& items, ObjectKind object) {
  Add(items, {{1820, "移動圖表"}, {1822, "刪除圖表"}});
  if (object == ObjectKind::Table || object == ObjectKind::Figure)
    Add(items, {{1801, "移動線段"}, {1802, "刪除線段"}, {1811, "改變全部線屬性"}});
  if (object == ObjectKind::Table)
    Add(items, {kLine,
                {1210, "表格等分"},
                {1211, "單一橫直線"},
                {1216, "交點連線"},
                kLine,
                {1220, "橫直線對齊"},
                {1221, "上下線間隔"},
                {1222, "左右線間隔"},
                {1223, "內框拉大縮小"},
                {1224, "線段伸縮"},
                {1225, "截除部份線段"}});
  if (object == ObjectKind::Figure)
    Add(items, {kLine,
                {1350, "直線折線"},
                {1351, "線←→ZAVON曲線"},
                {1352, "線←→三點圓弧"},
                {1360, "改變形狀大小"}});
  if (object == ObjectKind::OleObject) Add(items, {kLine, {1440, "圖像編輯"}});
}

void ObjectItems(std::vector<Item>& items, ObjectKind object) {
  Add(items, {{1501, "編輯文字"}, kLine});
  ObjectOperations(items, object);
}

void NothingItems(std::vector<Item>& items) {
  Add(items, {{1501, "編輯文字"},
              {1582, "跳指定頁"},
              kLine,
              {1113, "另存新檔"},
              {1114, "讀取交換檔"},
              kLine,
              {1126, "更換基本公文用紙"},
              {1127, "插頁"},
              kLine,
              {1130, "印表機設定"},
              {1131, "印出"}});
}

void FormEditingItems(std::vector<Item>& items, bool canPaste) {
  Add(items, {{1501, "編輯文字"},
              {1515, "編輯各欄欄名"},
              kLine,
              {1541, "字形全部屬性"},
              {1601, "設定全部基本排法"},
              {1680, "字行段落間隔"},
              {1681, "段行首尾縮"},
              {1682, "表格框內排字範圍"},
              kLine,
              {1730, "搜尋"},
              {1731, "搜尋並取代"}});
  if (canPaste) Add(items, {{1742, "貼上"}});
  Add(items, {kLine, {1599, "結束文字編輯"}});
}

void FormObjectItems(std::vector<Item>& items, ObjectKind object) {
  if (object == ObjectKind::Table) Add(items, {{1501, "編輯文字"}, {1515, "編輯各欄欄名"}, kLine});
  ObjectOperations(items, object);
}

void FormNothingItems(std::vector<Item>& items) { Add(items, {{1111, "關閉編輯視窗"}}); }

/// What a view's menu puts in each situation besides the block menu both share.
struct MenuParts {
  void (*editing)(std::vector<Item>&, bool canPaste);
  void (*overObject)(std::vector<Item>&, ObjectKind object);
  void (*nothing)(std::vector<Item>&);
};

std::vector<Item> Build(Situation situation, ObjectKind object, bool canPaste,
                        const MenuParts& parts) {
  std::vector<Item> items;
  switch (situation) {
    case Situation::MarkedBlock:
      BlockItems(items, canPaste);
      break;
    case Situation::Editing:
      parts.editing(items, canPaste);
      break;
    case Situation::OverObject:
      parts.overObject(items, object);
      break;
    case Situation::Nothing:
      parts.nothing(items);
      break;
  }
  return items;
}

}  // namespace

std::vector<Item> Items(Situation situation, ObjectKind object, bool canPaste) {
  return Build(situation, object, canPaste, {EditingItems, ObjectItems, NothingItems});
}

std::vector<Item> FormItems(Situation situation, ObjectKind object, bool canPaste) {
  return Build(situation, object, canPaste, {FormEditingItems, FormObjectItems, FormNothingItems});
}

}  // namespace context_menu
