// The converter's reply as its caller reads it from the clipboard store.
#pragma once

#include <string>

#include "platform/ClipboardStore.h"
#include "render/RunImageConverter.h"

/// The reply without its terminating zero; "<none>" when the store holds none.
inline std::string ConverterReply() {
  std::string reply = "<none>";
  static_cast<void>(
      platform::ClipboardGet(platform::RegisterClipboardFormat(kImageConverterReturn), reply));
  if (!reply.empty() && reply.back() == '\0') reply.pop_back();
  return reply;
}
