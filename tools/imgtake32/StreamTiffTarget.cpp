// The stream's positions are int32: a TIFF file beyond them fails as a write does.
#include "tools/imgtake32/StreamTiffTarget.h"

#include <cstdint>

bool StreamTiffTarget::At(std::uint64_t position) {
  return position <= INT32_MAX &&
         stream.Seek(static_cast<std::int32_t>(position), 0) == static_cast<std::int32_t>(position);
}

bool StreamTiffTarget::WriteAt(std::uint64_t position, const void* bytes, std::size_t count) {
  const bool written = position <= INT32_MAX && count <= INT32_MAX - position && At(position) &&
                       stream.Write(bytes, static_cast<std::int32_t>(count));
  failed = failed || !written;
  return written;
}

std::size_t StreamTiffTarget::ReadAt(std::uint64_t position, void* bytes, std::size_t count) {
  if (count > INT32_MAX || !At(position)) return 0;
  const std::int32_t read = stream.Read(bytes, static_cast<std::int32_t>(count));
  return read > 0 ? static_cast<std::size_t>(read) : 0;
}

std::uint64_t StreamTiffTarget::Size() {
  const std::int32_t size = stream.GetSize();
  return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}
