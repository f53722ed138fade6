// The grade (級), the font-size unit of the size fields: 1/100 inch, so 2.54 document units
// (0.1 mm). Sizes and grades convert both ways rounded half up, and every size field keeps
// its value within fixed bounds.
#pragma once

#include <cstdint>

inline constexpr int kMinimumFontSize = 15;
inline constexpr int kMaximumFontSize = 2537;
inline constexpr int kMinimumGrade = 6;
inline constexpr int kMaximumGrade = 999;

/// size × 0.39370078740157477, rounded half up (exactly, as decimal arithmetic rounds).
int GradeOfSize(int size);
/// grade × 2.54, rounded half up.
int SizeOfGrade(int grade);
/// A size below 15.74 becomes 15, one above 2537.96 becomes 2537.
int BoundFontSize(std::int64_t size);
/// A grade below 6 becomes 6, one of 1000 or more becomes 999.
int BoundGrade(std::int64_t grade);

/// The preset sizes of the size lists, largest first.
inline constexpr int kPresetGradeCount = 8;
/// The text of preset `index` ("64 (初號字)"); "" outside the list.
const char* PresetGradeText(int index);
/// The grade of preset `index`; 0 outside the list.
int PresetGrade(int index);
/// The preset whose grade is `grade`; -1 when none is.
int PresetIndexOfGrade(int grade);
