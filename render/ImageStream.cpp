// Reading helpers shared by the image readers.
#include "render/ImageStream.h"

#include "base/BaseFileIO.h"
#include "base/Error.h"

bool NeedBytes(BaseFileIO& stream, std::int64_t n) {
  if (n >= 0 && n <= stream.GetRemaining()) return true;
  PostError(ERR_READ);
  return false;
}

bool ReadBytes(BaseFileIO& stream, void* buffer, std::int32_t n) {
  return NeedBytes(stream, n) && stream.Read(buffer, n) == n;
}

void PostImageError(int code) { PostError(code, "影像"); }
