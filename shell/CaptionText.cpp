// Comparing and trimming window captions.
#include "shell/CaptionText.h"

#include "base/Big5View.h"
#include "base/StringExtras.h"

bool IsSameCaption(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const Big5View view(a);
  for (auto it = view.begin(); it != view.end(); ++it) {
    const std::size_t at = it.Offset();
    if ((*it).IsDoubleByte()) {
      if (a.substr(at, 2) != b.substr(at, 2)) return false;
    } else if (LowerAscii(a[at]) != LowerAscii(b[at])) {
      return false;
    }
  }
  return true;
}

std::string_view WithoutAttachmentEnding(std::string_view caption) {
  for (const std::string_view ending : {kWithAttachments, kWithoutAttachments}) {
    if (caption.size() >= ending.size() &&
        caption.substr(caption.size() - ending.size()) == ending &&
        Big5View(caption).IsBoundary(caption.size() - ending.size()))
      return caption.substr(0, caption.size() - ending.size());
  }
  return caption;
}
