// The dictionary text import over arbitrary bytes: lines cut at their limits on character
// boundaries, markers, empty lines and ^Z. What one import gives must export, import and
// export again to the same bytes. The first byte chooses: odd puts a marker before the rest,
// so that random bytes are read as phrases; even takes the rest as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "input/DictionFile.h"
#include "platform/FileIO.h"

namespace {

std::string Bytes(const std::string& path) {
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  if (handle < 0) return "<missing>";
  std::string bytes(static_cast<std::size_t>(platform::FileLength(handle)), '\0');
  const auto length = static_cast<std::int64_t>(bytes.size());
  if (platform::ReadFile(handle, bytes.data(), length) != length) bytes = "<short>";
  static_cast<void>(platform::CloseFile(handle));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("dictext", ".txt");
  static const FuzzScratch first("dictout", ".txt");
  static const FuzzScratch second("dictagain", ".txt");
  if (size < 1) return 0;
  std::string bytes = (data[0] & 1) != 0 ? std::string("\xA2\x49") : std::string();
  bytes.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!scratch.Fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) return 0;
  DictionFile file;
  if (!file.ImportText(scratch.path.c_str())) return 0;
  DictionFile again;
  if (!file.ExportText(first.path.c_str()) || !again.ImportText(first.path.c_str()) ||
      !again.ExportText(second.path.c_str()) || Bytes(first.path) != Bytes(second.path))
    std::abort();
  return 0;
}
