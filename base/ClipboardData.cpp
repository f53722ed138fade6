// One clipboard format's bytes on their way from a stream to the clipboard store.
#include "base/ClipboardData.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/ClipboardStore.h"

namespace {

constexpr std::int32_t kDataPiece = 16384;

}  // namespace

bool ClipboardData::Fill(unsigned formatId, Memory& stream) {
  bytes.clear();
  format = formatId;
  static_cast<void>(stream.Seek(0, 0));  // a memory stream is always rewound
  const std::int32_t size = stream.GetSize();
  if (size <= 0) {
    PostErrorText("沒有資料可送至剪貼簿");
    return false;
  }
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  for (std::int32_t done = 0; done < size;) {
    const std::int32_t piece = std::min(kDataPiece, size - done);
    if (stream.Read(bytes.data() + done, piece) != piece) {
      bytes.clear();
      return false;
    }
    done += piece;
  }
  return true;
}

bool ClipboardData::Put() {
  if (!platform::ClipboardPut(format, bytes)) return false;
  bytes.clear();
  return true;
}
