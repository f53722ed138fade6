// The Big5 text that the conversion benchmarks convert, the same on every run.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace platform::bench {

/// A document-like Big5 text of exactly `bytes` bytes: lines of 20 to 60 characters, mostly
/// (92 %) frequently used Chinese characters (A440-C67E), with ASCII blanks, punctuation and
/// digits, and CR LF line ends.
inline std::string MakeBig5Text(std::size_t bytes) {
  std::mt19937 random(950);  // the engine's sequence is fixed by the standard
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> lineLength(20, 60);
  std::uniform_int_distribution<int> lead(0xA4, 0xC6);
  std::uniform_int_distribution<int> trail(0, 156);  // index among 40-7E, A1-FE
  static constexpr std::string_view kAscii = " ,.;:!?()0123456789";
  std::uniform_int_distribution<std::size_t> ascii(0, kAscii.size() - 1);

  std::string text;
  text.reserve(bytes + 2);
  int left = lineLength(random);
  while (text.size() + 2 < bytes) {
    if (left-- == 0) {
      text += "\r\n";
      left = lineLength(random);
    } else if (percent(random) < 8) {
      text += kAscii[ascii(random)];
    } else {
      const int l = lead(random);
      int t = trail(random);
      if (l == 0xC6) t %= 63;  // row C6 holds frequent characters up to C67E only
      text += static_cast<char>(l);
      text += static_cast<char>(t < 63 ? 0x40 + t : 0x62 + t);
    }
  }
  text.append(bytes - text.size(), '.');
  return text;
}

}  // namespace platform::bench
