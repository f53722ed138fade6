// The keystream generator of the scrambled stream mode and of scrambled character codes:
// two maximal-length 16-bit shift registers whose taps and start value are fixed here.
#pragma once

#include <cstdint>

class LFSR {
 public:
  /// Both registers at the fixed start value.
  LFSR();

  /// Low half to the first register, high half to the second; a zero half becomes 1.
  void Seed(std::uint32_t value);

  /// Steps both registers once and returns their XOR (callers mostly use the low 8 bits).
  std::uint16_t Next();

  /// The registers as one value, the second in the high half.
  std::uint32_t GetState() const { return second << 16 | first; }
  /// The same as Seed: a zero half becomes 1.
  void SetState(std::uint32_t value) { Seed(value); }

  /// Moves the keystream by `steps` (negative: back), as if Next had been called that many
  /// times; costs at most half a period of single steps.
  void Skip(std::int64_t steps);

 private:
  void Step();
  void StepBack();

  std::uint32_t first;   // rotates left
  std::uint32_t second;  // rotates right
};
