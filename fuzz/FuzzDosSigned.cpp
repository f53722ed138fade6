// Converts arbitrary DOS-version documents of the signature form (the signature and the
// header's mark written over the first twenty bytes): a file is converted or refused, and
// what is converted is tagged text whatever the file held.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Error.h"
#include "exchange/DosDocument.h"
#include "fuzz/DosTaggedTextCheck.h"
#include "fuzz/FuzzScratch.h"
#include "platform/FileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch old("dossigned", ".dos");
  static const FuzzScratch converted("dossigned", ".txt");
  if (old.path.empty() || converted.path.empty()) return 0;
  std::vector<std::uint8_t> bytes(data, data + size);
  const std::uint8_t head[] = {'Q', 'E', 'L', ' ', 0, 0, 0, 0, 0, 0xFF};
  for (std::size_t i = 0; i < sizeof head && i < bytes.size(); ++i) bytes[i] = head[i];
  if (!old.Fill(bytes.data(), bytes.size())) return 0;
  static_cast<void>(platform::DeleteFile(converted.path));
  ClearError();
  if (ConvertSignedDosDocument(old.path.c_str(), converted.path.c_str())) {
    CheckDosTaggedText(converted.path);
  }
  return 0;
}
