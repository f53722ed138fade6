// Runs the seal setup body's reader over arbitrary bytes in each format, as it reads an
// opened sealed body or an older file's scrambled one. The first byte picks the format.
#include <cstddef>
#include <cstdint>

#include "base/Error.h"
#include "base/Memory.h"
#include "users/SealSetupBody.h"
#include "users/SignatureSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Memory stream;
  if (!stream.Open("c") || !stream.Write(data + 1, static_cast<std::int32_t>(size - 1)) ||
      stream.Seek(0, 0) != 0)
    return 0;
  SignatureSettings settings;
  ClearError();
  static_cast<void>(sealfile::ReadSealBody(stream, 256 + data[0] % 4, 257, "A01", settings));
  return 0;
}
