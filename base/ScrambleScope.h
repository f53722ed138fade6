// The scrambled mode of a stream for one scope: started with a seed, stopped on every way out.
#pragma once

#include <cstdint>

#include "base/BaseFileIO.h"

class ScrambleScope {
 public:
  ScrambleScope(BaseFileIO& stream, std::uint32_t seed) : stream(stream) {
    stream.StartScramble(seed);
  }
  ~ScrambleScope() { stream.StopScramble(); }
  ScrambleScope(const ScrambleScope&) = delete;
  ScrambleScope& operator=(const ScrambleScope&) = delete;

 private:
  BaseFileIO& stream;
};
