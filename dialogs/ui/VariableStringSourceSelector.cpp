// The string-variable source dialog and its runner.
#include "dialogs/ui/VariableStringSourceSelector.h"

#include "dialogs/ui/SourceTextFilePath.h"

namespace {

using Selector = VariableStringSourceSelector;

// Sets up the shared source-list dialog with the control ids of this template and reports success
// only for an accepted, non-empty list. The initialisers are positional, so their order must
// follow the members of Ids.
constexpr SourceListDialog::Ids kIds = {
    Selector::IDC_SOURCES,
    Selector::IDC_DELETE,
    Selector::IDC_ADD,
    Selector::IDC_DELETE_ALL,
    Selector::IDC_BROWSE,
    Selector::IDC_NAME,
    Selector::IDC_OFFERED,
    {Selector::IDC_TEXT_FIELD, Selector::IDC_DICTIONARY, Selector::IDC_TEXT_FILE}};

}  // namespace

// The stored path goes to the base as read, even when it is empty.
VariableStringSourceSelector::VariableStringSourceSelector(platform::TWindow* parent,
                                                           TextStreamList& streams,
                                                           DictionFile* dictionaries,
                                                           StringList& sources)
    : SourceListDialog(parent, IDD_VARIABLE_STRING_SOURCE, kIds, streams, dictionaries, sources,
                       ReadSourceTextFilePath()) {}

bool RunVariableStringSourceSelector(platform::TWindow* parent, TextStreamList& streams,
                                     DictionFile* dictionaries, StringList& sources) {
  VariableStringSourceSelector dialog(parent, streams, dictionaries, sources);
  // Execute's result is dropped because IsAccepted is what decides.
  static_cast<void>(dialog.Execute());
  // The list is the caller's own, so it is counted after the dialog has closed; OK on an empty
  // list returns false.
  return dialog.IsAccepted() && sources.GetCount() > 0;
}
