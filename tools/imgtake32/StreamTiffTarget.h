// A TIFF file written straight into the stream of the file that replaces the target, so that
// a large page is not held a second time as the file's bytes.
#pragma once

#include "base/BaseFileIO.h"
#include "platform/draw/TiffCodec.h"

class StreamTiffTarget : public platform::TiffTarget {
 public:
  explicit StreamTiffTarget(BaseFileIO& target) : stream(target) {}

  bool WriteAt(std::uint64_t position, const void* bytes, std::size_t count) override;
  std::size_t ReadAt(std::uint64_t position, void* bytes, std::size_t count) override;
  std::uint64_t Size() override;

  /// Whether a write failed (a full disk): the file's fault, not the picture's.
  bool Failed() const { return failed; }

 private:
  /// Whether the stream stands at the position, which its int32 positions reach.
  bool At(std::uint64_t position);

  BaseFileIO& stream;
  bool failed = false;
};
