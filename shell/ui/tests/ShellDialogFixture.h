// The fixture of the bar settings and the two managers' dialog tests: the file manager's
// dialog fixture (documents in a document directory, dialogs driven by a script per resource
// id, message boxes answered and recorded) with the settings in a Windows directory of the
// test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "platform/ui/TListBox.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "testsupport/PosixSupport.h"

namespace shelldialogs {

using dialogtest::Click;
using dialogtest::Notify;
using managerui::Items;
using platform::TDialog;
using Texts = std::vector<std::string>;

inline platform::TListBox& List(TDialog& dialog, int id) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
}

/// Selects the item of the text and puts the caret on it.
inline void Select(TDialog& dialog, int id, const std::string& text) {
  managerui::Select(dialog, text, id);
  List(dialog, id).SetCaretIndex(List(dialog, id).FindExactString(text.c_str()));
}

inline std::string Setting(const char* key) {
  char value[256] = "";
  static_cast<void>(GetSetting("ZVQEL", key, value, sizeof value));
  return value;
}

class ShellDialogTest : public managerui::ManagerDialogTest {
 protected:
  void SetUp() override {
    ManagerDialogTest::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(dir / "windows"));
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", dir / "windows"));
  }
};

}  // namespace shelldialogs
