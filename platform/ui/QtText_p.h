// Internal to platform/ui (includes Qt): Big5 texts to and from Qt's strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString ToQString(std::string_view big5);
std::string FromQString(const QString& text);

/// The QString index of a Big5 byte offset into `big5` (an offset inside a character counts
/// as its start), and back.
int QStringIndexOfByte(std::string_view big5, int byteOffset);
int ByteOffsetOfQStringIndex(std::string_view big5, int index);

}  // namespace platform
