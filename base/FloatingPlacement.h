// Where a floating window goes when it opens: its stored size and position when they are
// usable, else a default size in line heights at a corner of the screen, kept on the screen.
#pragma once

/// The frame's screen position and the client window's size.
struct FloatingPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The stored values that exist, and the screen.
struct FloatingPlacementInput {
  bool hasX = false, hasY = false, hasWidth = false, hasHeight = false;
  int x = 0, y = 0, width = 0, height = 0;
  int screenWidth = 0, screenHeight = 0;
  int fontHeight = 0;  ///< the system font's line height
};

/// The default a window takes without a usable stored size or position.
struct FloatingDefault {
  int widthLines = 0;
  int heightLines = 0;
  bool bottom = false;  ///< the lower right corner; else the top right
};

/// The stored size when both values exist, exceed a line height and fit on the screen, else
/// the default size; the stored position when both values exist, else the default corner;
/// then moved left and up onto the screen, never above or left of it.
FloatingPlacement PlaceFloating(const FloatingPlacementInput& input,
                                const FloatingDefault& fallback);
