// The distribution-list source dialog and its runner.
#include "dialogs/ui/XMLMultiOptionSelector.h"

#include <string>

#include "dialogs/ui/SourceTextFilePath.h"
#include "platform/FileSystem.h"

namespace {

constexpr SourceListDialog::Ids kXmlSelectorIds = {
    XMLMultiOptionSelector::IDC_SOURCES,
    XMLMultiOptionSelector::IDC_DELETE,
    XMLMultiOptionSelector::IDC_ADD,
    XMLMultiOptionSelector::IDC_DELETE_ALL,
    XMLMultiOptionSelector::IDC_BROWSE,
    XMLMultiOptionSelector::IDC_NAME,
    XMLMultiOptionSelector::IDC_OFFERED,
    {XMLMultiOptionSelector::IDC_TEXT_FIELD, XMLMultiOptionSelector::IDC_DICTIONARY,
     XMLMultiOptionSelector::IDC_TEXT_FILE}};

/// The stored directory, else the current one.
std::string TextFilePathOrCurrent() {
  std::string path = ReadSourceTextFilePath();
  return path.empty() ? platform::CurrentDirectory() : path;
}

}  // namespace

XMLMultiOptionSelector::XMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                                               DictionFile* dictionaries, StringList& sources,
                                               int resourceId)
    : SourceListDialog(parent, resourceId, kXmlSelectorIds, streams, dictionaries, sources,
                       TextFilePathOrCurrent()) {}

bool RunXMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                               DictionFile* dictionaries, StringList& sources) {
  XMLMultiOptionSelector dialog(parent, streams, dictionaries, sources);
  static_cast<void>(dialog.Execute());
  return dialog.IsAccepted();
}
