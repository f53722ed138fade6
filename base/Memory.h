// The byte stream that keeps its bytes in memory, in a chain of 1024-byte blocks. It takes
// no notice of the scrambled mode.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/BaseFileIO.h"

class Memory : public BaseFileIO {
 public:
  /// No blocks, closed.
  Memory() = default;
  ~Memory() override = default;

  /// Each letter C (any case) empties the stream; the position goes to 0 and the stream is
  /// open. Without C the bytes stay, so opening again rewinds for reading.
  [[nodiscard]] bool Open(const char* mode) override;
  /// True when the stream is open and has not failed; the bytes and the position stay and
  /// the stream remains usable.
  [[nodiscard]] bool Close() override;
  /// n bytes, or nothing: a read beyond the size posts ERR_READ and fails the stream.
  [[nodiscard]] std::int32_t Read(void* buffer, std::int32_t n) override;
  /// Appends blocks as needed; a write past the end leaves zero bytes before it.
  [[nodiscard]] bool Write(const void* buffer, std::int32_t n) override;
  std::int32_t Tell() override;
  std::int32_t GetSize() override;
  /// Any position from 0 to 2^31-1 is accepted.
  [[nodiscard]] std::int32_t Seek(std::int32_t offset, int origin) override;

  /// Frees every block: size 0, closed.
  void FreeBlocks();

 private:
  static constexpr std::int32_t kBlockSize = 1024;
  [[nodiscard]] bool AddBlocksUpTo(std::int64_t end);

  std::vector<std::unique_ptr<unsigned char[]>> blocks;
  std::int32_t size = 0;
  std::int32_t position = 0;
  bool closedOrFailed = true;
};
