// The style byte of a line: bits 0-5 the line style, 0x80 an arrow head at the start, 0x40 at
// the end. The line dialogs edit the style and the two arrows apart.
#pragma once

inline constexpr int kLineStyleBits = 0x3F;
inline constexpr int kStartArrowBit = 0x80;
inline constexpr int kEndArrowBit = 0x40;

struct LineStyleParts {
  int style = 0;  ///< bits 0-5
  bool startArrow = false;
  bool endArrow = false;
};

/// Splits a style value; bits above 0xFF are dropped.
LineStyleParts SplitLineStyle(int value);
/// The style bits and the arrow bits together.
int JoinLineStyle(const LineStyleParts& parts);
