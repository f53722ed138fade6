// The layout lists' entries.
#include "dialogs/LayoutChoices.h"

namespace {

// Serves fixed entry texts by reference; the rows stand in LayoutChoice order, since the choice is
// the index.
const std::vector<const char*> kEntries[kLayoutChoiceCount] = {
    {"橫排", "由右至左橫排", "直排", "由左至右直排", "由下至上直排", "自行排版"},
    {"全文接頂", "全文接底", "全文居中", "全文行間平均"},
    {"各行齊頭尾", "各行齊頭尾中文對齊", "各行齊頭不齊尾", "各行齊尾不齊頭", "各行對中",
     "各行字間平均"},
    {"英文字母斷開", "英文單字斷開", "英文辨音節斷開"},
    {"小字齊頂", "小字齊中", "小字齊底"},
};

// Gives an out-of-range choice a lasting object to refer to.
const std::vector<const char*> kNone;

}  // namespace

const std::vector<const char*>& LayoutChoiceEntries(int choice) {
  return choice >= 0 && choice < kLayoutChoiceCount ? kEntries[choice] : kNone;
}
