// The built-in symbol sets.
#include "shell/DefaultSymbolText.h"

namespace {

constexpr const char* kBuiltIn[] = {
    "　，、。．‧；：？！…‥︴﹏─│㎝㎜㎞㎡",
    "（）｛｝〔〕【】《》〈〉「」『』‘’“”",
    "︵︶︷︸︹︺︻︼︽︾︿﹀﹁﹂﹃﹄‵′〝〞",
    "＃＆＊※§◎㊣○●△▲☆★◇◆□■▽▼〃",
    "＋－×÷⊕⊙±≦≧≠≒≡∞∩∪⊿∫∮∵∴",
    "♀♂℅＄￥￠￡％℃℉°＠↑↓←→↖↗↙↘",
    "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ〡〢〣〤〥〦〧〨〩十",
    "卄卅ΓΔΘΛΞΠΣΥΦΨΩαβγδεζη",
    "θικλμνξοπρστυφχψωˊˇˋ",
};

}  // namespace

const char* GetDefaultSymbolText(int index) {
  constexpr int kBuiltInSets = static_cast<int>(sizeof kBuiltIn / sizeof kBuiltIn[0]);
  return index >= 0 && index < kBuiltInSets ? kBuiltIn[index] : "";
}
