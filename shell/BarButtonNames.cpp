// The button names by bar.
#include "shell/BarButtonNames.h"

#include <array>
#include <initializer_list>

#include "shell/ControlBarTable.h"

namespace {

using Names = std::initializer_list<const char*>;

const std::array<Names, kControlBars> kNames = {{
    {"開新檔案", "開啟舊檔", "存檔", "另存新檔", "插頁", "編輯目前公文用紙", "印出", "送繕打室"},
    {"畫表格外框", "改變外框線型", "直角←→圓角", "改變圓角弧度", "表格等分", "單一橫直線",
     "交點連線", "框內左斜線／", "框內右斜線＼", "橫直線對齊", "上下線間隔", "左右線間隔",
     "內框拉大縮小", "線段伸縮", "截除部份線段", "明線←→隱線"},
    {"畫任意線", "畫橫直線", "畫ZAVON三點曲線", "畫Bezier四點曲線", "畫全圓", "畫全橢圓",
     "畫任意多邊形", "直線折線", "線←→ZAVON曲線", "線←→三點圓弧", "改線形狀大小"},
    {"插入物件"},
    {"編輯文字", "換欄", "文字編輯器編輯", "中文字形", "英文字形", "字形大小", "字形長平",
     "字形傾斜", "字形加粗", "字色", "輸入註腳", "數字轉換", "括號校正", "上一頁", "下一頁",
     "跳指定頁"},
    {"橫排",           "由右至左橫排",    "直排",
     "全文接頂",       "全文接底",        "全文居中",
     "全文行間平均",   "各行齊頭尾",      "各行齊頭不齊尾",
     "各行齊尾不齊頭", "各行居中",        "各行字間平均",
     "小字齊頂",       "小字齊中",        "小字齊底",
     "文字不偏移",     "文字偏行頂",      "文字偏行底",
     "啟用多行編排",   "啟用單行編排",    "字行段落間隔",
     "段行首尾縮",     "表格框內排字範圍"},
    {"搜尋", "搜尋並取代", "繼續搜尋", "剪下", "複製", "貼上"},
    {"移動線段", "刪除線段", "改變全部線屬性", "改變線粗", "改變線形", "改變線色", "移動圖表",
     "刪除圖表", "設定圖表尺寸", "圖表放大縮小", "改變塗網"},
    {"回複", "取消回複", "單一重複", "區域重複", "複製圖表"},
    {"還原顯示全紙", "拉框放大顯示", "啟用詞庫輸入"},
    {"說明內容"},
    {},
}};

}  // namespace

int GetBarButtonNameCount(int bar) {
  return bar >= 0 && bar < kControlBars ? static_cast<int>(kNames[bar].size()) : 0;
}

const char* GetBarButtonName(int bar, int index) {
  if (index < 0 || index >= GetBarButtonNameCount(bar)) return "";
  return kNames[bar].begin()[index];
}
