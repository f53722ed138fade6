// Feeds arbitrary bytes to the graph-file element record of a document, with font maps, then
// writes, copies and draws what it read: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  const std::uint32_t chinese[] = {0, 1, 0xFFFF2};
  const std::uint32_t all[] = {3, 0x10000};
  const bool maps = (data[0] & 4) != 0;
  ZVFile graph;
  int extra = 0;
  if (!graph.ReadFromDocument(stream, 3, maps ? chinese : nullptr, 2, maps ? all : nullptr,
                              256 + (data[0] & 3), (data[0] & 8) != 0, &extra)) {
    return 0;
  }
  Memory written;
  if (written.Open("c"))
    static_cast<void>(graph.WriteToDocument(written, 256 + (data[0] >> 4 & 3)));
  ZVFile copy;
  if (!copy.CopyFrom(graph)) return 0;
  Memory recorded;
  ZVGDI gdi;
  if (gdi.Open(&recorded)) {
    copy.Draw(gdi, 0, 0);
    static_cast<void>(gdi.Close());
  }
  return 0;
}
