// One window message as Windows shapes it: an id and two parameters, with their unpacking.
#pragma once

#include <cstdint>

#include "platform/draw/DrawTypes.h"

namespace platform {

using TResult = std::intptr_t;

struct TMessage {
  unsigned Message = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;

  unsigned WParamLo() const { return static_cast<unsigned>(WParam & 0xFFFF); }
  unsigned WParamHi() const { return static_cast<unsigned>((WParam >> 16) & 0xFFFF); }
  /// A mouse message's point: the signed words of LParam, in client coordinates.
  Point MousePoint() const {
    return {static_cast<std::int16_t>(LParam & 0xFFFF),
            static_cast<std::int16_t>((LParam >> 16) & 0xFFFF)};
  }
  /// A key message's repeat count (low word of LParam).
  unsigned RepeatCount() const { return static_cast<unsigned>(LParam & 0xFFFF); }
  /// A key message's flags (high word of LParam): the scan code in the low byte, KF_*.
  unsigned KeyFlags() const { return static_cast<unsigned>((LParam >> 16) & 0xFFFF); }
};

/// Packs two words as Windows' MAKELPARAM does (each cut to 16 bits).
constexpr std::intptr_t MakeLParam(int low, int high) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(low) & 0xFFFF) |
                                    (static_cast<std::uint32_t>(high) & 0xFFFF) << 16);
}

}  // namespace platform
