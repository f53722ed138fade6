// The field information dialog and its runner.
#include "dialogs/ui/FrameInfoSelector.h"

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"

// Edits two texts side by side. The given texts are copied at construction and stay unchanged, so
// restoring works however often the fields were cleared or edited, while the accepted texts are
// kept apart and filled only by CmOk. The runner copies them back into the caller's buffers.
FrameInfoSelector::FrameInfoSelector(platform::TWindow* parent, const char* name,
                                     const char* formula)
    : TDialog(parent, IDD_FRAME_INFO),
      givenName(name != nullptr ? name : ""),
      givenFormula(formula != nullptr ? formula : "") {
  new EditBox(this, IDC_NAME, kTextSize);
  new EditBox(this, IDC_FORMULA, kTextSize);
  // Clearing touches only the fields; the caller's texts change only after OK.
  Responses.AddCommand(IDC_CLEAR, [this] { ShowTexts("", ""); });
  Responses.AddCommand(IDC_RESTORE, [this] { ShowTexts(givenName, givenFormula); });
}

void FrameInfoSelector::SetupWindow() {
  TDialog::SetupWindow();
  ShowTexts(givenName, givenFormula);
  CenterWindow(this);
}

void FrameInfoSelector::ShowTexts(const std::string& shownName, const std::string& shownFormula) {
  SetDlgItemText(IDC_NAME, shownName.c_str());
  SetDlgItemText(IDC_FORMULA, shownFormula.c_str());
}

// The fields are read before the base call ends the dialog. One buffer serves both, so the first
// text is copied out before the second is read.
void FrameInfoSelector::CmOk() {
  char text[kTextSize];
  GetDlgItemText(IDC_NAME, text, sizeof text);
  name = text;
  GetDlgItemText(IDC_FORMULA, text, sizeof text);
  formula = text;
  TDialog::CmOk();
}

bool RunFrameInfoSelector(platform::TWindow* parent, char* name, char* formula) {
  FrameInfoSelector dialog(parent, name, formula);
  if (dialog.Execute() != platform::IDOK) return false;
  // Both buffers must have room for kTextSize characters, the bound given to the copy.
  StrCopyBounded(dialog.GetName().c_str(), name, FrameInfoSelector::kTextSize);
  StrCopyBounded(dialog.GetFormula().c_str(), formula, FrameInfoSelector::kTextSize);
  return true;
}
