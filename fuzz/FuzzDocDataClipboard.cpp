// Feeds arbitrary bytes to the reader of the clipboard block of page content. The first byte
// is written over the low byte of the page-content version, whose high byte becomes 1 (0 with
// bit 1 of the second byte), so that blocks of each version and refused ones come; with bit 0
// of the second byte the other six versions are made current. A refused block leaves an error and
// no page; a pasted page is page 0 and can be copied onto itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/ContentVersions.h"
#include "content/DocData.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  ClearError();
  std::vector<std::uint8_t> bytes(data + 2, data + size);
  if (bytes.size() >= 14) {
    bytes[0] = data[0];
    bytes[1] = (data[1] & 2) != 0 ? 0 : 1;
    if ((data[1] & 1) != 0) {
      const ContentVersions current;
      const int others[] = {current.table, current.text,      current.graphics,
                            current.image, current.graphFile, current.ole};
      for (std::size_t i = 0; i < 6; ++i) {
        bytes[2 + 2 * i] = static_cast<std::uint8_t>(others[i] & 0xFF);
        bytes[3 + 2 * i] = static_cast<std::uint8_t>(others[i] >> 8);
      }
    }
  }
  Memory stream;
  if (!FillStream(stream, bytes.data(), bytes.size())) return 0;
  std::unique_ptr<DocData> pasted = DocData::ReadClipboardBlock(stream);
  if (pasted == nullptr) {
    if (!HasError()) std::abort();
    return 0;
  }
  if (pasted->GetPage() != 0) std::abort();
  static_cast<void>(pasted->AppendCopyOf(*pasted, 10, 10, nullptr));
  return 0;
}
