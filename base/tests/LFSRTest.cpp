// The keystream generator: maximal-length registers, zero halves, pinned output, Skip.
#include "base/LFSR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Each register must run through all 65535 non-zero states before it repeats; stepping
// both together, each half must first come back to its start after exactly 65535 steps.
TEST(LFSRTest, EachRegisterHasPeriod65535) {
  LFSR generator;
  const std::uint32_t start = generator.GetState();
  int lowPeriod = 0, highPeriod = 0;
  for (int step = 1; step <= 65535; ++step) {
    generator.Next();
    const std::uint32_t state = generator.GetState();
    ASSERT_NE(state & 0xFFFF, 0u);
    ASSERT_NE(state >> 16, 0u);
    if (lowPeriod == 0 && (state & 0xFFFF) == (start & 0xFFFF)) lowPeriod = step;
    if (highPeriod == 0 && (state >> 16) == (start >> 16)) highPeriod = step;
  }
  EXPECT_EQ(lowPeriod, 65535);
  EXPECT_EQ(highPeriod, 65535);
}

TEST(LFSRTest, ZeroHalvesBecomeTheStartValue) {
  struct Case {
    std::uint32_t seed, state;
  } const cases[] = {
      {0x00000000, 0x00010001},
      {0x12340000, 0x12340001},
      {0x00005678, 0x00015678},
      {0xFFFFFFFF, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    LFSR seeded;
    seeded.Seed(c.seed);
    EXPECT_EQ(seeded.GetState(), c.state) << std::hex << c.seed;
    LFSR set;
    set.SetState(c.seed);
    EXPECT_EQ(set.GetState(), c.state) << std::hex << c.seed;
  }
  EXPECT_EQ(LFSR().GetState(), 0x00010001u);
}

// Scrambled files written by any build must read back with every later build: these values
// may never change.
TEST(LFSRTest, KeystreamIsPinned) {
  struct Case {
    std::uint32_t seed;
    std::vector<std::uint16_t> first;
  } const cases[] = {
      {0x00000000, {0xB402, 0x5A04, 0x2D08, 0x1690, 0x0B60, 0x05E0, 0x0250, 0x0068}},
      {0x12345678, {0xA5EA, 0x5D40, 0x05DC, 0x3C3A, 0x57A3, 0x6481, 0x44DB, 0x4F4C}},
      {0xDEADBEEF, {0xA6A5, 0x964D, 0x7534, 0x1A85, 0xA546, 0x3691, 0x3B16, 0x6920}},
  };
  for (const auto& c : cases) {
    LFSR generator;
    generator.Seed(c.seed);
    std::vector<std::uint16_t> got;
    for (std::size_t i = 0; i < c.first.size(); ++i) got.push_back(generator.Next());
    EXPECT_EQ(got, c.first) << std::hex << c.seed;
  }
}

TEST(LFSRTest, SkipMatchesSteppingBothWays) {
  for (const std::int64_t steps : {0, 1, 2, 513, 32767, 32768, 40000, 65535, 100000}) {
    LFSR stepped, skipped;
    stepped.Seed(0x89ABCDEF);
    skipped.Seed(0x89ABCDEF);
    for (std::int64_t i = 0; i < steps; ++i) stepped.Next();
    skipped.Skip(steps);
    EXPECT_EQ(skipped.GetState(), stepped.GetState()) << steps;
    skipped.Skip(-steps);
    EXPECT_EQ(skipped.GetState(), 0x89ABCDEFu) << steps;
  }
}

}  // namespace
