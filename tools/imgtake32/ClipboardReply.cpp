// The converter's answer on the clipboard store.
#include "tools/imgtake32/ClipboardReply.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/ClipboardStore.h"
#include "platform/Environment.h"
#include "render/RunImageConverter.h"

namespace {

// A program without windows has no message box: its caller's log gets the text.
bool Undelivered(const char* why) {
  platform::PrintError(std::string(why) + "\n");
  return false;
}

}  // namespace

bool PutClipboardReply(const char* text) {
  if (!platform::ClipboardOpen()) return Undelivered("無法開啟剪貼簿");
  const unsigned format = platform::RegisterClipboardFormat(kImageConverterReturn);
  const bool put = platform::ClipboardPut(format, std::string_view(text, std::strlen(text) + 1));
  platform::ClipboardClose();
  return put || Undelivered("無法將資料置入剪貼簿中");
}
