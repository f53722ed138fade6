// A rectangle given by its two corners, the value that the layers above base hand around
// where they once returned a rectangle through four int& parameters.
#pragma once

/// A rectangle with both corners inside (page units or page-area pixels, as said).
struct ViewRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};
