// The data kinds a dispatch opens with.
#include "dispatch/SendOptions.h"

#include <gtest/gtest.h>

namespace send_options_test {

// Bit 2 is always set and bit 8 is cleared when there are no generators: 9 is 8 + 1, so it opens
// as 3 without them and 11 with them.
TEST(SendOptionsTest, TheExchangeFileAlwaysAndAPortableBodyOnlyWithAGenerator) {
  const struct {
    std::int32_t stored;
    bool generators;
    std::int32_t open;
  } cases[] = {{2, false, 2},   {0, false, 2},  {9, false, 3},  {9, true, 11},
               {31, false, 23}, {31, true, 31}, {16, false, 18}};
  for (const auto& c : cases)
    EXPECT_EQ(SendDataKindsAtOpen(c.stored, c.generators), c.open) << c.stored << c.generators;
}

}  // namespace send_options_test
