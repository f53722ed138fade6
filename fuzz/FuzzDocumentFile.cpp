// Feeds arbitrary bytes to the document file reader, through a file: only files have the
// scrambled mode of the header. The first byte's bit 0 asks for the header only, bit 1 for
// the fields only, bit 2 for template mode. A document that is read whole writes, and what it
// writes reads back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "docfile/QELFileData.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const bool headerOnly = (data[0] & 1) != 0;
  const bool fieldsOnly = (data[0] & 2) != 0;
  const bool templateMode = (data[0] & 4) != 0;
  static const FuzzScratch input("fuzzqel", ".qel");
  static const FuzzScratch output("fuzzqel", ".qel");
  // The reader's signature over the first bytes, so that random inputs get past it.
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  bytes.replace(0, std::min<std::size_t>(bytes.size(), 10),
                std::string("ZAVON\0\x03\x21\x10\x55", 10), 0,
                std::min<std::size_t>(bytes.size(), 10));
  if (!input.Fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) return 0;
  File in(input.path.c_str());
  if (!in.Open("r")) return 0;
  QELFileData doc;
  const bool read = doc.Read(in, fieldsOnly, headerOnly, templateMode);
  static_cast<void>(in.Close());
  if (!read || headerOnly || fieldsOnly || templateMode) return 0;
  File out(output.path.c_str());
  if (!out.Open("c") || !doc.Write(out, false, false, true) || !out.Close()) std::abort();
  File again(output.path.c_str());
  QELFileData back;
  if (!again.Open("r") || !back.Read(again, false, false, false)) std::abort();
  static_cast<void>(again.Close());
  return 0;
}
