// The source list dialog with its target field, and its runner.
#include "dialogs/ui/QELMultiOptionSelector.h"

#include <cstdio>

// Adds a target field choice to the source list dialog: the base class runs the source list, while
// a TargetFieldBox built from the caller's target follows the combo box selection. After an
// accepted run the runner copies the chosen field name back.
QELMultiOptionSelector::QELMultiOptionSelector(platform::TWindow* parent, const char* target,
                                               TextStreamList& streams, DictionFile* dictionaries,
                                               StringList& sources)
    : XMLMultiOptionSelector(parent, streams, dictionaries, sources, IDD_QEL_MULTI_OPTION),
      targets(new TargetFieldBox(this, IDC_TARGET, streams, target)) {
  Responses.AddNotify(IDC_TARGET, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { targets->TakeSelection(); });
}

void QELMultiOptionSelector::SetupWindow() {
  XMLMultiOptionSelector::SetupWindow();
  targets->ShowFields();
}

bool RunQELMultiOptionSelector(platform::TWindow* parent, char* target, TextStreamList& streams,
                               DictionFile* dictionaries, StringList& sources) {
  QELMultiOptionSelector dialog(parent, target, streams, dictionaries, sources);
  static_cast<void>(dialog.Execute());
  // The accepted flag decides, not Execute's result; without it target stays as the caller passed
  // it.
  if (!dialog.IsAccepted()) return false;
  std::snprintf(target, QELMultiOptionSelector::kTargetSize, "%s", dialog.GetTarget().c_str());
  return true;
}
