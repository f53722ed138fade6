/*
 * Builds the title and the window caption of documents and forms. The title is settled first, from
 * the name, the path or a running number, and the caption then wraps that same title in a kind tag
 * and the directory. Documents and forms count separately, and the caller passes in the counter to
 * use.
 */
#include "editor/DocumentCaption.h"

#include "base/PathName.h"
#include "platform/StateReset.h"

namespace {

NewDocumentCounter gProgramCounter;
NewDocumentCounter gFormCounter;
// The reset assigns fresh values to the same two objects, so references handed out earlier stay
// valid. The constant exists only to run the registration during static initialization.
[[maybe_unused]] const bool kCounterResetRegistered =
    platform::RegisterStateReset("new-document numbers", [] {
      gProgramCounter = NewDocumentCounter();
      gFormCounter = NewDocumentCounter();
    });

}  // namespace

int NewDocumentCounter::Take() { return next++; }

NewDocumentCounter& ProgramNewDocumentCounter() { return gProgramCounter; }

NewDocumentCounter& ProgramNewFormCounter() { return gFormCounter; }

std::string_view DocumentDirectory(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string_view::npos) return {};
  // For "/a.txt" the separator is at 0 and the result is "/", while "docs/a.txt" gives "docs".
  return path.substr(0, slash == 0 ? 1 : slash);  // the root keeps its separator
}

namespace {

// The document's name: the given one, else the path's file name, else the next number.
std::string NamePart(const CaptionSource& source, NewDocumentCounter& counter) {
  // Without a path a number is used up and any given name is ignored.
  if (source.path.empty()) return "新文卷:" + std::to_string(counter.Take());
  return source.name.empty() ? PathFileName(source.path) : std::string(source.name);
}

}  // namespace

DocumentCaption BuildDocumentCaption(const CaptionSource& source, NewDocumentCounter& counter) {
  DocumentCaption result;
  result.title = NamePart(source, counter);
  const std::string_view directory = DocumentDirectory(source.path);
  // Reuses the title, since calling NamePart again would take a second number.
  const std::string shown = directory.empty() ? result.title : JoinedPath(directory, result.title);
  result.caption = (source.isTemplate ? "[樣板]" : "[公文]") + shown;
  if (source.attachmentEnding)
    result.caption += source.hasAttachments ? "[內含附件]" : "[不含附件]";
  return result;
}

DocumentCaption BuildFormCaption(std::string_view path, std::string_view name,
                                 NewDocumentCounter& counter) {
  DocumentCaption result;
  if (path.empty()) {
    result.title = "新表格:" + std::to_string(counter.Take());
    result.caption = "[表格]" + result.title;
    return result;
  }
  result.title = name.empty() ? PathFileName(path) : std::string(name);
  const std::string_view directory = DocumentDirectory(path);
  result.caption =
      "[表格]" + (directory.empty() ? result.title : JoinedPath(directory, result.title));
  return result;
}
