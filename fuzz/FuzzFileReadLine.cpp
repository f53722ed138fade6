// The line reader of a buffered disk file against the one of a memory stream, over the same
// bytes: both must give the same lines, across the file's block edges too. The input is the
// line buffer's size and the strip flag (one byte each), then the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/File.h"
#include "base/Memory.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("lines", ".txt");
  if (size < 2 || !scratch.Fill(data + 2, size - 2)) return 0;
  const int bufferSize = 1 + data[0] % 128;
  const bool strip = (data[1] & 1) != 0;
  Memory memory;
  File file(scratch.path.c_str());
  if (!FillStream(memory, data + 2, size - 2) || !file.Open("r")) return 0;
  char fromFile[128];
  char fromMemory[128];
  for (int line = 1;; ++line) {
    // Zero bytes in the input stay in the lines: the whole buffers are compared.
    std::memset(fromFile, 0, sizeof fromFile);
    std::memset(fromMemory, 0, sizeof fromMemory);
    const bool gotFile = file.ReadLine(fromFile, bufferSize, strip);
    const bool gotMemory = memory.ReadLine(fromMemory, bufferSize, strip);
    if (gotFile != gotMemory || std::memcmp(fromFile, fromMemory, sizeof fromFile) != 0) {
      std::fprintf(stderr, "line %d differs: file %d \"%s\", memory %d \"%s\"\n", line, gotFile,
                   fromFile, gotMemory, fromMemory);
      std::abort();
    }
    if (!gotFile) break;
  }
  static_cast<void>(file.Close());
  return 0;
}
