// The placement tests of the floating windows: a table of stored values and the screen, and
// where each window's Place puts the frame and how large it makes the window.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/FloatingPlacement.h"

namespace placementtest {

struct PlacementCase {
  const char* name;
  /// hasX, hasY, hasWidth, hasHeight, x, y, width, height, screen width, height, font height
  FloatingPlacementInput input;
  FloatingPlacement place;
};

inline void ExpectPlacements(FloatingPlacement (*place)(const FloatingPlacementInput&),
                             std::initializer_list<PlacementCase> cases) {
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FloatingPlacement got = place(c.input);
    EXPECT_EQ(got.x, c.place.x);
    EXPECT_EQ(got.y, c.place.y);
    EXPECT_EQ(got.width, c.place.width);
    EXPECT_EQ(got.height, c.place.height);
  }
}

}  // namespace placementtest
