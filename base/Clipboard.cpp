// The clipboard stream over the platform's clipboard store.
#include "base/Clipboard.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string_view>

#include "base/ClipboardData.h"
#include "base/Error.h"
#include "platform/Big5.h"
#include "platform/ClipboardStore.h"

namespace {

constexpr std::size_t kNameMax = 255;
constexpr std::int32_t kPiece = 16384;

}  // namespace

unsigned ClipboardFormatId(const char* name) {
  const std::string_view text(name != nullptr ? name : "");
  return text == "Text" ? platform::kClipboardText : platform::RegisterClipboardFormat(text);
}

bool ClipboardHasFormat(const char* name) {
  return platform::ClipboardHasFormat(ClipboardFormatId(name));
}

Clipboard::~Clipboard() {
  // A destructor has no one to answer; Close and Flush post their failures.
  if (open) static_cast<void>(Close());
  if (!queue.IsEmpty()) static_cast<void>(Flush());
  queue.DeleteAll();
}

void Clipboard::SetFormat(const char* name) {
  const std::string_view text(name != nullptr ? name : "");
  formatName.assign(text.data(), platform::Big5CutLength(text, kNameMax));
}

bool Clipboard::Open(const char* mode) {
  if (!Memory::Open(nullptr)) return false;
  open = true;
  reading = !(mode != nullptr && (mode[0] == 'w' || mode[0] == 'W'));
  return reading ? Fetch() : true;
}

bool Clipboard::Fetch() {
  if (!platform::ClipboardOpen()) {
    PostError(ERR_CLIP_OPEN);
    return false;
  }
  std::string bytes;
  bool fetched = platform::ClipboardGet(ClipboardFormatId(formatName.c_str()), bytes);
  if (!fetched) PostError(ERR_CLIP_FORMAT);
  const auto size = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), INT32_MAX));
  for (std::int32_t done = 0; fetched && done < size;) {
    const std::int32_t piece = std::min(kPiece, size - done);
    fetched = Write(bytes.data() + done, piece);
    done += piece;
  }
  static_cast<void>(Seek(0, 0));  // a memory stream is always rewound
  platform::ClipboardClose();
  return fetched;
}

bool Clipboard::Close() {
  if (!open) return false;
  open = false;
  bool closed = Memory::Close();
  if (!reading && closed) {
    auto* data = new (std::nothrow) ClipboardData;
    if (data == nullptr) {
      PostError(ERR_NO_MEMORY);
      closed = false;
    } else if (!data->Fill(ClipboardFormatId(formatName.c_str()), *this) || !queue.Append(data)) {
      delete data;
      closed = false;
    }
  }
  FreeBlocks();
  return closed;
}

bool Clipboard::Flush() {
  if (queue.IsEmpty()) return true;
  if (!platform::ClipboardOpen()) {
    PostError(ERR_CLIP_OPEN);
    return false;
  }
  bool flushed = platform::ClipboardEmpty();
  if (!flushed) PostError(ERR_CLIP_EMPTY);
  for (Object* item = queue.First(); flushed && item != nullptr; item = queue.Next(item)) {
    if (!static_cast<ClipboardData*>(item)->Put()) {
      PostError(ERR_CLIP_PUT);
      flushed = false;
    }
  }
  platform::ClipboardClose();
  queue.DeleteAll();
  return flushed;
}
