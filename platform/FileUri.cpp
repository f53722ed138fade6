// Percent-encoding of a path into a file: URI.
#include "platform/FileUri.h"

namespace platform {

std::string FileUri(std::string_view nativePath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // The bytes are read as unsigned, since a negative char would make the shift below index before
  // kHex.
  for (const unsigned char c : nativePath) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // The high half comes first: the byte 0xE4 gives %E4.
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace platform
