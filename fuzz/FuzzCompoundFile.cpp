// Feeds arbitrary bytes to the compound-file reader, with the fixed header fields written
// over them so that random inputs reach the tables, then walks every storage, reads every
// stream and looks for the stored picture: nothing may be read outside the image.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/BaseImage.h"
#include "render/CompoundFile.h"
#include "render/OlePresentation.h"

namespace {

void Walk(const CompoundFile& file, int storage, int depth) {
  std::vector<int> children;
  if (depth > 4 || !file.GetChildren(storage, children)) return;
  std::vector<unsigned char> bytes;
  for (int child : children) {
    if (file.GetEntry(child).type == CompoundFile::kStorage)
      Walk(file, child, depth + 1);
    else
      static_cast<void>(file.ReadStream(child, bytes));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<unsigned char> image(data + 1, data + size);
  // Byte 0 chooses whether the header's fixed fields are set: signature, version 3 with
  // 512-byte sectors, byte order, small sectors of 64, the small-stream limit.
  if ((data[0] & 1) != 0 && image.size() >= 512) {
    const unsigned char fixed[][2] = {
        {0, 0xD0}, {1, 0xCF}, {2, 0x11}, {3, 0xE0},    {4, 0xA1},    {5, 0xB1}, {6, 0x1A},
        {7, 0xE1}, {0x1A, 3}, {0x1B, 0}, {0x1C, 0xFE}, {0x1D, 0xFF}, {0x1E, 9}, {0x1F, 0},
        {0x20, 6}, {0x21, 0}, {0x38, 0}, {0x39, 0x10}, {0x3A, 0},    {0x3B, 0}};
    for (const auto& [at, value] : fixed) image[at] = value;
  }
  CompoundFile file;
  if (file.Open(image.data(), image.size())) Walk(file, 0, 0);
  BaseImage picture;
  static_cast<void>(ReadOlePresentation(image.data(), image.size(), picture));
  return 0;
}
