#include "render/ImageList.h"

#include <new>

namespace {

const char kListImageNoun[] = "影像";

}  // namespace

bool ImageList::ReadAppend(BaseFileIO& stream, int dx, int dy, int documentVersion) {
  const std::int32_t before = GetCount();
  std::int32_t count = 0;
  if (!ReadCount(stream, count, kListImageNoun)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    auto* image = new (std::nothrow) ImageData();
    int pageIndex = 0;
    const bool read = image != nullptr && image->Read(stream, documentVersion, pageIndex);
    if (!AppendRead(image, read, dx, dy, before)) return false;
  }
  return true;
}

bool ImageList::Read(BaseFileIO& stream, int documentVersion) {
  DeleteAll();
  return ReadAppend(stream, 0, 0, documentVersion);
}

bool ImageList::ReadAt(BaseFileIO& stream, int dx, int dy, int documentVersion) {
  return ReadAppend(stream, dx, dy, documentVersion);
}

void ImageList::SetDPIInRect(int left, int top, int right, int bottom, int dpi) {
  for (ImageData* e = FirstElement(); e != nullptr; e = NextElement(e)) {
    if (e->IsInside(left, top, right, bottom)) e->SetSizeFromDPI(dpi);
  }
}

void ImageList::SwapOutAll(bool write) {
  for (ImageData* e = FirstElement(); e != nullptr; e = NextElement(e)) e->SwapOut(write);
}

bool ImageList::WriteElement(ImageData& element, BaseFileIO& stream) {
  return element.Write(stream);
}
