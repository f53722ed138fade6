// The arithmetic behind the format commands: the size box both ways (checked over every size
// against integer arithmetic), rotation answers, the slant toggle, the layout flags and the
// face-name lookup of the font boxes.
#include "editor/FormatCommandRules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/InsertionAttributes.h"
#include "render/FontEntry.h"

namespace {

TEST(FormatCommandRules, SizeBoxTextGivesANumberWithinItsLimitsAndItsSize) {
  struct Case {
    const char* typed;
    int number;
    int size;
  } const cases[] = {
      {"3", 6, 15},    {"1200", 999, 2537},
      {"12", 12, 30},  {"12pt", 12, 30},
      {"", 6, 15},     {"-40", 6, 15},
      {" 40", 6, 15},  {"999", 999, 2537},
      {"64", 64, 163}, {"99999999999999999999", 999, 2537},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(SizeBoxNumber(c.typed), c.number);
    EXPECT_EQ(SizeOfBoxNumber(c.number), c.size);
  }
  EXPECT_EQ(SizeBoxNumber(nullptr), 6);
}

// Every size the engine holds against size x 0.3937 rounded half up, in whole numbers.
TEST(FormatCommandRules, SizeBoxShowsEverySizeInGradesRoundedHalfUp) {
  for (int size = 1; size <= 2600; ++size)
    ASSERT_EQ(BoxNumberOfSize(size), (size * 3937 + 5000) / 10000) << size;
  // A box number's size shows as the same number again.
  for (int number = 6; number <= 999; ++number)
    ASSERT_EQ(BoxNumberOfSize(SizeOfBoxNumber(number)), number) << number;
}

TEST(FormatCommandRules, RotationAndSlant) {
  const int angles[][2] = {{-90, 270}, {725, 5}, {0, 0}, {359, 359}, {360, 0}, {-30000, 240}};
  for (const auto& a : angles) EXPECT_EQ(NormalizedRotation(a[0]), a[1]) << a[0];
  EXPECT_EQ(ToggledSlant(0x0003), 15);
  EXPECT_EQ(ToggledSlant(0x0F03), 0);
  EXPECT_EQ(ToggledSlant(0x2D00), 0);
  EXPECT_EQ(StyleWithSlant(0x2D03, 15), 0x0F03);
  EXPECT_EQ(StyleWithSlant(0x0F03, 0), 0x0003);
}

TEST(FormatCommandRules, LayoutFlagsRoundTripBitByBit) {
  for (int bit = 0; bit < 9; ++bit) {
    InsertionAttributes attributes;
    UnpackLayoutFlags(1 << bit, attributes);
    EXPECT_EQ(PackLayoutFlags(attributes), 1 << bit) << bit;
  }
  InsertionAttributes attributes;
  UnpackLayoutFlags(0x109, attributes);
  EXPECT_TRUE(attributes.turnEnglish);
  EXPECT_TRUE(attributes.avoidEdgePunctuation);
  EXPECT_TRUE(attributes.alignDigits);
  EXPECT_FALSE(attributes.shrinkToFit);
  EXPECT_FALSE(attributes.notPrinted);
  EXPECT_EQ(LayoutItemMask(2400), 2294006);
  EXPECT_EQ(LayoutItemMask(2401), 2097264);
  EXPECT_EQ(LayoutItemMask(2402), 655646);
  const int limits[][2] = {{5, 10}, {10, 10}, {55, 55}, {100, 100}, {101, 100}, {-3, 10}};
  for (const auto& l : limits) EXPECT_EQ(MultiLineLimitOf(l[0]), l[1]) << l[0];
}

// A name missing from the table is no index at all, never one past the table's end.
TEST(FormatCommandRules, FaceNamesAreLookedUpExactly) {
  FontEntry table[3];
  std::strcpy(table[0].faceName, "Arial");
  std::strcpy(table[1].faceName, "Arial Black");
  std::strcpy(table[2].faceName, "Courier");
  EXPECT_EQ(FaceIndexOf(table, 3, "Arial"), 0);
  EXPECT_EQ(FaceIndexOf(table, 3, "Arial Black"), 1);
  EXPECT_EQ(FaceIndexOf(table, 3, "Courier"), 2);
  EXPECT_EQ(FaceIndexOf(table, 3, "Arial B"), -1);
  EXPECT_EQ(FaceIndexOf(table, 3, ""), -1);
  EXPECT_EQ(FaceIndexOf(table, 3, nullptr), -1);
  EXPECT_EQ(FaceIndexOf(nullptr, 0, "Arial"), -1);
}

}  // namespace
