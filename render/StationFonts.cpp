// The station font list and the search of a font name for its fragments.
#include "render/StationFonts.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/Big5View.h"

namespace {

constexpr const char* kFragments[] = {
    "細明",     "黑",         "仿宋",     "楷",         "明",         "粗明",       "粗黑",
    "隸",       "粗圓",       "行書",     "細圓",       "圓",         "中特圓",     "特圓",
    "細新黑",   "新黑",       "粗新黑",   "中特新黑",   "特新黑",     "細仿宋",     "細楷",
    "粗楷",     "中特明",     "特明",     "超圓",       "細黑",       "中特黑",     "特黑",
    "粗仿宋",   "中粗隸",     "粗隸",     "海報",       "超明",       "超黑",       "綜藝",
    "瑩篆",     "勘亭",       "淡古",     "疊圓",       "毛楷",       "秀明",       "創藝",
    "魏碑",     "圓新",       "POP1",     "空疊圓",     "",           "鋼筆",       "疊黑",
    "篆書",     "粗行書",     "方新書",   "筆行書",     "中細明",     "中細楷",     "中細圓",
    "中粗圓",   "中細黑",     "中粗黑",   "POP2",       "海行書",     "毛隸書",     "新草",
    "蘭明",     "標準宋",     "標準楷",   "中粗少女",   "細儷宋",     "儷宋",       "中粗儷宋",
    "粗儷宋",   "細儷黑",     "儷黑",     "粗儷黑",     "特儷黑",     "粗儷圓",     "特儷圓",
    "儷楷",     "簡宋",       "粗簡黑",   "粗簡仿",     "粗簡楷",     "秀宋",       "簡黑",
    "簡楷",     "細仿宋",     "中細仿宋", "中粗仿宋",   "粗仿宋",     "細楷",       "中細楷",
    "中粗楷",   "粗楷",       "細隸",     "中細隸",     "中粗隸",     "粗隸",       "細POP1",
    "中細POP1", "粗POP1",     "超POP1",   "細標準宋",   "中細標準宋", "中粗標準宋", "粗標準宋",
    "細標準楷", "中細標準楷", "粗標準楷", "中粗標準楷", "細少女",     "少女",       "粗少女",
    "特少女",   "細古印",     "特楷",     "簡標題宋",   "簡魏碑",     "簡綜藝",     "儷簡宋",
    "特隸",     "特綜藝",     "瘦金",     "顏楷",       "金石篆",     "豪隸",       "豪行書",
    "流書",
};
constexpr int kFragmentCount = static_cast<int>(sizeof kFragments / sizeof kFragments[0]);

/// Whether `part` occurs in the Big5 `text` starting on a character boundary, so that the
/// trail byte of one character and the lead byte of the next never make a false match.
bool ContainsBig5(std::string_view text, std::string_view part) {
  if (part.empty()) return false;
  const Big5View view(text);
  for (std::size_t at = 0; at + part.size() <= text.size(); at = view.Next(at)) {
    if (text.compare(at, part.size(), part) == 0) return true;
  }
  return false;
}

bool Holds(const std::vector<std::int16_t>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

int StationFontCount() { return kFragmentCount; }

const char* StationFontFragment(int code) {
  return code >= 0 && code < kFragmentCount ? kFragments[code] : "";
}

int FindChineseStationFont(const char* fontName, const std::vector<std::int16_t>& codes) {
  if (fontName == nullptr || ContainsBig5(fontName, "外字")) return -1;
  int best = -1;
  std::size_t bestLength = 0;
  for (const std::int16_t code : codes) {
    const std::string_view fragment = StationFontFragment(code);
    if (fragment.size() > bestLength && ContainsBig5(fontName, fragment)) {
      best = code;
      bestLength = fragment.size();
    }
  }
  return best;
}

int FindEnglishStationFont(const char* fontName, const std::vector<std::int16_t>& codes) {
  if (fontName == nullptr || !Holds(codes, 0)) return -1;
  return std::strcmp(fontName, "細明體") == 0 || std::strcmp(fontName, "標楷體") == 0 ? 0 : -1;
}
