#include "editor/DocumentCaption.h"

#include "base/PathName.h"
#include "platform/StateReset.h"

namespace {

NewDocumentCounter gProgramCounter;
[[maybe_unused]] const bool kCounterResetRegistered = platform::RegisterStateReset(
    "new-document numbers", [] { gProgramCounter = NewDocumentCounter(); });

}  // namespace

int NewDocumentCounter::Take() { return next++; }

NewDocumentCounter& ProgramNewDocumentCounter() { return gProgramCounter; }

std::string_view DocumentDirectory(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string_view::npos) return {};
  return path.substr(0, slash == 0 ? 1 : slash);  // the root keeps its separator
}

namespace {

// The document's name: the given one, else the path's file name, else the next number.
std::string NamePart(const CaptionSource& source, NewDocumentCounter& counter) {
  if (source.path.empty()) return "新文卷:" + std::to_string(counter.Take());
  return source.name.empty() ? PathFileName(source.path) : std::string(source.name);
}

}  // namespace

DocumentCaption BuildDocumentCaption(const CaptionSource& source, NewDocumentCounter& counter) {
  DocumentCaption result;
  result.title = NamePart(source, counter);
  const std::string_view directory = DocumentDirectory(source.path);
  const std::string shown = directory.empty() ? result.title : JoinedPath(directory, result.title);
  result.caption = (source.isTemplate ? "[樣板]" : "[公文]") + shown;
  if (source.attachmentEnding)
    result.caption += source.hasAttachments ? "[內含附件]" : "[不含附件]";
  return result;
}
