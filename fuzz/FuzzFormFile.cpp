// Feeds arbitrary bytes to the form file reader. The first byte's bit 0 asks for the header
// only. A refused file leaves an error; a form that is read writes, and what it writes reads
// back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/QRNFileData.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const bool headerOnly = (data[0] & 1) != 0;
  constexpr std::string_view signature("ZAVON\0\x01\x21\x10\x55", 10);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1, signature)) return 0;
  QRNFileData form;
  if (!form.ReadStream(stream, headerOnly)) {
    if (!HasError()) std::abort();
    return 0;
  }
  Memory written;
  if (!written.Open("c") || !form.WriteStream(written, false) || !written.Open("r")) std::abort();
  QRNFileData again;
  if (!again.ReadStream(written, false)) std::abort();
  return 0;
}
