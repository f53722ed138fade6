// Two Galois shift registers of period 65535 (every non-zero 16-bit state in one cycle).
#include "base/LFSR.h"

namespace {

// x^16 + x^5 + x^3 + x^2 + 1, for a left-rotating register.
constexpr std::uint32_t kFirstTaps = 0x002D;
// x^16 + x^14 + x^13 + x^11 + 1, for a right-rotating register.
constexpr std::uint32_t kSecondTaps = 0xB400;
constexpr std::uint32_t kStartValue = 1;
// Both registers share this period, so the pair repeats after it too.
constexpr std::int64_t kPeriod = 65535;

}  // namespace

LFSR::LFSR() : first(kStartValue), second(kStartValue) {}

void LFSR::Seed(std::uint32_t value) {
  first = value & 0xFFFF;
  second = value >> 16;
  if (first == 0) first = kStartValue;
  if (second == 0) second = kStartValue;
}

void LFSR::Step() {
  // The bit shifted out feeds back through the taps; the taps hold bit 0 (resp. bit 15),
  // so this is a rotation with XOR feedback.
  const bool out1 = (first & 0x8000) != 0;
  first = (first << 1) & 0xFFFF;
  if (out1) first ^= kFirstTaps;
  const bool out2 = (second & 1) != 0;
  second >>= 1;
  if (out2) second ^= kSecondTaps;
}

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

std::uint16_t LFSR::Next() {
  Step();
  return static_cast<std::uint16_t>(first ^ second);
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
