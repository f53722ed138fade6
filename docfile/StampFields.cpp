/*
 * Keeps one constant table of stamp fields, handed out whole as a view or searched by exact,
 * byte-for-byte name.
 */
#include "docfile/StampFields.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<StampField, 4> kStampFields = {{
    {"西式系統日期", true, 12},
    {"中式系統日期", true, 0},
    {"西式系統時間", false, 9},
    {"中式系統時間", false, 0},
}};

}  // namespace

std::span<const StampField> StampFields() { return kStampFields; }

bool IsStampField(const char* name) {
  for (const StampField& stamp : kStampFields)
    if (std::strcmp(stamp.name, name) == 0) return true;
  return false;
}
