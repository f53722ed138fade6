// Comparing and trimming window captions.
#include "shell/CaptionText.h"

#include <string>

#include "base/Big5View.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"

namespace {

// Matches captions in two stages. IsSameCaption first compares the text, and only for captions
// equal but for letter case does it go to the disk, where NameTwinFolders cuts the folder out of
// each with CaptionFolder and asks whether they are two directories.
bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Walking `a` alone is enough: everything before the current offset has matched, so its
  // character boundaries hold for `b` too.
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

// The folder a caption names: the text between its kind tag and its name.
std::string CaptionFolder(std::string_view caption) {
  // Without this check `substr` would throw on a caption shorter than the tag.
  if (caption.size() < kCaptionTagBytes) return {};
  const std::string rest(WithoutAttachmentEnding(caption.substr(kCaptionTagBytes)));
  char folder[PathSize] = {};
  DepartPathFilename(rest.c_str(), folder, nullptr);
  return folder;
}

// Whether the captions name two folders on disk that differ only in case.
bool NameTwinFolders(std::string_view a, std::string_view b) {
  const std::string first = CaptionFolder(a);
  const std::string second = CaptionFolder(b);
  // When either spelling is no directory, or both reach the same one, the captions still count as
  // equal.
  return first != second && IsDirectory(first.c_str()) && IsDirectory(second.c_str()) &&
         !IsSameDirectory(first.c_str(), second.c_str());
}

}  // namespace

bool IsSameCaption(std::string_view a, std::string_view b) {
  return SameWithoutCase(a, b) && (a == b || !NameTwinFolders(a, b));
}

std::string_view WithoutAttachmentEnding(std::string_view caption) {
  for (const std::string_view ending : {kWithAttachments, kWithoutAttachments}) {
    // The boundary test rejects matching bytes that begin inside a double-byte character.
    if (caption.size() >= ending.size() &&
        caption.substr(caption.size() - ending.size()) == ending &&
        Big5View(caption).IsBoundary(caption.size() - ending.size()))
      return caption.substr(0, caption.size() - ending.size());
  }
  return caption;
}
