// Big5 texts to and from Qt's strings, and positions between the two.
#include "platform/ui/QtText_p.h"

#include "platform/Big5.h"

namespace platform {

QString ToQString(std::string_view big5) { return QString::fromStdString(Big5ToUtf8(big5)); }

std::string FromQString(const QString& text) { return Utf8ToBig5(text.toStdString()); }

// Every Big5 character is one UTF-16 unit, so characters count the same on both sides.
int QStringIndexOfByte(std::string_view big5, int byteOffset) {
  int index = 0;
  std::size_t at = 0;
  while (at < big5.size() && static_cast<int>(at) < byteOffset) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(big5[at])) && at + 1 < big5.size();
    at += pair ? 2 : 1;
    if (static_cast<int>(at) > byteOffset) break;
    ++index;
  }
  return index;
}

int ByteOffsetOfQStringIndex(std::string_view big5, int index) {
  std::size_t at = 0;
  for (int i = 0; i < index && at < big5.size(); ++i) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(big5[at])) && at + 1 < big5.size();
    at += pair ? 2 : 1;
  }
  return static_cast<int>(at);
}

}  // namespace platform
