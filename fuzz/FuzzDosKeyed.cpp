// Converts arbitrary DOS-version documents of the keyed form (the form's number written over
// the first four bytes) with a descrambler that passes every check: a file is converted or
// refused, and what is converted is tagged text whatever the file held.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Error.h"
#include "exchange/DosDescrambler.h"
#include "exchange/DosDocument.h"
#include "fuzz/DosTaggedTextCheck.h"
#include "fuzz/FuzzScratch.h"
#include "platform/FileSystem.h"

namespace {

class PassingDescrambler : public DosDescrambler {
 public:
  bool CheckHeader(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t) const override {
    return true;
  }
  bool CheckIdentification(std::uint16_t, const std::uint8_t*, std::uint16_t) const override {
    return true;
  }
  std::uint16_t Unscramble(std::uint16_t key, std::uint16_t stored) const override {
    return static_cast<std::uint16_t>(stored ^ key);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch old("doskeyed", ".dos");
  static const FuzzScratch converted("doskeyed", ".txt");
  static const PassingDescrambler descrambler;
  if (old.path.empty() || converted.path.empty()) return 0;
  std::vector<std::uint8_t> bytes(data, data + size);
  const std::uint8_t head[] = {0x31, 0x10, 0x21, 0x10};
  for (std::size_t i = 0; i < sizeof head && i < bytes.size(); ++i) bytes[i] = head[i];
  if (!old.Fill(bytes.data(), bytes.size())) return 0;
  static_cast<void>(platform::DeleteFile(converted.path));
  ClearError();
  if (ConvertKeyedDosDocument(old.path.c_str(), converted.path.c_str(), &descrambler)) {
    CheckDosTaggedText(converted.path);
  }
  return 0;
}
