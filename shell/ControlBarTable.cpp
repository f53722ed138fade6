// The tool bars' fixed table.
#include "shell/ControlBarTable.h"

namespace {

// Holds the built-in layout of the tool bars and answers lookups by bar number. A bar's button
// string and its command list run in parallel: character i is the default on or off state of
// command i. The accessors check the bar number through IsBar and give an empty or zero answer
// outside the table, so callers can pass a stored or computed number unchecked.
struct BarEntry {
  const char* caption;
  BarPosition position;
  const char* buttons;
  // The button commands, ending at the first 0.
  std::int32_t commands[kBarButtonsMax + 1];
};

// A row's index is the bar number that also forms its settings keys, so moving a row, or a command
// within one, would give stored choices to the wrong bar or button. Elements not listed are zero,
// which ends each command list. In bar 8, "10000" shows only 1901 by default.
const BarEntry kBars[kControlBars] = {
    {"檔案", {BAR_TOP, 0, 0, 86, 32}, "11110000", {1101, 1110, 1112, 1113, 1127, 1128, 1131, 1744}},
    {"表格",
     {BAR_FLOATING, 39, 326, 358, 53},
     "1111111001111111",
     {1201, 1202, 1203, 1204, 1210, 1211, 1216, 1217, 1218, 1220, 1221, 1222, 1223, 1224, 1225,
      1230}},
    {"圖形",
     {BAR_FLOATING, 592, 106, 46, 269},
     "11011111111",
     {1302, 1303, 1304, 1305, 1311, 1312, 1331, 1350, 1351, 1352, 1360, 1370}},
    {"圖像", {BAR_FLOATING, 40, 106, 46, 53}, "1", {1410}},
    {"文字",
     {BAR_TOP, 86, 0, 410, 32},
     "1001110000100110",
     {1501, 1530, 1531, 2360, 2361, 2362, 1544, 1545, 1546, 1548, 1588, 1571, 1572, 1580, 1581,
      1582}},
    {"排法",
     {BAR_LEFT, 0, 0, 38, 320},
     "10100001111100011011110",
     {1611, 1612, 1613, 1621, 1622, 1623, 1624, 1631, 1633, 1634, 1635, 1636,
      1646, 1647, 1648, 1651, 1652, 1653, 1671, 1672, 1680, 1681, 1682}},
    {"編輯", {BAR_TOP, 496, 0, 86, 32}, "000111", {1730, 1731, 1732, 1740, 1741, 1742}},
    {"調整",
     {BAR_FLOATING, 39, 381, 286, 53},
     "11111111111",
     {1801, 1802, 1811, 1812, 1813, 1814, 1820, 1822, 1823, 1824, 1830}},
    {"重複", {BAR_TOP, 578, 0, 40, 32}, "10000", {1901, 1902, 1903, 1904, 1910}},
    {"設定", {BAR_BOTTOM, 0, 0, 84, 32}, "111", {2090, 2086, 2020}},
    {"說明", {BAR_FLOATING, 40, 160, 46, 53}, "1", {2201}},
    {"符號", {BAR_BOTTOM, 84, 0, 552, 32}, "", {}},
};

bool IsBar(int bar) { return bar >= 0 && bar < kControlBars; }

}  // namespace

const char* GetBarCaption(int bar) { return IsBar(bar) ? kBars[bar].caption : ""; }

void GetDefaultBarPosition(int bar, BarPosition& position) {
  position = IsBar(bar) ? kBars[bar].position : BarPosition{0, 0, 0, 0, 0};
}

const char* GetDefaultBarButtons(int bar) { return IsBar(bar) ? kBars[bar].buttons : ""; }

std::int32_t GetBarButtonCommand(int bar, int index) {
  if (!IsBar(bar) || index < 0 || index >= kBarButtonsMax) return 0;
  // The list ends at its first 0, so no index past it reaches a command.
  for (int i = 0; i <= index; ++i) {
    // Bar 3 holds the single command 1410, so index 0 returns it and index 1 returns 0. The symbol
    // bar's empty list gives 0 at once.
    if (kBars[bar].commands[i] == 0) return 0;
  }
  return kBars[bar].commands[index];
}
