// The field name dialog and its runner.
#include "dialogs/ui/FrameNameInput.h"

#include <algorithm>
#include <vector>

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "platform/ui/TListBox.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"

namespace {

constexpr const char* kNoTemplate = "<不套用>";

// The cast relies on the constructor having created a TListBox for this id; every caller runs
// after that.
platform::TListBox& Templates(const platform::TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(FrameNameInput::IDC_TEMPLATES));
}

// The names of the user's templates in the system's order, equal names as stored.
std::vector<std::string> SortedTemplateNames(const char* base, int userIndex) {
  // A failed load returns an empty vector, so the dialog then offers just the "no template" entry.
  std::vector<std::string> names;
  DefaultFrameStyleList styles;
  if (DefaultFrameStyleList::LoadForDocType(base, styles, userIndex)) {
    for (ListNode* node = styles.GetHead(); node != nullptr; node = node->next) {
      names.emplace_back(static_cast<DefaultFrameStyle*>(node->object)->GetName());
    }
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return StrCompare(a.c_str(), b.c_str()) < 0;
  });
  return names;
}

}  // namespace

// Null strings become empty ones here. Picking an entry copies its name into the edit field, where
// it can still be changed; CmOk then takes the field and the selection separately.
FrameNameInput::FrameNameInput(platform::TWindow* parent, const char* systemDirectory,
                               const char* name, int userIndex)
    : TDialog(parent, IDD_FRAME_NAME),
      systemDirectory(systemDirectory != nullptr ? systemDirectory : ""),
      name(name != nullptr ? name : ""),
      userIndex(userIndex) {
  new EditBox(this, IDC_NAME, kNameSize);
  new platform::TListBox(this, IDC_TEMPLATES);
  Responses.AddNotify(IDC_TEMPLATES, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeSelection(); });
  Responses.AddNotify(IDC_TEMPLATES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { CmOk(); });
}

void FrameNameInput::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_NAME, name.c_str());
  // "No template" stays first whatever the names sort like: its index is its meaning.
  platform::TListBox& templates = Templates(*this);
  templates.AddString(kNoTemplate);
  for (const std::string& each : SortedTemplateNames(systemDirectory.c_str(), userIndex)) {
    templates.AddString(each.c_str());
  }
  CenterWindow(this);
}

// Index 0 is "no template" and a negative index means no selection; both leave the typed name
// alone. From index 1 on, the entry's text replaces whatever the field held.
void FrameNameInput::TakeSelection() {
  platform::TListBox& templates = Templates(*this);
  const int index = templates.GetSelIndex();
  if (index >= 1) SetDlgItemText(IDC_NAME, templates.GetString(index).c_str());
}

// The two results are independent: picking template "A" and then typing "B" over the name gives
// the name "B" with template "A". The name field is not checked, so an empty name is accepted too.
void FrameNameInput::CmOk() {
  char text[kNameSize];
  GetDlgItemText(IDC_NAME, text, sizeof text);
  name = text;
  platform::TListBox& templates = Templates(*this);
  const int index = templates.GetSelIndex();
  templateName = index >= 1 ? templates.GetString(index) : std::string();
  TDialog::CmOk();
}

// `name` is both input and output: it fills the field first and is overwritten after OK. On Cancel
// neither buffer is touched.
bool RunFrameNameInput(platform::TWindow* parent, const char* systemDirectory, char* name,
                       char* templateName, int userIndex) {
  FrameNameInput dialog(parent, systemDirectory, name, userIndex);
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetName().c_str(), name, FrameNameInput::kNameSize);
  StrCopyBounded(dialog.GetTemplateName().c_str(), templateName, FrameNameInput::kNameSize);
  return true;
}
