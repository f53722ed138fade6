// Feeds arbitrary bytes to the document file reader. The first byte's bit 0 asks for the
// header only, bit 1 for the fields only, bit 2 for template mode. A document that is read
// whole writes, and what it writes reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/QELFileData.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const bool headerOnly = (data[0] & 1) != 0;
  const bool fieldsOnly = (data[0] & 2) != 0;
  const bool templateMode = (data[0] & 4) != 0;
  constexpr std::string_view signature("ZAVON\0\x03\x21\x10\x55", 10);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1, signature)) return 0;
  QELFileData doc;
  if (!doc.Read(stream, fieldsOnly, headerOnly, templateMode)) return 0;
  if (headerOnly || fieldsOnly || templateMode) return 0;
  Memory written;
  if (!written.Open("c") || !doc.Write(written, false, false, true) || !written.Open("r"))
    std::abort();
  QELFileData again;
  if (!again.Read(written, false, false, false)) std::abort();
  return 0;
}
