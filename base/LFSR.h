// The keystream generator of the scrambled stream mode and of scrambled character codes:
// two maximal-length 16-bit shift registers whose taps and start value are fixed here.
#pragma once

#include <cstdint>

class LFSR {
 public:
  /// Both registers at the fixed start value.
  LFSR() : first(kStartValue), second(kStartValue) {}

  /// Low half to the first register, high half to the second; a zero half becomes 1.
  void Seed(std::uint32_t value) {
    first = value & 0xFFFF;
    second = value >> 16;
    if (first == 0) first = kStartValue;
    if (second == 0) second = kStartValue;
  }

  /// Steps both registers once and returns their XOR (callers mostly use the low 8 bits).
  std::uint16_t Next() {
    Step();
    return static_cast<std::uint16_t>(first ^ second);
  }

  /// The registers as one value, the second in the high half.
  std::uint32_t GetState() const { return second << 16 | first; }
  /// The same as Seed: a zero half becomes 1.
  void SetState(std::uint32_t value) { Seed(value); }

  /// Moves the keystream by `steps` (negative: back), as if Next had been called that many
  /// times; costs at most half a period of single steps.
  void Skip(std::int64_t steps);

 private:
  // Inline: a word record seeds a register and takes a key from it.
  static constexpr std::uint32_t kStartValue = 1;
  // x^16 + x^5 + x^3 + x^2 + 1, for a left-rotating register.
  static constexpr std::uint32_t kFirstTaps = 0x002D;
  // x^16 + x^14 + x^13 + x^11 + 1, for a right-rotating register.
  static constexpr std::uint32_t kSecondTaps = 0xB400;

  void Step() {
    // The bit shifted out feeds back through the taps; the taps hold bit 0 (resp. bit 15),
    // so this is a rotation with XOR feedback.
    const bool out1 = (first & 0x8000) != 0;
    first = (first << 1) & 0xFFFF;
    if (out1) first ^= kFirstTaps;
    const bool out2 = (second & 1) != 0;
    second >>= 1;
    if (out2) second ^= kSecondTaps;
  }
  void StepBack();

  std::uint32_t first;   // rotates left
  std::uint32_t second;  // rotates right
};
