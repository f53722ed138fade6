// The grade conversions in exact integer arithmetic, so that a product that lands near a half
// rounds as the decimal product does, not as a double happens to.
#include "dialogs/FontGrade.h"

#include <algorithm>

namespace {

// 0.39370078740157477 as a fraction over 10^17.
constexpr unsigned __int128 kGradeNumerator = 39370078740157477u;
constexpr unsigned __int128 kGradeDenominator = 100000000000000000u;

struct Preset {
  const char* text;
  int grade;
};

constexpr Preset kPresets[kPresetGradeCount] = {
    {"64 (初號字)", 64}, {"40 (一號字)", 40}, {"32 (二號字)", 32}, {"24 (三號字)", 24},
    {"20 (四號字)", 20}, {"16 (五號字)", 16}, {"12 (六號字)", 12}, {"8 (七號字)", 8},
};

// A non-negative product numerator / denominator, rounded half up; negative values round
// their magnitude the same way.
template <typename T>
T RoundHalfUp(T numerator, T denominator) {
  return (numerator + denominator / 2) / denominator;
}

}  // namespace

int GradeOfSize(int size) {
  const bool negative = size < 0;
  const unsigned __int128 magnitude =
      negative ? -static_cast<unsigned __int128>(size) : static_cast<unsigned __int128>(size);
  const auto grade = static_cast<int>(RoundHalfUp(magnitude * kGradeNumerator, kGradeDenominator));
  return negative ? -grade : grade;
}

int SizeOfGrade(int grade) {
  const std::int64_t magnitude = grade < 0 ? -std::int64_t{grade} : grade;
  const auto size = static_cast<int>(RoundHalfUp<std::int64_t>(magnitude * 254, 100));
  return grade < 0 ? -size : size;
}

// Sizes are whole document units: below 15.74 means 15 and less, above 2537.96 means 2538
// and more.
int BoundFontSize(std::int64_t size) {
  return static_cast<int>(std::clamp<std::int64_t>(size, kMinimumFontSize, kMaximumFontSize));
}

int BoundGrade(std::int64_t grade) {
  return static_cast<int>(std::clamp<std::int64_t>(grade, kMinimumGrade, kMaximumGrade));
}

const char* PresetGradeText(int index) {
  return index >= 0 && index < kPresetGradeCount ? kPresets[index].text : "";
}

int PresetGrade(int index) {
  return index >= 0 && index < kPresetGradeCount ? kPresets[index].grade : 0;
}

int PresetIndexOfGrade(int grade) {
  for (int i = 0; i < kPresetGradeCount; ++i) {
    if (kPresets[i].grade == grade) return i;
  }
  return -1;
}
