// The OLE element of a text word: position and size only; records are refused.
#include "text/OleObject.h"

#include "base/Error.h"

bool OleObject::CopyFrom(const OleObject& other) {
  x = other.x;
  y = other.y;
  width = other.width;
  height = other.height;
  return true;
}

void OleObject::SetPosition(int left, int top) {
  x = static_cast<std::int16_t>(left);
  y = static_cast<std::int16_t>(top);
}

void OleObject::SetSize(int newWidth, int newHeight) {
  width = static_cast<std::int16_t>(newWidth);
  height = static_cast<std::int16_t>(newHeight);
}

bool OleObject::Draw(GDI&, int, int) { return true; }

bool OleObject::Write(BaseFileIO&) { return false; }

bool OleObject::Read(BaseFileIO&, int) {
  PostError(ERR_BAD_DATA, "OLE");
  return false;
}
