// Internal to platform/draw (includes libtiff): libtiff on memory. A client of our own reads
// from given bytes or writes into a string, so no file is opened here, and counts what
// libtiff complains of about its handle.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The bytes a libtiff handle reads or writes, its position, and how often libtiff complained
/// about it.
struct MemoryTiff {
  std::string_view input;
  std::string* output = nullptr;
  std::uint64_t position = 0;
  int complaints = 0;

  std::uint64_t Size() const { return output != nullptr ? output->size() : input.size(); }
};

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

/// A handle on the memory, "r" to read `file.input` (mapped: libtiff reads it in place) or
/// "w" to write into `file.output`; null when libtiff refuses it. Errors about the handle, and
/// warnings but those of what libtiff made good, count as complaints of the file.
TiffHandle OpenMemoryTiff(MemoryTiff& file, const char* mode);

}  // namespace platform
