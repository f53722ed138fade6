// The target field box of the distribution dialogs.
#include "dialogs/ui/TargetFieldBox.h"

#include "dialogs/ui/SourceListDialog.h"

namespace {

constexpr const char* kPrincipalRecipients = "行文單位正本";

}  // namespace

TargetFieldBox::TargetFieldBox(platform::TWindow* parent, int resourceId, TextStreamList& streams,
                               const char* wanted)
    : ComboBox(parent, resourceId, kTargetSize) {
  // Fields that hold no words yet are targets all the same.
  ListOfferedFields(streams, false, fields);
  if (wanted == nullptr) wanted = "";
  if (fields.IndexOf(wanted) >= 0) {
    target = wanted;
  } else if (fields.IndexOf(kPrincipalRecipients) >= 0) {
    target = kPrincipalRecipients;
  } else if (const char* first = fields.GetAt(0)) {
    target = first;
  }
}

void TargetFieldBox::ShowFields() {
  AddAll(fields);
  SelectText(target.c_str());
}

void TargetFieldBox::TakeSelection() {
  const int index = GetSelIndex();
  if (index >= 0) target = GetString(index);
}
