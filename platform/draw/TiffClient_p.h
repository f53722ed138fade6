// Internal to platform/draw (includes libtiff): libtiff on memory. A client of our own reads
// from given bytes or writes into the caller's target, so no file is opened here, and counts
// what libtiff complains of about its handle.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/draw/TiffCodec.h"

namespace platform {

/// The bytes a libtiff handle reads, or the target it writes, its position, and how often
/// libtiff complained about it.
struct MemoryTiff {
  std::string_view input;
  TiffTarget* output = nullptr;
  std::uint64_t position = 0;
  int complaints = 0;

  std::uint64_t Size() const { return output != nullptr ? output->Size() : input.size(); }
};

/// A target of bytes in memory; what libtiff writes after the end is appended, so that the
/// string is neither cleared first nor copied on every call as it grows.
class StringTiffTarget : public TiffTarget {
 public:
  explicit StringTiffTarget(std::string& bytes) : out(bytes) {}
  bool WriteAt(std::uint64_t position, const void* bytes, std::size_t count) override;
  std::size_t ReadAt(std::uint64_t position, void* bytes, std::size_t count) override;
  std::uint64_t Size() override { return out.size(); }

 private:
  std::string& out;
};

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

/// A handle on the memory, "r" to read `file.input` (mapped: libtiff reads it in place) or
/// "w" to write into the target `file.output`; null when libtiff refuses it. Errors about the
/// handle, and warnings but those of what libtiff made good, count as complaints of the file.
TiffHandle OpenMemoryTiff(MemoryTiff& file, const char* mode);

}  // namespace platform
