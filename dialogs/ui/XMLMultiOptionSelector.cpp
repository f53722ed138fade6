// The distribution-list source dialog and its runner.
#include "dialogs/ui/XMLMultiOptionSelector.h"

#include <string>

#include "dialogs/ui/SourceTextFilePath.h"
#include "platform/FileSystem.h"

namespace {

/// The stored directory, else the current one.
std::string TextFilePathOrCurrent() {
  // Runs the shared source-list dialog for distribution lists, starting from the stored text file
  // directory or, when none is stored, from the current one.
  std::string path = ReadSourceTextFilePath();
  return path.empty() ? platform::CurrentDirectory() : path;
}

}  // namespace

// Another `resourceId` reuses this code with a different template, which then has to carry the
// controls of kSourceIds.
XMLMultiOptionSelector::XMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                                               DictionFile* dictionaries, StringList& sources,
                                               int resourceId)
    : SourceListDialog(parent, resourceId, kSourceIds, streams, dictionaries, sources,
                       TextFilePathOrCurrent()) {}

bool RunXMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                               DictionFile* dictionaries, StringList& sources) {
  XMLMultiOptionSelector dialog(parent, streams, dictionaries, sources);
  static_cast<void>(dialog.Execute());
  // An accepted list may be empty and still gives true, so callers that need an entry must count.
  return dialog.IsAccepted();
}
