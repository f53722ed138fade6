// Feeds arbitrary bytes to the XML pull reader as a Big5 exchange file: every input must end
// in its end or a refusal, with no read outside the input and nothing fetched from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/XmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::XmlReader reader;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!reader.OpenBytes(bytes, "", 1 << 20)) return 0;
  platform::XmlEvent event;
  while (reader.Next(event) == platform::XmlReader::Result::kEvent) {
  }
  return 0;
}
