// PackBits rows, written and read.
#include "tools/imgtake32/PackBits.h"

#include <cstring>

namespace {

constexpr std::size_t kMaxPiece = 128;

// Bytes equal to row[at] from `at` on, at most a piece.
std::size_t RunLength(const std::uint8_t* row, std::size_t size, std::size_t at) {
  std::size_t run = 1;
  while (at + run < size && run < kMaxPiece && row[at + run] == row[at]) ++run;
  return run;
}

}  // namespace

void PackBits(const std::uint8_t* row, std::size_t size, std::string& out) {
  std::size_t at = 0;
  while (at < size) {
    const std::size_t run = RunLength(row, size, at);
    if (run >= 2) {
      out.push_back(static_cast<char>(257 - run));
      out.push_back(static_cast<char>(row[at]));
      at += run;
      continue;
    }
    // Literal bytes up to the next run of three (two equal bytes cost as much either way).
    const std::size_t start = at;
    while (at < size && at - start < kMaxPiece &&
           !(at + 2 < size && row[at] == row[at + 1] && row[at] == row[at + 2]))
      ++at;
    out.push_back(static_cast<char>(at - start - 1));
    out.append(reinterpret_cast<const char*>(row + start), at - start);
  }
}

bool UnpackBits(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out,
                std::size_t outSize) {
  std::size_t i = 0;
  std::size_t o = 0;
  while (o < outSize) {
    if (i >= inSize) return false;
    const auto header = static_cast<std::int8_t>(in[i++]);
    if (header >= 0) {
      const std::size_t count = static_cast<std::size_t>(header) + 1;
      if (count > inSize - i || count > outSize - o) return false;
      std::memcpy(out + o, in + i, count);
      i += count;
      o += count;
    } else if (header != -128) {
      const std::size_t count = static_cast<std::size_t>(1 - header);
      if (i >= inSize || count > outSize - o) return false;
      std::memset(out + o, in[i++], count);
      o += count;
    }
  }
  return true;
}
