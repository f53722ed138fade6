// The graph-file element of a text word: position and size only; records are refused.
#include "text/ZVFile.h"

#include "base/Error.h"

bool ZVFile::CopyFrom(const ZVFile& other) {
  x = other.x;
  y = other.y;
  width = other.width;
  height = other.height;
  return true;
}

void ZVFile::SetPosition(int left, int top) {
  // Only the low 16 bits are kept: a left of 40000 is stored as -25536.
  x = static_cast<std::int16_t>(left);
  y = static_cast<std::int16_t>(top);
}

void ZVFile::SetSize(int newWidth, int newHeight) {
  // Narrowed like the position, so a width of 32768 becomes -32768.
  width = static_cast<std::int16_t>(newWidth);
  height = static_cast<std::int16_t>(newHeight);
}

// Draws nothing, yet reports success.
bool ZVFile::Draw(GDI&, int, int) { return true; }

bool ZVFile::WriteToDocument(BaseFileIO&, int) { return false; }

bool ZVFile::ReadFromDocument(BaseFileIO&, int, const std::uint32_t*, int, const std::uint32_t*,
                              int, bool) {
  // No byte is read first, so the stream stays where the caller left it.
  PostError(ERR_BAD_DATA, "圖檔");
  return false;
}
