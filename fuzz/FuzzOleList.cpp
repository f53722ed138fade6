// Feeds arbitrary bytes to the reader of a page's embedded objects (the OLE version from the
// first byte), then writes and copies what it read: counts and sizes from the bytes may
// never reach past them.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "content/OleObjectList.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  OleObjectList list;
  if (!list.Read(stream, 256 + (data[0] & 1))) return 0;
  Memory out;
  OleObjectList copy;
  if (out.Open("c") && list.WriteInRect(out, -0x8000, -0x8000, 0x7fff, 0x7fff)) {
    static_cast<void>(copy.CopyAll(list));
  }
  return 0;
}
