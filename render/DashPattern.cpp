// The table of dash patterns of the line styles.
#include "render/DashPattern.h"

namespace {

constexpr int kStyleCount = 18;
constexpr int kFirstPatterned = 2;

struct Pattern {
  std::uint8_t count;
  std::uint8_t lengths[10];
};

constexpr Pattern kPatterns[kStyleCount - kFirstPatterned] = {
    {2, {4, 10}},
    {2, {4, 20}},
    {2, {50, 50}},
    {2, {20, 10}},
    {4, {30, 4, 2, 4}},
    {8, {80, 10, 10, 10, 10, 10, 10, 10}},
    {10, {110, 10, 20, 10, 20, 10, 20, 10, 20, 10}},
    {4, {100, 10, 20, 10}},
    {4, {50, 9, 2, 9}},
    {6, {50, 9, 2, 9, 2, 9}},
    {2, {5, 5}},
    {2, {30, 5}},
    {2, {70, 10}},
    {6, {110, 10, 30, 10, 30, 10}},
    {10, {30, 4, 2, 4, 2, 4, 2, 4, 2, 4}},
    {4, {120, 10, 20, 10}},
};

}  // namespace

int LineStyleCount() { return kStyleCount; }

const std::uint8_t* DashPattern(int style, int& count) {
  if (style < kFirstPatterned || style >= kStyleCount) {
    count = 0;
    return nullptr;
  }
  const Pattern& pattern = kPatterns[style - kFirstPatterned];
  count = pattern.count;
  return pattern.lengths;
}
