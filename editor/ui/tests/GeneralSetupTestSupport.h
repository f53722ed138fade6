// What the tests of both views' settings commands share: a stored setting read back, and a
// page of the general settings dialog shown as a click on its tab shows it.
#pragma once

#include <string>

#include "base/Settings.h"
#include "dialogs/ui/GeneralSetupDialog.h"
#include "platform/ui/TTab.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {

/// The stored value, or "<absent>".
inline std::string StoredSetting(const char* section, const char* key) {
  char value[300] = {};
  return GetSetting(section, key, value, sizeof value) ? value : "<absent>";
}

inline void ShowGeneralSetupTab(platform::TDialog& dialog, int tab) {
  auto* tabs = dynamic_cast<platform::TTab*>(dialog.GetDlgItem(GeneralSetupDialog::IDC_TABS));
  tabs->SetSel(tab);
  dialogtest::Notify(dialog, GeneralSetupDialog::IDC_TABS, platform::TCN_SELCHANGE);
}

}  // namespace editor_test
