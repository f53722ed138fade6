// The source list dialog with its target field, and its runner.
#include "dialogs/ui/QELMultiOptionSelector.h"

#include <cstdio>

#include "base/ui/ComboBox.h"

namespace {

constexpr const char* kPrincipalRecipients = "行文單位正本";

}  // namespace

QELMultiOptionSelector::QELMultiOptionSelector(platform::TWindow* parent, const char* target,
                                               TextStreamList& streams, DictionFile* dictionaries,
                                               StringList& sources)
    : XMLMultiOptionSelector(parent, streams, dictionaries, sources, IDD_QEL_MULTI_OPTION),
      targets(new ComboBox(this, IDC_TARGET, kTargetSize)) {
  // Fields that hold no words yet are targets all the same.
  ListOfferedFields(streams, false, targetFields);
  const char* const wanted = target != nullptr ? target : "";
  if (targetFields.IndexOf(wanted) >= 0) {
    this->target = wanted;
  } else if (targetFields.IndexOf(kPrincipalRecipients) >= 0) {
    this->target = kPrincipalRecipients;
  } else if (const char* first = targetFields.GetAt(0)) {
    this->target = first;
  }
  Responses.AddNotify(IDC_TARGET, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    const int index = targets->GetSelIndex();
    if (index >= 0) this->target = targets->GetString(index);
  });
}

void QELMultiOptionSelector::SetupWindow() {
  XMLMultiOptionSelector::SetupWindow();
  targets->AddAll(targetFields);
  targets->SelectText(target.c_str());
}

bool RunQELMultiOptionSelector(platform::TWindow* parent, char* target, TextStreamList& streams,
                               DictionFile* dictionaries, StringList& sources) {
  QELMultiOptionSelector dialog(parent, target, streams, dictionaries, sources);
  static_cast<void>(dialog.Execute());
  if (!dialog.IsAccepted()) return false;
  std::snprintf(target, QELMultiOptionSelector::kTargetSize, "%s", dialog.GetTarget().c_str());
  return true;
}
