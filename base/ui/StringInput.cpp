// The text dialog and its runners.
#include "base/ui/StringInput.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"

StringInput::StringInput(platform::TWindow* parent, int resourceId, const char* label,
                         const char* text, int bufferSize, const char* note, const char* caption)
    : TDialog(parent, resourceId),
      label_(label != nullptr ? label : ""),
      note_(note != nullptr ? note : ""),
      text_(text != nullptr ? text : "") {
  if (caption != nullptr) SetCaption(caption);
  new EditBox(this, IDC_TEXT, static_cast<unsigned>(std::max(bufferSize, 1)));
}

StringInput::~StringInput() { std::fill(text_.begin(), text_.end(), '\0'); }

void StringInput::SetupWindow() {
  TDialog::SetupWindow();
  if (!label_.empty()) SetDlgItemText(IDC_LABEL, label_.c_str());
  SetDlgItemText(IDC_NOTE, note_.c_str());
  SetDlgItemText(IDC_TEXT, text_.c_str());
  CenterWindow(this);
}

void StringInput::CmOk() {
  std::fill(text_.begin(), text_.end(), '\0');
  text_ = GetDlgItemText(IDC_TEXT);
  TDialog::CmOk();
}

bool InputString(platform::TWindow* parent, const char* label, char* buffer, int bufferSize,
                 const char* note, const char* caption) {
  if (buffer == nullptr || bufferSize < 1) return false;
  StringInput dialog(parent, StringInput::IDD_STRING_INPUT, label, buffer, bufferSize, note,
                     caption);
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetText().c_str(), buffer, bufferSize);
  return true;
}

bool InputPassword(platform::TWindow* parent, char* buffer, int bufferSize, const char* note) {
  if (buffer == nullptr || bufferSize < 1) return false;
  std::fill(buffer, buffer + bufferSize, '\0');
  StringInput dialog(parent, StringInput::IDD_PASSWORD_INPUT, "密碼：　", buffer, bufferSize, note,
                     "密碼輸入");
  if (dialog.Execute() != platform::IDOK) return false;
  StrCopyBounded(dialog.GetText().c_str(), buffer, bufferSize);
  return true;
}
