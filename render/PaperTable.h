// The built-in papers that every printer offers by name: their names and sizes in 0.1 mm.
#pragma once

#include <cstdint>

/// The number of built-in papers (9).
int GetBuiltinPaperCount();
/// The name of a built-in paper (Big5); null outside 0..count-1.
const char* GetBuiltinPaperName(int index);
/// The portrait width and height of a built-in paper in 0.1 mm; false (both left as they
/// are) outside 0..count-1.
bool GetPaperSize(int index, std::int32_t& width, std::int32_t& height);
