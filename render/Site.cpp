#include "render/Site.h"

#include "base/BaseFileIO.h"
#include "render/GDI.h"

void Site::SetExtent(int w, int h) {
  width = w;
  height = h;
}

void Site::GetExtent(int& w, int& h) const {
  w = width;
  h = height;
}

bool Site::Save(BaseFileIO& stream, bool bare) const {
  if (!bare && (!stream.WriteShort(static_cast<std::int16_t>(width)) ||
                !stream.WriteShort(static_cast<std::int16_t>(height)))) {
    return false;
  }
  return stream.WriteLong(static_cast<std::int32_t>(storage.size())) &&
         (storage.empty() ||
          stream.Write(storage.data(), static_cast<std::int32_t>(storage.size())));
}

bool Site::Load(BaseFileIO& stream, bool bare) {
  if (!bare) {
    width = stream.ReadShort();
    height = stream.ReadShort();
  }
  const std::int32_t n = stream.ReadLong();
  if (n < 0 || n > stream.GetRemaining()) return false;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(n));
  if (n > 0 && stream.Read(bytes.data(), n) != n) return false;
  storage.swap(bytes);
  return true;
}

void Site::Draw(GDI& /*gdi*/, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
