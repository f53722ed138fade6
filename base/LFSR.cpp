// Two Galois shift registers of period 65535 (every non-zero 16-bit state in one cycle).
#include "base/LFSR.h"

namespace {

// Both registers share this period, so the pair repeats after it too.
constexpr std::int64_t kPeriod = 65535;

}  // namespace

void LFSR::StepBack() {
  // Bit 0 of the first register (bit 15 of the second) after a step is exactly the bit
  // that was shifted out, which makes the step invertible.
  if (first & 1)
    first = ((first ^ kFirstTaps) >> 1) | 0x8000;
  else
    first >>= 1;
  if (second & 0x8000)
    second = (((second ^ kSecondTaps) << 1) | 1) & 0xFFFF;
  else
    second = (second << 1) & 0xFFFF;
}

void LFSR::Skip(std::int64_t steps) {
  std::int64_t forward = steps % kPeriod;
  if (forward < 0) forward += kPeriod;
  if (forward <= kPeriod / 2) {
    for (std::int64_t i = 0; i < forward; ++i) Step();
  } else {
    for (std::int64_t i = forward; i < kPeriod; ++i) StepBack();
  }
}
