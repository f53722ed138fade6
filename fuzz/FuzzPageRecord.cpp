// Feeds arbitrary bytes to the page-record loader (the old form when the first byte asks for
// it), then plays what it read into a recorder at another size and writes it back in an old
// layout: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // "ZV" with version 353, or 320 for the old form.
  const std::string_view signature =
      data[0] & 1 ? std::string_view("ZV\x40\x01", 4) : std::string_view("ZV\x61\x01", 4);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1, signature)) return 0;
  ZVFile graph;
  if (!graph.Read(stream, (data[0] & 2) != 0)) return 0;
  graph.SetSize(data[0], 3 * data[0] + 1);
  graph.SetOpaque((data[0] & 4) != 0);
  Memory recorded;
  ZVGDI gdi;
  if (gdi.Open(&recorded)) {
    graph.Draw(gdi, data[0], -data[0]);
    static_cast<void>(gdi.Close());
  }
  Memory written;
  if (written.Open("c")) static_cast<void>(graph.WriteToDocument(written, 256 + (data[0] & 3)));
  return 0;
}
