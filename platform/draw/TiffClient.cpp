// libtiff's client procedures on memory and on the caller's target, and the handlers that
// count its complaints.
#include "platform/draw/TiffClient_p.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <iterator>

namespace platform {
namespace {

MemoryTiff& Of(thandle_t handle) { return *static_cast<MemoryTiff*>(handle); }

// Reads what is being written too: linking a further page reads back the directories so far.
tmsize_t ReadProc(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryTiff& file = Of(handle);
  if (size < 0) return 0;
  std::size_t count = 0;
  if (file.output != nullptr) {
    count = file.output->ReadAt(file.position, buffer, static_cast<std::size_t>(size));
  } else if (file.position < file.input.size()) {
    count = static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(size),
                                                             file.input.size() - file.position));
    std::memcpy(buffer, file.input.data() + file.position, count);
  }
  file.position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t WriteProc(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryTiff& file = Of(handle);
  if (file.output == nullptr || size < 0 ||
      !file.output->WriteAt(file.position, buffer, static_cast<std::size_t>(size)))
    return -1;
  file.position += static_cast<std::uint64_t>(size);
  return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  MemoryTiff& file = Of(handle);
  std::uint64_t base = 0;
  if (whence == SEEK_CUR) base = file.position;
  if (whence == SEEK_END) base = file.Size();
  file.position = base + offset;
  return file.position;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return Of(handle).Size(); }
// The bytes read are in memory already: libtiff reads them as a mapped file, which it never
// writes to. Unmapped, libtiff 4.5 refuses an uncompressed tile whose bytes are fewer than the
// buffer it reads them into ("Invalid tile byte count").
int MapProc(thandle_t handle, void** base, toff_t* size) {
  MemoryTiff& file = Of(handle);
  if (file.output != nullptr) return 0;
  *base = const_cast<char*>(file.input.data());
  *size = file.input.size();
  return 1;
}
void UnmapProc(thandle_t, void*, toff_t) {}

struct OptionsFreer {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// Warnings on which libtiff goes on with the picture read whole: a colour map of 8-bit
// values, which it scales up as a 16-bit map; a strip's byte count missing or larger than the
// file, which it works out from the picture's size (decoding then finds data cut short); a
// tag it does not know, which it keeps as it is; a directory whose tags are out of order,
// which it sorts; a text tag without its terminating zero, which it adds. Given as libtiff
// words them.
constexpr std::string_view kMadeGood[] = {
    "Assuming 8-bit colormap",
    "Bogus \"StripByteCounts\" field, ignoring and calculating from imagelength",
    "Wrong \"StripByteCounts\" field, ignoring and calculating from imagelength",
    "TIFF directory is missing required \"StripByteCounts\" field, calculating from imagelength",
    "Unknown field with tag %u (0x%x) encountered",
    "Invalid TIFF directory; tags are not sorted in ascending order",
    "ASCII value for tag \"%s\" does not end in null byte. Forcing it to be null",
};

// An error about a handle, counted on its file. The fax decoders report a bad code or a row
// of the wrong length and go on, filling the row: the count is how the reader learns of it.
int Complain(TIFF*, void* file, const char*, const char*, va_list) {
  ++static_cast<MemoryTiff*>(file)->complaints;
  return 1;  // handled: not passed on to the handlers of the whole library
}

// A warning, counted as an error is unless libtiff made good what it warns of.
int Warn(TIFF* tiff, void* file, const char* module, const char* format, va_list arguments) {
  const std::string_view text = format != nullptr ? format : "";
  if (std::find(std::begin(kMadeGood), std::end(kMadeGood), text) != std::end(kMadeGood)) return 1;
  return Complain(tiff, file, module, format, arguments);
}

}  // namespace

bool StringTiffTarget::WriteAt(std::uint64_t position, const void* bytes, std::size_t count) {
  const auto* from = static_cast<const char*>(bytes);
  if (position > out.size()) out.resize(position);
  const std::size_t inside = std::min<std::uint64_t>(count, out.size() - position);
  std::memcpy(out.data() + position, from, inside);
  out.append(from + inside, count - inside);
  return true;
}

std::size_t StringTiffTarget::ReadAt(std::uint64_t position, void* bytes, std::size_t count) {
  if (position >= out.size()) return 0;
  const std::size_t read = std::min<std::uint64_t>(count, out.size() - position);
  std::memcpy(bytes, out.data() + position, read);
  return read;
}

TiffHandle OpenMemoryTiff(MemoryTiff& file, const char* mode) {
  // libtiff would print what it says of no handle on standard error; the caller reports
  // failures.
  static const bool quiet = [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    return true;
  }();
  static_cast<void>(quiet);
  const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Complain, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Warn, &file);
  return TiffHandle(TIFFClientOpenExt("memory", mode, &file, ReadProc, WriteProc, SeekProc,
                                      CloseProc, SizeProc, MapProc, UnmapProc, options.get()));
}

}  // namespace platform
