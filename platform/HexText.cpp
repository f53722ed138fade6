/*
 * Spells bytes as hexadecimal digits, the high half of each first, so 0x3a gives "3a"; random text
 * is drawn as raw bytes and then takes the same path.
 */
#include "platform/HexText.h"

#include <vector>

#include "platform/RandomBytes.h"

namespace platform {

std::string LowerHex(const void* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

std::string RandomHex(std::size_t byteCount) {
  std::vector<unsigned char> bytes(byteCount);
  // A failed draw gives empty text, never digits of unfilled bytes.
  if (!RandomBytes(bytes.data(), bytes.size())) return {};
  return LowerHex(bytes.data(), bytes.size());
}

}  // namespace platform
