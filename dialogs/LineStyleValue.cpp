// Splitting and joining a line's style byte.
#include "dialogs/LineStyleValue.h"

// Splits and joins a style byte by masks; joining masks the style again so it cannot set arrow
// bits.
LineStyleParts SplitLineStyle(int value) {
  return {value & kLineStyleBits, (value & kStartArrowBit) != 0, (value & kEndArrowBit) != 0};
}

int JoinLineStyle(const LineStyleParts& parts) {
  return (parts.style & kLineStyleBits) | (parts.startArrow ? kStartArrowBit : 0) |
         (parts.endArrow ? kEndArrowBit : 0);
}
