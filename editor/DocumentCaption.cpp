#include "editor/DocumentCaption.h"

#include "base/PathName.h"

int NewDocumentCounter::Take() { return next++; }

namespace {

// The directory part of a path: everything before its last separator.
std::string_view DirectoryOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string_view::npos) return {};
  return path.substr(0, slash == 0 ? 1 : slash);  // the root keeps its separator
}

std::string NamePart(const CaptionSource& source, NewDocumentCounter& counter) {
  if (source.path.empty()) return "新文卷:" + std::to_string(counter.Take());
  const std::string name =
      source.name.empty() ? PathFileName(source.path) : std::string(source.name);
  const std::string_view directory = DirectoryOf(source.path);
  return directory.empty() ? name : JoinedPath(directory, name);
}

}  // namespace

DocumentCaption BuildDocumentCaption(const CaptionSource& source, NewDocumentCounter& counter) {
  DocumentCaption result;
  result.title = NamePart(source, counter);
  result.caption = (source.isTemplate ? "[樣板]" : "[公文]") + result.title +
                   (source.hasAttachments ? "[內含附件]" : "[不含附件]");
  return result;
}
