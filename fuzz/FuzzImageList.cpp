// Feeds arbitrary bytes to an image list's reader on top of what it holds, then writes the
// elements back: a failed read must leave the list as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/ImageList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  ImageList list;
  static_cast<void>(list.ReadAt(stream, 0, 0, 259));
  const std::int32_t before = list.GetCount();
  if (stream.Seek(0, 0) != 0) return 0;
  if (!list.ReadAt(stream, data[0], 1, 256 + (data[0] & 3)) && list.GetCount() != before) {
    std::abort();
  }
  Memory written;
  if (written.Open("c")) static_cast<void>(list.WriteInRect(written, -32767, -32767, 32767, 32767));
  return 0;
}
