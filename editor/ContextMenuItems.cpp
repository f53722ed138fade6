/*
 * Builds the right-button menus as ordered lists of command ids and texts. Items and FormItems
 * each hand Build a set of three functions, and Build picks one of them by the situation, except
 * for a marked block, where both views get the same list. The functions append to one vector, so
 * the order of the calls is the order on the menu. Nothing is kept between calls, and whether a
 * command is enabled plays no part here.
 */
#include "editor/ContextMenuItems.h"

#include "editor/CommandIds.h"

namespace context_menu {
namespace {

constexpr Item kLine{0, ""};

// Copies the entries to the end in the order given. Only the text pointers are copied, which is
// enough because they point to string literals that outlive the returned list.
void Add(std::vector<Item>& items, std::initializer_list<Item> more) {
  items.insert(items.end(), more);
}

void BlockItems(std::vector<Item>& items, bool canPaste) {
  Add(items, {{cmd::kFontAll, "字形全部屬性"},
              {cmd::kFontFaces, "字體"},
              {cmd::kFontSize, "字形大小"},
              {cmd::kFontColour, "字色"},
              {cmd::kBlockAttributes, "字塊屬性"},
              kLine,
              {cmd::kLayoutAll, "設定全部基本排法"},
              {cmd::kIndents, "段行首尾縮"},
              kLine,
              {cmd::kAddToDictionary, "置入詞庫"},
              {cmd::kDeleteBlock, "刪除區塊"},
              {cmd::kCut, "剪下"},
              {cmd::kCopy, "複製"}});
  if (canPaste) Add(items, {{cmd::kPaste, "貼上"}});
}

void EditingItems(std::vector<Item>& items, bool canPaste) {
  Add(items, {{cmd::kTextEditing, "文字編輯"},
              {cmd::kChangeField, "換欄"},
              kLine,
              {cmd::kFontAll, "字形全部屬性"},
              {cmd::kLayoutAll, "設定全部基本排法"},
              {cmd::kSpacing, "字行段落間隔"},
              {cmd::kIndents, "段行首尾縮"},
              kLine,
              {cmd::kSearch, "搜尋"},
              {cmd::kReplace, "搜尋並取代"}});
  // Paste is added between the two fixed parts, so that the separator and the end-of-editing entry
  // stay last with or without it.
  if (canPaste) Add(items, {{cmd::kPaste, "貼上"}});
  Add(items, {kLine, {cmd::kEndTextEditing, "結束文字編輯"}});
}

// The object's own operations, after the text entries each menu puts first.
void ObjectOperations(std::vector<Item>& items, ObjectKind object) {
  // The kinds build on each other: every object can be moved and deleted, tables and figures add
  // the line commands, and then each kind adds its own group. A table gets 2 + 3 + 11 = 16 entries
  // counting separators, a figure 10, an OLE object 4 and any other object just the first 2.
  Add(items, {{cmd::kMoveObject, "移動圖表"}, {cmd::kDeleteObject, "刪除圖表"}});
  if (object == ObjectKind::Table || object == ObjectKind::Figure)
    Add(items, {{cmd::kMoveLine, "移動線段"},
                {cmd::kDeleteLine, "刪除線段"},
                {cmd::kLineAttributes, "改變全部線屬性"}});
  if (object == ObjectKind::Table)
    Add(items, {kLine,
                {cmd::kDivideTable, "表格等分"},
                {cmd::kTableHVLine, "單一橫直線"},
                {cmd::kCrossingLine, "交點連線"},
                kLine,
                {cmd::kAlignRulings, "橫直線對齊"},
                {cmd::kSpaceRulingsUpDown, "上下線間隔"},
                {cmd::kSpaceRulingsLeftRight, "左右線間隔"},
                {cmd::kResizeInnerFrame, "內框拉大縮小"},
                {cmd::kStretchRuling, "線段伸縮"},
                {cmd::kCutRuling, "截除部份線段"}});
  if (object == ObjectKind::Figure)
    Add(items, {kLine,
                {cmd::kSnapLine, "直線折線"},
                {cmd::kLineToZavonCurve, "線←→ZAVON曲線"},
                {cmd::kLineToThreePointArc, "線←→三點圓弧"},
                {cmd::kChangeFigureShape, "改變形狀大小"}});
  // Each kind's group brings its own leading separator, so a kind without a group leaves no
  // separator at the end of the menu.
  if (object == ObjectKind::OleObject) Add(items, {kLine, {cmd::kEditObject, "圖像編輯"}});
}

void ObjectItems(std::vector<Item>& items, ObjectKind object) {
  Add(items, {{cmd::kTextEditing, "編輯文字"}, kLine});
  ObjectOperations(items, object);
}

void NothingItems(std::vector<Item>& items) {
  Add(items, {{cmd::kTextEditing, "編輯文字"},
              {cmd::kGoToPage, "跳指定頁"},
              kLine,
              {cmd::kFileSaveAs, "另存新檔"},
              {cmd::kReadExchangeFile, "讀取交換檔"},
              kLine,
              {cmd::kChangePapers, "更換基本公文用紙"},
              {cmd::kInsertPages, "插頁"},
              kLine,
              {cmd::kPrinterSetup, "印表機設定"},
              {cmd::kPrint, "印出"}});
}

void FormEditingItems(std::vector<Item>& items, bool canPaste) {
  Add(items, {{cmd::kTextEditing, "編輯文字"},
              {cmd::kShowNames, "編輯各欄欄名"},
              kLine,
              {cmd::kFontAll, "字形全部屬性"},
              {cmd::kLayoutAll, "設定全部基本排法"},
              {cmd::kSpacing, "字行段落間隔"},
              {cmd::kIndents, "段行首尾縮"},
              {cmd::kCellTextMargins, "表格框內排字範圍"},
              kLine,
              {cmd::kSearch, "搜尋"},
              {cmd::kReplace, "搜尋並取代"}});
  if (canPaste) Add(items, {{cmd::kPaste, "貼上"}});
  Add(items, {kLine, {cmd::kEndTextEditing, "結束文字編輯"}});
}

void FormObjectItems(std::vector<Item>& items, ObjectKind object) {
  // In the form view only a table offers the text and field-name entries. Their separator belongs
  // to the same condition, so the menu of another object starts directly with the move command.
  if (object == ObjectKind::Table)
    Add(items, {{cmd::kTextEditing, "編輯文字"}, {cmd::kShowNames, "編輯各欄欄名"}, kLine});
  ObjectOperations(items, object);
}

void FormNothingItems(std::vector<Item>& items) { Add(items, {{cmd::kFileClose, "關閉編輯視窗"}}); }

/// What a view's menu puts in each situation besides the block menu both share.
struct MenuParts {
  // The three signatures differ, so each function receives only what its situation uses, and
  // entries given in the wrong order do not compile.
  void (*editing)(std::vector<Item>&, bool canPaste);
  void (*overObject)(std::vector<Item>&, ObjectKind object);
  void (*nothing)(std::vector<Item>&);
};

// The object kind matters only over an object, and canPaste only while editing or with a marked
// block; in the other situations they are ignored. The switch has no default, so a value outside
// the enumeration yields an empty list.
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
  // The braces fill MenuParts by position: editing, over an object, nothing.
  return Build(situation, object, canPaste, {EditingItems, ObjectItems, NothingItems});
}

std::vector<Item> FormItems(Situation situation, ObjectKind object, bool canPaste) {
  return Build(situation, object, canPaste, {FormEditingItems, FormObjectItems, FormNothingItems});
}

}  // namespace context_menu
