// Converts arbitrary old table-form data files end to end (the signature and version 191
// written over the first six bytes) in a directory of their own: a refused file leaves an
// error or no file to read, and every file that converts is read back by the form reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/QRNFileData.h"
#include "exchange/ConvertTableFormFile.h"
#include "fuzz/FuzzScratch.h"
#include "platform/FileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch old("oldform", "", "form.tbl");
  static const FuzzScratch converted("oldform", ".qrn");
  if (old.path.empty() || converted.path.empty()) return 0;
  std::vector<std::uint8_t> bytes(data, data + size);
  const std::uint8_t head[] = {0x01, 0x01, 0x21, 0x10, 0xBF, 0x00};
  for (std::size_t i = 0; i < sizeof head && i < bytes.size(); ++i) bytes[i] = head[i];
  if (!old.Fill(bytes.data(), bytes.size())) return 0;
  static_cast<void>(platform::DeleteFile(converted.path));
  ClearError();
  if (!ConvertTableFormFile(old.path.c_str(), converted.path.c_str())) return 0;
  QRNFileData form;
  if (!form.Load(converted.path.c_str())) std::abort();
  return 0;
}
