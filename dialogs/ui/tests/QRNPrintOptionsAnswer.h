// Dialog 250 filled in as a test wants it: the copies, the output type and the preview box,
// and optionally the background box; then OK.
#pragma once

#include <optional>

#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace dialogtest {

inline void AnswerQrnPrintOptions(platform::TDialog& dialog, const char* copies, int outputType,
                                  bool preview, std::optional<bool> background = std::nullopt) {
  using Options = QRNPrintOptionSelector;
  const auto setBox = [&dialog](int id, bool on) {
    if ((dialog.IsDlgButtonChecked(id) == platform::BF_CHECKED) != on) Click(dialog, id);
  };
  dialog.SetDlgItemText(Options::IDC_COPIES, copies);
  dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(Options::IDC_OUTPUT))
      ->SetSelIndex(outputType);
  Notify(dialog, Options::IDC_OUTPUT, platform::CBN_SELCHANGE);
  setBox(Options::IDC_PREVIEW, preview);
  if (background) setBox(Options::IDC_BACKGROUND, *background);
  Click(dialog, platform::IDOK);
}

}  // namespace dialogtest
