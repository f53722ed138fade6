// What the converter's tests read and write beside it: its reply on the clipboard store and
// the files they give it.
#pragma once

#include <fstream>
#include <string>

#include "platform/ClipboardStore.h"
#include "render/RunImageConverter.h"

namespace imgtake32::test {

/// The converter's last reply, "<none>" when the store holds none.
inline std::string Reply() {
  std::string reply = "<none>";
  static_cast<void>(
      platform::ClipboardGet(platform::RegisterClipboardFormat(kImageConverterReturn), reply));
  if (!reply.empty() && reply.back() == '\0') reply.pop_back();
  return reply;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace imgtake32::test
