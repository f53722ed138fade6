// Feeds arbitrary bytes after a page record's signature to the printer back-end's player,
// playing them into a small page image (one bit or colour) record by record, and once more
// into a player without a printer: nothing may be read outside its buffers, and a page that
// breaks off must end the playing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/BaseImage.h"
#include "render/ImageGDI.h"
#include "render/PrintGDI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // "ZV" with version 353 or 351 (older argument counts).
  const std::string_view signature =
      data[0] & 1 ? std::string_view("ZV\x5F\x01", 4) : std::string_view("ZV\x61\x01", 4);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1, signature)) return 0;
  {
    ImageGDI page;
    if (page.OpenPageFile(&stream) &&
        page.Setup(1, nullptr, 20 + data[0] % 40, 30, data[0] & 2, 0, 0, 2100, 2970)) {
      static_cast<void>(page.PlayAll());
      BaseImage image;
      static_cast<void>(page.Finish(&image));
    }
  }
  ClearError();
  PrintGDI player;
  if (player.OpenPageFile(&stream)) static_cast<void>(player.PlayAll());
  ClearError();
  return 0;
}
